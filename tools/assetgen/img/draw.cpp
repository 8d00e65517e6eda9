/*
 * Builds the shared 32 x 32 art pieces: six area palettes, textured terrain blocks and small
 * shapes reused by several sprite families. block() is the main path. It fills a fresh cell with
 * noise around the palette's base colour, lays one of six pattern overlays on top, then bevels the
 * edges. A single seed feeds both the noise and the pattern's random choices. The shape helpers
 * draw straight into a caller's canvas at any position. arrow instead builds its own cell, turns
 * and outlines it, then blits it over the caller's cell at the origin. pointed_oval only returns
 * polygon points for callers to fill.
 */
#include "draw.h"
#include <cmath>

// Each palette lists its colours in the struct's order: base, light, dark, accent. plates uses the
// accent for rivets, crystal for its streaks and cracks for its fissures.
const Palette EARTH = {hex(0x8C6038), hex(0xB88858), hex(0x5C3C24), hex(0xC8A070)};
const Palette FOREST = {hex(0x468C3C), hex(0x7CC050), hex(0x285428), hex(0x6A4A2A)};
const Palette ICE = {hex(0x9CCCEC), hex(0xE4F4FF), hex(0x5C90C8), hex(0xFFFFFF)};
const Palette WATER = {hex(0x5A7088), hex(0x8AA4B8), hex(0x344656), hex(0x7CC0C8)};
const Palette METAL = {hex(0x82868F), hex(0xB8BCC4), hex(0x4C5058), hex(0xD0A040)};
const Palette LAVA = {hex(0x3A2A2C), hex(0x5A4448), hex(0x1C1416), hex(0xF05A1E)};

Canvas cell() { return Canvas(32, 32); }

// Only the low two bits of q count, so q = 5 gives one turn. A negative q folds the same way: -1 &
// 3 = 3 turns.
Canvas rotated(const Canvas& c, int q) {
    Canvas o = c;
    for (int i = 0; i < (q & 3); i++) o = rotate90(o);
    return o;
}

// Each pixel gets the base colour shaded by a factor centred on 1. If unit() gives 0..1, an amount
// of 0.18 spreads that factor over 0.91..1.09. This builds its own Rng from the seed, so it does
// not advance the one that block() passes on to the patterns.
static void noise_fill(Canvas& c, Rgba base, uint64_t seed, double amount) {
    Rng r(seed);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) c.set(x, y, shade(base, 1.0 + (r.unit() - 0.5) * amount));
}

// Draws width nested one-pixel frames, each inset by i and 2i pixels shorter. Top and left are
// lit, bottom and right dark. Width 2 covers rows and columns 0..1 and 30..31. block() calls it
// last so it lies over the pattern.
static void bevel(Canvas& c, const Palette& p, int width) {
    for (int i = 0; i < width; i++) {
        c.rect(i, i, 32 - 2 * i, 1, with_alpha(p.light, 200));
        c.rect(i, i, 1, 32 - 2 * i, with_alpha(p.light, 170));
        c.rect(i, 31 - i, 32 - 2 * i, 1, with_alpha(p.dark, 220));
        c.rect(31 - i, i, 1, 32 - 2 * i, with_alpha(p.dark, 200));
    }
}

static void stones(Canvas& c, const Palette& p, Rng& r) {
    // Six x, y, w, h boxes that roughly tile the cell in three rows. For each stone: a dark
    // ellipse 0.8 px lower as its shadow, a slightly inset face, and a highlight shifted up-left.
    // Each stone draws one unit() for its shade.
    static const int S[][4] = {{2, 2, 12, 9}, {15, 3, 14, 8}, {3, 13, 9, 8}, {13, 12, 16, 9}, {2, 22, 13, 8}, {16, 22, 13, 8}};
    for (auto& s : S) {
        double cx = s[0] + s[2] / 2.0, cy = s[1] + s[3] / 2.0;
        Rgba col = shade(p.base, 0.95 + r.unit() * 0.15);
        c.ellipse(cx, cy + 0.8, s[2] / 2.0, s[3] / 2.0, p.dark);
        c.ellipse(cx, cy, s[2] / 2.0 - 0.4, s[3] / 2.0 - 0.4, col);
        c.ellipse(cx - s[2] / 6.0, cy - s[3] / 6.0, s[2] / 5.0, s[3] / 6.0, with_alpha(p.light, 150));
    }
}

