// The map editor through real frames with pad input: the menu, the
// painting screens and their palettes.
#include "game/state.h"
#include "support/editor_fixture.h"
#include <gtest/gtest.h>

namespace {

// ---- menu -----------------------------------------------------------------------

TEST_F(EditorTest, MenuWrapsAndMovesOncePerPress) {
    // The menu wraps both ways, so down from the last item 8 gives item 0 and up from 0 gives 8
    // again.
    EXPECT_EQ(g.ed_menu, 1);
    g.ed_menu = 8;
    press(PAD_DOWN);
    EXPECT_EQ(g.ed_menu, 0);
    press(PAD_UP);
    EXPECT_EQ(g.ed_menu, 8);
    step(PAD_DOWN, 40);   // a held direction does not repeat on the menu
    EXPECT_EQ(g.ed_menu, 0);
    // Releasing first makes the next frame's directions count as new presses.
    step(0);
    HeadlessLogClear();
    step(PAD_DOWN | PAD_UP);   // both in one frame: no move, two sounds
    EXPECT_EQ(g.ed_menu, 0);
    EXPECT_EQ(sounds(SE_MENU_MOVE), 2);
}

// In one frame the down moves item 5 to 6 and the decide then acts on item 6, the load. The cell
// raised by one comes back from the file, and key1 is left at 2, not the 10000 that the screen
// items set.
TEST_F(EditorTest, DownAndDecideInOneFrameLoads) {
    int saved = g.map[20][5];
    g.map[20][5] = saved + 1;
    g.ed_menu = 5;
    step(PAD_DOWN | PAD_1);
    EXPECT_EQ(g.ed_menu, 6);
    EXPECT_EQ(g.scene, SCENE_EDIT_MENU);
    EXPECT_EQ(g.map[20][5], saved);
    EXPECT_EQ(g.key1, 2);
}

// Items 1 to 4 open their screens with key1 at 10000, so the decide that opened them does not act
// again there. The settings screen, item 5, leaves key1 at 2.
TEST_F(EditorTest, ItemsOpenTheirScreensWithDecideBlocked) {
    struct Case { int item, scene, key1; };
    const Case cases[] = {{1, 3, 10000}, {2, 5, 10000}, {3, 7, 10000}, {4, 15, 10000}, {5, 17, 2}};
    for (const Case& c : cases) {
        g.scene = SCENE_EDIT_MENU;
        g.ed_menu = c.item;
        step(PAD_1);
        EXPECT_EQ(g.scene, c.scene) << c.item;
        EXPECT_EQ(g.key1, c.key1) << c.item;
        // The release makes the next case's button 1 a fresh press.
        step(0);
    }
}

// ---- cursor, painting and palettes ------------------------------------------------------

TEST_F(EditorTest, HeldCursorRepeatsOnFrames1_16_19_22) {
    g.scene = 3;
    g.key1 = 10000;
    auto xs = hold(PAD_RIGHT, 28, [&] { return g.ed_x; });
    EXPECT_EQ(change_frames(xs, 0), (std::vector<int>{1, 16, 19, 22, 25, 28}));
    step(0);
    // From column 39, the moves on held frames 1 and 16 reach 41, the last column. The move on
    // frame 19 would pass the edge and is not made.
    g.ed_x = 39;
    step(PAD_RIGHT, 20);
    EXPECT_EQ(g.ed_x, 41);
    step(0);
    g.ed_x = 1;
    g.ed_y = 32;
    step(PAD_LEFT | PAD_DOWN, 16);   // diagonal, then held at the edges
    EXPECT_EQ(g.ed_x, 0);
    EXPECT_EQ(g.ed_y, 33);
    step(0);
    g.ed_y = 1;
    step(PAD_UP, 16);
    EXPECT_EQ(g.ed_y, 0);
    EXPECT_EQ(sounds(SE_MENU_MOVE) + sounds(SE_MENU_OK), 0);  // moves are silent
}

TEST_F(EditorTest, PaintingALineAndCutting) {
    for (int x = 0; x < MAP_W; x++) g.map[x][5] = 0;
    g.ed_y = 5;
    g.ed_chip = 27;
    g.ed_menu = 1;
    step(PAD_1, 4);   // the press that chose the item does not paint
    EXPECT_EQ(g.scene, 3);
    EXPECT_EQ(g.map[0][5], 0);
    step(0);
    HeadlessLogClear();
    // The cursor moves before it paints in each frame, so cell 0 keeps its 0. Cells 1 to 4 take 27
    // as the four moves (frames 1, 16, 19 and 22) reach them.
    step(PAD_1 | PAD_RIGHT, 22);
    EXPECT_EQ(g.ed_x, 4);
    for (int x = 0; x <= 5; x++) EXPECT_EQ(g.map[x][5], x >= 1 && x <= 4 ? 27 : 0) << x;
    EXPECT_EQ(sounds(SE_MENU_OK), 4);   // one per changed cell
    step(0);
    g.map[3][5] = -1605;   // a sign code from a file is cut like any other
    HeadlessLogClear();
    // The moves on frames 1, 16 and 19 take x from 4 to 1, cutting cells 3, 2 and 1 but not 4.
    // Each cut puts the cell's code in ed_chip, so cell 1's 27 is the one kept.
    step(PAD_2 | PAD_LEFT, 19);
    EXPECT_EQ(g.ed_x, 1);
    EXPECT_EQ(g.map[4][5], 27);
    EXPECT_EQ(g.map[3][5], 0);
    EXPECT_EQ(g.map[2][5], 0);
    EXPECT_EQ(g.map[1][5], 0);
    EXPECT_EQ(g.ed_chip, 27);     // the last cut
    EXPECT_EQ(sounds(SE_MENU_CANCEL), 3);
    step(0);
    HeadlessLogClear();
    step(PAD_2);   // an open cell: nothing
    EXPECT_EQ(g.ed_chip, 27);
    EXPECT_EQ(sounds(SE_MENU_CANCEL), 0);
    step(0);
    g.ed_chip = -1605;   // and painting writes it back
    step(PAD_1);
    EXPECT_EQ(g.map[1][5], -1605);
}

// Button 3 on the upper layer opens its palette, scene 6, and paints nothing into the terrain.
TEST_F(EditorTest, UpperLayerPaintsMcd) {
    choose(2);
    EXPECT_EQ(g.scene, 5);
    g.ed_x = 6;
    g.ed_y = 6;
    g.mcd[6][6] = 0;
    EXPECT_EQ(g.ed_chip2, -100);
    press(PAD_1);
    EXPECT_EQ(g.mcd[6][6], -100);
    int terrain = g.map[6][6];
    press(PAD_3);
    EXPECT_EQ(g.scene, 6);
    EXPECT_EQ(g.map[6][6], terrain);
}

// The palette repeats more slowly than the cursor: a wait to frame 19, then every sixth frame.
TEST_F(EditorTest, TerrainPaletteStepsAndAcceptance) {
    g.scene = 4;
    g.ed_chip = 0;
    auto v = hold(PAD_RIGHT, 31, [&] { return g.ed_chip; });
    EXPECT_EQ(change_frames(v, 0), (std::vector<int>{1, 19, 25, 31}));
    step(0);
    struct Case { int start, pad, after; };
    // Down and up step by 10 and left and right by 1, but only within -100..199. So 195 down
    // stays, and 5 with left and up gives 5 - 1 - 10 = -6.
    const Case moves[] = {{195, PAD_DOWN, 195}, {189, PAD_DOWN, 199}, {199, PAD_RIGHT, 199},
                          {-95, PAD_UP, -95},   {-90, PAD_UP, -100},  {-100, PAD_LEFT, -100},
                          {-99, PAD_LEFT, -100}, {5, PAD_LEFT | PAD_UP, -6}};
    for (const Case& c : moves) {
        g.ed_chip = c.start;
        press(c.pad);
        EXPECT_EQ(g.ed_chip, c.after) << c.start;
    }
    // An accepted code returns to painting with key1 at 10000 and the OK sound. A refused one
    // keeps the palette with key1 at 2 and the cancel sound. The chosen code is kept either way.
    struct Accept { int code; bool ok; };
    const Accept accepts[] = {{53, false}, {172, true}, {173, false}, {-6, true}, {-7, false},
                              {52, true},  {151, true}, {150, false}, {-100, false}};
    for (const Accept& a : accepts) {
        g.scene = 4;
        g.ed_chip = a.code;
        HeadlessLogClear();
        step(PAD_1);
        EXPECT_EQ(g.scene, a.ok ? 3 : 4) << a.code;
        EXPECT_EQ(g.key1, a.ok ? 10000 : 2) << a.code;
        EXPECT_EQ(g.ed_chip, a.code);
        EXPECT_EQ(sounds(a.ok ? SE_MENU_OK : SE_MENU_CANCEL), 1) << a.code;
        step(0);
    }
    g.scene = 4;
    g.ed_help = -416;
    press(PAD_2);
    EXPECT_EQ(g.scene, SCENE_EDIT_MENU);
    EXPECT_EQ(g.ed_help, 0);
}

TEST_F(EditorTest, UpperPaletteKeepsWithinItsPage) {
    g.scene = 6;
    g.ed_chip2 = -1;
    press(PAD_RIGHT);
    EXPECT_EQ(g.ed_chip2, -1);
    // Down from -11 gives -1, which stays on its page but is a code the palette refuses.
    g.ed_chip2 = -11;
    press(PAD_DOWN);
    EXPECT_EQ(g.ed_chip2, -1);
    press(PAD_1);
    EXPECT_EQ(g.scene, 6);   // refused
    g.ed_chip2 = -99;
    press(PAD_1);
    EXPECT_EQ(g.scene, 5);
    // The first button 3 returns from painting to the palette, and the second returns from the
    // palette to the menu.
    press(PAD_3);
    press(PAD_3);
    EXPECT_EQ(g.scene, SCENE_EDIT_MENU);
}

}  // namespace
