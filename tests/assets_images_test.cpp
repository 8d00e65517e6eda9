// The generated pictures: every image of the load table loads with its size
// and cell count, the cut pieces hold pictures, every cell the game draws
// shows something, and the generator writes the same bytes on every run.
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "tools/assetgen/img/layout.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// One handle array of GameState as the layout table names it: its first handle and how many
// follow.
struct Handles {
    const char* array;   // as in the layout table
    const int* first;
    int count;
};

// The list must name every entry of IMAGE_LAYOUTS exactly once under the table's name; an indexed
// name such as "ShGraph[4]" stands for one handle.
std::vector<Handles> handle_table(const GameState& g) {
    return {
        {"EGraph", g.EGraph, 84}, {"ChipGraph", g.ChipGraph, 120}, {"ShotAllGraph", &g.ShotAllGraph, 1},
        {"ShGraph[4]", &g.ShGraph[4], 1}, {"ShGraph[5]", &g.ShGraph[5], 1}, {"MyTGraph", g.MyTGraph, 32},
        {"MyHGraph", g.MyHGraph, 32}, {"MyFGraph", g.MyFGraph, 32}, {"MyDGraph", g.MyDGraph, 16},
        {"MyEGraph", g.MyEGraph, 16}, {"MyOGraph", g.MyOGraph, 32}, {"MyZGraph", g.MyZGraph, 32},
        {"EtcGraph", g.EtcGraph, 32}, {"Fa1Graph", g.Fa1Graph, 32}, {"Fa2Graph", g.Fa2Graph, 32},
        {"Fa3Graph", g.Fa3Graph, 32}, {"Fa4Graph", g.Fa4Graph, 32}, {"EtamaGraph", g.EtamaGraph, 12},
        {"DollGraph", g.DollGraph, 16}, {"VirekaGraph", g.VirekaGraph, 16}, {"WGraph", g.WGraph, 50},
        {"BakuGraph", g.BakuGraph, 4}, {"KemuriGraph", g.KemuriGraph, 8}, {"HaretuGraph", g.HaretuGraph, 5},
        {"TatumakiGraph", g.TatumakiGraph, 4}, {"Num0Graph", g.Num0Graph, 10}, {"Num1Graph", g.Num1Graph, 10},
        {"TitleGraph", &g.TitleGraph, 1}, {"MahouGraph", &g.MahouGraph, 1}, {"HokaGraph[3]", &g.HokaGraph[3], 1},
        {"HokaGraph[9]", &g.HokaGraph[9], 1}, {"BackGraph", &g.BackGraph, 1},
    };
}

// Linear search by name; nullptr when no layout matches, which the test asserts against.
const ImageLayout* layout_of(const char* array) {
    for (const ImageLayout& l : IMAGE_LAYOUTS)
        if (std::strcmp(l.array, array) == 0) return &l;
    return nullptr;
}

// Pixels that are not black after drawing the handle at (0, 0) on a cleared frame.
int ink(int handle, int w, int h) {
    // Blending and tint are reset first, so state left by an earlier draw cannot dim or hide the
    // picture. Only the 640 × 480 frame is counted, so a bigger image counts just its visible
    // part.
    SetBlending(0, 255);
    SetDrawTint(255, 255, 255);
    ClearDrawTarget();
    DrawImage(0, 0, handle, 1);
    int n = 0;
    for (int y = 0; y < h && y < 480; y++)
        for (int x = 0; x < w && x < 640; x++)
            if ((HeadlessReadPixel(x, y) & 0xFFFFFF) != 0) n++;
    return n;
}

// A single HeadlessGame is started for the whole suite and shared by its tests, which read its
// handles and draw into the headless frame.
class Images : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game = new HeadlessGame();
        ASSERT_EQ(game->start(), 0);
    }
    static void TearDownTestSuite() {
        delete game;
        game = nullptr;
    }
    static HeadlessGame* game;
};
HeadlessGame* Images::game = nullptr;

