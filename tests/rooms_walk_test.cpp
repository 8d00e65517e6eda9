// The title room played with real frames: its doors on the ground and top
// floors are reached on foot and taken there and back, and the room is left
// through its top.
#include <gtest/gtest.h>
#include "game/state.h"
#include "support/game_fixture.h"

namespace {

enum { LEFT = 0x02, RIGHT = 0x04, UP = 0x08, B1 = 0x10, JUMP = 0x20 };

struct RoomWalk : ::testing::Test {
    HeadlessGame game;
    GameState& g() { return *game.g; }

    // The title start sequence: a press, then play begins at (32, 384).
    void begin() {
        ASSERT_EQ(game.start(), 0);
        ASSERT_TRUE(game.step(0, 2));
        ASSERT_TRUE(game.step(B1));
        for (int i = 0; i < 200 && g().in_play == 0; i++) ASSERT_TRUE(game.step(0));
        ASSERT_EQ(g().in_play, 1);
        ASSERT_TRUE(game.step(0, 5));
    }
    // Walks along the floor until the player's cell is column c, then waits
    // until the player stands still there.
    void walk_to(int c) {
        for (int i = 0; i < 600 && g().my_cx != c; i++)
            ASSERT_TRUE(game.step(g().my_cx < c ? RIGHT : LEFT));
        ASSERT_TRUE(game.step(0, 12));
        ASSERT_EQ(g().my_cx, c) << "stage " << g().stage;
    }
    // Up on the door, then the 60 frames of the door state.
    void enter(int stage_after) {
        int before = g().stage;
        ASSERT_TRUE(game.step(UP));
        for (int i = 0; i < 80 && g().stage == before; i++) ASSERT_TRUE(game.step(0));
        ASSERT_EQ(g().stage, stage_after);
        ASSERT_TRUE(game.step(0, 2));
    }
};

// From the start of play: the options and records rooms through their doors
// and back; up the ladder on the left to the top floor, through the play
// room's door and back, along the top floor to the chaos door's cell; then
// back onto the ladder and out through the top of the title room.
TEST_F(RoomWalk, TitleRoomDoorsAndTheWayOutThroughTheTop) {
    begin();
    struct Trip { int door_c, stage, exit_c, back_x; } trips[] = {
        {14, STAGE_OPTIONS, 17, 448}, {11, STAGE_RECORDS, 17, 352},
    };
    for (const Trip& t : trips) {
        SCOPED_TRACE(t.stage);
        walk_to(t.door_c);
        enter(t.stage);
        walk_to(t.exit_c);
        enter(STAGE_TITLE);
        EXPECT_DOUBLE_EQ(g().my_x, t.back_x);
    }
    walk_to(1);
    for (int i = 0; i < 600 && g().my_cy != 4; i++) ASSERT_TRUE(game.step(UP));
    ASSERT_EQ(g().my_cy, 4);
    ASSERT_TRUE(game.step(JUMP | RIGHT));  // off the ladder with a jump
    walk_to(4);
    enter(STAGE_USER_ROOM);
    walk_to(2);
    enter(STAGE_TITLE);
    EXPECT_DOUBLE_EQ(g().my_x, 128);
    EXPECT_EQ(g().my_cy, 4);
    walk_to(17);
    EXPECT_EQ(g().my_cy, 4);
    walk_to(1);
    bool running = true;
    for (int i = 0; i < 600 && running; i++) running = game.step(UP);
    EXPECT_FALSE(running);
    EXPECT_EQ(g().exit_code, 0);
}

}  // namespace
