// The first step of a generated floor: one of four terrain families fills
// map with open cells, plain blocks (1) and the hard outer ring (2).
#include "rooms/gen/gen.h"
#include "game/state.h"
#include "platform/platform.h"
#include "rooms/cells.h"

// The family is chosen once per floor by choose_family, and FAMILY_LAYERS is also what the default
// branch of gen_terrain runs.
enum { FAMILY_CLUSTER, FAMILY_MAZE, FAMILY_SCATTER, FAMILY_LAYERS };

static bool on_border(int x, int y) { return x == 0 || y == 0 || x == MAP_W - 1 || y == MAP_H - 1; }

static int choose_family(const GameState& g) {
    bool chaos = is_chaos_stage(g);
    int area = floor_area(g);
    // The tests run in this order. The ice area therefore wins over the chaos draw, and a chaos
    // stage in the water area gets the maze even when gen_r is 1. gen_r has to be drawn already,
    // which gen_terrain does just before.
    if (area == AREA_ICE || (chaos && g.gen_r == 0)) return FAMILY_CLUSTER;
    if (area == AREA_WATER) return FAMILY_MAZE;
    if (area == AREA_GIMMICK || (chaos && g.gen_r == 1)) return FAMILY_SCATTER;
    return FAMILY_LAYERS;
}

// Hard ring with the bottom row open between its corners.
static void open_bottom_ring(GameState& g) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            if (on_border(x, y)) set_map(g, x, y, 2);
            // This write comes after the ring write for the same cell, so the bottom row ends open
            // from column 1 to 40.
            if (x >= 1 && x <= 40 && y == MAP_H - 1) set_map(g, x, y, 0);
        }
}

// A block inside the ring (rows 1..33, columns 1..40); others are skipped.
static void inner_block(GameState& g, int x, int y) {
    if (x >= 1 && x <= 40 && y >= 1 && y <= 33) set_map(g, x, y, 1);
}

static void cluster_family(GameState& g) {
    open_bottom_ring(g);
    int count = RandomUpTo(40) + 20;
    for (int c = 0; c < count; c++) {
        int cx = RandomUpTo(40) + 1;
        int cy = RandomUpTo(31) + 1;
        for (int s = 0; s < 6; s++) {
            // Each strip starts up to three columns left of the centre. For example, cx 10 with a
            // column draw of 0 gives sx 7, and a length draw of 2 gives blocks at columns 7, 8 and
            // 9. inner_block drops any cell outside the ring.
            int sx = RandomUpTo(6) + cx - 3;
            int sy = RandomUpTo(4) + cy - 2;
            int len = RandomUpTo(4) + 1;
            for (int x = sx; x < sx + len; x++) inner_block(g, x, sy);
        }
    }
}

static void scatter_family(GameState& g) {
    open_bottom_ring(g);
    int count = RandomUpTo(200) + 130;
    for (int s = 0; s < count; s++) {
        int cx = RandomUpTo(40) + 1;
        int cy = RandomUpTo(32) + 1;
        for (int b = 0; b < 4; b++) {
            int bx = RandomUpTo(2) + cx - 1;
            int by = RandomUpTo(2) + cy - 1;
            RandomUpTo(0);  // a run length that is always 1
            inner_block(g, bx, by);
        }
    }
}

static void layer_family(GameState& g) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            if (on_border(x, y)) set_map(g, x, y, 2);
            if (RandomUpTo(14) < 3) {
                set_map(g, x, y, 1);
                int run = RandomUpTo(3);
                for (int k = 0; k < run && x + k <= 41; k++) set_map(g, x + k, y, 1);
            }
            // Rows 9, 17 and 25 become solid across the whole width, border columns included.
            // Together with row 33, trace_layer treats them as the floors it digs through.
            if (y == 9 || y == 17 || y == 25) set_map(g, x, y, 1);
        }
}

// ---- maze --------------------------------------------------------------------------

