// The floor's look and liquids: theme offsets on the block codes, ice runs,
// the water area's flood, water and lava pools, and the counters of the
// areas reached.
#include "rooms/gen/gen.h"
#include "game/files.h"
#include "game/state.h"
#include "platform/platform.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"
#include <initializer_list>

static bool block_code(int code) { return code >= 1 && code <= 6; }
static bool odd_block(int code) { return code == 1 || code == 3 || code == 5; }

static void theme_all_blocks(GameState& g, int offset) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++)
            if (block_code(cell_at(g, x, y))) set_map(g, x, y, cell_at(g, x, y) + offset);
}

// From (x, y) rightward, up to `len` cells, while `qualifies` holds: each
// such cell becomes to(code).
template <class Q, class T>
static void run_right(GameState& g, int x, int y, int len, Q qualifies, T to) {
    for (int k = 0; k < len && x + k <= MAP_W - 1; k++) {
        int code = cell_at(g, x + k, y);
        if (!qualifies(code)) return;
        set_map(g, x + k, y, to(code));
    }
}

// Tries of runs: a try's first cell must qualify, then the run follows.
template <class Q, class T>
static void run_tries(GameState& g, int tries, const Draw& d, int len, Q qualifies, T to) {
    for (int t = 0; t < tries; t++) {
        int x, y;
        draw_cell(d, x, y);
        if (qualifies(cell_at(g, x, y))) run_right(g, x, y, len, qualifies, to);
    }
}

static const Draw WHOLE_MAP = {41, 0, 33, 0};
static const Draw ICE_RUNS = {39, 1, 31, 2};

static void chaos_looks(GameState& g) {
    for (int offset : {10, 20, 30, 40})
        run_tries(g, 300, WHOLE_MAP, 5, odd_block, [offset](int c) { return c + offset; });
    run_tries(g, 100, ICE_RUNS, 10, tile_solid, [](int) { return 27; });
}

static void ice_area(GameState& g) {
    theme_all_blocks(g, 20);
    auto is21 = [](int c) { return c == 21; };
    run_tries(g, 500, ICE_RUNS, 10, is21, [](int) { return 27; });
}

static void water_area(GameState& g) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 8; y < MAP_H; y++)
            if (passable_at(g, x, y)) set_mcd(g, x, y, MCD_WATER);
    auto is1 = [](int c) { return c == 1; };
    run_tries(g, 300, {39, 1, 30, 2}, 5, is1, [](int) { return 11; });
}

// On the first floor of area s (1..5), its counter on this difficulty.
static void count_area_reached(GameState& g, int area) {
    if (g.stage != area * g.stage_len + 1) return;
    int& v = g.cfig[CF_REACHED + area - 1];
    v = raise_group(v, g.diff);
}

// ---- pools --------------------------------------------------------------------------------

// One try of the pool filler: a one-row pool poured from the right wall of
// a floor run back to its left wall.
static void pool_try(GameState& g, int liquid, bool lava) {
    int x = RandomUpTo(39) + 2;
    int y = RandomUpTo(31) + 2;
    if (!open_at(g, x, y) || !solid_at(g, x, y + 1) || !solid_at(g, x - 1, y)) return;
    for (int s = 0; s < 100; s++) {
        if (lava && matp_at(g, x, y, 0) >= 1) return;
        if (cell_at(g, x + 1, y) == TILE_EXIT) return;
        if (passable_at(g, x + 1, y) && mcd_at(g, x + 1, y, 0) != liquid &&
            (solid_at(g, x + 1, y + 1) || mcd_at(g, x + 1, y + 1, 0) == liquid))
            x++;
        if (solid_at(g, x + 1, y)) set_mcd(g, x, y, liquid);
        if (mcd_at(g, x, y, 0) == liquid && passable_at(g, x - 1, y)) {
            x--;
            set_mcd(g, x, y, liquid);
        }
        if (mcd_at(g, x, y, 0) == liquid && solid_at(g, x - 1, y)) return;
    }
}

static void pools(GameState& g, int tries, int liquid, bool lava) {
    for (int t = 0; t < tries; t++) pool_try(g, liquid, lava);
}

void gen_themes(GameState& g) {
    int area = floor_area(g);
    bool chaos = is_chaos_stage(g);
    if (chaos) chaos_looks(g);
    if (area == AREA_FOREST) theme_all_blocks(g, 10);
    if (area == AREA_ICE) ice_area(g);
    if (area == AREA_WATER) water_area(g);
    if (area == AREA_GIMMICK) theme_all_blocks(g, 30);
    if (area == AREA_LAVA) theme_all_blocks(g, 40);
    if (area >= AREA_FOREST) count_area_reached(g, area);
    if (area == AREA_FOREST || chaos) pools(g, 3000, MCD_WATER, false);
    if (area == AREA_LAVA || chaos) pools(g, 2000, MCD_LAVA, true);
}
