// Window messages, the keyboard and game controllers as the pad.
#include "platform/internal.h"
#include "platform/platform.h"
#include <atomic>
#include <csignal>

static const int MAX_CONTROLLERS = 8;
static const int STICK_DEAD_ZONE = 12000;
// How long an inactive window waits for messages before it looks again for a
// quit signal, which wakes no wait of SDL's.
static const int QUIT_SIGNAL_LOOK_MS = 100;

static SDL_GameController* g_controllers[MAX_CONTROLLERS];

struct KeyBit {
    SDL_Scancode key;
    int bit;
};
static const KeyBit KEY_BITS[] = {
    {SDL_SCANCODE_DOWN, PAD_DOWN}, {SDL_SCANCODE_LEFT, PAD_LEFT}, {SDL_SCANCODE_RIGHT, PAD_RIGHT},
    {SDL_SCANCODE_UP, PAD_UP},     {SDL_SCANCODE_Z, PAD_1},       {SDL_SCANCODE_X, PAD_2},
    {SDL_SCANCODE_C, PAD_3},       {SDL_SCANCODE_A, PAD_4},
};

struct ButtonBit {
    SDL_GameControllerButton button;
    int bit;
};
static const ButtonBit BUTTON_BITS[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PAD_DOWN}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PAD_RIGHT}, {SDL_CONTROLLER_BUTTON_DPAD_UP, PAD_UP},
    {SDL_CONTROLLER_BUTTON_A, PAD_1},            {SDL_CONTROLLER_BUTTON_B, PAD_2},
    {SDL_CONTROLLER_BUTTON_X, PAD_3},            {SDL_CONTROLLER_BUTTON_Y, PAD_4},
    {SDL_CONTROLLER_BUTTON_START, PAD_3},
};

// The game's scan codes and the keys they stand for.
struct ScanKey {
    int scan_code;
    SDL_Scancode key;
};
static const ScanKey SCAN_KEYS[] = {{KEY_ESC, SDL_SCANCODE_ESCAPE}, {KEY_P, SDL_SCANCODE_P}};

static void open_controller(int device) {
    if (!SDL_IsGameController(device)) return;
    for (SDL_GameController*& c : g_controllers) {
        if (c) continue;
        c = SDL_GameControllerOpen(device);
        return;
    }
}

static void close_controller(SDL_JoystickID id) {
    for (SDL_GameController*& c : g_controllers) {
        if (c && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) {
            SDL_GameControllerClose(c);
            c = nullptr;
        }
    }
}

void open_input() {
    // Controllers present at start arrive as SDL_CONTROLLERDEVICEADDED events.
    for (SDL_GameController*& c : g_controllers) c = nullptr;
}

void close_input() {
    for (SDL_GameController*& c : g_controllers) {
        if (c) SDL_GameControllerClose(c);
        c = nullptr;
    }
}

static bool becomes_inactive(const SDL_Event& e) {
    return e.type == SDL_WINDOWEVENT &&
           (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

static bool becomes_active(const SDL_Event& e) {
    return e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                         e.window.event == SDL_WINDOWEVENT_RESTORED);
}

// Handles one message; returns false once the window has been closed.
static bool handle_event(const SDL_Event& e, bool* inactive) {
    if (e.type == SDL_QUIT) g_settings.closed = true;
    if (e.type == SDL_CONTROLLERDEVICEADDED) open_controller(e.cdevice.which);
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) close_controller(e.cdevice.which);
    if (becomes_inactive(e)) *inactive = true;
    if (becomes_active(e)) *inactive = false;
    return !g_settings.closed;
}

// Set by the quit signals' handler, never cleared: once asked, the program
// ends, even when the request came before a session or between two. Any
// thread may take the signal, and a handler may set only a lock-free atomic.
static std::atomic<bool> g_quit_signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a quit signal's handler sets it");
static bool g_quit_signals_caught = false;

static void note_quit_signal(int) { g_quit_signalled = true; }

// Catches the signal unless it was left ignored (a background job); true
// when caught.
static bool catch_quit_signal(int sig) {
    struct sigaction action;
    if (sigaction(sig, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) return false;
    action = {};
    action.sa_handler = note_quit_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return sigaction(sig, &action, nullptr) == 0;
}

// A quit signal blocked by whoever started us would wait for ever: the
// caught ones are let through (one already waiting arrives here, caught).
int CatchQuitSignals() {
    sigset_t caught;
    sigemptyset(&caught);
    for (int sig : {SIGINT, SIGTERM})
        if (catch_quit_signal(sig)) sigaddset(&caught, sig);
    sigprocmask(SIG_UNBLOCK, &caught, nullptr);
    g_quit_signals_caught = true;
    return 0;
}

bool quit_signals_caught() { return g_quit_signals_caught; }

// Headless there is no window, but a quit request (Ctrl-C, SIGTERM: caught
// by CatchQuitSignals, or else by SDL as a quit message) closes the run as a
// closed window does.
static void pump_headless() {
    SDL_Event e;
    while (g_session.open && SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) g_settings.closed = true;
}

// While the window is inactive the game stands still here, until it is
// active again, closed or a quit signal came.
static void pump_window() {
    bool inactive = false;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!handle_event(e, &inactive)) return;
    bool waited = inactive;
    while (inactive && !g_quit_signalled)
        if (SDL_WaitEventTimeout(&e, QUIT_SIGNAL_LOOK_MS) && !handle_event(e, &inactive)) return;
    if (waited) g_session.next_frame_tick = SDL_GetPerformanceCounter();
}

int PumpWindowMessages() {
    if (g_settings.headless || !g_session.open) pump_headless();
    else pump_window();
    if (g_quit_signalled) g_settings.closed = true;
    return g_settings.closed ? 1 : 0;
}

static int stick_bits(SDL_GameController* c) {
    int x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    int y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    int bits = 0;
    if (x < -STICK_DEAD_ZONE) bits |= PAD_LEFT;
    if (x > STICK_DEAD_ZONE) bits |= PAD_RIGHT;
    if (y < -STICK_DEAD_ZONE) bits |= PAD_UP;
    if (y > STICK_DEAD_ZONE) bits |= PAD_DOWN;
    return bits;
}

static int controller_bits() {
    int bits = 0;
    for (SDL_GameController* c : g_controllers) {
        if (!c) continue;
        for (const ButtonBit& b : BUTTON_BITS)
            if (SDL_GameControllerGetButton(c, b.button)) bits |= b.bit;
        bits |= stick_bits(c);
    }
    return bits;
}

int ReadPadBits(int source) {
    if (g_settings.headless) return g_settings.pad_bits;
    if (!g_session.open) return 0;
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    int bits = 0;
    for (const KeyBit& k : KEY_BITS)
        if (keys[k.key]) bits |= k.bit;
    return bits | controller_bits();
}

int IsKeyDown(int scan_code) {
    if (g_settings.headless) return (scan_code >= 0 && scan_code < 256 && g_settings.keys[scan_code]) ? 1 : 0;
    if (!g_session.open) return 0;
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    for (const ScanKey& k : SCAN_KEYS)
        if (k.scan_code == scan_code) return keys[k.key] ? 1 : 0;
    return 0;
}
