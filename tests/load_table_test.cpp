// What the game loads at start-up, read from the call log and the handles it
// keeps, against the load tables in tests/data/tables: every image (file,
// kind, grid, cell size, cut rectangle) in its order, then every sound with
// its volume and its SE_ name.
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "support/tables.h"
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A handle array of the record by its name.
struct HandleArray {
    // The text that table rows use for this array, compared against the part of a row's handle
    // column before any '['.
    const char* name;
    const int* first;
    int size;
};

// The macro argument's own text becomes the name and std::size gives the element count, so a row
// naming "EGraph" reaches g.EGraph with its full length.
#define ARRAY(a) HandleArray{#a, g.a, (int)std::size(g.a)}
// A single handle field seen as an array of one, so both "TitleGraph" and "TitleGraph[0]" give its
// one handle.
#define SINGLE(a) HandleArray{#a, &g.a, 1}

// The pointers point into g, so the list is only good while that GameState lives.
std::vector<HandleArray> handle_arrays(const GameState& g) {
    return {ARRAY(EGraph),      ARRAY(ChipGraph),   ARRAY(ShGraph),      ARRAY(MyTGraph),
            ARRAY(MyHGraph),    ARRAY(MyFGraph),    ARRAY(MyOGraph),     ARRAY(MyZGraph),
            ARRAY(MyDGraph),    ARRAY(MyEGraph),    ARRAY(EtcGraph),     ARRAY(Fa1Graph),
            ARRAY(Fa2Graph),    ARRAY(Fa3Graph),    ARRAY(Fa4Graph),     ARRAY(EtamaGraph),
            ARRAY(DollGraph),   ARRAY(VirekaGraph), ARRAY(WGraph),       ARRAY(BakuGraph),
            ARRAY(KemuriGraph), ARRAY(HaretuGraph), ARRAY(TatumakiGraph), ARRAY(Num0Graph),
            ARRAY(Num1Graph),   ARRAY(HokaGraph),   SINGLE(ShotAllGraph), SINGLE(TitleGraph),
            SINGLE(MahouGraph), SINGLE(FadeGraph),  SINGLE(BackGraph)};
}

// "EGraph" (the whole array) or "HokaGraph[3]" (one element): the handles
// it names; empty when the record has no such array or element.
std::vector<int> handles_named(const GameState& g, const std::string& name) {
    size_t bracket = name.find('[');
    std::string array = name.substr(0, bracket);
    for (const HandleArray& a : handle_arrays(g)) {
        if (array != a.name) continue;
        if (bracket == std::string::npos) return std::vector<int>(a.first, a.first + a.size);
        // The index is the text between '[' and the last character: for "HokaGraph[3]" the bracket
        // is at 9, so substr(10, 12 - 9 - 2) gives "3".
        int k = table_int(name.substr(bracket + 1, name.size() - bracket - 2), -1);
        // An index below zero or past the array's end gives an empty result, which the caller
        // reports as a missing handle.
        if (k < 0 || k >= a.size) return {};
        return {a.first[k]};
    }
    return {};
}

std::string size_of(int handle) {
    int w = -1, h = -1;
    // A non-zero return from GetImageSize means the handle holds no picture. Otherwise the result
    // has the same "w x h" form as the cell string built from the table, so the two compare as
    // strings.
    if (GetImageSize(handle, &w, &h) != 0) return "no image";
    return std::to_string(w) + " x " + std::to_string(h);
}

bool is_load(const std::string& line) {
    // rfind(call, 0) == 0 is a prefix test. The trailing space in each name keeps a longer call
    // name that starts with one of these from counting.
    for (const char* call : {"LoadImageFile ", "LoadImageCells ", "CutSubImage ", "CreateOffscreenImage ",
                             "LoadSoundFile ", "SetSoundLevel "})
        if (line.rfind(call, 0) == 0) return true;
    return false;
}

struct LoadTable : ::testing::Test {
    HeadlessGame game;
    std::vector<std::string> loads;   // the load calls of start-up, in order
    // Position of the next start-up load a row must match.
    size_t next = 0;
    void SetUp() override {
        // Logging is cleared and switched on just around start(), so the log holds only start-up
        // calls. If start() fails, the ASSERT ends the test before any rows are checked.
        HeadlessLogEnable(true);
        HeadlessLogClear();
        ASSERT_EQ(game.start(), 0);
        HeadlessLogEnable(false);
        for (const std::string& line : HeadlessLog())
            if (is_load(line)) loads.push_back(line);
    }
    // The next load call of start-up must be this one.
    void expect_next(const std::string& want, const std::string& row) {
        // Once the log runs out, each further row fails with this text instead of reading past the
        // end. next still advances on a mismatch, so each row is compared with its own position.
        std::string got = next < loads.size() ? loads[next] : "(no more loads)";
        EXPECT_EQ(got, want) << "row " << row;
        next++;
    }
};

