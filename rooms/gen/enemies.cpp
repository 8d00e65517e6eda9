// Enemies, fairies and nests: the theme picks drawn afresh, then the spawn
// groups in their fixed order.
#include "rooms/gen/gen.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

enum { NO_AGE = -1 };
enum { TRIES, WATER_CELLS, LAVA_CELLS, NESTS };  // how a group finds its cells

// how picks the routine in gen_enemies; div, add, row_n and pattern matter only for TRIES, and a
// NESTS group uses nothing but its gate.
struct EnemyGroup {
    int cls;
    Gate gate;
    int how;
    int div, add;       // tries = N / div + add
    int row_n;          // the row draw: RandomUpTo(row_n) + 2
    // Its spawn offset is added to the pixel position 32 * cell; only TRIES groups test the
    // pattern.
    const CellPattern* pattern;
    double ac_y;
    double sp_x, sp_y;  // fixed start speeds
    double bounce;      // > 0: each speed drawn as -bounce or +bounce
    int ang;
    int age_n;          // start age RandomUpTo(age_n), or NO_AGE
    int size_x, size_y, hp;
};

// Solid at the try's cell with two open cells below it; the creature goes 32 pixels down, into the
// first open one.
static const CellPattern CEILING_2 = {3, {{0, 0, PAT_SOLID}, {0, 1, PAT_OPEN}, {0, 2, PAT_OPEN}}, 0, 32};
static const CellPattern CEILING_1 = {2, {{0, 0, PAT_SOLID}, {0, 1, PAT_OPEN}}, 0, 32};
static const CellPattern AIR_VERTICAL = {3, {{0, -1, PAT_OPEN}, {0, 0, PAT_OPEN}, {0, 1, PAT_OPEN}}, 0, 0};
static const CellPattern AIR_HORIZONTAL = {3, {{0, 0, PAT_OPEN}, {1, 0, PAT_OPEN}, {-1, 0, PAT_OPEN}}, 0, 0};
static const CellPattern AIR_COLUMN = {3, {{0, 0, PAT_OPEN}, {0, 1, PAT_OPEN}, {0, -1, PAT_OPEN}}, 0, 0};
static const CellPattern WATER_CELL = {1, {{0, 0, PAT_WATER}}, 0, 0};

// Runs on each main floor; feature -1 means no chaos pick turns it on.
static const Gate EVERY_MAIN = {0, -1, ON_EVERY_MAIN};
// Shared by both patroller groups, so they run together or not at all.
static const Gate PATROLLERS = {IN_GIMMICK, 17, ON_GATE};
static const CellPattern* const FL = &PAT_FLOOR;

