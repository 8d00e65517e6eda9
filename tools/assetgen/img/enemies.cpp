// e.bmp (every enemy's frames, the dazed stars, lava, the key), the wisps of
// pkv4_wisp.png and the final boss of ExVireka.png. Creatures face right.
#include "boss.h"
#include "fit.h"
#include "draw.h"
#include "parts.h"
#include <cmath>
#include <vector>

namespace {

const Rgba EYE_W = {255, 255, 255, 255};

// Outlines in INK and returns the picture. The fitted creatures skip this while drawing and get it
// in fitted_cell after fitting.
Canvas done(Canvas c) {
    finish_sprite(c, INK);
    return c;
}

// The pupil is shifted to the right of the white so the creature looks the way it faces.
void eye(Canvas& c, double x, double y, double r = 2.0) {
    c.ellipse(x, y, r, r, EYE_W);
    c.ellipse(x + r * 0.35, y, r * 0.55, r * 0.7, INK);
}

void legs(Canvas& c, double x, double y, int f, Rgba col, double stride) {
    // a is 0, stride, 0, -stride for frames 0..3. The two legs swing in opposite directions, and
    // the far one is drawn darker.
    double a = std::sin(f * M_PI / 2) * stride;
    c.line(x - 3, y, x - 3 + a, y + 5, col, 2.5);
    c.line(x + 3, y, x + 3 - a, y + 5, shade(col, 0.8), 2.5);
}

Canvas slime(int f) {   // random walker: a jelly blob that squashes as it goes
    Canvas c = cell();
    // Frame 1 widens the body by 1.5 and flattens it by 1.5; frame 3 does the reverse. The centre
    // at 30 - ry keeps the bottom of the body on row 30. f must be 0..3.
    static const double sq[4] = {0, 1.5, 0, -1.5};
    double rx = 11 + sq[f], ry = 9 - sq[f];
    c.ellipse(16, 30 - ry, rx, ry, hex(0x58C040));
    c.ellipse(12, 26 - ry, 3, 2, hex(0xC8F0A0));
    eye(c, 19, 29 - ry, 2);
    eye(c, 24, 29 - ry, 2);
    return c;
}

Canvas mole(int f) {   // walker: a brown mole on little legs
    Canvas c = cell();
    legs(c, 15, 24, f, hex(0x5A3A20), 3);
    c.ellipse(15, 19, 11, 8, hex(0x8A5A34));
    c.ellipse(25, 21, 4, 3, hex(0xE8B090));
    c.ellipse(28, 20.5, 1.5, 1.5, hex(0xE06070));
    eye(c, 21, 16, 1.6);
    c.line(4, 14, 7, 17, hex(0x6A4428), 1);
    return c;
}

Canvas imp(int f) {   // fast walker: a horned imp seen from the front, the same both ways
    Canvas c = cell();
    // The legs and raised arms swap sides on every other frame.
    double a = (f & 1) ? 2 : -2;
    c.line(12, 24, 12 + a, 30, hex(0x502060), 3);
    c.line(20, 24, 20 - a, 30, hex(0x502060), 3);
    c.ellipse(16, 17, 10, 9, hex(0x9040B0));
    c.poly({8, 12, 6, 3, 12, 9}, hex(0xF0E0C0));
    c.poly({24, 12, 26, 3, 20, 9}, hex(0xF0E0C0));
    eye(c, 12, 16, 2.2);
    eye(c, 20, 16, 2.2);
    c.line(12, 22, 20, 22, INK, 1);
    c.line(6, 18, 3, 14 + a, hex(0x9040B0), 2);
    c.line(26, 18, 29, 14 - a, hex(0x9040B0), 2);
    return c;
}

Canvas dazed_stars(int f) {
    Canvas c = cell();
    for (int i = 0; i < 3; i++) {
        // Three stars on a flat ellipse, 10 px wide and 4 px high, advance 30° per frame; each
        // star is also rotated by its own angle. They are outlined here because they are not
        // fitted.
        double a = f * M_PI / 6 + i * 2 * M_PI / 3;
        star(c, 16 + std::cos(a) * 10, 12 + std::sin(a) * 4, 4, 1.7, hex(0xFFE040), a);
    }
    return done(c);
}

Canvas spider(int f) {   // ceiling dropper, upright
    Canvas c = cell();
    Rgba leg = hex(0x402050);
    for (int i = 0; i < 4; i++) {
        // Opposite legs are offset by one frame, so neighbouring legs wiggle out of step. The left
        // and right sides bend the opposite way.
        double wig = ((f + i) & 1) ? 2 : -1;
        double y = 14 + i * 3;
        c.line(16, y, 4, y - 4 + i * 3 + wig, leg, 1.5);
        c.line(4, y - 4 + i * 3 + wig, 2, y + 2 + i * 2, leg, 1.5);
        c.line(16, y, 28, y - 4 + i * 3 - wig, leg, 1.5);
        c.line(28, y - 4 + i * 3 - wig, 30, y + 2 + i * 2, leg, 1.5);
    }
    c.ellipse(16, 13, 7, 6, hex(0x703090));
    c.ellipse(16, 21, 5, 4.5, hex(0x582070));
    c.line(16, 0, 16, 7, hex(0xE0E0E0), 1);
    eye(c, 13.5, 20, 1.5);
    eye(c, 18.5, 20, 1.5);
    c.rect(12, 10, 8, 2, hex(0xE04040));
    return c;
}

Canvas bat(int f, bool fast, bool asleep) {
    Canvas c = cell();
    Rgba body = fast ? hex(0xC02830) : hex(0x604890), wing = fast ? hex(0x801820) : hex(0x402870);
    // The sleeping bat ignores f and is left without an outline. The FITTED entries use it with
    // frame 0.
    if (asleep) {   // hanging from the ceiling, wrapped in its wings
        c.line(16, 0, 16, 4, INK, 1);
        c.ellipse(16, 14, 7, 10, wing);
        c.ellipse(16, 20, 5, 4, body);
        c.line(13, 21, 15, 21, INK, 1);
        c.line(17, 21, 19, 21, INK, 1);
        return c;   // fitted to the box before its outline
    }
    // Wing-tip rise per frame: -9 is fully raised and 5 is lowered. f must be 0..3.
    static const double up[4] = {-9, -3, 5, -3};
    double w = up[f];
    c.poly({14, 16, 2, 16 + w, 4, 20 + w * 0.5, 8, 18, 12, 21}, wing);
    c.poly({18, 16, 30, 16 + w, 28, 20 + w * 0.5, 24, 18, 20, 21}, wing);
    c.ellipse(16, 17, 6, 6, body);
    c.poly({11, 12, 12, 6, 15, 11}, body);
    c.poly({21, 12, 20, 6, 17, 11}, body);
    eye(c, 18, 16, 1.6);
    // The fast bat shows both eyes, the slow one only the near eye.
    if (fast) eye(c, 14, 16, 1.6);
    c.poly({16, 20, 18, 20, 17, 22}, EYE_W);
    return done(c);
}

Canvas boar(int f) {   // dasher
    Canvas c = cell();
    Rgba fur = hex(0x7A4C30);
    double a = (f & 1) ? 3 : -3;
    c.line(9, 24, 9 + a, 30, shade(fur, 0.7), 3);
    c.line(21, 24, 21 - a, 30, shade(fur, 0.7), 3);
    c.ellipse(15, 19, 12, 8, fur);
    c.poly({4, 12, 18, 10, 8, 16}, hex(0x5A3420));
    c.ellipse(27, 21, 4, 4, hex(0xD09080));
    c.poly({24, 23, 30, 15, 26, 24}, hex(0xF8F0E0));
    eye(c, 22, 16, 1.7);
    c.line(2, 16, 4, 14, fur, 1.5);
    return c;
}

// Frame 2 is the jump, with a stretched body and legs; frame 1 breathes, with a taller body and
// eyes raised 1 px. Armour adds a grey shell and studs.
Canvas frog(int f, bool armoured) {   // hopper (24, 25 idle, 26 jump); armoured 28, 29 idle, 30 moving
    Canvas c = cell();
    Rgba skin = armoured ? hex(0x808890) : hex(0x48B048), belly = armoured ? hex(0xC0C4CC) : hex(0xD8F0A0);
    bool jump = f == 2;
    double breathe = (f == 1) ? 1 : 0;
    if (jump) {
        c.ellipse(16, 14, 9, 8, skin);
        c.line(10, 18, 4, 28, shade(skin, 0.8), 3);
        c.line(22, 18, 28, 28, skin, 3);
        c.ellipse(19, 16, 5, 4, belly);
        eye(c, 14, 8, 2.6);
        eye(c, 21, 8, 2.6);
        if (armoured) c.ellipse(16, 11, 9, 5, hex(0x505860));
        return c;
    }
    c.ellipse(8, 26, 5, 4, shade(skin, 0.8));
    c.ellipse(16, 23 - breathe * 0.5, 11, 7 + breathe, skin);
    c.ellipse(20, 26, 6, 3.5, belly);
    eye(c, 14, 16 - breathe, 2.6);
    eye(c, 21, 16 - breathe, 2.6);
    c.line(19, 24, 26, 23, INK, 1);
    if (armoured) {
        c.ellipse(13, 20, 9, 5, hex(0x505860));
        for (int x : {8, 13, 18}) c.set(x, 19, hex(0xE0C060));
    }
    return c;
}

Canvas fish(int f, bool chaser) {
    Canvas c = cell();
    Rgba body = chaser ? hex(0xC03040) : hex(0xF09030), fin = chaser ? hex(0x801828) : hex(0xF0C040);
    // The tail swings up 3 px on frame 1 and down 3 px on frame 3; frames 0 and 2 keep it level.
    double t = (f == 1 || f == 3) ? (f == 1 ? 3 : -3) : 0;
    c.poly({8, 16, 1, 9 + t, 1, 23 + t}, fin);
    c.ellipse(16, 16, 11, 7, body);
    c.poly({12, 10, 18, 5, 20, 10}, fin);
    eye(c, 22, 14, 2);
    // The chaser gets a row of teeth and a mouth line.
    if (chaser) {
        c.poly({22, 19, 28, 18, 27, 20}, EYE_W);
        c.line(21, 19, 28, 19, INK, 1);
    }
    c.line(16, 12, 16, 20, shade(body, 0.8), 1);
    return done(c);
}

Canvas bouncer(int f, bool fast) {   // drawn at 1.5x about the centre
    Canvas c = cell();
    static const double sq[4] = {0, 2, 0, -2};
    Rgba col = fast ? hex(0xE04848) : hex(0x4888E0);
    // The squash table works as in slime, but the centre also drops by half the squash. The fast
    // bouncer's six spikes turn 0.3 rad per frame.
    c.ellipse(16, 16 + sq[f] * 0.5, 9 + sq[f], 9 - sq[f], col);
    if (fast)
        for (int i = 0; i < 6; i++) {
            double a = i * M_PI / 3 + f * 0.3;
            c.poly({16 + std::cos(a - 0.3) * 8, 16 + std::sin(a - 0.3) * 8, 16 + std::cos(a) * 13,
                    16 + std::sin(a) * 13, 16 + std::cos(a + 0.3) * 8, 16 + std::sin(a + 0.3) * 8},
                   hex(0xF0E0C0));
        }
    c.ellipse(12, 11, 3, 2, shade(col, 1.6));
    eye(c, 14, 16, 2);
    eye(c, 20, 16, 2);
    return done(c);
}

Canvas leaper(int f) {   // a long-legged hopper bug
    Canvas c = cell();
    Rgba body = hex(0xC8B030);
    // Odd frames lower both knees by 3 px.
    double k = (f & 1) ? 3 : 0;
    c.line(12, 20, 6, 14 + k, shade(body, 0.7), 2);
    c.line(6, 14 + k, 4, 30, shade(body, 0.7), 2);
    c.line(18, 20, 24, 14 + k, body, 2);
    c.line(24, 14 + k, 26, 30, body, 2);
    c.ellipse(15, 18, 9, 6, body);
    c.ellipse(23, 14, 5, 5, shade(body, 1.1));
    c.line(25, 10, 29, 3, INK, 1);
    eye(c, 25, 13, 1.8);
    return c;
}

Canvas rabbit(int f) {   // jumper
    Canvas c = cell();
    Rgba fur = hex(0xF0ECE8);
    // Frames 1 and 2 raise the whole rabbit by 4 px; frame 2 also stretches the hind leg back.
    double up = (f == 1 || f == 2) ? 4 : 0;
    c.ellipse(16, 24 - up, 9, 6, fur);
    c.ellipse(23, 17 - up, 6, 5.5, fur);
    c.ellipse(20, 8 - up, 2, 6, fur);
    c.ellipse(24, 8 - up, 2, 6, fur);
    c.ellipse(24, 8 - up, 0.8, 4, hex(0xF0A0B0));
    c.line(12, 28 - up, f == 2 ? 6 : 12, 31, hex(0xD8D0C8), 3);
    c.ellipse(7, 22 - up, 2.5, 2.5, fur);
    eye(c, 25, 16 - up, 1.6);
    c.set(28, 19 - int(up), hex(0xF07080));
    return c;
}

Canvas bomber(int f) {   // a hooded goblin lifting a bomb
    Canvas c = cell();
    legs(c, 15, 24, f, hex(0x403028), 2.5);
    c.ellipse(15, 19, 8, 7, hex(0x506838));
    c.ellipse(16, 13, 7, 6, hex(0x90B060));
    c.poly({8, 12, 16, 3, 24, 12}, hex(0x506838));
    eye(c, 19, 13, 1.8);
    // Odd frames lift the bomb and arm 2 px; frames 2 and 3 light the fuse.
    double lift = (f & 1) ? 2 : 0;
    bomb(c, 26, 8 - lift, 4, f >= 2);
    c.line(21, 17, 25, 11 - lift, hex(0x90B060), 2);
    return c;
}

Canvas lava(int f) {
    Canvas c = cell();
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            // The first term slides 8 px per frame and the second shifts phase by about π/2 per
            // frame. Their sum lies within -3..3, mapped to 0..1 for the mix.
            double v = std::sin((x + f * 8) * 0.39) + std::sin((y * 0.5 + x * 0.2) + f * 1.57) + std::sin((x - y) * 0.28);
            c.set(x, y, mix(hex(0xB02010), hex(0xFFB030), (v + 3) / 6));
        }
    // The Rng is reseeded with 60 for each frame, so the three bubbles keep their x and y and only
    // rise 1 px per frame.
    Rng r(60);
    for (int i = 0; i < 3; i++) {
        double x = 4 + r.upto(24), y = 4 + r.upto(24);
        c.ring(x, y - f, 1.5, 2.6, hex(0xFFE8A0));
    }
    return c;
}