// The handle count must equal the layout's cell count, and every handle must report the layout's
// cell width and height.
TEST_F(Images, EveryArrayHasItsCellsAtTheirSize) {
    std::vector<Handles> table = handle_table(*game->g);
    ASSERT_EQ(table.size(), std::size(IMAGE_LAYOUTS));
    for (const Handles& hs : table) {
        const ImageLayout* l = layout_of(hs.array);
        ASSERT_NE(l, nullptr) << hs.array;
        EXPECT_EQ(l->count, hs.count) << hs.array;
        for (int k = 0; k < hs.count; k++) {
            int w = -1, h = -1;
            ASSERT_EQ(GetImageSize(hs.first[k], &w, &h), 0) << hs.array << "[" << k << "] from " << l->file;
            EXPECT_EQ(w, l->cell_w) << hs.array << "[" << k << "]";
            EXPECT_EQ(h, l->cell_h) << hs.array << "[" << k << "]";
        }
    }
}

// cut_handles must follow IMAGE_CUTS in order. A piece passes with a fifth of its area lit; a 32 ×
// 32 piece needs 1024 / 5 = 204 pixels.
TEST_F(Images, CutPiecesHaveTheirSizeAndAPicture) {
    const GameState& g = *game->g;
    const int cut_handles[] = {g.ShGraph[0], g.ShGraph[1], g.ShGraph[2], g.ShGraph[3], g.HokaGraph[4],
                               g.HokaGraph[5], g.HokaGraph[6], g.HokaGraph[7], g.HokaGraph[8]};
    ASSERT_EQ(std::size(cut_handles), std::size(IMAGE_CUTS));
    for (size_t i = 0; i < std::size(IMAGE_CUTS); i++) {
        const ImageCut& c = IMAGE_CUTS[i];
        int w = -1, h = -1;
        ASSERT_EQ(GetImageSize(cut_handles[i], &w, &h), 0) << c.name;
        EXPECT_EQ(w, c.w) << c.name;
        EXPECT_EQ(h, c.h) << c.name;
        EXPECT_GE(ink(cut_handles[i], w, h), c.w * c.h / 5) << c.name << " is nearly empty";
    }
}

