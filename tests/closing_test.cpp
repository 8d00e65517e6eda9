// Closing rules: crush test, visible-cell pass, camera, clocks, fade, pause.
#include <gtest/gtest.h>
#include <memory>
#include "game/state.h"
#include "objects/closing.h"
#include "objects/objects.h"

namespace {

struct ClosingTest : ::testing::Test {
    std::unique_ptr<GameState> gp = std::make_unique<GameState>();
    GameState& g = *gp;
};

TEST_F(ClosingTest, CameraBand) {
    g.stage = 3;
    g.stage_time = 5;
    g.cam_x = 500;
    g.my_x = 560;
    play_camera(g);
    EXPECT_EQ(g.cam_x, 500);  // 60 px: still free
    g.my_x = 561;
    play_camera(g);
    EXPECT_DOUBLE_EQ(g.cam_x, 500.05);
    g.cam_y = 400;
    g.my_y = 339;
    play_camera(g);
    EXPECT_DOUBLE_EQ(g.cam_y, 400 - 0.05);
    g.my_x = 100;  // beyond the left limit band: eases toward 304
    g.cam_x = 404;
    play_camera(g);
    EXPECT_DOUBLE_EQ(g.cam_x, 399);
}

TEST_F(ClosingTest, CameraFirstFrameAndFixedRooms) {
    g.stage = 3;
    g.stage_time = 0;
    g.my_x = 1200;
    g.my_y = 100;
    g.cam_x = g.cam_y = 500;
    play_camera(g);
    EXPECT_EQ(g.cam_x, 1008);
    EXPECT_EQ(g.cam_y, 224);
    for (int stage : {0, -1, -2, -4, -5, -9, -500, -1000}) {
        g.stage = stage;
        g.cam_x = g.cam_y = 700;
        play_camera(g);
        EXPECT_EQ(g.cam_x, 304) << stage;
        EXPECT_EQ(g.cam_y, 224) << stage;
    }
    g.stage = STAGE_PRACTICE;  // the practice stage scrolls
    g.stage_time = 3;
    g.cam_x = 304;
    g.my_x = 900;
    play_camera(g);
    EXPECT_GT(g.cam_x, 304);
}

TEST_F(ClosingTest, Clocks) {
    const int cases[][2] = {{5958, 5959}, {5959, 5959}, {1259, 1300}, {0, 1}, {59, 100}};
    for (auto& c : cases) EXPECT_EQ(clock_tick(c[0]), c[1]) << c[0];
    g.stage = 2;
    g.stage_time = 4;
    g.sec_old = 3;
    g.sec_now = 4;
    g.time_floor = 5958;
    g.time_total = 1259;
    advance_clocks(g);
    EXPECT_EQ(g.time_floor, 5959);
    EXPECT_EQ(g.time_total, 1300);
    g.sec_old = 4;  // the same second: no change
    advance_clocks(g);
    EXPECT_EQ(g.time_total, 1300);
    g.stage = 0;  // the hub rooms do not count
    g.sec_now = 9;
    advance_clocks(g);
    EXPECT_EQ(g.time_total, 1300);
}

TEST_F(ClosingTest, FirstFrameResets) {
    g.stage = 5;
    g.stage_time = 0;
    g.sec_old = 1;
    g.sec_now = 2;
    g.time_floor = 100;
    g.gold_floor = 5;
    g.rescued_cls = 382;
    g.s_get_n = 3;
    g.s_down[7] = 4;
    g.time_total = 200;
    advance_clocks(g);
    EXPECT_EQ(g.time_floor, 0);  // the reset follows the advance
    EXPECT_EQ(g.time_total, 201);
    EXPECT_EQ(g.gold_floor, 0);
    EXPECT_EQ(g.rescued_cls, 0);
    EXPECT_EQ(g.s_get_n, 0);
    EXPECT_EQ(g.s_down[7], -1);
    g.stage = 0;
    g.rescued = 3;
    g.kill_total = 9;
    advance_clocks(g);
    EXPECT_EQ(g.time_total, 0);
    EXPECT_EQ(g.rescued, 0);
    EXPECT_EQ(g.kill_total, 0);
}

TEST_F(ClosingTest, CrushFadePauseAndStageTime) {
    g.stage = 3;
    g.stage_time = 7;
    g.mycd[MC_LIFE] = 5;
    g.esw[40] = 1;
    g.eclass[40] = 451;
    g.e_x[40] = g.my_x + 10;
    g.e_y[40] = g.my_y;
    g.esize_x[40] = g.esize_y[40] = 16;
    g.fade = 260;
    g.key3 = 1;
    closing_rules(g);
    EXPECT_EQ(g.mycd[MC_LIFE], -94);
    EXPECT_EQ(g.mycd[MC_STATE], 1000);
    EXPECT_EQ(g.mycd[MC_INVULN], 60);
    EXPECT_EQ(g.mysize_y, 5);
    EXPECT_EQ(g.fade, 250);
    EXPECT_EQ(g.scene, SCENE_PLAY);  // no lives left: no pause
    EXPECT_EQ(g.stage_time, 8);
    g.mycd[MC_LIFE] = 3;
    g.mycd[MC_INVULN] = 0;
    g.mycd[MC_STATE] = 2010;  // entering a door: not crushed
    closing_rules(g);
    EXPECT_EQ(g.mycd[MC_LIFE], 3);
    EXPECT_EQ(g.scene, SCENE_PAUSE);
    EXPECT_EQ(g.key3, 2);
    EXPECT_EQ(g.stage_time, 9);
}

// ---- the visible-cell pass -------------------------------------------------------------

struct CellPass : ClosingTest {
    void SetUp() override {
        g.stage = 3;
        g.cam_x = 304;
        g.cam_y = 224;  // cells 0..20 x 0..15 are visible
    }
    void solid_box(int x0, int x1, int y0, int y1) {
        for (int x = x0; x <= x1; x++)
            for (int y = y0; y <= y1; y++) g.map[x][y] = 2;
    }
};

TEST_F(CellPass, WaterHeldByWallsAndDrainingThroughAnOpening) {
    // a pool of 3 x 2 cells in a solid basin
    solid_box(1, 7, 6, 6);
    solid_box(1, 1, 3, 5);
    solid_box(5, 7, 3, 5);
    for (int x = 2; x <= 4; x++)
        for (int y = 4; y <= 5; y++) g.mcd[x][y] = -100;
    visible_cell_pass(g);
    for (int x = 2; x <= 4; x++)
        for (int y = 4; y <= 5; y++) EXPECT_EQ(g.mcd[x][y], -100);
    g.map[5][5] = 0;  // the right wall opens at the bottom
    visible_cell_pass(g);
    EXPECT_EQ(g.mcd[4][5], 0);  // right of it dry: drains
    EXPECT_EQ(g.mcd[2][5], -100);
    for (int i = 0; i < 5; i++) visible_cell_pass(g);
    for (int x = 2; x <= 4; x++)
        for (int y = 4; y <= 5; y++) EXPECT_EQ(g.mcd[x][y], 0) << x << "," << y;
}

TEST_F(CellPass, LavaNeedsLavaOrWallsAndOffScreenCellsWait) {
    solid_box(0, 41, 10, 10);
    g.mcd[3][9] = -99;  // open on both sides: drains
    g.mcd[30][9] = -99; // off screen: kept
    visible_cell_pass(g);
    EXPECT_EQ(g.mcd[3][9], 0);
    EXPECT_EQ(g.mcd[30][9], -99);
    g.mcd[10][9] = -98;  // neither water nor lava: left alone
    visible_cell_pass(g);
    EXPECT_EQ(g.mcd[10][9], -98);
}

TEST_F(CellPass, WaterAreaFillsAOneCellShaftFromTheBottom) {
    g.stage = 14;
    solid_box(0, 20, 0, 15);
    for (int y = 9; y <= 12; y++) g.map[6][y] = 0;  // shaft rows 9..12
    g.map[3][5] = 0;                                // row 5: above the flooding line
    visible_cell_pass(g);
    EXPECT_EQ(g.mcd[6][12], -100);
    EXPECT_EQ(g.mcd[6][11], 0);  // tested before the cell below it filled
    for (int i = 0; i < 3; i++) visible_cell_pass(g);
    for (int y = 9; y <= 12; y++) EXPECT_EQ(g.mcd[6][y], -100) << y;
    EXPECT_EQ(g.mcd[3][5], 0);
}

TEST_F(CellPass, DartShooterAndTimers) {
    g.map[5][5] = 161;
    g.map[6][5] = 162;
    g.map[7][5] = 157;
    g.mcd[7][5] = 1;
    g.map[8][5] = 51;
    g.mcd[8][5] = 238;
    g.e_next = 20;
    for (int i = 0; i < 49; i++) visible_cell_pass(g);
    EXPECT_EQ(g.esw[20], 0);
    visible_cell_pass(g);
    ASSERT_EQ(g.esw[20], 1);
    EXPECT_EQ(g.eclass[20], 539);
    EXPECT_EQ(g.e_x[20], 32 * 5 + 20);
    EXPECT_EQ(g.e_y[20], 32 * 5 + 5);  // lower lane first
    EXPECT_EQ(g.esp_x[20], 3);
    EXPECT_DOUBLE_EQ(g.eac_x[20], -0.03);
    EXPECT_EQ(g.esw[21], 0);            // the even code never fires
    EXPECT_EQ(g.mcd[6][5], 50);
    EXPECT_EQ(g.mcd[8][5], 0);          // 238 -> 239 -> 240 = 0, then rests
    for (int i = 0; i < 50; i++) visible_cell_pass(g);
    EXPECT_EQ(g.e_y[21], 32 * 5 - 5);
    g.mcd[5][5] = 998;
    visible_cell_pass(g);
    visible_cell_pass(g);
    EXPECT_EQ(g.mcd[5][5], 1);          // 999 and 0 in one visit
    for (int i = 0; i < 140; i++) visible_cell_pass(g);
    EXPECT_EQ(g.mcd[7][5], 0);          // the beam trap re-armed
}

}  // namespace
