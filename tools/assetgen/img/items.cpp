// chip.bmp, part two: coins and gems, bombs and ropes, jars and chests,
// books, equipment, HUD icons, editor marks and the glyphs of the HUD rows.
#include "chip.h"
#include "draw.h"
#include "fit.h"
#include <cmath>

namespace {

Canvas done(Canvas c) {
    finish_sprite(c, INK);
    return c;
}

Canvas coin_cell(Rgba face, Rgba mark, double r) {
    Canvas c = cell();
    coin(c, 16, 31 - r - 1, r, face, mark);
    return done(c);
}

Canvas gem_cell(Rgba col, double r) {
    Canvas c = cell();
    gem(c, 16, 30 - r, r, col);
    c.set(13, int(30 - r * 1.4), hex(0xFFFFFF));
    return done(c);
}

Canvas homing_shot() {   // a spinning paper charm with a star
    Canvas c = cell();
    c.poly({16, 3, 29, 16, 16, 29, 3, 16}, hex(0xF8F0E0));
    c.poly({16, 7, 25, 16, 16, 25, 7, 16}, hex(0xE83850));
    star(c, 16, 16, 6, 2.5, hex(0xFFF0A0));
    return done(c);
}

Canvas big_coil() {   // the ropes counter of the HUD
    Canvas c = cell();
    rope_coil(c, 16, 17, 11);
    return done(c);
}

// An oval band t thick inside the oval of half sizes rx x ry about (cx, cy).
void oval_band(Canvas& c, double cx, double cy, double rx, double ry, double t, Rgba col) {
    auto inside = [](double dx, double dy, double ax, double ay) {
        return ax > 0 && ay > 0 && (dx / ax) * (dx / ax) + (dy / ay) * (dy / ay) <= 1.0;
    };
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); y++)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); x++) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (inside(dx, dy, rx, ry) && !inside(dx, dy, rx - t, ry - t)) c.over(x, y, col);
        }
}

// The coiled rope is drawn upright when thrown (its box 5 x 11) and turned a
// quarter clockwise about the cell's centre when it lies (8 x 5). The turned
// picture's lowest row is the upright one's rightmost column, so the coil
// stands in the middle of the cell: 12 px wide with its outline (columns 10
// to 21), centred across the thrown box and, turned, reaching one row past
// the lying box's last; 16 px tall, so that turned it spans the lying box.
// Two turns of rope and its end.
Canvas coiled_rope() {
    Canvas c = cell();
    Rgba rope = hex(0xC89858);
    oval_band(c, 16, 16, 5, 7, 2.2, rope);
    oval_band(c, 16, 16, 2.2, 4.2, 1.1, shade(rope, 0.9));
    c.line(19, 20, 20.4, 22.2, rope, 1.6);
    return done(c);
}

// A bomb small enough for its box, its fuse bent low to the side so that
// the spark stays inside the cell.
void small_bomb(Canvas& c, double cx, double cy, double r, bool lit) {
    c.ellipse(cx, cy, r, r, hex(0x383848));
    c.ellipse(cx - r * 0.4, cy - r * 0.4, r * 0.3, r * 0.25, hex(0x8890A8));
    c.rect(int(cx) - 2, int(cy - r) - 2, 4, 3, hex(0x888070));
    c.line(cx + 1, cy - r - 1, cx + 5, cy - r - 3, hex(0xC8B890), 1.2);
    Rgba spark = lit ? hex(0xFFF060) : hex(0xE07020);
    star(c, cx + 6, cy - r - 3.5, lit ? 3.5 : 2.5, lit ? 1.5 : 1.2, spark);
    if (lit) c.ellipse(cx, cy, r - 2, r - 2, with_alpha(hex(0xFF6040), 120));
}

Canvas bomb_cell(bool lit) {
    Canvas c = cell();
    small_bomb(c, 16, 22, 6, lit);
    return done(c);
}

Canvas hud_bomb() {   // the bombs counter of the HUD
    Canvas c = cell();
    bomb(c, 16, 21, 9, false);
    return done(c);
}

Canvas stone() {
    Canvas c = cell();
    c.ellipse(16, 24, 9, 7, hex(0x8C8C94));
    c.ellipse(13, 21, 3, 2, hex(0xB8B8C0));
    return done(c);
}

Canvas arrow_shot() {   // a thrown arrow pointing right
    Canvas c = cell();
    c.line(3, 16, 24, 16, hex(0xB08048), 2);
    c.poly({22, 11, 30, 16, 22, 21}, hex(0xC8CCD4));
    c.poly({2, 12, 8, 16, 2, 20, 5, 16}, hex(0xE04040));
    return done(c);
}