TEST_F(LoadTable, ImagesThenSoundsAsTheTablesSay) {
    const GameState& g = *game.g;
    std::vector<TableRow> images = read_table("tables/image_loads.tsv");
    // 42 rows of 11 columns. For "cut" rows, columns 9 and 10 go first in the call, ahead of the
    // cell size in columns 7 and 8.
    ASSERT_EQ(images.size(), 42u);
    for (const TableRow& r : images) {
        ASSERT_EQ(r.size(), 11u) << r[0];
        const std::string &order = r[0], &kind = r[2], &source = r[3];
        std::vector<int> h = handles_named(g, r[1]);
        ASSERT_FALSE(h.empty()) << "row " << order << ": no handle " << r[1];
        std::string cell = r[7] + " x " + r[8];
        if (kind == "cells") {
            // For a "cells" row, the array must hold exactly the count in column 4. The log line
            // shows only its first handle.
            EXPECT_EQ((int)h.size(), table_int(r[4])) << "row " << order << ": cells of " << r[1];
            expect_next("LoadImageCells " + source + " " + r[4] + " " + r[5] + " " + r[6] + " " + r[7] + " " +
                        r[8] + " h=" + std::to_string(h[0]), order);
        } else if (kind == "whole") {
            expect_next("LoadImageFile " + source + " h=" + std::to_string(h[0]), order);
        } else if (kind == "cut") {
            // For a cut, column 3 names the source handle, which must resolve to exactly one
            // handle.
            std::vector<int> src = handles_named(g, source);
            ASSERT_EQ(src.size(), 1u) << "row " << order;
            expect_next("CutSubImage " + r[9] + " " + r[10] + " " + r[7] + " " + r[8] + " src=" +
                        std::to_string(src[0]) + " h=" + std::to_string(h[0]), order);
        } else {
            // A kind other than cells, whole, cut or blank fails here.
            ASSERT_EQ(kind, "blank") << "row " << order;
            expect_next("CreateOffscreenImage " + r[7] + " " + r[8] + " h=" + std::to_string(h[0]), order);
        }
        // every handle names a loaded picture of the table's size
        for (size_t k = 0; k < h.size(); k++) {
            // A whole image has no size in the table, so it only has to exist. Every other kind
            // must match the table's cell size.
            if (kind == "whole") EXPECT_NE(size_of(h[k]), "no image") << "row " << order;
            else EXPECT_EQ(size_of(h[k]), cell) << "row " << order << ": " << r[1] << "[" << k << "]";
        }
    }
    // HokaGraph[0..2] are never loaded
    for (int k = 0; k < 3; k++) EXPECT_EQ(g.HokaGraph[k], -1) << k;

    struct Name {
        const char* name;
        int value;
    };
#define SE(n) Name{#n, n}
    const Name names[] = {
        SE(SE_JUMP),        SE(SE_SHOT_HOMING), SE(SE_DOOR),          SE(SE_THROW),         SE(SE_EXPLOSION),
        SE(SE_COIN),        SE(SE_GEM),         SE(SE_HURT),          SE(SE_ARROW),         SE(SE_FALL_DAMAGE),
        SE(SE_HIT),         SE(SE_SHOT_BIG),    SE(SE_POWER_UP),      SE(SE_CLICK),         SE(SE_BUY),
        SE(SE_VOLLEY),      SE(SE_SPLASH),      SE(SE_SHATTER),       SE(SE_SPIKE_BREAK),   SE(SE_BUBBLE),
        SE(SE_BOMB_SET),    SE(SE_CRUSH),       SE(SE_BOSS_STOP),     SE(SE_ENEMY_SHOT),    SE(SE_UNLOCK),
        SE(SE_MENU_MOVE),   SE(SE_MENU_OK),     SE(SE_MENU_CANCEL),   SE(SE_SHOT_ICE),      SE(SE_FREEZE),
        SE(SE_ICE_BREAK),   SE(SE_FIRE_BOOK),   SE(SE_WIND_BOOK),     SE(SE_BLOCK),         SE(SE_DOLL),
        SE(SE_BOSS_PHASE),  SE(SE_BOSS_DEFEATED), SE(SE_SCORE_ITEM),  SE(SE_GUARD),         SE(SE_FAKE_CRATE),
    };
#undef SE
    std::vector<TableRow> sounds = read_table("tables/sound_loads.tsv");
    // Columns are index, SE_ name, file and level. A file of "-" means the slot must stay -1 and
    // expects no load.
    ASSERT_EQ(sounds.size(), 41u);
    int named = 0;
    for (const TableRow& r : sounds) {
        ASSERT_EQ(r.size(), 4u) << r[0];
        int index = table_int(r[0], -1);
        ASSERT_TRUE(index >= 0 && index < SE_MAX) << r[0];
        int h = g.SeSound[index];
        if (r[2] == "-") {
            EXPECT_EQ(h, -1) << "index " << index << " holds no sound";
            continue;
        }
        EXPECT_GE(h, 0) << "index " << index << ": " << r[2] << " did not load";
        // Each loaded sound must log two calls in a row: the load with three voices, then its
        // level.
        expect_next("LoadSoundFile " + r[2] + " voices=3 h=" + std::to_string(h), r[0]);
        expect_next("SetSoundLevel h=" + std::to_string(h) + " level=" + r[3], r[0]);
        for (const Name& n : names) {
            if (r[1] != n.name) continue;
            EXPECT_EQ(n.value, index) << n.name;
            named++;
        }
    }
    // named counts table rows whose name column matches a listed name, so 40 asks for as many
    // matches as there are names.
    EXPECT_EQ(named, 40) << "every sound of the table has its SE_ name in the game";
    // Any load that start-up logged but no row consumed leaves next short of the log's size.
    EXPECT_EQ(next, loads.size()) << "start-up loads nothing beyond the tables";
}

}  // namespace
