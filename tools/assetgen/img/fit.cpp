#include "fit.h"
#include <algorithm>
#include <cmath>

namespace {

bool lit(Rgba p) { return (p.r * p.a / 255) | (p.g * p.a / 255) | (p.b * p.a / 255); }

// The rows and columns of the pixels of c that keep takes, grown onto b.
template <class Keep>
void grow(LitBox& b, const Canvas& c, Keep keep) {
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            if (!keep(c, x, y)) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
}

LitBox opaque_span(const std::vector<Canvas>& frames) {
    LitBox s{1 << 20, 1 << 20, -1, -1};
    for (const Canvas& c : frames) grow(s, c, [](const Canvas& k, int x, int y) { return k.solid(x, y); });
    return s;
}

const int SAMPLES = 4;   // per pixel and axis when scaling down

bool same(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The target pixel (x, y) from the samples of the drawing under it: opaque
// when at least half are, in the colour most of them have (no new colours,
// so eyes and edges stay crisp).
Rgba sample(const Canvas& raw, const CellFit& f, int x, int y) {
    std::vector<Rgba> got;
    for (int sy = 0; sy < SAMPLES; sy++)
        for (int sx = 0; sx < SAMPLES; sx++) {
            double tx = x + (sx + 0.5) / SAMPLES, ty = y + (sy + 0.5) / SAMPLES;
            int px = (int)std::floor((tx - f.dst_x) / f.scale + f.src_x);
            int py = (int)std::floor((ty - f.dst_y) / f.scale + f.src_y);
            if (raw.solid(px, py)) got.push_back(raw.get(px, py));
        }
    if (got.size() * 2 < SAMPLES * SAMPLES) return Rgba{};
    Rgba best = got[0];
    long most = 0;
    for (Rgba p : got) {
        long n = std::count_if(got.begin(), got.end(), [&](Rgba q) { return same(p, q); });
        if (n > most) most = n, best = p;
    }
    best.a = 255;
    return best;
}

}  // namespace

CellFit fit_to_box(const std::vector<Canvas>& frames, int half_w, int half_h, FitEdge edge, int spare) {
    CellFit f;
    LitBox s = opaque_span(frames);
    if (s.empty() || frames.empty()) return f;
    int cw = frames[0].w, ch = frames[0].h;
    // The outline takes a pixel on each side of the opaque ones.
    double room_w = 2 * half_w + 2 * spare - 2;
    double room_h = edge == STAND_ON_BOTTOM ? ch / 2 + half_h - 1 : ch / 2 + half_h - 2;
    double w = s.right + 1 - s.left, h = s.bottom + 1 - s.top;
    f.scale = std::min({1.0, room_w / w, room_h / h});
    f.src_x = (s.left + s.right + 1) / 2.0;
    f.dst_x = cw / 2.0;
    if (f.scale == 1.0) f.dst_x = std::round(f.dst_x - f.src_x) + f.src_x;   // whole pixels
    if (edge == STAND_ON_BOTTOM) {
        f.src_y = s.bottom + 1;
        f.dst_y = ch / 2 + half_h;
    } else {
        f.src_y = s.top;
        f.dst_y = ch / 2 - half_h + 1;
    }
    return f;
}

Canvas apply_fit(const Canvas& raw, const CellFit& f) {
    Canvas out(raw.w, raw.h);
    bool whole = f.scale == 1.0 && f.src_x - f.dst_x == std::floor(f.src_x - f.dst_x);
    for (int y = 0; y < raw.h; y++)
        for (int x = 0; x < raw.w; x++) {
            if (whole) {
                out.set(x, y, raw.get(x + (int)(f.src_x - f.dst_x), y + (int)(f.src_y - f.dst_y)));
                continue;
            }
            out.set(x, y, sample(raw, f, x, y));
        }
    return out;
}

LitBox lit_box(const Canvas& c) {
    LitBox b{c.w, c.h, -1, -1};
    grow(b, c, [](const Canvas& k, int x, int y) { return lit(k.get(x, y)); });
    return b;
}

Canvas moved(const Canvas& c, int dx, int dy) { return crop(c, -dx, -dy, c.w, c.h); }

Canvas resting(const Canvas& c, int half_h) {
    LitBox b = lit_box(c);
    return b.empty() ? c : moved(c, 0, c.h / 2 + half_h - 1 - b.bottom);
}

Canvas deck(const Canvas& c, int half_h) {
    LitBox b = lit_box(c);
    return b.empty() ? c : moved(c, 0, c.h / 2 - half_h - b.top);
}
