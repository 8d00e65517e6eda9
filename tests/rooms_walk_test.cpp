// Rooms played with real frames. The title room: its doors on the ground and
// top floors are reached on foot and taken there and back, and the room is
// left through its top. The practice stage: crossed with its lessons' moves,
// and hurting where they are left out.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "game/state.h"
#include "support/game_fixture.h"
#include "support/pad_walk.h"
#include "rooms/tiles.h"
#include <set>

namespace {

enum { LEFT = 0x02, RIGHT = 0x04, UP = 0x08, B1 = 0x10, JUMP = 0x20 };

struct RoomWalk : ::testing::Test {
    HeadlessGame game;
    PadWalk walk{game};
    GameState& g() { return *game.g; }
    void begin() { walk.begin(); }
    void walk_to(int c) { walk.walk_to(c); }
    void enter(int stage_after) { walk.enter(stage_after); }
};

bool is_drawing(const std::string& line) {
    for (const char* call : {"Draw", "Clear", "Capture", "SetBlending", "SetDrawTint", "PresentFrame"})
        if (line.rfind(call, 0) == 0) return true;
    return false;
}

// From the start of play: the options and records rooms through their doors
// and back; up the ladder on the left to the top floor, through the play
// room's door and back, along the top floor to the chaos door's cell; then
// back onto the ladder and out through the top of the title room, whose
// last frame draws nothing.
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
    // Up the ladder until a frame says stop. That frame ends in the player's
    // update: nothing after it runs, nothing is drawn or presented.
    bool running = true;
    std::vector<std::string> log, before;
    int stage_time = 0, ticks = 0;
    for (int i = 0; i < 600 && running; i++) {
        before = log;
        stage_time = g().stage_time;
        ticks = g().ticks;
        log = game.logged_step(UP, &running);
    }
    EXPECT_FALSE(running);
    EXPECT_EQ(g().exit_code, 0);
    EXPECT_LT(g().my_y, 16.0);
    EXPECT_EQ(g().stage, STAGE_TITLE);
    EXPECT_EQ(g().stage_time, stage_time);  // no closing rules
    EXPECT_EQ(g().ticks, ticks);            // no frame end
    for (const std::string& line : log) EXPECT_FALSE(is_drawing(line)) << line;
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.back(), "PresentFrame");  // the frame before was drawn whole
}


// ---- the practice stage -----------------------------------------------------------

enum { DOWN = 0x01 };

const int SHAFT_COLUMN = 39, SHAFT_FOOT_ROW = 17;  // the floor under the shaft

struct PracticeWalk : RoomWalk {
    std::set<int> signs;  // every sign code the player has stood on