Canvas glyph(int kind) {   // 0 colon, 1 separator, 2 dash, 3 chaos mark: ink in x 8..23
    Canvas c = cell();
    Rgba w = hex(0xFFFFFF);
    switch (kind) {
    case 0: c.rect(13, 9, 5, 5, w); c.rect(13, 19, 5, 5, w); break;
    case 1: c.poly({19, 5, 22, 5, 13, 27, 10, 27}, w); break;
    case 2: c.rect(9, 14, 14, 4, w); break;
    case 3:
        star(c, 16, 16, 8, 3, hex(0xD050F0));
        c.ellipse(16, 16, 2, 2, w);
        break;
    }
    outline(c, INK);
    return c;
}

Canvas chest(bool open) {
    Canvas c = cell();
    Rgba wood = hex(0xA0602C), band = hex(0xE0B040);
    c.rect(4, 16, 24, 14, wood);
    if (open) {
        c.rect(4, 9, 24, 5, shade(wood, 0.8));
        c.rect(6, 14, 20, 3, hex(0x3A2010));
        coin(c, 12, 14, 3, hex(0xF8C838), hex(0xA07010));
        gem(c, 20, 13, 3, hex(0x40D0F0));
    } else {
        c.ellipse(16, 16, 12, 5, wood);
        c.rect(4, 16, 24, 2, shade(wood, 0.7));
    }
    c.rect(4, 20, 24, 2, band);
    c.rect(14, 18, 4, 6, band);
    return done(c);
}

Canvas bomb_set() {
    Canvas c = cell();
    small_bomb(c, 10, 24, 5, false);
    small_bomb(c, 21, 24, 5, false);
    small_bomb(c, 15, 18, 5, false);
    return done(c);
}

Canvas rope_set() {
    Canvas c = cell();
    rope_coil(c, 11, 20, 8);
    rope_coil(c, 20, 22, 8);
    return done(c);
}

Canvas jar(bool loot) {
    Canvas c = cell();
    Rgba clay = loot ? hex(0x7A58B8) : hex(0xC07848);
    c.ellipse(16, 21, 10, 9, clay);
    c.rect(11, 11, 10, 3, clay);
    c.rect(9, 10, 14, 3, shade(clay, 1.2));
    c.line(8, 21, 24, 21, shade(clay, 0.75), 1.5);
    if (loot) star(c, 16, 20, 4, 1.8, hex(0xFFE060));
    return done(c);
}

Canvas step_box() {
    Canvas c = cell();
    c.rect(6, 9, 20, 14, hex(0xB08850));
    c.rect(6, 9, 20, 3, hex(0xD8B070));
    c.rect(10, 18, 12, 2, hex(0x70502C));
    c.poly({12, 17, 16, 13, 20, 17}, hex(0x70502C));
    return done(c);
}

// A small tag in the top-right corner, drawn over a good that fills the
// rest of the cell, so that it hides as little of the good as it can.
Canvas price_tag() {
    Canvas c = cell();
    c.poly({22, 1, 31, 1, 31, 9, 26.5, 12, 22, 9}, hex(0xF8E8A0));
    c.ellipse(26.5, 4, 1.2, 1.2, INK);
    c.rect(24, 7, 5, 1, hex(0xC04040));
    return done(c);
}

Canvas heart(Rgba col, double s = 1.0) {
    Canvas c = cell();
    c.ellipse(16 - 4.5 * s, 13, 5.5 * s, 5.5 * s, col);
    c.ellipse(16 + 4.5 * s, 13, 5.5 * s, 5.5 * s, col);
    c.poly({16 - 10 * s, 14, 16 + 10 * s, 14, 16, 14 + 12 * s}, col);
    c.ellipse(16 - 5 * s, 11, 1.8, 1.5, shade(col, 1.6));
    return c;
}

Canvas friendly_marker() { return done(heart(hex(0x60D0F0), 0.7)); }

Canvas one_up() {
    Canvas c = heart(hex(0xF04060));
    c.rect(14, 10, 4, 10, hex(0xFFFFFF));
    c.rect(11, 13, 10, 4, hex(0xFFFFFF));
    return done(c);
}

Canvas hud_frame() {
    Canvas c = cell();
    c.frame(0, 0, 32, 32, hex(0xF0E0A0));
    c.frame(1, 1, 30, 30, hex(0xB09040));
    for (int x : {0, 28}) for (int y : {0, 28}) c.rect(x, y, 4, 4, hex(0xFFFFFF));
    return c;
}

