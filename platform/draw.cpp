// Drawing: blend mode and strength, tint, images and rectangles.
#include "platform/internal.h"
#include "platform/platform.h"
#include <cmath>

static const float MAX_ZOOMED = 16384.0f;

// lo is tested first, so with lo > hi every value comes out as lo or hi.
int clamp_int(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Packs 0xRRGGBB from channels clamped to 0..255: PackColor(300, -5, 16) gives 0xFF0010.
unsigned PackColor(int r, int g, int b) {
    return ((unsigned)clamp_int(r, 0, 255) << 16) | ((unsigned)clamp_int(g, 0, 255) << 8) |
           (unsigned)clamp_int(b, 0, 255);
}

int SetBlending(int mode, int strength) {
    log_call("SetBlending %d %d", mode, strength);
    // Modes outside 0..2 become the nearest end, so any mode of 2 or more draws additively.
    g_session.blend_mode = clamp_int(mode, 0, 2);
    g_session.blend_strength = clamp_int(strength, 0, 255);
    return 0;
}

int SetDrawTint(int r, int g, int b) {
    log_call("SetDrawTint %d %d %d", r, g, b);
    g_session.tint_r = clamp_int(r, 0, 255);
    g_session.tint_g = clamp_int(g, 0, 255);
    g_session.tint_b = clamp_int(b, 0, 255);
    return 0;
}

// Mode 0 draws opaque but still lets transparent pixels through.
static SDL_BlendMode sdl_blend() {
    // Only mode 2 adds; modes 0 and 1 both alpha-blend and differ only in the alpha that
    // blend_alpha gives.
    return g_session.blend_mode == 2 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Mode 0 ignores the strength set by SetBlending and draws at full alpha.
static int blend_alpha() { return g_session.blend_mode == 0 ? 255 : g_session.blend_strength; }

void apply_blend_to_texture(SDL_Texture* texture, bool tinted) {
    SDL_SetTextureBlendMode(texture, sdl_blend());
    // SDL keeps alpha and colour mods on the texture itself, so each draw sets them again rather
    // than relying on the previous draw.
    SDL_SetTextureAlphaMod(texture, (Uint8)blend_alpha());
    // An untinted draw resets the colour mod to white, so a tint left on a shared texture does not
    // carry over.
    if (tinted)
        SDL_SetTextureColorMod(texture, (Uint8)g_session.tint_r, (Uint8)g_session.tint_g,
                               (Uint8)g_session.tint_b);
    else
        SDL_SetTextureColorMod(texture, 255, 255, 255);
}

// One image (or a rectangle of it) into the rectangle dst, turned by angle
// degrees clockwise about dst's centre, flipped left to right when mirrored.
static void copy_image(const Image& im, const SDL_Rect& src, const SDL_FRect& dst, double degrees,
                       bool mirror) {
    apply_blend_to_texture(im.texture, true);
    SDL_RenderCopyExF(g_session.renderer, im.texture, &src, &dst, degrees, nullptr,
                      mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

static int draw_whole(int x, int y, int handle, bool mirror) {
    const Image* im = find_image(handle);
    if (!im) return -1;
    // Drawn at the image's natural size with its top-left corner at x, y.
    SDL_FRect dst{(float)x, (float)y, (float)im->src.w, (float)im->src.h};
    copy_image(*im, im->src, dst, 0.0, mirror);
    return 0;
}

int DrawImage(int x, int y, int handle, int transparent) {
    log_call("DrawImage %d %d h=%d", x, y, handle);
    return draw_whole(x, y, handle, false);
}

int DrawImageMirrored(int x, int y, int handle, int transparent) {
    log_call("DrawImageMirrored %d %d h=%d", x, y, handle);
    return draw_whole(x, y, handle, true);
}

int DrawImageRotoZoom(int x, int y, double scale, double angle, int handle, int transparent,
                      int mirror) {
    log_call("DrawImageRotoZoom %d %d scale=%.4f angle=%.4f h=%d mirror=%d", x, y, scale, angle,
             handle, mirror);
    const Image* im = find_image(handle);
    // Rejects NaN or infinite inputs and a zero or negative scale before any size is computed.
    if (!im || !std::isfinite(scale) || !std::isfinite(angle) || scale <= 0.0) return -1;
    float w = (float)(im->src.w * scale), h = (float)(im->src.h * scale);
    if (w > MAX_ZOOMED || h > MAX_ZOOMED) return -1;  // far larger than the screen
    // Here x, y is the centre of the drawn image, not its corner.
    SDL_FRect dst{(float)x - w / 2, (float)y - h / 2, w, h};
    // The angle arrives in radians; SDL takes degrees. Only a mirror value of exactly 1 flips.
    copy_image(*im, im->src, dst, angle * 180.0 / M_PI, mirror == 1);
    return 0;
}

// A rectangle of the image; the part is clipped to the handle's own rectangle.
int DrawImagePart(int x, int y, int src_x, int src_y, int w, int h, int handle, int transparent,
                  int mirror) {
    log_call("DrawImagePart %d %d %d %d %d %d h=%d mirror=%d", x, y, src_x, src_y, w, h, handle,
             mirror);
    const Image* im = find_image(handle);
    if (!im || w <= 0 || h <= 0) return -1;
    // src_x and src_y are measured from the handle's own rectangle, not from the texture's origin.
    SDL_Rect want{im->src.x + src_x, im->src.y + src_y, w, h};
    SDL_Rect part;
    // A part that lies wholly outside the handle's rectangle draws nothing and answers -1.
    if (!SDL_IntersectRect(&want, &im->src, &part)) return -1;
    // A clipped part keeps its place on the screen (mirrored: its mirrored place).
    int left = part.x - want.x, right = (want.x + want.w) - (part.x + part.w);
    // Example: a handle 32 wide, src_x -4, w 16 gives part 0..11 of the handle, left 4, right 0.
    // Unmirrored, the part lands at x + 4. Mirrored, the cut columns would have been on the right
    // of the flipped image, so it lands at x.
    float dx = (float)(x + (mirror == 1 ? right : left));
    SDL_FRect dst{dx, (float)(y + part.y - want.y), (float)part.w, (float)part.h};
    copy_image(*im, part, dst, 0.0, mirror == 1);
    return 0;
}

// Scales one channel by tint/255, rounding down: channel 200 with tint 128 gives 100.
static Uint8 tinted(unsigned color, int shift, int tint) {
    return (Uint8)(((color >> shift) & 0xff) * (unsigned)tint / 255);
}

int DrawRectangle(int x1, int y1, int x2, int y2, unsigned color, int fill) {
    log_call("DrawRectangle %d %d %d %d col=%06x fill=%d", x1, y1, x2, y2, color & 0xffffff, fill);
    // x2 and y2 are exclusive; an empty or inverted rectangle, or no open session, draws nothing
    // and answers -1.
    if (!g_session.open || x2 <= x1 || y2 <= y1) return -1;
    SDL_Renderer* r = g_session.renderer;
    // Mode 0 overwrites the pixels with no blending, matching the full alpha blend_alpha gives it.
    SDL_SetRenderDrawBlendMode(r, g_session.blend_mode == 0 ? SDL_BLENDMODE_NONE : sdl_blend());
    SDL_SetRenderDrawColor(r, tinted(color, 16, g_session.tint_r), tinted(color, 8, g_session.tint_g),
                           tinted(color, 0, g_session.tint_b), (Uint8)blend_alpha());
    SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
    // A nonzero fill paints the whole rectangle; 0 draws only its outline.
    if (fill)
        SDL_RenderFillRect(r, &rect);
    else
        SDL_RenderDrawRect(r, &rect);
    return 0;
}
