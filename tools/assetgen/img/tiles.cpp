// chip.bmp, part one: the blocks of every area, back wall, doors, ladders,
// trims, ore, platforms, beams, water, conveyors, levers and the other
// fixtures of the rooms. The pickable things are in items.cpp.
#include "chip.h"
#include "parts.h"
#include "draw.h"
#include "fit.h"
#include <cmath>

namespace {

Canvas earth_block() { return block(EARTH, PAT_STONES, 1); }
// A brown stone block gets a forest cap: a 7-row turf band, 2-wide drips every 3 columns from row
// 6, then the 2 light top rows and six light specks, drawn last so the drips never cover them.
Canvas forest_block() {
    Canvas c = block(Palette{hex(0x5C4630), hex(0x7A6040), hex(0x3A2A1C), hex(0)}, PAT_STONES, 2);
    Rng r(21);
    c.rect(0, 0, 32, 7, FOREST.base);
    for (int x = 0; x < 32; x += 3) c.rect(x, 6, 2, 2 + r.upto(4), FOREST.base);
    c.rect(0, 0, 32, 2, FOREST.light);
    for (int i = 0; i < 6; i++) c.set(r.upto(32), 2 + r.upto(4), FOREST.light);
    return c;
}
Canvas ice_block() { return block(ICE, PAT_CRYSTAL, 3); }
Canvas metal_block() { return block(METAL, PAT_PLATES, 4); }
Canvas lava_block() { return block(LAVA, PAT_CRACKS, 5); }
Canvas store_wall() {
    Canvas c = block(Palette{hex(0xB07848), hex(0xD8A878), hex(0x704828), hex(0)}, PAT_PLANKS, 6);
    return c;
}

// Every pixel is the base colour shaded by 0.9 plus a random share of 0.2, mottling the wall
// before the mortar goes on.
Canvas back_wall() {
    Canvas c = cell();
    Rng r(7);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) c.set(x, y, shade(hex(0x4A3828), 0.9 + r.unit() * 0.2));
    // Four courses of 8 rows, each topped by a mortar line; vertical joints every 16 columns shift
    // by 8 on odd courses, so course 1 has joints at x 8 and 24.
    for (int row = 0; row < 4; row++) {
        c.rect(0, row * 8, 32, 1, hex(0x342618));
        int off = (row & 1) ? 8 : 0;
        for (int x = off; x < 32; x += 16) c.rect(x, row * 8, 1, 8, hex(0x342618));
    }
    return c;
}

// A stone rectangle under an elliptic arch, with a smaller opening of the same shape, lit for the
// exit and planked with a knob otherwise.
Canvas door(bool exit) {
    Canvas c = cell();
    Rgba stone = hex(0x9A9490);
    c.rect(3, 6, 26, 26, stone);
    c.ellipse(16, 9, 13, 8, stone);
    c.rect(6, 10, 20, 22, exit ? hex(0xFFE890) : hex(0x7A4A24));
    c.ellipse(16, 11, 10, 6, exit ? hex(0xFFE890) : hex(0x7A4A24));
    if (exit) {
        c.ellipse(16, 20, 7, 10, hex(0xFFFFF0));
        star(c, 16, 14, 4, 1.8, hex(0xFFC040));
    } else {
        for (int x : {11, 16, 21}) c.rect(x, 8, 1, 24, hex(0x50301A));
        c.ellipse(22.5, 21.5, 1.5, 1.5, hex(0xE8C040));
    }
    finish_sprite(c, INK);
    return c;
}

Canvas ladder() {
    Canvas c = cell();
    Rgba wood = hex(0xB08040);
    c.rect(6, 0, 3, 32, wood);
    c.rect(23, 0, 3, 32, wood);
    // Rungs fill the gap between the 3-px rails (x 9 to 22) at y 3, 11, 19 and 27, a shade darker
    // than the rails.
    for (int y = 3; y < 32; y += 8) c.rect(9, y, 14, 3, shade(wood, 0.9));
    auto_shade(c);
    return c;
}

Canvas rope_cell() {
    Canvas c = cell();
    Rgba rope = hex(0xC89858);
    c.rect(14, 0, 4, 32, rope);
    for (int y = 0; y < 32; y += 4) c.line(14, y, 17, y + 3, hex(0x8A6030), 1);
    outline(c, INK);
    return c;
}

