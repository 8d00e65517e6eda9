#include "objects/bomb_blast.h"
#include "game/game.h"
#include "game/state.h"
#include "objects/burst.h"
#include "objects/hits.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

enum { CLS_GOLD_100_PICKUP = 200, CLS_GOLD_500_PICKUP = 201 };

// The ore blocks of every theme: 3, 5, 13, 15 .. 43, 45.
static bool ore_code(int code) { return code <= 50 && (code % 10 == 3 || code % 10 == 5); }

// One coin scattered over a cell-sized square around the blasted cell's
// place relative to the explosion; x is drawn before y.
static void drop_coin(GameState& g, int k, int i, int j, int cls, int half) {
    double x = g.e_x[k] + 32 * i + RandomUpTo(32) - 16;
    double y = g.e_y[k] + 32 * j + RandomUpTo(32) - 16;
    spawn(g, cls, x, y, 0, 0, 0, 0.31, 0, half, half);
}

static void blast_cell(GameState& g, int k, int i, int j) {
    int c = cell_of(g.e_x[k]) + i, r = cell_of(g.e_y[k]) + j;
    if (c < 1 || c > 40 || r < 1 || r > 32) return;  // the outer ring stays
    int code = map_at(g, c, r, 0);
    if (tile_blast_proof(code) || code == 0) return;
    if (code < 0) {                                   // ladders, ropes, signs, levers...
        set_map(g, c, r, 0);
        return;
    }
    if (!tile_breakable(code)) return;                // even codes survive
    if (ore_code(code)) {
        for (int n = 0; n < 3; n++) drop_coin(g, k, i, j, CLS_GOLD_100_PICKUP, 3);
        drop_coin(g, k, i, j, CLS_GOLD_500_PICKUP, 6);
    }
    set_map(g, c, r, 0);
}

void explosion_goes_off(GameState& g, int k) {
    for (int i = -2; i <= 2; i++)
        for (int j = -2; j <= 2; j++) {
            int d = (i < 0 ? -i : i) + (j < 0 ? -j : j);
            if (d <= 2) blast_cell(g, k, i, j);
        }
    burst_debris(g, g.e_x[k], g.e_y[k], 4);
    play_se(g, SE_EXPLOSION);
}
