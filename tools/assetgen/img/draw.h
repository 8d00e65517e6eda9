// Shared drawing helpers for the 32 x 32 pictures: area palettes, textured
// blocks, and small shapes that several families use (coins, stars, arrows).
#pragma once
#include "canvas.h"
#include "sheet.h"

struct Palette {
    Rgba base, light, dark, accent;
};

// The area palettes: earth browns, forest greens, ice blues, water blue-greys,
// gimmick metal with brass, lava dark rock with glowing red.
extern const Palette EARTH, FOREST, ICE, WATER, METAL, LAVA;

enum BlockPattern { PAT_STONES, PAT_BRICKS, PAT_PLATES, PAT_CRYSTAL, PAT_CRACKS, PAT_PLANKS };

Canvas block(const Palette& p, BlockPattern pat, uint64_t seed);
Canvas cell();                                            // an empty 32 x 32 picture
void star(Canvas& c, double cx, double cy, double r_out, double r_in, Rgba col, double turn = 0);
void coin(Canvas& c, double cx, double cy, double r, Rgba face, Rgba mark);
void gem(Canvas& c, double cx, double cy, double r, Rgba col);
void arrow(Canvas& c, int dir, Rgba col);                 // 0 right, 1 left, 2 down, 3 up: a bold arrow across the cell
void bomb(Canvas& c, double cx, double cy, double r, bool lit);
void rope_coil(Canvas& c, double cx, double cy, double r);
Canvas rotated(const Canvas& c, int quarter_turns);       // clockwise
// The outline of a feather or wing: an oval of n points from its root at
// (x, y) along angle a, narrowed toward the root by taper (0..1 of the width).
std::vector<double> pointed_oval(double x, double y, double a, double len, double wid, int n, double taper);
