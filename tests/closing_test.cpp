// Closing rules: crush test, visible-cell pass, camera, clocks, fade, pause.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "game/state.h"
#include "objects/closing.h"
#include "objects/objects.h"
#include "support/platform_fixtures.h"

namespace {

// Fixture for the closing-rule tests. It gives the hurt sound effect handle 117 so that `hurts()`
// can count how often that sound started by scanning the headless call log.
struct ClosingTest : HeadlessPlatformTest {
    // The state lives on the heap and is reached through the reference `g`. Each test gets its own
    // fresh `GameState` because gtest builds a new fixture per test.
    std::unique_ptr<GameState> gp = std::make_unique<GameState>();
    GameState& g = *gp;
    void SetUp() override {
        HeadlessPlatformTest::SetUp();
        g.SeSound[SE_HURT] = 117;
        // The log is cleared after the set-up calls, so `hurts()` sees only sounds started by the
        // test body.
        HeadlessLogClear();
    }
    int hurts() const {
        int n = 0;
        // `rfind` at position 0 can only match at the start, so this is a prefix test. The bool
        // result adds 0 or 1 to the count.
        for (const std::string& l : HeadlessLog()) n += l.rfind("StartSound h=117 ", 0) == 0;
        return n;
    }
};

// The camera follows with a free band of 60 px and closes 5% of the excess beyond it. For example,
// with the player 61 px right, x moves by 1 × 0.05. Outside the limits it eases 5% toward the
// limit: 404 − (404 − 304) × 0.05 = 399.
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
    // The player is 61 px above the camera, so y moves up by 0.05.
    g.my_y = 339;
    play_camera(g);
    EXPECT_DOUBLE_EQ(g.cam_y, 400 - 0.05);
    g.my_x = 100;  // beyond the left limit band: eases toward 304
    g.cam_x = 404;
    play_camera(g);
    EXPECT_DOUBLE_EQ(g.cam_x, 399);
}

// On a scrolling stage's first frame, a player beyond both limits puts the camera straight on
// them: x 1200 clamps to 1008 and y 100 clamps to 224.
TEST_F(ClosingTest, CameraFirstFrameAndFixedRooms) {
    g.stage = 3;
    g.stage_time = 0;
    g.my_x = 1200;
    g.my_y = 100;
    g.cam_x = g.cam_y = 500;
    play_camera(g);
    EXPECT_EQ(g.cam_x, 1008);
    EXPECT_EQ(g.cam_y, 224);
    // For each of these stage numbers the camera is pinned at (304, 224), whatever its earlier
    // value or the player's position.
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

// `clock_tick` reads a value as minutes × 100 + seconds. It rolls 59 seconds into the next minute
// (59 → 100, 1259 → 1300) and stops at 5959.
TEST_F(ClosingTest, Clocks) {
    const int cases[][2] = {{5958, 5959}, {5959, 5959}, {1259, 1300}, {0, 1}, {59, 100}};
    for (auto& c : cases) EXPECT_EQ(clock_tick(c[0]), c[1]) << c[0];
    g.stage = 2;
    g.stage_time = 4;
    g.sec_old = 3;
    g.sec_now = 4;
    g.time_floor = 5958;
    g.time_total = 1259;
    // The clocks advance only when `sec_now` differs from `sec_old`. Both the floor clock and the
    // run clock tick here.
    advance_clocks(g);
    EXPECT_EQ(g.time_floor, 5959);
    EXPECT_EQ(g.time_total, 1300);
    g.sec_old = 4;  // the same second: no change
    advance_clocks(g);
    EXPECT_EQ(g.time_total, 1300);
    g.stage = 0;  // the hub rooms do not count
    // A new second in stage 0 still leaves the run clock unchanged.
    g.sec_now = 9;
    advance_clocks(g);
    EXPECT_EQ(g.time_total, 1300);
}

// On a stage's first frame (`stage_time` 0), the floor tallies start again. Slot 7 of `s_down`
// shows the per-floor array is refilled with −1 rather than 0.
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
    // Stage 0 on its first frame instead clears the run totals. `time_total` goes from 201 to 0.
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
    // Enemy slot 40 holds a class-451 block whose centre is 10 px right of the player. That is
    // inside its 16 px half-width, so the player is crushed.
    g.esw[40] = 1;
    g.eclass[40] = 451;
    g.e_x[40] = g.my_x + 10;
    g.e_y[40] = g.my_y;
    g.esize_x[40] = g.esize_y[40] = 16;
    g.fade = 260;
    g.key3 = 1;
    // One call runs the crush test, the fade, the pause check and the frame count. The crush takes
    // 99 life (5 → −94), the fade drops by 10, and the pause is skipped because life is no longer
    // positive.
    closing_rules(g);
    EXPECT_EQ(g.mycd[MC_LIFE], -94);
    EXPECT_EQ(g.mycd[MC_STATE], 1000);
    EXPECT_EQ(g.mycd[MC_INVULN], 60);
    EXPECT_EQ(g.mysize_y, 5);
    EXPECT_EQ(g.fade, 250);
    EXPECT_EQ(g.scene, SCENE_PLAY);  // no lives left: no pause
    EXPECT_EQ(g.stage_time, 8);
    // The second call shows that with life left, `key3` at 1 opens the pause scene and moves
    // `key3` to 2, so the same press does not pause again.
    g.mycd[MC_LIFE] = 3;
    g.mycd[MC_INVULN] = 0;
    g.mycd[MC_STATE] = 2010;  // entering a door: not crushed
    closing_rules(g);
    EXPECT_EQ(g.mycd[MC_LIFE], 3);
    EXPECT_EQ(g.scene, SCENE_PAUSE);
    EXPECT_EQ(g.key3, 2);
    EXPECT_EQ(g.stage_time, 9);
}

