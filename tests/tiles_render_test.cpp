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

namespace {

const int PW = 640, PH = 480;
const std::string STORED = std::string(TEST_DATA_DIR) + "/rooms/title_tiles.ppm";

std::vector<unsigned char> grab() {
    std::vector<unsigned char> rgb(PW * PH * 3);
    for (int y = 0; y < PH; y++)
        for (int x = 0; x < PW; x++) {
            uint32_t p = HeadlessReadPixel(x, y);
            unsigned char* o = &rgb[(y * PW + x) * 3];
            o[0] = (p >> 16) & 255;
            o[1] = (p >> 8) & 255;
            o[2] = p & 255;
        }
    return rgb;
}

bool write_ppm(const std::string& path, const std::vector<unsigned char>& rgb) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", PW, PH);
    std::fwrite(rgb.data(), 1, rgb.size(), f);
    return std::fclose(f) == 0;
}

std::vector<unsigned char> read_ppm(const std::string& path) {
    std::vector<unsigned char> rgb;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return rgb;
    int w = 0, h = 0, max = 0;
    if (std::fscanf(f, "P6 %d %d %d", &w, &h, &max) == 3 && w == PW && h == PH) {
        std::fgetc(f);
        rgb.resize(PW * PH * 3);
        if (std::fread(rgb.data(), 1, rgb.size(), f) != rgb.size()) rgb.clear();
    }
    std::fclose(f);
    return rgb;
}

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
    std::vector<unsigned char> now = grab();
    HeadlessSavePng((std::string(RUN_DIR) + "/../title_tiles.png").c_str());
    if (std::getenv("UPDATE_PICTURES")) { ASSERT_TRUE(write_ppm(STORED, now)); }
    std::vector<unsigned char> stored = read_ppm(STORED);
    ASSERT_EQ(stored.size(), now.size()) << "no stored picture at " << STORED;
    int differ = 0;
    for (size_t i = 0; i < now.size(); i += 3)
        differ += now[i] != stored[i] || now[i + 1] != stored[i + 1] || now[i + 2] != stored[i + 2];
    EXPECT_EQ(differ, 0) << "pixels differing from the stored title room";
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
