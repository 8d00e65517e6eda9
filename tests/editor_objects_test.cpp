// The map editor through real frames: placing and removing objects, the
// class palette, the use count, the start position, the settings and the
// editor camera.
#include "game/state.h"
#include "support/editor_fixture.h"
#include <gtest/gtest.h>

namespace {

// ---- objects -------------------------------------------------------------------------

TEST_F(EditorTest, PlacingABookAndItsUseCount) {
    for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
    g.esw[11] = 1;
    choose(3);
    EXPECT_EQ(g.scene, 7);
    EXPECT_EQ(g.e_next, 12);
    g.ed_x = 5;
    g.ed_y = 3;
    g.ed_obj = 314;
    press(PAD_1);
    EXPECT_EQ(g.esw[12], 1);
    EXPECT_EQ(g.eclass[12], 314);
    EXPECT_EQ(g.e_x[12], 160);
    EXPECT_EQ(g.e_y[12], 96);
    EXPECT_EQ(g.esize_x[12], 1);
    EXPECT_EQ(g.ed_last, 12);
    EXPECT_EQ(g.e_next, 13);
    EXPECT_EQ(g.scene, 9);
    EXPECT_EQ(g.econd[12][EC_USES], 10);
    for (int i = 0; i < 11; i++) press(PAD_UP);
    EXPECT_EQ(g.econd[12][EC_USES], 21);
    g.econd[12][EC_USES] = 97;
    step(PAD_UP, 22);   // acts on hold frames 1, 16, 19 and 22: stops at 99
    EXPECT_EQ(g.econd[12][EC_USES], 99);
    step(0);
    g.econd[12][EC_USES] = 0;
    HeadlessLogClear();
    press(PAD_DOWN);
    EXPECT_EQ(g.econd[12][EC_USES], 0);
    EXPECT_EQ(sounds(SE_MENU_MOVE), 0);
    press(PAD_2);
    EXPECT_EQ(g.scene, 7);
}

TEST_F(EditorTest, RemovingTakesEveryObjectOnTheCell) {
    g.scene = 7;
    g.ed_x = 4;
    g.ed_y = 4;
    g.esw[20] = g.esw[30] = g.esw[40] = 1;
    g.eclass[20] = 7;
    g.e_x[20] = 128 + 8;
    g.e_y[20] = 128 - 8;
    g.eclass[30] = 315;
    g.econd[30][EC_USES] = 5;
    g.e_x[30] = 128;
    g.e_y[30] = 128;
    g.eclass[40] = 9;
    g.e_x[40] = 128 + 8.5;   // just outside
    g.e_y[40] = 128;
    HeadlessLogClear();
    press(PAD_2);
    EXPECT_EQ(g.esw[20], 0);
    EXPECT_EQ(g.esw[30], 0);
    EXPECT_EQ(g.esw[40], 1);
    EXPECT_EQ(g.ed_obj, 315);   // the higher slot
    EXPECT_EQ(g.eclass[30], 0);
    EXPECT_EQ(g.econd[30][EC_USES], 0);
    EXPECT_EQ(g.e_x[30], 0);
    EXPECT_EQ(sounds(SE_MENU_CANCEL), 1);
    press(PAD_2);   // nothing left there: the sound, the hand kept
    EXPECT_EQ(g.ed_obj, 315);
    EXPECT_EQ(sounds(SE_MENU_CANCEL), 2);
}

TEST_F(EditorTest, PlacementLimitAndCursorWrap) {
    for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = s >= 10 && s < 410;
    g.scene = 7;
    g.e_next = 410;
    g.obj_cnt = 400;
    HeadlessLogClear();
    step(PAD_1);
    EXPECT_EQ(g.esw[410], 0);
    EXPECT_EQ(sounds(SE_MENU_CANCEL), 1);
    step(0);
    // the cursor at the top wraps to 10; 10 in use: the first free from 11
    for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = (s >= 10 && s <= 20) || (s >= 300 && s < 498);
    g.obj_cnt = 209;   // as the object drawing counts them
    g.e_next = 498;
    g.ed_obj = 3;
    press(PAD_1);
    EXPECT_EQ(g.eclass[498], 3);
    EXPECT_EQ(g.e_next, 10);
    press(PAD_1);
    EXPECT_EQ(g.esw[21], 1);
    EXPECT_EQ(g.ed_last, 21);
    EXPECT_EQ(g.e_next, 22);
    // no slot free (a count from an earlier frame let it through): refused,
    // nothing overwritten
    for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 1;
    g.eclass[100] = 77;
    g.obj_cnt = 0;
    HeadlessLogClear();
    step(PAD_1);
    EXPECT_EQ(g.eclass[100], 77);
    EXPECT_EQ(sounds(SE_MENU_CANCEL), 1);
}

TEST_F(EditorTest, ObjectPaletteSkipsTheEmptyBands) {
    g.scene = 8;
    g.ed_obj = 9;
    step(PAD_DOWN, 49);
    // frames 1, 19, 25, 31, 37, 43, 49: 19, 29, ..., 79
    EXPECT_EQ(g.ed_obj, 79);
    step(PAD_DOWN, 24);
    EXPECT_EQ(g.ed_obj, 319);   // 89, 99, then 109 becomes 309, 319
    step(0);
    struct Case { int start, pad, after; };
    const Case cases[] = {{99, PAD_RIGHT, 300}, {300, PAD_LEFT, 99}, {95, PAD_DOWN, 305},
                          {305, PAD_UP, 95},    {599, PAD_RIGHT, 599}, {590, PAD_DOWN, 590},
                          {0, PAD_LEFT, 0},     {9, PAD_UP, 9}};
    for (const Case& c : cases) {
        g.ed_obj = c.start;
        press(c.pad);
        EXPECT_EQ(g.ed_obj, c.after) << c.start;
    }
    for (int cls : {19, 53, 320, 405, 513}) {
        g.scene = 8;
        g.ed_obj = cls;
        press(PAD_1);
        EXPECT_EQ(g.scene, 8) << cls;
    }
    for (int cls : {0, 18, 57, 348, 349, 418, 484, 512}) {
        g.scene = 8;
        g.ed_obj = cls;
        step(PAD_1);
        EXPECT_EQ(g.scene, 7) << cls;
        EXPECT_EQ(g.key1, 10000);
        step(0);
    }
    g.scene = 8;
    press(PAD_3);
    EXPECT_EQ(g.scene, SCENE_EDIT_MENU);
}

// ---- start position, settings, camera ----------------------------------------------------

TEST_F(EditorTest, StartPositionSetsTheSettings) {
    choose(4);
    EXPECT_EQ(g.scene, 15);
    g.ed_x = 9;
    g.ed_y = 7;
    press(PAD_1);
    EXPECT_EQ(g.m_d[3][MD_START_X], 288);
    EXPECT_EQ(g.m_d[3][MD_START_Y], 224);
    EXPECT_EQ(g.scene, 15);
    press(PAD_3);
    EXPECT_EQ(g.scene, SCENE_EDIT_MENU);
}

TEST_F(EditorTest, SettingsRowsAndSteps) {
    choose(5);
    ASSERT_EQ(g.scene, 17);
    struct Row { int start, pad, after; };
    const Row rows[] = {{5, PAD_DOWN, 7}, {7, PAD_UP, 5}, {10, PAD_DOWN, 1}, {1, PAD_UP, 10}};
    for (const Row& r : rows) {
        g.ed_set = r.start;
        press(r.pad);
        EXPECT_EQ(g.ed_set, r.after) << r.start;
    }
    int* md = g.m_d[3];
    g.ed_set = 1;
    md[MD_INIT_LIFE] = 1;
    auto v = hold(PAD_RIGHT, 22, [&] { return md[MD_INIT_LIFE]; });
    EXPECT_EQ(change_frames(v, 1), (std::vector<int>{1, 16, 19, 22}));
    step(0);
    md[MD_INIT_LIFE] = 97;
    step(PAD_RIGHT, 22);
    EXPECT_EQ(md[MD_INIT_LIFE], 99);
    HeadlessLogClear();
    step(0);
    press(PAD_RIGHT);
    EXPECT_EQ(sounds(SE_MENU_MOVE), 0);
    md[MD_INIT_LIFE] = 0;   // from a file: cannot be raised
    press(PAD_RIGHT);
    EXPECT_EQ(md[MD_INIT_LIFE], 0);

    struct Step { int row, field, start, pad, after; };
    const Step steps[] = {
        {5, MD_INIT_MONEY, 0, PAD_RIGHT, 1000},     {5, MD_INIT_MONEY, 998000, PAD_RIGHT, 999000},
        {5, MD_INIT_MONEY, 999000, PAD_RIGHT, 999000}, {5, MD_INIT_MONEY, 1000, PAD_LEFT, 0},
        {5, MD_INIT_MONEY, 999000, PAD_LEFT, 998000}, {5, MD_INIT_MONEY, 500, PAD_LEFT, 500},
        {5, MD_INIT_MONEY, 1000000, PAD_LEFT, 1000000},
        {1, MD_INIT_LIFE, 2, PAD_LEFT, 1},          {1, MD_INIT_LIFE, 1, PAD_LEFT, 1},
        {1, MD_INIT_LIFE, 100, PAD_LEFT, 100},
        {4, MD_INIT_POWER, 998, PAD_RIGHT, 999},    {4, MD_INIT_POWER, 999, PAD_RIGHT, 999},
        {4, MD_INIT_POWER, 1, PAD_LEFT, 0},         {4, MD_INIT_POWER, 0, PAD_LEFT, 0},
        {4, MD_INIT_POWER, 1000, PAD_LEFT, 1000},
        {2, MD_INIT_BOMB, 98, PAD_RIGHT, 99},       {2, MD_INIT_BOMB, 99, PAD_RIGHT, 99},
        {2, MD_INIT_BOMB, 1, PAD_LEFT, 0},          {2, MD_INIT_BOMB, 0, PAD_LEFT, 0},
        {3, MD_INIT_ROPE, 98, PAD_RIGHT, 99},       {3, MD_INIT_ROPE, 99, PAD_RIGHT, 99},
        {3, MD_INIT_ROPE, 1, PAD_LEFT, 0},          {3, MD_INIT_ROPE, 0, PAD_LEFT, 0},
        {7, MD_PLAY_CHAR, -1, PAD_RIGHT, -1},       {7, MD_PLAY_CHAR, 0, PAD_LEFT, 0},
        {7, MD_PLAY_CHAR, 1, PAD_LEFT, 0},          {7, MD_PLAY_CHAR, 5, PAD_LEFT, 4},
        {7, MD_PLAY_CHAR, 4, PAD_RIGHT, 5},         {7, MD_PLAY_CHAR, 5, PAD_RIGHT, 5},
        {7, MD_PLAY_CHAR, 6, PAD_LEFT, 6},
        {9, MD_ABILITY_LOCK, 0, PAD_RIGHT, 10},     {9, MD_ABILITY_LOCK, 10, PAD_RIGHT, 10},
        {9, MD_ABILITY_LOCK, 10, PAD_LEFT, 0},      {8, MD_ABILITY_LOCK, 110, PAD_RIGHT, 111},
        {10, MD_ABILITY_LOCK, 11, PAD_RIGHT, 111},  {10, MD_ABILITY_LOCK, 211, PAD_LEFT, 211},
        {8, MD_ABILITY_LOCK, 111, PAD_LEFT, 110},   {8, MD_ABILITY_LOCK, 112, PAD_RIGHT, 112},
    };
    for (const Step& s : steps) {
        g.ed_set = s.row;
        md[s.field] = s.start;
        press(s.pad);
        EXPECT_EQ(md[s.field], s.after) << s.row << " " << s.start;
    }
    HeadlessLogClear();
    step(PAD_1 | PAD_2);
    EXPECT_EQ(g.scene, SCENE_EDIT_MENU);
    EXPECT_EQ(sounds(SE_MENU_OK), 2);
}

// Each case starts from the camera given and runs one frame of the start
// screen: where the camera eases to, on both sides of each turning point.
TEST_F(EditorTest, CameraEasesAndHelpBarSwaps) {
    g.scene = 15;
    struct Case { int ed_x, ed_y; double cam_x, cam_y, target_x, target_y; };
    const double STAY = -1;
    const Case cases[] = {
        {7, 5, 800, 600, 304, 224},     // the top-left 8 x 6 cells: toward (304, 224)
        {8, 6, 800, 600, 316, 252},     // just outside: 60 px from the cursor
        {34, 28, 800, 600, 1008, 832},  // the bottom-right corner
        {33, 27, 800, 600, 996, 804},
        {20, 15, 800, 480, 700, STAY},  // 640: more than 60 px left of the camera
        {20, 15, 700.5, 480, 700, STAY},
        {20, 15, 700, 480, STAY, STAY}, // 60 px on either side: stays
        {20, 15, 580, 540, STAY, STAY},
        {20, 15, 579.5, 540.5, 580, 540},
        {20, 15, 660, 420, STAY, STAY},
        {20, 15, 660, 419.5, STAY, 420},
    };
    for (const Case& c : cases) {
        g.ed_x = c.ed_x;
        g.ed_y = c.ed_y;
        g.cam_x = c.cam_x;
        g.cam_y = c.cam_y;
        step(0);
        double want_x = c.target_x == STAY ? c.cam_x : c.cam_x + (c.target_x - c.cam_x) * 0.05;
        double want_y = c.target_y == STAY ? c.cam_y : c.cam_y + (c.target_y - c.cam_y) * 0.05;
        EXPECT_DOUBLE_EQ(g.cam_x, want_x) << c.ed_x << " " << c.cam_x;
        EXPECT_DOUBLE_EQ(g.cam_y, want_y) << c.ed_y << " " << c.cam_y;
    }
    // The key help goes to the top when the cursor's screen top passes 400
    // (the camera eases toward 832 first: 882 gives 400.5, 881 gives 401.45)
    // and back below 80 (469 eases to 464.55 for a top of 79.45, 468 to 80.4).
    struct Bar { int ed_y; double cam_y; int help, help_after; };
    const Bar bars[] = {{33, 882, 0, 0}, {33, 881, 0, -416}, {10, 468, -416, -416}, {10, 469, -416, 0}};
    for (const Bar& b : bars) {
        g.ed_x = 20;
        g.cam_x = 640;
        g.ed_y = b.ed_y;
        g.cam_y = b.cam_y;
        g.ed_help = b.help;
        step(0);
        EXPECT_EQ(g.ed_help, b.help_after) << b.cam_y;
    }
    // the cursor low on the screen moves the key help to the top
    g.cam_y = 832;
    g.ed_y = 33;
    step(0);
    EXPECT_EQ(g.ed_help, -416);
    g.ed_y = 10;
    g.cam_y = 832;
    step(0);
    EXPECT_EQ(g.ed_help, 0);
    g.scene = 17;   // the settings screen leaves the camera
    g.cam_x = 555;
    step(0, 3);
    EXPECT_EQ(g.cam_x, 555);
}


}  // namespace
