// Moving blocks, crushers, beams and spike shooters. The rules only set
// speeds, accelerations and sizes; passes 2 and 3 move the objects and stop
// them at walls.
#include "objects/kinds.h"
#include "game/state.h"
#include "objects/enemy_parts.h"
#include "objects/table.h"
#include "objects/trap_rules.h"

enum { CLS_MOVING_BLOCK_H = 451, CLS_MOVING_BLOCK_V = 452 };

static const double CRUISE = 1;
static const double BRAKE = 0.015;
static const double LOOK_AHEAD = 48;

// A ping-pong block along one axis (dx, dy a unit step): it cruises at
// 1 px/frame, brakes when a solid cell lies 48 px ahead, runs through 0 and
// cruises back. A look-ahead cell beyond the grid counts as solid.
static void ping_pong(GameState& g, int k, double& sp, double& ac, int dx, int dy) {
    if (g.esp_x[k] == 0 && g.esp_y[k] == 0 && g.eac_x[k] == 0 && g.eac_y[k] == 0) sp = CRUISE;
    double x = g.e_x[k], y = g.e_y[k];
    if (solid_at(g, x + LOOK_AHEAD * dx, y + LOOK_AHEAD * dy) && ac == 0) ac = -BRAKE;
    if (solid_at(g, x - LOOK_AHEAD * dx, y - LOOK_AHEAD * dy) && ac == 0) ac = BRAKE;
    if (ac == -BRAKE && sp < -CRUISE) {
        sp = -CRUISE;
        ac = 0;
    }
    if (ac == BRAKE && sp > CRUISE) {
        sp = CRUISE;
        ac = 0;
    }
}

void moving_block_rules(GameState& g, int k) {
    if (g.eclass[k] == CLS_MOVING_BLOCK_H) ping_pong(g, k, g.esp_x[k], g.eac_x[k], 1, 0);
    if (g.eclass[k] == CLS_MOVING_BLOCK_V) ping_pong(g, k, g.esp_y[k], g.eac_y[k], 0, 1);
}

void block_trap_rules(GameState& g, int k) {
    if (k < 0 || k >= OBJ_MAX) return;
    moving_block_rules(g, k);
    crusher_rules(g, k);
    beam_rules(g, k);
    spike_shooter_rules(g, k);
}