Canvas keeper_marker() {   // the store keeper's red cap as a badge
    Canvas c = cell();
    c.ellipse(16, 16, 10, 10, hex(0xF0E8D0));
    c.ellipse(16, 17, 7, 4, hex(0xC03028));
    c.rect(16, 17, 9, 3, hex(0xA02820));
    return done(c);
}

Canvas provoked_marker() {   // a red anger mark
    Canvas c = cell();
    Rgba r = hex(0xF03030);
    for (int q = 0; q < 4; q++) {
        Canvas a = cell();
        a.line(17, 6, 17, 12, r, 2.5);
        a.line(17, 12, 23, 12, r, 2.5);
        c.blit(rotated(a, q), 0, 0);
    }
    return done(c);
}

Canvas editor_unbreakable() {
    Canvas c = cell();
    c.frame(1, 1, 30, 30, hex(0xF0F040));
    c.frame(2, 2, 28, 28, hex(0xF0F040));
    c.line(5, 5, 11, 11, hex(0xF0F040), 2);
    c.line(26, 5, 20, 11, hex(0xF0F040), 2);
    return c;
}

Canvas palette_empty() {
    Canvas c = cell();
    c.rect(0, 0, 32, 32, hex(0x202028));
    c.frame(0, 0, 32, 32, hex(0x606070));
    c.line(4, 4, 27, 27, hex(0x804040), 2);
    return c;
}

Canvas palette_open() {
    Canvas c = cell();
    c.rect(0, 0, 32, 32, hex(0x403428));
    for (int y = 0; y < 32; y += 4)
        for (int x = (y & 4); x < 32; x += 8) c.rect(x, y, 2, 2, hex(0x6A5A48));
    c.frame(0, 0, 32, 32, hex(0x8A7A68));
    return c;
}

Canvas crate_mark(int kind) {   // small badges in the corner: arrow trap, beam trap, dart, bomb
    Canvas c = cell();
    c.ellipse(23, 9, 7.5, 7.5, hex(0xF8F0D8));
    switch (kind) {
    case 0: c.line(18, 9, 28, 9, hex(0x805020), 1.5); c.poly({25, 6, 29, 9, 25, 12}, hex(0x606870)); break;
    case 1: c.rect(17, 8, 12, 3, hex(0xFF4090)); break;
    case 2: star(c, 23, 9, 5, 2, hex(0x707888)); break;
    case 3: bomb(c, 23, 11, 4, false); break;
    }
    return done(c);
}

Canvas power_item(bool large) {   // a red box with P
    Canvas c = cell();
    double s = large ? 1.0 : 0.6;
    c.rect(int(16 - 10 * s), int(16 - 10 * s), int(20 * s), int(20 * s), hex(0xE83030));
    c.rect(int(16 - 4 * s), int(16 - 6 * s), int(3 * s) + 1, int(12 * s), hex(0xFFFFFF));
    c.rect(int(16 - 4 * s), int(16 - 6 * s), int(8 * s), int(3 * s) + 1, hex(0xFFFFFF));
    c.rect(int(16 - 4 * s), int(16 - 1 * s), int(8 * s), int(2 * s) + 1, hex(0xFFFFFF));
    c.rect(int(16 + 3 * s), int(16 - 6 * s), int(2 * s) + 1, int(7 * s), hex(0xFFFFFF));
    return done(c);
}

Canvas point_item(bool large) {   // a blue box with a star
    Canvas c = cell();
    double s = large ? 1.0 : 0.6;
    c.rect(int(16 - 10 * s), int(16 - 10 * s), int(20 * s), int(20 * s), hex(0x3060E8));
    star(c, 16, 16.5, 7 * s, 3 * s, hex(0xFFFFFF));
    return done(c);
}

Canvas book(Rgba cover, int sym) {
    Canvas c = cell();
    c.rect(6, 5, 20, 24, cover);
    c.rect(6, 5, 3, 24, shade(cover, 0.7));
    c.rect(24, 7, 3, 21, hex(0xF4ECD8));
    Rgba w = hex(0xFFF4C0);
    switch (sym) {
    case 0: c.poly({16, 9, 21, 18, 18, 23, 14, 23, 11, 18}, hex(0xFFB030)); c.ellipse(16, 19, 2, 3, w); break;
    case 1: c.ellipse(16, 19, 4, 4, hex(0x90E0FF)); c.poly({12, 18, 20, 18, 16, 10}, hex(0x90E0FF)); break;
    case 2: for (int i = 0; i < 3; i++) c.line(11, 11 + i * 5, 21, 11 + i * 5 - 2, hex(0xD0FFD0), 1.6); break;
    case 3: c.poly({11, 23, 16, 11, 21, 23}, hex(0xE8C080)); c.rect(11, 22, 10, 2, hex(0x806040)); break;
    }
    return done(c);
}

