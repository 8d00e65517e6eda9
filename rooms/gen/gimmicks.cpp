// Trap and gimmick objects: spikes, spike shooters, platform chains, moving
// blocks, conveyor runs and crushers, each group behind its gate.
#include "rooms/gen/gen.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

// A group of single objects placed by tries; tries = N * mul / div + add.
struct SpotGroup {
    int cls;
    Gate gate;
    // Integer arithmetic: n = 40 with mul 5 and div 2 gives 100 tries.
    int mul, div, add;
    Draw draw;
    CellPattern pattern;
    double ac_x, ac_y;
    int size_x, size_y;
    bool fake_crate;  // the cell two above becomes a fake crate
};

// The try's cell is the block; the spike goes 32 pixels up, into the open cell above it.
static const CellPattern SPIKE_ON_FLOOR = {3, {{0, 0, PAT_SOLID}, {0, -1, PAT_OPEN}, {0, -2, PAT_OPEN}}, 0, -32};
// The block is two cells above the try's cell, and the spike goes into the open cell just under
// it.
static const CellPattern SPIKE_UNDER_CEILING = {3, {{0, 0, PAT_OPEN}, {0, -1, PAT_OPEN}, {0, -2, PAT_SOLID}}, 0, -32};
static const CellPattern AIR_ROW = {3, {{0, 0, PAT_OPEN}, {-1, 0, PAT_OPEN}, {1, 0, PAT_OPEN}}, 0, 0};
static const CellPattern AIR_COLUMN = {3, {{0, 0, PAT_OPEN}, {0, -1, PAT_OPEN}, {0, 1, PAT_OPEN}}, 0, 0};
static const CellPattern WALL_ON_LEFT = {3, {{0, 0, PAT_OPEN}, {1, 0, PAT_OPEN}, {-1, 0, PAT_SOLID}}, 0, 0};
static const CellPattern WALL_ON_RIGHT = {3, {{0, 0, PAT_OPEN}, {-1, 0, PAT_OPEN}, {1, 0, PAT_SOLID}}, 0, 0};

static const Draw D40_31 = {40, 1, 31, 2};
static const Draw D39_31 = {39, 1, 31, 2};
static const Draw WALL_DRAW = {39, 2, 31, 2};
static const Draw BLOCK_DRAW = {35, 3, 27, 4};

// The first group's gate is ON_EVERY_FLOOR, so floor spikes appear on any floor; the second also
// turns the cell two above each block into a fake crate.
static const SpotGroup SPIKES_FLOOR[2] = {
    {501, {0, -1, ON_EVERY_FLOOR}, 5, 2, 0, D40_31, SPIKE_ON_FLOOR, 0, 0.1, 9, 5, false},
    {501, {IN_FOREST, 7, ON_GATE}, 2, 1, 0, D39_31, SPIKE_ON_FLOOR, 0, 0.31, 9, 5, true},
};
static const SpotGroup SPIKES_CEILING[2] = {
    {502, {IN_ICE, 8, ON_GATE}, 3, 2, 0, D40_31, SPIKE_UNDER_CEILING, 0, -0.1, 9, 5, false},
    {509, {IN_ICE, 8, ON_GATE}, 1, 1, 0, D40_31, SPIKE_UNDER_CEILING, 0, -0.1, 9, 5, false},
};
static const SpotGroup WATER_SPIKES[1] = {
    {502, {IN_WATER, -1, ON_GATE}, 2, 1, 0, D40_31, SPIKE_UNDER_CEILING, 0, -0.1, 9, 5, false},
};
// mul 0: always 40 tries per group, whatever n is.
static const SpotGroup MOVING_BLOCKS[2] = {
    {451, {IN_GIMMICK, 10, ON_GATE}, 0, 1, 40, BLOCK_DRAW, AIR_ROW, 0, 0, 16, 16, false},
    {452, {IN_GIMMICK, 10, ON_GATE}, 0, 1, 40, BLOCK_DRAW, AIR_COLUMN, 0, 0, 16, 16, false},
};
static const SpotGroup WALL_SPIKES[4] = {
    {503, {0, 14, ON_GATE}, 2, 1, 0, WALL_DRAW, WALL_ON_LEFT, -0.1, 0, 5, 9, false},
    {504, {0, 14, ON_GATE}, 2, 1, 0, WALL_DRAW, WALL_ON_RIGHT, 0.1, 0, 5, 9, false},
    {511, {0, 15, ON_GATE}, 2, 1, 0, WALL_DRAW, WALL_ON_LEFT, -0.1, 0, 5, 9, false},
    {512, {0, 15, ON_GATE}, 2, 1, 0, WALL_DRAW, WALL_ON_RIGHT, 0.1, 0, 5, 9, false},
};

static void spot_group(GameState& g, const SpotGroup& s, int n) {
    if (!gate_on(g, s.gate)) return;
    int tries = n * s.mul / s.div + s.add;
    for (int t = 0; t < tries; t++) {
        int x, y;
        draw_cell(s.draw, x, y);
        if (!pattern_fits(g, s.pattern, x, y)) continue;
        spawn(g, s.cls, 32 * x + s.pattern.spawn_dx, 32 * y + s.pattern.spawn_dy, 0, 0, s.ac_x,
              s.ac_y, 0, s.size_x, s.size_y);
        // The fake crate is written whatever spawn returned.
        if (s.fake_crate) set_map(g, x, y - 2, TILE_FAKE_CRATE);
    }
}

template <int K>
static void spot_groups(GameState& g, const SpotGroup (&groups)[K], int n) {
    for (const SpotGroup& s : groups) spot_group(g, s, n);
}