// Spike blocks and shooters rest on their box (half height 5): on a floor
// as stored, on a ceiling or a wall turned.
const int TRAP_HALF_H = 5;

Canvas spikes() {
    Canvas c = cell();
    // A base strip on rows 15 to 20 carries four spikes centred at x 4, 12, 20 and 28 with tips at
    // y 4; the second poly darkens each right half.
    c.rect(0, 15, 32, 6, METAL.dark);
    for (int i = 0; i < 4; i++) {
        double x = 4 + i * 8;
        c.poly({x - 4, 16, x + 4, 16, x, 4}, hex(0xD8DCE4));
        c.poly({x, 16, x + 4, 16, x, 4}, hex(0x8890A0));
    }
    outline(c, INK);
    return resting(c, TRAP_HALF_H);
}

Canvas ore(bool b) {
    Canvas c = cell();
    // b chooses both the seed and the mark: gems for cell 14, ellipses for cell 13.
    Rng r(b ? 14 : 13);
    for (int i = 0; i < 5; i++) {
        double x = 5 + r.upto(22), y = 5 + r.upto(22);
        if (b) gem(c, x, y, 3, hex(0x50E0A0));
        else c.ellipse(x, y, 2.5, 2, hex(0xF0C840));
    }
    for (int i = 0; i < 4; i++) c.set(3 + r.upto(26), 3 + r.upto(26), hex(0xFFFFFF));
    finish_sprite(c, INK);
    return c;
}

// Trims: a fringe along the bottom edge that sits over the top of the block
// below (or, turned, along the block's other faces). The game draws it 4 px
// (earth) or 6 px (forest, ice) toward that block, so its rows from 28 or 26
// down lie on the block; above them it reaches at most a few pixels into the
// open cell, and a thing resting on the block stays in sight.
Canvas trim(int family) {
    Canvas c = cell();
    Rng r(40 + family);
    if (family == 0) {   // earth: a pebbly lip
        c.rect(0, 28, 32, 4, EARTH.dark);
        for (int x = 0; x < 32; x += 4) c.ellipse(x + 2, 28, 2.5, 2 + r.upto(2), EARTH.accent);
    } else if (family == 1) {   // forest: turf and grass blades
        c.rect(0, 26, 32, 6, FOREST.dark);
        // Blades rise from row 27 every 2 columns, each with a random lean and height; x & 2
        // alternates their colour: base at x 0, light at x 2, base at x 4.
        for (int x = 0; x < 32; x += 2) c.line(x + 0.5, 27, x + 0.5 + r.upto(3) - 1, 23 + r.upto(5) * 0.5, (x & 2) ? FOREST.light : FOREST.base, 1.2);
    } else {   // ice: a snow cap with frost crystals
        c.rect(0, 26, 32, 6, hex(0xF4FAFF));
        for (int x = 0; x < 32; x += 5) c.ellipse(x + 2, 26, 3, 2 + r.upto(2), hex(0xFFFFFF));
        // Frost spikes at x 3, 12, 21 and 30 rise from the cap's top row, 26.
        for (int x = 3; x < 32; x += 9) c.poly({double(x), 26, x + 2.0, 26, x + 1.0, 22.0 + r.upto(3) * 0.5}, ICE.light);
    }
    auto_shade(c);
    return c;
}

// A thin platform with its deck on the top of its box, where riders stand.
Canvas platform(Rgba wood, Rgba band, int half_h) {
    Canvas c = cell();
    // The deck is the top 8 rows, with a seam at row 3 and bands at x 2 and 27; a wedge hangs
    // below to row 14, and deck then takes the box's half height.
    c.rect(0, 0, 32, 8, wood);
    c.rect(0, 3, 32, 1, shade(wood, 0.8));
    for (int x : {3, 28}) c.rect(x - 1, 2, 2, 2, band);
    c.poly({6, 8, 26, 8, 16, 14}, shade(wood, 0.8));
    finish_sprite(c, INK);
    return deck(c, half_h);
}

