// Walking: the horizontal speed from the direction buttons, on ordinary
// floors at once and on ice by small steps, and the title room's top exit.
#include "game/game.h"
#include "game/state.h"
#include "objects/table.h"
#include "player/stretches.h"
#include "rooms/cells.h"

enum { TILE_ICE = 27 };

struct WalkSpeeds {
    double speed, fast, ice_step;  // fast: with the blue medicine (digit 3)
};

static WalkSpeeds walk_speeds(int mychar) {
    if (mychar == 1) return {3.5, 5.0, 0.05};
    if (mychar == 3) return {1.5, 3.0, 0.025};
    return {2.5, 4.0, 0.025};
}

static double walking_speed(const GameState& g) {
    WalkSpeeds w = walk_speeds(g.mychar);
    return equip_digit(g, 3) ? w.fast : w.speed;
}

// Ice under either foot in the row below, while standing, for a character
// that slides and without the blue charm. The unbreakable ice does not count.
static bool on_ice(const GameState& g) {
    int r = g.my_cy + 1;
    bool ice = map_at(g, cell_of(g.my_x - 8.0), r, 0) == TILE_ICE ||
               map_at(g, cell_of(g.my_x + 8.0), r, 0) == TILE_ICE;
    return ice && g.mysp_y == 0.0 && g.mychar != 2 && equip_digit(g, 9) == 0;
}

static void cut_small_speed(GameState& g) {
    if (g.mysp_x >= -0.1 && g.mysp_x <= 0.1) g.mysp_x = 0.0;
}

static void normal_rule(GameState& g) {
    double v = walking_speed(g);
    if (g.key_r >= 1 && upright(g)) {
        g.mysp_x = v;
        g.myang = 0;
    } else if (g.key_l >= 1 && upright(g)) {
        g.mysp_x = -v;
        g.myang = 2;
    } else {
        g.mysp_x *= equip_digit(g, 9) ? 0.1 : 0.85;
        cut_small_speed(g);
    }
}

// On ice the speed grows by one step while it is not above the walking
// speed, so it may overshoot by that step.
static void ice_rule(GameState& g) {
    double v = walking_speed(g);
    double step = walk_speeds(g.mychar).ice_step;
    if (g.key_r >= 1 && upright(g)) {
        if (g.mysp_x <= v) g.mysp_x += step;
        g.myang = 0;
    } else if (g.key_l >= 1 && upright(g)) {
        if (g.mysp_x >= -v) g.mysp_x -= step;
        g.myang = 2;
    } else {
        g.mysp_x *= 0.99;
        cut_small_speed(g);
    }
}

void walk(GameState& g) {
    if (on_ice(g)) ice_rule(g);
    else normal_rule(g);
}

bool title_exit(GameState& g) {
    if (g.stage != STAGE_TITLE || g.my_y >= 16.0) return false;
    quit_game(g, 0);
    return true;
}