// A block 16 x 24 (half sizes) at (300, 200); the player's centre at an
// offset from its centre, in a given state.
TEST_F(ClosingTest, CrushNeedsTheCentreStrictlyInsideASolidBlock) {
    // Each row gives the block class, the player's offset from the block centre, the player's
    // state, invulnerability and life, and whether a crush is expected. Classes 451 to 499 crush;
    // 450 and 500 do not. Offsets must be strictly below the half sizes (15.5 crushes, 16 does
    // not). States below 2000 can be crushed, while any invulnerability or zero life prevents it.
    struct Row {
        int cls;
        double dx, dy;
        int state, invuln, life;
        bool crushed;
    } rows[] = {
        {451, 0, 0, 0, 0, 1, true},       {499, 15.5, 0, 0, 0, 5, true},
        {451, -15.5, 0, 0, 0, 5, true},   {451, 0, 23.5, 0, 0, 5, true},
        {451, 0, -23.5, 0, 0, 5, true},   {451, 16, 0, 0, 0, 5, false},
        {451, -16, 0, 0, 0, 5, false},    {451, 0, 24, 0, 0, 5, false},
        {451, 0, -24, 0, 0, 5, false},    {450, 0, 0, 0, 0, 5, false},
        {500, 0, 0, 0, 0, 5, false},      {451, 0, 0, 1999, 0, 5, true},
        {451, 0, 0, 2000, 0, 5, false},   {451, 0, 0, 0, 1, 5, false},
        {451, 0, 0, 0, 0, 0, false},
    };
    for (const Row& r : rows) {
        g.esw[40] = 1;
        g.eclass[40] = r.cls;
        g.e_x[40] = 300;
        g.e_y[40] = 200;
        g.esize_x[40] = 16;
        g.esize_y[40] = 24;
        g.my_x = 300 + r.dx;
        g.my_y = 200 + r.dy;
        g.mycd[MC_STATE] = r.state;
        g.mycd[MC_INVULN] = r.invuln;
        g.mycd[MC_LIFE] = r.life;
        // These start at non-crush values so each reset a crush makes is visible. Climbing and
        // vertical speed go to 0, acceleration to 0.31, the size to 8 × 5, and exactly one hurt
        // sound plays.
        g.mycd[MC_CLIMB] = 1;
        g.mysp_y = 3;
        g.myac_y = 0;
        g.mysize_x = 12;
        g.mysize_y = 14;
        HeadlessLogClear();
        crush_check(g);
        std::string at = std::to_string(r.cls) + " " + std::to_string(r.dx) + "," +
                         std::to_string(r.dy) + " state " + std::to_string(r.state);
        EXPECT_EQ(g.mycd[MC_LIFE], r.crushed ? r.life - 99 : r.life) << at;
        EXPECT_EQ(g.mycd[MC_STATE], r.crushed ? 1000 : r.state) << at;
        EXPECT_EQ(g.mycd[MC_INVULN], r.crushed ? 60 : r.invuln) << at;
        EXPECT_EQ(g.mycd[MC_CLIMB], r.crushed ? 0 : 1) << at;
        EXPECT_EQ(g.mysp_y, r.crushed ? 0 : 3) << at;
        EXPECT_EQ(g.myac_y, r.crushed ? 0.31 : 0) << at;
        EXPECT_EQ(g.mysize_x, r.crushed ? 8 : 12) << at;
        EXPECT_EQ(g.mysize_y, r.crushed ? 5 : 14) << at;
        EXPECT_EQ(hurts(), r.crushed ? 1 : 0) << at;
    }
    // With `esw` at 0 the slot is skipped even though its class and position would crush.
    g.esw[40] = 0;  // a free slot crushes nobody
    g.eclass[40] = 451;
    g.my_x = 300;
    g.my_y = 200;
    g.mycd[MC_STATE] = g.mycd[MC_INVULN] = 0;
    g.mycd[MC_LIFE] = 5;
    crush_check(g);
    EXPECT_EQ(g.mycd[MC_LIFE], 5);
}

