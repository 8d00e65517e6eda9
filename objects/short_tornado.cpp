// The tornado's crawl along floors, up walls, over their tops and down the
// far side of ledges. Its direction of travel is its speed, always a unit
// step on one axis; eang 0 follows surfaces clockwise, 2 counter-clockwise.
// Cells beyond the grid count as solid.
#include "game/state.h"
#include "objects/enemy_parts.h"
#include "objects/short_lived_rules.h"

// One turn of the clockwise list; the counter-clockwise list is the same
// mirrored left to right (x offsets and x directions negated).
struct CrawlTurn {
    int dx, dy;                  // direction now
    int ax, ay, a_solid;         // first probe: offset from the centre, 1 solid / 0 open
    int bx, by, b_solid;         // second probe
    int nx, ny;                  // new direction
    int flip;                    // 1: the sense turns over
};
static const CrawlTurn TURNS[5] = {
    {0, 1, 16, 0, 0, 0, 16, 1, 1, 0, 0},     // landed on a floor: run along it
    {1, 0, -14, 16, 0, -16, 16, 1, 0, 1, 0}, // past a ledge: down the far side
    {1, 0, 16, 0, 1, 0, 16, 1, 0, -1, 0},    // a wall ahead: climb it
    {0, -1, 16, 16, 1, 16, 14, 0, 1, 0, 0},  // over the top of the wall
    {0, -1, 16, 0, 1, 0, -16, 1, 0, 1, 1},   // a corner under a ceiling: back down, other sense
};

static bool probe(const GameState& g, int k, int ox, int oy, int want_solid) {
    return solid_at(g, g.e_x[k] + ox, g.e_y[k] + oy) == (want_solid != 0);
}

// Applies the first turn of the list for mirror m (1 clockwise, -1
// counter-clockwise) whose conditions hold.
static void crawl_list(GameState& g, int k, int m) {
    for (const CrawlTurn& t : TURNS) {
        if (g.esp_x[k] != t.dx * m || g.esp_y[k] != t.dy) continue;
        if (!probe(g, k, t.ax * m, t.ay, t.a_solid) || !probe(g, k, t.bx * m, t.by, t.b_solid))
            continue;
        g.esp_x[k] = t.nx * m;
        g.esp_y[k] = t.ny;
        if (t.flip) g.eang[k] = m > 0 ? 2 : 0;
        return;
    }
}

void tornado_crawl(GameState& g, int k) {
    if (g.eang[k] == 0) crawl_list(g, k, 1);
    if (g.eang[k] == 2) crawl_list(g, k, -1);
}
