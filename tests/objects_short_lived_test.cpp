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
    EXPECT_EQ(g.esp_x[100], 1.5);
    EXPECT_EQ(g.esp_y[100], 0);
    EXPECT_EQ(g.eac_y[100], 0.05);
    EXPECT_EQ(g.esize_x[100], 4);
    EXPECT_EQ(g.eclass[101], 594);
    EXPECT_EQ(g.esp_x[101], 0.2 * -3);
    EXPECT_EQ(g.eac_y[101], -0.01);
    EXPECT_EQ(g.e_y[101], 300);
    EXPECT_EQ(g.esw[102], 0);
    visit(k);  // etime 10: nothing
    EXPECT_EQ(g.esw[102], 0);
}

TEST_F(ShortLivedTest, BubbleBurstsAndFloodsOpenCells) {
    g.map[11][10] = 1;  // a wall right of the bubble
    int k = put(30, 554, 320, 320, 179, 14);
    g.esp_x[k] = 1;
    g.eac_y[k] = 0.05;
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
        {3, 470, 300, -1, 0, 0.7},      // beyond the 128 px reach
        {3, 400, 399, -1, 0, 0.7},      // below the 64 px band
    };
    for (const Row& row : rows) {
        for (int i = 0; i < OBJ_MAX; i++) g.esw[i] = 0;
        if (row.ax >= 0) put(10, 0, row.ax, row.ay, 0, 8);
        if (row.bx >= 0) put(20, 5, row.bx, row.by, 0, 8);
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
        {540, -100, -100, 2, 1},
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
        {50, 2, 2, 200, 2, 1.25, 1},      {450, 2, 2, 200, 2, 2, 0},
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
        {320, 320, 0, 1, true},  {230, 230, 0, 1, true},  {405, 405, 0, 1, false},
        {540, 540, 0, 1, false},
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
        {130, 0, 0, 130}, {230, 0, 0, 230},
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