    bool standing() { return g().mysp_y == 0 && g().myac_y != 0 && g().mycd[MC_CLIMB] == 0; }
    bool hanging() { return g().myac_y == 0 && g().mycd[MC_CLIMB] == 0 && g().mycd[MC_STATE] == 0; }
    bool climbing() { return g().mycd[MC_CLIMB] == 1; }
    void press(int pad, int frames = 1) {
        for (int i = 0; i < frames; i++) {
            ASSERT_TRUE(game.step(pad));
            if (g().sign_code != 0) signs.insert(g().sign_code);
        }
    }
    // Into the practice stage through the title room's door.
    void arrive() {
        begin();
        walk_to(17);
        enter(STAGE_PRACTICE);
        ASSERT_EQ(g().my_cx, 3);
        ASSERT_EQ(g().my_cy, 8);
    }
    // Walks, with more buttons held, until the player's column is c.
    void go(int c, int held = 0) {
        for (int i = 0; i < 600 && g().my_cx != c; i++) press((g().my_cx < c ? RIGHT : LEFT) | held);
        ASSERT_EQ(g().my_cx, c);
    }
    // Holds the pad until the player has stood on the ground for two frames
    // (a bump of the head also stops a rise for one frame).
    void settle(int pad = 0) {
        int still = 0;
        for (int i = 0; i < 300 && still < 2; i++) {
            press(pad);
            still = standing() ? still + 1 : 0;
        }
        ASSERT_EQ(still, 2);
    }
    void hop(int dir) {
        press(JUMP | dir);
        settle(dir);
    }
    // Walks on with down held until the player hangs from the edge.
    void hang(int dir) {
        for (int i = 0; i < 120 && !hanging(); i++) press(dir | DOWN);
        ASSERT_TRUE(hanging());
    }
    // Climbs the ladder or rope in the pad's direction until the climb stops:
    // at the top, or off at the bottom.
    void climb(int dir) {
        press(dir, 2);
        ASSERT_TRUE(climbing());
        for (double y = -1; climbing() && g().my_y != y;) {
            y = g().my_y;
            press(dir);
        }
    }
    // Walks to column c; a walker that comes within reach ahead is hit first,
    // with the thing in the hands or else a shot.
    void clear_way(int c) {
        for (int i = 0; i < 900 && g().my_cx != c; i++) {
            int dir = g().my_cx < c ? RIGHT : LEFT;
            bool ahead = false;
            for (int k = 0; k < OBJ_MAX; k++) {
                double d = (g().e_x[k] - g().my_x) * (dir == RIGHT ? 1 : -1);
                ahead = ahead || (g().esw[k] == 1 && g().eclass[k] == 1 && d > 0 && d < 110);
            }
            bool facing = g().myang == (dir == RIGHT ? 0 : 2);
            if (ahead && facing && standing()) {
                press(B1);
                press(0, 30);
            } else {
                press(dir);
            }
        }
        ASSERT_EQ(g().my_cx, c);
    }
    // Waits until the unrolling rope has reached cell (c, r).
    void rope_down_to(int c, int r) {
        for (int i = 0; i < 120 && g().map[c][r] != TILE_ROPE; i++) press(0);
        ASSERT_EQ(g().map[c][r], TILE_ROPE);
    }
    int life() { return g().mycd[MC_LIFE]; }
    // The screen row of the top of the floor at the foot of the shaft.
    int shaft_foot_y() { return (int)(240 - g().cam_y + 32 * SHAFT_FOOT_ROW - 16); }
    // One more frame looking down: the floor cell at the shaft's foot is
    // drawn with its top above the sign's text bar.
    void look_down_frame_shows_the_shaft_foot() {
        std::vector<std::string> log = game.logged_step(DOWN);
        int x = (int)(320 - g().cam_x + 32 * SHAFT_COLUMN - 16), y = shaft_foot_y();
        EXPECT_EQ(g().sign_code, -1106);
        const std::string floor = "DrawImage " + std::to_string(x) + " " + std::to_string(y) + " ";
        int bar_top = -1;
        bool drawn = false;
        for (const std::string& line : log) {
            drawn = drawn || line.rfind(floor, 0) == 0;
            if (line.rfind("DrawRectangle 0 ", 0) == 0 && line.find(" 640 ") != std::string::npos)
                bar_top = std::stoi(line.substr(16));
        }
        EXPECT_TRUE(drawn) << floor;
        EXPECT_EQ(bar_top, 420);
        EXPECT_LT(y, bar_top);
    }
};