// Four courses 8 px tall. Each course gets mortar on its last row, a faint highlight on its first,
// and joints every 16 px, offset by 8 on odd rows. For example, row 1 starts at y 8 with joints at
// x 8 and 24.
static void bricks(Canvas& c, const Palette& p) {
    for (int row = 0; row < 4; row++) {
        int y = row * 8;
        c.rect(0, y + 7, 32, 1, p.dark);
        c.rect(0, y, 32, 1, with_alpha(p.light, 120));
        int off = (row & 1) ? 8 : 0;
        for (int x = off; x < 32; x += 16) c.rect(x, y, 1, 7, p.dark);
    }
}

// Two nested frames, then rivets at the four corners (6 or 25 on each axis), each with a one-pixel
// shine, and a faint seam across the middle.
static void plates(Canvas& c, const Palette& p) {
    c.frame(3, 3, 26, 26, p.dark);
    c.frame(4, 4, 24, 24, with_alpha(p.light, 120));
    for (int x : {6, 25})
        for (int y : {6, 25}) {
            c.ellipse(x + 0.5, y + 0.5, 1.8, 1.8, p.accent);
            c.set(x, y, shade(p.accent, 1.5));
        }
    c.line(8, 16, 24, 16, with_alpha(p.dark, 120), 1);
}

// Fixed diagonal streaks with no randomness, so every crystal block shows the same streaks over
// its own noise.
static void crystal(Canvas& c, const Palette& p) {
    c.line(4, 27, 27, 4, with_alpha(p.accent, 200), 2);
    c.line(10, 29, 29, 10, with_alpha(p.accent, 120), 1);
    c.line(3, 14, 14, 3, with_alpha(p.accent, 140), 1);
    c.line(16, 28, 28, 16, with_alpha(p.dark, 120), 1);
}

static void cracks(Canvas& c, const Palette& p, Rng& r) {
    // The crack starts at y 3 and a random x from 4 upward. It takes six steps of 5 px down,
    // ending at y 33, past the cell. Each step swerves by upto(9) - 3; if upto(n) gives 0..n-1,
    // that is -3..5, so the crack drifts right.
    double x = 4 + r.upto(6), y = 3;
    for (int i = 0; i < 6; i++) {
        double nx = x + r.upto(9) - 3, ny = y + 5;
        c.line(x, y, nx, ny, p.accent, 1.3);
        x = nx, y = ny;
    }
    // A second, fixed crack and a chip near the lower right follow the random one.
    c.line(18, 8, 27, 14, p.accent, 1.2);
    c.line(27, 14, 24, 22, shade(p.accent, 0.8), 1);
    c.ellipse(22, 25, 2, 1.5, shade(p.accent, 1.3));
}

// Dark seams at rows 0, 10 and 21, with 2 x 2 nail heads at x 5 and 26 in each board.
static void planks(Canvas& c, const Palette& p) {
    for (int y : {0, 10, 21}) c.rect(0, y, 32, 1, p.dark);
    for (int x : {5, 26}) for (int y : {4, 15, 26}) c.rect(x, y, 2, 2, p.dark);
}

Canvas block(const Palette& p, BlockPattern pat, uint64_t seed) {
    Canvas c = cell();
    // r starts from the same seed as noise_fill's generator, so stones and cracks draw from a
    // stream that begins where the noise did. A pat value outside the enum leaves only noise and
    // bevel.
    Rng r(seed);
    noise_fill(c, p.base, seed, 0.18);
    switch (pat) {
    case PAT_STONES: stones(c, p, r); break;
    case PAT_BRICKS: bricks(c, p); break;
    case PAT_PLATES: plates(c, p); break;
    case PAT_CRYSTAL: crystal(c, p); break;
    case PAT_CRACKS: cracks(c, p, r); break;
    case PAT_PLANKS: planks(c, p); break;
    }
    bevel(c, p, 2);
    return c;
}

void star(Canvas& c, double cx, double cy, double ro, double ri, Rgba col, double turn) {
    std::vector<double> pts;
    // Ten points alternate between the outer and inner radius in 36° steps, starting at -π/2. With
    // turn 0, the first tip points straight up; turn rotates the star in radians.
    for (int i = 0; i < 10; i++) {
        double a = -M_PI / 2 + turn + i * M_PI / 5, r = (i & 1) ? ri : ro;
        pts.push_back(cx + std::cos(a) * r);
        pts.push_back(cy + std::sin(a) * r);
    }
    c.poly(pts, col);
}

