// The trap cells that the player sets off by coming near: arrow crates,
// beam crates, nests and bomb crates. None of them needs the player to
// overlap the cell itself.
#include "game/game.h"
#include "game/state.h"
#include "objects/table.h"
#include "player/contact_rules.h"
#include "player/stretches.h"
#include "rooms/tiles.h"

enum { ARROW_FLYING = 126, DASHER = 6, EXPLOSION = 540 };
enum { TILE_CRATE_BEAM_V = 159, TILE_CRATE_BOMB = 169 };

// An arrow crate fires once when the player, moving fast or hanging,
// climbing or in a door, comes into the row of cells in front of it.
struct ArrowTrap {
    int code_a, code_b;
    double zone_x1, zone_x2;   // from the crate's centre
    double dx, sp_x;           // where the arrow starts, its speed
    int drop;                  // the code becomes a spent crate
};
static const ArrowTrap ARROW_TRAPS[] = {
    {153, 154, 16.0, 176.0, 32.0, 6.0, 2},
    {155, 156, -176.0, -16.0, -32.0, -6.0, 4},
};

static void arrow_trap(GameState& g, int i, int j, const ArrowTrap& t) {
    int code = g.map[i][j];
    if (code != t.code_a && code != t.code_b) return;
    double x = 32.0 * i, y = 32.0 * j;
    if (!reaches_zone(g, x + t.zone_x1, x + t.zone_x2, y - 8.0, y + 8.0)) return;
    if (!player_fast(g) && g.myac_y != 0.0) return;
    spawn(g, ARROW_FLYING, x + t.dx, y, t.sp_x, -2.0, 0.0, 0.31, 0, 10, 4, 7);
    g.map[i][j] = code - t.drop;
    play_se(g, SE_ARROW);
}

// A beam crate fires toward the player's side of it whatever the speed;
// level with its centre it is spent without a beam. mcd 0 means armed.
struct BeamTrap {
    int code_a, code_b;
    double half_w, half_h;     // the zone about the crate's centre
    bool vertical;
    int cls_after, cls_before; // beam on the far side (player right or below), near side
    int size_x, size_y;
};
static const BeamTrap BEAM_TRAPS[] = {
    {157, 158, 48.0, 8.0, false, 505, 506, 0, 10},
    {TILE_CRATE_BEAM_V, TILE_CRATE_BEAM_V, 8.0, 48.0, true, 507, 508, 10, 0},
};

static void beam_trap(GameState& g, int i, int j, const BeamTrap& t) {
    int code = g.map[i][j];
    if ((code != t.code_a && code != t.code_b) || g.mcd[i][j] != 0) return;
    double x = 32.0 * i, y = 32.0 * j;
    if (!reaches_zone(g, x - t.half_w, x + t.half_w, y - t.half_h, y + t.half_h)) return;
    double side = t.vertical ? g.my_y - y : g.my_x - x;
    double dx = t.vertical ? 0.0 : 32.0, dy = t.vertical ? 32.0 : 0.0;
    if (side > 0.0)
        spawn(g, t.cls_after, x + dx, y + dy, 0.0, 0.0, 0.0, 0.0, 0, t.size_x, t.size_y);
    else if (side < 0.0)
        spawn(g, t.cls_before, x - dx, y - dy, 0.0, 0.0, 0.0, 0.0, 0, t.size_x, t.size_y);
    g.mcd[i][j] = 1;
    play_se(g, SE_CLICK);
}

// Three dashers leave the nest one after another (their ages 0, 40, 80).
static void nest(GameState& g, int i, int j) {
    static const double DX[3] = {0.0, 8.0, -8.0};
    static const int AGE[3] = {0, 40, 80};
    if (g.map[i][j] != TILE_NEST) return;
    double x = 32.0 * i, y = 32.0 * j;
    if (!reaches_zone(g, x - 32.0, x + 32.0, y - 32.0, y + 32.0) || !player_fast(g)) return;
    for (int n = 0; n < 3; n++) {
        int s = spawn(g, DASHER, x + DX[n], y, 0.0, 0.0, 0.0, 0.0, 0, 6, 6, AGE[n]);
        if (s >= 0) g.econd[s][EC_HP] = 1;
    }
    g.map[i][j] = TILE_NEST_SPENT;
}

static void bomb_crate(GameState& g, int i, int j) {
    if (g.map[i][j] != TILE_CRATE_BOMB) return;
    double x = 32.0 * i, y = 32.0 * j;
    if (!reaches_zone(g, x - 17.0, x + 17.0, y - 17.0, y + 17.0)) return;
    spawn(g, EXPLOSION, x, y, 0.0, 0.0, 0.0, 0.0, 0, 4, 5);
    g.map[i][j] = 0;
}

void trap_cell(GameState& g, int i, int j) {
    for (const ArrowTrap& t : ARROW_TRAPS) arrow_trap(g, i, j, t);
    for (const BeamTrap& t : BEAM_TRAPS) beam_trap(g, i, j, t);
    nest(g, i, j);
    bomb_crate(g, i, j);
}
