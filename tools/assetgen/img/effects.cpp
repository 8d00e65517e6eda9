// Explosion, smoke, bubble bursts, whirlwind, the loose shot pieces, glows,
// the magic circle, the flash disc and the boss room's turning background.
#include "draw.h"
#include "parts.h"
#include <algorithm>
#include <cmath>

namespace {

// A soft radial glow: colour at full strength inside r0 fading out by r1.
void glow(Canvas& c, double cx, double cy, double r0, double r1, Rgba col) {
    // Scans the square of r1 plus a one-pixel margin, measuring from pixel centres; pixels beyond
    // r1 are left untouched.
    for (int y = int(cy - r1) - 1; y <= int(cy + r1) + 1; y++)
        for (int x = int(cx - r1) - 1; x <= int(cx + r1) + 1; x++) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d > r1) continue;
            // t is 1 inside r0 and falls linearly to 0 at r1. The division only runs when r0 < d
            // <= r1, so r0 equal to r1 never divides by zero.
            double t = d <= r0 ? 1.0 : 1.0 - (d - r0) / (r1 - r0);
            // Squaring t softens the edge: halfway between r0 and r1, the alpha is a quarter of
            // col.a.
            c.over(x, y, with_alpha(col, int(col.a * t * t)));
        }
}

// The Rng is seeded by frame number. For the first two frames the puffs are orange; later ones are
// grey, and their radius shrinks by 1.5 each frame.
Canvas explosion(int f) {   // 96 x 96: flash, fireball, break-up, last puffs
    Canvas c(96, 96);
    Rng r(400 + f);
    // The reach grows 9 px per frame: frame 0 gives 18, frame 3 gives 45.
    double grow = 18 + f * 9;
    if (f < 2) c.ellipse(48, 48, grow, grow, hex(0xF06020));
    for (int i = 0; i < 9; i++) {
        double a = i * 0.7 + f, d = grow * (0.35 + r.unit() * 0.4);
        double x = 48 + std::cos(a) * d, y = 48 + std::sin(a) * d, rad = 9 + r.unit() * 6 - f * 1.5;
        c.ellipse(x, y, rad, rad, f < 2 ? hex(0xFFA030) : hex(0x807068));
        c.ellipse(x - 2, y - 2, rad * 0.6, rad * 0.6, f < 2 ? hex(0xFFE890) : hex(0xA09890));
    }
    // Only frame 0 gets the white-hot core.
    if (f == 0) c.ellipse(48, 48, 12, 12, hex(0xFFFFF0));
    finish_sprite(c, hex(0x401810));
    return c;
}

Canvas smoke(int f) {   // 96 x 96; 2 is also the debris dot drawn small
    Canvas c(96, 96);
    // Frames 0 and 1 stay empty. From frame 2 on, k = f - 2 does four things: it spreads the puffs
    // 5 px further, shrinks them by 1.2, lifts them 2 px, and fades their colour toward grey by
    // k/5. For f 4 that gives a spread of 24 and a mix of 0.4.
    if (f < 2) return c;
    Rng r(500 + f);
    int k = f - 2;
    double spread = 14 + k * 5;
    Rgba puff = mix(hex(0xE8E4E0), hex(0x8C8884), k / 5.0);
    for (int i = 0; i < 7; i++) {
        double a = i * 0.9 + k * 0.4, d = spread * (0.3 + r.unit() * 0.5);
        double rad = 16 - k * 1.2 + r.unit() * 5;
        c.ellipse(48 + std::cos(a) * d, 48 + std::sin(a) * d - k * 2, rad, rad, puff);
    }
    c.ellipse(42, 40 - k * 2, 10 - k, 8 - k, shade(puff, 1.3));
    finish_sprite(c, hex(0x504C48));
    return c;
}

