// Text: printf-style formatting, drawn UTF-8 in a 16-pixel font. Rendered
// strings are kept in a small cache so steady frames render nothing anew.
#include "platform/internal.h"
#include "platform/platform.h"
#include <cstdarg>
#include <cstdio>

// The paths are tried in order and the first font that opens is used.
static const char* const FONT_PATHS[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
static const int FONT_SIZE = 16;
static const int CACHE_SIZE = 256;
// Formatted text longer than TEXT_MAX - 1 bytes is cut by vsnprintf, and the cache keys on the cut
// text.
static const int TEXT_MAX = 1024;

static TextEntry g_cache[CACHE_SIZE];
// This counter rises on every hit and every render. The slot with the smallest last_used is the
// one overwritten.
static uint64_t g_cache_clock;

bool open_text() {
    // A TTF_Init failure fails OpenPlatform. A missing font does not: the game runs on, and
    // DrawTextFormatted returns -1.
    if (TTF_Init() != 0) return false;
    for (const char* path : FONT_PATHS) {
        g_session.font = TTF_OpenFont(path, FONT_SIZE);
        if (g_session.font) return true;
    }
    SDL_Log("platform: no font found, text is not drawn");
    return true;
}

void close_text() {
    // release_session calls this before SDL_DestroyRenderer, so the textures are freed while their
    // renderer still exists.
    for (TextEntry& e : g_cache) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = TextEntry();
    }
    g_cache_clock = 0;
    if (g_session.font) TTF_CloseFont(g_session.font);
    g_session.font = nullptr;
    TTF_Quit();
}

// The cached entry for (text, color), or the least recently used slot,
// rendered afresh.
static TextEntry* cached_text(const char* text, unsigned color) {
    TextEntry* oldest = &g_cache[0];
    for (TextEntry& e : g_cache) {
        if (e.texture && e.color == color && e.text == text) {
            e.last_used = ++g_cache_clock;
            return &e;
        }
        // The least recently used slot is found in the same pass as the hit search, so one scan
        // serves both.
        if (e.last_used < oldest->last_used) oldest = &e;
    }
    SDL_Color c{(Uint8)(color >> 16), (Uint8)(color >> 8), (Uint8)color, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(g_session.font, text, c);
    // On a failed render or texture, the chosen slot keeps its old entry and the draw returns -1.
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(g_session.renderer, s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    // This counts only real renders, so frames that draw unchanged text add nothing.
    g_settings.text_renders++;
    if (oldest->texture) SDL_DestroyTexture(oldest->texture);
    oldest->text = text;
    oldest->color = color;
    oldest->texture = t;
    oldest->w = w;
    oldest->h = h;
    oldest->last_used = ++g_cache_clock;
    return oldest;
}

int DrawTextFormatted(int x, int y, unsigned color, const char* format, ...) {
    if (!format) return -1;
    char text[TEXT_MAX];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The call is logged before the open and font checks, so it is recorded even when nothing can
    // be drawn.
    log_call("DrawText %d %d col=%06x %s", x, y, color & 0xffffff, text);
    if (!g_session.open || !g_session.font || text[0] == '\0') return -1;
    // The colour is masked to 24 bits, so the high bits of a colour cannot make two cache entries
    // for the same drawn text.
    TextEntry* e = cached_text(text, color & 0xffffff);
    if (!e) return -1;
    apply_blend_to_texture(e->texture, false);
    SDL_Rect dst{x, y, e->w, e->h};
    SDL_RenderCopy(g_session.renderer, e->texture, nullptr, &dst);
    return 0;
}
