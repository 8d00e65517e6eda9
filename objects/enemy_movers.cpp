// The fish, the bouncers, the four-way mover and the two patrollers.
#include "objects/enemy_rules.h"
#include "game/state.h"
#include "objects/enemy_parts.h"
#include "objects/table.h"
#include "platform/platform.h"
#include <cmath>

enum { FISH_SWIM = 0, FISH_CHASE = 1, FISH_ASHORE = 9 };

// Out of water it falls and flops while it lies on solid ground; back in
// water it swims again.
static void fish_ashore(GameState& g, int k) {
    if (solid_at(g, g.e_x[k], g.e_y[k] + 8.0)) {
        g.esp_x[k] = RandomUpTo(20) * 0.1 - 1.0;
        g.esp_y[k] = -(RandomUpTo(30) * 0.1);
        g.eang[k] = 2 * RandomUpTo(1);
    }
    if (water_at(g, g.e_x[k], g.e_y[k])) {
        g.eac_y[k] = 0.0;
        g.econd[k][EC_SUB] = FISH_SWIM;
    }
}

void fish_rule(GameState& g, int k) {
    if (g.econd[k][EC_SUB] == FISH_SWIM) {
        if (std::fabs(g.esp_y[k]) >= 0.5) g.esp_y[k] *= 0.9;
        else g.esp_y[k] = 0.0;
        if (std::fabs(g.esp_x[k]) > 0.6) g.esp_x[k] *= 0.9;
    }
    if (!water_at(g, g.e_x[k], g.e_y[k]) && g.econd[k][EC_SUB] < 2) {
        g.eac_y[k] = 0.1;
        g.econd[k][EC_SUB] = FISH_ASHORE;
    }
    if (g.econd[k][EC_SUB] == FISH_ASHORE) fish_ashore(g, k);
}

static double clamp2(double v) { return v < -2.0 ? -2.0 : (v > 2.0 ? 2.0 : v); }

// Every 60 frames it pulls toward the player on each axis where the two differ.
static void chase_pull(GameState& g, int k) {
    if (g.my_x < g.e_x[k]) { g.eang[k] = 2; g.eac_x[k] = -0.02; }
    else if (g.e_x[k] < g.my_x) { g.eang[k] = 0; g.eac_x[k] = 0.02; }
    if (g.my_y < g.e_y[k]) g.eac_y[k] = -0.02;
    else if (g.e_y[k] < g.my_y) g.eac_y[k] = 0.02;
}

void chasing_fish_rule(GameState& g, int k) {
    if (g.econd[k][EC_SUB] == FISH_SWIM &&
        player_in_zone(g, left_of(g, k) - 160.0, right_of(g, k) + 160.0, top_of(g, k) - 160.0,
                       bottom_of(g, k) + 160.0) &&
        g.etime[k] % 120 == 0)
        g.econd[k][EC_SUB] = FISH_CHASE;
    if (g.econd[k][EC_SUB] != FISH_CHASE) return;
    if (g.etime[k] % 60 == 0) chase_pull(g, k);
    g.esp_x[k] = clamp2(g.esp_x[k]);
    g.esp_y[k] = clamp2(g.esp_y[k]);
    // It turns back down at the surface.
    if (!water_at(g, g.e_x[k], g.e_y[k] - 8.0)) g.esp_y[k] = -g.esp_y[k];
}

// A bouncer that stands still sets off diagonally; its first hit makes it fall.
static void bouncer_rule(GameState& g, int k, double v) {
    if (g.econd[k][EC_HP] < 1 || g.econd[k][EC_SUB] != 0) return;
    if (g.esp_x[k] == 0.0 && g.esp_y[k] == 0.0) g.esp_x[k] = g.esp_y[k] = v;
    if (g.econd[k][EC_HP] < 31) {
        g.econd[k][EC_SUB] = 1;
        g.esp_y[k] = 0.1;
        g.eac_y[k] = 0.2;
    }
}

void slow_bouncer_rule(GameState& g, int k) { bouncer_rule(g, k, 0.8); }
void fast_bouncer_rule(GameState& g, int k) { bouncer_rule(g, k, 1.6); }

// A falling bouncer that has landed (or rises) blows up, unless it lies at
// the very bottom of the map.
void bouncer_landing(GameState& g, int k) {
    if (g.econd[k][EC_HP] < 1 || g.econd[k][EC_SUB] != 1 || g.esp_y[k] > 0.0) return;
    remove_object(g, k);
    if (g.e_y[k] < 1056.0) spawn(g, 540, g.e_x[k], g.e_y[k], 0.0, 0.0, 0.0, 0.0, 0, 4, 5, 0);
}

void four_way_mover_rule(GameState& g, int k) {
    static const double SPEED[4][2] = {{2.0, 0.0}, {0.0, 2.0}, {-2.0, 0.0}, {0.0, -2.0}};
    int t = g.etime[k] % 128;
    if (t == 64) {
        int n = RandomUpTo(3);
        if (n < 0 || n > 3) n = 0;
        g.eang[k] = n;
        g.esp_x[k] = SPEED[n][0];
        g.esp_y[k] = SPEED[n][1];
    }
    if (t == 80) g.esp_x[k] = g.esp_y[k] = 0.0;
}

void horizontal_patroller_rule(GameState& g, int k) {
    if (g.esp_x[k] != 0.0 || g.esp_y[k] != 0.0) return;
    g.esp_x[k] = 0.5;
    g.eang[k] = 0;
}

void vertical_patroller_rule(GameState& g, int k) {
    if (g.esp_x[k] != 0.0 || g.esp_y[k] != 0.0) return;
    g.esp_y[k] = 0.5;
    g.eang[k] = 1;
}
