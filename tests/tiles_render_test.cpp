// The tile passes drawn headless: the title room after its set-up, compared
// with a stored picture; the visible window and the liquids in the draw log.
// Set UPDATE_PICTURES=1 to write the stored picture again after a change of
// the room or of the tile pictures.
#include <gtest/gtest.h>
#include <algorithm>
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

// An empty map seen from (cam_x, 224).
void empty_map(GameState& g, double cam_x) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) g.map[x][y] = 0, g.mcd[x][y] = 0;
    g.cam_x = cam_x;
    g.cam_y = 224;
}

// The call log of the front passes drawn over the map as it stands.
std::vector<std::string> front_log(GameState& g) {
    HeadlessLogEnable(true);
    HeadlessLogClear();
    draw_front_tiles(g);
    HeadlessLogEnable(false);
    return HeadlessLog();
}

// A code and the chips its cell shows in the front passes, in drawn order.
struct CodeChips {
    int code;
    std::vector<int> chips;
};

// Lays the codes along row 5, one a column, on an empty map, draws the front
// passes and compares the images drawn in each column with the row's chips.
// Rotated trims are not counted; a column holds nothing else.
void expect_front_chips(GameState& g, const std::vector<CodeChips>& rows, const char* what) {
    const size_t in_view = 22;   // columns 0..21, column c drawn from x 32 c - 32
    for (size_t from = 0; from < rows.size(); from += in_view) {
        size_t n = std::min(in_view, rows.size() - from);
        empty_map(g, 336);
        for (size_t c = 0; c < n; c++) g.map[c][5] = rows[from + c].code;
        std::vector<std::vector<int>> drawn(n);
        for (const std::string& line : front_log(g)) {
            int x, y, h;
            if (std::sscanf(line.c_str(), "DrawImage %d %d h=%d", &x, &y, &h) != 3) continue;
            if ((size_t)(x + 32) / 32 < n) drawn[(x + 32) / 32].push_back(h);
        }
        for (size_t c = 0; c < n; c++) {
            std::vector<int> want;
            for (int chip : rows[from + c].chips) want.push_back(g.ChipGraph[chip]);
            EXPECT_EQ(drawn[c], want) << what << ": code " << rows[from + c].code;
        }
    }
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
    empty_map(g, 304);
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

// Each terrain code's picture on both ends of its range, with the ore
// marks of the codes ending in 3 to 6 (13 for 3 and 4, 14 for 5 and 6) and
// the placed block; the codes around the crates' range show nothing.
TEST(TilesRender, TerrainCodesShowTheirPictures) {
    HeadlessGame hg;
    ASSERT_EQ(hg.start(), 0);
    GameState& g = *hg.g;
    g.scene = SCENE_PLAY;
    expect_front_chips(g, {
        {0, {}},         {1, {0}},        {2, {0}},        {3, {0, 13}},    {4, {0, 13}},
        {5, {0, 14}},    {6, {0, 14}},    {7, {32}},       {8, {32}},       {9, {64}},
        {10, {64}},      {11, {42}},      {16, {42, 14}},  {17, {65}},      {18, {65}},
        {19, {66}},      {20, {66}},      {21, {51}},      {26, {51, 14}},  {27, {53}},
        {28, {53}},      {29, {110}},     {30, {110}},     {31, {57}},      {36, {57, 14}},
        {37, {60}},      {38, {60}},      {39, {61}},      {40, {61}},      {41, {59}},
        {46, {59, 14}},  {47, {63}},      {48, {63}},      {49, {62}},      {50, {62}},
        {51, {78}},      {52, {78}},      {150, {}},       {151, {17}},     {199, {17}},
        {200, {}},
    }, "terrain");
}

// Edge trims: a cell shows the trim of a terrain family (45 for 1..6, 43
// for 11..16, 52 for 21..26) toward a neighbour of that family, unless the
// cell is itself of that family or of one drawn later. Here the neighbour
// lies below: the trim is drawn unturned, 4 px (45) or 6 px below the
// cell's centre.
TEST(TilesRender, EdgeTrimsTowardTheNeighbourBelow) {
    HeadlessGame hg;
    ASSERT_EQ(hg.start(), 0);
    GameState& g = *hg.g;
    struct Row { int own, below, chip; } rows[] = {
        {0, 1, 45},    {0, 6, 45},    {0, 11, 43},   {0, 16, 43},  {0, 21, 52},   {0, 26, 52},
        {0, 0, -1},    {0, 7, -1},    {0, 10, -1},   {0, 17, -1},  {0, 20, -1},   {0, 27, -1},
        {7, 1, 45},    {10, 11, 43},  {20, 21, 52},  {27, 26, 52}, {151, 16, 43},
        {1, 6, -1},    {6, 1, -1},    {11, 1, -1},   {16, 6, -1},  {21, 1, -1},   {26, 6, -1},
        {11, 16, -1},  {16, 11, -1},  {21, 11, -1},  {26, 16, -1}, {21, 26, -1},  {26, 21, -1},
        {1, 11, 43},   {6, 16, 43},   {1, 21, 52},   {16, 26, 52}, {11, 21, 52},
    };
    const int per_view = 11;   // every other column of 0..21
    for (int from = 0; from < (int)(sizeof rows / sizeof rows[0]); from += per_view) {
        int n = std::min(per_view, (int)(sizeof rows / sizeof rows[0]) - from);
        empty_map(g, 336);   // column c has its centre at x 32 c - 16, row 5 at y 176
        for (int i = 0; i < n; i++) g.map[2 * i][5] = rows[from + i].own, g.map[2 * i][6] = rows[from + i].below;
        std::vector<std::vector<std::string>> drawn(n);
        for (const std::string& line : front_log(g)) {
            int x, y;
            if (std::sscanf(line.c_str(), "DrawImageRotoZoom %d %d", &x, &y) != 2 || std::abs(y - 176) > 6) continue;
            for (int i = 0; i < n; i++)
                if (std::abs(x - (64 * i - 16)) <= 6) drawn[i].push_back(line);
        }
        for (int i = 0; i < n; i++) {
            const Row& r = rows[from + i];
            std::vector<std::string> want;
            if (r.chip >= 0)
                want.push_back("DrawImageRotoZoom " + std::to_string(64 * i - 16) + " " +
                               std::to_string(176 + (r.chip == 45 ? 4 : 6)) + " scale=1.0000 angle=0.0000 h=" +
                               std::to_string(g.ChipGraph[r.chip]) + " mirror=0");
            EXPECT_EQ(drawn[i], want) << r.own << " over " << r.below;
        }
    }
}

// Trap crates under the dowsing view: over the crate (17) each pair of codes
// draws its arrows (74 right, 75 left, 76 down, 77 up), then the trap's mark
// (70 arrows, 71 beam, 72 dart, 73 bomb). The pairs beside the marked ones:
// 151/152 a bare crate, 171/172 the up arrow twice, 8 px apart. Without the
// view every crate is bare.
TEST(TilesRender, TrapCratesShowTheirMarksUnderTheDowsingView) {
    HeadlessGame hg;
    ASSERT_EQ(hg.start(), 0);
    GameState& g = *hg.g;
    g.scene = SCENE_PLAY;
    const CodeChips pairs[] = {
        {151, {}},           {153, {74, 70}}, {155, {75, 70}}, {157, {74, 75, 71}},
        {159, {76, 77, 71}}, {161, {74, 72}}, {163, {75, 72}}, {165, {76, 72}},
        {167, {77, 72}},     {169, {73}},     {171, {77, 77}},
    };
    for (int equip : {1, 0}) {
        g.mycd[MC_EQUIP] = equip;
        std::vector<CodeChips> rows;
        for (const CodeChips& p : pairs)
            for (int code : {p.code, p.code + 1}) {
                rows.push_back({code, {17}});
                if (equip == 1) rows.back().chips.insert(rows.back().chips.end(), p.chips.begin(), p.chips.end());
            }
        expect_front_chips(g, rows, equip == 1 ? "dowsing" : "plain");
    }
}

}  // namespace
