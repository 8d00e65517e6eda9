// A replay of real frames: from the title picture into play, along the
// title room to the options door, through it, along the options room to
// its exit door and back into the title room; twice with the same seed and
// pad script, which must give the same frames.
#include "game/game.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

struct Replay {
    HeadlessGame game;
    GameState& g() { return *game.g; }
    std::vector<std::string> trace;  // one line per frame: stage, position, state

    bool frame(int pad) {
        bool running = game.step(pad);
        char line[120];
        std::snprintf(line, sizeof line, "%d %d %.3f %.3f %d", g().stage, g().stage_time, g().my_x,
                      g().my_y, g().mycd[MC_STATE]);
        trace.emplace_back(line);
        return running;
    }
    // Walks right until the player's cell is the column, then presses up.
    void walk_to_door(int column) {
        for (int f = 0; f < 600 && g().my_cx != column; f++) ASSERT_TRUE(frame(PAD_RIGHT));
        ASSERT_EQ(g().my_cx, column);
        ASSERT_TRUE(frame(0));
        ASSERT_TRUE(frame(PAD_UP));
    }
    void wait(int frames) {
        for (int f = 0; f < frames; f++) ASSERT_TRUE(frame(0));
    }

    void run(unsigned long long seed) {
        ASSERT_EQ(game.start(seed), 0);
        wait(10);
        ASSERT_TRUE(frame(PAD_1));
        wait(98);
        ASSERT_EQ(g().in_play, 1);
        ASSERT_EQ(g().stage, STAGE_TITLE);

        walk_to_door(14);
        EXPECT_EQ(g().mycd[MC_STATE], 2000);
        EXPECT_EQ(g().my_x, 448.0);
        wait(60);  // taken on the 60th frame after the press
        EXPECT_EQ(g().stage, STAGE_OPTIONS);
        EXPECT_EQ(g().mycd[MC_STATE], 0);
        EXPECT_EQ(g().my_x, 96.0);

        walk_to_door(17);
        EXPECT_EQ(g().mycd[MC_STATE], 2000);
        wait(60);  // taken on the 60th frame after the press
        EXPECT_EQ(g().stage, STAGE_TITLE);
        EXPECT_EQ(g().my_x, 448.0);
        EXPECT_EQ(g().in_play, 1);
        wait(5);
        EXPECT_EQ(g().esw[87], 0);  // no attract figure the second time
    }
};

TEST(Replay, TitleToOptionsAndBack) {
    Replay a;
    a.run(42);
    Replay b;
    b.run(42);
    EXPECT_EQ(a.trace, b.trace);
}

}  // namespace
