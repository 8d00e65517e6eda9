// The main path from the entry to the exit: a right-hand wall follower in
// the maze, a path tracer that digs down through the floor rows elsewhere.
// Both mark their cells in matp.
#include "rooms/gen/gen.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"
#include <initializer_list>

static bool near(int v, int centre, int reach) { return v >= centre - reach && v <= centre + reach; }

static void mark(GameState& g, int x, int y) { set_matp(g, x, y, 1); }

// ---- wall follower --------------------------------------------------------------------

struct FollowRule {
    int tx, ty;   // the target cell, passable
    int wx, wy;   // the wall cell, solid
    int heading;  // required heading
    int dx, dy;   // the move
    int new_h;
};
static const FollowRule FOLLOW_RULES[8] = {
    {1, 0, 0, 1, 0, 1, 0, 0},    {1, 0, 1, 1, 3, 1, 0, 0},
    {0, 1, -1, 0, 1, 0, 1, 1},   {0, 1, -1, 1, 0, 0, 1, 1},
    {-1, 0, 0, -1, 2, -1, 0, 2}, {-1, 0, -1, -1, 1, -1, 0, 2},
    {0, -1, 1, 0, 3, 0, -1, 3},  {0, -1, 1, -1, 2, 0, -1, 3},
};

// Heading h turns to TURN_TO[h] when the cells ahead and beside are solid.
struct FollowTurn {
    int ax, ay, bx, by, to;
};
static const FollowTurn FOLLOW_TURNS[4] = {
    {1, 0, 0, 1, 3}, {0, 1, -1, 0, 0}, {-1, 0, 0, -1, 1}, {0, -1, 1, 0, 2},
};

static void follow_move(const GameState& g, int& x, int& y, int& h) {
    for (const FollowRule& r : FOLLOW_RULES) {
        if (h != r.heading || !passable_at(g, x + r.tx, y + r.ty) || !solid_at(g, x + r.wx, y + r.wy))
            continue;
        x += r.dx;
        y += r.dy;
        h = r.new_h;
        return;
    }
}

static void follow_turns(const GameState& g, int x, int y, int& h) {
    for (int k = 0; k < 4; k++) {
        const FollowTurn& t = FOLLOW_TURNS[k];
        if (h == k && solid_at(g, x + t.ax, y + t.ay) && solid_at(g, x + t.bx, y + t.by)) h = t.to;
    }
}

struct Follower {
    int x, y, h;
    int rx, ry, k0;
};

// Back near the reference cell on a floor: climb out of the loop.
static void follow_loop_breaker(const GameState& g, Follower& f, int i) {
    if (i < f.k0 + 10 || !near(f.x, f.rx, 1) || f.y != f.ry || !solid_at(g, f.x, f.y + 1)) return;
    for (int c = 0; c < 10; c++) {
        if (passable_at(g, f.x, f.y - 1)) {
            f.y--;
            continue;
        }
        f.h = 2;
        f.rx = f.x;
        f.ry = f.y;
        f.k0 = i;
        return;
    }
}

static void wall_follower(GameState& g) {
    Follower f = {g.walk_x, g.walk_y, 0, g.walk_x, g.walk_y, 10};
    for (int i = 0; i < 1000; i++) {
        mark(g, f.x, f.y);
        follow_move(g, f.x, f.y, f.h);
        follow_turns(g, f.x, f.y, f.h);
        follow_loop_breaker(g, f, i);
        if (near(f.x, g.exit_cx, 1) && near(f.y, g.exit_cy, 1)) break;
    }
    g.walk_x = f.x;
    g.walk_y = f.y;
}

// ---- path tracer ------------------------------------------------------------------------

// The tracer opens a cell it digs through, whatever it held (a ladder or
// the entry picture included).
static void dig(GameState& g, int x, int y) { set_map(g, x, y, 0); }

// A hole three rows high through the floor row f.
static void cut_gap(GameState& g, int f) {
    int gap = RandomUpTo(38) + 1;
    int len = RandomUpTo(10) + 1;
    if (gap == g.walk_x) gap++;
    if (f >= 26) return;
    for (int c = gap; c <= gap + len && c <= 40; c++)
        for (int r = f - 1; r <= f + 1; r++)
            if (solid_at(g, c, r)) set_map(g, c, r, 0);
}

// Rule 1 of the bottom layer: down to the exit's row, or up to it.
static void approach_exit(GameState& g, int& x, int& y) {
    if (y < g.exit_cy - 1) {
        dig(g, x, y + 1);
        y++;
    } else if (y > g.exit_cy && x != g.exit_cx) {
        dig(g, x, y - 1);
        y--;
    }
}

// Rule 2: out of the bottom row, eight cells up and one aside.
static void rise_from_bottom(GameState& g, int& x, int& y, int d) {
    for (int k = 0; k < 8; k++) {
        y--;
        dig(g, x, y);
        mark(g, x, y);
    }
    x += d;
    dig(g, x, y);
}

// Rules 7 and 8: open `up` cells above the walker, climb them and step aside.
static void step_up(GameState& g, int& x, int& y, int d, int up) {
    for (int k = 1; k <= up; k++) dig(g, x, y - k);
    for (int k = 0; k < up; k++) {
        y--;
        mark(g, x, y);
    }
    x += d;
}

static void tracer_step(GameState& g, int f, int i, int& x, int& y, int d) {
    if (f == 33 && near(x, g.exit_cx, 1)) return approach_exit(g, x, y);
    if (x >= 1 && x <= 40 && y == 33) return rise_from_bottom(g, x, y, d);
    if (open_at(g, x, y + 1) && y < 33) {
        y++;
        return;
    }
    if (y >= f - 7 && cell_at(g, x, y) == TILE_LADDER && passable_at(g, x, y - 1)) {
        y--;
        return;
    }
    if (RandomUpTo(8) == 0 && y <= 31 && i >= 10) {
        dig(g, x, y + 1);
        y++;
        return;
    }
    if (passable_at(g, x + d, y)) {
        x += d;
        return;
    }
    if (y >= f - 7 && passable_at(g, x + d, y - 1)) return step_up(g, x, y, d, 1);
    if (y >= f - 6 && passable_at(g, x + d, y - 2)) return step_up(g, x, y, d, 2);
    if (x >= 2 && x <= 39) {
        dig(g, x + d, y);
        x += d;
    }
}

static bool layer_done(const GameState& g, int f, int x, int y) {
    if (f == 33 && near(x, g.exit_cx, 1) && y >= g.exit_cy - 1 && y <= g.exit_cy) return true;
    return y == f + 1;
}

static void trace_layer(GameState& g, int f) {
    if (f != 9) g.walk_y = f - 7;
    cut_gap(g, f);
    g.walk_dir = RandomUpTo(1) == 0 ? 1 : -1;
    for (int i = 0; i < 200; i++) {
        mark(g, g.walk_x, g.walk_y);
        tracer_step(g, f, i, g.walk_x, g.walk_y, g.walk_dir);
        if (g.walk_x <= 1 && g.walk_dir == -1) g.walk_dir = 1;
        if (g.walk_x >= 40 && g.walk_dir == 1) g.walk_dir = -1;
        if (layer_done(g, f, g.walk_x, g.walk_y)) return;
    }
}

void gen_main_path(GameState& g) {
    if (floor_area(g) == AREA_WATER) {
        wall_follower(g);
    } else {
        for (int f : {9, 17, 25, 33}) trace_layer(g, f);
    }
    set_map(g, cell_of(g.my_x), cell_of(g.my_y) + 1, 1);
    set_map(g, g.exit_cx, g.exit_cy + 1, 2);
}
