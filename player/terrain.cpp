// The terrain around the player after the horizontal step: locked doors,
// walls with the ledge grab, and getting onto, up and off ladders.
#include "game/game.h"
#include "game/state.h"
#include "objects/table.h"
#include "player/stretches.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

enum { TILE_LOCK = 48, KEY = 324, SOLID_OUTSIDE = 1 };

// Cells beyond the grid read as solid for the terrain rules.
static int terrain(const GameState& g, int c, int r) { return map_at(g, c, r, SOLID_OUTSIDE); }

// The cell at the player's body, and the one below its centre's row.
static int body_row(const GameState& g) { return (int)((g.my_y + 32.0) / 32.0) - 1; }
static int below_row(const GameState& g) { return (int)(g.my_y / 32.0) + 1; }
static int body_cell(const GameState& g) { return terrain(g, cell_of(g.my_x), body_row(g)); }

static void unlock(GameState& g, int i, int j) {
    if (g.map[i][j] != TILE_LOCK || g.mycd[MC_HELD] != KEY) return;
    set_map(g, i, j, 0);
    clear_carried(g);
    play_se(g, SE_UNLOCK);
}

// Open space above the player's own cell and above the wall cell, falling,
// free: the player hangs from the wall's top edge.
static void ledge_grab(GameState& g, int i, int j) {
    if (g.my_y < 32.0 * j - 16.0 || g.my_y > 32.0 * j - 10.0) return;
    if (terrain(g, cell_of(g.my_x), cell_of(g.my_y) - 1) > 0 || terrain(g, i, j - 1) > 0) return;
    if (g.mysp_y <= 0.0 || g.mycd[MC_STATE] != 0 || g.no_hang != 0) return;
    g.mysp_x = g.mysp_y = g.myac_y = 0.0;
}

static void wall(GameState& g, int i, int j) {
    double cx = 32.0 * i;
    if (cx > g.my_x) g.my_x = cx - 16.0 - g.mysize_x;
    else if (cx < g.my_x) g.my_x = cx + 16.0 + g.mysize_x;
    if (g.mycd[MC_STATE] > 0 && (g.mysp_x >= 1.0 || g.mysp_x <= -1.0)) g.mysp_x *= -0.5;
    else g.mysp_x *= 0.01;
    ledge_grab(g, i, j);
}

static void ladder_grab(GameState& g, int i) {
    double cx = 32.0 * i;
    if (g.key_u < 1 || g.mycd[MC_CLIMB] == 1) return;
    if (g.my_x < cx - 8.0 || g.my_x > cx + 8.0 || g.mysp_y < 0.0) return;
    if (body_cell(g) == 0 || g.mycd[MC_STATE] != 0) return;
    g.my_x = cx;
    g.mysp_x = g.mysp_y = 0.0;
    g.myac_y = 0.0;
    g.mycd[MC_CLIMB] = 1;
}

// The ladder's top stops the climb; solid ground below lets down step off.
static void while_climbing(GameState& g) {
    if (g.mycd[MC_CLIMB] != 1) return;
    if (body_cell(g) == 0 && g.key_u >= 1) g.mysp_y = 0.0;
    if (terrain(g, cell_of(g.my_x), below_row(g)) >= 1 && g.key_d >= 1) {
        g.mysp_y = 0.0;
        g.myac_y = 0.31;
        g.mycd[MC_CLIMB] = 0;
    }
}

// One cell of the pass; returns 1 when it counts as a ladder under a climber.
static int terrain_cell(GameState& g, int i, int j) {
    unlock(g, i, j);
    if (tile_solid(g.map[i][j])) wall(g, i, j);
    bool ladder = tile_climbable(g.map[i][j]);
    if (ladder) ladder_grab(g, i);
    while_climbing(g);
    return g.mycd[MC_CLIMB] == 1 && ladder ? 1 : 0;
}

// Four by four cells around the player, columns outer; the end tests use
// the position of the moment, so a push-out may add or drop a column or row.
void terrain_pass(GameState& g) {
    int ladders = 0;
    for (int i = (int)g.my_x / 32 - 2; i < (int)g.my_x / 32 + 2; i++) {
        for (int j = (int)g.my_y / 32 - 2; j < (int)g.my_y / 32 + 2; j++) {
            if (!in_grid(i, j)) continue;
            if (!box_overlap(g.my_x, g.my_y, g.mysize_x, g.mysize_y, 32.0 * i, 32.0 * j, 16, 16))
                continue;
            ladders += terrain_cell(g, i, j);
        }
    }
    if (g.mycd[MC_CLIMB] == 1 && ladders == 0) {
        g.mysp_y = 1.0;
        g.myac_y = 0.31;
        g.mycd[MC_CLIMB] = 0;
    }
}
