// The window (or the headless surface), the back buffer and the frame pace.
#include "platform/internal.h"
#include "platform/platform.h"

Session g_session;
// g_settings outlives sessions: OpenPlatform rebuilds g_session, but only clears the log here.
Settings g_settings = {false, "", false, 0, {}, false, {2000, 1, 1, 0, 0, 0}, 0, 0, 0, false, {}, 0};

static const int FRAMES_PER_SECOND = 60;

int ChangeWindowMode(int window) {
    // Only 0 selects full screen. The flag is read by open_window, so it takes effect at the next
    // OpenPlatform.
    g_settings.full_screen = (window == 0);
    return 0;
}

int SetWindowTitle(const char* title) {
    // A null title is stored as empty. The title is applied only when the window is created.
    g_settings.title = title ? title : "";
    return 0;
}

void select_back_buffer() {
    SDL_SetRenderTarget(g_session.renderer, g_session.back_buffer);
}

// The display runs at 60 Hz: let vsync pace the frames.
static bool display_is_60hz() {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return false;
    // Any reported rate from 59 to 61 counts as 60.
    return mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
}

static bool open_window() {
    // This clears the "dummy" audio driver that open_headless forces with override priority.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // If init with audio fails, it is retried without audio, so a missing sound device does not
    // stop the window.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0 &&
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        return false;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (g_settings.full_screen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    g_session.window = SDL_CreateWindow(g_settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, SCREEN_W, SCREEN_H, flags);
    if (!g_session.window) return false;
    g_session.vsync = display_is_60hz();
    Uint32 render_flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (g_session.vsync) render_flags |= SDL_RENDERER_PRESENTVSYNC;
    // If no accelerated renderer can be made, the software renderer runs without vsync, and
    // wait_frame_tick paces the frames instead.
    g_session.renderer = SDL_CreateRenderer(g_session.window, -1, render_flags);
    if (!g_session.renderer) {
        g_session.vsync = false;
        g_session.renderer = SDL_CreateRenderer(g_session.window, -1, SDL_RENDERER_SOFTWARE);
    }
    return g_session.renderer != nullptr;
}

// Headless: no window and no audio device; the software renderer draws into
// a surface of our own.
static bool open_headless() {
    // Override priority keeps an environment setting from choosing a real audio device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return false;
    g_session.headless_surface =
        SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!g_session.headless_surface) return false;
    g_session.renderer = SDL_CreateSoftwareRenderer(g_session.headless_surface);
    return g_session.renderer != nullptr;
}

static bool open_back_buffer() {
    // All drawing goes into this target texture. PresentFrame scales it into the window.
    g_session.back_buffer = SDL_CreateTexture(g_session.renderer, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, SCREEN_W, SCREEN_H);
    if (!g_session.back_buffer) return false;
    // With no blending, copying the buffer replaces the window's pixels rather than mixing with
    // them.
    SDL_SetTextureBlendMode(g_session.back_buffer, SDL_BLENDMODE_NONE);
    select_back_buffer();
    clear_current_target();
    return true;
}

// Frees everything of the session: images, sounds, text, the renderer.
static void release_session() {
    // The guard makes repeated calls do nothing. Owners of textures and sounds are closed before
    // the renderer, window and SDL itself go.
    if (!g_session.open) return;
    close_input();
    close_sound();
    close_text();
    close_images();
    if (g_session.back_buffer) SDL_DestroyTexture(g_session.back_buffer);
    if (g_session.renderer) SDL_DestroyRenderer(g_session.renderer);
    if (g_session.headless_surface) SDL_FreeSurface(g_session.headless_surface);
    if (g_session.window) SDL_DestroyWindow(g_session.window);
    SDL_Quit();
    g_session = Session();
}