// Each row gives the fade before and after, the pause key and the life. A positive fade drops by
// 10 and may go below zero (1 → −9), while 0 stays 0. The pause needs `key3` at 1 and positive
// life, and `stage_time` counts up in every case.
TEST_F(ClosingTest, FadeAndPauseRows) {
    struct Row {
        int fade, key3, life;
        int fade_after, scene, key3_after;
    } rows[] = {
        {260, 1, 1, 250, SCENE_PAUSE, 2}, {10, 1, 0, 0, SCENE_PLAY, 1},
        {1, 2, 5, -9, SCENE_PLAY, 2},     {0, 0, 5, 0, SCENE_PLAY, 0},
    };
    for (const Row& r : rows) {
        g.scene = SCENE_PLAY;
        g.fade = r.fade;
        g.key3 = r.key3;
        g.mycd[MC_LIFE] = r.life;
        g.stage_time = 40;
        closing_rules(g);
        EXPECT_EQ(g.fade, r.fade_after) << r.fade;
        EXPECT_EQ(g.scene, r.scene) << r.fade;
        EXPECT_EQ(g.key3, r.key3_after) << r.fade;
        EXPECT_EQ(g.stage_time, 41) << r.fade;
    }
}

// In the band rule, the 304 → 330.8 step comes from x distance 596, minus 60, times 0.05 = 26.8.
// Likewise y gives (276 − 60) × 0.05 = 10.8. The limit bands sit 60 px past the limits: 1068 =
// 1008 + 60, 164 = 224 − 60, 892 = 832 + 60.
TEST_F(ClosingTest, CameraRows) {
    struct Row {
        int stage, stage_time;
        double my_x, my_y, cam_x, cam_y;
        double want_x, want_y;
    } rows[] = {
        {3, 0, 100, 500, 700, 500, 304, 500},            // set-up frame, beyond the limits
        {3, 0, 500, 900, 500, 500, 500, 832},
        {3, 0, 700, 500, 500, 500, 507, 500},            // set-up frame within them: the band rule
        {3, 1, 1100, 500, 900, 500, 905.4, 500},         // beyond 1068: toward the limit
        {3, 1, 1068, 500, 1008, 500, 1008, 500},
        {3, 1, 500, 100, 500, 400, 500, 391.2},          // above 164: toward 224
        {3, 1, 500, 950, 500, 700, 500, 706.6},          // below 892: toward 832
        {3, 1, 500, 460, 500, 400, 500, 400},            // 60 px below: free
        {3, 1, 500, 461, 500, 400, 500, 400.05},
        {3, 1, 440, 500, 500, 500, 500, 500},            // 60 px left: free
        {3, 1, 439, 500, 500, 500, 499.95, 500},
        {1, 1, 900, 500, 304, 224, 330.8, 234.8},        // these stages scroll
        {-499, 1, 900, 500, 304, 224, 330.8, 234.8},
        {-1001, 1, 900, 500, 304, 224, 330.8, 234.8},
        {STAGE_PRACTICE, 1, 900, 500, 304, 224, 330.8, 234.8},
        {-9, 1, 900, 500, 500, 500, 304, 224},           // fixed rooms
        {-500, 0, 900, 500, 500, 500, 304, 224},
    };
    for (const Row& r : rows) {
        g.stage = r.stage;
        g.stage_time = r.stage_time;
        g.my_x = r.my_x;
        g.my_y = r.my_y;
        g.cam_x = r.cam_x;
        g.cam_y = r.cam_y;
        play_camera(g);
        EXPECT_NEAR(g.cam_x, r.want_x, 1e-9) << r.stage << " " << r.my_x << "," << r.my_y;
        EXPECT_NEAR(g.cam_y, r.want_y, 1e-9) << r.stage << " " << r.my_x << "," << r.my_y;
    }
}

