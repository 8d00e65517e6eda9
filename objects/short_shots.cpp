// The homing shot's steering and the bubble's flood.
#include "game/state.h"
#include "objects/enemy_parts.h"
#include "objects/short_lived_rules.h"
#include "objects/table.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"
#include <cmath>

static const double HOMING_REACH = 128;
static const double HOMING_BAND = 64;
static const double HOMING_TURN = 1.5;

// The zone ahead of the shot: from its centre x to 128 px beyond its front
// edge, and 64 px above its top to 64 px below its bottom; strict edges.
static bool ahead_of_shot(const GameState& g, int k, int l) {
    double x = g.e_x[k], y = g.e_y[k];
    int sx = g.esize_x[k], sy = g.esize_y[k];
    double left = left_of(g, l), right = right_of(g, l);
    double top = top_of(g, l), bottom = bottom_of(g, l);
    if (!(top < y + sy + HOMING_BAND && bottom > y - sy - HOMING_BAND)) return false;
    if (g.esp_x[k] > 0) return left < x + sx + HOMING_REACH && right > x;
    if (g.esp_x[k] < 0) return left < x && x - sx - HOMING_REACH < right;
    return false;
}

void steer_homing_shot(GameState& g, int k) {
    int best = 1000;
    for (int l = 0; l < OBJ_MAX; l++) {
        if (g.esw[l] != 1 || g.eclass[l] < 0 || g.eclass[l] > 99) continue;
        double d = std::fabs(g.e_x[k] - g.e_x[l]) + std::fabs(g.e_y[k] - g.e_y[l]);
        if (!(d < best)) continue;
        best = (int)d;
        if (!ahead_of_shot(g, k, l)) continue;
        if (g.e_y[k] + 4 < g.e_y[l]) g.esp_y[k] = HOMING_TURN;
        else if (g.e_y[k] - 4 > g.e_y[l]) g.esp_y[k] = -HOMING_TURN;
        else g.esp_y[k] = 0;
    }
}

void bubble_flood(GameState& g, int k) {
    static const int STEPS[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    int cx = cell_of(g.e_x[k]), cy = cell_of(g.e_y[k]);
    for (const auto& s : STEPS) {
        int c = cx + s[0], r = cy + s[1];
        if (in_grid(c, r) && tile_passable(map_at(g, c, r, 1))) set_mcd(g, c, r, MCD_WATER);
    }
}
