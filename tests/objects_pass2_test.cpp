// Pass 2: horizontal steps, riding and thawing, solid blocks and walls.
#include "game/state.h"
#include "objects/objects.h"
#include "platform/headless.h"
#include "support/objects_fixture.h"
#include <vector>

namespace {

using Pass2 = ObjectsWorld;

// A wall in column 22 (x 688..720) from row 10 to row 20; camera (640, 512).
struct Wall : ObjectsWorld {
    void SetUp() override {
        ObjectsWorld::SetUp();
        cells(22, 10, 22, 20, 2);
    }
    // The live slots that the strike spilled (not the struck one, slot 10,
    // nor a jar's pieces), in order.
    std::vector<int> spilled() const {
        std::vector<int> out;
        for (int s = 0; s < OBJ_MAX; s++)
            if (g.esw[s] == 1 && s != 10 && g.eclass[s] != 593) out.push_back(s);
        return out;
    }
    void strike(int cls, long first, const std::vector<int>& draws) {
        for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
        put(10, cls, 678, 512, 3, 0, 8, 7);
        HeadlessSeed(1);
        HeadlessScriptDraws(first, draws);
        object_pass2(g);
    }
};

TEST_F(Wall, WhatMeetsTheWall) {
    // class, speed, facing -> x, speed and facing after the pass
    struct Row { int cls; double x, sp; int ang; double x_after, sp_after; int ang_after; } rows[] = {
        {0, 678, 3, 0, 680, -3, 2},       // a creature turns
        {0, 678, 3, 1, 680, -3, 1},       // facing down or up stays
        {125, 678, 3, 0, 680, -3, 2},     // a thing in flight bounces
        {125, 678, 3, 2, 680, -3, 2},
        {503, 678, 3, 0, 680, 0, 0},      // wall spikes stop
        {564, 678, 3, 0, 681, 3, 0},      // the big ball passes
        {602, 678, 3, 0, 681, 3, 0},
        {539, 678, 3, 0, 680, -3, 2},     // a young dart bounces
        {0, 726, 0, 0, 728, 0, 2},        // overlapping from the right: out to the right
        {0, 704, 0, 0, 704, 0, 2},        // centred on the column: not moved, still turned
        {125, 704, 0, 0, 704, 0, 0},
    };
    for (auto& r : rows) {
        put(10, r.cls, r.x, 512, r.sp, 0, 8, 8);
        g.eang[10] = r.ang;
        g.etime[10] = 3;
        object_pass2(g);
        EXPECT_EQ(g.e_x[10], r.x_after) << r.cls << " " << r.x;
        EXPECT_EQ(g.esp_x[10], r.sp_after) << r.cls << " " << r.x;
        EXPECT_EQ(g.eang[10], r.ang_after) << r.cls << " " << r.x;
        EXPECT_EQ(g.e0_x[10], r.x);
    }
}

TEST_F(Wall, ShotsAndDartsEndAtTheWall) {
    struct Row { int cls, etime; bool freed; int sparks; } rows[] = {
        {551, 0, true, 1}, {563, 0, true, 1}, {539, 6, true, 0}, {539, 5, false, 0},
    };
    for (auto& r : rows) {
        for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
        put(10, r.cls, 684, 528, 3, 0, 4, 8);  // it overlaps two cells of the wall
        g.etime[10] = r.etime;
        object_pass2(g);
        EXPECT_EQ(g.esw[10], r.freed ? 0 : 1) << r.cls;
        EXPECT_EQ(count(600), 2 * r.sparks) << r.cls;  // one spark per cell
    }
}

TEST_F(Wall, BubbleBurstsAndOpensBreakableCells) {
    for (int code : {2, 3}) {
        cells(22, 10, 22, 20, code);
        put(10, 554, 676, 496, 3, 0, 14, 14);
        object_pass2(g);
        EXPECT_EQ(g.eclass[10], 601);
        EXPECT_EQ(g.esp_x[10], 0);
        EXPECT_EQ(g.etime[10], 0);
        EXPECT_EQ(g.map[22][15], code == 3 ? 0 : 2);
        EXPECT_EQ(g.mcd[22][15], code == 3 ? -100 : 0);
    }
}

TEST_F(Wall, ChestsOpenAndJarsBreakOnlyWhenHardEnough) {
    struct Row { int cls; double sp; int cls_after; bool freed; int debris; } rows[] = {
        {118, 3, 119, false, 0}, {118, -1.9, 118, false, 0},
        {110, 2.5, 110, true, 4}, {111, 2.5, 111, true, 4}, {110, 1.9, 110, false, 0},
    };
    for (auto& r : rows) {
        for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
        double x = r.sp > 0 ? 678 : 730;
        put(10, r.cls, x, 512, r.sp, 0, 8, 7);
        object_pass2(g);
        EXPECT_EQ(g.eclass[10], r.cls_after) << r.cls << " " << r.sp;
        EXPECT_EQ(g.esw[10], r.freed ? 0 : 1) << r.cls << " " << r.sp;
        EXPECT_EQ(count(593), r.debris) << r.cls << " " << r.sp;
    }
    // an opened chest spills: one set pickup or five gold pickups
    int spilled = 0;
    for (int seed = 0; seed < 30; seed++) {
        for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
        put(10, 118, 678, 512, 3, 0, 8, 7);
        object_pass2(g);
        int gold = count(201) + count(202) + count(203) + count(204);
        int sets = count(230) + count(231);
        EXPECT_TRUE((gold == 5 && sets == 0) || (gold == 0 && sets == 1)) << gold << " " << sets;
        spilled += sets;
    }
    EXPECT_GT(spilled, 0);
}

// The draw n of a chest or a loot jar struck against the wall decides what
// spills: both sides of every threshold. A chest draws n first; a jar after
// the eight draws of its four pieces. The draw after n gives the speed of
// what spills: a chest's set pickup 0..5 tenths of the chest's speed (-3
// after the bounce), a jar's find and a chest's first gold piece 0.1 k - 2
// for k in 0..40; both ends of each (a walker only low: moving right, it
// would meet the wall in the same pass).
TEST_F(Wall, WhatAChestOrAJarSpillsByTheDraw) {
    struct Row { int cls, n, spilled, count, speed_draw; double vx; } rows[] = {
        {118, 0, 230, 1, 5, -1.5},  {118, 19, 230, 1, 0, 0},   {118, 20, 231, 1, 4, -1.2},
        {118, 39, 231, 1, 5, -1.5}, {118, 40, 201, 5, 40, 2},  {118, 100, 201, 5, 0, -2},
        {111, 0, 201, 1, 40, 2},    {111, 3, 204, 1, 0, -2},   {111, 4, 320, 1, 39, 1.9},
        {111, 5, 320, 1, 40, 2},    {111, 6, 1, 1, 0, -2},     {111, 7, 1, 1, 1, -1.9},
        {111, 8, 0, 0, 0, 0},       {111, 10, 0, 0, 0, 0},
    };
    for (auto& r : rows) {
        strike(r.cls, r.cls == 118 ? 0 : 8, {r.n, r.speed_draw});
        int gold = count(201) + count(202) + count(203) + count(204);
        int found = r.spilled == 201 ? gold : r.spilled ? count(r.spilled) : 0;
        int all = gold + count(230) + count(231) + count(320) + count(1);
        EXPECT_EQ(found, r.count) << r.cls << " n " << r.n;
        EXPECT_EQ(all, r.count) << r.cls << " n " << r.n;
        std::vector<int> out = spilled();
        if (!out.empty()) {
            EXPECT_NEAR(g.esp_x[out[0]], r.vx, 1e-12) << r.cls << " n " << r.n;
        }
    }
    // A chest's five gold pieces each draw a speed, then a kind 201..204.
    strike(118, 0, {40, 0, 0, 40, 3, 20, 1, 39, 2, 1, 3});
    const double pieces[5][2] = {{201, -2}, {204, 2}, {202, 0}, {203, 1.9}, {204, -1.9}};
    std::vector<int> out = spilled();
    ASSERT_EQ(out.size(), 5u);
    for (int n = 0; n < 5; n++) {
        EXPECT_EQ(g.eclass[out[n]], pieces[n][0]) << n;
        EXPECT_NEAR(g.esp_x[out[n]], pieces[n][1], 1e-12) << n;
    }
}

TEST_F(Wall, CrusherStopsWithOrWithoutACrash) {
    // from the left it stops at 672, from the right at 736
    struct Row { double sp, ac; bool crash; double x; } rows[] = {
        {3, 0.1, true, 673},       {3, 0, false, 673},         {0.4, 0.1, false, 673},
        {-3, 0.1, true, 736.4},    {-0.6, 0.1, false, 736.4},  {-0.7, 0.1, true, 736.4},
    };
    for (auto& r : rows) {
        put(10, 481, r.x, 512, r.sp, 0, 16, 16);
        g.eac_x[10] = r.ac;
        g.etime[10] = 50;
        sounds();
        object_pass2(g);
        EXPECT_EQ(g.e_x[10], r.sp > 0 ? 672 : 736) << r.sp;
        EXPECT_EQ(g.esp_x[10], 0);
        EXPECT_EQ(g.eac_x[10], 0);
        EXPECT_EQ(g.etime[10], r.crash ? 100 : 50);
        EXPECT_EQ(sounds(), r.crash ? std::vector<int>{SE_CRUSH} : std::vector<int>{});
    }
}

TEST_F(Pass2, BlockTimerClearsAMadeBlock) {
    cells(22, 16, 22, 16, 51);
    g.mcd[22][16] = 1;
    put(10, 0, 690, 512, 0, 0, 8, 8);
    object_pass2(g);
    EXPECT_EQ(g.map[22][16], 0);
    EXPECT_EQ(g.e_x[10], 680);  // the rules still ran for that cell
    g.map[22][16] = 51;
    g.mcd[22][16] = 0;
    put(10, 0, 690, 512, 0, 0, 8, 8);
    object_pass2(g);
    EXPECT_EQ(g.map[22][16], 51);
}

TEST_F(Pass2, RidersMoveWithTheirBlockAndFrozenOnesThaw) {
    put(3, 451, 600, 540, 2, 0, 16, 16);
    put(20, 325, 600, 516, 1, 0, 8, 8);
    g.econd[20][EC_RIDE] = 3;
    put(30, 0, 400, 516, 1, 0, 8, 8);  // frozen: carried, its own speed kept
    g.econd[30][EC_RIDE] = 3;
    g.econd[30][EC_FROZEN] = 298;
    put(2, 325, 300, 516, 0, 0, 8, 8);  // rides a block in a higher slot
    g.econd[2][EC_RIDE] = 3;
    g.esp_x[3] = 2;
    object_pass2(g);
    EXPECT_EQ(g.e_x[3], 602);
    EXPECT_EQ(g.e_x[20], 603);
    EXPECT_EQ(g.e_x[30], 402);
    EXPECT_EQ(g.esp_x[30], 1);
    EXPECT_EQ(g.econd[30][EC_FROZEN], 299);
    EXPECT_EQ(g.e_x[2], 302);
    object_pass2(g);
    EXPECT_EQ(g.econd[30][EC_FROZEN], 0);  // thawed at 300
    g.econd[20][EC_RIDE] = 9999;           // a word from a damaged file is not followed
    object_pass2(g);
    EXPECT_EQ(g.e_x[20], 607);
}

TEST_F(Pass2, SolidBlocksPushAlong) {
    // class of the mover -> pushed or not
    struct Row { int cls, block; bool pushed; } rows[] = {
        {0, 451, true}, {325, 452, true}, {451, 451, true}, {125, 480, true},
        {405, 451, false}, {416, 451, false}, {501, 451, false}, {0, 450, false},
    };
    for (auto& r : rows) {  // the block in a higher slot: the mover is met first
        put(30, r.block, 640, 512, 0, 0, 16, 16);
        put(10, r.cls, 620, 512, 1, 0, 8, 8);
        g.eang[10] = 0;
        object_pass2(g);
        EXPECT_EQ(g.e_x[10], r.pushed ? 616 : 621) << r.cls << " " << r.block;
        EXPECT_EQ(g.esp_x[10], r.pushed ? -1 : 1) << r.cls;
        EXPECT_EQ(g.eang[10], r.pushed ? 2 : 0) << r.cls;
    }
    // a stop block stops; a crusher crashes into a block
    put(30, 451, 640, 512, 0, 0, 16, 16);
    put(10, 456, 612, 512, 2, 0, 16, 5);
    g.eac_x[10] = 0.5;
    object_pass2(g);
    EXPECT_EQ(g.e_x[10], 608);
    EXPECT_EQ(g.esp_x[10], 0);
    EXPECT_EQ(g.eac_x[10], 0);
    put(10, 482, 660, 512, -2, 0, 16, 16);
    g.eac_x[10] = -0.1;
    sounds();
    object_pass2(g);
    EXPECT_EQ(g.e_x[10], 672);
    EXPECT_EQ(g.etime[10], 100);
    EXPECT_EQ(sounds(), std::vector<int>{SE_CRUSH});
}

TEST_F(Pass2, BlockWindowIsInclusiveBelowAndNarrowerUpAndDown) {
    // block centre relative to the camera -> does it push
    struct Row { double dx, dy; bool pushes; } rows[] = {
        {-352, 0, true}, {351.9, 0, true}, {0, -272, true}, {0, -272.1, false},
        {0, 271.9, true}, {0, 272, false},
    };
    for (auto& r : rows) {
        double bx = 640 + r.dx, by = 512 + r.dy;
        double side = r.dx > 300 ? -1 : 1;  // the mover stays inside the activity window
        put(3, 451, bx, by, 0, 0, 16, 16);
        put(10, 0, bx + 20 * side, by - 10, -side, 0, 8, 8);
        object_pass2(g);
        EXPECT_EQ(g.esp_x[10] == side, r.pushes) << r.dx << " " << r.dy;
    }
}

TEST_F(Pass2, OnlyActiveObjectsMove) {
    put(10, 325, 640 + 352, 512, 2, 0);
    put(11, 325, 640 + 351, 512, 2, 0);
    object_pass2(g);
    EXPECT_EQ(g.e_x[10], 992);
    EXPECT_EQ(g.e_x[11], 993);
}

TEST_F(Pass2, CellsBeyondTheMapAreNeverRead) {
    g.cam_x = 304;
    put(10, 0, 8, 512, -30, 0, 8, 8);  // ends in column -1
    object_pass2(g);
    EXPECT_EQ(g.e_x[10], -22);
}

}  // namespace