// Which clocks count and which tallies start again, by stage and frame.
TEST_F(ClosingTest, ClockAndResetRows) {
    EXPECT_EQ(clock_tick(1258), 1259);
    EXPECT_EQ(clock_tick(5859), 5900);
    struct Row {
        // In these rows the floor clock counts on positive stages, and the run clock is reset on
        // stage 0's first frame. Stage −999 and the practice stage neither tick nor reset.
        int stage, stage_time, sec_now;  // sec_old is 3
        int time_floor, time_total;
        bool floor_reset, run_reset;
    } rows[] = {
        {1, 4, 4, 101, 201, false, false},  {1, 0, 4, 0, 201, true, false},
        {1, 4, 3, 100, 200, false, false},  {0, 0, 4, 100, 0, false, true},
        {0, 1, 4, 100, 200, false, false},  {-999, 0, 4, 100, 200, false, false},
        {STAGE_PRACTICE, 0, 4, 100, 200, false, false},
    };
    for (const Row& r : rows) {
        g.stage = r.stage;
        g.stage_time = r.stage_time;
        g.sec_old = 3;
        g.sec_now = r.sec_now;
        g.time_floor = 100;
        g.time_total = 200;
        g.gold_floor = g.s_get_n = g.s_down_n = 2;
        g.s_get[499] = 9;
        g.s_down[0] = 4;
        g.rescued_cls = 382;
        g.gold_total = g.kill_total = g.rescued = 7;
        advance_clocks(g);
        std::string at = std::to_string(r.stage) + " at " + std::to_string(r.stage_time);
        EXPECT_EQ(g.time_floor, r.time_floor) << at;
        EXPECT_EQ(g.time_total, r.time_total) << at;
        // The floor tallies reset to 0 together; `s_get` is cleared to 0 and `s_down` refilled
        // with −1.
        for (int v : {g.gold_floor, g.s_get_n, g.s_down_n}) EXPECT_EQ(v, r.floor_reset ? 0 : 2) << at;
        EXPECT_EQ(g.s_get[499], r.floor_reset ? 0 : 9) << at;
        EXPECT_EQ(g.s_down[0], r.floor_reset ? -1 : 4) << at;
        EXPECT_EQ(g.rescued_cls, r.floor_reset ? 0 : 382) << at;
        for (int v : {g.gold_total, g.kill_total, g.rescued}) EXPECT_EQ(v, r.run_reset ? 0 : 7) << at;
    }
}

// ---- the visible-cell pass -------------------------------------------------------------

struct CellPass : ClosingTest {
    // With the camera at (304, 224) the pass covers columns 0 to 20 and rows 0 to 15.
    void SetUp() override {
        ClosingTest::SetUp();
        g.stage = 3;
        g.cam_x = 304;
        g.cam_y = 224;  // cells 0..20 x 0..15 are visible
    }
    // Fills an inclusive box of cells with map code 2, a solid code in these tests.
    void solid_box(int x0, int x1, int y0, int y1) {
        for (int x = x0; x <= x1; x++)
            for (int y = y0; y <= y1; y++) g.map[x][y] = 2;
    }
};

