// The visible-cell pass: block and beam timers, dart shooters, flooding and
// draining, over the cells around the camera only.
#include "objects/closing.h"
#include "objects/table.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"
#include "game/state.h"

// Block timers (51, 52) and beam re-arming (157..160) count to 240, then 0.
static void count_timer(GameState& g, int i, int j) {
    int code = g.map[i][j];
    int& t = g.mcd[i][j];
    if ((code == 51 || code == 52 || in_range(code, 157, 160)) && in_range(t, 1, 999)) {
        t += 1;
        if (t == 240) t = 0;
    }
}

struct Dart { int code; int dx, dy; bool lane_y; double sp_x, sp_y; };
static const Dart DARTS[4] = {
    {161, 20, 0, true, 3, 0},
    {163, -20, 0, true, -3, 0},
    {165, 0, 20, false, 0, 3},
    {167, 0, -20, false, 0, -3},
};

static void fire_dart(GameState& g, int i, int j, int phase) {
    int o = ((phase % 100) / 50) * 10 - 5;
    for (const Dart& d : DARTS) {
        if (d.code != g.map[i][j]) continue;
        double x = 32 * i + d.dx + (d.lane_y ? 0 : o);
        double y = 32 * j + d.dy + (d.lane_y ? o : 0);
        spawn(g, 539, x, y, d.sp_x, d.sp_y, -0.01 * d.sp_x, -0.01 * d.sp_y, 0, 4, 4);
    }
}

static void dart_shooter(GameState& g, int i, int j) {
    int& t = g.mcd[i][j];
    if (!in_range(g.map[i][j], 161, 168) || !in_range(t, 0, 999)) return;
    t += 1;
    if (t % 50 == 0) fire_dart(g, i, j, t);
    if (t == 999) t = 0;
}

static bool water_floor(const GameState& g) {
    return in_range(g.stage, g.stage_len * 3 + 1, g.stage_len * 4);
}

// A neighbour holds the liquid up when it is solid or holds the same liquid.
// Beyond the map's edge there is nothing to read: it counts as a wall.
static bool holds(const GameState& g, int i, int j, int liquid) {
    return map_at(g, i, j, 1) >= 1 || mcd_at(g, i, j, liquid) == liquid;
}

static void drain(GameState& g, int i, int j, int liquid) {
    if (g.mcd[i][j] != liquid) return;
    if (!holds(g, i, j + 1, liquid) || !holds(g, i - 1, j, liquid) || !holds(g, i + 1, j, liquid))
        g.mcd[i][j] = 0;
}

static void visit_cell(GameState& g, int i, int j, bool flooding) {
    count_timer(g, i, j);
    dart_shooter(g, i, j);
    if (flooding && j >= 8 && g.map[i][j] <= 0 && g.mcd[i][j] != MCD_WATER) g.mcd[i][j] = MCD_WATER;
    drain(g, i, j, MCD_WATER);
    drain(g, i, j, MCD_LAVA);
}

void visible_cell_pass(GameState& g) {
    int c0 = (int)g.cam_x / 32, r0 = (int)g.cam_y / 32;
    bool flooding = water_floor(g);
    for (int i = c0 - 11; i <= c0 + 11; i++)
        for (int j = r0 - 8; j <= r0 + 8; j++)
            if (in_grid(i, j)) visit_cell(g, i, j, flooding);
}