Canvas fire_ball() {
    Canvas c = cell();
    c.poly({2, 16, 14, 8, 22, 10, 28, 16, 22, 22, 14, 24}, hex(0xF05020));
    c.ellipse(21, 16, 6, 5, hex(0xFFA030));
    c.ellipse(23, 16, 3, 2.5, hex(0xFFF0A0));
    return done(c);
}


Canvas money_icon() {   // a money bag
    Canvas c = cell();
    c.ellipse(16, 21, 10, 9, hex(0xC8A060));
    c.poly({12, 8, 20, 8, 18, 13, 14, 13}, hex(0xC8A060));
    c.rect(13, 12, 6, 2, hex(0x806030));
    coin(c, 16, 21, 4.5, hex(0xF8C838), hex(0xA07010));
    return done(c);
}

Canvas reward(Canvas (*icon)()) {   // an icon centred on a sparkling disc
    Canvas c = cell();
    c.ellipse(16, 13, 13, 13, with_alpha(hex(0xFFF8C0), 150));
    Canvas i = icon();
    LitBox b = lit_box(i);
    c.blit(i, 0, 13 - (b.top + b.bottom + 1) / 2);
    star(c, 26, 4, 4, 1.5, hex(0xFFFFFF));
    return c;
}

Canvas life_icon() { return done(heart(hex(0xF04060))); }
Canvas reward_bomb() { return bomb_cell(false); }
Canvas big_power() { return power_item(true); }

Canvas pendulum() {
    Canvas c = cell();
    c.line(16, 2, 16, 11, hex(0xC0C0C8), 1);
    c.poly({10, 11, 22, 11, 16, 22}, hex(0xA060E0));
    c.poly({10, 11, 16, 11, 16, 22}, hex(0xD0A0FF));
    c.ellipse(16, 3, 2.5, 2.5, METAL.accent);
    return done(c);
}

Canvas rod() {
    Canvas c = cell();
    c.line(16, 24, 16, 13, hex(0x8A5A30), 2.5);
    c.line(16, 13, 7, 3, hex(0x8A5A30), 2.5);
    c.line(16, 13, 25, 3, hex(0x8A5A30), 2.5);
    c.ellipse(7, 3, 2, 2, hex(0x60E0A0));
    c.ellipse(25, 3, 2, 2, hex(0x60E0A0));
    return done(c);
}

Canvas potion(Rgba liquid) {
    Canvas c = cell();
    c.ellipse(16, 12.5, 7.5, 6.5, hex(0xE8F0F8));
    c.ellipse(16, 14, 6, 5, liquid);
    c.rect(13, 2, 6, 5, hex(0xE8F0F8));
    c.rect(12, 1, 8, 2, hex(0xA07040));
    c.ellipse(12.5, 11, 1.5, 2.5, hex(0xFFFFFF));
    return done(c);
}

Canvas sword() {   // stored pointing left
    Canvas c = cell();
    c.poly({3, 16, 7, 13, 22, 13, 22, 19, 7, 19}, hex(0xD8E0EC));
    c.line(6, 16, 21, 16, hex(0xFFFFFF), 1);
    c.rect(22, 9, 3, 14, METAL.accent);
    c.rect(25, 14, 5, 4, hex(0x7A4020));
    return done(c);
}

Canvas shield() {
    Canvas c = cell();
    c.poly({6, 5, 26, 5, 26, 16, 16, 29, 6, 16}, hex(0x3868C8));
    c.poly({10, 8, 22, 8, 22, 16, 16, 24, 10, 16}, hex(0xC8D0E0));
    c.rect(15, 8, 2, 15, hex(0xE8C040));
    c.rect(10, 13, 12, 2, hex(0xE8C040));
    return done(c);
}

Canvas ribbon() {
    Canvas c = cell();
    Rgba r = hex(0xF04890);
    c.poly({16, 15, 4, 7, 4, 23}, r);
    c.poly({16, 15, 28, 7, 28, 23}, r);
    c.line(14, 17, 10.5, 27, r, 3);
    c.line(18, 17, 21.5, 27, r, 3);
    c.ellipse(16, 15, 3, 3, shade(r, 0.8));
    return done(c);
}

Canvas hat() {
    Canvas c = cell();
    c.ellipse(16, 25, 14, 4, hex(0x483070));
    c.poly({9, 25, 23, 25, 19, 6, 15, 8}, hex(0x483070));
    c.rect(9, 21, 14, 3, hex(0xE8C040));
    return done(c);
}