Canvas key(int f) {   // stored pointing left; it turns by narrowing its bow
    Canvas c = cell();
    // Bow width factor per frame. It is narrowest at frame 2, where 6 × 0.15 is lifted to w = 1 by
    // the max.
    static const double wide[4] = {1.0, 0.55, 0.15, 0.55};
    Rgba gold = hex(0xF0C030);
    double w = std::max(1.0, 6 * wide[f]);
    c.ring(23, 16, std::max(0.0, w - 2.5), w, gold);
    c.ellipse(23, 16, w, 6, Rgba{});
    c.ring(23, 16, 0, 0, gold);
    Canvas bow = cell();
    bow.ellipse(23, 16, w, 6, gold);
    bow.ellipse(23, 16, std::max(0.0, w - 2.5), 3.5, Rgba{});
    Canvas k = cell();
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            Rgba p = bow.get(x, y);
            // Keeps only the bow pixels outside the inner ellipse of radii w - 2.5 and 3.5, which
            // cuts the hole. The max(0.1) avoids dividing by zero or by a negative number when w ≤
            // 2.5. At frame 2 (w 1) the inner radius is 0.1, so the bow stays a solid sliver; at
            // frame 0 the hole is 3.5 by 3.5.
            if (p.a && !(std::pow((x + 0.5 - 23) / std::max(0.1, w - 2.5), 2) + std::pow((y + 0.5 - 16) / 3.5, 2) < 1)) k.set(x, y, p);
        }
    // The shaft runs left from the bow, with two teeth hanging below it.
    k.rect(5, 15, 14, 3, gold);
    k.rect(5, 18, 2, 4, gold);
    k.rect(9, 18, 2, 3, gold);
    k.set(12, 15, hex(0xFFF8C0));
    return done(k);
}

