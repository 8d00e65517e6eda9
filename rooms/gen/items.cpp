// Lying items, the rival figure, and the clean-up that ends a generated
// floor: objects freed in the store box and the second box, start
// positions, fake crates in both boxes and lava off the main path.
#include "rooms/gen/gen.h"
#include "game/int_steps.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

static const Draw FLOOR_DRAW = {40, 1, 31, 2};

struct ItemGroup {
    int cls, tries, size_x, size_y;
    bool book;  // only for the fourth character; 1..20 uses
};
static const ItemGroup ITEM_GROUPS[15] = {
    {200, 30, 3, 3, false},   {201, 30, 6, 6, false},   {202, 30, 6, 6, false},
    {203, 20, 6, 6, false},   {204, 10, 6, 6, false},   {310, 20, 6, 6, false},
    {311, 40, 7, 7, false},   {314, 30, 12, 12, true},  {315, 30, 12, 12, true},
    {316, 30, 12, 12, true},  {317, 30, 12, 12, true},  {318, 15, 8, 7, false},
    {325, 50, 8, 7, false},   {233, 30, 8, 8, false},   {349, 30, 8, 8, false},
};

// A floor try: a block with an open cell above it, the object in that cell.
static bool floor_try(const GameState& g, double& px, double& py) {
    int x, y;
    draw_cell(FLOOR_DRAW, x, y);
    px = 32 * x;
    py = 32 * y - 32;
    return pattern_fits(g, PAT_FLOOR, x, y);
}

// The draws that follow a fitting try are made whether or not the table had
// a free slot for its object, so the order of draws never depends on it.
static void lying_items(GameState& g) {
    for (const ItemGroup& it : ITEM_GROUPS) {
        if (it.book && g.mychar != 3) continue;
        for (int t = 0; t < it.tries; t++) {
            double x, y;
            if (!floor_try(g, x, y)) continue;
            int s = spawn(g, it.cls, x, y, 0, 0, 0, 0.31, 0, it.size_x, it.size_y);
            if (!it.book) continue;
            int uses = RandomUpTo(19) + 1;
            if (s >= 0) g.econd[s][EC_USES] = uses;
        }
    }
}

// Deeper floors and harder difficulties favour the later characters; never
// the player's own. A difficulty from the settings file may be huge: the
// bound is worked out in 64 bits and held within the int range.
static int rival_class(const GameState& g) {
    int m = clamp_to_int(((long long)g.diff + 1) * g.stage);
    if (RandomUpTo(m) >= 24) return g.mychar == 4 ? 83 : 84;
    if (RandomUpTo(m) >= 12) return g.mychar == 3 ? 82 : 83;
    return g.mychar == 2 ? 81 : 82;
}

static void rival(GameState& g) {
    for (int t = 0; t < 15; t++) {
        double x, y;
        if (!floor_try(g, x, y)) continue;
        int s = spawn(g, 82, x, y, 0, 0, 0, 0.31, 2, 8, 14);
        int cls = rival_class(g);
        if (s < 0) return;
        g.econd[s][EC_HP] = 5;
        g.econd[s][EC_MODE] = 20;
        g.eclass[s] = cls;
        return;
    }
}

void gen_items(GameState& g) {
    lying_items(g);
    rival(g);
}

// ---- clean-up ------------------------------------------------------------------------------

static bool in_box(double x, double y, int cx, int cy) {
    return x >= 32 * cx && x <= 32 * cx + 192 && y >= 32 * cy && y <= 32 * cy + 128;
}

static void cleanup_objects(GameState& g) {
    for (int s = 0; s < OBJ_MAX; s++) {
        if (in_box(g.e_x[s], g.e_y[s], g.shop_cx, g.shop_cy) && g.econd[s][EC_PRICE] == 0 &&
            g.eclass[s] != 51)
            remove_object(g, s);
        if (in_box(g.e_x[s], g.e_y[s], g.room2_cx, g.room2_cy)) remove_object(g, s);
        g.e0_x[s] = g.e_x[s];
        g.e0_y[s] = g.e_y[s];
    }
}

static bool in_cell_box(int x, int y, int cx, int cy) {
    return x >= cx && x <= cx + 6 && y >= cy && y <= cy + 4;
}

static void cleanup_cells(GameState& g) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            bool boxed = in_cell_box(x, y, g.shop_cx, g.shop_cy) || in_cell_box(x, y, g.room2_cx, g.room2_cy);
            if (boxed && cell_at(g, x, y) == TILE_FAKE_CRATE) set_map(g, x, y, 0);
            if (passable_at(g, x, y) && mcd_lava(mcd_at(g, x, y, 0)) && matp_at(g, x, y, 0) == 1)
                set_mcd(g, x, y, 0);
        }
}

void gen_cleanup(GameState& g) {
    cleanup_objects(g);
    cleanup_cells(g);
}
