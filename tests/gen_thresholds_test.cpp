// Where the generator's rules turn. Each row sets up a small floor, makes
// the one draw (or the one row or count) that a rule compares give the value
// where the comparison turns and then the value one past it, runs the
// generator's step and reads what the rule did: the outcome must differ
// exactly there. Every other draw of the step answers one fixed value that
// keeps the other rules out of the way.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "game/state.h"
#include "objects/table.h"
#include "platform/headless.h"
#include "rooms/cells.h"
#include "rooms/gen/gen.h"
#include "rooms/rooms.h"
#include "rooms/tiles.h"
#include "support/gen_check.h"

namespace {

std::unique_ptr<GameState> state;

// A fresh stage set-up of the floor, the random generator started after it.
GameState& fresh(int stage, int diff = 0, int mychar = 0) {
    state = std::make_unique<GameState>();
    GameState& g = *state;
    g.stage = stage;
    g.diff = diff;
    g.mychar = mychar;
    stage_setup(g);
    HeadlessSeed(1);
    return g;
}

// Every cell of the ring hard, every cell inside `inner`.
void room(GameState& g, int inner) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            bool ring = x == 0 || y == 0 || x == MAP_W - 1 || y == MAP_H - 1;
            g.map[x][y] = ring ? 2 : inner;
        }
}

// Every draw from the seeding on answers `value` (held within 0..n), but
// those scripted after this call.
void every_draw(int value) { HeadlessScriptDraws(0, std::vector<int>(60000, value)); }

int count_class(const GameState& g, int cls) {
    int n = 0;
    for (int s = 0; s < OBJ_MAX; s++) n += g.esw[s] && g.eclass[s] == cls;
    return n;
}

// The number of the k-th draw of RandomUpTo(n) (from 0) in what `run`
// draws; -1 when there is none.
long draw_number(const std::function<void()>& run, int n, int k) {
    HeadlessDrawLogEnable(true);
    run();
    const std::vector<HeadlessDraw>& d = HeadlessDraws();
    long found = -1;
    for (long i = 0, seen = 0; i < (long)d.size() && found < 0; i++)
        if (d[i].n == n && seen++ == k) found = i;
    HeadlessDrawLogEnable(false);
    return found;
}

// ---- terrain: the layer family ----------------------------------------------------------

// Each cell draws RandomUpTo(14) and is a block when the draw is below 3.
// With no block in column 0 and (1, 0), the draw of cell (1, 1) is number
// 1 + 34 + 1 (the family's draw first); its run length 0 covers the cell.
int layer_cell(int answer) {
    GameState& g = fresh(1);
    every_draw(14);
    HeadlessScriptDraws(36, {answer, 0});
    gen_terrain(g);
    return g.map[1][1];
}

// ---- main path: the path tracer ----------------------------------------------------------

// An open room with a floor row under the walker's landing row (the ring's
// bottom row when the floor row is 33); the entry at (20, 2), the exit on
// the landing row at column 35. The walker drops straight through the
// first three layers; its last layer starts on row 26.
GameState& tracer_room(int floor_row) {
    GameState& g = fresh(1);
    room(g, 0);
    for (int x = 1; x <= 40 && floor_row < 33; x++) g.map[x][floor_row] = 1;
    g.my_x = 32 * 20;
    g.my_y = 32 * 2;
    g.walk_x = 20;
    g.walk_y = 2;
    g.exit_cx = 35;
    g.exit_cy = floor_row - 1;
    return g;
}

// When the walker drops straight through the first three layers, draws
// 0..11 are the four layers' gap column, gap length and direction; the gaps
// go to column 39, one cell wide. From draw 12 on the walker of the last
// layer draws RandomUpTo(8) once a step, from the step it lands in. A draw
// of 8 never digs; the direction draws answer 1 (leftward) but the scripted
// ones.
void run_tracer(GameState& g, const std::vector<std::pair<long, int>>& answers, bool drops = true) {
    every_draw(8);
    for (long gap : {0, 3, 6, 9})
        if (drops) HeadlessScriptDraws(gap, {38, 0});
    for (const auto& a : answers) HeadlessScriptDraws(a.first, {a.second});
    HeadlessDrawLogEnable(true);
    gen_main_path(g);
    const std::vector<HeadlessDraw>& d = HeadlessDraws();
    bool laid_out = d.size() > 12 && d[11].n == 1 && d[12].n == 8;
    HeadlessDrawLogEnable(false);
    if (drops && !laid_out) ADD_FAILURE() << "the tracer's draws no longer fall where the test scripts them";
}