Canvas burst(int f) {   // 64 x 64: a bubble, then bursting in droplets
    Canvas c(64, 64);
    Rgba rim = hex(0xB8E8FF);
    // Frame 0 is the whole bubble; every later frame is the burst.
    if (f == 0) {
        c.ring(32, 32, 22, 26, rim);
        c.ellipse(32, 32, 22, 22, with_alpha(hex(0x4080C0), 110));
        c.ellipse(24, 22, 6, 4, hex(0xFFFFFF));
        return c;
    }
    // Ten droplets sit on a ring of radius 16 + 3.5f and shrink as 5 - 0.6f. The ring turns 0.2
    // rad per frame.
    for (int i = 0; i < 10; i++) {
        double a = i * M_PI / 5 + f * 0.2, d = 16 + f * 3.5;
        double rad = 5.0 - f * 0.6;
        c.ellipse(32 + std::cos(a) * d, 32 + std::sin(a) * d, rad, rad, rim);
    }
    // A fading rim stays for frames 1 and 2 only, with alpha 150 and then 100.
    if (f <= 2) c.ring(32, 32, 24 + f * 2, 26 + f * 2, with_alpha(rim, 200 - f * 50));
    return c;
}

// Five flat loops stacked down the cell, widening from 4 to 13.6 px. Each frame advances their
// phase a quarter turn. Points on the near half (sin a > 0) are bright and the far half dim, each
// with a darker pixel below. There is no outline here.
Canvas whirlwind(int f) {   // additive: light strokes on black
    Canvas c(32, 32);
    for (int i = 0; i < 5; i++) {
        double y = 4 + i * 5.5, w = 4 + i * 2.4;
        double ph = f * M_PI / 2 + i;
        for (int s = 0; s < 24; s++) {
            double a = ph + s * 0.26;
            double x = 16 + std::cos(a) * w;
            double yy = y + std::sin(a) * 1.6;
            Rgba col = std::sin(a) > 0 ? hex(0xE0FFF0) : hex(0x70C0A0);
            c.set(int(x), int(yy), col);
            c.set(int(x), int(yy) + 1, shade(col, 0.6));
        }
    }
    return c;
}

Canvas magic_circle() {   // additive: gold lines on black
    Canvas c(128, 128);
    Rgba gold = hex(0xFFD870), soft = hex(0xB08830);
    c.ring(64, 64, 60, 62.5, gold);
    c.ring(64, 64, 52, 53.5, soft);
    c.ring(64, 64, 28, 29.5, gold);
    // Two triangles set π apart, both inscribed in the radius-52 ring, form a six-pointed star.
    for (int k = 0; k < 2; k++) {
        std::vector<double> pts;
        for (int i = 0; i < 3; i++) {
            double a = -M_PI / 2 + k * M_PI + i * 2 * M_PI / 3;
            pts.push_back(64 + std::cos(a) * 52);
            pts.push_back(64 + std::sin(a) * 52);
        }
        // The modulo wraps the third edge back from the last vertex to the first.
        for (int i = 0; i < 3; i++) c.line(pts[2 * i], pts[2 * i + 1], pts[(2 * i + 2) % 6], pts[(2 * i + 3) % 6], gold, 1.5);
    }
    // 24 dots, 15° apart, sit between the two outer rings; every third one (i divisible by 3) is
    // gold.
    for (int i = 0; i < 24; i++) {
        double a = i * M_PI / 12;
        double x = 64 + std::cos(a) * 56.5, y = 64 + std::sin(a) * 56.5;
        c.ellipse(x, y, 1.6, 1.6, i % 3 ? soft : gold);
    }
    star(c, 64, 64, 14, 6, with_alpha(gold, 200));
    return c;
}

// A white core solid out to 0.35 of the radius, under a cream wash that fades from the very
// centre. Both stop one pixel inside the edge.
Canvas flash_disc(int size) {
    Canvas c(size, size);
    double h = size / 2.0;
    glow(c, h, h, h * 0.35, h - 1, hex(0xFFFFFF));
    glow(c, h, h, 0, h - 1, with_alpha(hex(0xFFF0C0), 160));
    return c;
}

