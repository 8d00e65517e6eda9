// The three palettes: 10 x 10 cells of one page of 100 values, each value
// with its pictures, and the pulsing cursor on the value in the hand.
#include "editor/draw_internal.h"
#include "editor/internal.h"
#include "game/state.h"
#include "platform/platform.h"

// Chip indexes. EMPTY_CELL fills cells that have no picture, and MARKER is laid over the even
// codes chosen by marker_last and marker_on_crate.
enum { EMPTY_CELL = 68, MARKER = 67 };

// The value's cell on its page (0..99) and the first value of the page.
static int cell_index(int v) { return ((v % 100) + 100) % 100; }
// cell_index takes a positive remainder, so negative values also land on a page. For example, -5
// gives cell 95 with page start -100, and 123 gives cell 23 with start 100. long long keeps v -
// cell from overflowing for values near the bottom of int.
static long long page_start(int v) { return (long long)v - cell_index(v); }
// Ten 32-pixel cells per row from (160, 80). Cell 23 sits at (256, 144).
static int cell_x(int i) { return 160 + 32 * (i % 10); }
static int cell_y(int i) { return 80 + 32 * (i / 10); }

// An index outside ChipGraph's 0..119 gives -1 instead of reading past the array.
static int chip(const GameState& g, int i) { return in_range(i, 0, 119) ? g.ChipGraph[i] : -1; }

static void palette_cursor(const GameState& g, int v) {
    int i = cell_index(v);
    editor_cursor_image(g, cell_x(i), cell_y(i));
}

static void open_palette() {
    // The panel surrounds the grid, which spans 160..480 by 80..400, with a 16-pixel margin.
    editor_panel(144, 64, 496, 416);
    SetBlending(0, 255);
}

// ---- terrain ----------------------------------------------------------------------

struct ChipPic { int chip, dy; };
// The codes lo..hi share one list of pictures. Most entries cover an odd code and its even twin,
// which differ only by the marker.
struct TerrainPics { int lo, hi; ChipPic pics[4]; };

// Bottom picture first; a chip of 0 after the first picture ends the list.
static const TerrainPics TERRAIN_PICS[] = {
    {-6, -6, {{7, 0}}}, {-5, -5, {{3, 0}}},
    {-4, -4, {{17, 0}, {76, -8}, {76, 0}}},
    {-3, -3, {{46, 0}}}, {-2, -2, {{2, 0}}}, {-1, -1, {{1, 0}}}, {0, 0, {{69, 0}}},
    {1, 2, {{0, 0}}}, {3, 4, {{0, 0}, {13, 0}}}, {5, 6, {{0, 0}, {14, 0}}},
    {7, 8, {{32, 0}}}, {9, 10, {{64, 0}}},
    {11, 12, {{42, 0}}}, {13, 14, {{42, 0}, {13, 0}}}, {15, 16, {{42, 0}, {14, 0}}},
    {17, 18, {{65, 0}}}, {19, 20, {{66, 0}}},
    {21, 22, {{51, 0}}}, {23, 24, {{51, 0}, {13, 0}}}, {25, 26, {{51, 0}, {14, 0}}},
    {27, 28, {{53, 0}}}, {29, 30, {{110, 0}}},
    {31, 32, {{57, 0}}}, {33, 34, {{57, 0}, {13, 0}}}, {35, 36, {{57, 0}, {14, 0}}},
    {37, 38, {{60, 0}}}, {39, 40, {{61, 0}}},
    {41, 42, {{59, 0}}}, {43, 44, {{59, 0}, {13, 0}}}, {45, 46, {{59, 0}, {14, 0}}},
    {47, 48, {{69, 0}, {63, 0}}}, {49, 50, {{62, 0}}}, {51, 52, {{78, 0}}},
    {151, 152, {{17, 0}}},
    {153, 154, {{17, 0}, {74, 0}, {70, 0}}}, {155, 156, {{17, 0}, {75, 0}, {70, 0}}},
    {157, 158, {{17, 0}, {74, 0}, {75, 0}, {71, 0}}}, {159, 160, {{17, 0}, {76, 0}, {77, 0}, {71, 0}}},
    {161, 162, {{17, 0}, {74, 0}, {72, 0}}}, {163, 164, {{17, 0}, {75, 0}, {72, 0}}},
    {165, 166, {{17, 0}, {76, 0}, {72, 0}}}, {167, 168, {{17, 0}, {77, 0}, {72, 0}}},
    {169, 170, {{17, 0}, {73, 0}}},
    {171, 171, {{17, 0}, {77, 0}, {77, 8}}}, {172, 172, {{17, 0}, {77, 0}}},
};

