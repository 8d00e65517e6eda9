// Tile passes, second half, drawn over the figures: liquids, terrain,
// ore, edge trims, editor markers and the contents of trap crates.
#include "render/render.h"
#include "render/tiles_window.h"
#include "rooms/cells.h"
#include "game/state.h"
#include "platform/platform.h"

// Water (mcd -100) and lava (mcd -99) show only on cells with code 0 or below. Lava cycles through
// EGraph 60 to 63 every 20 frames, so stage_time 45 gives 45 / 20 = 2 and shows EGraph 62. Each
// overlay puts the blending back to opaque.
static void liquids(const GameState& g, const CellView& v) {
    int code = g.map[v.c][v.r], m = g.mcd[v.c][v.r];
    if (m == -100 && code <= 0) {
        SetBlending(2, 100);
        DrawImage(v.x, v.y, g.ChipGraph[50], 1);
        SetBlending(0, 255);
    }
    if (m == -99 && code <= 0) {
        SetBlending(1, 250);
        DrawImage(v.x, v.y, g.EGraph[60 + (g.stage_time / 20) % 4], 1);
        SetBlending(0, 255);
    }
}

// The ranges are inclusive and none overlap, so a code draws at most one base chip from this
// table.
struct TerrainChip { int lo, hi, chip; };
static const TerrainChip TERRAIN[] = {
    {1, 6, 0},    {7, 8, 32},   {9, 10, 64},  {11, 16, 42}, {17, 18, 65},  {19, 20, 66},
    {21, 26, 51}, {27, 28, 53}, {29, 30, 110}, {31, 36, 57}, {37, 38, 60}, {39, 40, 61},
    {41, 46, 59}, {47, 48, 63}, {49, 50, 62}, {151, 199, 17},
};

// A placed block grows over its first 15 frames.
static void block_cell(const GameState& g, const CellView& v) {
    // mcd 1 to 15 acts as a growth timer. The back chip is drawn, then chip 78 at scale t / 15, so
    // t = 9 gives about 0.6. Any other value draws the block at full size.
    int t = g.mcd[v.c][v.r];
    if (in_range(t, 1, 15)) {
        DrawImage(v.x, v.y, g.ChipGraph[4], 1);
        DrawImageRotoZoom(v.cx, v.cy, t * 0.06666, 0, g.ChipGraph[78], 1, 0);
    } else {
        DrawImage(v.x, v.y, g.ChipGraph[78], 1);
    }
}

static void terrain(const GameState& g, const CellView& v) {
    SetBlending(0, 255);
    int code = g.map[v.c][v.r];
    if (code == 51 || code == 52) block_cell(g, v);
    for (const TerrainChip& t : TERRAIN)
        if (in_range(code, t.lo, t.hi)) DrawImage(v.x, v.y, g.ChipGraph[t.chip], 1);
    // After the base chip, codes 1 to 99 ending in 3 or 4 add chip 13 and those ending in 5 or 6
    // add chip 14. For example, 23 draws chip 51 and then chip 13.
    if (in_range(code, 1, 99) && (code % 10 == 3 || code % 10 == 4)) DrawImage(v.x, v.y, g.ChipGraph[13], 1);
    if (in_range(code, 1, 99) && (code % 10 == 5 || code % 10 == 6)) DrawImage(v.x, v.y, g.ChipGraph[14], 1);
}

// Liquid is drawn first, so terrain on the same cell covers it.
static void front_pass1_cell(const GameState& g, const CellView& v) {
    liquids(g, v);
    terrain(g, v);
}

// ---- front pass 2 ------------------------------------------------------------

struct TrimFamily {
    int lo, hi;                        // neighbour codes
    // {0, -1} is an empty range that never matches. A cell with code 11 skips the first two
    // families but still takes trims from neighbours coded 21 to 26.
    int skip[3][2];                    // own codes that exclude the family
    int chip, d;
};
static const TrimFamily TRIMS[3] = {
    {1, 6, {{1, 6}, {11, 16}, {21, 26}}, 45, 4},
    {11, 16, {{11, 16}, {21, 26}, {0, -1}}, 43, 6},
    {21, 26, {{21, 26}, {0, -1}, {0, -1}}, 52, 6},
};

struct TrimSide { int dc, dr; double angle; };
// The angles are about 0, pi/2, pi and 3pi/2, for the neighbour below, left, above and right.
static const TrimSide TRIM_SIDES[4] = {
    {0, 1, 0.0}, {-1, 0, 1.5705}, {0, -1, 3.141}, {1, 0, 4.7115},
};

static void trims(const GameState& g, const CellView& v) {
    int own = g.map[v.c][v.r];
    for (const TrimFamily& f : TRIMS) {
        bool skip = false;
        for (auto& s : f.skip) skip = skip || in_range(own, s[0], s[1]);
        if (skip) continue;
        for (const TrimSide& s : TRIM_SIDES) {
            // Neighbours outside the grid are skipped. A trim is drawn d px from the centre toward
            // the neighbour, turned to face it.
            int n = map_at(g, v.c + s.dc, v.r + s.dr, 0);
            if (!in_grid(v.c + s.dc, v.r + s.dr) || !in_range(n, f.lo, f.hi)) continue;
            DrawImageRotoZoom(v.cx + s.dc * f.d, v.cy + s.dr * f.d, 1.0, s.angle, g.ChipGraph[f.chip], 1, 0);
        }
    }
}

// Arrows: 74 right, 75 left, 76 down, 77 up; then the trap's mark.
struct CrateMarks { int lo, hi; int chips[3]; };
// -1 means no chip in that place.
static const CrateMarks CRATE_MARKS[] = {
    {153, 154, {74, 70, -1}}, {155, 156, {75, 70, -1}}, {157, 158, {74, 75, 71}},
    {159, 160, {76, 77, 71}}, {161, 162, {74, 72, -1}}, {163, 164, {75, 72, -1}},
    {165, 166, {76, 72, -1}}, {167, 168, {77, 72, -1}}, {169, 170, {73, -1, -1}},
};

static void crate_contents(const GameState& g, const CellView& v) {
    int code = g.map[v.c][v.r];
    if (code == 171 || code == 172) {
        DrawImage(v.x, v.y, g.ChipGraph[77], 1);
        DrawImage(v.x, v.y + 8, g.ChipGraph[77], 1);
    }
    for (const CrateMarks& m : CRATE_MARKS) {
        if (!in_range(code, m.lo, m.hi)) continue;
        for (int chip : m.chips)
            if (chip >= 0) DrawImage(v.x, v.y, g.ChipGraph[chip], 1);
    }
}

static void front_pass2_cell(const GameState& g, const CellView& v) {
    trims(g, v);
    int code = g.map[v.c][v.r];
    // In editor scenes every even positive code gets chip 67 as a marker, for example 2 or 152.
    if (code >= 1 && code % 2 == 0 && g.scene >= 2) DrawImage(v.x, v.y, g.ChipGraph[67], 1);
    if (dowsing_view(g)) crate_contents(g, v);
}

// Pass 2 runs over the whole window after pass 1, so trims and marks lie over all terrain,
// including neighbours that pass 1 reaches later.
void draw_front_tiles(GameState& g) {
    for_visible_cells(g, front_pass1_cell);
    for_visible_cells(g, front_pass2_cell);
}
