/*
 * Implements the drawing surface: colour helpers that clamp every channel to 0..255, a xorshift
 * generator for repeatable noise, pixel writes that replace (set, copy), alpha-composite (over and
 * every shape built on it) or add light (add, blit_add), and transforms that return new canvases.
 * Shapes test each pixel centre (x+0.5, y+0.5) against the shape and are clipped by in().
 * auto_shade and outline read a copy so pixels changed earlier in a pass never sway later tests.
 * finish_sprite shades before outlining, so the ink ring isn't bevelled.
 */
#include "canvas.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

const Rgba INK = {22, 16, 28, 255};

// Rounds to the nearest value and saturates, so -3 gives 0 and 300.4 gives 255.
static uint8_t clamp8(double v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : std::lround(v)); }

Rgba rgb(int r, int g, int b, int a) { return Rgba{clamp8(r), clamp8(g), clamp8(b), clamp8(a)}; }
Rgba hex(uint32_t v) { return rgb((v >> 16) & 255, (v >> 8) & 255, v & 255); }
Rgba shade(Rgba c, double f) {
    if (f <= 1) return Rgba{clamp8(c.r * f), clamp8(c.g * f), clamp8(c.b * f), c.a};
    double t = f - 1;  // lighten toward white, keeping some hue
    return Rgba{clamp8(c.r + (255 - c.r) * t), clamp8(c.g + (255 - c.g) * t), clamp8(c.b + (255 - c.b) * t), c.a};
}
Rgba mix(Rgba a, Rgba b, double t) {
    return Rgba{clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t), clamp8(a.b + (b.b - a.b) * t),
                clamp8(a.a + (b.a - a.a) * t)};
}
Rgba with_alpha(Rgba c, int a) { c.a = clamp8(a); return c; }

// Xorshift64 step with shifts 13, 7 and 17; the result is bits 16 to 47 of the state.
uint32_t Rng::next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return uint32_t(s >> 16);
}
// Modulo of the raw value; n of zero or less yields 0 instead of dividing by zero.
int Rng::upto(int n) { return n <= 0 ? 0 : int(next() % uint32_t(n)); }
// The low 24 bits over 2^24, so the result is in [0, 1) and never reaches 1.
double Rng::unit() { return (next() & 0xFFFFFF) / double(0x1000000); }

// Straight-alpha source-over: 50% red over opaque blue gives oa = 1 and channels (128, 0, 128) at
// alpha 255.
void Canvas::over(int x, int y, Rgba c) {
    if (!in(x, y) || c.a == 0) return;
    Rgba& d = px[size_t(y) * w + x];
    double sa = c.a / 255.0, da = d.a / 255.0;
    double oa = sa + da * (1 - sa);
    if (oa <= 0) { d = Rgba{}; return; }
    auto ch = [&](int s, int dd) { return clamp8((s * sa + dd * da * (1 - sa)) / oa); };
    d = Rgba{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), clamp8(oa * 255)};
}

// Colour is scaled by the source alpha but alpha adds in full; 200 red plus red 100 at alpha 128
// gives 250.
void Canvas::add(int x, int y, Rgba c) {
    if (!in(x, y)) return;
    Rgba& d = px[size_t(y) * w + x];
    double k = c.a / 255.0;
    d = Rgba{clamp8(d.r + c.r * k), clamp8(d.g + c.g * k), clamp8(d.b + c.b * k), clamp8(d.a + c.a)};
}

void Canvas::rect(int x, int y, int rw, int rh, Rgba c) {
    for (int j = y; j < y + rh; j++)
        for (int i = x; i < x + rw; i++) over(i, j, c);
}

// The sides skip the corner rows so no corner is composited twice. With rh below 2 they draw
// nothing.
void Canvas::frame(int x, int y, int rw, int rh, Rgba c) {
    rect(x, y, rw, 1, c);
    rect(x, y + rh - 1, rw, 1, c);
    rect(x, y + 1, 1, rh - 2, c);
    rect(x + rw - 1, y + 1, 1, rh - 2, c);
}