// Draws a rim shadow, then the face offset half a pixel up-left, then a highlight. The mark is a
// bar 2 px wide and r tall, starting r/2 above the centre. For r 8 at (16, 16), the bar covers x
// 15..16 and y 12..19.
void coin(Canvas& c, double cx, double cy, double r, Rgba face, Rgba mark) {
    c.ellipse(cx, cy, r, r, shade(face, 0.7));
    c.ellipse(cx - 0.5, cy - 0.5, r - 1.5, r - 1.5, face);
    c.ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.3, r * 0.3, shade(face, 1.5));
    c.rect(int(cx) - 1, int(cy - r * 0.5), 2, int(r), mark);
}

void gem(Canvas& c, double cx, double cy, double r, Rgba col) {
    // The outline runs from a crown edge 0.8r above the centre to a tip r below it. Three facets
    // follow: a bright table, a lighter left side and a darker right side.
    c.poly({cx - r, cy - r * 0.3, cx - r * 0.5, cy - r * 0.8, cx + r * 0.5, cy - r * 0.8, cx + r, cy - r * 0.3, cx, cy + r}, col);
    c.poly({cx - r * 0.5, cy - r * 0.8, cx + r * 0.5, cy - r * 0.8, cx + r * 0.3, cy - r * 0.3, cx - r * 0.3, cy - r * 0.3}, shade(col, 1.5));
    c.poly({cx - r, cy - r * 0.3, cx - r * 0.3, cy - r * 0.3, cx, cy + r}, shade(col, 1.2));
    c.poly({cx + r, cy - r * 0.3, cx + r * 0.3, cy - r * 0.3, cx, cy + r}, shade(col, 0.75));
}

void arrow(Canvas& c, int dir, Rgba col) {
    Canvas a = cell();
    a.poly({4, 12, 17, 12, 17, 5, 28, 16, 17, 27, 17, 20, 4, 20}, col);
    a.line(6, 14, 16, 14, shade(col, 1.4), 1);
    // Maps dir (0 right, 1 left, 2 down, 3 up) to clockwise quarter turns of the right-pointing
    // base shape. Left takes two turns, down one and up three.
    static const int turns[4] = {0, 2, 1, 3};
    a = rotated(a, turns[dir & 3]);
    // The arrow is outlined on its own cell before the blit, so the ink never mixes with what c
    // already holds.
    finish_sprite(a, INK);
    c.blit(a, 0, 0);
}

void bomb(Canvas& c, double cx, double cy, double r, bool lit) {
    c.ellipse(cx, cy, r, r, hex(0x383848));
    c.ellipse(cx - r * 0.4, cy - r * 0.4, r * 0.3, r * 0.25, hex(0x8890A8));
    c.rect(int(cx) - 2, int(cy - r) - 2, 4, 3, hex(0x888070));
    // The fuse runs from the cap to a spark star at its tip. lit makes the spark bigger and yellow
    // and adds a translucent red glow over the body.
    c.line(cx, cy - r - 2, cx + 4, cy - r - 6, hex(0xC8B890), 1.2);
    Rgba spark = lit ? hex(0xFFF060) : hex(0xE07020);
    star(c, cx + 4.5, cy - r - 6.5, lit ? 4.5 : 2.5, lit ? 1.8 : 1.2, spark);
    if (lit) c.ellipse(cx, cy, r - 2, r - 2, with_alpha(hex(0xFF6040), 120));
}

void rope_coil(Canvas& c, double cx, double cy, double r) {
    Rgba rope = hex(0xC89858);
    // Three rings, each 3 px smaller in radius, 0.5 px higher and a little darker, give the
    // stacked turns. A dark ring at the edge and a short loose end follow.
    for (int i = 0; i < 3; i++) c.ring(cx, cy - i * 0.5, r - i * 3 - 2, r - i * 3, shade(rope, 1.0 - i * 0.08));
    c.ring(cx, cy, r - 1.2, r - 0.6, hex(0x8A6030));
    c.line(cx + r - 1, cy, cx + r + 2, cy + r - 2, rope, 2);
}

std::vector<double> pointed_oval(double x, double y, double a, double len, double wid, int n, double taper) {
    std::vector<double> pts;
    double ca = std::cos(a), sa = std::sin(a);
    for (int i = 0; i < n; i++) {
        // As t goes round, u runs from 0 at the root to len at the tip and back. v is the half
        // width, scaled from 1 - taper at the root to 1 at the tip. With taper 0.4, the root is at
        // 0.6 width. Each point is then rotated by a and moved to (x, y); the result holds flat x,
        // y pairs.
        double t = i * 2 * M_PI / n, u = (1 - std::cos(t)) / 2 * len;
        double v = std::sin(t) * wid / 2 * (1 - taper + taper * u / len);
        pts.push_back(x + u * ca - v * sa);
        pts.push_back(y + u * sa + v * ca);
    }
    return pts;
}