// The creatures that stand on a floor or hang from a ceiling: the cells of
// one cycle, the box of the object that shows them and the drawing of a
// frame (before its outline). Their bodies fill the box.
struct Fitted {
    // first is the e.bmp cell of frame 0; count is the number of frames in the cycle.
    int first, count;
    // The box half extents that fit_to_box scales and places the whole cycle into.
    int half_w, half_h;
    FitEdge edge;
    Canvas (*draw)(int f);
};

// These ranges are checked before enemy_cell's other rules, so they take precedence. Their draw
// functions return pictures without outlines.
const Fitted FITTED[] = {
    {0, 4, 8, 6, STAND_ON_BOTTOM, slime},
    {8, 4, 7, 5, STAND_ON_BOTTOM, spider},   // turned over about its middle while it clings
    {14, 1, 7, 4, HANG_FROM_TOP, [](int) { return bat(0, false, true); }},
    {20, 4, 6, 6, STAND_ON_BOTTOM, boar},
    {24, 3, 10, 11, STAND_ON_BOTTOM, [](int f) { return frog(f, false); }},
    {28, 3, 10, 11, STAND_ON_BOTTOM, [](int f) { return frog(f, true); }},
    {48, 4, 5, 7, STAND_ON_BOTTOM, leaper},
    {52, 4, 5, 7, STAND_ON_BOTTOM, rabbit},
    {56, 4, 8, 5, STAND_ON_BOTTOM, bomber},
    {68, 4, 8, 6, STAND_ON_BOTTOM, mole},
    {72, 4, 7, 5, STAND_ON_BOTTOM, imp},
    {78, 1, 7, 4, HANG_FROM_TOP, [](int) { return bat(0, true, true); }},
};