// The first layer's gap, one cell wide, through a floor in row 9 under the
// walker at column 20: its column is RandomUpTo(38) + 1, one further right
// when that is the walker's column. The outcome is the opened column.
int gap_column(int answer) {
    GameState& g = tracer_room(32);
    for (int x = 1; x <= 40; x++) g.map[x][9] = 1;
    run_tracer(g, {{0, answer}}, false);
    for (int x = 1; x <= 40; x++)
        if (g.map[x][9] == 0) return x;
    return -1;
}

// Dig down: RandomUpTo(8) is 0, the walker on row 31 or above and at step 10
// of its layer or later. The walker lands on `row` in step row - 26. The
// outcome is the number of cells opened in the floor row under it.
int tracer_dug(int row, int step, int answer) {
    GameState& g = tracer_room(row + 1);
    run_tracer(g, {{12 + step - (row - 26), answer}});
    int open = 0;
    for (int x = 1; x <= 40; x++) open += g.map[x][row + 1] == 0;
    return open;
}

// The last layer's direction (draw 11): rightward when RandomUpTo(1) is 0.
// Heading left, the walker passes column 18 before it turns back.
int tracer_went_left(int answer) {
    GameState& g = tracer_room(32);
    run_tracer(g, {{11, answer}});
    return g.matp[18][31];
}

// Heading left from (20, 26) on a floor in row 27: a block A at (15, 26)
// with open air over it, beyond it a floor raised to row 26 and a block B at
// (10, 25). From row 26 (F - 7 of the last layer) the walker steps up onto
// A; from row 25 on top of it, one row higher, it digs through B. The
// outcome is whether the block on `row` still stands.
int tracer_climbs_one(int row) {
    GameState& g = tracer_room(27);
    g.map[15][26] = 1;
    for (int x = 1; x <= 14; x++) g.map[x][26] = 1;
    g.map[10][25] = 1;
    run_tracer(g, {});
    return row == 26 ? g.map[15][26] : g.map[10][25];
}

// Standing on `row`, heading left against a wall two blocks high at column
// 15 with open air over it: the walker climbs it from row 27 (F - 6) and
// digs through its lower block from row 26. The outcome is whether the
// lower block still stands.
int tracer_climbs_two(int row) {
    GameState& g = tracer_room(row + 1);
    g.map[15][row] = 1;
    g.map[15][row - 1] = 1;
    run_tracer(g, {});
    return g.map[15][row];
}

// ---- gimmicks: platform chains -------------------------------------------------------------

// An ice-area floor with N 0 runs the chains alone. The first try starts at
// (10, 10) beside the block (8, 10), so the chain runs rightward; its first
// step draws RandomUpTo(1) (draw 2). Every later draw answers 38: each later
// step lays nothing and each later try starts at (40, 32), where the cells
// below it leave the map.
int chain_platforms(int answer) {
    GameState& g = fresh(9);
    room(g, 0);
    g.map[8][10] = 1;
    every_draw(38);
    HeadlessScriptDraws(0, {8, 8, answer});
    gen_gimmicks(g, 0);
    return count_class(g, 406);
}

// ---- enemies -----------------------------------------------------------------------------------

// With every draw at 40 each try names a cell of the ring's right column,
// where no placement test holds, and the nests' tries name (40, 32), open.
GameState& enemy_room(int stage, int diff = 0, int mychar = 0) {
    GameState& g = fresh(stage, diff, mychar);
    room(g, 0);
    return g;
}

// A forest-area floor with one water cell: its RandomUpTo(800) places a fish
// when the draw is at most N + 50.
int fish(int n, int answer) {
    auto run = [n](long at, int value) {
        GameState& g = enemy_room(5);
        g.mcd[20][20] = MCD_WATER;
        every_draw(40);
        if (at >= 0) HeadlessScriptDraws(at, {value});
        gen_enemies(g, n);
        return count_class(g, 9);
    };
    long at = draw_number([&run]() { run(-1, 0); }, 800, 0);
    return at < 0 ? -1 : run(at, answer);
}

