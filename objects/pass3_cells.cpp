// Pass 3, the cells around an object: for every cell of a 10 x 10 window,
// the collision along y with a solid cell it overlaps, then the triggers of
// springs, arrow and beam traps, nests and bomb crates.
#include "objects/pass3.h"
#include "objects/hits.h"
#include "objects/table.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"
#include "game/game.h"
#include "game/state.h"
#include "platform/platform.h"

static bool slow(double v, double limit) { return v < limit && v > -limit; }
static bool moving(const GameState& g, int k, double limit) {
    return !slow(g.esp_x[k], limit) || !slow(g.esp_y[k], limit);
}

// ---- step A: collision ----------------------------------------------------------------

static void push_out_y(GameState& g, int k, int j) {
    double cy = 32.0 * j;
    if (cy > g.e_y[k]) g.e_y[k] = cy - 16 - g.esize_y[k];
    else if (cy < g.e_y[k]) g.e_y[k] = cy + 16 + g.esize_y[k];
}

// Conveyors push what touches them 0.7 px along, unless the cell 2 px
// beyond the object's leading side (on its centre row) is solid. A probe
// beyond the map counts as solid.
static void conveyor(GameState& g, int k, int code) {
    double dir = (code == 37 || code == 38) ? 1 : (code == 39 || code == 40) ? -1 : 0;
    if (dir == 0 || !in_range(g.eclass[k], 0, 399)) return;
    int c = (int)((g.e_x[k] + 16 + dir * (g.esize_x[k] + 2)) / 32);
    int r = (int)((g.e_y[k] + 16) / 32);
    if (map_at(g, c, r, 1) <= 0) g.e_x[k] += 0.7 * dir;
}

static bool bouncer(int cls) {
    return cls == 11 || cls == 12 || cls == 15 || cls == 17 || cls == 18 || cls == 405;
}

static void bounce(GameState& g, int k, double fx, double fy) {
    g.esp_x[k] = fx * g.esp_x[k];
    g.esp_y[k] = -fy * g.esp_y[k];
}

// A thing strikes the cell: small speeds die out, a thing in flight comes to
// rest (a thrown rope stays a rope), and what is left keeps 0.8 of it.
static void thing_strikes(GameState& g, int k) {
    if (slow(g.esp_x[k], 0.3)) g.esp_x[k] = 0;
    if (slow(g.esp_y[k], 0.5)) g.esp_y[k] = 0;
    if (slow(g.esp_x[k], 0.3) && slow(g.esp_y[k], 0.5) && takes_resting_form(g.eclass[k]))
        g.eclass[k] += 200;
    bounce(g, k, 0.8, 0.8);
}

// The second class rule, first match; below: the cell's centre row lies
// below the object's centre.
static void cell_rule_y(GameState& g, int k, int i, int j) {
    int cls = g.eclass[k];
    bool below = 32.0 * j > g.e_y[k], above = 32.0 * j < g.e_y[k];
    if (bouncer(cls)) {
        g.esp_y[k] = -g.esp_y[k];
        if (g.eang[k] == 1 || g.eang[k] == 3) g.eang[k] = 4 - g.eang[k];
    } else if (in_range(cls, 480, 484)) {
        crusher_crash(g, k, g.esp_y[k], g.eac_y[k]);
        g.esp_y[k] = g.eac_y[k] = 0;
    } else if (cls == 553) {
        g.esp_y[k] = below ? -5.5 : -g.esp_y[k];
    } else if (cls == 554) {
        if (below) burst_bubble(g, k, i, j);
        else bounce(g, k, 0.8, 0.8);
    } else if (in_range(cls, 591, 594)) {
        bounce(g, k, 0.5, 0.5);
    } else if (cls == 348 || in_range(cls, 406, 409)) {
        // The doll stops; so does a falling platform, which shatters on its
        // next visit: bounced back up, it would throw its rider into the air.
        g.esp_y[k] = 0;
    } else if (in_range(cls, 100, 499)) {
        thing_strikes(g, k);
    } else if (below) {
        g.esp_y[k] = 0;
    } else if (above) {
        g.esp_y[k] = 0.001;
    }
}

static bool player_shot(int cls) {
    return in_range(cls, 550, 552) || in_range(cls, 561, 563);
}

static void solid_cell_y(GameState& g, int k, int i, int j) {
    int cls = g.eclass[k];
    if (cls == 564 || cls == 565 || in_range(cls, 600, 603)) return;
    if (player_shot(cls)) {
        remove_object(g, k);
        spawn_spark(g, k);
        return;
    }
    if (cls == 539 && g.etime[k] >= 6) {
        remove_object(g, k);
        return;
    }
    push_out_y(g, k, j);
    conveyor(g, k, map_at(g, i, j, 0));
    cell_rule_y(g, k, i, j);
    double v = g.esp_y[k];
    bool hard = v >= 2 || v <= -2;
    if (g.eclass[k] == 118 && hard) open_chest(g, k);
    if (in_range(g.eclass[k], 110, 113) && hard) break_jar(g, k);
}