Canvas beam(int dir) {   // 0 right (tip on the right), 1 up (tip on top), 2 down (tip at the bottom)
    Canvas c = cell();
    // Rows are banded by distance d from 15.5: rows 14 to 17 form the core, 11 to 13 and 18 to 20
    // the next colour, 8 to 10 and 21 to 23 the outer glow, the rest Rgba{}.
    for (int y = 0; y < 32; y++) {
        double d = std::fabs(y - 15.5);
        Rgba col = d < 2 ? hex(0xFFFFFF) : d < 5 ? hex(0xFFE0F0) : d < 8 ? with_alpha(hex(0xFF60A0), 200) : Rgba{};
        c.rect(0, y, 32, 1, col);
    }
    for (int x = 0; x < 32; x += 6) c.ellipse(x + 3, 15.5, 1.5, 6, with_alpha(hex(0xFFFFFF), 90));
    if (dir == 0) return c;
    // Dir 1 and 2 pass the right-pointing band through rotated with 3 and 1; any other non-zero
    // dir also takes 1.
    return rotated(c, dir == 1 ? 3 : 1);
}

Canvas water() {
    Canvas c = cell();
    // Each row mixes the top colour toward the bottom one by y / 32, so row 16 is halfway.
    for (int y = 0; y < 32; y++) c.rect(0, y, 32, 1, mix(hex(0x3070C0), hex(0x183878), y / 32.0));
    // Wave lines at rows 4, 13, 22 and 31, each pixel moved by lround(1.5 sin((x + y) 0.4)), that
    // is by -2 to 2 rows.
    for (int y = 4; y < 32; y += 9)
        for (int x = 0; x < 32; x++) c.set(x, y + int(std::lround(std::sin((x + y) * 0.4) * 1.5)), hex(0x80C0F0));
    return c;
}

Canvas ice_floor() {
    Canvas c = block(Palette{hex(0xC8E8F8), hex(0xFFFFFF), hex(0x80B0D8), hex(0xFFFFFF)}, PAT_CRYSTAL, 53);
    c.rect(0, 0, 32, 4, hex(0xF8FCFF));
    return c;
}

// A low housing (the top and bottom rows of a metal block) under its spike.
Canvas spike_shooter() {
    // The housing takes the top 6 and bottom 6 rows of a metal block and stacks them at rows 12
    // and 18, so its 12 rows keep both of the block's edges.
    Canvas b = block(METAL, PAT_PLATES, 54), c = cell();
    c.copy(crop(b, 0, 0, 32, 6), 0, 12);
    c.copy(crop(b, 0, 26, 32, 6), 0, 18);
    // The spike rises from y 13 to a tip at y 2 and, as in spikes, its right half is drawn darker.
    c.poly({8, 13, 24, 13, 16, 2}, hex(0xE8ECF0));
    c.poly({16, 13, 24, 13, 16, 2}, hex(0x9098A8));
    c.rect(6, 13, 20, 3, METAL.dark);
    return resting(c, TRAP_HALF_H);
}

Canvas dart() {
    Canvas c = cell();
    star(c, 16, 16, 9, 3.5, hex(0xC8CCD8));
    star(c, 16, 16, 9, 3.5, with_alpha(hex(0x707888), 140), M_PI / 5);
    c.ellipse(16, 16, 2.5, 2.5, hex(0xD04040));
    finish_sprite(c, INK);
    return c;
}

Canvas moving_block() {
    Canvas c = block(METAL, PAT_PLATES, 58);
    // Two chevrons in the accent colour, one pointing up and one down.
    c.poly({10, 12, 16, 6, 22, 12}, METAL.accent);
    c.poly({10, 20, 16, 26, 22, 20}, METAL.accent);
    return c;
}

Canvas conveyor(bool right) {
    Canvas c = cell();
    c.rect(0, 0, 32, 32, hex(0x505460));
    c.rect(0, 0, 32, 5, hex(0x2A2C34));
    for (int x = 0; x < 32; x += 6) c.rect(x, 0, 3, 5, hex(0x8C909C));
    c.rect(0, 27, 32, 5, hex(0x2A2C34));
    for (int x : {8, 24}) {
        c.ellipse(x, 16, 7, 7, hex(0x8C909C));
        c.ellipse(x, 16, 2.5, 2.5, METAL.accent);
    }
    // s mirrors the arrow about x 16: right puts its tip at x 20, left at x 12.
    double s = right ? 1 : -1;
    c.poly({16 - 4 * s, 11, 16 + 4 * s, 16, 16 - 4 * s, 21}, hex(0xF0D040));
    auto_shade(c);
    return c;
}

