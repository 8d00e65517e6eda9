/*
 * Answers the questions the enemy rules ask about slot k each frame: whether a world point falls
 * in a solid or a water cell, whether the player is inside a zone, where the slot's box edges lie,
 * and random chances. ease_speed and ledge_turn change only esp_x, and ledge_turn also eang.
 * ledge_turn turns a creature only while standing reports a vertical speed of exactly 0, so a
 * creature in the air never turns.
 */
#include "objects/enemy_parts.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

bool solid_at(const GameState& g, double x, double y) {
    // Layer 1 of the map is the one tested for solidity; water_at reads layer 0 of the mcd grid
    // instead.
    return tile_solid(map_at(g, cell_of(x), cell_of(y), 1));
}

bool water_at(const GameState& g, double x, double y) {
    return mcd_water(mcd_at(g, cell_of(x), cell_of(y), 0));
}

bool player_in_zone(const GameState& g, double x1, double x2, double y1, double y2) {
    // Uses the player's half sizes, so any overlap of the player's box counts, unlike player_near,
    // which tests only the centre.
    return g.my_x - g.mysize_x < x2 && g.my_x + g.mysize_x > x1 &&
           g.my_y - g.mysize_y < y2 && g.my_y + g.mysize_y > y1;
}

double left_of(const GameState& g, int k) { return g.e_x[k] - g.esize_x[k]; }
double right_of(const GameState& g, int k) { return g.e_x[k] + g.esize_x[k]; }
double top_of(const GameState& g, int k) { return g.e_y[k] - g.esize_y[k]; }
double bottom_of(const GameState& g, int k) { return g.e_y[k] + g.esize_y[k]; }

bool standing(const GameState& g, int k) { return g.esp_y[k] == 0.0; }

bool chance_in(int n) { return RandomUpTo(n - 1) == 0; }
int coin() { return RandomUpTo(1); }

bool player_near(const GameState& g, int k, double dx, double dy) {
    return g.e_x[k] - dx < g.my_x && g.my_x < g.e_x[k] + dx &&
           g.e_y[k] - dy < g.my_y && g.my_y < g.e_y[k] + dy;
}

void ease_speed(GameState& g, int k, double v) {
    double target;
    if (g.eang[k] == 0) target = v;
    else if (g.eang[k] == 2) target = -v;
    else return;
    // The step closes a tenth of the gap each frame: with v 0.8 and esp_x 0 it goes 0.08, then
    // 0.152, and so on toward 0.8.
    if (g.esp_x[k] != target) g.esp_x[k] += (target - g.esp_x[k]) * 0.1;
}

static void turn_round(GameState& g, int k, int ang) {
    g.esp_x[k] = -g.esp_x[k];
    g.eang[k] = ang;
}

// The right-hand test looks at the column 10 px right of the centre in the
// row below; when that cell is open the left-hand test is not made, so a
// creature facing left walks on over it.
void ledge_turn(GameState& g, int k) {
    // The row one below the centre's cell: with e_y 64 it gives 80 / 32 = 2, plus 1, which is row
    // 3. With e_x 100, cr is 94 / 32 + 1 = 3, the cell holding x 110.
    int r = (int)((g.e_y[k] + 16.0) / 32.0) + 1;
    int cr = (int)((g.e_x[k] - 6.0) / 32.0) + 1;
    if (tile_passable(map_at(g, cr, r, 1)) && standing(g, k)) {
        if (g.eang[k] == 0) turn_round(g, k, 2);
        return;
    }
    // The cell holding e_x - 10: with e_x 100, (138 / 32) - 1 = 3, the cell holding x 90.
    int cl = (int)((g.e_x[k] + 38.0) / 32.0) - 1;
    if (tile_passable(map_at(g, cl, r, 1)) && standing(g, k) && g.eang[k] == 2)
        turn_round(g, k, 0);
}