// Non-positive radii draw nothing; a pixel is in when its centre lies inside the normalised unit
// circle.
void Canvas::ellipse(double cx, double cy, double rx, double ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); y++)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); x++) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) over(x, y, c);
        }
}

// Pixels whose centre lies between r0 and r1 from the centre; r0 of 0 gives a filled disc.
void Canvas::ring(double cx, double cy, double r0, double r1, Rgba c) {
    for (int y = int(std::floor(cy - r1)); y <= int(std::ceil(cy + r1)); y++)
        for (int x = int(std::floor(cx - r1)); x <= int(std::ceil(cx + r1)); x++) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d >= r0 && d <= r1) over(x, y, c);
        }
}

// A capsule: distance from each pixel centre to the nearest point of the segment, with t clamped
// to the ends, so the caps are round. A zero-length segment gives a disc of radius thick/2.
void Canvas::line(double x0, double y0, double x1, double y1, Rgba c, double thick) {
    double len = std::hypot(x1 - x0, y1 - y0);
    double r = thick / 2.0;
    int minx = int(std::floor(std::min(x0, x1) - r - 1)), maxx = int(std::ceil(std::max(x0, x1) + r + 1));
    int miny = int(std::floor(std::min(y0, y1) - r - 1)), maxy = int(std::ceil(std::max(y0, y1) + r + 1));
    for (int y = miny; y <= maxy; y++)
        for (int x = minx; x <= maxx; x++) {
            double px_ = x + 0.5, py_ = y + 0.5, t = 0;
            if (len > 0) t = std::clamp(((px_ - x0) * (x1 - x0) + (py_ - y0) * (y1 - y0)) / (len * len), 0.0, 1.0);
            double d = std::hypot(px_ - (x0 + t * (x1 - x0)), py_ - (y0 + t * (y1 - y0)));
            // The 0.01 slack keeps centres lying exactly thick/2 away, such as a 1-pixel line
            // between two rows.
            if (d <= r + 0.01) over(x, y, c);
        }
}

// Even-odd scanline fill sampled at row centres; fewer than three points draws nothing.
void Canvas::poly(const std::vector<double>& xy, Rgba c) {
    size_t n = xy.size() / 2;
    if (n < 3) return;
    double miny = 1e9, maxy = -1e9;
    for (size_t i = 0; i < n; i++) miny = std::min(miny, xy[2 * i + 1]), maxy = std::max(maxy, xy[2 * i + 1]);
    for (int y = int(std::floor(miny)); y <= int(std::ceil(maxy)); y++) {
        double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < n; i++) {
            double ax = xy[2 * i], ay = xy[2 * i + 1];
            double bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
            // Each edge spans a half-open interval, so a shared vertex counts once and horizontal
            // edges never count.
            if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) xs.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = int(std::ceil(xs[k] - 0.5)); x <= int(std::floor(xs[k + 1] - 0.5)); x++) over(x, y, c);
    }
}

// Fully transparent source pixels leave the destination untouched, because over returns early on
// alpha 0.
void Canvas::blit(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.h; y++)
        for (int x = 0; x < src.w; x++) over(dx + x, dy + y, src.get(x, y));
}

void Canvas::blit_add(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.h; y++)
        for (int x = 0; x < src.w; x++) add(dx + x, dy + y, src.get(x, y));
}

// Replaces alpha too, so transparent source pixels erase the destination.
void Canvas::copy(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.h; y++)
        for (int x = 0; x < src.w; x++) set(dx + x, dy + y, src.get(x, y));
}

Canvas flip_x(const Canvas& c) {
    Canvas o(c.w, c.h);
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) o.set(c.w - 1 - x, y, c.get(x, y));
    return o;
}

// Source (x, y) lands at (h-1-y, x), with width and height swapped. In a 3 x 2 image, pixel (0, 0)
// moves to (1, 0).
Canvas rotate90(const Canvas& c) {
    Canvas o(c.h, c.w);
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) o.set(c.h - 1 - y, x, c.get(x, y));
    return o;
}