// ---- platform chains --------------------------------------------------------------------

static bool chain_blocked(const GameState& g, int x, int y) {
    // The cell, the two above it and the one below must hold no block; solid_at answers solid
    // outside the grid, so a chain stops at the edge.
    return solid_at(g, x, y) || solid_at(g, x, y - 1) || solid_at(g, x, y - 2) || solid_at(g, x, y + 1);
}

static void chain_try(GameState& g, int cls) {
    int x = RandomUpTo(38) + 2;
    int y = RandomUpTo(30) + 2;
    for (int dy = -1; dy <= 2; dy++)
        if (!open_at(g, x, y + dy)) return;
    // A block two cells to one side is needed; when both sides have one, the left wins, and the
    // chain runs away from it.
    bool left_wall = solid_at(g, x - 2, y);
    if (!left_wall && !solid_at(g, x + 2, y)) return;
    int d = left_wall ? 1 : -1;
    for (int s = 0; s < 30; s++) {
        if (chain_blocked(g, x, y)) return;
        // Coin flip per step: a placed link shifts y by RandomUpTo(2) - 1 and adds an extra step,
        // so from x = 10 with d = 1 a link leaves x at 12 and a skip at 11.
        if (RandomUpTo(1) == 0) {
            spawn(g, cls, 32 * x, 32 * y - 11, 0, 0, 0, 0, 0, 16, 5);
            y += RandomUpTo(2) - 1;
            x += d;
        }
        x += d;
    }
}

static void chains(GameState& g, const Gate& gate, int cls, int tries) {
    if (!gate_on(g, gate)) return;
    // The try count is fixed, 150 or 100, and does not depend on n.
    for (int t = 0; t < tries; t++) chain_try(g, cls);
}

// ---- conveyors -------------------------------------------------------------------------------

static bool themed_breakable(int code) { return code >= 11 && code <= 46 && code % 2 != 0; }

static void conveyor_try(GameState& g, int dir, int code) {
    int x, y;
    draw_cell(D40_31, x, y);
    // The start must hold one of the 18 odd codes from 11 to 45 and have an open cell behind it,
    // against dir.
    if (!themed_breakable(cell_at(g, x, y)) || !open_at(g, x - dir, y)) return;
    for (int k = 0; k < 5; k++) {
        int cx = x + dir * k;
        // The run stops at column 1 or 40 or at another code, keeping cells already rewritten, so
        // it is one to five cells long; 37 and 39 pass themed_breakable, so later tries can run
        // through earlier conveyor cells.
        if (cx > 40 || cx < 1 || !themed_breakable(cell_at(g, cx, y))) return;
        set_map(g, cx, y, code);
    }
}

static void conveyors(GameState& g, int n) {
    if (!gate_on(g, {IN_GIMMICK, 11, ON_GATE})) return;
    // 5 * n tries per direction, every rightward one (code 37) before any leftward one (code 39);
    // n = 40 gives 200 each.
    for (int t = 0; t < 5 * n; t++) conveyor_try(g, 1, 37);
    for (int t = 0; t < 5 * n; t++) conveyor_try(g, -1, 39);
}

// ---- crushers ------------------------------------------------------------------------------------

static const CellPattern CRUSHER_TESTS[4] = {
    {5, {{0, 0, PAT_OPEN}, {-1, 0, PAT_SOLID}, {1, 0, PAT_OPEN}, {1, -1, PAT_OPEN}, {1, 1, PAT_OPEN}}, 0, 0},
    {5, {{0, 0, PAT_OPEN}, {0, -1, PAT_SOLID}, {0, 1, PAT_OPEN}, {-1, 1, PAT_OPEN}, {1, 1, PAT_OPEN}}, 0, 0},
    {5, {{0, 0, PAT_OPEN}, {1, 0, PAT_SOLID}, {-1, 0, PAT_OPEN}, {-1, -1, PAT_OPEN}, {-1, 1, PAT_OPEN}}, 0, 0},
    {5, {{0, 0, PAT_OPEN}, {0, 1, PAT_SOLID}, {0, -1, PAT_OPEN}, {-1, -1, PAT_OPEN}, {1, -1, PAT_OPEN}}, 0, 0},
};

static void crushers(GameState& g, int n) {
    if (!gate_on(g, {IN_LAVA, 12, ON_GATE})) return;
    // n / 2 + 10 rounds of one try per pattern in table order; n = 40 gives 30 rounds, 120 tries.
    for (int c = 0; c < n / 2 + 10; c++)
        for (int k = 0; k < 4; k++) {
            int x, y;
            draw_cell({35, 3, 25, 5}, x, y);
            // The class is 481 + k, so reordering CRUSHER_TESTS changes which class each shape
            // gets.
            if (pattern_fits(g, CRUSHER_TESTS[k], x, y)) spawn(g, 481 + k, 32 * x, 32 * y, 0, 0, 0, 0, 0, 16, 16);
        }
}

void gen_gimmicks(GameState& g, int n) {
    // The crusher and wall-spike tests read cells the conveyors rewrote, and each group's draws
    // shift those of the groups after it.
    spot_groups(g, SPIKES_FLOOR, n);
    spot_groups(g, SPIKES_CEILING, n);
    chains(g, {IN_ICE, 9, ON_GATE}, 406, 150);
    spot_groups(g, WATER_SPIKES, n);
    spot_groups(g, MOVING_BLOCKS, n);
    conveyors(g, n);
    crushers(g, n);
    chains(g, {0, 13, ON_GATE}, 417, 100);
    spot_groups(g, WALL_SPIKES, n);
}
