// The floor's density, the theme picks, trap crates, bomb crates and ore.
#include "rooms/gen/gen.h"
#include "game/state.h"
#include "platform/platform.h"
#include "rooms/cells.h"

// A chaos floor gives 4 * chaos_floor + 10, e.g. 30 for chaos_floor 5; a main floor maps diff 0,
// 1, 2 to 20, 40, 60 and any other diff, negative ones too, to 120.
static int density(const GameState& g) {
    if (is_chaos_stage(g)) return 4 * g.chaos_floor + 10;
    static const int BY_DIFF[3] = {20, 40, 60};
    return g.diff >= 0 && g.diff <= 2 ? BY_DIFF[g.diff] : 120;
}

// Each call overwrites all five picks; gen_enemies calls this again with 20, replacing the picks
// drawn here with 15.
void draw_theme_picks(GameState& g, int n) {
    g.gen_r = RandomUpTo(n);
    g.pick2 = RandomUpTo(n);
    g.pick3 = RandomUpTo(n);
    g.pick4 = RandomUpTo(n);
    g.pick5 = RandomUpTo(n);
}

int gen_density(GameState& g) {
    g.room2_cx = 1;
    g.room2_cy = 1;
    g.shrine_angry = 0;
    int n = density(g);
    draw_theme_picks(g, 15);
    return n;
}

// ---- trap crates ------------------------------------------------------------------------

static bool op(const GameState& g, int x, int y) { return open_at(g, x, y); }
static bool so(const GameState& g, int x, int y) { return solid_at(g, x, y); }

struct TrapRule {
    Gate gate;
    bool (*shape)(const GameState& g, int x, int y);
    int code;
    bool dart;
};
// make_trap tries these in order and the first match wins, so rules that share a gate, such as the
// two water rules, are ranked by their place here.
static const TrapRule TRAP_RULES[10] = {
    {{IN_GIMMICK, 0, ON_GATE},
     [](const GameState& g, int x, int y) {
         // Shapes read only the neighbours of (x, y), never the cell itself, which make_trap has
         // already set to 151.
         return op(g, x, y - 1) && (op(g, x, y + 1) || (so(g, x - 1, y) && so(g, x + 1, y)));
     },
     159, false},
    {{IN_FOREST | IN_GIMMICK, 1, ON_GATE},
     [](const GameState& g, int x, int y) {
         return (op(g, x + 1, y) || op(g, x - 1, y)) &&
                (op(g, x, y - 1) || so(g, x + 1, y + 1) || so(g, x - 1, y + 1));
     },
     157, false},
    {{0, 2, ON_GATE}, [](const GameState& g, int x, int y) { return op(g, x, y - 1) && op(g, x, y - 2); },
     171, false},
    {{IN_WATER, 3, ON_GATE},
     [](const GameState& g, int x, int y) { return op(g, x, y - 1) && op(g, x, y - 2) && y >= 11; },
     167, true},
    {{IN_WATER, 3, ON_GATE},
     [](const GameState& g, int x, int y) {
         return so(g, x, y - 1) && op(g, x, y + 1) && op(g, x, y + 2) && y >= 9;
     },
     165, true},
    {{0, 4, ON_GATE},
     [](const GameState& g, int x, int y) { return so(g, x - 1, y) && op(g, x + 1, y) && op(g, x + 2, y); },
     161, true},
    {{0, 4, ON_GATE},
     [](const GameState& g, int x, int y) { return so(g, x + 1, y) && op(g, x - 1, y) && op(g, x - 2, y); },
     163, true},
    {{0, 5, ON_EVERY_MAIN}, [](const GameState& g, int x, int y) { return op(g, x + 1, y) && op(g, x + 2, y); },
     153, false},
    {{0, 5, ON_EVERY_MAIN}, [](const GameState& g, int x, int y) { return op(g, x - 1, y) && op(g, x - 2, y); },
     155, false},
    {{IN_ICE, -1, ON_GATE},
     [](const GameState& g, int x, int y) { return op(g, x, y - 1) && op(g, x, y - 2); }, 171, false},
};

// A picked cell stays 151 when no rule fits; only a dart rule adds a draw.
static void make_trap(GameState& g, int x, int y) {
    set_map(g, x, y, 151);
    for (const TrapRule& r : TRAP_RULES) {
        if (!gate_on(g, r.gate) || !r.shape(g, x, y)) continue;
        set_map(g, x, y, r.code);
        if (r.dart) set_mcd(g, x, y, RandomUpTo(99));
        return;
    }
}

static void trap_cells(GameState& g, int n) {
    // 3 * n - 30 tries: n = 20 gives 30, and n = 10, the density of chaos_floor 0, gives none.
    for (int t = 0; t < 3 * n - 30; t++) {
        int x = RandomUpTo(37) + 2;
        int y = RandomUpTo(29) + 2;
        if (cell_at(g, x, y) == 1) make_trap(g, x, y);
    }
}

// True when none of the eight neighbours is solid; the cell itself is not tested.
static bool lone_cell(const GameState& g, int x, int y) {
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if ((dx || dy) && solid_at(g, x + dx, y + dy)) return false;
    return true;
}

static void bomb_crates(GameState& g, int n) {
    if (!gate_on(g, {IN_WATER, 6, ON_GATE})) return;
    // n / 2 tries in integer division, e.g. 20 for n = 40.
    for (int t = 0; t < n / 2; t++) {
        int x = RandomUpTo(37) + 2;
        int y = RandomUpTo(29) + 2;
        int code = cell_at(g, x, y);
        if ((code == 0 || code == 1) && lone_cell(g, x, y)) set_map(g, x, y, 169);
    }
}

static void ore(GameState& g, int inner, int border) {
    for (int t = 0; t < 100; t++) {
        int x = RandomUpTo(41);
        int y = RandomUpTo(33);
        int code = cell_at(g, x, y);
        // The codes left by the first ore pass fail this test, so the second pass can only take
        // cells the first one missed.
        if (code != 1 && code != 2) continue;
        bool edge = x == 0 || y == 0 || x == MAP_W - 1 || y == MAP_H - 1;
        set_map(g, x, y, edge ? border : inner);
    }
}

void gen_trap_cells(GameState& g, int n) {
    // Traps run first, and neither bomb crates nor ore accept the trap codes, so those cells keep
    // them.
    trap_cells(g, n);
    bomb_crates(g, n);
    ore(g, 3, 4);
    ore(g, 5, 6);
}