int OpenPlatform() {
    // An open session is torn down first, so reopening does not leak.
    release_session();
    g_session = Session();
    g_session.open = true;
    g_session.blend_strength = 255;
    g_session.tint_r = g_session.tint_g = g_session.tint_b = 255;
    g_settings.log.clear();
    // Nearest sampling keeps pixels sharp when the back buffer is scaled up.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (quit_signals_caught()) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool ok = g_settings.headless ? open_headless() : open_window();
    // The && chain stops at the first failure. release_session then frees whatever was made,
    // because open is already true.
    ok = ok && open_back_buffer() && open_images() && open_text();
    if (!ok) {
        SDL_Log("platform: %s", SDL_GetError());
        release_session();
        return -1;
    }
    open_sound();  // the game runs on without sound
    open_input();
    seed_random_for_session();
    reset_clock_for_session();
    g_session.next_frame_tick = SDL_GetPerformanceCounter();
    return 0;
}

int ClosePlatform() {
    release_session();
    // Closing also clears the input and closed flags held in g_settings.
    g_settings.pad_bits = 0;
    for (bool& k : g_settings.keys) k = false;
    g_settings.closed = false;
    return 0;
}

int SelectDrawTarget(int target) {
    // Only -2, the back buffer, is a valid target.
    if (!g_session.open || target != -2) return -1;
    select_back_buffer();
    return 0;
}

// scale is not used; only a real window changes.
int AllowWindowResize(int allow, int scale) {
    if (g_session.window) SDL_SetWindowResizable(g_session.window, allow ? SDL_TRUE : SDL_FALSE);
    return 0;
}

void clear_current_target() {
    // Blending is turned off so the clear writes opaque black rather than mixing.
    SDL_SetRenderDrawBlendMode(g_session.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(g_session.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_session.renderer);
}

int ClearDrawTarget() {
    if (!g_session.open) return -1;
    log_call("ClearDrawTarget");
    clear_current_target();
    return 0;
}

// The 640 x 480 picture scaled into the window with its aspect kept.
static SDL_Rect letterbox() {
    int ww = SCREEN_W, wh = SCREEN_H;
    SDL_GetRendererOutputSize(g_session.renderer, &ww, &wh);
    SDL_Rect r;
    // The products are taken in long. For a 1280 x 720 output, 1280*480 is greater than 720*640,
    // so h=720, w=960, x=160 and y=0.
    if ((long)ww * SCREEN_H > (long)wh * SCREEN_W) {
        r.h = wh;
        r.w = (int)((long)wh * SCREEN_W / SCREEN_H);
    } else {
        r.w = ww;
        r.h = (int)((long)ww * SCREEN_H / SCREEN_W);
    }
    r.x = (ww - r.w) / 2;
    r.y = (wh - r.h) / 2;
    return r;
}

// Without vsync, wait for the frame's tick so the game never runs fast; after
// a long stall start counting afresh instead of racing to catch up.
static void wait_frame_tick() {
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t step = freq / FRAMES_PER_SECOND;
    uint64_t now = SDL_GetPerformanceCounter();
    g_session.next_frame_tick += step;
    // More than four steps behind, the schedule restarts from now.
    if (now > g_session.next_frame_tick + step * 4) {
        g_session.next_frame_tick = now;
        return;
    }
    while (now < g_session.next_frame_tick) {
        uint64_t ms = (g_session.next_frame_tick - now) * 1000 / freq;
        // The wait sleeps one millisecond short, then polls the counter, so waking late does not
        // overshoot the tick.
        if (ms > 1) SDL_Delay((Uint32)(ms - 1));
        now = SDL_GetPerformanceCounter();
    }
}

int PresentFrame() {
    if (!g_session.open) return -1;
    log_call("PresentFrame");
    g_settings.frames_presented++;
    // Headless frames are counted but neither shown nor paced, so a headless run goes as fast as
    // it is called.
    if (g_settings.headless) return 0;
    SDL_Renderer* r = g_session.renderer;
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_Rect dst = letterbox();
    SDL_RenderCopy(r, g_session.back_buffer, nullptr, &dst);
    SDL_RenderPresent(r);
    // The back buffer is selected again so that the next frame's drawing does not land on the
    // window.
    select_back_buffer();
    if (!g_session.vsync) wait_frame_tick();
    return 0;
}
