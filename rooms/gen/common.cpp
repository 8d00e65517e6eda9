// Words the generator's steps share: areas, gates, cell tests and patterns.
#include "rooms/gen/gen.h"
#include "game/state.h"
#include "platform/platform.h"
#include "rooms/cells.h"

// Area k covers stages k * s + 1 to (k + 1) * s. With stage_len 4, stage 6 falls in k = 1 (stages
// 5 to 8). A stage in none of these spans gives AREA_NONE.
int floor_area(const GameState& g) {
    int s = g.stage_len;
    for (int k = AREA_FIRST; k <= AREA_LAVA; k++)
        if (g.stage >= k * s + 1 && g.stage <= (k + 1) * s) return k;
    return AREA_NONE;
}

bool is_chaos_stage(const GameState& g) { return g.stage >= 100 && g.stage <= 199; }
bool is_main_stage(const GameState& g) { return g.stage >= 1 && g.stage <= 99; }

// Matches when k is gen_r or any of pick2 to pick5, and only on chaos stages.
bool chaos_feature(const GameState& g, int k) {
    if (!is_chaos_stage(g)) return false;
    return g.gen_r == k || g.pick2 == k || g.pick3 == k || g.pick4 == k || g.pick5 == k;
}

// On a main floor the gate is on when it is set for every main floor or its area bit is set. On
// any other stage it depends only on the chaos feature, which is false outside chaos stages.
bool gate_on(const GameState& g, const Gate& gate) {
    if (gate.every == ON_EVERY_FLOOR) return true;
    if (is_main_stage(g)) {
        if (gate.every == ON_EVERY_MAIN) return true;
        int area = floor_area(g);
        return area != AREA_NONE && (gate.areas & (1 << area)) != 0;
    }
    return gate.feature >= 0 && chaos_feature(g, gate.feature);
}

int cell_at(const GameState& g, int x, int y) { return map_at(g, x, y, OUTSIDE); }
bool open_at(const GameState& g, int x, int y) { return cell_at(g, x, y) == 0; }
bool solid_at(const GameState& g, int x, int y) { return cell_at(g, x, y) >= 1; }
bool passable_at(const GameState& g, int x, int y) { return cell_at(g, x, y) <= 0; }

// A solid cell needs code 1 or above. Open and water cells need code exactly 0, and water also
// needs mcd -100, which a read outside the grid never gives.
static bool pat_cell_fits(const GameState& g, const PatCell& c, int x, int y) {
    int cx = x + c.dx, cy = y + c.dy;
    if (c.kind == PAT_SOLID) return solid_at(g, cx, cy);
    if (!open_at(g, cx, cy)) return false;
    return c.kind != PAT_WATER || mcd_at(g, cx, cy, 0) == -100;
}

// At most five cells are checked, whatever n says.
bool pattern_fits(const GameState& g, const CellPattern& p, int x, int y) {
    for (int i = 0; i < p.n && i < 5; i++)
        if (!pat_cell_fits(g, p.cells[i], x, y)) return false;
    return true;
}

// A solid cell with an open cell directly above it.
const CellPattern PAT_FLOOR = {2, {{0, 0, PAT_SOLID}, {0, -1, PAT_OPEN}}, 0, -32};

// Picks a random column and row, each RandomUpTo its count and then offset by its base.
void draw_cell(const Draw& d, int& x, int& y) {
    x = RandomUpTo(d.col_n) + d.col_base;
    y = RandomUpTo(d.row_n) + d.row_base;
}
