// Pass 3 against the map: landing, bouncing and coming to rest on cells,
// conveyors, and the spring, arrow, beam, nest and bomb-crate triggers.
#include "game/state.h"
#include "objects/objects.h"
#include "platform/headless.h"
#include "support/objects_fixture.h"

namespace {

// A floor in row 17 (top face y 528) under columns 15..25 and a ceiling in
// row 10 (bottom face y 336); camera (640, 512).
struct Cells : ObjectsWorld {
    void SetUp() override {
        ObjectsWorld::SetUp();
        cells(15, 17, 25, 17, 2);
        cells(15, 10, 25, 10, 2);
    }
    // Slot 10 falls onto the floor at speed v (no gravity) and overlaps it by 1 px.
    void drop(int cls, double v, int size_y = 7, double sp_x = 0) {
        put(10, cls, 640, 528 - size_y - v + 1, sp_x, v, 8, size_y);
        g.etime[10] = 10;
    }
};

TEST_F(Cells, LandingByClass) {
    struct Row { int cls; double v, sx; double sp_x, sp_y; int cls_after; } rows[] = {
        {0, 3, 0, 0, 0, 0},              // a creature stands
        {11, 3, 0, 0, -3, 11},           // bouncers bounce
        {405, 2, 0, 0, -2, 405},
        {553, 1, 0, 0, -5.5, 553},       // a fire ball always leaves at 5.5
        {553, 7, 0, 0, -5.5, 553},
        {125, 3, 0, 0, -2.4, 125},       // a stone keeps 0.8
        {125, 0.6, 0.2, 0, -0.48, 125},  // a slow side speed dies out alone
        {125, 0.4, 0.2, 0, 0, 325},      // both small: it rests
        {325, 0.4, 1, 0.8, 0, 325},      // a lying thing keeps sliding, 0.8 a frame
        {591, 2, 1, 0.5, -1, 591},       // sparkles keep half
        {348, 3, 0, 0, 0, 348},
        {539, 3, 0, 0, 0, 539},          // a young dart stops
        {118, 2.4, 0, 0, -1.92, 118},    // a chest stays shut below 2.5
        {118, 2.5, 0, 0, -2, 119},       // and opens from it
    };
    for (auto& r : rows) {
        drop(r.cls, r.v, 7, r.sx);
        if (r.cls == 539) g.etime[10] = 3;
        object_pass3(g);
        EXPECT_EQ(g.e_y[10], 521) << r.cls << " " << r.v;
        EXPECT_DOUBLE_EQ(g.esp_x[10], r.sp_x) << r.cls << " " << r.v;
        EXPECT_DOUBLE_EQ(g.esp_y[10], r.sp_y) << r.cls << " " << r.v;
        EXPECT_EQ(g.eclass[10], r.cls_after) << r.cls << " " << r.v;
    }
}

TEST_F(Cells, CeilingsAndTheCentreRow) {
    put(10, 0, 640, 345, 0, -4, 8, 6);
    object_pass3(g);
    EXPECT_EQ(g.e_y[10], 342);
    EXPECT_EQ(g.esp_y[10], 0.001);  // it starts to fall again
    put(10, 553, 640, 345, 0, -4, 8, 6);
    object_pass3(g);
    EXPECT_EQ(g.esp_y[10], 4);  // a fire ball only reverses under a ceiling
    put(10, 0, 640, 543, 0, 1, 8, 6);  // centre exactly on the cell's centre row
    object_pass3(g);
    EXPECT_EQ(g.e_y[10], 544);
    EXPECT_EQ(g.esp_y[10], 1);
}

TEST_F(Cells, StoneBouncesDownToRest) {
    drop(125, 3);
    g.eac_y[10] = 0.31;
    g.e_y[10] -= 0.31;
    std::vector<double> bounces;
    for (int frame = 0; frame < 200 && g.eclass[10] == 125; frame++) {
        double before = g.esp_y[10];
        object_pass3(g);
        if (g.esp_y[10] < 0 && before >= 0) bounces.push_back(-g.esp_y[10]);
    }
    EXPECT_EQ(g.eclass[10], 325);
    ASSERT_GE(bounces.size(), 3u);
    EXPECT_DOUBLE_EQ(bounces[0], 0.8 * 3.31);
    for (size_t n = 1; n < bounces.size(); n++) EXPECT_LT(bounces[n], bounces[n - 1]);
    EXPECT_EQ(g.e_y[10], 521);
}

TEST_F(Cells, ShotsSparkOnEveryCellAndJarsBreak) {
    put(10, 551, 656, 520, 0, 3, 7, 7);  // lands across two floor cells
    object_pass3(g);
    EXPECT_EQ(g.esw[10], 0);
    EXPECT_EQ(count(600), 2);
    drop(111, 2.5);
    // Each piece draws x 0.1 k - 6 (k 0..120), then y 0.1 k - 4 (k 0..80);
    // the jar's find draws 10 after them: nothing. The pieces take slots
    // below the jar's, which this pass has passed.
    g.e_next = 0;
    HeadlessScriptDraws(HeadlessDrawCount(), {0, 0, 120, 80, 60, 40, 1, 79, 10});
    object_pass3(g);
    EXPECT_EQ(g.esw[10], 0);
    EXPECT_EQ(count(593), 4);
    const double pieces[4][2] = {{-6, -4}, {6, 4}, {0, 0}, {-5.9, 3.9}};
    int n = 0;
    for (int s = find(593); s >= 0 && n < 4; s = find(593, s), n++) {
        EXPECT_NEAR(g.esp_x[s], pieces[n][0], 1e-12) << n;
        EXPECT_NEAR(g.esp_y[s], pieces[n][1], 1e-12) << n;
    }
    drop(564, 3);  // the big ball passes
    object_pass3(g);
    EXPECT_EQ(g.e_y[10], 522);
}

TEST_F(Cells, BubbleOnBreakableFloor) {
    cells(20, 17, 20, 17, 3);
    drop(554, 2, 14);
    object_pass3(g);
    EXPECT_EQ(g.eclass[10], 601);
    EXPECT_EQ(g.map[20][17], 0);
    EXPECT_EQ(g.mcd[20][17], -100);
    put(10, 554, 640, 345 + 7, 0, -4, 8, 14);  // under a ceiling it bounces back
    object_pass3(g);
    EXPECT_EQ(g.eclass[10], 554);
    EXPECT_DOUBLE_EQ(g.esp_y[10], 3.2);
}

TEST_F(Cells, Conveyors) {
    // code, x, wall column on the row above the floor -> step
    struct Row { int code; double x; int wall_c; double dx; } rows[] = {
        {37, 650, -1, 0.7}, {38, 650, -1, 0.7}, {39, 650, -1, -0.7}, {40, 650, -1, -0.7},
        {37, 650, 21, 0}, {39, 629, 19, 0}, {39, 630, 19, -0.7},
    };
    for (auto& r : rows) {
        cells(15, 16, 25, 16, 0);
        cells(20, 17, 20, 17, r.code);
        if (r.wall_c >= 0) cells(r.wall_c, 16, r.wall_c, 16, 2);
        put(10, 325, r.x, 521, 0, 0, 4, 7, 0.31);  // resting on column 20 only
        object_pass3(g);
        EXPECT_DOUBLE_EQ(g.e_x[10], r.x + r.dx) << r.code << " " << r.x;
    }
    // a conveyor in the last column probes beyond the map: counts as solid
    g.cam_x = 1008;
    cells(0, 17, 41, 17, 0);
    cells(41, 17, 41, 17, 37);
    put(10, 325, 1322, 521, 0, 0, 4, 7, 0.31);
    object_pass3(g);
    EXPECT_EQ(g.e_x[10], 1322);
}

// ---- triggers --------------------------------------------------------------------------------

TEST_F(Cells, SpringLaunchesALyingThing) {
    cells(20, 17, 20, 17, 171);
    put(10, 325, 640, 521, 0, 0, 8, 7, 0.31);
    object_pass3(g);
    EXPECT_EQ(g.eclass[10], 125);
    EXPECT_DOUBLE_EQ(g.esp_y[10], 0.31 * -15.007 - 2.8);
    put(10, 0, 650, 521, 0, 0, 4, 7, 0.31);  // a still creature is pulled to the middle
    object_pass3(g);
    EXPECT_DOUBLE_EQ(g.esp_x[10], -1);
    EXPECT_EQ(g.eclass[10], 0);
    put(10, 0, 650, 521, 0, 0, 4, 7, 0);  // no gravity: no launch
    object_pass3(g);
    EXPECT_EQ(g.esp_y[10], 0);
}

TEST_F(Cells, ArrowCrates) {
    // code, mover x, speed -> fires
    struct Row { int code; double x, sp; int cls; bool fires; } rows[] = {
        {153, 650, 1.4, 125, false}, {153, 650, 1.5, 125, true}, {153, 650, -1.5, 0, true},
        {153, 750, 2, 125, true},    // box reaches 758 > 752
        {153, 761, 2, 125, false},   // 753: beyond the lane
        {155, 576, 1.0, 125, true}, {155, 576, 0.9, 125, false}, {154, 650, 2, 325, false},
    };
    for (auto& r : rows) {
        for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
        int c = r.code <= 154 ? 18 : 22;
        cells(15, 16, 25, 16, 0);
        cells(c, 16, c, 16, r.code);
        put(10, r.cls, r.x, 512, r.sp, 0, 8, 4);
        sounds();
        object_pass3(g);
        int arrow = find(126);
        EXPECT_EQ(arrow >= 0, r.fires) << r.code << " " << r.x << " " << r.sp;
        if (!r.fires) continue;
        bool right = r.code <= 154;
        EXPECT_EQ(g.map[c][16], right ? r.code - 2 : r.code - 4);
        EXPECT_EQ(g.e_x[arrow], right ? 608 : 672);
        EXPECT_EQ(g.esp_x[arrow], right ? 6 : -6);
        EXPECT_DOUBLE_EQ(g.esp_y[arrow], -2 + 0.31);  // a higher slot: it moved this frame
        EXPECT_EQ(sounds(), std::vector<int>{SE_ARROW});
    }
}

TEST_F(Cells, BeamCratesFireOnceUntilReArmed) {
    struct Row { int code; double x, y; int beam; } rows[] = {
        {157, 660, 452, 505}, {158, 620, 452, 506}, {157, 687, 452, 505},
        {159, 640, 470, 507}, {160, 640, 430, 508},
    };
    for (auto& r : rows) {
        for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
        cells(20, 14, 20, 14, r.code);
        g.mcd[20][14] = 0;
        put(10, 125, r.x, r.y, 0, 0, 2, 2);
        sounds();
        object_pass3(g);
        EXPECT_EQ(g.mcd[20][14], 1) << r.code;
        EXPECT_EQ(sounds(), std::vector<int>{SE_CLICK}) << r.code;
        int b = r.beam ? find(r.beam) : -1;
        EXPECT_EQ(b >= 0, r.beam != 0) << r.code;
        if (b >= 0) {
            bool across = r.beam <= 506;
            EXPECT_EQ(g.esize_x[b], across ? 0 : 10);
            EXPECT_EQ(g.esize_y[b], across ? 10 : 0);
        }
        object_pass3(g);  // not armed: nothing more
        EXPECT_TRUE(sounds().empty()) << r.code;
    }
}

TEST_F(Cells, NestsAndBombCratesOnlyForThingsInFlight) {
    struct Row { int code, cls; double x, sp; int made_cls, made; } rows[] = {
        {-3, 125, 680, 1.5, 6, 3}, {-3, 125, 680, 1.4, 6, 0}, {-3, 0, 680, 3, 6, 0},
        {169, 125, 665.9, 0, 540, 1}, {169, 125, 666, 0, 540, 0}, {170, 125, 650, 3, 540, 0},
        {169, 0, 650, 3, 540, 0},
    };
    for (auto& r : rows) {
        for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
        cells(20, 14, 20, 14, r.code);
        put(10, r.cls, r.x, 448, r.sp, 0, 8, 6);
        object_pass3(g);
        EXPECT_EQ(count(r.made_cls), r.made) << r.code << " " << r.cls << " " << r.x;
        if (r.made == 0) continue;
        EXPECT_EQ(g.map[20][14], r.code == -3 ? -103 : 0);
    }
    // the dashers of a nest: three ages, three places, one hit point each
    for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
    cells(20, 14, 20, 14, -3);
    put(10, 125, 680, 448, 2, 0, 8, 6);
    object_pass3(g);
    int ages[3], xs[3], n = 0;
    for (int s = find(6); s >= 0 && n < 3; s = find(6, s)) {
        EXPECT_EQ(g.econd[s][EC_HP], 1);
        ages[n] = g.etime[s];
        xs[n++] = (int)g.e_x[s];
    }
    ASSERT_EQ(n, 3);
    EXPECT_EQ(ages[0], 0); EXPECT_EQ(ages[1], 40); EXPECT_EQ(ages[2], 80);
    EXPECT_EQ(xs[0], 640); EXPECT_EQ(xs[1], 648); EXPECT_EQ(xs[2], 632);
}

}  // namespace