// Cells the game draws must show a picture, not an empty cell.
TEST_F(Images, EveryDrawnCellShowsAPicture) {
    const GameState& g = *game->g;
    struct Drawn {
        const char* array;
        const int* first;
        std::vector<int> cells;
        int min_ink;
    };
    std::vector<int> chip, enemy;
    // Chip cells 0..114 other than 94, 108, 109 and 112 are checked; cells 115..119 are not.
    for (int k = 0; k < 120; k++)
        if (k != 94 && k != 108 && k != 109 && k != 112 && k < 115) chip.push_back(k);
    for (int k = 0; k < 84; k++)
        if (k != 12 && k != 13 && k != 15 && k != 27 && k != 31 && k != 76 && k != 77 && k != 79) enemy.push_back(k);
    std::vector<int> words = {0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                              26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    const std::vector<int> person = {0, 1, 2, 3, 8, 9, 10, 11, 14}, keeper = {4, 5, 6, 7}, fairy = {8, 9, 10, 11};
    // min_ink is the number of non-black pixels a cell of that array must reach.
    const std::vector<Drawn> drawn = {
        {"ChipGraph", g.ChipGraph, chip, 12},
        {"EGraph", g.EGraph, enemy, 20},
        {"MyTGraph", g.MyTGraph, person, 120}, {"MyHGraph", g.MyHGraph, person, 120},
        {"MyFGraph", g.MyFGraph, person, 120}, {"MyOGraph", g.MyOGraph, person, 120},
        {"MyZGraph", g.MyZGraph, person, 120}, {"MyDGraph", g.MyDGraph, keeper, 120},
        {"MyEGraph", g.MyEGraph, keeper, 120}, {"Fa1Graph", g.Fa1Graph, fairy, 80},
        {"Fa2Graph", g.Fa2Graph, fairy, 80}, {"Fa3Graph", g.Fa3Graph, fairy, 80}, {"Fa4Graph", g.Fa4Graph, fairy, 80},
        {"EtcGraph", g.EtcGraph, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 23, 24, 25, 26, 27, 28, 29, 30, 31}, 60},
        {"DollGraph", g.DollGraph, {4, 5, 6, 7, 12}, 40},
        {"EtamaGraph", g.EtamaGraph, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 60},
        {"VirekaGraph", g.VirekaGraph, {0, 2, 3, 4, 8, 12}, 2000},
        {"WGraph", g.WGraph, words, 40},
        {"BakuGraph", g.BakuGraph, {0, 1, 2, 3}, 500},
        {"KemuriGraph", g.KemuriGraph, {2, 3, 4, 5, 6, 7}, 300},
        {"HaretuGraph", g.HaretuGraph, {0, 1, 2, 3, 4}, 40},
        {"TatumakiGraph", g.TatumakiGraph, {0, 1, 2, 3}, 60},
        {"Num0Graph", g.Num0Graph, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 30},
        {"Num1Graph", g.Num1Graph, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 7},
    };
    for (const Drawn& d : drawn)
        for (int k : d.cells) {
            int w = 0, h = 0;
            ASSERT_EQ(GetImageSize(d.first[k], &w, &h), 0) << d.array << "[" << k << "]";
            EXPECT_GE(ink(d.first[k], w, h), d.min_ink) << d.array << "[" << k << "] is (nearly) empty";
        }
    // Each single image must light a tenth of its area; a 640 × 480 image needs 30720 pixels.
    for (int single : {g.TitleGraph, g.MahouGraph, g.HokaGraph[9], g.BackGraph, g.ShGraph[4], g.ShGraph[5]}) {
        int w = 0, h = 0;
        ASSERT_EQ(GetImageSize(single, &w, &h), 0);
        EXPECT_GE(ink(single, w, h), w * h / 10);
    }
}

// Sprites are never pure black inside: black is the transparent colour of
// the BMP files, so an outlined sprite's ink must survive the colour key.
TEST_F(Images, OutlinesAreNotTheTransparentBlack) {
    const GameState& g = *game->g;
    int w = 0, h = 0;
    ASSERT_EQ(GetImageSize(g.ChipGraph[11], &w, &h), 0);   // the bomb: its dark body and outline are most of its ~180 lit pixels
    EXPECT_GE(ink(g.ChipGraph[11], w, h), 150);
}

// Empty when the file cannot be opened.
std::vector<char> read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Sorted names, skipping every name that starts with a dot (. and .. included). An unopenable
// directory gives an empty list, which the test then reports as a count mismatch.
std::vector<std::string> list_dir(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the generator twice into fresh directories. The img/ file count must equal the layout
// table's size, and the names and bytes of both runs must match.
TEST(ImageGenerator, WritesTheSameBytesOnEveryRun) {
    const std::string gen = std::string(RUN_DIR) + "/../tools/assetgen/assetgen";
    char a_tmpl[] = "/tmp/imgrun_a_XXXXXX", b_tmpl[] = "/tmp/imgrun_b_XXXXXX";
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the directory.
    std::string a = mkdtemp(a_tmpl), b = mkdtemp(b_tmpl);
    ASSERT_EQ(std::system((gen + " " + a + " >/dev/null 2>&1").c_str()), 0);
    ASSERT_EQ(std::system((gen + " " + b + " >/dev/null 2>&1").c_str()), 0);
    std::vector<std::string> names = list_dir(a + "/img");
    EXPECT_EQ(names.size(), std::size(IMAGE_LAYOUTS));
    EXPECT_EQ(names, list_dir(b + "/img"));
    for (const std::string& n : names) {
        std::vector<char> x = read_file(a + "/img/" + n), y = read_file(b + "/img/" + n);
        EXPECT_FALSE(x.empty()) << n;
        EXPECT_TRUE(x == y) << n << " differs between two runs";
    }
    std::system(("rm -rf " + a + " " + b).c_str());
}

}  // namespace
