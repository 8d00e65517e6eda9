/*
 * Drives a started headless game with real pad input, one frame per step, asserting every step.
 * begin must run first; walk_to and enter then steer by the player's column and the stage read
 * from the shared state.
 */
#include "support/pad_walk.h"
#include "platform/platform.h"
#include <gtest/gtest.h>

void PadWalk::begin(unsigned long long seed) {
    ASSERT_EQ(game.start(seed), 0);
    ASSERT_TRUE(game.step(0, 2));
    ASSERT_TRUE(game.step(PAD_1));
    // Waits at most 200 frames for play to begin; the assertion after it catches a start that
    // never came.
    for (int i = 0; i < 200 && g().in_play == 0; i++) ASSERT_TRUE(game.step(0));
    ASSERT_EQ(g().in_play, 1);
    ASSERT_TRUE(game.step(0, 5));
}

void PadWalk::walk_to(int c) {
    for (int i = 0; i < 600 && g().my_cx != c; i++)
        ASSERT_TRUE(game.step(g().my_cx < c ? PAD_RIGHT : PAD_LEFT));
    // Twelve idle frames let the player come to a stop before the column is checked.
    ASSERT_TRUE(game.step(0, 12));
    ASSERT_EQ(g().my_cx, c) << "stage " << g().stage;
}

void PadWalk::enter(int stage_after) {
    int before = g().stage;
    ASSERT_TRUE(game.step(PAD_UP));
    for (int i = 0; i < 80 && g().stage == before; i++) ASSERT_TRUE(game.step(0));
    ASSERT_EQ(g().stage, stage_after);
    ASSERT_TRUE(game.step(0, 2));
}