// A block timer (51 at 5) on a cell counts only when the pass visits it:
// 23 columns and 17 rows around the camera's cell, inside the grid.
TEST_F(CellPass, VisitsExactlyTheWindowAroundTheCamera) {
    // The pass takes the camera's cell as the truncated camera position divided by 32 and visits
    // 11 columns and 8 rows either side, clipped to the grid. For (304, 224) that is cell (9, 7),
    // columns 0 to 20 and rows 0 to 15. For (1008, 832) it is cell (31, 26), columns 20 to 41 and
    // rows 18 to 33.
    struct Row {
        double cam_x, cam_y;
        int i, j;
        bool visited;
    } rows[] = {
        {304, 224, 20, 15, true},  {304, 224, 21, 15, false}, {304, 224, 20, 16, false},
        {304, 224, 0, 0, true},    {320, 256, 21, 16, true},  {1008, 832, 20, 18, true},
        {1008, 832, 19, 18, false}, {1008, 832, 20, 17, false}, {1008, 832, 41, 33, true},
    };
    for (const Row& r : rows) {
        g.cam_x = r.cam_x;
        g.cam_y = r.cam_y;
        g.map[r.i][r.j] = 51;
        g.mcd[r.i][r.j] = 5;
        visible_cell_pass(g);
        EXPECT_EQ(g.mcd[r.i][r.j], r.visited ? 6 : 5) << r.cam_x << "," << r.cam_y << " " << r.i << "," << r.j;
        // The marker cell is emptied so it cannot affect the next row.
        g.map[r.i][r.j] = 0;
    }
}

// One pass over timers and counters, each row in a cell of its own.
TEST_F(CellPass, TimerAndCounterRows) {
    // From these rows: code 51 counts up from 1, stops at 1000 and rests at 0. Code 52 and code
    // 160 wrap 239 to 0. Code 162 counts up from 0. Code 168 wraps 998 to 0 but passes 999 on to
    // 1000. Codes 50, 53, 156 and 169 are left alone.
    const int rows[][3] = {  // code, mcd before, after
        {51, 1, 2},     {52, 1, 2},     {52, 239, 0},   {51, 0, 0},     {51, 999, 1000},
        {51, 1000, 1000}, {50, 5, 5},   {53, 5, 5},     {157, 0, 0},    {157, 5, 6},
        {160, 239, 0},  {160, 999, 1000}, {156, 5, 5},  {162, 0, 1},    {168, 998, 0},
        {168, 999, 1000}, {164, 1000, 1000}, {166, -1, -1}, {169, 5, 5},
    };
    int n = 0;
    for (auto& r : rows) {
        // Cell (1 + n % 19, 1 + n / 19) puts the 19 rows in columns 1 to 19 of row 1, all inside
        // the window.
        g.map[1 + n % 19][1 + n / 19] = r[0];
        g.mcd[1 + n % 19][1 + n / 19] = r[1];
        n++;
    }
    visible_cell_pass(g);
    n = 0;
    for (auto& r : rows) {
        EXPECT_EQ(g.mcd[1 + n % 19][1 + n / 19], r[2]) << r[0] << " at " << r[1];
        n++;
    }
}

