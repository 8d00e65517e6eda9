// The final boss of ExVireka.png, drawn at its full 128 x 128: a floating
// sorceress in a tattered gown, with horns, a high collar, silver hair, a
// crescent staff and two great wings of dark feathers. Every shape is lit
// from the upper left in four banded tones with a dithered seam and a dark
// rim, so she reads as pixel art at her size rather than an enlarged sprite.
#include "boss.h"
#include "draw.h"
#include <cmath>

namespace {

const int SIZE = 128;

// Four tones, lightest first, and the rim drawn on a shape's edge.
struct Ramp {
    Rgba tone[4];
    Rgba rim;
};

Ramp ramp(uint32_t hi, uint32_t light, uint32_t mid, uint32_t dark, uint32_t rim) {
    return Ramp{{hex(hi), hex(light), hex(mid), hex(dark)}, hex(rim)};
}

const Ramp HAIR = ramp(0xFFFFFF, 0xE4DEF4, 0xB8AEDA, 0x8476B0, 0x4A3C78);
const Ramp SKIN = ramp(0xFFF4EE, 0xF6DCD6, 0xE0B8C0, 0xB888A0, 0x6A4060);
const Ramp GOWN = ramp(0x6A3C9C, 0x4C2878, 0x341A58, 0x22103C, 0x120820);
const Ramp PANEL = ramp(0xB070E0, 0x8848C0, 0x6830A0, 0x4A1C78, 0x241040);
const Ramp LINING = ramp(0xFF80C0, 0xE04898, 0xB02878, 0x781858, 0x3C0C30);
const Ramp GOLD = ramp(0xFFF0A0, 0xF0C850, 0xC89030, 0x8C5820, 0x4A2810);
const Ramp HORN = ramp(0x8A7AA0, 0x5E4E78, 0x3E3058, 0x281C3C, 0x140C20);
const Ramp FEATHER = ramp(0x9A68D8, 0x6A40A8, 0x48287C, 0x2C1450, 0x160A2C);
const Ramp STAFF = ramp(0x907060, 0x6A4C40, 0x4C3430, 0x342020, 0x1A1010);

const int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The pose of one cell: a lean (a shear about the waist, positive leaning
// right), a vertical bob, the wing beat and a drift that trails hair and hem.
struct Pose {
    double lean, bob, flap, sway, glow;
    bool moving;
};

// Draws shapes through the pose's shear into a mask, then paints the mask
// with a ramp.
struct Brush {
    Canvas& c;
    const Pose& p;
    Canvas mask{SIZE, SIZE};
    double X(double x, double y) const { return x + p.lean * (70 - y); }
    double Y(double y) const { return y + p.bob; }
    void poly(std::vector<double> v) {
        for (size_t i = 0; i < v.size(); i += 2) v[i] = X(v[i], v[i + 1]), v[i + 1] = Y(v[i + 1]);
        mask.poly(v, hex(0xFFFFFF));
    }
    void ell(double x, double y, double rx, double ry) { mask.ellipse(X(x, y), Y(y), rx, ry, hex(0xFFFFFF)); }
    void ln(double x0, double y0, double x1, double y1, double t) {
        mask.line(X(x0, y0), Y(y0), X(x1, y1), Y(y1), hex(0xFFFFFF), t);
    }
    void paint(const Ramp& r, double lx = -0.6, double ly = -0.8, bool rim = true);
    void flat(Rgba col);   // the mask in one colour, no rim
    void cut(double x, double y, double r) {   // takes a disc out of the mask
        Canvas hole(SIZE, SIZE);
        hole.ellipse(X(x, y), Y(y), r, r, hex(0xFFFFFF));
        for (size_t i = 0; i < mask.px.size(); i++)
            if (hole.px[i].a) mask.px[i] = Rgba{};
    }
};

bool inside(const Canvas& m, int x, int y) { return m.get(x, y).a > 0; }

void Brush::paint(const Ramp& r, double lx, double ly, bool rim) {
    int x0 = SIZE, y0 = SIZE, x1 = -1, y1 = -1;
    for (int y = 0; y < SIZE; y++)
        for (int x = 0; x < SIZE; x++)
            if (inside(mask, x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) return;
    double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0, hw = (x1 - x0) / 2.0 + 1, hh = (y1 - y0) / 2.0 + 1;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            if (!inside(mask, x, y)) continue;
            bool edge = !inside(mask, x - 1, y) || !inside(mask, x + 1, y) || !inside(mask, x, y - 1) || !inside(mask, x, y + 1);
            double u = ((x - cx) / hw * lx + (y - cy) / hh * ly) / std::hypot(lx, ly);   // -1 dark .. 1 lit
            double t = (1 - u) / 2 * 3.6 + (BAYER[y & 3][x & 3] / 16.0 - 0.5) * 0.9;
            int k = std::max(0, std::min(3, int(std::floor(t + 0.2))));
            c.set(x, y, rim && edge && !(lx < 0 && (!inside(mask, x - 1, y) || !inside(mask, x, y - 1))) ? r.rim : r.tone[k]);
        }
    mask = Canvas(SIZE, SIZE);
}

void Brush::flat(Rgba col) {
    for (int y = 0; y < SIZE; y++)
        for (int x = 0; x < SIZE; x++)
            if (inside(mask, x, y)) c.over(x, y, col);
    mask = Canvas(SIZE, SIZE);
}

// A feather: a long pointed oval from its root along angle a.
void feather(Brush& b, double x, double y, double a, double len, double wid) {
    b.poly(pointed_oval(x, y, a, len, wid, 14, 0.45));
}

// One wing: an arm from the shoulder blade to the wrist, long flight
// feathers fanned from the arm and the wrist, a row of light coverts on top.
// side -1 spreads to the left, 1 to the right; reach shortens a folded wing.
void wing(Brush& b, int side, double arm_angle, double reach) {
    double rx = 64 + side * 8, ry = 52;
    double a = side > 0 ? arm_angle : M_PI - arm_angle;
    double wx = rx + std::cos(a) * 30 * reach, wy = ry + std::sin(a) * 30 * reach;
    const int N = 9;
    for (int i = N - 1; i >= 0; i--) {   // outer flight feathers first, inner on top
        double t = double(i) / (N - 1);
        double bx = rx + (wx - rx) * (0.25 + 0.75 * t), by = ry + (wy - ry) * (0.25 + 0.75 * t);
        double fa = arm_angle + 1.75 - t * 1.6;   // from hanging down to sweeping outward
        double dir = side > 0 ? fa : M_PI - fa;
        feather(b, bx, by, dir, (28 + t * 12) * reach, 9 - t * 2);
        b.paint(FEATHER, -0.4 * side, -0.9);
    }
    for (int i = 0; i < 5; i++) {   // coverts
        double t = 0.15 + i * 0.2;
        double bx = rx + (wx - rx) * t, by = ry + (wy - ry) * t;
        double dir = side > 0 ? arm_angle + 1.4 : M_PI - arm_angle - 1.4;
        feather(b, bx, by, dir, 16 - i, 8);
        b.paint(PANEL, -0.4 * side, -0.9);
    }
    b.ln(rx, ry, wx, wy, 4.5);
    b.paint(HORN);
    b.ell(wx, wy, 3, 3);   // a golden claw on the wrist
    b.paint(GOLD);
}

void wings(Brush& b, const Pose& p) {
    double beat = -0.62 - p.flap;
    if (p.moving) {
        wing(b, 1, -1.2, 0.7);   // the leading wing folds up, the trailing one sweeps back
        wing(b, -1, -0.45, 0.85);
        return;
    }
    wing(b, -1, beat, 0.9);
    wing(b, 1, beat, 0.9);
}

void back_hair(Brush& b, const Pose& p) {
    double s = p.sway, t = p.moving ? -10 : 0;
    b.poly({50, 24, 78, 24, 84, 50, 86 + s + t, 78, 80 + s + t, 96, 70 + t, 88, 64 + s + t, 98, 58 + t, 88, 48 + s + t,
            96, 42 + s + t, 78, 44, 50});
    b.paint(HAIR);
    for (int i = 0; i < 5; i++) {   // strands
        double x = 50 + i * 7;
        b.ln(x, 48, x + (x - 64) * 0.35 + s + t, 86, 1);
    }
    b.flat(HAIR.tone[3]);
}

void collar(Brush& b) {
    b.poly({64, 44, 36, 20, 42, 34, 34, 32, 44, 46, 84, 46, 94, 32, 86, 34, 92, 20});
    b.paint(LINING, 0.2, -1);
    b.poly({64, 46, 40, 24, 46, 40, 64, 48, 82, 40, 88, 24});
    b.paint(GOWN);
}

void gown(Brush& b, const Pose& p) {
    double s = p.sway, t = p.moving ? -8 : 0;
    std::vector<double> hem = {54, 64, 74, 64, 86, 84};
    static const double ragged[][2] = {{96, 114}, {90, 106}, {84, 120}, {76, 110}, {68, 124}, {60, 112},
                                       {52, 122}, {44, 108}, {36, 116}, {32, 104}};
    for (const auto& r : ragged) hem.push_back(r[0] + s * (r[1] - 100) / 10 + t), hem.push_back(r[1] - (p.moving ? 4 : 0));
    hem.insert(hem.end(), {42, 84});
    b.poly(hem);
    b.paint(LINING);   // the lining shows at the tatters
    std::vector<double> outer = {54, 64, 74, 64, 86, 86, 92 + t, 106, 64 + t + s, 112, 36 + t, 106, 42, 86};
    b.poly(outer);
    b.paint(GOWN);
    b.poly({60, 66, 68, 66, 74 + t / 2, 108, 54 + t / 2, 108});   // the front panel
    b.paint(PANEL);
    b.ln(59, 66, 53 + t / 2, 108, 1.6);
    b.ln(69, 66, 75 + t / 2, 108, 1.6);
    b.paint(GOLD, -0.6, -0.8, false);
    for (int i = 0; i < 4; i++) b.ell(64 + t / 2 * (i + 1) / 4, 74 + i * 9, 1.6, 1.6);   // buttons of gold
    b.paint(GOLD, -0.6, -0.8, false);
}

void torso(Brush& b) {
    b.poly({50, 46, 78, 46, 73, 66, 55, 66});
    b.paint(GOWN);
    b.poly({58, 48, 70, 48, 67, 64, 61, 64});
    b.paint(PANEL);
    b.ln(55, 66, 73, 66, 3);   // the belt
    b.paint(GOLD);
    b.ell(64, 55, 3.2, 3.8);   // the heart gem
    b.paint(LINING, -0.5, -0.9);
    for (int side : {-1, 1}) {   // spiked shoulder guards
        double x = 64 + side * 14;
        b.poly({x - 7, 50, x + 7, 50, x + side * 10, 42, x + side * 4, 45, x, 40, x - side * 4, 45});
        b.paint(HORN);
    }
}

// Sleeve from the shoulder to the hand, flared at the wrist.
void arm(Brush& b, double sx, double sy, double hx, double hy) {
    double ex = (sx + hx) / 2 + (hx > 64 ? 4 : -4), ey = (sy + hy) / 2 + 4;
    b.ln(sx, sy, ex, ey, 8);
    b.ln(ex, ey, hx, hy, 7);
    b.paint(GOWN);
    double dx = hx - ex, dy = hy - ey, l = std::hypot(dx, dy);
    double nx = -dy / l, ny = dx / l, mx = hx - dx / l * 4, my = hy - dy / l * 4;
    b.poly({mx + nx * 4, my + ny * 4, mx - nx * 4, my - ny * 4, mx - nx * 9 - dx / l * 3, my - ny * 9 + 8,
            mx + nx * 9 - dx / l * 3, my + ny * 9 + 8});
    b.paint(LINING);
    b.ell(hx, hy, 3.2, 3);
    b.paint(SKIN);
}

void staff(Brush& b, const Pose& p, double hx, double hy) {
    double tilt = p.moving ? 0.3 : 0.08;
    double tx = hx + std::sin(tilt) * 46, ty = hy - std::cos(tilt) * 46;
    double bx = hx - std::sin(tilt) * 44, by = hy + std::cos(tilt) * 44;
    b.ln(bx, by, tx, ty, 3.2);
    b.paint(STAFF);
    b.ell(tx, ty - 6, 7, 7);   // a crescent: a disc with a bite taken out
    b.cut(tx + 3, ty - 8, 5.5);
    b.paint(GOLD);
    b.ell(tx - 1, ty - 5, 2.6, 2.6);   // the orb held in it
    b.paint(LINING, -0.5, -0.9);
}

void head(Brush& b, const Pose& p) {
    double look = p.moving ? 2 : 0;
    for (int side : {-1, 1})   // horns curling up and out from the temples
        for (int i = 0; i <= 12; i++) {
            double t = i / 12.0, u = 1 - t;
            double x = u * u * 7 + 2 * u * t * 19 + t * t * 24, y = u * u * 24 + 2 * u * t * 19 + t * t * 7;
            b.ell(64 + side * x, y, 3.4 - t * 2.6, 3.4 - t * 2.6);
        }
    b.paint(HORN, -0.6, -0.8);
    b.ell(64 + look / 2, 32, 9.5, 11);   // face
    b.paint(SKIN, -0.5, -0.4);
    b.poly({52, 24, 56, 20, 64, 18, 74, 21, 77, 28, 76, 40, 72, 30, 68, 26, 62, 30, 58, 26, 54, 34, 52, 42, 50, 32});
    b.paint(HAIR);   // the fringe and the locks framing the face
    b.ln(54, 22, 74, 22, 2.2);   // the circlet
    b.paint(GOLD, -0.6, -0.8, false);
    b.ell(64, 21.5, 1.8, 2.2);
    b.paint(LINING, -0.6, -0.8, false);
    for (int side : {-1, 1}) {   // eyes: dark lids over glowing gold
        double ex = 64 + look + side * 4.5;
        b.ln(ex - 2.5, 32, ex + 2.5, 31.5 - side * 0.5, 1.4);
        b.flat(hex(0x2A1438));
        b.ell(ex + look / 2, 33.5, 1.4, 1.2);
        b.flat(hex(0xFFD040));
    }
    b.ln(62 + look, 39.5, 66 + look, 39.5, 1);   // dark lips
    b.flat(hex(0x702858));
}

// The pose's hands: the staff hand and the spell hand.
void hands(const Pose& p, double& sx, double& sy, double& mx, double& my) {
    if (p.moving) {
        sx = 88, sy = 62, mx = 40, my = 62;
    } else {
        sx = 90, sy = 66, mx = 38, my = 56 - p.glow;
    }
}

// A soft violet glow (after the outline, so it never gets inked).
void glow(Canvas& c, double x, double y, double r, Rgba col) {
    for (int k = 3; k >= 1; k--) {
        double rr = r * k / 3;
        for (int py = int(y - rr); py <= int(y + rr); py++)
            for (int px = int(x - rr); px <= int(x + rr); px++)
                if (std::hypot(px + 0.5 - x, py + 0.5 - y) <= rr) c.over(px, py, with_alpha(col, k == 1 ? 230 : 60));
    }
}

Canvas draw(const Pose& p) {
    Canvas c(SIZE, SIZE);
    Brush b{c, p};
    double sx, sy, mx, my;
    hands(p, sx, sy, mx, my);
    wings(b, p);
    back_hair(b, p);
    collar(b);
    gown(b, p);
    staff(b, p, sx, sy);
    torso(b);
    arm(b, 74, 49, sx, sy);
    arm(b, 54, 49, mx, my);
    head(b, p);
    outline(c, INK);
    glow(c, b.X(mx, my) + (p.moving ? -2 : 0), b.Y(my) - 6, 5 + p.glow, hex(0xE070FF));
    glow(c, b.X(64, 55), b.Y(55), 2.5 + p.glow / 2, hex(0xFF90D0));
    return c;
}

}  // namespace

Canvas boss_cell(int phase, int facing) {
    static const double bob[4] = {2, 0, -1, 1}, flap[4] = {0, 0.15, 0.22, 0.08}, sway[4] = {0, 2, 0, -2},
                        shine[4] = {0, 1, 2, 1};
    Pose p{0, bob[phase & 3], flap[phase & 3], sway[phase & 3], shine[phase & 3], false};
    if (facing != 0) p = Pose{0.15, 1, 0, 0, 1, true};
    Canvas c = draw(p);
    return facing < 0 ? flip_x(c) : c;
}