// The order is part of the result: each group's draws shift every later draw, so moving, adding or
// removing a row changes the rest of the enemies and every later step.
static const EnemyGroup ENEMY_GROUPS[29] = {
    {54, {0, 0, ON_EVERY_MAIN}, TRIES, 1, 0, 31, FL, 0.31, 0, 0, 0, 0, NO_AGE, 8, 13, 2},
    {1, {IN_FIRST | IN_FOREST, 1, ON_GATE}, TRIES, 1, 0, 31, FL, 0.31, 0, 0, 0, 0, NO_AGE, 8, 6, 1},
    {2, {IN_FIRST, 2, ON_GATE}, TRIES, 1, 0, 29, &CEILING_2, -0.1, 0.2, 0, 0, 0, NO_AGE, 7, 5, 1},
    {4, {IN_FIRST, 3, ON_GATE}, TRIES, 1, 0, 29, &CEILING_2, -0.1, 0, 0, 0, 0, NO_AGE, 7, 4, 1},
    {0, {IN_FOREST, 4, ON_GATE}, NESTS, 1, 0, 30, FL, 0, 0, 0, 0, 0, NO_AGE, 0, 0, 0},
    {7, {IN_FOREST, 5, ON_GATE}, TRIES, 1, 0, 29, FL, 0.05, 0, 0, 0, 0, 60, 10, 11, 1},
    {8, {IN_FOREST, 6, ON_GATE}, TRIES, 1, 0, 29, FL, 0.05, 0, 0, 0, 0, 60, 10, 11, 31},
    {9, {IN_FOREST, 7, ON_GATE}, WATER_CELLS, 1, 0, 0, &WATER_CELL, 0, 0.6, 0, 0, 0, NO_AGE, 10, 7, 1},
    {10, {0, 7, ON_GATE}, WATER_CELLS, 1, 0, 0, &WATER_CELL, 0, 0.6, 0, 0, 0, NO_AGE, 10, 7, 1},
    {55, {IN_ICE, 8, ON_GATE}, TRIES, 1, 20, 31, FL, 0.31, 0, 0, 0, 0, NO_AGE, 8, 13, 3},
    {11, {IN_ICE, 9, ON_GATE}, TRIES, 4, 10, 31, &AIR_VERTICAL, 0, 0, 0, 0.8, 0, NO_AGE, 13, 10, 31},
    {12, {IN_ICE, 10, ON_GATE}, TRIES, 4, 10, 31, &AIR_VERTICAL, 0, 0, 0, 1.6, 0, NO_AGE, 13, 10, 31},
    {9, {IN_WATER, -1, ON_GATE}, TRIES, 2, 0, 31, &WATER_CELL, 0, 0.6, 0, 0, 0, NO_AGE, 10, 7, 1},
    {10, {IN_WATER, -1, ON_GATE}, TRIES, 2, 0, 31, &WATER_CELL, 0, 0.6, 0, 0, 0, NO_AGE, 10, 7, 1},
    {14, {IN_WATER, 11, ON_GATE}, TRIES, 1, 0, 31, FL, 0.1, 0, 0, 0, 0, NO_AGE, 5, 7, 1},
    {4, {IN_GIMMICK, -1, ON_GATE}, TRIES, 1, 0, 29, &CEILING_2, -0.1, 0, 0, 0, 0, NO_AGE, 7, 4, 1},
    {15, {IN_GIMMICK, 12, ON_GATE}, TRIES, 2, 10, 31, &AIR_HORIZONTAL, 0, 0, 0, 0, 0, 100, 4, 4, 1},
    {17, PATROLLERS, TRIES, 3, 10, 31, &AIR_HORIZONTAL, 0, 0.5, 0, 0, 0, NO_AGE, 4, 4, 1},
    {18, PATROLLERS, TRIES, 3, 10, 31, &AIR_COLUMN, 0, 0, 0.5, 0, 1, NO_AGE, 4, 4, 1},
    {16, {IN_GIMMICK, 13, ON_GATE}, TRIES, 1, 0, 29, FL, 0.1, 0, 0, 0, 0, NO_AGE, 8, 5, 1},
    {55, {IN_LAVA, -1, ON_GATE}, TRIES, 1, 0, 31, FL, 0.31, 0, 0, 0, 0, NO_AGE, 8, 13, 3},
    {56, {IN_LAVA, 14, ON_GATE}, TRIES, 1, 0, 31, FL, 0.31, 0, 0, 0, 0, NO_AGE, 8, 13, 4},
    {57, {IN_LAVA, 15, ON_GATE}, TRIES, 1, 0, 31, FL, 0.31, 0, 0, 0, 0, NO_AGE, 8, 13, 3},
    {13, {IN_LAVA, -1, ON_GATE}, LAVA_CELLS, 1, 0, 0, FL, 0.2, 0, 0, 0, 0, 120, 5, 7, 1},
    {13, {0, 16, ON_GATE}, TRIES, 1, 0, 31, FL, 0.2, 0, 0, 0, 0, 120, 5, 7, 1},
    {0, {0, 18, ON_GATE}, TRIES, 1, 0, 31, FL, 0.31, 0, 0, 0, 0, NO_AGE, 8, 6, 1},
    {3, {0, 19, ON_GATE}, TRIES, 1, 0, 31, FL, 0.1, 0, 0, 0, 0, NO_AGE, 7, 5, 1},
    {3, EVERY_MAIN, TRIES, 10, 0, 31, FL, 0.1, 0, 0, 0, 0, NO_AGE, 7, 5, 6},
    {5, {0, 20, ON_GATE}, TRIES, 1, 0, 29, &CEILING_1, -0.1, 0, 0, 0, 0, NO_AGE, 7, 4, 1},
};

