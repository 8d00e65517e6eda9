// Frames that matter as a whole, played with the pad from the start of the
// program: the start fade over its frames, and a run given up from the
// pause, through the death, to the press that ends it, the files on disk
// and the title track.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "game/game.h"
#include "game/music.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "support/pad_walk.h"
#include "support/pictures.h"

namespace {

bool has(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

std::vector<std::string> starting_with(const std::vector<std::string>& log, const std::string& call) {
    std::vector<std::string> out;
    for (const std::string& line : log)
        if (line.rfind(call, 0) == 0) out.push_back(line);
    return out;
}

std::string centred(int x, int y, double scale, int handle) {
    char s[120];
    std::snprintf(s, sizeof s, "DrawImageRotoZoom %d %d scale=%.4f angle=0.0000 h=%d mirror=0", x, y,
                  scale, handle);
    return s;
}

// The first frame covers the finished picture with near-black and copies it;
// the copy is laid over the next frames at falling strength, last of each
// frame, and from the 27th frame on no more.
TEST(StartFade, TwentySixFramesFromNearBlack) {
    HeadlessGame game;
    ASSERT_EQ(game.start(), 0);
    const int F = game.g->FadeGraph;
    const std::string copy = "DrawImage 0 0 h=" + std::to_string(F);
    const std::vector<std::string> end = {"SetDrawTint 255 255 255", "PresentFrame"};
    const int strengths[26] = {260, 250, 240, 230, 220, 210, 200, 190, 180, 170, 160, 150, 140,
                               130, 120, 110, 100, 90,  80,  70,  60,  50,  40,  30,  20,  10};
    long last_brightness = -1;
    for (int n = 1; n <= 28; n++) {
        SCOPED_TRACE("frame " + std::to_string(n));
        std::vector<std::string> log = game.logged_step(0);
        std::vector<std::string> tail;
        if (n == 1)
            tail = {"SetBlending 0 255", "DrawRectangle 0 0 640 480 col=010101 fill=1",
                    "CaptureDrawTarget 0 0 640 480 h=" + std::to_string(F)};
        if (n <= 26) tail.insert(tail.end(), {"SetBlending 1 " + std::to_string(strengths[n - 1]), copy});
        tail.insert(tail.end(), end.begin(), end.end());
        ASSERT_GE(log.size(), tail.size());
        EXPECT_EQ(std::vector<std::string>(log.end() - tail.size(), log.end()), tail);
        EXPECT_EQ(starting_with(log, "CaptureDrawTarget").size(), n == 1 ? 1u : 0u);
        EXPECT_EQ(has(log, copy), n <= 26);
        std::vector<unsigned char> rgb = frame_rgb();
        if (n == 1) {
            EXPECT_EQ(std::count(rgb.begin(), rgb.end(), 1), (long)rgb.size());  // all (1, 1, 1)
        }
        // From the second frame on the room comes through, brighter each frame.
        long b = 0;
        for (unsigned char c : rgb) b += c;
        if (n >= 3 && n <= 27) {
            EXPECT_GT(b, last_brightness);
        }
        last_brightness = b;
    }
    EXPECT_EQ(game.g->fade, 0);
}

// A run on the first floor, paused and given up; the death runs its course;
// a press too early does nothing, a fresh press after it ends the run: the
// records and settings files hold the run, the title room is set up in the
// same frame with the title track.
struct RunGivenUp : ::testing::Test {
    HeadlessGame game;
    PadWalk walk{game};
    GameState& g() { return *game.g; }
    void SetUp() override {
        walk.begin(11);
        walk.walk_to(6);  // the new-run door of the ground floor
        walk.enter(1);
        ASSERT_EQ(g().mycd[MC_STATE], 0);
        ASSERT_GE(g().mycd[MC_LIFE], 1);
    }
};

TEST_F(RunGivenUp, PauseGiveUpDeathAndThePressThatEndsIt) {
    auto before = std::make_unique<GameState>(game.saved_files());
    const std::string pause_word = centred(320, 144, 2.0, g().WGraph[26]);
    const std::string over_word = centred(320, 150, 2.0, g().WGraph[0]);

    // Paused at the end of the frame of the press, and drawn so.
    std::vector<std::string> log = game.logged_step(PAD_3);
    ASSERT_EQ(g().scene, SCENE_PAUSE);
    EXPECT_TRUE(has(log, pause_word));
    int stage_time = g().stage_time;
    double x = g().my_x, y = g().my_y;
    for (int i = 0; i < 10; i++) {
        log = game.logged_step(0);
        EXPECT_TRUE(has(log, pause_word));
        EXPECT_EQ(log.front(), "ClearDrawTarget");  // the still world is drawn anew
    }
    EXPECT_EQ(g().stage_time, stage_time);
    EXPECT_EQ(g().my_x, x);
    EXPECT_EQ(g().my_y, y);

    // Button 1 gives up: the hurt sound, no lives, the death begins in the
    // same frame and stops the music.
    log = game.logged_step(PAD_1);
    EXPECT_EQ(g().scene, SCENE_PLAY);
    EXPECT_EQ(g().mycd[MC_LIFE], 0);
    EXPECT_EQ(g().mycd[MC_STATE], 1501);
    EXPECT_EQ(g().stage_time, stage_time + 1);
    std::string hurt = "StartSound h=" + std::to_string(g().SeSound[SE_HURT]) + " ";
    EXPECT_EQ(starting_with(log, hurt).size(), 1u);
    EXPECT_EQ(starting_with(log, "HaltMusic").size(), 1u);
    EXPECT_FALSE(has(log, pause_word));
    EXPECT_TRUE(has(log, over_word));

    // Holding the button that gave up does nothing; nor does a press before
    // the death has lasted 100 frames.
    ASSERT_TRUE(game.step(PAD_1, 96));
    ASSERT_TRUE(game.step(0));
    ASSERT_EQ(g().mycd[MC_STATE], 1598);
    ASSERT_TRUE(game.step(PAD_1));
    EXPECT_EQ(g().stage, 1);
    ASSERT_TRUE(game.step(0));
    ASSERT_EQ(g().mycd[MC_STATE], 1600);
    int money = g().mycd[MC_MONEY], exp = g().mycd[MC_EXP];

    // The press that ends the run.
    log = game.logged_step(PAD_1);
    EXPECT_EQ(g().stage, STAGE_TITLE);
    EXPECT_EQ(g().stage_time, 1);  // set up and played in this frame
    EXPECT_EQ(g().in_play, 1);
    EXPECT_EQ(g().mycd[MC_STATE], 0);
    EXPECT_EQ(g().key1, 2);
    EXPECT_EQ(starting_with(log, "HaltMusic"), std::vector<std::string>{"HaltMusic"});
    EXPECT_EQ(starting_with(log, "StartMusicFile"),
              std::vector<std::string>{"StartMusicFile " TITLE_TRACK});
    EXPECT_FALSE(has(log, over_word));
    EXPECT_EQ(log.back(), "PresentFrame");

    // On disk: a run and a game over in the four cells of character 0 on
    // Easy, nothing else; the money and experience carried.
    GameState after = game.saved_files();
    int C = g().mychar + 1, D = g().diff + 1;
    ASSERT_EQ(C, 1);
    ASSERT_EQ(D, 1);
    for (int i = 0; i < 1080; i++) {
        int field = i % 20, category = i / 20 % 6, board = i / 120;
        bool mine = (board == 0 || board == C) && (category == 0 || category == D);
        int more = mine && (field == SC_RUNS || field == SC_GAME_OVERS) ? 1 : 0;
        EXPECT_EQ(after.scoh[i], before->scoh[i] + more) << "record " << i;
    }
    for (int i = 0; i < 20; i++) {
        int want = before->cfig[i];
        if (i == CF_POWER_EXP) want = before->cfig[i] % 1000 + exp * 1000;
        if (i == CF_MONEY) want = money;
        EXPECT_EQ(after.cfig[i], want) << "setting " << i;
        EXPECT_EQ(g().cfig[i], want) << "setting " << i << " read back";
    }
}

}  // namespace
