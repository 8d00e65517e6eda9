// An RGBA drawing surface with the few shapes the pictures are built from,
// and the writers for BMP (black transparent) and PNG (alpha) files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

Rgba rgb(int r, int g, int b, int a = 255);
Rgba hex(uint32_t rrggbb);
Rgba shade(Rgba c, double f);          // f < 1 darker, > 1 lighter; alpha kept
Rgba mix(Rgba a, Rgba b, double t);    // t = 0 gives a, 1 gives b
Rgba with_alpha(Rgba c, int a);

// A small fixed-seed generator for noise: the same numbers on every run.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 2654435761u + 0x9E3779B97F4A7C15ull) {}
    uint32_t next();
    int upto(int n);                   // 0..n-1
    double unit();                     // 0..1
};

struct Canvas {
    int w = 0, h = 0;
    std::vector<Rgba> px;
    Canvas() = default;
    Canvas(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * h_) {}

    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Rgba get(int x, int y) const { return in(x, y) ? px[size_t(y) * w + x] : Rgba{}; }
    bool solid(int x, int y) const { return get(x, y).a >= 128; }
    void set(int x, int y, Rgba c) { if (in(x, y)) px[size_t(y) * w + x] = c; }
    void over(int x, int y, Rgba c);   // alpha-over
    void add(int x, int y, Rgba c);    // additive (alpha as strength)

    void rect(int x, int y, int rw, int rh, Rgba c);
    void frame(int x, int y, int rw, int rh, Rgba c);
    void ellipse(double cx, double cy, double rx, double ry, Rgba c);
    void ring(double cx, double cy, double r0, double r1, Rgba c);
    void line(double x0, double y0, double x1, double y1, Rgba c, double thick = 1.0);
    void poly(const std::vector<double>& xy, Rgba c);   // x0,y0,x1,y1,... filled
    void blit(const Canvas& src, int dx, int dy);       // alpha-over
    void blit_add(const Canvas& src, int dx, int dy);
    void copy(const Canvas& src, int dx, int dy);       // plain copy
};

Canvas flip_x(const Canvas& c);
Canvas rotate90(const Canvas& c);                       // clockwise
Canvas crop(const Canvas& c, int x, int y, int w, int h);
// Lightens pixels with open space above and darkens those with open space
// below or behind: the soft bevel every sprite gets.
void auto_shade(Canvas& c, double light = 1.22, double dark = 0.72);
// Paints every empty pixel that touches an opaque one (4 ways).
void outline(Canvas& c, Rgba ink);
// Both, in that order: the house style for sprites.
void finish_sprite(Canvas& c, Rgba ink);
extern const Rgba INK;                                  // the usual outline

bool save_bmp(const Canvas& c, const std::string& path);
bool save_png(const Canvas& c, const std::string& path);