// The non-breakable (even) code of a pair carries the marker: on top for
// the blocks, right above the crate for the crates.
static bool marker_last(int code) { return code % 2 == 0 && in_range(code, 2, 50); }
static bool marker_on_crate(int code) { return code % 2 == 0 && in_range(code, 152, 172); }

static void draw_terrain_code(const GameState& g, int code, int x, int y) {
    for (const TerrainPics& t : TERRAIN_PICS) {
        if (!in_range(code, t.lo, t.hi)) continue;
        for (int k = 0; k < 4; k++) {
            // Unused slots of pics are zero, so chip 0 ends the list. The first slot is exempt
            // because codes 1 to 6 use chip 0 as their base picture.
            if (k > 0 && t.pics[k].chip == 0) break;
            DrawImage(x, y + t.pics[k].dy, chip(g, t.pics[k].chip), 1);
            // The crate marker is drawn right after the base picture, so the overlays drawn later
            // cover it.
            if (k == 0 && marker_on_crate(code)) DrawImage(x, y, chip(g, MARKER), 1);
        }
        // The block marker is drawn after every picture, so it lies on top.
        if (marker_last(code)) DrawImage(x, y, chip(g, MARKER), 1);
        // The first matching entry wins. A code that no entry matches draws nothing and leaves the
        // empty cell showing.
        return;
    }
}

void draw_terrain_palette(const GameState& g) {
    open_palette();
    // first stays long long because a page start can fall outside int. first + i is narrowed to
    // int only after the range test.
    long long first = page_start(g.ed_chip);
    // Every cell gets the empty picture first, so codes without pictures still show a cell.
    for (int i = 0; i < 100; i++) DrawImage(cell_x(i), cell_y(i), chip(g, EMPTY_CELL), 1);
    // A hand from a cut may hold any code; only -100..199 have pictures.
    for (int i = 0; i < 100; i++)
        if (first + i >= -100 && first + i <= 199) draw_terrain_code(g, (int)(first + i), cell_x(i), cell_y(i));
    palette_cursor(g, g.ed_chip);
}

// ---- upper layer --------------------------------------------------------------------

void draw_upper_palette(const GameState& g) {
    // Only cells 0 and 1 get pictures. They hold the two upper codes, -100 and -99, because
    // cell_index of those is 0 and 1 on page -100.
    open_palette();
    SetBlending(2, 100);
    // Each of the two pictures is drawn with its own blending, and blending is reset to 0 and 255
    // after each one.
    DrawImage(cell_x(0), cell_y(0), chip(g, 50), 1);
    SetBlending(0, 255);
    SetBlending(2, 180);
    DrawImage(cell_x(1), cell_y(1), g.EGraph[60], 1);
    SetBlending(0, 255);
    for (int i = 2; i < 100; i++) DrawImage(cell_x(i), cell_y(i), chip(g, EMPTY_CELL), 1);
    // The cursor uses the same page arithmetic as the terrain palette, so a hand at -99 marks cell
    // 1.
    palette_cursor(g, g.ed_chip2);
}

// ---- objects ------------------------------------------------------------------------

enum Sheet { SH_NONE, SH_E, SH_CHIP, SH_ETAMA, SH_FA1, SH_FA2, SH_FA3, SH_FA4, SH_DOLL };
enum { FLAT = -1 };   // drawn as stored; any other angle (x 0.0005 rad) turns it

// pics holds three slots. Unused slots are zero, which is SH_NONE, and draw_object_class skips
// them.
struct ObjPic { Sheet sheet; int idx; int angle; };
struct ObjectPics { int cls; ObjPic pics[3]; };

