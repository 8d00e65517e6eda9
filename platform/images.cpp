// Images: whole files, cells, cuts and the off-screen copy of the screen.
// Every image is a texture of the session's renderer; a handle names a
// rectangle of one.
#include "platform/internal.h"
#include "platform/platform.h"
#include <SDL_image.h>

// Pointers that find_image returns point into this vector, so they hold only until the next
// add_image. This reserve keeps the first 1024 handles from moving it.
bool open_images() {
    IMG_Init(IMG_INIT_PNG);
    g_session.images.reserve(1024);
    return true;
}

// Only owning entries destroy their texture, so a texture shared by cells and cuts is destroyed
// once. Clearing the vector makes every old handle unknown to find_image.
void close_images() {
    for (const Image& im : g_session.images)
        if (im.owner && im.texture) SDL_DestroyTexture(im.texture);
    g_session.images.clear();
    IMG_Quit();
}

// A handle is an index into the session's images. An index out of range, a closed session or an
// entry without a texture gives null, which every caller treats as "nothing".
const Image* find_image(int handle) {
    if (!g_session.open || handle < 0 || handle >= (int)g_session.images.size()) return nullptr;
    const Image& im = g_session.images[handle];
    return im.texture ? &im : nullptr;
}

// Appends and returns the new index. Handles are never reused, because entries are removed only
// all together by close_images.
int add_image(SDL_Texture* texture, SDL_Rect src, bool owner) {
    g_session.images.push_back(Image{texture, src, owner});
    return (int)g_session.images.size() - 1;
}

// Loads a file into a texture. Pure black is the transparent colour of images
// without an alpha channel (and without a transparent colour of their own).
static SDL_Texture* load_texture(const char* path, int* w, int* h) {
    if (!g_session.open || !path) return nullptr;
    SDL_Surface* s = IMG_Load(path);
    if (!s) return nullptr;
    // A surface with an alpha mask or a colour key keeps its own transparency. Only opaque formats
    // get black keyed, and this happens before the texture is made so the texture carries the key.
    if (s->format->Amask == 0 && !SDL_HasColorKey(s)) SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, 0, 0, 0));
    SDL_Texture* t = SDL_CreateTextureFromSurface(g_session.renderer, s);
    *w = s->w;
    *h = s->h;
    // The surface is needed only to build the texture and to read its size, so it is freed here
    // whether or not the texture was made.
    SDL_FreeSurface(s);
    return t;
}

int LoadImageFile(const char* path, int unused) {
    int w = 0, h = 0;
    SDL_Texture* t = load_texture(path, &w, &h);
    // The whole file becomes one owning handle with the rectangle 0, 0, w, h. A failed load gives
    // -1 and adds nothing.
    int handle = t ? add_image(t, SDL_Rect{0, 0, w, h}, true) : -1;
    log_call("LoadImageFile %s h=%d", path ? path : "", handle);
    return handle;
}

static int load_cells(const char* path, int count, int columns, int cell_w, int cell_h, int* handles) {
    if (!handles || count <= 0) return -1;
    // Every slot is set to -1 first, so after any later failure the caller sees no stale handles.
    // With null handles or count <= 0, nothing is written.
    for (int k = 0; k < count; k++) handles[k] = -1;
    if (columns <= 0 || cell_w <= 0 || cell_h <= 0) return -1;
    int w = 0, h = 0;
    SDL_Texture* t = load_texture(path, &w, &h);
    if (!t) return -1;
    for (int k = 0; k < count; k++) {
        // Cells run row by row. With 4 columns and 32 x 16 cells, k = 5 is column 1, row 1, at
        // (32, 16). Rows is not passed in, so count alone bounds the cells.
        SDL_Rect cell{(k % columns) * cell_w, (k / columns) * cell_h, cell_w, cell_h};
        // Only the first cell owns the texture, so close_images destroys the sheet once.
        handles[k] = add_image(t, cell, k == 0);
    }
    return 0;
}

int LoadImageCells(const char* path, int count, int columns, int rows, int cell_w, int cell_h,
                   int* handles, int unused) {
    int result = load_cells(path, count, columns, cell_w, cell_h, handles);
    log_call("LoadImageCells %s %d %d %d %d %d h=%d", path ? path : "", count, columns, rows, cell_w,
             cell_h, handles && count > 0 ? handles[0] : -1);
    return result;
}

int CutSubImage(int x, int y, int w, int h, int source) {
    const Image* src = find_image(source);
    int handle = -1;
    if (src && w > 0 && h > 0)
        handle = add_image(src->texture, SDL_Rect{src->src.x + x, src->src.y + y, w, h}, false);
    log_call("CutSubImage %d %d %d %d src=%d h=%d", x, y, w, h, source, handle);
    return handle;
}

static int create_offscreen(int w, int h) {
    if (!g_session.open || w <= 0 || h <= 0) return -1;
    SDL_Texture* t = SDL_CreateTexture(g_session.renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return -1;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The new texture is the render target only long enough to be cleared to opaque black. After
    // that, drawing goes to the back buffer.
    SDL_SetRenderTarget(g_session.renderer, t);
    clear_current_target();
    select_back_buffer();
    return add_image(t, SDL_Rect{0, 0, w, h}, true);
}

int CreateOffscreenImage(int w, int h, int unused) {
    int handle = create_offscreen(w, h);
    log_call("CreateOffscreenImage %d %d h=%d", w, h, handle);
    return handle;
}

// Copies the rectangle (x1, y1)-(x2, y2) of the back buffer, as drawn so far,
// into the same place of an off-screen image.
int CaptureDrawTarget(int x1, int y1, int x2, int y2, int image, int unused) {
    log_call("CaptureDrawTarget %d %d %d %d h=%d", x1, y1, x2, y2, image);
    const Image* im = find_image(image);
    // Only owning handles qualify, which leaves out cells and cuts. An empty or inverted rectangle
    // does nothing.
    if (!im || !im->owner || x2 <= x1 || y2 <= y1) return -1;
    int access = 0;
    SDL_QueryTexture(im->texture, nullptr, &access, nullptr, nullptr);
    // Only a target-access texture, as create_offscreen makes, can be drawn into, so an image
    // loaded from a file is refused.
    if (access != SDL_TEXTUREACCESS_TARGET) return -1;
    SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
    SDL_SetRenderTarget(g_session.renderer, im->texture);
    // One rectangle serves as both source and destination. For (10, 20)-(110, 70), the 100 x 50
    // pixels at (10, 20) land at (10, 20) of the image.
    SDL_RenderCopy(g_session.renderer, g_session.back_buffer, &r, &r);
    select_back_buffer();
    return 0;
}

int GetImageSize(int handle, int* w, int* h) {
    const Image* im = find_image(handle);
    if (!im) return -1;
    // Reports the handle's rectangle rather than the whole texture, so a cell gives its cell size.
    // Either pointer may be null.
    if (w) *w = im->src.w;
    if (h) *h = im->src.h;
    return 0;
}
