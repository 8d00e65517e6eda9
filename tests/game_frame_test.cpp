// The main loop's head: hold counters, the pause scene, and the ways out.
#include "game/game.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include <gtest/gtest.h>

namespace {

// Whether the call log holds a line starting with call and containing text.
bool logged(const std::string& call, const std::string& text = "") {
    for (const std::string& line : HeadlessLog())
        if (line.rfind(call, 0) == 0 && line.find(text) != std::string::npos) return true;
    return false;
}

TEST(HoldCounters, CountWhileHeldAndDropOnRelease) {
    HeadlessGame game;
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    // pad per frame -> key1, key2, key_r, key_u after the frame's input step
    struct Row {
        int pad, key1, key2, key_r, key_u;
    } rows[] = {
        {PAD_1, 1, 0, 0, 0},
        {PAD_1 | PAD_2, 2, 1, 0, 0},
        {PAD_1 | PAD_RIGHT, 3, 0, 1, 0},
        {PAD_RIGHT | PAD_UP, 0, 0, 2, 1},
        {0, 0, 0, 0, 0},
        {PAD_1, 1, 0, 0, 0},
    };
    for (const Row& r : rows) {
        HeadlessSetPad(r.pad);
        read_input(g);
        EXPECT_EQ(g.pad, r.pad);
        EXPECT_EQ(g.key1, r.key1);
        EXPECT_EQ(g.key2, r.key2);
        EXPECT_EQ(g.key_r, r.key_r);
        EXPECT_EQ(g.key_u, r.key_u);
    }
    // every bit to its own counter
    struct Bit {
        int bit;
        int GameState::*counter;
    } bits[] = {{PAD_1, &GameState::key1}, {PAD_2, &GameState::key2}, {PAD_3, &GameState::key3},
                {PAD_4, &GameState::key4}, {PAD_RIGHT, &GameState::key_r}, {PAD_LEFT, &GameState::key_l},
                {PAD_DOWN, &GameState::key_d}, {PAD_UP, &GameState::key_u}};
    for (const Bit& b : bits) {
        HeadlessSetPad(0);
        read_input(g);
        HeadlessSetPad(b.bit);
        read_input(g);
        read_input(g);
        EXPECT_EQ(g.*b.counter, 2) << std::hex << b.bit;
    }
    HeadlessSetPad(0);
    HeadlessSetKey(KEY_P, true);
    read_input(g);
    read_input(g);
    EXPECT_EQ(g.key_p, 2);
    HeadlessSetKey(KEY_P, false);
    read_input(g);
    EXPECT_EQ(g.key_p, 0);
}

TEST(Pause, Table) {
    struct Case {
        int key1, key2, key3, life;
        int scene, key1_after, key2_after, key3_after, life_after;
    } cases[] = {
        {0, 0, 0, 3, SCENE_PAUSE, 0, 0, 0, 3},
        {2, 0, 5, 3, SCENE_PAUSE, 2, 0, 5, 3},  // held buttons do nothing
        {0, 0, 1, 3, SCENE_PLAY, 0, 0, 2, 3},   // a new press of 3 resumes
        {0, 1, 0, 3, SCENE_PLAY, 0, 2, 0, 3},
        {1, 0, 0, 3, SCENE_PLAY, 2, 0, 0, 0},   // give up
        {1, 1, 0, 3, SCENE_PLAY, 2, 2, 0, 0},   // 1 and 2 together: give up, both consumed
        {1, 0, 0, 0, SCENE_PLAY, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto g = std::make_unique<GameState>();
        g->scene = SCENE_PAUSE;
        g->key1 = c.key1;
        g->key2 = c.key2;
        g->key3 = c.key3;
        g->mycd[MC_LIFE] = c.life;
        pause_scene(*g);
        EXPECT_EQ(g->scene, c.scene);
        EXPECT_EQ(g->key1, c.key1_after);
        EXPECT_EQ(g->key2, c.key2_after);
        EXPECT_EQ(g->key3, c.key3_after);
        EXPECT_EQ(g->mycd[MC_LIFE], c.life_after);
    }
}

TEST(Pause, GivingUpPlaysTheHurtSound) {
    HeadlessGame game;
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    g.SeSound[SE_HURT] = 77;  // a made-up handle: the call is what matters
    g.scene = SCENE_PAUSE;
    g.key1 = 1;
    HeadlessLogEnable(true);
    HeadlessLogClear();
    pause_scene(g);
    EXPECT_TRUE(logged("StartSound", "h=77"));
    HeadlessLogEnable(false);
}

TEST(Pause, HoldingTheButtonDoesNotResumeAndAResumeRunsPlay) {
    HeadlessGame game;
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    ASSERT_TRUE(game.step(0, 2));
    g.scene = SCENE_PAUSE;
    g.key3 = 2;  // the press that paused was consumed
    int t = g.stage_time;
    ASSERT_TRUE(game.step(PAD_3, 5));
    EXPECT_EQ(g.scene, SCENE_PAUSE);
    EXPECT_EQ(g.stage_time, t);  // the world stands still
    ASSERT_TRUE(game.step(0, 1));
    ASSERT_TRUE(game.step(PAD_3, 1));
    EXPECT_EQ(g.scene, SCENE_PLAY);
    EXPECT_EQ(g.stage_time, t + 1);  // the play block ran in the frame that resumed
}

TEST(Exit, EscAndClosedWindowEndTheLoop) {
    for (int way = 0; way < 2; way++) {
        HeadlessGame game;
        ASSERT_EQ(game.start(), 0);
        ASSERT_TRUE(game.step(0, 3));
        int ticks = game.g->ticks;
        if (way == 0) HeadlessSetKey(KEY_ESC, true);
        else HeadlessSetClosed(true);
        EXPECT_FALSE(frame(*game.g));
        EXPECT_EQ(game.g->exit_code, 0);
        EXPECT_EQ(game.g->ticks, ticks);  // nothing of that frame ran
        HeadlessSetKey(KEY_ESC, false);
        HeadlessSetClosed(false);
    }
}

TEST(Exit, QuitFromInsideAFramePresentsNothing) {
    HeadlessGame game;
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    ASSERT_TRUE(game.step(0, 1));
    // A stretch of the play block asks to end the program.
    quit_game(g, 0);
    HeadlessLogEnable(true);
    HeadlessLogClear();
    int ticks = g.ticks;
    EXPECT_FALSE(frame(g));
    EXPECT_EQ(g.ticks, ticks);
    EXPECT_FALSE(logged("PresentFrame"));
    HeadlessLogEnable(false);
    EXPECT_EQ(shutdown(g), 0);
}

TEST(FrameEnd, TicksAndSeconds) {
    HeadlessGame game;
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    ASSERT_TRUE(game.step(0, 1));
    EXPECT_EQ(g.ticks, 1);
    ASSERT_TRUE(game.step(0, 59));
    EXPECT_EQ(g.sec_now, 0);
    ASSERT_TRUE(game.step(0, 1));
    EXPECT_EQ(g.sec_now, 1);
    EXPECT_EQ(g.sec_old, 0);
}

}  // namespace