// The creature of a group at (x, y), with the draws of a try that passed:
// the start age, or the horizontal and then the vertical speed.
static void spawn_enemy(GameState& g, const EnemyGroup& e, double x, double y) {
    // All draws come before spawn, so their number per passing try never depends on whether a slot
    // was free.
    int age = e.age_n != NO_AGE ? RandomUpTo(e.age_n) : 0;
    double sp_x = e.sp_x, sp_y = e.sp_y;
    if (e.bounce > 0) {
        // RandomUpTo(1) gives 0 or 1, so with bounce 0.8 each speed is -0.8 or +0.8; the fixed
        // sp_x and sp_y are ignored then.
        sp_x = RandomUpTo(1) * 2 * e.bounce - e.bounce;
        sp_y = RandomUpTo(1) * 2 * e.bounce - e.bounce;
    }
    int s = spawn(g, e.cls, x, y, sp_x, sp_y, 0, e.ac_y, e.ang, e.size_x, e.size_y, age);
    // A negative slot means nothing was placed, and hp is written only on success.
    if (s >= 0) g.econd[s][EC_HP] = e.hp;
}

static void tries_group(GameState& g, const EnemyGroup& e, int n) {
    // Integer division: n = 40 with div 3 and add 10 gives 23 tries.
    int tries = n / e.div + e.add;
    for (int t = 0; t < tries; t++) {
        int x, y;
        // Column RandomUpTo(40) + 1, row RandomUpTo(row_n) + 2; a try whose pattern fails still
        // spends both draws.
        draw_cell({40, 1, e.row_n, 2}, x, y);
        if (pattern_fits(g, *e.pattern, x, y))
            spawn_enemy(g, e, 32 * x + e.pattern->spawn_dx, 32 * y + e.pattern->spawn_dy);
    }
}

// Every water cell draws; a draw of at most N + 50 places the fish there.
static void water_cells_group(GameState& g, const EnemyGroup& e, int n) {
    // Column by column, top to bottom; through the &&, only water cells make a draw here.
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++)
            if (mcd_water(mcd_at(g, x, y, 0)) && RandomUpTo(800) <= n + 50) spawn_enemy(g, e, 32 * x, 32 * y);
}

// A leaper in every passable cell above lava with a passable cell above it.
static void lava_cells_group(GameState& g, const EnemyGroup& e) {
    // Only the cell below is tested for lava, while the cell and the one above it must be
    // passable; this loop draws nothing itself, each spawn drawing its start age.
    for (int x = 1; x <= 40; x++)
        for (int y = 1; y <= 32; y++)
            if (mcd_lava(mcd_at(g, x, y + 1, 0)) && passable_at(g, x, y) && passable_at(g, x, y - 1))
                spawn_enemy(g, e, 32 * x, 32 * y);
}

static void nests(GameState& g, int n) {
    // The bound n / 1.5 is compared as a double: n = 40 gives 26.67, so 27 tries run.
    for (int t = 0; t < n / 1.5; t++) {
        int x, y;
        draw_cell({39, 1, 30, 2}, x, y);
        // The nest tile goes into the open cell above the floor block (x, y).
        if (pattern_fits(g, PAT_FLOOR, x, y)) set_map(g, x, y - 1, TILE_NEST);
    }
}

void gen_enemies(GameState& g, int n) {
    // Every gate below reads these fresh picks, not those drawn in gen_density.
    draw_theme_picks(g, 20);
    for (const EnemyGroup& e : ENEMY_GROUPS) {
        // Each group names exactly one way, so at most one of the calls below runs.
        if (!gate_on(g, e.gate)) continue;
        if (e.how == TRIES) tries_group(g, e, n);
        if (e.how == WATER_CELLS) water_cells_group(g, e, n);
        if (e.how == LAVA_CELLS) lava_cells_group(g, e);
        if (e.how == NESTS) nests(g, n);
    }
}
