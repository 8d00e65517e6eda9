// Walkers, the random walker, the ceiling dropper and the fast walker.
#include "objects/enemy_rules.h"
#include "game/game.h"
#include "game/state.h"
#include "objects/enemy_parts.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

void walker_rule(GameState& g, int k) {
    ease_speed(g, k, 0.8);
    ledge_turn(g, k);
}

// Starts or stops now and then; a start picks its way by a coin, whatever
// the facing was.
void random_walker_rule(GameState& g, int k) {
    if (g.etime[k] % 60 == 0 && chance_in(3) && standing(g, k)) {
        if (coin() == 0) { g.esp_x[k] = 1.0; g.eang[k] = 0; }
        else { g.esp_x[k] = -1.0; g.eang[k] = 2; }
    }
    if (g.etime[k] % 60 == 0 && chance_in(3) && standing(g, k)) g.esp_x[k] = 0.0;
    ledge_turn(g, k);
    if (g.esp_y[k] >= 1.0 && solid_at(g, g.e_x[k], g.e_y[k] + 22.0)) g.esp_x[k] = 0.0;
}

static void dropper_cling(GameState& g, int k) {
    if (g.etime[k] % 120 == 0 && chance_in(3))
        g.esp_x[k] = coin() == 0 ? 0.2 : -0.2;
    if (g.etime[k] % 120 == 0 && chance_in(3)) g.esp_x[k] = 0.0;
    // Creeps along the ceiling and turns where it ends.
    int above = cell_of(g.e_y[k]) - 1;
    if (tile_passable(map_at(g, cell_of(g.e_x[k] + 2.0), above, 1)) ||
        tile_passable(map_at(g, cell_of(g.e_x[k] - 2.0), above, 1)))
        g.esp_x[k] = -g.esp_x[k];
    if (player_in_zone(g, left_of(g, k) + 4.0, right_of(g, k) - 4.0, top_of(g, k),
                       bottom_of(g, k) + 224.0)) {
        g.esp_x[k] = 0.0;
        g.esp_y[k] = 0.1;
        g.eac_y[k] = 0.1;
        g.econd[k][EC_SUB] = 1;
    }
}

static void dropper_hop(GameState& g, int k) {
    if (!standing(g, k)) return;
    double below = bottom_of(g, k) + 8.0;
    if (solid_at(g, right_of(g, k), below) || solid_at(g, left_of(g, k), below)) {
        g.esp_x[k] = RandomUpTo(20) * 0.1 - 1.0;
        g.esp_y[k] = -(RandomUpTo(40) * 0.1) - 1.01;
    }
}

void ceiling_dropper_rule(GameState& g, int k) {
    if (g.econd[k][EC_SUB] == 0) dropper_cling(g, k);
    if (g.econd[k][EC_SUB] == 1) dropper_hop(g, k);
}

// One try at an open cell near the player; no test of the ground below.
static void fast_walker_teleport(GameState& g, int k) {
    int c = g.my_cx - 9 + RandomUpTo(18);
    int r = g.my_cy - 7 + RandomUpTo(14);
    if (c < 1 || c > 40 || r < 1 || r > 31) return;
    if (!tile_passable(map_at(g, c, r, 1))) return;
    g.e_x[k] = 32.0 * c;
    g.e_y[k] = 32.0 * r;
    play_se(g, SE_THROW);
}

void fast_walker_rule(GameState& g, int k) {
    ease_speed(g, k, 3.6);
    ledge_turn(g, k);
    if (g.econd[k][EC_HURT] == 10) fast_walker_teleport(g, k);
}
