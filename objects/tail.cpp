// The end of every visit of pass 1: the side walls of the level, water,
// lava, and resting unpaid things turning back into pickups.
#include "objects/kinds.h"
#include "game/game.h"
#include "game/state.h"
#include "objects/hits.h"
#include "objects/table.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

enum { CLS_LEAPER = 13, CLS_JUMPER = 14 };

static const double WALL_RIGHT = 1328, WALL_LEFT = -16;

// The liquid of the cell of a point; outside the grid there is none.
static int liquid_at(const GameState& g, double x, double y) {
    return mcd_at(g, cell_of(x), cell_of(y), 0);
}

static void side_walls(GameState& g, int k) {
    if (!in_range(g.eclass[k], 0, 399)) return;
    if (g.e_x[k] > WALL_RIGHT) {
        g.e_x[k] = WALL_RIGHT - 1;
        g.esp_x[k] = -g.esp_x[k];
        g.eang[k] = 2;
    }
    if (g.e_x[k] < WALL_LEFT) {
        g.e_x[k] = WALL_LEFT + 1;
        g.esp_x[k] = -g.esp_x[k];
        g.eang[k] = 0;
    }
}

// Water slows a sinking thing, splashes on entry and drags things in flight.
static void water(GameState& g, int k) {
    int cls = g.eclass[k];
    if (!in_range(cls, 0, 399) || !mcd_water(liquid_at(g, g.e_x[k], g.e_y[k]))) return;
    if (g.esp_y[k] > 0.5) g.esp_y[k] = g.esp_y[k] + (0.5 - g.esp_y[k]) * 0.5;
    if (!mcd_water(liquid_at(g, g.e0_x[k], g.e0_y[k]))) play_se(g, SE_SPLASH);
    double vx = g.esp_x[k] < 0 ? -g.esp_x[k] : g.esp_x[k];
    if (in_range(cls, 100, 299) && vx > 0.5) g.esp_x[k] -= 0.01 * g.esp_x[k];
}

// Lava burns creatures (leapers and jumpers excepted), stops things in
// flight and floats resting things up 0.05 px per frame.
static void lava(GameState& g, int k) {
    if (!mcd_lava(liquid_at(g, g.e_x[k], g.e_y[k]))) return;
    int cls = g.eclass[k];
    if (cls == CLS_LEAPER || cls == CLS_JUMPER) return;
    if (in_range(cls, 0, 99)) {
        g.econd[k][EC_HIT] = 1;
        g.econd[k][EC_HP] -= 10;
    }
    if (in_range(cls, 100, 199)) g.eclass[k] = cls + 200;
    if (in_range(g.eclass[k], 200, 399)) {
        g.esp_x[k] = 0;
        g.esp_y[k] = 0;
        g.e_y[k] -= g.eac_y[k] + 0.05;
    }
}

// An unpriced resting gold or good becomes its pickup (not in a frame that
// has already left the play scene).
static void landed_back_to_pickup(GameState& g, int k) {
    if (g.econd[k][EC_PRICE] != 0 || g.scene != SCENE_PLAY) return;
    if (in_range(g.eclass[k], 300, 304)) g.eclass[k] -= 100;
    if (in_range(g.eclass[k], 327, 347)) g.eclass[k] -= 100;
}

void pass1_tail(GameState& g, int k) {
    if (k < 0 || k >= OBJ_MAX) return;
    side_walls(g, k);
    water(g, k);
    lava(g, k);
    landed_back_to_pickup(g, k);
}
