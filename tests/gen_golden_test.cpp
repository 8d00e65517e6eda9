// Golden floors: for a fixed set of floors the whole result of the floor
// generator is stored under data/golden/ (every draw's n with a digest of
// the values, step by step; the three layers; every live object; the
// variables the generator sets). Each floor is built again through the
// set-up frame and through the generator's own call, and the first
// difference is named: a draw (its number, its n and the step that made
// it), a step's mark, a variable, a cell or an object's field.
//
// Set UPDATE_GOLDEN=1 to write the stored floors again after a change of
// the generator that is meant; read the difference first.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "game/game.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/headless.h"
#include "rooms/cells.h"
#include "rooms/rooms.h"
#include "rooms/tiles.h"
#include "support/game_fixture.h"
#include "support/gen_golden.h"

// Test names and failure lines name a floor by its stored file.
void PrintTo(const GoldenFloor& f, std::ostream* os) { *os << f.name; }

namespace {

std::vector<int> answers(std::vector<int> head, const std::vector<int>& group, int times) {
    for (int k = 0; k < times; k++) head.insert(head.end(), group.begin(), group.end());
    return head;
}

// Entry fallback at cell (10, 3): every one of the 1000 tries then names
// that open cell. Exit fallback at (20, 30): every try names the door cell.
// Every store try names the 7 x 5 window over the entry, which the path
// marks.
const std::vector<int> BOTH_DOOR_FALLBACKS =
    answers(answers(answers({8, 2}, {7, 0}, 1000), {18, 1}, 1), {17, 0}, 1000);
const std::vector<int> NO_STORE = answers({}, {3, 0}, 20);

// The chaos floors get their terrain family and their features by script,
// so that together they switch on every gated group; eight stores offer
// the 22 goods between them (each of those floors places its store at the
// first try, so the goods are the step's draws 2 to 4).
std::vector<GoldenFloor> golden_floors() {
    auto goods = [](int a, int b, int c) { return StepScript{"store", 2, {a, b, c}}; };
    return {
        {"first-easy", {1, 101, 0, 0, 0}, {goods(0, 1, 2)}},
        {"first-hard-char2", {3, 102, 2, 2, 0}, {goods(3, 4, 5)}},
        {"first-normal-no-rival", {1, 22, 1, 0, 0}, {}},
        {"forest-first-normal-char3", {5, 103, 1, 3, 0}, {goods(6, 7, 8)}},
        {"forest-lunatic-char1", {8, 104, 3, 1, 0}, {}},
        {"ice-first-hard-char4", {9, 105, 2, 4, 0}, {}},
        {"ice-easy", {12, 106, 0, 0, 0}, {goods(9, 10, 11)}},
        {"water-first-lunatic", {13, 107, 3, 0, 0}, {}},
        {"water-normal-char3", {15, 108, 1, 3, 0}, {goods(12, 13, 14)}},
        {"gimmick-first-easy-char4", {17, 109, 0, 4, 0}, {}},
        {"gimmick-hard-char2", {19, 110, 2, 2, 0}, {}},
        {"lava-first-normal", {21, 111, 1, 0, 0}, {goods(15, 16, 17)}},
        {"lava-lunatic-char3", {24, 112, 3, 3, 0}, {}},
        {"chaos-1-cluster", {101, 113, 0, 0, 0},
         {{"terrain", 0, {0}}, goods(18, 19, 20), {"density", 0, {7, 8, 9, 10, 11}}, {"enemies", 0, {5, 6, 7, 8, 9}}}},
        {"chaos-4-layers", {101, 118, 1, 2, 3},
         {{"terrain", 0, {2}}, {"density", 0, {4, 0, 5, 15, 3}}, {"enemies", 0, {20, 19, 16, 4, 9}}}},
        {"chaos-8-scatter", {101, 114, 1, 1, 7},
         {{"terrain", 0, {1}}, goods(21, 0, 1), {"density", 0, {0, 1, 2, 3, 4}}, {"enemies", 0, {10, 11, 12, 13, 14}}}},
        {"chaos-26-layers", {101, 115, 2, 3, 25},
         {{"terrain", 0, {2}}, {"density", 0, {5, 6, 12, 13, 14}}, {"enemies", 0, {15, 16, 17, 18, 19}}}},
        {"chaos-91-full-table", {101, 116, 3, 4, 90},
         {{"density", 0, {15, 9, 13, 14, 11}}, {"enemies", 0, {20, 0, 1, 2, 3}}}},
        {"fallbacks", {2, 117, 0, 1, 0}, {{"entry-exit", 0, BOTH_DOOR_FALLBACKS}, {"store", 0, NO_STORE}}},
    };
}

std::string stored_path(const GoldenFloor& f) { return std::string(TEST_DATA_DIR) + "/golden/" + f.name + ".txt"; }

struct GenGolden : ::testing::TestWithParam<GoldenFloor> {
    std::unique_ptr<GameState> gp;
    static void SetUpTestSuite() { gen_open_platform(); }
    GameState& entered(const GoldenFloor& f) {
        gp = std::make_unique<GameState>();
        golden_entry_state(*gp, f);
        return *gp;
    }
};

// What the floor is in the set for: the test data must still show it.
void check_purpose(const GoldenFloor& f, const GameState& g, const std::vector<StepMark>& marks,
                   const std::vector<HeadlessDraw>& draws) {
    if (f.name == "fallbacks") {
        EXPECT_EQ(g.my_x, 320);  // entry fallback (10, 3), the camera left where the set-up put it
        EXPECT_EQ(g.my_y, 96);
        EXPECT_EQ(g.cam_x, 304);
        EXPECT_EQ(g.cam_y, 224);
        EXPECT_EQ(map_at(g, 10, 3, 99), 0) << "no entry picture";
        EXPECT_EQ(g.exit_cx, 20);  // exit fallback (20, 30)
        EXPECT_EQ(g.exit_cy, 30);
        EXPECT_EQ(g.shop_cx, 1) << "no store";
        EXPECT_EQ(g.shop_cy, 1);
    }
    int items = 0;
    while (marks[items].name != "items") items++;
    if (f.name == "chaos-91-full-table") {
        EXPECT_EQ(marks[items].live, 498) << "every slot the cursor names is live before the clean-up";
    }
    if (f.name == "first-normal-no-rival") {
        // The floor's draws end with fifteen rival tries that did not fit.
        ASSERT_GE(draws.size(), 30u);
        for (size_t i = draws.size() - 30; i < draws.size(); i += 2)
            EXPECT_TRUE(draws[i].n == 40 && draws[i + 1].n == 31) << "draw " << i;
    }
}

TEST_P(GenGolden, WholeResultAsStored) {
    const GoldenFloor& f = GetParam();
    std::vector<ScriptAt> scripts;
    std::vector<StepMark> marks = golden_profile(entered(f), f, scripts);
    FloorRecord by_steps = golden_record(*gp, f, marks, {});

    // The generator as the game calls it.
    GameState& g = entered(f);
    golden_seed(f, scripts);
    HeadlessDrawLogEnable(true);
    stage_setup(g);
    stage_setup_extras(g);
    generate_floor(g);
    std::vector<HeadlessDraw> draws = HeadlessDraws();
    FloorRecord now = golden_record(g, f, marks, draws);
    ASSERT_EQ(marks.back().first_draw, (long)draws.size()) << "the test's step list no longer follows the generator";
    by_steps.step_ns = now.step_ns;
    by_steps.step_digests = now.step_digests;
    ASSERT_EQ(first_difference(by_steps, now), "") << "the test's step list no longer follows the generator";
    check_purpose(f, g, marks, draws);

    if (std::getenv("UPDATE_GOLDEN")) write_text(stored_path(f), record_text(now));
    FloorRecord stored;
    ASSERT_TRUE(read_record(read_text(stored_path(f)), stored)) << stored_path(f) << " (UPDATE_GOLDEN=1 writes it)";
    EXPECT_EQ(first_difference(stored, now), "") << f.name << "\n" << floor_picture(g);

    // The set-up frame: the same draws, in the same order, before any other.
    GameState& h = entered(f);
    golden_seed(f, scripts);
    HeadlessDrawLogEnable(true);
    ASSERT_TRUE(frame(h));
    EXPECT_EQ(h.stage_time, 1);
    EXPECT_EQ(first_draw_difference(stored, marks, HeadlessDraws()), "") << f.name << " through the set-up frame";
    HeadlessDrawLogEnable(false);
}

// The set as a whole: every class the generator spawns lies on some stored
// floor, and every good of the store's table is offered with its price.
TEST(GenGoldenSet, EveryClassTheGeneratorSpawnsIsOnAStoredFloor) {
    if (std::getenv("UPDATE_GOLDEN")) GTEST_SKIP() << "the stored floors are being written";
    const std::set<int> goods = {325, 330, 331, 332, 314, 315, 316, 317, 333, 336, 329,
                                 328, 338, 339, 340, 341, 342, 343, 344, 345, 346, 347};
    std::set<int> wanted = {0,   1,   2,   3,   4,   5,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,
                            17,  18,  51,  54,  55,  56,  57,  81,  82,  83,  84,  200, 201, 202, 203, 204,
                            233, 310, 311, 318, 348, 349, 406, 417, 451, 452, 481, 482, 483, 484, 501, 502,
                            503, 504, 509, 511, 512};
    wanted.insert(goods.begin(), goods.end());
    std::set<int> seen, priced;
    for (const GoldenFloor& f : golden_floors()) {
        FloorRecord r;
        ASSERT_TRUE(read_record(read_text(stored_path(f)), r)) << f.name;
        for (const std::string& line : r.objects) {
            int cls = std::atoi(line.c_str() + line.find("cls=") + 4);
            seen.insert(cls);
            size_t ec = line.find("ec=");
            if (ec == std::string::npos) continue;
            int words[4] = {};
            std::sscanf(line.c_str() + ec + 3, "%d,%d,%d,%d", &words[0], &words[1], &words[2], &words[3]);
            if (words[EC_PRICE] > 0) priced.insert(cls);
        }
    }
    for (int cls : wanted) EXPECT_TRUE(seen.count(cls)) << "no stored floor holds class " << cls;
    for (int cls : goods) EXPECT_TRUE(priced.count(cls)) << "no stored store offers class " << cls;
}

INSTANTIATE_TEST_SUITE_P(Floors, GenGolden, ::testing::ValuesIn(golden_floors()),
                         [](const ::testing::TestParamInfo<GoldenFloor>& info) {
                             std::string n;
                             for (char c : info.param.name) n += c == '-' ? '_' : c;
                             return n;
                         });

}  // namespace
