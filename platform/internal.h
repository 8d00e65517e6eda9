// What the platform files share: the one session record and small helpers.
// Only platform/*.cpp include this.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <cstdint>
#include <string>
#include <vector>

enum { SCREEN_W = 640, SCREEN_H = 480 };
enum { MAX_VOICES = 8 };

// An image handle: a texture and the rectangle of it that the handle names.
// Cells and cuts share their source's texture; only `owner` destroys it.
struct Image {
    SDL_Texture* texture;
    SDL_Rect src;
    bool owner;
};

struct Sound {
    Mix_Chunk* chunk;
    int first_channel;
    int voices;
    int next_voice;
};

// One rendered string of the text cache.
struct TextEntry {
    std::string text;
    unsigned color;
    SDL_Texture* texture;
    int w, h;
    uint64_t last_used;
};

// Everything one OpenPlatform .. ClosePlatform session holds.
struct Session {
    bool open;
    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Surface* headless_surface;   // what the headless renderer draws into
    SDL_Texture* back_buffer;        // 640 x 480 target texture
    bool vsync;
    uint64_t next_frame_tick;
    bool audio_open;
    TTF_Font* font;
    std::vector<Image> images;
    std::vector<Sound> sounds;
    int channels_used;
    int channels_allocated;
    Mix_Music* music;
    uint64_t music_end_frame;        // headless: IsMusicPlaying until this frame
    int blend_mode;
    int blend_strength;
    int tint_r, tint_g, tint_b;
};

// Settings made before OpenPlatform and the headless controls; they outlive
// a session.
struct Settings {
    bool full_screen;
    std::string title;
    bool headless;
    int pad_bits;
    bool keys[256];
    bool closed;
    int clock_start[6];
    uint64_t frames_presented;
    uint64_t seed;
    uint64_t random_state;
    bool log_on;
    std::vector<std::string> log;
    long text_renders;
};

extern Session g_session;
extern Settings g_settings;

// Every RandomUpTo answer passes through here (headless_draws.cpp): the
// draw log and the scripted answers of the headless controls.
int note_draw(int n, int value);
void restart_draw_count();
void end_draw_script();

// A call-log line, printf-style; nothing happens unless the log is on.
void log_call(const char* format, ...) __attribute__((format(printf, 1, 2)));

int clamp_int(int v, int lo, int hi);
const Image* find_image(int handle);
int add_image(SDL_Texture* texture, SDL_Rect src, bool owner);

// Session parts, opened in this order and closed in reverse.
bool open_images();
void close_images();
bool open_text();
void close_text();
bool open_sound();
void close_sound();
void open_input();
void close_input();
bool quit_signals_caught();  // CatchQuitSignals owns them: SDL must leave them be
void seed_random_for_session();
void reset_clock_for_session();

// The playing time of a MIDI file in seconds, or -1 when it cannot be told.
double midi_file_seconds(const char* path);

// Drawing helpers shared by images and text.
void apply_blend_to_texture(SDL_Texture* texture, bool tinted);
void select_back_buffer();
void clear_current_target();  // to opaque black
