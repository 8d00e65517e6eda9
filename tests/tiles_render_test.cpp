// The tile passes drawn headless: the title room after its set-up, compared
// with a stored picture; the visible window and the liquids in the draw log.
// Set UPDATE_PICTURES=1 to write the stored picture again after a change of
// the room or of the tile pictures.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "render/render.h"
#include "rooms/rooms.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

namespace {

const std::string STORED = std::string(TEST_DATA_DIR) + "/rooms/title_tiles.ppm";

// The title room after its set-up, tiles only (no figures, no logo).
void draw_title_tiles(HeadlessGame& hg) {
    GameState& g = *hg.g;
    g.stage = STAGE_TITLE;
    g.stage_time = 0;
    HeadlessSeed(7);
    stage_setup(g);
    stage_setup_extras(g);
    draw_back_and_features(g);
    draw_front_tiles(g);
}

TEST(TilesRender, TitleRoomMatchesTheStoredPicture) {
    HeadlessGame hg;
    ASSERT_EQ(hg.start(), 0);
    draw_title_tiles(hg);
    HeadlessSavePng((std::string(RUN_DIR) + "/../title_tiles.png").c_str());
    int differ = differing_channels(STORED, 0);
    ASSERT_GE(differ, 0) << "no stored picture at " << STORED;
    EXPECT_EQ(differ, 0) << "channels differing from the stored title room";
    // Something was drawn: the back wall behind the open cells is not black,
    // the solid border left of column 1 and the hidden part stay as drawn.
    uint32_t wall = HeadlessReadPixel(32 * 5 + 8, 32 * 11);  // an open cell
    EXPECT_NE(wall & 0xFFFFFF, 0u);
}

TEST(TilesRender, OnlyTheVisibleWindowIsDrawn) {
    HeadlessGame hg;
    ASSERT_EQ(hg.start(), 0);
    GameState& g = *hg.g;
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) g.map[x][y] = 0, g.mcd[x][y] = 0;
    g.cam_x = 304;
    g.cam_y = 224;
    HeadlessLogEnable(true);
    HeadlessLogClear();
    draw_back_and_features(g);
    int images = 0;
    for (const std::string& line : HeadlessLog()) images += line.rfind("DrawImage ", 0) == 0;
    EXPECT_EQ(images, 21 * 16);  // columns -2..20 and rows -1..15: the cells inside the map
    g.mcd[3][3] = -100;
    g.mcd[4][3] = -99;
    g.map[5][3] = 1;
    g.mcd[5][3] = -100;  // liquid on a solid cell is not drawn
    HeadlessLogClear();
    draw_front_tiles(g);
    int liquids = 0;
    for (const std::string& line : HeadlessLog())
        liquids += line == "DrawImage 96 96 h=" + std::to_string(g.ChipGraph[50]) ||
                   line == "DrawImage 128 96 h=" + std::to_string(g.EGraph[60]) ||
                   line == "DrawImage 160 96 h=" + std::to_string(g.ChipGraph[50]);
    EXPECT_EQ(liquids, 2);
    HeadlessLogEnable(false);
}

}  // namespace
