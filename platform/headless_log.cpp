// The headless controls and the call log.
// The log's line format is described in platform/headless.h.
#include "platform/headless.h"
#include "platform/internal.h"
#include <SDL_image.h>
#include <cstdarg>
#include <cstdio>

void log_call(const char* format, ...) {
    if (!g_settings.log_on || !g_session.open) return;
    char line[1200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    g_settings.log.emplace_back(line);
}

void HeadlessEnable(bool on) { g_settings.headless = on; }
bool HeadlessActive() { return g_settings.headless; }

void HeadlessSetPad(int bits) { g_settings.pad_bits = bits; }

void HeadlessSetKey(int scan_code, bool down) {
    if (scan_code >= 0 && scan_code < 256) g_settings.keys[scan_code] = down;
}

void HeadlessSetClosed(bool closed) { g_settings.closed = closed; }

void HeadlessSetClock(int year, int month, int day, int hour, int minute, int second) {
    int start[6] = {year, month, day, hour, minute, second};
    for (int i = 0; i < 6; i++) g_settings.clock_start[i] = start[i];
    g_settings.frames_presented = 0;
}

void HeadlessSeed(uint64_t seed) {
    g_settings.seed = seed;
    g_settings.random_state = seed;
    restart_draw_count();
    end_draw_script();
}

void HeadlessLogEnable(bool on) { g_settings.log_on = on; }
const std::vector<std::string>& HeadlessLog() { return g_settings.log; }
void HeadlessLogClear() { g_settings.log.clear(); }
long HeadlessTextRenders() { return g_settings.text_renders; }

// The back buffer as 0xAARRGGBB pixels; false when nothing is open.
static bool read_back_buffer(const SDL_Rect& r, uint32_t* pixels) {
    if (!g_session.open) return false;
    select_back_buffer();
    return SDL_RenderReadPixels(g_session.renderer, &r, SDL_PIXELFORMAT_ARGB8888, pixels,
                                r.w * 4) == 0;
}

uint32_t HeadlessReadPixel(int x, int y) {
    uint32_t pixel = 0;
    if (x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H) return 0;
    if (!read_back_buffer(SDL_Rect{x, y, 1, 1}, &pixel)) return 0;
    return pixel;
}

bool HeadlessReadFrame(std::vector<uint32_t>& pixels) {
    pixels.resize(SCREEN_W * SCREEN_H);
    return read_back_buffer(SDL_Rect{0, 0, SCREEN_W, SCREEN_H}, pixels.data());
}

bool HeadlessSavePng(const char* path) {
    if (!path) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    uint32_t* px = (uint32_t*)s->pixels;
    bool ok = read_back_buffer(SDL_Rect{0, 0, SCREEN_W, SCREEN_H}, px);
    // The picture as the screen shows it: opaque. Blending leaves some
    // pixels of the back buffer at alpha 254, which a viewer of the file, or
    // a load of it as an image, would show see-through.
    for (int i = 0; ok && i < SCREEN_W * SCREEN_H; i++) px[i] |= 0xFF000000u;
    ok = ok && IMG_SavePNG(s, path) == 0;
    SDL_FreeSurface(s);
    return ok;
}