// Angles in ten-thousandths of a radian: 3.141, 1.5705 and 4.7115.
enum { TURN_DOWN = 31410, TURN_RIGHT = 15705, TURN_LEFT = 47115, TURN_NONE = 0 };

// Found by a linear search on cls. A class that is not listed draws the empty cell instead.
static const ObjectPics OBJECT_PICS[] = {
    {0, {{SH_E, 68, FLAT}}}, {1, {{SH_E, 1, FLAT}}}, {2, {{SH_E, 8, FLAT}}},
    {3, {{SH_E, 72, FLAT}}}, {4, {{SH_E, 14, FLAT}}}, {5, {{SH_E, 78, FLAT}}},
    {6, {{SH_E, 21, FLAT}}}, {7, {{SH_E, 24, FLAT}}}, {8, {{SH_E, 28, FLAT}}},
    {9, {{SH_E, 33, FLAT}}}, {10, {{SH_E, 37, FLAT}}}, {11, {{SH_E, 41, FLAT}}},
    {12, {{SH_E, 45, FLAT}}}, {13, {{SH_E, 49, FLAT}}}, {14, {{SH_E, 53, FLAT}}},
    {15, {{SH_ETAMA, 3, FLAT}}}, {16, {{SH_E, 57, FLAT}}},
    {17, {{SH_CHIP, 74, FLAT}, {SH_CHIP, 75, FLAT}, {SH_ETAMA, 3, FLAT}}},
    {18, {{SH_CHIP, 76, FLAT}, {SH_CHIP, 77, FLAT}, {SH_ETAMA, 3, FLAT}}},
    {54, {{SH_FA1, 9, FLAT}}}, {55, {{SH_FA2, 9, FLAT}}}, {56, {{SH_FA3, 9, FLAT}}},
    {57, {{SH_FA4, 9, FLAT}}},
    {300, {{SH_CHIP, 5, FLAT}}}, {301, {{SH_CHIP, 15, FLAT}}}, {302, {{SH_CHIP, 21, FLAT}}},
    {303, {{SH_CHIP, 20, FLAT}}}, {304, {{SH_CHIP, 6, FLAT}}},
    {310, {{SH_CHIP, 28, FLAT}}}, {311, {{SH_CHIP, 29, FLAT}}},
    {314, {{SH_CHIP, 80, FLAT}}}, {315, {{SH_CHIP, 81, FLAT}}}, {316, {{SH_CHIP, 82, FLAT}}},
    {317, {{SH_CHIP, 83, FLAT}}}, {318, {{SH_CHIP, 24, FLAT}}}, {319, {{SH_CHIP, 25, FLAT}}},
    {324, {{SH_E, 64, FLAT}}}, {325, {{SH_CHIP, 16, FLAT}}}, {326, {{SH_CHIP, 18, FLAT}}},
    {328, {{SH_CHIP, 11, FLAT}}}, {329, {{SH_CHIP, 10, FLAT}}}, {330, {{SH_CHIP, 26, FLAT}}},
    {331, {{SH_CHIP, 27, FLAT}}}, {332, {{SH_CHIP, 38, FLAT}}}, {333, {{SH_CHIP, 79, FLAT}}},
    {334, {{SH_CHIP, 97, FLAT}}}, {338, {{SH_CHIP, 96, FLAT}}}, {339, {{SH_CHIP, 95, FLAT}}},
    {340, {{SH_CHIP, 100, FLAT}}}, {341, {{SH_CHIP, 101, FLAT}}}, {342, {{SH_CHIP, 102, FLAT}}},
    {343, {{SH_CHIP, 103, FLAT}}}, {344, {{SH_CHIP, 104, FLAT}}}, {345, {{SH_CHIP, 105, FLAT}}},
    {346, {{SH_CHIP, 106, FLAT}}}, {347, {{SH_CHIP, 107, FLAT}}},
    {348, {{SH_DOLL, 4, FLAT}}}, {349, {{SH_CHIP, 30, FLAT}}},
    {406, {{SH_CHIP, 55, FLAT}, {SH_CHIP, 76, FLAT}}}, {407, {{SH_CHIP, 113, FLAT}, {SH_CHIP, 76, FLAT}}},
    {408, {{SH_CHIP, 114, FLAT}, {SH_CHIP, 76, FLAT}}},
    {416, {{SH_CHIP, 55, FLAT}}}, {417, {{SH_CHIP, 113, FLAT}}}, {418, {{SH_CHIP, 114, FLAT}}},
    {451, {{SH_CHIP, 58, FLAT}, {SH_CHIP, 74, FLAT}, {SH_CHIP, 75, FLAT}}},
    {452, {{SH_CHIP, 58, FLAT}, {SH_CHIP, 76, FLAT}, {SH_CHIP, 77, FLAT}}},
    {480, {{SH_CHIP, 62, FLAT}}}, {481, {{SH_CHIP, 62, FLAT}, {SH_CHIP, 74, FLAT}}},
    {482, {{SH_CHIP, 62, FLAT}, {SH_CHIP, 76, FLAT}}}, {483, {{SH_CHIP, 62, FLAT}, {SH_CHIP, 75, FLAT}}},
    {484, {{SH_CHIP, 62, FLAT}, {SH_CHIP, 77, FLAT}}},
    {501, {{SH_CHIP, 8, FLAT}}}, {502, {{SH_CHIP, 8, TURN_DOWN}}},
    {503, {{SH_CHIP, 8, TURN_RIGHT}}}, {504, {{SH_CHIP, 8, TURN_LEFT}}},
    {509, {{SH_CHIP, 54, TURN_DOWN}}}, {510, {{SH_CHIP, 54, TURN_NONE}}},
    {511, {{SH_CHIP, 54, TURN_RIGHT}}}, {512, {{SH_CHIP, 54, TURN_LEFT}}},
};