// The nests' tries (the only draws of RandomUpTo(39) among the enemies).
int nest_tries(int n) {
    int tries = 0;
    GameState& g = enemy_room(5);
    every_draw(40);
    HeadlessDrawLogEnable(true);
    gen_enemies(g, n);
    for (const HeadlessDraw& d : HeadlessDraws()) tries += d.n == 39;
    HeadlessDrawLogEnable(false);
    return tries;
}

// ---- items: the rival --------------------------------------------------------------------------

// Floor 24 on Lunatic: M = (3 + 1) * 24 = 96. Every item try fails (draws
// at 40); the first of the rival's 15 tries, the last 30 draws of that run,
// is scripted onto the block (10, 10), and the class draws follow it.
int rival_class(int mychar, int first, int second) {
    auto setup = [mychar]() -> GameState& {
        GameState& g = fresh(24, 3, mychar);
        room(g, 0);
        g.map[10][10] = 1;
        every_draw(40);
        return g;
    };
    gen_items(setup());
    long rival_tries = HeadlessDrawCount() - 30;
    GameState& g = setup();
    HeadlessScriptDraws(rival_tries, {9, 8, first, second});
    HeadlessDrawLogEnable(true);
    gen_items(g);
    const std::vector<HeadlessDraw>& d = HeadlessDraws();
    bool m_draws = (long)d.size() > rival_tries + 2 && d[rival_tries + 2].n == 96;
    HeadlessDrawLogEnable(false);
    if (!m_draws) ADD_FAILURE() << "the class draws are not RandomUpTo((diff + 1) * stage)";
    for (int s = 0; s < OBJ_MAX; s++)
        if (g.esw[s] && g.eclass[s] >= 80 && g.eclass[s] <= 84) return g.eclass[s];
    return -1;
}

// ---- trap cells --------------------------------------------------------------------------------

enum { DART_UP, DART_DOWN };

// A water-area floor of plain blocks; N 11 makes three trap tries. The first
// names (20, row), opened for the shape; every other draw answers 37, whose
// tries name the hard block (39, 31).
int trap_code(int shape, int row) {
    GameState& g = fresh(13);
    room(g, 1);
    g.map[39][31] = 2;
    for (int k = 1; k <= 2; k++) g.map[20][shape == DART_UP ? row - k : row + k] = 0;
    every_draw(37);
    HeadlessScriptDraws(0, {18, row - 2});
    gen_trap_cells(g, 11);
    return g.map[20][row];
}

// ---- clean-up ------------------------------------------------------------------------------------

// One coin at (x, y) with the store at (20, 20): 1 when the clean-up frees it.
int cleaned(double x, double y, int price = 0) {
    GameState& g = fresh(1);
    g.shop_cx = g.shop_cy = 20;
    g.room2_cx = g.room2_cy = 1;
    int s = spawn(g, 200, x, y, 0, 0, 0, 0.31, 0, 3, 3);
    g.econd[s][EC_PRICE] = price;
    gen_cleanup(g);
    return g.esw[s] ? 0 : 1;
}

// ---- the table ---------------------------------------------------------------------------------

struct Turn {
    const char* name;
    const char* rule;
    std::function<int(int)> outcome;
    int at, past;            // the value where the rule turns, and one past it
    int want_at, want_past;
};

void PrintTo(const Turn& t, std::ostream* os) { *os << t.rule; }