// ---- step B: triggers ---------------------------------------------------------------------

static void spring(GameState& g, int k, int i) {
    g.esp_y[k] = g.eac_y[k] * -15.007 - 2.8;
    if (g.esp_x[k] == 0) g.esp_x[k] = (32.0 * i - g.e_x[k]) * 0.1;
    if (in_range(g.eclass[k], 300, 399)) g.eclass[k] -= 200;
}

static void fire_arrow(GameState& g, int i, int j, int dir) {
    spawn(g, 126, 32.0 * i + 32 * dir, 32.0 * j, 6.0 * dir, -2, 0, 0.31, 0, 10, 4);
    play_se(g, SE_ARROW);
}

static void beam_trap(GameState& g, int k, int i, int j, bool across) {
    double at = across ? g.e_x[k] : g.e_y[k];
    double mid = 32.0 * (across ? i : j);
    int dir = mid < at ? 1 : mid > at ? -1 : 0;
    if (dir != 0) {
        int cls = across ? (dir > 0 ? 505 : 506) : (dir > 0 ? 507 : 508);
        double x = 32.0 * i + (across ? 32 * dir : 0), y = 32.0 * j + (across ? 0 : 32 * dir);
        spawn(g, cls, x, y, 0, 0, 0, 0, 0, across ? 0 : 10, across ? 10 : 0);
    }
    set_mcd(g, i, j, 1);
    play_se(g, SE_CLICK);
}

static void nest(GameState& g, int i, int j) {
    static const int dx[3] = {0, 8, -8}, age[3] = {0, 40, 80};
    for (int n = 0; n < 3; n++) {
        int s = spawn(g, 6, 32.0 * i + dx[n], 32.0 * j, 0, 0, 0, 0, 0, 6, 6, age[n]);
        if (s >= 0) g.econd[s][EC_HP] = 1;
    }
    set_map(g, i, j, TILE_NEST_SPENT);
}

// The zone of cell (i, j) from a to b across and c to d down, relative to
// the cell's centre.
static bool reaches(const GameState& g, int k, int i, int j, int a, int b, int c, int d) {
    double x = 32.0 * i, y = 32.0 * j;
    return box_reaches(g, k, x + a, x + b, y + c, y + d);
}

static void cell_triggers(GameState& g, int k, int i, int j) {
    int cls = g.eclass[k];
    bool thing = in_range(cls, 0, 199);
    int code = map_at(g, i, j, 0);
    if ((code == 171 || code == 172) && in_range(cls, 0, 399) && g.eac_y[k] > 0 &&
        g.esp_y[k] <= 0 && reaches(g, k, i, j, -16, 16, -18, 0))
        spring(g, k, i);
    code = map_at(g, i, j, 0);
    if ((code == 153 || code == 154) && thing && moving(g, k, 1.5) &&
        reaches(g, k, i, j, 16, 176, -8, 8)) {
        fire_arrow(g, i, j, 1);
        set_map(g, i, j, code - 2);
    }
    code = map_at(g, i, j, 0);
    if ((code == 155 || code == 156) && thing && moving(g, k, 1.0) &&
        reaches(g, k, i, j, -176, -16, -8, 8)) {
        fire_arrow(g, i, j, -1);
        set_map(g, i, j, code - 4);
    }
    code = map_at(g, i, j, 0);
    bool armed = mcd_at(g, i, j, 1) == 0;
    if ((code == 157 || code == 158) && armed && thing && reaches(g, k, i, j, -48, 48, -8, 8))
        beam_trap(g, k, i, j, true);
    armed = mcd_at(g, i, j, 1) == 0;
    if ((code == 159 || code == 160) && armed && thing && reaches(g, k, i, j, -8, 8, -48, 48))
        beam_trap(g, k, i, j, false);
    bool flying = in_range(cls, 100, 199);
    if (map_at(g, i, j, 0) == TILE_NEST && flying && moving(g, k, 1.5) &&
        reaches(g, k, i, j, -48, 48, -48, 48))
        nest(g, i, j);
    if (map_at(g, i, j, 0) == 169 && flying && reaches(g, k, i, j, -18, 18, -18, 18)) {
        spawn(g, 540, 32.0 * i, 32.0 * j, 0, 0, 0, 0, 0, 4, 5);
        set_map(g, i, j, 0);
    }
}

// ---- the window -------------------------------------------------------------------------------

// Ten by ten cells around the object, columns outer; the ends follow the
// object's position as push-outs and conveyors move it.
void cell_turn(GameState& g, int k) {
    for (int i = (int)g.e_x[k] / 32 - 5; i < (int)g.e_x[k] / 32 + 5; i++) {
        for (int j = (int)g.e_y[k] / 32 - 5; j < (int)g.e_y[k] / 32 + 5; j++) {
            if (!in_grid(i, j)) continue;
            if (box_on_cell(g, k, i, j) && tile_solid(map_at(g, i, j, 0))) solid_cell_y(g, k, i, j);
            cell_triggers(g, k, i, j);
        }
    }
}