// The practice stage crossed with real frames from its door to the way back,
// each obstacle passed with the move its lesson teaches: a hop up the step,
// a grab of the high step's edge, the ladder, a rope thrown up out of the
// pit, a look down the shaft from the well beside it (its foot seen above the
// sign's text bar), a hang from the shaft's edge with a rope let down, back
// up and onto the rope with up held, a bomb for the wall, the walkers and the
// stone, and a hang and drop over the spikes. No move is used before its
// lesson. The player arrives at the way back unhurt, with two ropes and one
// bomb spent, having read every lesson.
TEST_F(PracticeWalk, CrossedFromItsDoorToTheWayBackWithTheLessonsMoves) {
    arrive();
    ASSERT_EQ(life(), 5);
    ASSERT_EQ(g().mycd[MC_ROPES], 5);
    ASSERT_EQ(g().mycd[MC_BOMBS], 5);

    go(6);
    hop(RIGHT);                                // a step of one
    EXPECT_EQ(g().my_cy, 7);
    go(9);
    settle();
    press(JUMP | RIGHT);                       // a step of two: grabbed at the top of the jump
    for (int i = 0; i < 60 && !hanging(); i++) press(RIGHT);
    ASSERT_TRUE(hanging());
    press(UP);
    settle();
    EXPECT_EQ(g().my_cy, 5);

    go(14);
    settle();
    climb(UP);                                 // the ladder through the ceiling
    EXPECT_EQ(g().my_cy, 2);
    hop(RIGHT);
    EXPECT_EQ(g().my_cy, 2);

    go(21);                                    // down into the pit
    settle();
    EXPECT_EQ(g().my_cy, 8);
    go(24);
    settle();
    press(UP | B1);                            // a rope up beside the wall
    EXPECT_EQ(g().mycd[MC_ROPES], 4);
    rope_down_to(24, 8);
    EXPECT_EQ(g().map[24][3], TILE_ROPE);
    climb(UP);
    EXPECT_EQ(g().my_cy, 3);
    hop(RIGHT);
    EXPECT_EQ(g().my_cy, 3);
    EXPECT_GE(g().my_cx, 25);

    go(31);                                    // two steps down
    settle();
    EXPECT_EQ(g().my_cy, 7);
    go(32);
    press(RIGHT, 12);                          // over the edge, into the well
    settle(RIGHT);
    EXPECT_EQ(g().my_cx, 33);
    EXPECT_EQ(g().my_cy, 10);
    EXPECT_EQ(g().sign_code, -1106);
    EXPECT_GE(shaft_foot_y(), 480);            // the shaft's foot is below the picture
    press(DOWN, 200);                          // looking down
    look_down_frame_shows_the_shaft_foot();
    press(JUMP | RIGHT);                       // out of the well: a step of two...
    for (int i = 0; i < 60 && !hanging(); i++) press(RIGHT);
    ASSERT_TRUE(hanging());
    press(UP);
    settle();
    EXPECT_EQ(g().my_cy, 8);
    hop(RIGHT);                                // ...and one, up to the shaft's edge
    EXPECT_EQ(g().my_cy, 7);
    go(38);
    settle();
    hang(RIGHT);
    EXPECT_EQ(g().my_x, 32 * SHAFT_COLUMN - 8);
    press(B1);                                 // a rope let down from the hang
    EXPECT_EQ(g().mycd[MC_ROPES], 3);
    rope_down_to(SHAFT_COLUMN, 14);
    press(UP);                                 // back up onto the edge
    settle();
    EXPECT_EQ(g().my_cy, 7);
    press(RIGHT | UP);                         // onto the rope beside it, as onto a ladder
    ASSERT_TRUE(climbing());
    climb(DOWN);
    settle();
    EXPECT_EQ(g().my_cy, 16);
    EXPECT_EQ(life(), 5);

    go(28);                                    // the wall stops the player
    press(LEFT, 20);
    EXPECT_EQ(g().my_cx, 28);
    press(DOWN | B1);                          // a bomb at its foot
    EXPECT_EQ(g().mycd[MC_BOMBS], 4);
    go(31);
    for (int i = 0; i < 300 && g().map[27][16] != 0; i++) press(0);
    EXPECT_EQ(g().map[27][15], 0);
    EXPECT_EQ(g().map[27][16], 0);
    EXPECT_EQ(life(), 5);

    clear_way(17);                             // the walkers, and the stone picked up
    settle();
    press(DOWN);
    EXPECT_EQ(g().mycd[MC_HELD], 325);
    clear_way(13);
    settle();
    hop(LEFT);                                 // onto the spikes' step
    EXPECT_EQ(g().my_cy, 15);
    go(10);
    hang(LEFT);
    EXPECT_EQ(g().my_x, 32 * 9 - 24);
    press(DOWN | JUMP);                        // dropped from the hang onto the spikes
    settle();
    EXPECT_EQ(g().my_cy, 16);
    EXPECT_EQ(life(), 5);

    go(2);
    settle();
    enter(STAGE_TITLE);
    EXPECT_EQ(g().my_x, 544);
    for (int code = -1101; code >= -1113; code--) EXPECT_EQ(signs.count(code), 1u) << code;
    EXPECT_EQ(life(), 5);
}

// The same drops taken without the lessons' moves hurt: walked over the
// spikes' edge the player lands on them too fast and loses ten lives; down
// the shaft, walked over its edge or dropped from the hang, a landing too
// fast knocks the player down and costs a life. Only the hang over the
// spikes, and the rope down the shaft, bring the player down unhurt.
TEST_F(PracticeWalk, ItsDropsHurtWithoutTheLessonsMoves) {
    begin();
    g().stage = STAGE_PRACTICE;
    struct Drop { int c, r, dir; bool hang, spikes; int life; } drops[] = {
        {10, 15, LEFT, false, true, 5 - 10}, {10, 15, LEFT, true, true, 5},
        {38, 7, RIGHT, false, false, 5 - 1}, {38, 7, RIGHT, true, false, 5 - 1},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.c * 10 + d.hang);
        g().stage_time = 0;  // the room set up again, with the player placed at the edge
        g().my_x = 32 * d.c;
        g().my_y = 32 * d.r + 2;
        g().mycd[MC_STATE] = g().mycd[MC_CLIMB] = g().mycd[MC_INVULN] = 0;
        settle();
        press(0, 30);  // the camera comes to the player, and the spikes in its view fall onto the floor
        int spikes = 0;
        for (int k = 0; k < OBJ_MAX; k++) spikes += g().esw[k] == 1 && g().eclass[k] == 501 && g().e_y[k] == 32 * 17 - 16 - 5;
        EXPECT_EQ(spikes, d.spikes ? 3 : 0);
        ASSERT_EQ(life(), 5);
        if (d.hang) {
            hang(d.dir);
            press(DOWN | JUMP);
        }
        for (int i = 0; i < 200 && life() == 5 && !(standing() && g().my_cy > d.r); i++) press(d.hang ? 0 : d.dir);
        press(0, 2);
        EXPECT_GT(g().my_cy, d.r);
        EXPECT_EQ(life(), d.life);
    }
}

}  // namespace