std::vector<Turn> turns() {
    return {
        {"LayerBlock", "a layer-family cell is a block when RandomUpTo(14) < 3", layer_cell, 2, 3, 1, 0},
        {"TracerDigDraw", "the tracer digs down when RandomUpTo(8) is 0",
         [](int v) { return tracer_dug(31, 10, v); }, 0, 1, 1, 0},
        {"TracerDigStep", "the tracer digs down from step 10 of a layer on",
         [](int v) { return tracer_dug(31, v, 0); }, 10, 9, 1, 0},
        {"TracerDigRow", "the tracer digs down from row 31 or above",
         [](int v) { return tracer_dug(v, 10, 0); }, 31, 32, 1, 0},
        {"GapBesideTheWalker", "a layer's gap starts right of the walker when its column draw names the walker's",
         gap_column, 19, 18, 21, 19},
        {"TracerDirection", "a layer's walk heads right when RandomUpTo(1) is 0", tracer_went_left, 0, 1, 0, 1},
        {"TracerStepUpOne", "the tracer steps up one cell from row F - 7", tracer_climbs_one, 26, 25, 1, 0},
        {"TracerStepUpTwo", "the tracer steps up two cells from row F - 6", tracer_climbs_two, 27, 26, 1, 0},
        {"ChainPlatform", "a chain's step lays a platform when RandomUpTo(1) is 0", chain_platforms, 0, 1, 1, 0},
        {"FishEasy", "a water cell gets a fish when RandomUpTo(800) <= N + 50 (N 20)",
         [](int v) { return fish(20, v); }, 70, 71, 1, 0},
        {"FishLunatic", "a water cell gets a fish when RandomUpTo(800) <= N + 50 (N 120)",
         [](int v) { return fish(120, v); }, 170, 171, 1, 0},
        {"NestTries", "nests are tried while the try number is below N / 1.5 (N 60: 40 tries)", nest_tries,
         60, 61, 40, 41},
        {"RivalTop", "the rival is 84 when the first RandomUpTo(M) >= 24",
         [](int v) { return rival_class(0, v, 0); }, 24, 23, 84, 82},
        {"RivalMiddle", "the rival is 83 when the second RandomUpTo(M) >= 12",
         [](int v) { return rival_class(0, 0, v); }, 12, 11, 83, 82},
        {"RivalTopFifth", "the fifth character's rival is 83 at the top tier",
         [](int v) { return rival_class(4, v, 0); }, 24, 23, 83, 82},
        {"RivalLowThird", "the third character's rival is 81 at the lowest tier",
         [](int v) { return rival_class(2, 0, v); }, 12, 11, 83, 81},
        {"DartUpRow", "a dart-up crate from row 11 down", [](int v) { return trap_code(DART_UP, v); }, 11, 10,
         167, 151},
        {"DartDownRow", "a dart-down crate from row 9 down", [](int v) { return trap_code(DART_DOWN, v); }, 9, 8,
         165, 151},
        {"SecondBoxRight", "the second box frees objects up to x 32 + 192",
         [](int v) { return cleaned(v, 100); }, 224, 225, 1, 0},
        {"SecondBoxLeft", "the second box frees objects from x 32", [](int v) { return cleaned(v, 100); }, 32, 31,
         1, 0},
        {"SecondBoxBottom", "the second box frees objects up to y 32 + 128",
         [](int v) { return cleaned(100, v); }, 160, 161, 1, 0},
        {"SecondBoxTop", "the second box frees objects from y 32", [](int v) { return cleaned(100, v); }, 32, 31,
         1, 0},
        {"StoreBoxRight", "the store box frees unpriced objects up to x 640 + 192",
         [](int v) { return cleaned(v, 700); }, 832, 833, 1, 0},
        {"StoreBoxBottom", "the store box frees unpriced objects up to y 640 + 128",
         [](int v) { return cleaned(700, v); }, 768, 769, 1, 0},
        {"StoreBoxPrice", "the store box keeps an object with a price", [](int v) { return cleaned(700, 700, v); },
         0, 1, 1, 0},
    };
}

struct GenThresholds : ::testing::TestWithParam<Turn> {
    static void SetUpTestSuite() { gen_open_platform(); }
};

TEST_P(GenThresholds, OutcomeTurnsExactlyThere) {
    const Turn& t = GetParam();
    EXPECT_EQ(t.outcome(t.at), t.want_at) << t.rule << ", at " << t.at;
    EXPECT_EQ(t.outcome(t.past), t.want_past) << t.rule << ", at " << t.past;
}

INSTANTIATE_TEST_SUITE_P(Rules, GenThresholds, ::testing::ValuesIn(turns()),
                         [](const ::testing::TestParamInfo<Turn>& info) { return std::string(info.param.name); });

}  // namespace
