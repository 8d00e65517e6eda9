// Generated floors as a whole: the properties every main and chaos floor
// keeps over many seeds, repeatability, the counters of areas reached, and
// the full object table.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "game/state.h"
#include "objects/table.h"
#include "rooms/cells.h"
#include "support/gen_check.h"

namespace {

struct GenFloorTest : ::testing::Test {
    std::unique_ptr<GameState> gp = std::make_unique<GameState>();
    GameState& g = *gp;
    static void SetUpTestSuite() { gen_open_platform(); }
    void fresh() { *gp = *std::make_unique<GameState>(); }
};

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& l : v) s += l + "; ";
    return s;
}

// Floors 1..24 on every difficulty and character, and chaos floors from the
// first to the twentieth.
std::vector<FloorPick> many_floors() {
    std::vector<FloorPick> out;
    for (int stage = 1; stage <= 24; stage++)
        for (int k = 0; k < 8; k++) out.push_back({stage, (uint64_t)(stage * 1000 + k), k % 4, k % 5, 0});
    for (int k = 0; k < 80; k++) out.push_back({101, (uint64_t)(50000 + k), k % 4, k % 5, k % 20});
    return out;
}

TEST_F(GenFloorTest, EveryFloorKeepsItsProperties) {
    int strict = 0, floors = 0;
    for (const FloorPick& f : many_floors()) {
        build_floor(g, f);
        floors++;
        std::string where = "stage " + std::to_string(f.stage) + " seed " + std::to_string(f.seed);
        EXPECT_EQ(joined(floor_faults(g)), "") << where << "\n" << floor_picture(g);
        EXPECT_TRUE(doors_joined(g, true)) << where << "\n" << floor_picture(g);
        strict += doors_joined(g) ? 1 : 0;
    }
    // The tracer can run out of steps before it reaches the exit: then only
    // bombs open the way. That stays rare.
    EXPECT_GE(strict * 100, floors * 97) << strict << " of " << floors;
}

TEST_F(GenFloorTest, OneSeedOneFloor) {
    for (FloorPick f : {FloorPick{3, 11, 1, 0, 0}, FloorPick{14, 12, 2, 4, 0}, FloorPick{101, 13, 3, 3, 7}}) {
        fresh();  // the spawn cursor carries over from floor to floor
        build_floor(g, f);
        std::string first = floor_text(g);
        fresh();
        build_floor(g, f);
        EXPECT_EQ(floor_text(g), first) << f.stage;
        f.seed++;
        fresh();
        build_floor(g, f);
        EXPECT_NE(floor_text(g), first) << f.stage;
    }
}

TEST_F(GenFloorTest, AreaReachedCounterOnTheFirstFloorOfAnArea) {
    struct Case {
        int stage, diff, field, before, after;
    };
    const Case cases[] = {
        {5, 0, 12, 0, 1},                  // forest on Easy
        {9, 1, 13, 0, 100},                // ice on Normal
        {13, 2, 14, 10000, 20000},         // water on Hard
        {17, 3, 15, 0, 1000000},           // gimmick on Lunatic
        {21, 1, 16, 9900, 9900},           // lava on Normal at 99 stays
        {21, 1, 16, 5, 105},
        {6, 0, 12, 0, 0},                  // not the first floor of the area
        {1, 0, 12, 0, 0},                  // the first area counts nothing
        {5, 7, 12, 0, 0},                  // a difficulty outside 0..3
    };
    for (const Case& c : cases) {
        fresh();
        g.cfig[c.field] = c.before;
        build_floor(g, {c.stage, 5, c.diff, 0, 0});
        EXPECT_EQ(g.cfig[c.field], c.after) << c.stage << " " << c.diff;
        for (int f = 12; f <= 16; f++) {
            if (f == c.field) continue;
            EXPECT_EQ(g.cfig[f], 0) << c.stage << " field " << f;
        }
    }
    fresh();
    build_floor(g, {101, 5, 1, 0, 0});
    for (int f = 12; f <= 16; f++) EXPECT_EQ(g.cfig[f], 0) << "chaos";
    fresh();
    build_floor(g, {5, 5, 1, 0, 0});
    build_floor(g, {5, 6, 1, 0, 0});  // built again (the debug key): counted again
    EXPECT_EQ(g.cfig[12], 200);
}

// The hardest difficulty and deep chaos floors try far more spawns than the
// table holds: the floor still keeps its properties and no live object is
// written over.
TEST_F(GenFloorTest, CrowdedFloorsFillTheTableWithoutOverwriting) {
    for (FloorPick f : {FloorPick{22, 3, 3, 0, 0}, FloorPick{18, 4, 3, 1, 0}, FloorPick{101, 5, 0, 2, 60}}) {
        build_floor(g, f);
        int live = 0;
        for (int s = 0; s < OBJ_MAX; s++) live += g.esw[s];
        EXPECT_LE(live, 498);
        EXPECT_GT(live, 150) << f.stage;
        EXPECT_EQ(joined(floor_faults(g)), "") << f.stage;
    }
}

// Nothing that any step placed stays in the top-left region; no fake crate
// is left in columns 1..7 of rows 1..5.
TEST_F(GenFloorTest, TopLeftRegionIsCleared) {
    for (int k = 0; k < 60; k++) {
        build_floor(g, {1 + k % 24, (uint64_t)(900 + k), k % 4, 4, 0});
        for (int s = 0; s < OBJ_MAX; s++)
            if (g.esw[s]) {
                bool inside = g.e_x[s] >= 32 && g.e_x[s] <= 224 && g.e_y[s] >= 32 && g.e_y[s] <= 160;
                EXPECT_FALSE(inside) << "slot " << s << " class " << g.eclass[s];
            }
        for (int x = 1; x <= 7; x++)
            for (int y = 1; y <= 5; y++) EXPECT_NE(map_at(g, x, y, 0), -4);
    }
}

}  // namespace
