// Whole frames of the floors as a player sees them, compared with stored
// pictures: the first frame of a floor of each area (the area's walls and
// trims, ore, liquids, its gimmicks and creatures, the HUD) and the last
// floor with the boss in its second phase over its turning background.
// What one picture cannot show is read from the call log of real frames:
// the lava's pictures in turn, and a lever pulled while a direction is held.
// Set UPDATE_PICTURES=1 to write the stored pictures again after a change
// of the generator, the drawing or the pictures.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "game/game.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "support/pad_walk.h"
#include "support/pictures.h"

namespace {

std::string stored(const std::string& name) {
    return std::string(TEST_DATA_DIR) + "/floors/" + name + ".png";
}

// Whether a log line draws the image whole (DrawImage X Y h=H).
bool draws(const std::string& line, int handle) {
    std::string tail = " h=" + std::to_string(handle);
    return line.rfind("DrawImage ", 0) == 0 && line.size() > tail.size() &&
           line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
}

// A running game in play, standing in the title room.
struct Floors : ::testing::Test {
    HeadlessGame game;
    GameState& g() { return *game.g; }
    void SetUp() override {
        ASSERT_EQ(game.start(3), 0);
        ASSERT_TRUE(game.step(0, 30));  // past the start fade
    }
    // The stage is set up and played for the given frames, from the seed.
    void enter(int stage, unsigned long long seed, int frames) {
        HeadlessSeed(seed);
        g().stage = stage;
        g().stage_time = 0;
        g().in_play = 1;
        g().scene = SCENE_PLAY;
        ASSERT_TRUE(game.step(0, frames));
        ASSERT_EQ(g().stage, stage);
    }
    void expect_stored(const std::string& name) {
        int differ = differing_channels(stored(name), 0);
        ASSERT_GE(differ, 0) << "no stored picture at " << stored(name);
        EXPECT_EQ(differ, 0) << "channels differing from " << name;
    }
};

TEST_F(Floors, FirstFrameOfAFloorOfEachArea) {
    struct Area {
        const char* name;
        int stage;
    } areas[] = {{"first_area", 2}, {"forest", 6},   {"ice", 10},
                 {"water", 14},     {"gimmick", 18}, {"lava", 22}};
    for (const Area& a : areas) {
        SCOPED_TRACE(a.name);
        enter(a.stage, 100 + a.stage, 1);
        expect_stored(a.name);
    }
    // The lava floor goes on: its lava shows four pictures in turn, each for
    // 20 frames of the stage.
    struct Glow {
        int stage_time, picture;
    } glows[] = {{2, 60},  {19, 60}, {20, 61}, {39, 61}, {40, 62},
                 {59, 62}, {60, 63}, {79, 63}, {80, 60}};
    for (const Glow& w : glows) {
        ASSERT_TRUE(game.step(0, w.stage_time - 1 - g().stage_time));
        std::vector<std::string> log = game.logged_step(0);
        ASSERT_EQ(g().stage_time, w.stage_time);  // as drawn
        std::vector<int> shown;
        for (int k = 60; k < 64; k++) {
            auto lava = [&](const std::string& line) { return draws(line, g().EGraph[k]); };
            if (std::any_of(log.begin(), log.end(), lava)) shown.push_back(k);
        }
        EXPECT_EQ(shown, std::vector<int>{w.picture}) << "stage time " << w.stage_time;
    }
}

// In the options room, the lever under the player is drawn pulled up while
// UP is held, down while DOWN is held, and at rest otherwise; the levers
// beside it stay at rest.
TEST_F(Floors, LeverUnderThePlayerFollowsTheHeldDirection) {
    enter(STAGE_OPTIONS, 1, 1);
    PadWalk{game}.walk_to(7);
    ASSERT_EQ(g().map[7][12], -401);
    ASSERT_EQ(g().map[10][12], -402);
    // Cells (7, 12) and (10, 12) under the fixed camera of the room.
    auto drawn = [&](int x, int chip) {
        return "DrawImage " + std::to_string(x) + " 384 h=" + std::to_string(g().ChipGraph[chip]);
    };
    struct Row {
        int pad, chip;
    } rows[] = {{PAD_UP, 34}, {PAD_UP, 34}, {0, 33}, {PAD_DOWN, 35}, {PAD_DOWN | PAD_UP, 34}, {0, 33}};
    for (const Row& r : rows) {
        std::vector<std::string> log = game.logged_step(r.pad);
        EXPECT_EQ(std::count(log.begin(), log.end(), drawn(224, r.chip)), 1) << r.pad;
        EXPECT_EQ(std::count(log.begin(), log.end(), drawn(320, 33)), 1) << r.pad;
    }
}

// The boss hit below half and turned (its turn and the screen copy are the
// boss's own tests): the background turns behind the room, the lava glows
// under it.
TEST_F(Floors, LastFloorWithTheBossInItsSecondPhase) {
    enter(STAGE_LAST, 5, 1);
    ASSERT_EQ(g().esw[2], 1);
    ASSERT_EQ(g().eclass[2], 49);
    g().econd[2][EC_HP] = 14;
    g().econd[2][EC_SUB] = 1;
    ASSERT_TRUE(game.step(0, 3));
    expect_stored("last_floor_boss");
}

}  // namespace