Canvas spark() {   // bust.bmp: a four-pointed spark
    Canvas c(64, 64);
    glow(c, 32, 32, 3, 20, with_alpha(hex(0xFFE8A0), 200));
    // Two thin diamonds at 0° and 90°, each reaching 31 px each way and 4 px wide at the centre,
    // drawn over a soft glow.
    for (int q = 0; q < 2; q++) {
        double a = q * M_PI / 2;
        c.poly({32 + std::cos(a) * 31, 32 + std::sin(a) * 31, 32 + std::cos(a + M_PI / 2) * 4, 32 + std::sin(a + M_PI / 2) * 4,
                32 - std::cos(a) * 31, 32 - std::sin(a) * 31, 32 - std::cos(a + M_PI / 2) * 4, 32 - std::sin(a + M_PI / 2) * 4},
               hex(0xFFFFFF));
    }
    return c;
}

Canvas big_ball() {   // NuclearRing4.png: a glowing ring ball, 128 across
    Canvas c(128, 128);
    // Layers a wide pink glow, a bright ring between radii 44 and 54, and a white core that fades
    // out by the ring's inner edge.
    glow(c, 64, 64, 40, 63.5, with_alpha(hex(0xFF5080), 200));
    c.ring(64, 64, 44, 54, hex(0xFFA0C0));
    glow(c, 64, 64, 20, 44, with_alpha(hex(0xFFFFFF), 230));
    return c;
}

Canvas background() {   // the boss room: a starry, swirling field that tiles seamlessly
    const int N = 256;
    Canvas c(N, N);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++) {
            // Every term is a sine of whole multiples of u and v, which run over one full period
            // across the 256 pixels, so the pattern wraps at the edges and tiles. The three terms
            // bound t to -2.5..2.5, so k already lies within 0..1.
            double u = x * 2 * M_PI / N, v = y * 2 * M_PI / N;
            double t = std::sin(u * 2 + std::sin(v * 3)) + std::sin(v * 2 + std::cos(u * 3)) + 0.5 * std::sin((u + v) * 4);
            double k = (t + 2.5) / 5;
            c.set(x, y, mix(hex(0x100828), hex(0x6030A0), std::clamp(k, 0.0, 1.0)));
        }
    Rng r(808);
    for (int i = 0; i < 70; i++) {
        // Stars are placed at fixed random spots. Every fifth star gets four dimmer neighbours,
        // wrapped with modulo N so a star on the edge continues across the tile seam.
        int x = r.upto(N), y = r.upto(N);
        Rgba s = r.upto(3) ? hex(0xC0B0FF) : hex(0xFFFFFF);
        c.set(x, y, s);
        if (i % 5 == 0)
            for (int d : {-1, 1}) c.set((x + d + N) % N, y, shade(s, 0.6)), c.set(x, (y + d + N) % N, shade(s, 0.6));
    }
    return c;
}

// shot_all.png: transparent, with the four pieces at their places.
Canvas shot_sheet() {
    // A transparent 82 x 337 sheet. Four pieces are drawn on their own canvases and copied to the
    // fixed positions noted beside each.
    Canvas c(82, 337);
    Canvas ring(20, 20);   // (40,317): the second character's shot, also the particle rings
    ring.ring(10, 10, 6, 9.5, hex(0xFFFFFF));
    ring.ring(10, 10, 4, 6, with_alpha(hex(0xC0E0FF), 180));
    ring.ellipse(7, 7, 2, 1.5, hex(0xFFFFFF));
    c.copy(ring, 40, 317);
    Canvas pellet(9, 8);   // (73,2): pellet
    pellet.ellipse(4.5, 4, 4.5, 4, hex(0xFF5070));
    pellet.ellipse(4, 3.5, 2, 1.8, hex(0xFFFFFF));
    c.copy(pellet, 73, 2);
    Canvas ret(7, 16);     // (38,120): returning shot, pointing up
    ret.poly({3.5, 0, 7, 6, 5, 6, 5, 16, 2, 16, 2, 6, 0, 6}, hex(0x60F0C0));
    ret.line(3.5, 3, 3.5, 15, hex(0xFFFFFF), 1);
    c.copy(ret, 38, 120);
    Canvas g(29, 29);      // (0,50): ring-shot glow
    glow(g, 14.5, 14.5, 3, 14.5, with_alpha(hex(0xFF80C0), 230));
    glow(g, 14.5, 14.5, 1, 6, hex(0xFFFFFF));
    c.copy(g, 0, 50);
    return c;
}