// Each shooter in cell (5, 5) counting to a multiple of 50.
TEST_F(CellPass, DartShooterRows) {
    // Odd codes 161 to 167 fire a class-539 dart, 4 × 4 in size, when the counter reaches a
    // multiple of 50 (49 → 50, 949 → 950). It starts 20 px from the cell's edge at 160, with speed
    // 3 and a 0.03 pull back. Even codes and 998 do not fire.
    struct Row {
        int code, mcd;
        bool fires;
        double x, y, vx, vy, ax, ay;
    } rows[] = {
        {161, 49, true, 180, 165, 3, 0, -0.03, 0},   {163, 99, true, 140, 155, -3, 0, 0.03, 0},
        {165, 49, true, 165, 180, 0, 3, 0, -0.03},   {167, 99, true, 155, 140, 0, -3, 0, 0.03},
        {161, 949, true, 180, 165, 3, 0, -0.03, 0},  {163, 998, false, 0, 0, 0, 0, 0, 0},
        {164, 49, false, 0, 0, 0, 0, 0, 0},          {166, 49, false, 0, 0, 0, 0, 0, 0},
        {168, 99, false, 0, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        // Slot 20 is freed and named as the next slot, so a shot must land there. Slot 21 staying
        // empty shows that only one dart was made.
        g.esw[20] = 0;
        g.e_next = 20;
        g.map[5][5] = r.code;
        g.mcd[5][5] = r.mcd;
        visible_cell_pass(g);
        ASSERT_EQ(g.esw[20], r.fires ? 1 : 0) << r.code << " at " << r.mcd;
        if (!r.fires) continue;
        EXPECT_EQ(g.eclass[20], 539) << r.code;
        EXPECT_EQ(g.e_x[20], r.x) << r.code;
        EXPECT_EQ(g.e_y[20], r.y) << r.code;
        EXPECT_EQ(g.esp_x[20], r.vx) << r.code;
        EXPECT_EQ(g.esp_y[20], r.vy) << r.code;
        EXPECT_DOUBLE_EQ(g.eac_x[20], r.ax) << r.code;
        EXPECT_DOUBLE_EQ(g.eac_y[20], r.ay) << r.code;
        EXPECT_EQ(g.esize_x[20], 4) << r.code;
        EXPECT_EQ(g.esize_y[20], 4) << r.code;
        EXPECT_EQ(g.etime[20], 0) << r.code;
        EXPECT_EQ(g.esw[21], 0) << r.code;
    }
}

// A closed pocket (6, j) in solid ground: which stages and rows flood it.
TEST_F(CellPass, FloodingRows) {
    struct Row {
        int stage, j, code, mcd, after;
    } rows[] = {
        {12, 9, 0, 0, 0},     {13, 9, 0, 0, -100},  {16, 9, 0, 0, -100},  {17, 9, 0, 0, 0},
        {14, 8, 0, 0, -100},  {14, 7, 0, 0, 0},     {14, 9, -5, 0, -100}, {14, 9, 0, -99, -100},
        {14, 9, 1, 0, 0},
    };
    // Every pocket is sealed in solid cells, so only the stage and the row decide flooding. Stages
    // 13 to 16 flood rows 8 and 9 but not row 7. A lava value or a negative code is also turned to
    // water, while code 1 is not.
    solid_box(0, 20, 0, 15);
    for (const Row& r : rows) {
        g.stage = r.stage;
        g.map[6][r.j] = r.code;
        g.mcd[6][r.j] = r.mcd;
        visible_cell_pass(g);
        EXPECT_EQ(g.mcd[6][r.j], r.after) << "stage " << r.stage << " row " << r.j << " code " << r.code;
        // The pocket is refilled so the next row starts from solid ground.
        g.map[6][r.j] = 2;
        g.mcd[6][r.j] = 0;
    }
}

// A liquid cell (5, 5) and what lies below, left, right and above it:
// S solid, W water, L lava, O open and dry.
TEST_F(CellPass, DrainingRows) {
    struct Row {
        int liquid;
        const char* around;  // below, left, right, above
        bool kept;
    } rows[] = {
        {-100, "SSSO", true},  {-100, "WWWO", true},  {-100, "OSSS", false}, {-100, "SOSS", false},
        {-100, "SSOS", false}, {-100, "LSSS", false}, {-100, "SSLS", false}, {-99, "SSSO", true},
        {-99, "LLLO", true},   {-99, "SWSS", false},  {-99, "OSSS", false},  {-99, "SSOS", false},
    };
    // The cell offsets for below, left, right and above (5, 5), in the order of the `around`
    // string.
    const int at[4][2] = {{5, 6}, {4, 5}, {6, 5}, {5, 4}};
    for (const Row& r : rows) {
        // The grid is rebuilt for every row so that values drained or kept by one row cannot reach
        // the next.
        solid_box(0, 20, 0, 15);
        for (int x = 0; x <= 20; x++)
            for (int y = 0; y <= 15; y++) g.mcd[x][y] = 0;
        g.map[5][5] = 0;
        g.mcd[5][5] = r.liquid;
        for (int n = 0; n < 4; n++) {
            char c = r.around[n];
            g.map[at[n][0]][at[n][1]] = c == 'S' ? 1 : 0;  // the lowest solid code
            g.mcd[at[n][0]][at[n][1]] = c == 'W' ? -100 : c == 'L' ? -99 : 0;
        }
        visible_cell_pass(g);
        // Water is kept only while the cells below, left and right are solid or water. Lava
        // likewise needs solid or lava. The cell above does not matter, and a dry opening or the
        // other liquid drains the cell to 0.
        EXPECT_EQ(g.mcd[5][5], r.kept ? r.liquid : 0) << r.liquid << " " << r.around;
    }
}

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
    // Opening the right wall's bottom cell leaves (4, 5) with a dry right side, so it drains in
    // this pass. (2, 5) still has water beside it.
    g.map[5][5] = 0;  // the right wall opens at the bottom
    visible_cell_pass(g);
    EXPECT_EQ(g.mcd[4][5], 0);  // right of it dry: drains
    EXPECT_EQ(g.mcd[2][5], -100);
    // Each pass drains the cells that just lost a wet side, so five more passes empty the whole
    // pool.
    for (int i = 0; i < 5; i++) visible_cell_pass(g);
    for (int x = 2; x <= 4; x++)
        for (int y = 4; y <= 5; y++) EXPECT_EQ(g.mcd[x][y], 0) << x << "," << y;
}

