// The player against the terrain after the vertical step: springs, fake
// crates, landings with fall damage, dropping into a hang, conveyors, head
// bumps; the trap cells follow in tile_traps.cpp.
#include "game/game.h"
#include "game/state.h"
#include "objects/table.h"
#include "player/contact_rules.h"
#include "player/stretches.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

enum {
    TILE_CONV_R = 37, TILE_CONV_L = 39, TILE_BLOCK_A = 51, TILE_BLOCK_B = 52,
    TILE_SPRING_A = 171, TILE_SPRING_B = 172, SPARK = 600, RED_CHARM_DIGIT = 8,
    SOLID_OUTSIDE = 1,
};

bool reaches_zone(const GameState& g, double x1, double x2, double y1, double y2) {
    return g.my_x + g.mysize_x > x1 && g.my_x - g.mysize_x < x2 && g.my_y + g.mysize_y > y1 &&
           g.my_y - g.mysize_y < y2;
}

bool player_fast(const GameState& g) {
    return g.mysp_x >= 1.5 || g.mysp_x <= -1.5 || g.mysp_y >= 1.5 || g.mysp_y <= -1.5;
}

static bool over_cell(const GameState& g, int i, int j) {
    return reaches_zone(g, 32.0 * i - 16.0, 32.0 * i + 16.0, 32.0 * j - 16.0, 32.0 * j + 16.0);
}

// Feet below 32j - 18 while the centre is still above the crate's centre.
static void spring(GameState& g, int i, int j) {
    int code = g.map[i][j];
    if ((code != TILE_SPRING_A && code != TILE_SPRING_B) || g.mycd[MC_CLIMB] != 0) return;
    double mid = 32.0 * j;
    if (!(g.my_x + g.mysize_x > 32.0 * i - 16.0 && g.my_x - g.mysize_x < 32.0 * i + 16.0)) return;
    if (g.my_y + g.mysize_y <= mid - 18.0 || g.my_y - g.mysize_y >= mid || g.my_y >= mid) return;
    g.my_y = mid - 16.0 - g.mysize_y;
    g.mysp_y = -8.5;
    g.myac_y = 0.31;
    play_se(g, SE_THROW);
}

static void fall_damage(GameState& g) {
    if (equip_digit(g, RED_CHARM_DIGIT) != 0 || g.mycd[MC_STATE] != 0) return;
    bool hard = (g.mychar == 3 && g.mysp_y > 5.5) || g.mysp_y > 12.2;
    if (!hard) return;
    g.mycd[MC_STATE] = 1001;
    g.mysize_x = 8;
    g.mysize_y = 5;
    g.mysp_y = 0.0;
    g.mycd[MC_LIFE] -= 1;
    play_se(g, SE_FALL_DAMAGE);
}

// A stunned player keeps 70 % and turns back up; speeds below 0.5 die out.
static void landing_bounce(GameState& g) {
    g.mysp_x *= 0.7;
    g.mysp_y *= -0.7;
    if (g.mysp_x > -0.5 && g.mysp_x < 0.5) g.mysp_x = 0.0;
    if (g.mysp_y > -0.5 && g.mysp_y < 0.5) g.mysp_y = 0.0;
}

static bool open_below(const GameState& g, double x, int row) {
    return map_at(g, cell_of(x), row, SOLID_OUTSIDE) <= 0;
}

static void hang_from(GameState& g, double x, int j, int facing) {
    g.mysp_x = g.mysp_y = 0.0;
    g.myac_y = 0.0;
    g.my_x = x;
    g.my_y = 32.0 * j - 14.0;
    g.myang = facing;
}

// Down held from an earlier frame at the edge of the landed cell: the
// player drops over the edge and hangs on its face.
static void drop_into_hang(GameState& g, int i, int j) {
    if (g.key_d < 2 || g.mysp_y < 0.0 || g.mycd[MC_STATE] != 0 || g.no_hang != 0) return;
    int row = cell_of(g.my_y) + 1;
    if (open_below(g, g.my_x - 4.0, row) && !open_below(g, g.my_x - g.mysize_x, row))
        hang_from(g, 32.0 * i + 16.0 + g.mysize_x, j, 2);
    else if (open_below(g, g.my_x + 4.0, row) && !open_below(g, g.my_x + g.mysize_x, row))
        hang_from(g, 32.0 * i - 16.0 - g.mysize_x, j, 0);
}

static void land(GameState& g, int i, int j) {
    g.mycd[MC_RIDE] = 0;
    g.my_y = 32.0 * j - 16.0 - g.mysize_y;
    fall_damage(g);
    if (g.mycd[MC_STATE] > 0) landing_bounce(g);
    else g.mysp_y = 0.0;
    drop_into_hang(g, i, j);
    if (g.map[i][j] == TILE_CONV_R) g.mysp_x += 0.5;
    if (g.map[i][j] == TILE_CONV_L) g.mysp_x -= 0.5;
}

// Rising into a placed block breaks it; any ceiling then stops the rise.
static void head_bump(GameState& g, int i, int j) {
    int code = g.map[i][j];
    if ((code == TILE_BLOCK_A || code == TILE_BLOCK_B) && g.mysp_y < -1.0 &&
        g.mycd[MC_STATE] == 0) {
        g.map[i][j] = 0;
        g.mysp_y = 0.0;
        spawn(g, SPARK, 32.0 * i, 32.0 * j, 0.0, 0.0, 0.0, 0.0, 0, 1, 1);
        play_se(g, SE_BLOCK);
    }
    g.my_y = 32.0 * j + 16.0 + g.mysize_y;
    if (g.mycd[MC_STATE] > 0) {
        g.mysp_x *= 0.7;
        g.mysp_y *= -0.7;
    } else {
        g.mysp_y = 0.0;
    }
}

static void overlapped_cell(GameState& g, int i, int j) {
    int code = g.map[i][j];
    if (code == TILE_FAKE_CRATE) {
        g.map[i][j] = 0;
        play_se(g, SE_FAKE_CRATE);
        return;
    }
    if (!tile_solid(code)) return;
    if (32.0 * j > g.my_y) land(g, i, j);
    else if (32.0 * j < g.my_y) head_bump(g, i, j);
}

static void terrain_cell(GameState& g, int i, int j) {
    spring(g, i, j);
    if (over_cell(g, i, j)) overlapped_cell(g, i, j);
    trap_cell(g, i, j);
}

// Ten by ten cells around the player, columns outer; the start row is taken
// anew for each column and both end tests use the position of the moment.
void player_tile_contacts(GameState& g) {
    for (int i = (int)g.my_x / 32 - 5; i < (int)g.my_x / 32 + 5; i++) {
        for (int j = (int)g.my_y / 32 - 5; j < (int)g.my_y / 32 + 5; j++) {
            if (in_grid(i, j)) terrain_cell(g, i, j);
        }
    }
}
