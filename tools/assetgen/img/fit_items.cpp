/*
 * Finds the box of a picture's lit pixels, then shifts the whole picture up or down so that box
 * meets a floor or deck row; a picture with nothing lit comes back unchanged.
 */
#include "fit_items.h"

static bool lit(Rgba p) { return (p.r * p.a / 255) | (p.g * p.a / 255) | (p.b * p.a / 255); }

LitBox lit_box(const Canvas& c) {
    LitBox b{c.w, c.h, -1, -1};
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            if (!lit(c.get(x, y))) continue;
            if (x < b.left) b.left = x;
            if (x > b.right) b.right = x;
            if (y < b.top) b.top = y;
            if (y > b.bottom) b.bottom = y;
        }
    return b;
}

Canvas moved(const Canvas& c, int dx, int dy) { return crop(c, -dx, -dy, c.w, c.h); }

Canvas resting(const Canvas& c, int half_h) {
    LitBox b = lit_box(c);
    // For a 32-row cell and half_h 6 the target row is 21, so a bottom lit row of 29 gives dy =
    // -8, moving the picture up eight rows.
    return b.empty() ? c : moved(c, 0, c.h / 2 + half_h - 1 - b.bottom);
}

Canvas deck(const Canvas& c, int half_h) {
    LitBox b = lit_box(c);
    return b.empty() ? c : moved(c, 0, c.h / 2 - half_h - b.top);
}
