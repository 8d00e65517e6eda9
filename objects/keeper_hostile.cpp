// The hostile store keeper and shrine keeper: they run at the player, jump
// at walls, and fire a volley (the store keeper) or throw a creature or a
// bomb (the shrine keeper) when the player is level with them.
#include "objects/keeper_rules.h"
#include "game/game.h"
#include "game/state.h"
#include "objects/enemy_parts.h"
#include "objects/table.h"
#include "platform/platform.h"

static bool hostile(const GameState& g, int k) {
    return g.econd[k][EC_HIT] == 0 && g.econd[k][EC_HP] >= 1 && mode_units(g, k) == 1;
}

// Its wall on the side it faces, standing, with ground under it.
static bool faces_wall(const GameState& g, int k, int ang, double dx) {
    return solid_at(g, g.e_x[k] + dx, g.e_y[k]) && g.eang[k] == ang && standing(g, k) &&
           solid_at(g, g.e_x[k], g.e_y[k] + g.esize_y[k] + 1.0);
}

static void run_and_jump(GameState& g, int k) {
    if (g.etime[k] % 30 == 0) {
        if (g.e_x[k] < g.my_x) { g.esp_x[k] = 2.0; g.eang[k] = 0; }
        else { g.esp_x[k] = -2.0; g.eang[k] = 2; }
    }
    if (faces_wall(g, k, 0, 32.0)) g.esp_y[k] = -(RandomUpTo(40) * 0.1) - 6.0;
    if (faces_wall(g, k, 2, -32.0)) g.esp_y[k] = -(RandomUpTo(40) * 0.1) - 6.0;
}

// Every 30 frames, with the player alive and level with it within 320 px.
static bool may_fire(const GameState& g, int k) {
    return g.etime[k] % 30 == 0 && player_near(g, k, 320.0, 32.0) && g.mycd[MC_LIFE] >= 1;
}

// A random speed of base + 0 .. spread/10 away from the keeper in its facing.
static double forward_speed(const GameState& g, int k, int spread, double base) {
    double v = RandomUpTo(spread) * 0.1;
    return g.eang[k] == 0 ? v + base : -v - base;
}

void hostile_store_keeper(GameState& g, int k) {
    if (g.eclass[k] != 51 || !hostile(g, k)) return;
    run_and_jump(g, k);
    if (!may_fire(g, k)) return;
    for (int i = 0; i < 5; i++) {
        double vx = forward_speed(g, k, 30, 5.0);
        double vy = RandomUpTo(20) * 0.1 - 1.0;
        spawn(g, 561, g.e_x[k], g.e_y[k], vx, vy, 0.0, 0.0, 0, 3, 3, -10);
    }
    play_se(g, SE_VOLLEY);
}

void hostile_shrine_keeper(GameState& g, int k) {
    static const int THROWN[3][3] = {{108, 10, 11}, {7, 10, 11}, {1, 8, 6}};
    if (g.eclass[k] != 52 || !hostile(g, k)) return;
    run_and_jump(g, k);
    if (!may_fire(g, k)) return;
    int n = RandomUpTo(2);
    if (n < 0 || n > 2) n = 0;
    int ang = g.eang[k] == 0 ? 0 : 2;
    double vx = forward_speed(g, k, 30, 3.0);
    double vy = -(RandomUpTo(60) * 0.1) - 2.0;
    int s = spawn(g, THROWN[n][0], g.e_x[k], g.e_y[k], vx, vy, 0.0, 0.31, ang, THROWN[n][1],
                  THROWN[n][2], -10);
    if (s >= 0) g.econd[s][EC_HP] = 1;
    play_se(g, SE_THROW);
}
