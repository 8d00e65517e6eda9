// The headless controls and the call log.
// The log's line format is described in platform/headless.h.
#include "platform/headless.h"
#include "platform/internal.h"
#include <SDL_image.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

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

// The back buffer as the screen shows it: opaque. Blending leaves some
// pixels at alpha 254, which a viewer of the file, or a load of it as an
// image, would show see-through. Null, with the reason, when there is none.
static SDL_Surface* opaque_frame(std::string& why) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        why = SDL_GetError();
        return nullptr;
    }
    uint32_t* px = (uint32_t*)s->pixels;
    if (!read_back_buffer(SDL_Rect{0, 0, SCREEN_W, SCREEN_H}, px)) {
        why = "no frame to read";
        SDL_FreeSurface(s);
        return nullptr;
    }
    for (int i = 0; i < SCREEN_W * SCREEN_H; i++) px[i] |= 0xFF000000u;
    return s;
}

// Encodes the picture into the open file; false with the reason when the
// encoder fails or the file does not take every byte (a full disk).
static bool write_png(SDL_Surface* s, FILE* fp, std::string& why) {
    SDL_RWops* rw = SDL_RWFromFP(fp, SDL_FALSE);
    if (!rw || IMG_SavePNG_RW(s, rw, 1) != 0) {
        why = SDL_GetError();
        return false;
    }
    errno = 0;
    if (std::fflush(fp) == 0 && std::ferror(fp) == 0) return true;
    why = std::strerror(errno != 0 ? errno : EIO);
    return false;
}

static bool save_png(SDL_Surface* s, const char* path, std::string& why) {
    FILE* fp = std::fopen(path, "wb");
    if (!fp) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = write_png(s, fp, why);
    if (std::fclose(fp) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    return ok;
}

bool HeadlessSavePng(const char* path, std::string* why) {
    std::string reason = "no path";
    SDL_Surface* s = path ? opaque_frame(reason) : nullptr;
    bool ok = s && save_png(s, path, reason);
    if (s) SDL_FreeSurface(s);
    if (!ok && why) *why = reason;
    return ok;
}
