// Shots, particles, the bubble and the tornado, then the end of every pass-1
// visit: side walls, water, lava and landed things turning into pickups.
#include "game/state.h"
#include "objects/kinds.h"
#include "objects/table.h"
#include "support/platform_fixtures.h"
#include <memory>
#include <string>

namespace {

struct ShortLivedTest : HeadlessPlatformTest {
    std::unique_ptr<GameState> gp = std::make_unique<GameState>();
    GameState& g = *gp;

    void SetUp() override {
        HeadlessPlatformTest::SetUp();
        g.SeSound[SE_SPLASH] = 117;
        HeadlessLogClear();
    }
    int put(int slot, int cls, double x, double y, int etime = 0, int half = 4) {
        g.e_next = slot;
        return spawn(g, cls, x, y, 0, 0, 0, 0, 0, half, half, etime);
    }
    // One pass-1 visit after the head: the short-lived rules, then the tail.
    void visit(int k) {
        g.etime[k]++;
        short_lived_rules(g, k);
        pass1_tail(g, k);
    }
    int splashes() const { return (int)HeadlessLog().size(); }
};

TEST_F(ShortLivedTest, Lifetimes) {
    struct Row {
        int cls, limit, leaves;  // leaves: the class spawned at the end, or 0
    } rows[] = {
        {539, 60, 0},  {550, 60, 0},  {551, 60, 0},   {552, 60, 0},   {561, 60, 0},
        {591, 60, 0},  {592, 60, 0},  {593, 60, 0},   {594, 60, 0},   {600, 30, 0},
        {602, 120, 0}, {603, 120, 0}, {553, 300, 600}, {405, 300, 600},
    };
    for (const Row& row : rows) {
        for (int i = 0; i < OBJ_MAX; i++) g.esw[i] = 0;
        int k = put(30, row.cls, 640, 320, row.limit - 2);
        g.e_next = 100;
        visit(k);
        EXPECT_EQ(g.esw[k], 1) << row.cls;
        visit(k);
        EXPECT_EQ(g.esw[k], 0) << row.cls;
        if (row.leaves == 0) continue;
        EXPECT_EQ(g.esw[100], 1) << row.cls;
        EXPECT_EQ(g.eclass[100], row.leaves);
        EXPECT_EQ(g.e_x[100], 640);
        EXPECT_EQ(g.e_y[100], 320);
        EXPECT_EQ(g.esize_x[100], 1);
        EXPECT_EQ(g.esize_y[100], 1);
    }
    // A dart is freed on its 60th visit exactly; other things never time out.
    int d = put(30, 539, 640, 320, 60);
    visit(d);
    EXPECT_EQ(g.esw[d], 1);
    int s = put(31, 325, 640, 320, 1000);
    visit(s);
    EXPECT_EQ(g.esw[s], 1);
}

TEST_F(ShortLivedTest, SparklesLeaveTrailsAndDebrisLeavesSmoke) {
    int k = put(30, 591, 640, 320, 8);
    g.esp_x[k] = 3;
    int m = put(31, 593, 640, 300, 18);
    g.esp_x[m] = -3;
    int t = put(32, 592, 640, 280, 8);
    g.e_next = 100;
    visit(k);
    visit(m);
    visit(t);  // a trail leaves nothing
    EXPECT_EQ(g.eclass[100], 592);
    EXPECT_EQ(g.e_x[100], 640);
    EXPECT_EQ(g.e_y[100], 320);
    EXPECT_EQ(g.esp_x[100], 1.5);
    EXPECT_EQ(g.esp_y[100], 0);
    EXPECT_EQ(g.eac_y[100], 0.05);
    EXPECT_EQ(g.esize_x[100], 4);
    EXPECT_EQ(g.eclass[101], 594);
    EXPECT_EQ(g.esp_x[101], 0.2 * -3);
    EXPECT_EQ(g.esp_y[101], 0);
    EXPECT_EQ(g.eac_y[101], -0.01);
    EXPECT_EQ(g.e_y[101], 300);
    EXPECT_EQ(g.esize_x[101], 4);
    EXPECT_EQ(g.esize_y[101], 4);
    EXPECT_EQ(g.esw[102], 0);
    visit(k);  // etime 10: nothing
    EXPECT_EQ(g.esw[102], 0);
}

TEST_F(ShortLivedTest, BubbleBurstsAndFloodsOpenCells) {
    g.map[11][10] = 1;  // a wall right of the bubble
    int k = put(30, 554, 320, 320, 178, 14);
    g.esp_x[k] = 1;
    g.eac_y[k] = 0.05;
    visit(k);
    EXPECT_EQ(g.eclass[k], 554);  // 179 visits: still a bubble
    visit(k);
    EXPECT_EQ(g.eclass[k], 601);
    EXPECT_EQ(g.esp_x[k], 0);
    EXPECT_EQ(g.eac_y[k], 0);
    EXPECT_EQ(g.etime[k], 0);
    for (int t = 1; t < 29; t++) visit(k);
    EXPECT_EQ(g.esw[k], 1);
    EXPECT_EQ(g.mcd[10][10], 0);
    visit(k);
    EXPECT_EQ(g.esw[k], 0);
    const int water[][2] = {{10, 10}, {9, 10}, {10, 9}, {10, 11}};
    for (auto& c : water) EXPECT_EQ(g.mcd[c[0]][c[1]], -100) << c[0] << "," << c[1];
    EXPECT_EQ(g.mcd[11][10], 0);
    EXPECT_EQ(g.mcd[11][11], 0);
    // In the corner of the grid only the cells inside it are flooded.
    int n = put(31, 601, 0, 0, 28, 14);
    visit(n);
    EXPECT_EQ(g.mcd[0][0], -100);
    EXPECT_EQ(g.mcd[1][0], -100);
    EXPECT_EQ(g.mcd[0][1], -100);
    EXPECT_EQ(g.mcd[1][1], 0);
}

TEST_F(ShortLivedTest, HomingShotSteering) {
    struct Row {
        double shot_vx;
        double ax, ay;  // creature A in slot 10 (x < 0: none)
        double bx, by;  // creature B in slot 20 (x < 0: none)
        double vy;      // the shot's vertical speed afterwards (it starts at 0.7)
    } rows[] = {
        {3, -1, 0, -1, 0, 0.7},         // nothing to steer at
        {3, 400, 300, -1, 0, -1.5},     // ahead and above
        {3, 400, 360, -1, 0, 1.5},      // ahead and below
        {3, 400, 316, -1, 0, 0},        // exactly 4 px above the line
        {3, 400, 324, -1, 0, 0},        // exactly 4 px below
        {3, 250, 300, -1, 0, 0.7},      // behind
        {-3, 250, 300, -1, 0, -1.5},    // ahead of a shot moving left
        {3, 400, 360, 300, 320, 1.5},   // a nearer creature outside the zone keeps the steer
        {3, 300, 320, 400, 300, 0.7},   // a farther one in the zone comes too late
        {3, 463, 300, -1, 0, 0.7},      // left edge just at the 128 px reach
        {3, 462, 300, -1, 0, -1.5},     // just within it
        {3, 312, 300, -1, 0, 0.7},      // right edge on the shot's centre
        {3, 313, 300, -1, 0, -1.5},
        {3, 400, 399, -1, 0, 0.7},      // top edge on the 64 px band below
        {3, 400, 398, -1, 0, 1.5},
        {3, 400, 241, -1, 0, 0.7},      // bottom edge on the band above
        {3, 400, 242, -1, 0, -1.5},
        {-3, 177, 300, -1, 0, 0.7},     // moving left: right edge at the reach
        {-3, 178, 300, -1, 0, -1.5},
        {-3, 328, 300, -1, 0, 0.7},     // left edge on the shot's centre
        {-3, 327, 300, -1, 0, -1.5},
        {0, 400, 300, -1, 0, 0.7},      // a shot standing still steers at nothing
        {0, 250, 300, -1, 0, 0.7},
        {3, -1, 0, 400, 300, -1.5},     // class 99 is a creature
        {3, 240, 320, 390, 310, 0.7},   // as near as the best: too late
        {3, 239.5, 320, 390, 309.8, 0.7}, // the best is kept whole (80, not 80.5)
    };
    for (const Row& row : rows) {
        for (int i = 0; i < OBJ_MAX; i++) g.esw[i] = 0;
        if (row.ax >= 0) put(10, 0, row.ax, row.ay, 0, 8);
        if (row.bx >= 0) put(20, 99, row.bx, row.by, 0, 8);
        int k = put(30, 550, 320, 320, 0, 7);
        g.esp_x[k] = row.shot_vx;
        g.esp_y[k] = 0.7;
        visit(k);
        EXPECT_EQ(g.esp_y[k], row.vy) << row.ax << "," << row.ay << " " << row.bx;
    }
    // Only live creatures count.
    for (int i = 0; i < OBJ_MAX; i++) g.esw[i] = 0;
    put(10, 325, 400, 300, 0, 8);
    put(11, 120, 400, 300, 0, 8);
    put(13, 100, 400, 300, 0, 8);
    g.esw[put(12, 0, 400, 300, 0, 8)] = 0;
    int k = put(30, 550, 320, 320, 0, 7);
    g.esp_x[k] = 3;
    g.esp_y[k] = 0.7;
    visit(k);
    EXPECT_EQ(g.esp_y[k], 0.7);
}

struct TornadoTrack {
    double min_y = 1e9, max_x = -1e9;
};

// Floor in row 12; the tornado moves by its speed (no collisions needed:
// it turns before it touches anything).
static TornadoTrack run_tornado(ShortLivedTest& t, int k, int frames) {
    TornadoTrack tr;
    for (int f = 0; f < frames && t.g.esw[k] == 1; f++) {
        t.visit(k);
        t.g.e_x[k] += t.g.esp_x[k];
        t.g.e_y[k] += t.g.esp_y[k];
        if (t.g.e_y[k] < tr.min_y) tr.min_y = t.g.e_y[k];
        if (t.g.e_x[k] > tr.max_x) tr.max_x = t.g.e_x[k];
    }
    return tr;
}

// One visit of a tornado at (x, y) with the cells of the given points (as
// offsets from its centre) solid and every other cell open: each turn of
// both lists, and a row beside it where the turn does not yet hold.
TEST_F(ShortLivedTest, TornadoTurnRows) {
    struct Row {
        double x, y;
        int eang, dx, dy;
        int solid[3][2];  // up to three points; {0, 99}: none
        int want_dx, want_dy, want_eang;
    } rows[] = {
        {320, 320, 0, 0, 1, {{0, 16}, {0, 99}, {0, 99}}, 1, 0, 0},      // landed: along the floor
        {320, 320, 0, 0, 1, {{0, 16}, {16, 0}, {0, 99}}, 0, 1, 0},      // ... not with a wall beside
        {319, 320, 0, 1, 0, {{-16, 16}, {0, 99}, {0, 99}}, 0, 1, 0},    // past a ledge: down
        {320, 320, 0, 1, 0, {{-16, 16}, {0, 99}, {0, 99}}, 1, 0, 0},    // ... not while 14 px is still over it
        {320, 320, 0, 1, 0, {{16, 0}, {0, 16}, {0, 99}}, 0, -1, 0},     // a wall ahead: up
        {320, 319, 0, 1, 0, {{16, 0}, {0, 16}, {0, -16}}, 0, -1, 0},    // ... one turn a visit
        {320, 289, 0, 0, -1, {{16, 16}, {0, 99}, {0, 99}}, 1, 0, 0},    // over the top
        {320, 290, 0, 0, -1, {{16, 16}, {0, 99}, {0, 99}}, 0, -1, 0},   // ... not 14 px below it
        {320, 319, 0, 0, -1, {{16, 0}, {0, -16}, {0, 99}}, 0, 1, 2},    // a corner: back down, other sense
        {319, 319, 0, 0, -1, {{0, 0}, {0, -16}, {0, 99}}, -1, 0, 2},    // ... and the mirrored list at once
        {319, 320, 2, 0, 1, {{0, 16}, {0, 99}, {0, 99}}, -1, 0, 2},
        {289, 320, 2, -1, 0, {{16, 16}, {0, 99}, {0, 99}}, 0, 1, 2},
        {290, 320, 2, -1, 0, {{16, 16}, {0, 99}, {0, 99}}, -1, 0, 2},
        {319, 320, 2, -1, 0, {{-16, 0}, {0, 16}, {0, 99}}, 0, -1, 2},
        {320, 289, 2, 0, -1, {{-16, 16}, {0, 99}, {0, 99}}, -1, 0, 2},
        {320, 319, 2, 0, -1, {{0, 0}, {0, -16}, {0, 99}}, 0, 1, 0},     // the clockwise list not again
    };
    for (const Row& r : rows) {
        for (int c = 0; c < MAP_W; c++)
            for (int j = 0; j < MAP_H; j++) g.map[c][j] = 0;
        for (const auto& p : r.solid)
            if (p[1] != 99) g.map[cell_of(r.x + p[0])][cell_of(r.y + p[1])] = 1;
        int k = put(30, 405, r.x, r.y, 0, 14);
        g.eang[k] = r.eang;
        g.esp_x[k] = r.dx;
        g.esp_y[k] = r.dy;
        visit(k);
        std::string at = std::to_string(r.x) + "," + std::to_string(r.y) + " sense " + std::to_string(r.eang);
        EXPECT_EQ(g.esp_x[k], r.want_dx) << at;
        EXPECT_EQ(g.esp_y[k], r.want_dy) << at;
        EXPECT_EQ(g.eang[k], r.want_eang) << at;
    }
}

TEST_F(ShortLivedTest, TornadoTurnsBackUnderAnOverhang) {
    for (int c = 0; c < MAP_W; c++) g.map[c][12] = 1;
    for (int r = 5; r <= 11; r++) g.map[15][r] = 1;  // a tall wall
    for (int c = 11; c <= 14; c++) g.map[c][8] = 1;  // a ceiling against it
    int k = put(30, 405, 384, 352, 0, 14);
    g.esp_x[k] = 1;
    run_tornado(*this, k, 260);
    EXPECT_EQ(g.eang[k], 2);
    EXPECT_EQ(g.esp_x[k], -1);
    EXPECT_EQ(g.esp_y[k], 0);
    EXPECT_EQ(g.e_y[k], 352);
    EXPECT_LT(g.e_x[k], 448);
    // Outside the grid the cells count as solid: no crash, no wandering off.
    int n = put(31, 405, -100, 2000, 0, 14);
    g.esp_y[n] = 1;
    visit(n);
    EXPECT_EQ(g.esp_y[n], 1);
}

TEST_F(ShortLivedTest, SideWalls) {
    struct Row {
        int cls;
        double x, after_x, after_vx;
        int ang;
    } rows[] = {
        {325, 1328, 1328, 2, 1},   {325, 1328.5, 1327, -2, 2}, {0, 1400, 1327, -2, 2},
        {399, -16, -16, 2, 1},     {120, -16.5, -15, -2, 0},   {400, 1400, 1400, 2, 1},
        {540, -100, -100, 2, 1},   {399, 1400, 1327, -2, 2},
    };
    for (const Row& row : rows) {
        int k = put(30, row.cls, row.x, 320);
        g.esp_x[k] = 2;
        g.eang[k] = 1;
        pass1_tail(g, k);
        EXPECT_EQ(g.e_x[k], row.after_x) << row.cls << " " << row.x;
        EXPECT_EQ(g.esp_x[k], row.after_vx) << row.cls << " " << row.x;
        EXPECT_EQ(g.eang[k], row.ang) << row.cls << " " << row.x;
        g.esw[k] = 0;
    }
}

TEST_F(ShortLivedTest, WaterSlowsSplashesAndDrags) {
    g.mcd[10][10] = -100;
    g.mcd[10][9] = -100;
    struct Row {
        int cls;
        double vx, vy, e0_y;  // e0_y 288: the water cell above; 200: dry
        double after_vx, after_vy;
        int splash;
    } rows[] = {
        {325, 2, 2, 200, 2, 1.25, 1},     {325, 2, 2, 288, 2, 1.25, 0},
        {325, 2, 0.5, 288, 2, 0.5, 0},    {150, 2, 0, 288, 2 - 0.01 * 2, 0, 0},
        {250, -2, 0, 288, -2 - 0.01 * -2, 0, 0}, {150, 0.5, 0, 288, 0.5, 0, 0},
        {50, 2, 2, 200, 2, 1.25, 1},      {400, 2, 2, 200, 2, 2, 0},
        {399, 2, 2, 200, 2, 1.25, 1},     {325, 2, -1, 288, 2, -1, 0},
        {99, 2, 0, 288, 2, 0, 0},         {100, 2, 0, 288, 2 - 0.01 * 2, 0, 0},
        {299, 2, 0, 288, 2 - 0.01 * 2, 0, 0}, {300, 2, 0, 288, 2, 0, 0},
    };
    for (const Row& row : rows) {
        HeadlessLogClear();
        int k = put(30, row.cls, 320, 320);
        g.esp_x[k] = row.vx;
        g.esp_y[k] = row.vy;
        g.e0_x[k] = 320;
        g.e0_y[k] = row.e0_y;
        pass1_tail(g, k);
        EXPECT_EQ(g.esp_x[k], row.after_vx) << row.cls;
        EXPECT_EQ(g.esp_y[k], row.after_vy) << row.cls;
        EXPECT_EQ(splashes(), row.splash) << row.cls;
        g.esw[k] = 0;
    }
    ASSERT_EQ(splashes(), 0);
    int k = put(30, 325, 320, 320);
    g.e0_x[k] = -500;  // a previous place outside the grid is dry
    pass1_tail(g, k);
    ASSERT_EQ(splashes(), 1);
    EXPECT_EQ(HeadlessLog()[0].rfind("StartSound h=117 ", 0), 0u);
}

TEST_F(ShortLivedTest, LavaBurnsStopsAndFloats) {
    g.mcd[10][10] = -99;
    struct Row {
        int cls, after_cls, hit, hp;
        bool floats;
    } rows[] = {
        {0, 0, 1, -9, false},    {13, 13, 0, 1, false},   {14, 14, 0, 1, false},
        {55, 55, 1, -9, false},  {120, 320, 0, 1, true},  {151, 351, 0, 1, true},
        {320, 320, 0, 1, true},  {230, 230, 0, 1, true},  {400, 400, 0, 1, false},
        {540, 540, 0, 1, false}, {12, 12, 1, -9, false},  {15, 15, 1, -9, false},
        {99, 99, 1, -9, false},  {199, 399, 0, 1, true},  {200, 200, 0, 1, true},
        {399, 399, 0, 1, true},
        {100, 200, 0, 1, true},  // at rest as 300, the return rule then makes it gold
    };
    for (const Row& row : rows) {
        int k = put(30, row.cls, 320, 320);
        g.econd[k][EC_HP] = 1;
        g.esp_x[k] = 1;
        g.esp_y[k] = 1;
        g.eac_y[k] = 0.31;
        pass1_tail(g, k);
        EXPECT_EQ(g.eclass[k], row.after_cls) << row.cls;
        EXPECT_EQ(g.econd[k][EC_HIT], row.hit) << row.cls;
        EXPECT_EQ(g.econd[k][EC_HP], row.hp) << row.cls;
        EXPECT_EQ(g.esp_y[k], row.floats ? 0 : 1) << row.cls;
        EXPECT_EQ(g.e_y[k], row.floats ? 320 - (0.31 + 0.05) : 320) << row.cls;
        g.esw[k] = 0;
    }
}

TEST_F(ShortLivedTest, LandedThingsTurnBackIntoPickups) {
    struct Row {
        int cls, price, scene, after;
    } rows[] = {
        {300, 0, 0, 200}, {304, 0, 0, 204}, {305, 0, 0, 305}, {308, 0, 0, 308},
        {320, 0, 0, 320}, {326, 0, 0, 326}, {327, 0, 0, 227}, {330, 0, 0, 230},
        {347, 0, 0, 247}, {348, 0, 0, 348}, {330, 500, 0, 330}, {301, 0, 2, 301},
        {130, 0, 0, 130}, {230, 0, 0, 230}, {299, 0, 0, 299},
    };
    for (const Row& row : rows) {
        int k = put(30, row.cls, 320, 320);
        g.econd[k][EC_PRICE] = row.price;
        g.scene = row.scene;
        pass1_tail(g, k);
        EXPECT_EQ(g.eclass[k], row.after) << row.cls << " " << row.price << " " << row.scene;
        g.esw[k] = 0;
    }
}

}  // namespace