static int sheet_handle(const GameState& g, Sheet sheet, int i) {
    // Each sheet is paired with its array length so idx can be range-checked. An index outside the
    // array, or SH_NONE, gives -1.
    struct { const int* arr; int n; } s = {nullptr, 0};
    switch (sheet) {
    case SH_E: s = {g.EGraph, 84}; break;
    case SH_CHIP: s = {g.ChipGraph, 120}; break;
    case SH_ETAMA: s = {g.EtamaGraph, 12}; break;
    case SH_FA1: s = {g.Fa1Graph, 32}; break;
    case SH_FA2: s = {g.Fa2Graph, 32}; break;
    case SH_FA3: s = {g.Fa3Graph, 32}; break;
    case SH_FA4: s = {g.Fa4Graph, 32}; break;
    case SH_DOLL: s = {g.DollGraph, 16}; break;
    default: return -1;
    }
    return in_range(i, 0, s.n - 1) ? s.arr[i] : -1;
}

static void draw_object_pic(const GameState& g, const ObjPic& p, int x, int y) {
    int h = sheet_handle(g, p.sheet, p.idx);
    // A turned picture is drawn around its centre, (x + 16, y + 16) for a 32-pixel cell, at angle
    // / 10000 radians. TURN_DOWN, for example, gives 3.141.
    if (p.angle == FLAT) DrawImage(x, y, h, 1);
    else DrawImageRotoZoom(x + 16, y + 16, 1.0, p.angle / 10000.0, h, 1, 0);
}

static void draw_object_class(const GameState& g, int cls, int x, int y) {
    for (const ObjectPics& o : OBJECT_PICS) {
        if (o.cls != cls) continue;
        for (const ObjPic& p : o.pics)
            if (p.sheet != SH_NONE) draw_object_pic(g, p, x, y);
        return;
    }
    // Reached only when no entry has this class, which includes the -1 passed for classes out of
    // range.
    DrawImage(x, y, chip(g, EMPTY_CELL), 1);
}

void draw_object_palette(const GameState& g) {
    open_palette();
    long long first = page_start(g.ed_obj);
    for (int i = 0; i < 100; i++) {
        long long cls = first + i;
        // Classes outside 0..599 become -1 and show the empty cell. The page starting at -100 is
        // therefore entirely empty cells.
        draw_object_class(g, cls >= 0 && cls <= 599 ? (int)cls : -1, cell_x(i), cell_y(i));
    }
    palette_cursor(g, g.ed_obj);
}
