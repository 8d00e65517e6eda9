// The doll companion of the fifth character and the store room: a walled
// 7 x 5 box off the main path with three priced goods and the keeper.
#include "rooms/gen/gen.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "rooms/cells.h"

enum { DOLL_SLOT = 4, STORE_W = 7, STORE_H = 5 };

// The doll takes fixed slot 4 at the player's start, so this must follow gen_entry_and_exit, which
// sets my_x and my_y.
void gen_companion(GameState& g) {
    if (g.mychar != 4) return;
    spawn_fixed(g, DOLL_SLOT, 348, g.my_x, g.my_y, 0, 0, 0, 0.31, 0, 5, 8);
}

// The box, row by row from its top-left cell.
static const int STORE_BOX[STORE_H][STORE_W] = {
    {0, 7, 7, 7, 7, 7, 7},
    {0, 7, 0, 0, 0, 0, 7},
    {0, -57, 0, 0, 0, 0, 7},
    {-1051, 0, 0, 0, 0, 0, 7},
    {7, 7, 7, 7, 7, 7, 7},
};

struct Good {
    // uses 0 leaves EC_USES unwritten.
    int cls, size_x, size_y, price, uses;
};
static const Good GOODS[22] = {
    {325, 8, 7, 100, 0},     {330, 7, 7, 10000, 0},   {331, 7, 6, 10000, 0},
    {332, 7, 7, 50000, 0},   {314, 12, 12, 5000, 30}, {315, 12, 12, 5000, 30},
    {316, 12, 12, 5000, 30}, {317, 12, 12, 5000, 30}, {333, 8, 8, 1000, 0},
    {336, 8, 8, 10000, 0},   {329, 8, 5, 3000, 0},    {328, 5, 5, 3000, 0},
    {338, 10, 10, 20000, 0}, {339, 7, 7, 10000, 0},   {340, 6, 4, 10000, 0},
    {341, 6, 4, 10000, 0},   {342, 9, 11, 20000, 0},  {343, 9, 9, 20000, 0},
    {344, 8, 8, 20000, 0},   {345, 9, 9, 20000, 0},   {346, 9, 11, 20000, 0},
    {347, 9, 11, 20000, 0},
};

static bool store_fits(const GameState& g, int sx, int sy) {
    for (int x = sx; x < sx + STORE_W; x++)
        for (int y = sy; y < sy + STORE_H; y++) {
            // Any of the 35 box cells with matp 1, or the exit cell, rejects the spot.
            if (matp_at(g, x, y, 0) == 1) return false;
            if (x == g.exit_cx && y == g.exit_cy) return false;
        }
    return true;
}

static void build_store(GameState& g, int sx, int sy) {
    g.shop_cx = sx;
    g.shop_cy = sy;
    for (int r = 0; r < STORE_H; r++)
        for (int c = 0; c < STORE_W; c++) set_map(g, sx + c, sy + r, STORE_BOX[r][c]);
    for (int j = 0; j < 3; j++) {
        // The good is drawn before spawn, so a full table still spends the draw.
        const Good& good = GOODS[RandomUpTo(21)];
        // Goods stand 64, 96 and 128 pixels from the box's left edge, on row 3, the open row over
        // the bottom wall.
        int s = spawn(g, good.cls, 32 * sx + 64 + 32 * j, 32 * sy + 96, 0, 0, 0, 0.31, 0,
                      good.size_x, good.size_y);
        if (s < 0) continue;
        // A price keeps the good through gen_cleanup, which removes objects in the store box whose
        // price is 0.
        g.econd[s][EC_PRICE] = good.price;
        if (good.uses) g.econd[s][EC_USES] = good.uses;
    }
    // The keeper is class 51, which gen_cleanup spares in the store box.
    int k = spawn(g, 51, 32 * sx + 160, 32 * sy + 96, 0, 0, 0, 0.31, 2, 8, 13);
    if (k < 0) return;
    g.econd[k][EC_HP] = 30;
    g.econd[k][EC_MODE] = 30;
}

void gen_store(GameState& g) {
    // When none of the 20 tries fits, the box stays at cell (1, 1) and no store is built.
    g.shop_cx = 1;
    g.shop_cy = 1;
    g.shop_angry = 0;
    for (int t = 0; t < 20; t++) {
        int sx = RandomUpTo(30) + 4;
        int sy = RandomUpTo(27) + 1;
        if (!store_fits(g, sx, sy)) continue;
        build_store(g, sx, sy);
        return;
    }
}