Canvas crusher() {
    Canvas c = block(Palette{hex(0x606068), hex(0x9898A0), hex(0x303038), hex(0xC04030)}, PAT_PLATES, 62);
    c.rect(7, 12, 6, 4, hex(0xF0E040));
    c.rect(19, 12, 6, 4, hex(0xF0E040));
    c.rect(9, 13, 2, 2, INK);
    c.rect(21, 13, 2, 2, INK);
    c.line(10, 21, 22, 21, INK, 2);
    return c;
}

Canvas lock_block() {
    Canvas c = block(METAL, PAT_BRICKS, 63);
    // A ring above the body forms the shackle; the keyhole is a dot with a 2 x 4 slot below.
    c.ring(16, 11, 4, 6.5, hex(0xC0C4CC));
    c.rect(8, 13, 16, 13, METAL.accent);
    c.ellipse(16, 18, 2.2, 2.2, INK);
    c.rect(15, 19, 2, 4, INK);
    return c;
}

Canvas ice_cover() {   // drawn additive over frozen things
    Canvas c = cell();
    c.rect(1, 1, 30, 30, hex(0x305880));
    c.frame(1, 1, 30, 30, hex(0xA0D8FF));
    c.line(5, 12, 12, 5, hex(0xE0F4FF), 2);
    c.line(5, 19, 19, 5, hex(0x90C8F0), 1);
    c.line(20, 27, 27, 20, hex(0x90C8F0), 1);
    return c;
}

Canvas water_block() { return block(WATER, PAT_BRICKS, 65); }
Canvas carved_block() {
    Canvas c = block(Palette{hex(0x9C8C78), hex(0xC8BCA8), hex(0x5E5244), hex(0)}, PAT_BRICKS, 66);
    c.ring(16, 16, 5, 7, hex(0x6E6050));
    return c;
}
Canvas ice_brick() { return block(Palette{hex(0x7898C0), hex(0xC0D8F0), hex(0x405C88), hex(0)}, PAT_BRICKS, 110); }
Canvas placed_block() {
    Canvas c = block(Palette{hex(0xA07048), hex(0xD0A070), hex(0x603C20), hex(0)}, PAT_BRICKS, 78);
    return c;
}

Canvas crate() {
    Canvas c = block(Palette{hex(0xB07A40), hex(0xDCA868), hex(0x6A4420), hex(0)}, PAT_PLANKS, 17);
    c.line(3, 3, 28, 28, hex(0x7A5028), 3);
    c.line(28, 3, 3, 28, hex(0x7A5028), 3);
    c.frame(0, 0, 32, 32, hex(0x4A2C14));
    return c;
}

Canvas sign() {
    Canvas c = cell();
    c.rect(14, 16, 4, 16, hex(0x7A5028));
    c.rect(3, 4, 26, 14, hex(0xC89050));
    for (int y : {8, 11, 14}) c.rect(7, y, 18, 1, hex(0x6A4420));
    finish_sprite(c, INK);
    return c;
}

Canvas notice_board() {
    Canvas c = cell();
    c.rect(5, 20, 3, 12, hex(0x7A5028));
    c.rect(24, 20, 3, 12, hex(0x7A5028));
    c.rect(2, 3, 28, 19, hex(0x8A5A30));
    c.rect(4, 5, 24, 15, hex(0xE8DCC0));
    for (int y : {8, 11, 14, 17}) c.rect(7, y, 12 + (y % 5), 1, hex(0x606060));
    c.ellipse(24, 9, 2, 2, hex(0xE04040));
    finish_sprite(c, INK);
    return c;
}

Canvas store_sign() {
    Canvas c = cell();
    c.rect(2, 2, 28, 4, hex(0x7A5028));
    c.line(8, 6, 8, 10, hex(0x606060), 1);
    c.line(24, 6, 24, 10, hex(0x606060), 1);
    c.rect(3, 10, 26, 18, hex(0xF0D070));
    coin(c, 16, 19, 6.5, hex(0xF8C838), hex(0xA07010));
    finish_sprite(c, INK);
    return c;
}

