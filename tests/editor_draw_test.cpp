// The editor's screens in the call log of one frame: the menu's bright
// label, the palettes' pages and cursors, the settings screen, the pulsing
// cursor; and each screen saved as a picture to look at.
#include "game/state.h"
#include "support/editor_fixture.h"
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

struct EditorDraw : EditorTest {
    // The log of one frame drawn in the scene, with nothing pressed.
    const std::vector<std::string>& draw(int scene) {
        g.scene = scene;
        HeadlessLogClear();
        step(0);
        return HeadlessLog();
    }
    static int find(const std::vector<std::string>& log, const std::string& line, int from = 0) {
        for (int i = from; i < (int)log.size(); i++)
            if (log[i] == line) return i;
        return -1;
    }
    std::string image(int x, int y, int h) {
        return "DrawImage " + std::to_string(x) + " " + std::to_string(y) + " h=" + std::to_string(h);
    }
    // Saves the frame just drawn when EDITOR_PNG_DIR names a folder.
    void save(const char* name) {
        const char* dir = std::getenv("EDITOR_PNG_DIR");
        if (dir) HeadlessSavePng((std::string(dir) + "/" + name + ".png").c_str());
    }
};

TEST_F(EditorDraw, MenuShowsTheChosenItemBright) {
    g.ed_menu = 0;
    auto log = draw(SCENE_EDIT_MENU);
    save("menu");
    int dim = find(log, "DrawText 32 288 col=ffffff エディットを終了する");
    ASSERT_GE(dim, 0);
    EXPECT_GE(find(log, "DrawText 32 32 col=ffffff マップチップ(下層)を配置する"), 0);
    EXPECT_GE(find(log, "DrawText 32 256 col=ffffff テストプレイをする"), 0);
    int bright = find(log, "DrawText 32 288 col=ffffff エディットを終了する", dim + 1);
    ASSERT_GT(bright, dim);
    EXPECT_EQ(log[bright - 1], "SetBlending 1 255");
    EXPECT_GE(find(log, "DrawRectangle 16 16 320 320 col=050505 fill=1"), 0);
}

TEST_F(EditorDraw, TerrainPalettePagesAndCursor) {
    g.ed_chip = -4;
    auto log = draw(4);
    save("terrain_palette");
    int cursor = g.ChipGraph[39];
    EXPECT_GE(find(log, image(352, 368, cursor)), 0);   // cell 96
    // the fake crate: a crate with two arrows, one 8 px higher
    int crate = find(log, image(352, 368, g.ChipGraph[17]));
    ASSERT_GE(crate, 0);
    EXPECT_EQ(log[crate + 1], image(352, 360, g.ChipGraph[76]));
    EXPECT_EQ(log[crate + 2], image(352, 368, g.ChipGraph[76]));
    g.ed_chip = 0;
    log = draw(4);
    EXPECT_GE(find(log, image(160, 80, cursor)), 0);
    EXPECT_GE(find(log, image(160, 80, g.ChipGraph[69])), 0);   // code 0
    // code 4 (cell 4): the block, the ore, then the marker on top
    int ore = find(log, image(288, 80, g.ChipGraph[0]));
    ASSERT_GE(ore, 0);
    EXPECT_EQ(log[ore + 1], image(288, 80, g.ChipGraph[13]));
    EXPECT_EQ(log[ore + 2], image(288, 80, g.ChipGraph[67]));
    g.ed_chip = 160;
    log = draw(4);
    save("terrain_palette_crates");
    // code 154 (cell 54): crate, marker, arrow, symbol
    int c154 = find(log, image(288, 240, g.ChipGraph[17]));
    ASSERT_GE(c154, 0);
    EXPECT_EQ(log[c154 + 1], image(288, 240, g.ChipGraph[67]));
    EXPECT_EQ(log[c154 + 2], image(288, 240, g.ChipGraph[74]));
    EXPECT_EQ(log[c154 + 3], image(288, 240, g.ChipGraph[70]));
    g.ed_chip = -1605;   // a sign code cut from a file: an empty page, no crash
    draw(4);
}