Canvas fitted_cell(const Fitted& e, int k) {
    std::vector<Canvas> cycle;
    // The whole cycle is drawn so one fit, shared by every frame, keeps the creature the same size
    // and anchor across the animation. Each call redraws all frames, even for a single cell.
    for (int f = 0; f < e.count; f++) cycle.push_back(e.draw(f));
    CellFit fit = fit_to_box(cycle, e.half_w, e.half_h, e.edge);
    // k - first picks the frame, so k must lie in first..first + count - 1.
    return done(apply_fit(cycle[k - e.first], fit));
}

Canvas enemy_cell(int k) {
    // The other ranges start on multiples of 4, so k & 3 is the frame within the cycle.
    int f = k & 3;
    for (const Fitted& e : FITTED)
        if (k >= e.first && k < e.first + e.count) return fitted_cell(e, k);
    // Only cells 4..7 reach this: 0..3 are taken by the slime above, so cell 5 draws
    // dazed_stars(1).
    if (k < 8) return dazed_stars(f);
    if (k >= 16 && k < 20) return bat(f, false, false);
    if (k >= 32 && k < 36) return fish(f, false);
    if (k >= 36 && k < 40) return fish(f, true);
    if (k >= 40 && k < 44) return bouncer(f, false);
    if (k >= 44 && k < 48) return bouncer(f, true);
    if (k >= 60 && k < 64) return lava(f);
    if (k >= 64 && k < 68) return key(f);
    if (k >= 80) return bat(f, true, false);
    // Cells in no range, such as 12, 13, 15 or 76, come back empty.
    return cell();
}

