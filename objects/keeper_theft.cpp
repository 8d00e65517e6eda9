// The store theft: an unpaid good outside the store, the player outside it
// with an unpaid good in the hands, or a lit bomb lying in it. From then on
// every good the pass reaches loses its price and becomes its pickup, and
// the keeper at its store turns hostile.
#include "objects/keeper_rules.h"
#include "game/state.h"
#include "objects/table.h"
#include "player/player.h"

bool in_store_box(const GameState& g, double x, double y) {
    double ox = 32.0 * g.shop_cx, oy = 32.0 * g.shop_cy;
    return ox + 16.0 < x && x < ox + 208.0 && oy - 16.0 < y && y < oy + 144.0;
}

int mode_units(const GameState& g, int k) { return g.econd[k][EC_MODE] % 10; }
int mode_tens(const GameState& g, int k) { return (g.econd[k][EC_MODE] / 10) % 10; }

void theft_test(GameState& g, int k) {
    if (g.shop_angry != 0) return;
    if (g.econd[k][EC_PRICE] >= 1) {
        if (!in_store_box(g, g.e_x[k], g.e_y[k])) g.shop_angry = 1;
    } else if (g.mycd[MC_HELD_PRICE] >= 1) {
        if (!in_store_box(g, g.my_x, g.my_y)) g.shop_angry = 1;
    } else if (g.eclass[k] == 320 && in_store_box(g, g.e_x[k], g.e_y[k])) {
        g.shop_angry = 1;
    }
}

// A priced good resting (327..345) or in flight (127..145) becomes its
// pickup; a charm only loses its price.
static void free_good(GameState& g, int k) {
    g.econd[k][EC_PRICE] = 0;
    int cls = g.eclass[k];
    if (cls >= 327 && cls <= 345) g.eclass[k] = cls - 100;
    else if (cls >= 127 && cls <= 145) g.eclass[k] = cls + 100;
}

// The good in the hands drops at the player's centre as its pickup, to be
// collected by the next contact test; a charm stays in the hands, free.
static void free_held_good(GameState& g) {
    int held = g.mycd[MC_HELD];
    if (held < 327 || held > 345) {
        g.mycd[MC_HELD_PRICE] = 0;
        return;
    }
    // With the table full the good stays in the hands, priced, until a slot frees.
    if (spawn(g, held - 100, g.my_x, g.my_y, 0.0, 0.0, 0.0, 0.31, 0, 7, 6, 0) < 0) return;
    clear_carried(g);
}

void theft_consequences(GameState& g, int k) {
    if (g.shop_angry < 1) return;
    if (g.econd[k][EC_PRICE] >= 1) free_good(g, k);
    if (g.mycd[MC_HELD_PRICE] >= 1) free_held_good(g);
    if (g.eclass[k] == 51 && mode_tens(g, k) == 3) {
        g.etime[k] = 0;
        g.econd[k][EC_MODE] = 51;
    }
}