// Areas beyond the source come out transparent, because get returns an empty pixel.
Canvas crop(const Canvas& c, int x0, int y0, int w, int h) {
    Canvas o(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) o.set(x, y, c.get(x0 + x, y0 + y));
    return o;
}

void auto_shade(Canvas& c, double light, double dark) {
    Canvas src = c;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            if (!src.solid(x, y)) continue;
            Rgba p = src.get(x, y);
            // Open space above or to the left wins over open space below or to the right. The
            // image border counts as open.
            if (!src.solid(x, y - 1) || !src.solid(x - 1, y))
                c.set(x, y, shade(p, light));
            else if (!src.solid(x, y + 1) || !src.solid(x + 1, y))
                c.set(x, y, shade(p, dark));
        }
}

void outline(Canvas& c, Rgba ink) {
    Canvas src = c;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            // Only pixels under alpha 128 can be inked; they are overwritten, not blended.
            if (src.solid(x, y)) continue;
            if (src.solid(x - 1, y) || src.solid(x + 1, y) || src.solid(x, y - 1) || src.solid(x, y + 1)) c.set(x, y, ink);
        }
}

void finish_sprite(Canvas& c, Rgba ink) {
    auto_shade(c);
    outline(c, ink);
}

// 24-bit BMP, bottom-up rows; colour is premultiplied onto black, and an
// opaque pixel that would come out pure black is lifted to (8,8,8).
bool save_bmp(const Canvas& c, const std::string& path) {
    // Rows pad to four bytes: width 5 gives 15 bytes, stored as 16.
    int row = (c.w * 3 + 3) & ~3;
    // 54 is the 14-byte file header plus the 40-byte info header.
    uint32_t data = uint32_t(row) * c.h, file = 54 + data;
    std::vector<uint8_t> out(file, 0);
    auto put32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; i++) out[at + i] = uint8_t(v >> (8 * i)); };
    out[0] = 'B'; out[1] = 'M';
    put32(2, file); put32(10, 54); put32(14, 40); put32(18, uint32_t(c.w)); put32(22, uint32_t(c.h));
    // 2835 pixels per metre is about 72 dpi.
    out[26] = 1; out[28] = 24; put32(34, data); put32(38, 2835); put32(42, 2835);
    for (int y = 0; y < c.h; y++) {
        // BMP stores rows bottom-up, so canvas row y goes to file row h-1-y.
        uint8_t* p = &out[54 + size_t(c.h - 1 - y) * row];
        for (int x = 0; x < c.w; x++) {
            Rgba s = c.get(x, y);
            // Premultiplied onto black: (200, 100, 0) at alpha 128 becomes (100, 50, 0).
            int r = s.r * s.a / 255, g = s.g * s.a / 255, b = s.b * s.a / 255;
            // Any mostly opaque pixel with all channels under 8, such as (5, 3, 7), becomes (8, 8,
            // 8).
            if (s.a >= 128 && r < 8 && g < 8 && b < 8) r = g = b = 8;
            p[3 * x] = uint8_t(b); p[3 * x + 1] = uint8_t(g); p[3 * x + 2] = uint8_t(r);
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // The fclose result counts, so a failed final flush is reported.
    return std::fclose(f) == 0 && ok;
}

bool save_png(const Canvas& c, const std::string& path) {
    // RGBA32 keeps bytes in r, g, b, a order on any byte order.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < c.h; y++) {
        // Rows are stepped by pitch, which may exceed 4 * w.
        uint8_t* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch;
        for (int x = 0; x < c.w; x++) {
            Rgba p = c.get(x, y);
            // Hidden colour under zero alpha is written as zeros.
            if (p.a == 0) p = Rgba{};
            row[4 * x] = p.r; row[4 * x + 1] = p.g; row[4 * x + 2] = p.b; row[4 * x + 3] = p.a;
        }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    // The surface is freed whether or not the save succeeded.
    SDL_FreeSurface(s);
    return ok;
}