Canvas lever(int state) {   // 0 neutral, 1 pulled up, 2 pulled down
    Canvas c = cell();
    c.rect(8, 24, 16, 7, METAL.base);
    // With y pointing down, -pi/2 points up; the 14-px handle pivots at (16, 25). State 0 ends at
    // (16, 11), state 1 at about (6, 15), state 2 at about (26, 15); any other state takes the
    // state-2 angle.
    double ang = state == 0 ? -M_PI / 2 : state == 1 ? -M_PI / 2 - 0.8 : -M_PI / 2 + 0.8;
    double ex = 16 + std::cos(ang) * 14, ey = 25 + std::sin(ang) * 14;
    c.line(16, 25, ex, ey, hex(0x9098A0), 2.5);
    c.ellipse(ex, ey, 3.5, 3.5, hex(0xE04040));
    c.ellipse(16, 25, 3, 3, METAL.accent);
    finish_sprite(c, INK);
    return c;
}

Canvas nest() {
    Canvas c = cell();
    c.ellipse(16, 25, 13, 6, hex(0x8A6030));
    Rng r(46);
    // Fourteen twigs with random starts and slants cross the bowl before its dark hollow is drawn
    // over them.
    for (int i = 0; i < 14; i++) {
        double x = 4 + r.upto(24), y = 21 + r.upto(8);
        c.line(x, y, x + 6 - r.upto(12), y + 2 - r.upto(4), hex(0xC09050), 1);
    }
    c.ellipse(16, 22, 8, 3, hex(0x4A3018));
    finish_sprite(c, INK);
    return c;
}

// The three platforms share one shape; only the colours and the half height passed to deck differ,
// 4 for metal and 5 for the others.
Canvas fire_platform() { return platform(hex(0xB08048), hex(0x606060), 5); }
Canvas stone_platform() { return platform(hex(0x9A9AA8), hex(0x5A5A68), 5); }
Canvas metal_platform() { return platform(hex(0xC8A050), hex(0x606870), 4); }

}  // namespace

void draw_terrain_cells(Sheet& chip) {
    // Captureless lambdas convert to Canvas (*)(), so drawers that take an argument fit the same
    // table.
    struct Entry { int cell; Canvas (*draw)(); };
    static const Entry TABLE[] = {
        {0, earth_block}, {1, [] { return door(false); }}, {2, [] { return door(true); }}, {3, ladder},
        {4, back_wall}, {7, rope_cell}, {8, spikes}, {13, [] { return ore(false); }}, {14, [] { return ore(true); }},
        {17, crate}, {19, sign}, {32, store_wall}, {33, [] { return lever(0); }}, {34, [] { return lever(1); }},
        {35, [] { return lever(2); }}, {36, notice_board}, {40, store_sign}, {42, forest_block},
        {43, [] { return trim(1); }}, {45, [] { return trim(0); }}, {46, nest}, {47, [] { return beam(0); }},
        {48, [] { return beam(1); }}, {49, [] { return beam(2); }}, {50, water}, {51, ice_block},
        {52, [] { return trim(2); }}, {53, ice_floor}, {54, spike_shooter}, {55, fire_platform}, {56, dart},
        {57, metal_block}, {58, moving_block}, {59, lava_block}, {60, [] { return conveyor(true); }},
        {61, [] { return conveyor(false); }}, {62, crusher}, {63, lock_block}, {64, ice_cover},
        {65, water_block}, {66, carved_block}, {78, placed_block}, {110, ice_brick}, {113, stone_platform},
        {114, metal_platform},
    };
    // Cells left out of the table are not touched here; every listed cell lies below chip.bmp's
    // count of 120, so put keeps each of them.
    for (const Entry& e : TABLE) chip.put(e.cell, e.draw());
}

bool make_tiles(const std::string& out) {
    // draw_item_cells runs second, so any cell it also fills ends up with its picture, since put
    // overwrites the whole cell.
    Sheet chip("chip.bmp");
    draw_terrain_cells(chip);
    draw_item_cells(chip);
    return chip.save(out);
}