struct MazeStep {
    int dx, dy;
    int axis_min, axis_max;  // bound on the walker's column (dx) or row (dy)
};
// The order is right, down, left, up. The bounds keep the grid point six cells away inside the
// ring. For example, a left move needs x of at least 9, so the target is at least column 3, and a
// down move needs y of at most 25, so the target is at most row 31.
static const MazeStep MAZE_STEPS[4] = {
    {1, 0, 0, 33}, {0, 1, 0, 25}, {-1, 0, 9, 99}, {0, -1, 7, 99},
};

static void maze_grid_point(int& x, int& y) {
    // Grid points sit every six cells, at x 3, 9, 15 and so on and y 1, 7, 13 and so on. For
    // example, draws of 2 and 3 give (15, 19).
    x = 6 * RandomUpTo(6) + 3;
    y = 6 * RandomUpTo(5) + 1;
}

static void maze_step(GameState& g, int& x, int& y) {
    const MazeStep& m = MAZE_STEPS[RandomUpTo(3)];
    int axis = m.dx != 0 ? x : y;
    if (axis < m.axis_min || axis > m.axis_max) return;
    // The walk enters only an uncarved target, so it never re-cuts a corridor. It opens just the
    // midpoint and the target, and the cells between stay solid until maze_widen.
    if (cell_at(g, x + 6 * m.dx, y + 6 * m.dy) != 1) return;
    set_map(g, x + 3 * m.dx, y + 3 * m.dy, 0);
    set_map(g, x + 6 * m.dx, y + 6 * m.dy, 0);
    x += 6 * m.dx;
    y += 6 * m.dy;
}

struct WidenRule {
    int dx, dy;
    bool (*bound)(int x, int y);
};
static const WidenRule WIDEN_RULES[4] = {
    {1, 0, [](int x, int) { return x <= 36; }},
    {0, 1, [](int, int y) { return y <= 28; }},
    {-1, 0, [](int x, int) { return x >= 6; }},
    {0, -1, [](int, int y) { return y >= 4; }},
};

static void maze_widen(GameState& g) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            if (cell_at(g, x, y) != 0) continue;
            for (const WidenRule& w : WIDEN_RULES) {
                // An open cell with another open cell three steps away gets the two cells between
                // them opened. For example, open cells at columns 3, 6 and 9 fill 4, 5, 7 and 8
                // into one continuous corridor.
                if (!w.bound(x, y) || cell_at(g, x + 3 * w.dx, y + 3 * w.dy) != 0) continue;
                set_map(g, x + w.dx, y + w.dy, 0);
                set_map(g, x + 2 * w.dx, y + 2 * w.dy, 0);
            }
        }
}

static void maze_erode(GameState& g) {
    int steps = RandomUpTo(4000) + 2000;
    for (int s = 0; s < steps; s++) {
        int x = RandomUpTo(39) + 1;
        int y = RandomUpTo(31);
        if (cell_at(g, x, y) != 0) continue;
        const MazeStep& m = MAZE_STEPS[RandomUpTo(3)];
        // Only plain blocks (1) are opened, so the ring of 2 stays whole.
        if (cell_at(g, x + m.dx, y + m.dy) == 1) set_map(g, x + m.dx, y + m.dy, 0);
    }
}

static void maze_family(GameState& g) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) set_map(g, x, y, on_border(x, y) ? 2 : 1);
    int wx, wy;
    maze_grid_point(wx, wy);
    set_map(g, wx, wy, 0);
    for (int w = 0; w < 100; w++) {
        // A walk starts only from a point that is already open, so every branch grows out of the
        // carved maze and joins it. The first point is opened above to seed the maze.
        if (cell_at(g, wx, wy) == 0)
            for (int s = 0; s < 100; s++) maze_step(g, wx, wy);
        maze_grid_point(wx, wy);
    }
    maze_widen(g);
    maze_erode(g);
}

void gen_terrain(GameState& g) {
    g.gen_r = RandomUpTo(2);
    switch (choose_family(g)) {
    case FAMILY_CLUSTER: cluster_family(g); break;
    case FAMILY_MAZE: maze_family(g); break;
    case FAMILY_SCATTER: scatter_family(g); break;
    default: layer_family(g); break;
    }
}