Canvas charm(Rgba col) {
    Canvas c = cell();
    c.ring(16, 11, 5, 6.5, hex(0xE0C060));
    c.rect(10, 13, 12, 16, col);
    c.rect(12, 16, 8, 1, hex(0xFFFFFF));
    c.rect(12, 20, 8, 1, hex(0xFFFFFF));
    c.rect(12, 24, 6, 1, hex(0xFFFFFF));
    return done(c);
}

}  // namespace

// Each cell with the half height of the box it rests on in the world (the
// smallest box when several classes share it), 0 for a picture drawn as it
// is: icons, marks, glyphs and things that never rest on a floor. The large
// power item (79) stands as the large point item (89) does, so that the two
// sit level side by side in the HUD.
void draw_item_cells(Sheet& chip) {
    struct Entry { int cell; Canvas (*draw)(); int rest; };
    static const Entry TABLE[] = {
        {5, [] { return coin_cell(hex(0xD08850), hex(0x804020), 6); }, 3},
        {15, [] { return coin_cell(hex(0xD0D4DC), hex(0x707888), 7); }, 6},
        {21, [] { return coin_cell(hex(0xF8C838), hex(0xA07010), 8); }, 6},
        {20, [] { return gem_cell(hex(0xE83050), 8); }, 6},
        {6, [] { return gem_cell(hex(0x40C8F8), 11); }, 6},
        {9, homing_shot, 0}, {10, coiled_rope, 0},
        {11, [] { return bomb_cell(false); }, 5}, {12, [] { return bomb_cell(true); }, 5},
        {16, stone, 7}, {18, arrow_shot, 0}, {22, [] { return glyph(0); }, 0}, {23, [] { return glyph(1); }, 0},
        {24, [] { return chest(false); }, 7}, {25, [] { return chest(true); }, 7}, {26, bomb_set, 7},
        {27, rope_set, 6}, {28, [] { return jar(false); }, 6}, {29, [] { return jar(true); }, 7},
        {30, step_box, 8}, {31, price_tag, 0},
        {37, friendly_marker, 0}, {38, one_up, 7}, {39, hud_frame, 0}, {41, keeper_marker, 0},
        {44, provoked_marker, 0}, {67, editor_unbreakable, 0}, {68, palette_empty, 0}, {69, palette_open, 0},
        {70, [] { return crate_mark(0); }, 0}, {71, [] { return crate_mark(1); }, 0},
        {72, [] { return crate_mark(2); }, 0}, {73, [] { return crate_mark(3); }, 0},
        {74, [] { Canvas c = cell(); arrow(c, 0, hex(0xF8E040)); return c; }, 0},
        {75, [] { Canvas c = cell(); arrow(c, 1, hex(0xF8E040)); return c; }, 0},
        {76, [] { Canvas c = cell(); arrow(c, 2, hex(0xF8E040)); return c; }, 0},
        {77, [] { Canvas c = cell(); arrow(c, 3, hex(0xF8E040)); return c; }, 0},
        {79, big_power, 8}, {80, [] { return book(hex(0xC83020), 0); }, 0},
        {81, [] { return book(hex(0x2850B8), 1); }, 0}, {82, [] { return book(hex(0x30944C), 2); }, 0},
        {83, [] { return book(hex(0x8A6030), 3); }, 0}, {84, fire_ball, 0},
        {85, life_icon, 0}, {86, hud_bomb, 0}, {87, big_coil, 0}, {88, money_icon, 0},
        {89, [] { return point_item(true); }, 8},
        {90, [] { return reward(life_icon); }, 10}, {91, [] { return reward(reward_bomb); }, 10},
        {92, [] { return reward(big_coil); }, 10}, {93, [] { return reward(big_power); }, 10},
        {95, pendulum, 7}, {96, rod, 10}, {97, [] { return power_item(false); }, 0},
        {98, [] { return point_item(false); }, 0}, {99, [] { return glyph(2); }, 0},
        {100, [] { return potion(hex(0xE83040)); }, 4}, {101, [] { return potion(hex(0x3070F0)); }, 4},
        {102, sword, 11}, {103, shield, 9}, {104, ribbon, 8}, {105, hat, 9},
        {106, [] { return charm(hex(0xD03030)); }, 11}, {107, [] { return charm(hex(0x3050D0)); }, 11},
        {111, [] { return glyph(3); }, 0},
    };
    for (const Entry& e : TABLE) chip.put(e.cell, e.rest ? resting(e.draw(), e.rest) : e.draw());
}