// Wisp: a blue flame with eyes, its tail trailing away from where it goes.
Canvas wisp(int dir, int f) {   // dir 0 up, 1 right, 2 down, 3 left
    Canvas c(24, 32);
    static const double dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
    // flick is -1.5, 0 and 1.5 for frames 0..2.
    double cx = 12, cy = 16, flick = (f - 1) * 1.5;
    // Tail puffs go from farthest (i 4, 10.4 px behind) to nearest, so nearer puffs cover farther
    // ones. They shrink and darken with distance and sway sideways by flick, alternating sides.
    for (int i = 4; i >= 1; i--) {
        double t = i * 2.6;
        double px = cx - dx[dir] * t + (dy[dir] != 0 ? flick * (i & 1 ? 1 : -1) : 0);
        double py = cy - dy[dir] * t + (dx[dir] != 0 ? flick * (i & 1 ? 1 : -1) : 0);
        c.ellipse(px, py, 7 - i * 1.2, 7 - i * 1.2, mix(hex(0x60A0FF), hex(0x2040C0), i / 4.0));
    }
    c.ellipse(cx, cy, 7, 7, hex(0x80C8FF));
    c.ellipse(cx + dx[dir] * 1.5, cy + dy[dir] * 1.5, 4, 4, hex(0xE0F4FF));
    // The bright core and the two eye bars are pushed toward the direction of travel.
    double ex = cx + dx[dir] * 2.5, ey = cy + dy[dir] * 2.5 - 0.5;
    c.rect(int(ex) - 3, int(ey), 2, 3, INK);
    c.rect(int(ex) + 1, int(ey), 2, 3, INK);
    finish_sprite(c, hex(0x101850));
    return c;
}

}  // namespace

bool make_enemies(const std::string& out) {
    Sheet e("e.bmp");
    for (int k = 0; k < e.layout->count; k++) e.put(k, enemy_cell(k));
    Sheet w("pkv4_wisp.png");
    // k / 3 is the direction and k % 3 the frame, so each direction has three frames in a row.
    for (int k = 0; k < w.layout->count; k++) w.put(k, wisp(k / 3, k % 3));
    Sheet v("ExVireka.png");
    for (int k = 0; k < 4; k++) v.put(4 * k, boss_cell(k, 0));   // the idle cycle: 0, 4, 8, 12
    v.put(2, boss_cell(0, -1));
    v.put(3, boss_cell(0, 1));
    // All three sheets are saved even if one fails; the result is true only if all succeed.
    bool ok = e.save(out);
    ok = w.save(out) && ok;
    return v.save(out) && ok;
}
