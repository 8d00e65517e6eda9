// Lit bombs, the explosion's blast on the terrain, ropes, the level-up
// rewards and falling platforms, one pass-1 visit at a time.
#include "game/state.h"
#include "objects/kinds.h"
#include "objects/objects.h"
#include "objects/table.h"
#include "support/platform_fixtures.h"
#include <cmath>
#include <memory>
#include <string>

namespace {

struct BombsTest : HeadlessPlatformTest {
    std::unique_ptr<GameState> gp = std::make_unique<GameState>();
    GameState& g = *gp;

    void SetUp() override {
        HeadlessPlatformTest::SetUp();
        for (int i = 0; i < SE_MAX; i++) g.SeSound[i] = 100 + i;  // made-up handles
        HeadlessLogClear();
    }
    // One visit of pass 1 as the head leaves it: one frame older.
    void visit(int k) {
        g.etime[k]++;
        bomb_rope_platform_rules(g, k);
    }
    int put(int slot, int cls, double x, double y, int etime = 0) {
        g.e_next = slot;
        return spawn(g, cls, x, y, 0, 0, 0, 0.31, 0, 4, 5, etime);
    }
    int sounds(int se) const {
        std::string want = "StartSound h=" + std::to_string(100 + se) + " ";
        int n = 0;
        for (const std::string& line : HeadlessLog()) n += line.rfind(want, 0) == 0;
        return n;
    }
    int live(int cls) const {
        int n = 0;
        for (int i = 0; i < OBJ_MAX; i++) n += g.esw[i] == 1 && g.eclass[i] == cls;
        return n;
    }
    // Every live slot in ascending order, as pass 1 walks them.
    void pass() {
        for (int k = 0; k < OBJ_MAX; k++)
            if (g.esw[k] == 1) visit(k);
    }
};

TEST_F(BombsTest, EveryLitBombExplodesAt240) {
    for (int cls : {120, 320, 108, 308}) {
        g.esw[20] = g.esw[40] = 0;
        put(20, cls, 333.5, 210.25, 238);
        g.e_next = 40;
        visit(20);
        EXPECT_EQ(g.esw[20], 1) << cls;  // 239: still burning
        visit(20);
        EXPECT_EQ(g.esw[20], 0) << cls;
        ASSERT_EQ(g.esw[40], 1) << cls;
        EXPECT_EQ(g.eclass[40], 540);
        EXPECT_EQ(g.e_x[40], 333.5);
        EXPECT_EQ(g.e_y[40], 210.25);
        EXPECT_EQ(g.esp_x[40], 0);
        EXPECT_EQ(g.eac_y[40], 0);
        EXPECT_EQ(g.etime[40], 0);
        EXPECT_EQ(g.esize_x[40], 4);
        EXPECT_EQ(g.esize_y[40], 5);
    }
    // Other resting things with an old etime do nothing.
    g.esw[20] = g.esw[40] = 0;
    put(20, 325, 100, 100, 500);
    visit(20);
    EXPECT_EQ(g.esw[20], 1);
}

TEST_F(BombsTest, ExplosionInAHigherSlotGoesOffInTheSamePass) {
    g.map[10][6] = 1;
    put(20, 320, 320, 192, 239);
    g.e_next = 40;
    pass();
    EXPECT_EQ(g.etime[40], 1);
    EXPECT_EQ(g.map[10][6], 0);
    EXPECT_EQ(sounds(SE_EXPLOSION), 1);
    // A cursor below the bomb: the explosion waits for the next frame.
    g.esw[40] = 0;
    g.map[10][6] = 1;
    put(20, 320, 320, 192, 239);
    g.e_next = 5;
    pass();
    EXPECT_EQ(g.eclass[5], 540);
    EXPECT_EQ(g.etime[5], 0);
    EXPECT_EQ(g.map[10][6], 1);
    pass();
    EXPECT_EQ(g.map[10][6], 0);
}

// The real pass 1: the fuse burns only in view and unfrozen.
TEST_F(BombsTest, FuseThroughPassOne) {
    g.map[10][6] = 5;
    int k = put(20, 320, 320, 192);
    int cold = put(21, 320, 400, 192);
    g.econd[cold][EC_FROZEN] = 1;
    int far = put(22, 320, 320 + 352, 192);
    g.e_next = 40;
    for (int f = 1; f < 240; f++) object_pass1(g);
    EXPECT_EQ(g.eclass[k], 320);
    EXPECT_EQ(g.etime[k], 239);
    object_pass1(g);
    EXPECT_EQ(g.esw[k], 0);
    EXPECT_EQ(g.eclass[40], 540);
    EXPECT_EQ(g.etime[40], 1);
    EXPECT_EQ(g.map[10][6], 0);
    EXPECT_EQ(live(200), 3);
    EXPECT_EQ(live(201), 1);
    EXPECT_EQ(g.etime[cold], 0);
    EXPECT_EQ(g.etime[far], 0);
    EXPECT_EQ(g.esw[cold] + g.esw[far], 2);
    for (int f = 0; f < 17; f++) object_pass1(g);
    EXPECT_EQ(g.esw[40], 0);
    EXPECT_EQ(sounds(SE_EXPLOSION), 1);
}

TEST_F(BombsTest, FullTableGivesTheBombsOwnSlotToTheExplosion) {
    put(50, 320, 100, 100, 239);
    for (int i = 1; i < 499; i++)
        if (i != 50) put(i, 325, 64, 64);
    g.e_next = 10;
    visit(50);
    EXPECT_EQ(g.esw[50], 1);
    EXPECT_EQ(g.eclass[50], 540);
    EXPECT_EQ(g.etime[50], 0);  // not gone off in this visit
}

// The blast on the 13 cells of the diamond around cell (10, 10).
TEST_F(BombsTest, BlastDiamondByCode) {
    struct Row {
        int code, after;
        bool ore;
    } rows[] = {
        {1, 0, false},      {2, 2, false},       {3, 0, true},     {4, 4, false},
        {5, 0, true},       {13, 0, true},       {45, 0, true},    {47, 0, false},
        {7, 0, false},      {51, 0, false},      {53, 0, false},   {48, 48, false},
        {152, 152, false},  {0, 0, false},       {-1, 0, false},   {-2, -2, false},
        {-3, 0, false},     {-5, 0, false},      {-6, 0, false},   {-57, 0, false},
        {-300, 0, false},   {-499, 0, false},    {-500, -500, false},
        {-999, -999, false}, {-1000, 0, false},  {-540, -540, false},
    };
    for (const Row& row : rows) {
        for (int i = 0; i < OBJ_MAX; i++) g.esw[i] = 0;
        for (int c = 0; c < MAP_W; c++)
            for (int r = 0; r < MAP_H; r++) g.map[c][r] = row.code;
        int k = put(20, 540, 320.5, 321.5);
        g.eac_y[k] = 0;
        g.e_next = 100;
        visit(k);
        int cleared = 0, kept = 0;
        for (int c = 6; c <= 14; c++)
            for (int r = 6; r <= 14; r++) {
                int d = std::abs(c - 10) + std::abs(r - 10);
                if (d <= 2) cleared += g.map[c][r] == row.after;
                else kept += g.map[c][r] == row.code;
            }
        EXPECT_EQ(cleared, 13) << row.code;
        EXPECT_EQ(kept, 81 - 13) << row.code;
        EXPECT_EQ(live(200), row.ore ? 3 * 13 : 0) << row.code;
        EXPECT_EQ(live(201), row.ore ? 13 : 0) << row.code;
        EXPECT_EQ(live(593), 4) << row.code;
    }
}

TEST_F(BombsTest, OreCoinsScatterAroundTheirCell) {
    g.map[11][9] = 3;  // i = 1, j = -1 from (10, 10)
    int k = put(20, 540, 320.5, 321.5);
    g.e_next = 100;
    // Each coin draws x, then y, in 0..32 for -16..16 around the cell:
    // both ends of each draw, the middle and one short of each end.
    HeadlessScriptDraws(HeadlessDrawCount(), {0, 32, 32, 0, 16, 31, 1, 16});
    visit(k);
    const double spots[4][2] = {{-16, 16}, {16, -16}, {0, 15}, {-15, 0}};
    for (int c = 0; c < 4; c++) {
        EXPECT_EQ(g.e_x[100 + c], 320.5 + 32 + spots[c][0]) << c;
        EXPECT_EQ(g.e_y[100 + c], 321.5 - 32 + spots[c][1]) << c;
    }
    int n = 0;
    for (int i = 100; i < 110; i++) {
        if (g.esw[i] != 1 || (g.eclass[i] != 200 && g.eclass[i] != 201)) continue;
        n++;
        EXPECT_GE(g.e_x[i], 320.5 + 32 - 16);
        EXPECT_LE(g.e_x[i], 320.5 + 32 + 16);
        EXPECT_GE(g.e_y[i], 321.5 - 32 - 16);
        EXPECT_LE(g.e_y[i], 321.5 - 32 + 16);
        EXPECT_EQ(g.esp_x[i], 0);
        EXPECT_EQ(g.eac_y[i], 0.31);
        EXPECT_EQ(g.esize_x[i], g.eclass[i] == 200 ? 3 : 6);
    }
    EXPECT_EQ(n, 4);
    // Three small coins first, then the larger one; then the debris.
    EXPECT_EQ(g.eclass[100], 200);
    EXPECT_EQ(g.eclass[102], 200);
    EXPECT_EQ(g.eclass[103], 201);
    EXPECT_EQ(g.eclass[104], 593);
    EXPECT_EQ(g.eac_y[104], 0.1);
    EXPECT_GE(g.esp_x[104], -6);
    EXPECT_LE(g.esp_x[104], 6);
    EXPECT_GE(g.esp_y[104], -6);
    EXPECT_LE(g.esp_y[104], 2);
}

TEST_F(BombsTest, BlastStaysOffTheOuterRing) {
    struct Case {
        double x, y;  // explosion centre
        int c, r;     // a ring cell within 2 steps
    } cases[] = {
        {32, 32, 0, 1},       {32, 32, 1, 0},     {32, 64, 0, 2},
        {1280, 1024, 41, 32}, {1280, 1024, 40, 33},
    };
    for (const Case& cs : cases) {
        for (int i = 0; i < OBJ_MAX; i++) g.esw[i] = 0;
        for (int c = 0; c < MAP_W; c++)
            for (int r = 0; r < MAP_H; r++) g.map[c][r] = 1;
        int k = put(20, 540, cs.x, cs.y);
        visit(k);
        EXPECT_EQ(g.map[cs.c][cs.r], 1) << cs.c << "," << cs.r;
        EXPECT_EQ(g.map[cell_of(cs.x)][cell_of(cs.y)], 0);
    }
    // Far outside the grid: nothing is written anywhere.
    for (int i = 0; i < OBJ_MAX; i++) g.esw[i] = 0;
    for (int c = 0; c < MAP_W; c++)
        for (int r = 0; r < MAP_H; r++) g.map[c][r] = 1;
    int k = put(20, 540, -500, 3000);
    visit(k);
    int solid = 0;
    for (int c = 0; c < MAP_W; c++)
        for (int r = 0; r < MAP_H; r++) solid += g.map[c][r] == 1;
    EXPECT_EQ(solid, MAP_W * MAP_H);
}

TEST_F(BombsTest, ExplosionGoesOffOnceAndEndsAt18) {
    int k = put(20, 540, 320, 320);
    visit(k);
    EXPECT_EQ(sounds(SE_EXPLOSION), 1);
    g.map[10][10] = 1;
    for (int t = 2; t <= 17; t++) {
        visit(k);
        EXPECT_EQ(g.esw[k], 1) << t;
    }
    EXPECT_EQ(g.map[10][10], 1);
    EXPECT_EQ(sounds(SE_EXPLOSION), 1);
    visit(k);
    EXPECT_EQ(g.esw[k], 0);
}

TEST_F(BombsTest, ThrownRopeTurnsAtTheTopOfItsFlight) {
    int k = put(30, 121, 335.7, 400);
    g.esp_x[k] = 0.5;
    g.esp_y[k] = -0.2;
    visit(k);
    EXPECT_EQ(g.eclass[k], 121);
    g.esp_y[k] = 0;
    visit(k);
    EXPECT_EQ(g.eclass[k], 590);
    EXPECT_EQ(g.e_x[k], 320);  // (335 + 16) / 32 x 32
    EXPECT_EQ(g.esp_y[k], 4);
    EXPECT_EQ(g.esp_x[k], 0.5);
    EXPECT_EQ(g.eac_y[k], 0.31);
    EXPECT_EQ(g.etime[k], 0);
    EXPECT_EQ(g.esize_x[k], 5);
    EXPECT_EQ(g.esize_y[k], 11);
    EXPECT_EQ(g.map[10][13], 0);  // nothing written in the turning visit
    // A column left of zero snaps toward zero like the game's integer division.
    int n = put(31, 121, -20.5, 100);
    visit(n);
    EXPECT_EQ(g.e_x[n], 0);
}

// Passes 1 to 3 together: thrown up from the floor, the rope turns at the
// top of its flight and unrolls down to the floor that stops it.
TEST_F(BombsTest, ThrownRopeThroughThePasses) {
    for (int c = 0; c < MAP_W; c++) g.map[c][14] = 1;
    g.map[10][11] = -5;  // a ladder cell on its way
    int k = put(30, 121, 330, 420);
    g.esize_x[k] = 5;
    g.esize_y[k] = 11;
    g.esp_y[k] = -8;
    for (int f = 0; f < 120 && g.esw[k] == 1; f++) {
        object_pass1(g);
        object_pass2(g);
        object_pass3(g);
    }
    EXPECT_EQ(g.esw[k], 0);
    int top = 14;
    while (top > 0 && (g.map[10][top - 1] == -6 || g.map[10][top - 1] == -5)) top--;
    EXPECT_LT(top, 11);
    EXPECT_EQ(g.map[10][11], -5);
    EXPECT_EQ(g.map[10][13], -6);
    EXPECT_EQ(g.map[10][12], -6);
    for (int r = 0; r < top - 1; r++) EXPECT_EQ(g.map[10][r], 0) << r;
    for (int c : {9, 11})
        for (int r = 0; r < MAP_H; r++) EXPECT_NE(g.map[c][r], -6);
}

TEST_F(BombsTest, RopeUnrollsIntoOpenCellsOnly) {
    const int codes[] = {0, 0, -5, 0, 1, 0, -6, 0, 2};
    for (int r = 0; r < 9; r++) g.map[10][3 + r] = codes[r];
    int k = put(30, 590, 320, 96);
    g.esp_y[k] = 4;
    for (int r = 0; r < 9; r++) {
        g.e_y[k] = 96 + 32 * r;
        visit(k);
    }
    const int after[] = {-6, -6, -5, -6, 1, -6, -6, -6, 2};
    for (int r = 0; r < 9; r++) EXPECT_EQ(g.map[10][3 + r], after[r]) << r;
    EXPECT_EQ(g.esw[k], 1);
    // Stopped by landing: freed after writing its cell.
    g.e_y[k] = 96 + 32 * 10;
    g.esp_y[k] = 0;
    visit(k);
    EXPECT_EQ(g.esw[k], 0);
    EXPECT_EQ(g.map[10][13], -6);
    // Time up at 28 visits; off the grid nothing is written.
    int m = put(31, 590, 2000, -100, 26);
    g.esp_y[m] = 4;
    visit(m);
    EXPECT_EQ(g.esw[m], 1);
    visit(m);
    EXPECT_EQ(g.esw[m], 0);
}

TEST_F(BombsTest, RewardsCycleEvery60Visits) {
    int k = put(30, 290, 100, 100, 57);
    const int expect[] = {290, 291, 291};  // etime 58, 59, 60
    for (int e : expect) {
        visit(k);
        EXPECT_EQ(g.eclass[k], e) << g.etime[k];
    }
    g.eclass[k] = 293;
    g.etime[k] = 118;
    visit(k);
    EXPECT_EQ(g.eclass[k], 290);
}

TEST_F(BombsTest, FallingPlatformTimeline) {
    int k = put(30, 406, 320, 320);
    g.eac_y[k] = 0;
    for (int t = 0; t < 100; t++) visit(k);  // never stood on: never moves
    EXPECT_EQ(g.esp_y[k], 0);
    EXPECT_EQ(g.eac_y[k], 0);
    g.mycd[MC_RIDE] = k;
    visit(k);
    EXPECT_EQ(g.esp_y[k], 0.1);
    EXPECT_EQ(g.eac_y[k], 0.01);
    g.mycd[MC_RIDE] = 0;
    // Pass 3 speeds it up; it drops once the speed reaches 0.5.
    int frames = 0;
    while (g.eac_y[k] == 0.01 && frames < 100) {
        g.esp_y[k] += g.eac_y[k];
        g.e_y[k] += g.esp_y[k];
        visit(k);
        frames++;
    }
    EXPECT_EQ(g.eac_y[k], 0.32);
    EXPECT_GE(g.esp_y[k], 0.5);
    EXPECT_LT(g.esp_y[k] - 0.01, 0.5);
    EXPECT_GE(frames, 39);
    EXPECT_LE(frames, 41);
    // Landed (pass 3 stops it): it shatters on the next visit.
    g.esp_y[k] = 0;
    g.e_next = 100;
    visit(k);
    EXPECT_EQ(g.esw[k], 0);
    EXPECT_EQ(live(593), 3);
    EXPECT_EQ(sounds(SE_SHATTER), 1);
}

TEST_F(BombsTest, FallingPlatformAtTheBottomAndInSlotZero) {
    int k = put(30, 407, 320, 1056);
    g.eac_y[k] = 0.32;
    g.esp_y[k] = 0;
    visit(k);
    EXPECT_EQ(g.esw[k], 1);  // fallen out of the map: no shatter
    // A platform that a user map put in slot 0 is not ridden while MC_RIDE is 0.
    g.esw[0] = 1;
    g.eclass[0] = 408;
    g.eac_y[0] = 0;
    g.esp_y[0] = 0;
    g.mycd[MC_RIDE] = 0;
    visit(0);
    EXPECT_EQ(g.eac_y[0], 0);
    g.mycd[MC_RIDE] = -30;  // dropped through slot 30: not riding it
    g.eac_y[k] = 0;
    g.e_y[k] = 320;
    visit(k);
    EXPECT_EQ(g.eac_y[k], 0);
}

}  // namespace
