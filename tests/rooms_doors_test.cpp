// Doors and exits: the door count, the hub doors, the exit chain, rescues,
// and the doors that lead nowhere.
#include <gtest/gtest.h>
#include <unistd.h>
#include <memory>
#include <sstream>
#include <string>
#include "game/state.h"
#include "support/game_fixture.h"
#include "rooms/doors.h"
#include "rooms/rooms.h"

namespace {

struct DoorTest : ::testing::Test {
    std::unique_ptr<GameState> gp = std::make_unique<GameState>();
    GameState& g = *gp;
    void SetUp() override { g.in_play = 1; }
    // Stands the player on a cell holding code, in the 59th frame of the door state.
    void stand_on(int code, int c = 5, int r = 12) {
        g.map[c][r] = code;
        g.my_x = 32 * c;
        g.my_y = 32 * r;
        g.mycd[MC_STATE] = 2059;
        g.stage_time = 50;
    }
};

TEST_F(DoorTest, CountsToSixtyThenTakesTheDoor) {
    stand_on(-515);
    g.mycd[MC_STATE] = 2000;
    for (int i = 0; i < 59; i++) doors_and_exits(g);
    EXPECT_EQ(g.stage, STAGE_TITLE);
    EXPECT_EQ(g.mycd[MC_STATE], 2059);
    doors_and_exits(g);
    EXPECT_EQ(g.stage, STAGE_OPTIONS);
    EXPECT_EQ(g.stage_time, 0);
    EXPECT_EQ(g.mycd[MC_STATE], 0);
    EXPECT_EQ(g.my_x, 96);
    EXPECT_EQ(g.my_y, 384);
}

TEST_F(DoorTest, HubDoorTable) {
    struct Case { int code; int stage; double x, y; int invuln; };
    const Case cases[] = {
        {-501, 1, 160, 384, 180}, {-510, -10, 96, 256, 0}, {-511, 0, 544, 384, 0},
        {-520, -2, 96, 384, 0},   {-521, 0, 352, 384, 0},  {-530, 5, 160, 384, 180},
        {-534, 21, 160, 384, 180}, {-539, 101, 160, 384, 180}, {-540, -4, 544, 384, 0},
        {-541, -5, 64, 384, 0},   {-542, 0, 192, 128, 0},   {-543, 0, 128, 128, 0},
        {-603, 603, 160, 384, 0}, {-723, 723, 160, 384, 0},
    };
    for (const Case& c : cases) {
        *gp = GameState();
        SetUp();
        g.chaos_floor = 7;
        g.mycd[MC_HELD] = 325;
        g.mycd[MC_EQUIP] = 11;
        g.myeq[3] = 1;
        stand_on(c.code);
        doors_and_exits(g);
        EXPECT_EQ(g.stage, c.stage) << c.code;
        EXPECT_EQ(g.my_x, c.x) << c.code;
        EXPECT_EQ(g.my_y, c.y) << c.code;
        EXPECT_EQ(g.mycd[MC_INVULN], c.invuln) << c.code;
        EXPECT_EQ(g.mycd[MC_HELD], 0) << c.code;
        EXPECT_EQ(g.mycd[MC_EQUIP], 0) << c.code;
        EXPECT_EQ(g.myeq[3], 0) << c.code;
        EXPECT_EQ(g.chaos_floor, c.code == -539 ? 0 : 7) << c.code;
    }
}

// Leaving the options room takes the difficulty and debug mode from the
// settings and writes the settings file, even when no lever was touched.
TEST_F(DoorTest, OptionsExitTakesAndWritesTheSettings) {
    HeadlessGame folder;  // a private sys/ to write into; the game is not started
    ASSERT_EQ(chdir(folder.dir.c_str()), 0);
    for (int i = 0; i < CFIG_N; i++) g.cfig[i] = 100 + i;
    g.cfig[CF_DIFFICULTY] = 2;
    g.cfig[CF_DEBUG] = 11;
    g.stage = STAGE_OPTIONS;
    stand_on(-516);
    doors_and_exits(g);
    EXPECT_EQ(g.stage, STAGE_TITLE);
    EXPECT_EQ(g.my_x, 448);
    EXPECT_EQ(g.my_y, 384);
    EXPECT_EQ(g.diff, 2);
    EXPECT_EQ(g.debug_mode, 1);
    EXPECT_EQ(g.quit, 0);
    std::istringstream file(read_text(folder.path("sys/config.txt")));
    for (int i = 0, v = -1; i < CFIG_N; i++, v = -1) {
        file >> v;
        EXPECT_EQ(v, g.cfig[i]) << i;
    }
    if (g.fp_config) std::fclose(g.fp_config), g.fp_config = nullptr;
}

TEST_F(DoorTest, DoorsWithoutDestinationRebuildTheRoom) {
    // a code without a row, and user maps beyond the 24
    for (int code : {-550, -624, -699, -724, -799}) {
        *gp = GameState();
        SetUp();
        g.stage = STAGE_EDIT_ROOM;
        stand_on(code);
        EXPECT_TRUE(door_has_destination(g, code));
        doors_and_exits(g);
        EXPECT_EQ(g.stage, STAGE_EDIT_ROOM) << code;
        EXPECT_EQ(g.stage_time, 0) << code;
        EXPECT_EQ(g.mycd[MC_STATE], 0) << code;
    }
    EXPECT_EQ(door_user_map(-623), 23);
    EXPECT_EQ(door_user_map(-700), 0);
    EXPECT_EQ(door_user_map(-624), -1);
    EXPECT_EQ(door_user_map(-799), -1);
}

TEST_F(DoorTest, CellsThatTakeNothingLetThePlayerGo) {
    struct Case { int stage, code; };
    const Case cases[] = {{0, -500}, {0, -2}, {-1, -2}, {5, -515}, {600, -2}};
    for (const Case& c : cases) {
        *gp = GameState();
        SetUp();
        g.stage = c.stage;
        EXPECT_FALSE(door_has_destination(g, c.code)) << c.stage << " " << c.code;
        stand_on(c.code);
        doors_and_exits(g);
        EXPECT_EQ(g.stage, c.stage);
        EXPECT_EQ(g.mycd[MC_STATE], 0) << "not stuck in the door state";
        EXPECT_EQ(g.stage_time, 50);
    }
    g.stage = 3;
    EXPECT_TRUE(door_has_destination(g, -2));
}

TEST_F(DoorTest, PlayerOutsideTheGridReadsAnOpenCell) {
    g.stage = 0;
    g.my_x = -200;
    g.my_y = 5000;
    g.mycd[MC_STATE] = 2059;
    doors_and_exits(g);
    EXPECT_EQ(g.my_cx, -5);
    EXPECT_EQ(g.my_cy, 156);
    EXPECT_EQ(g.mycd[MC_STATE], 0);
    EXPECT_EQ(g.stage, 0);
}

TEST_F(DoorTest, ExitChain) {
    struct Case { int stage, chaos_before, next_room, next_floor, chaos_after; };
    const Case cases[] = {
        {1, 0, -998, 2, 0}, {24, 0, -975, 25, 0}, {25, 0, -974, 26, 0}, {101, 4, -899, 101, 5},
        {99, 0, -901, 99, 0},
    };
    for (const Case& c : cases) {
        *gp = GameState();
        SetUp();
        g.stage = c.stage;
        g.chaos_floor = c.chaos_before;
        stand_on(-2);
        doors_and_exits(g);
        EXPECT_EQ(g.stage, c.next_room) << c.stage;
        EXPECT_EQ(g.my_x, 96);
        EXPECT_EQ(g.my_y, 384);
        stand_on(-2);
        doors_and_exits(g);
        EXPECT_EQ(g.stage, c.next_floor) << c.stage;
        EXPECT_EQ(g.mycd[MC_INVULN], 180);
        EXPECT_EQ(g.chaos_floor, c.chaos_after);
        EXPECT_EQ(g.stage_time, 0);
    }
}

TEST_F(DoorTest, RescuesAndCarriedThings) {
    struct Case { int held, hp; int rescued, cls, held_after; };
    const Case cases[] = {
        {382, 3, 1, 382, 0},  // a living character is rescued and stays behind
        {383, 0, 0, 0, 0},    // a fallen one is not counted
        {320, 0, 0, 0, 0},    // a lit bomb is dropped
        {325, 0, 0, 0, 325},  // a stone goes on with the player
    };
    for (const Case& c : cases) {
        *gp = GameState();
        SetUp();
        g.stage = 7;
        g.mycd[MC_HELD] = c.held;
        g.mycd[MC_HELD_HP] = c.hp;
        stand_on(-2);
        doors_and_exits(g);
        EXPECT_EQ(g.rescued, c.rescued) << c.held;
        EXPECT_EQ(g.rescued_cls, c.cls) << c.held;
        EXPECT_EQ(g.mycd[MC_HELD], c.held_after) << c.held;
    }
}

TEST_F(DoorTest, EndOfATestPlay) {
    g.stage = 703;
    g.mychar = 2;
    g.mychar_save = 0;
    g.no_jump = g.no_hang = 1;
    stand_on(-2);
    doors_and_exits(g);
    EXPECT_EQ(g.stage, 603);
    EXPECT_EQ(g.scene, SCENE_EDIT_MENU);
    EXPECT_EQ(g.in_play, 0);
    EXPECT_EQ(g.mychar, 0);
    EXPECT_EQ(g.no_jump + g.no_hang, 0);
}

}  // namespace