// effect_tiny.png: the five pieces at their places.
Canvas tiny_sheet() {
    Canvas c(32, 208);
    Canvas ice(19, 21);    // (2,2): ice shot
    ice.poly({9.5, 0, 19, 10.5, 9.5, 21, 0, 10.5}, hex(0xA0E0FF));
    ice.poly({9.5, 3, 15, 10.5, 9.5, 18, 4, 10.5}, hex(0xE8F8FF));
    ice.line(9.5, 1, 9.5, 20, hex(0xFFFFFF), 1);
    c.copy(ice, 2, 2);
    Canvas part(30, 34);   // (2,24): charge particle, tinted red
    glow(part, 15, 17, 2, 15, with_alpha(hex(0xFFFFFF), 220));
    star(part, 15, 17, 12, 3, with_alpha(hex(0xFFFFFF), 200));
    c.copy(part, 2, 24);
    // item builds a bordered square with a lit top row. When p is true it adds four white bars as
    // a mark; otherwise it adds a white star. The mark is centred on size / 2.
    auto item = [](int size, Rgba col, bool p) {
        Canvas i(size, size);
        i.rect(1, 1, size - 2, size - 2, col);
        i.frame(0, 0, size, size, shade(col, 0.5));
        i.rect(1, 1, size - 2, 1, shade(col, 1.5));
        int m = size / 2;
        if (p) {
            i.rect(m - 3, m - 4, 2, 8, hex(0xFFFFFF));
            i.rect(m - 3, m - 4, 5, 2, hex(0xFFFFFF));
            i.rect(m - 3, m - 1, 5, 2, hex(0xFFFFFF));
            i.rect(m + 1, m - 4, 2, 5, hex(0xFFFFFF));
        } else {
            star(i, m, m, size * 0.35, size * 0.15, hex(0xFFFFFF));
        }
        return i;
    };
    c.copy(item(16, hex(0xE83030), true), 0, 192);
    c.copy(item(12, hex(0xE83030), true), 0, 176);
    c.copy(item(12, hex(0x3060E8), false), 16, 176);
    return c;
}

// Fills each of the sheet's layout->count cells with draw(k) and returns whatever the save
// reports.
template <class F>
bool strip(const std::string& out, const char* file, F draw) {
    Sheet s(file);
    for (int k = 0; k < s.layout->count; k++) s.put(k, draw(k));
    return s.save(out);
}

}  // namespace

bool make_effects(const std::string& out) {
    // Placing ok after && means every save is still attempted after a failure. The result is true
    // only if all eleven succeed.
    bool ok = strip(out, "baku.bmp", explosion);
    ok = strip(out, "kemuri.bmp", smoke) && ok;
    ok = strip(out, "haretu.bmp", burst) && ok;
    ok = strip(out, "tatumaki.bmp", whirlwind) && ok;
    ok = save_image(shot_sheet(), out, "shot_all.png") && ok;
    ok = save_image(big_ball(), out, "NuclearRing4.png") && ok;
    ok = save_image(spark(), out, "bust.bmp") && ok;
    ok = save_image(tiny_sheet(), out, "effect_tiny.png") && ok;
    ok = save_image(flash_disc(128), out, "effect_circle_b.bmp") && ok;
    ok = save_image(magic_circle(), out, "mahou.bmp") && ok;
    return save_image(background(), out, "back08_03.bmp") && ok;
}