TEST_F(CellPass, LavaNeedsLavaOrWallsAndOffScreenCellsWait) {
    // Row 10 is solid across columns 0 to 41, so only the sides decide. Column 30 lies outside the
    // window for this camera and keeps its lava until visited.
    solid_box(0, 41, 10, 10);
    g.mcd[3][9] = -99;  // open on both sides: drains
    g.mcd[30][9] = -99; // off screen: kept
    visible_cell_pass(g);
    EXPECT_EQ(g.mcd[3][9], 0);
    EXPECT_EQ(g.mcd[30][9], -99);
    // The value −98 is neither water nor lava, so the pass leaves it as it is.
    g.mcd[10][9] = -98;  // neither water nor lava: left alone
    visible_cell_pass(g);
    EXPECT_EQ(g.mcd[10][9], -98);
}

TEST_F(CellPass, WaterAreaFillsAOneCellShaftFromTheBottom) {
    g.stage = 14;
    solid_box(0, 20, 0, 15);
    // The shaft's bottom cell fills on the first pass because solid lies below it. Each later pass
    // fills the next cell up once the cell below holds water.
    for (int y = 9; y <= 12; y++) g.map[6][y] = 0;  // shaft rows 9..12
    g.map[3][5] = 0;                                // row 5: above the flooding line
    visible_cell_pass(g);
    EXPECT_EQ(g.mcd[6][12], -100);
    EXPECT_EQ(g.mcd[6][11], 0);  // tested before the cell below it filled
    for (int i = 0; i < 3; i++) visible_cell_pass(g);
    for (int y = 9; y <= 12; y++) EXPECT_EQ(g.mcd[6][y], -100) << y;
    EXPECT_EQ(g.mcd[3][5], 0);
}

// A 161 shooter starting at 0 fires on the 50th pass. Each shot alternates lanes: the first at y
// 165 and the next at y 155.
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
    // Code 162 counted up once per pass from 0, reaching 50 after 50 passes without firing.
    EXPECT_EQ(g.mcd[6][5], 50);
    EXPECT_EQ(g.mcd[8][5], 0);          // 238 -> 239 -> 240 = 0, then rests
    for (int i = 0; i < 50; i++) visible_cell_pass(g);
    EXPECT_EQ(g.e_y[21], 32 * 5 - 5);
    // From 998, two passes reach 1, because the counter passes 999 and then wraps through 0 within
    // one visit.
    g.mcd[5][5] = 998;
    visible_cell_pass(g);
    visible_cell_pass(g);
    EXPECT_EQ(g.mcd[5][5], 1);          // 999 and 0 in one visit
    // The code-157 counter keeps rising with every pass until it wraps back to 0, where it rests.
    for (int i = 0; i < 140; i++) visible_cell_pass(g);
    EXPECT_EQ(g.mcd[7][5], 0);          // the beam trap re-armed
}

}  // namespace