TEST_F(EditorDraw, UpperAndObjectPalettes) {
    g.ed_chip2 = -99;
    auto log = draw(6);
    save("upper_palette");
    int lava = find(log, image(192, 80, g.EGraph[60]));
    ASSERT_GE(lava, 0);
    EXPECT_EQ(log[lava - 1], "SetBlending 2 180");
    EXPECT_EQ(log[lava + 1], "SetBlending 0 255");
    // water and lava in cells 0 and 1 first, then the 98 empty cells, then the cursor
    int water = find(log, image(160, 80, g.ChipGraph[50]));
    int empty = find(log, image(224, 80, g.ChipGraph[68]));
    int cursor = find(log, image(192, 80, g.ChipGraph[39]));
    ASSERT_GE(water, 0);
    EXPECT_EQ(log[water - 1], "SetBlending 2 100");
    EXPECT_LT(water, lava);
    EXPECT_LT(lava, empty);
    EXPECT_LT(empty, cursor);
    g.ed_obj = 348;
    log = draw(8);
    save("object_palette");
    EXPECT_GE(find(log, image(416, 208, g.DollGraph[4])), 0);
    EXPECT_GE(find(log, image(416, 208, g.ChipGraph[39])), 0);
    g.ed_obj = 502;
    log = draw(8);
    save("object_palette_traps");
    // class 502 in cell 2: the spike turned upside down about the cell centre
    char turned[96];
    std::snprintf(turned, sizeof turned, "DrawImageRotoZoom 240 96 scale=1.0000 angle=3.1410 h=%d mirror=0",
                  g.ChipGraph[8]);
    EXPECT_GE(find(log, turned), 0);
    EXPECT_GE(find(log, image(160 + 32 * 5, 80, g.ChipGraph[68])), 0);   // 505: nothing to place
    g.ed_obj = 3;
    draw(8);
    save("object_palette_enemies");
}

TEST_F(EditorDraw, SettingsScreen) {
    int* md = g.m_d[3];
    md[MD_INIT_LIFE] = 12;
    md[MD_INIT_MONEY] = 5000;
    md[MD_PLAY_CHAR] = 6;   // from a file: the label alone
    md[MD_ABILITY_LOCK] = 120;
    g.ed_set = 9;
    auto log = draw(17);
    save("settings");
    EXPECT_GE(find(log, "DrawText 224 32 col=ffffff 12"), 0);
    EXPECT_GE(find(log, "DrawText 224 160 col=ffffff 5000"), 0);
    EXPECT_GE(find(log, "DrawText 32 224 col=ffffff プレイキャラ"), 0);
    for (const std::string& l : log) EXPECT_NE(l.rfind("DrawText 224 224 ", 0), 0u) << l;
    EXPECT_GE(find(log, "DrawText 224 256 col=ffffff 可"), 0);
    int bright = find(log, "DrawText 32 288 col=ffffff 拾う・投げる", find(log, "SetBlending 1 255"));
    EXPECT_GE(bright, 0);
    EXPECT_EQ(find(log, "DrawText 224 320 col=ffffff 可"), -1);   // a digit of 2: nothing
    md[MD_PLAY_CHAR] = 5;
    log = draw(17);
    EXPECT_GE(find(log, "DrawText 224 224 col=ffffff ズミナ"), 0);
}

TEST_F(EditorDraw, CursorOnTheMapPulsesWithTicks) {
    g.ed_x = 12;
    g.ed_y = 9;
    g.cam_x = 400;
    g.cam_y = 300;
    g.scene = 15;
    g.ticks = 25;
    HeadlessLogClear();
    step(0);
    save("start_position");
    // the camera has eased by this frame's rule before the drawing
    int x = (int)(320 - g.cam_x + 32 * 12 - 16), y = (int)(240 - g.cam_y + 32 * 9 - 16);
    const auto& log = HeadlessLog();
    int at = find(log, image(x, y, g.ChipGraph[39]));
    ASSERT_GE(at, 1);
    EXPECT_EQ(log[at - 1], "SetBlending 1 " + std::to_string((int)(std::sin(3 * 25 * 0.01745) * 120 + 140)));
    g.scene = SCENE_EDIT_MENU;
    choose(1);
    ASSERT_EQ(g.scene, 3);
    g.ed_x = 14;
    g.ed_y = 12;
    g.ed_chip = 153;
    step(PAD_1 | PAD_RIGHT, 25);
    EXPECT_EQ(g.map[18][12], 153);
    step(0, 8);
    save("paint");
}

}  // namespace
