// Doors and exits: the door count, the hub doors, the exit chain, rescues,
// and the doors that lead nowhere.
#include <gtest/gtest.h>
#include <unistd.h>
#include <memory>
#include <sstream>
#include <string>
#include "game/state.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "rooms/doors.h"
#include "rooms/rooms.h"

namespace {

// Drives doors_and_exits directly on a bare GameState with no game started. Table tests reset it
// by assigning a fresh GameState and calling SetUp again, so in_play is 1 in every case.
struct DoorTest : ::testing::Test {
    std::unique_ptr<GameState> gp = std::make_unique<GameState>();
    GameState& g = *gp;
    void SetUp() override { g.in_play = 1; }
    // Stands the player on a cell holding code, in the 59th frame of the door state.
    void stand_on(int code, int c = 5, int r = 12) {
        // At 32 pixels a cell, the default cell (5, 12) puts the player at (160, 384). Door state
        // 2059 is the last frame of the count, so one call takes the door, and stage_time 50 shows
        // whether that move reset the clock to 0.
        g.map[c][r] = code;
        g.my_x = 32 * c;
        g.my_y = 32 * r;
        g.mycd[MC_STATE] = 2059;
        g.stage_time = 50;
    }
};

// From door state 2000, the first 59 calls only count up to 2059 and leave the player on the
// title. The 60th call takes door -515 into the options room, zeroes the stage clock and the door
// state, and places the player at (96, 384), which is cell (3, 12).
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

// Each hub door sets its stage and start point. Doors onto a floor (1, 5, 9, 13, 17, 21 and chaos
// floor 101) give 180 frames of invulnerability and the rest give 0. Codes -603 and -723 lead to
// the stage of the same number.
TEST_F(DoorTest, HubDoorTable) {
    struct Case { int code; int stage; double x, y; int invuln; };
    const Case cases[] = {
        {-501, 1, 160, 384, 180}, {-510, -10, 96, 256, 0}, {-511, 0, 544, 384, 0},
        {-520, -2, 96, 384, 0},   {-521, 0, 352, 384, 0},  {-530, 5, 160, 384, 180},
        {-531, 9, 160, 384, 180}, {-532, 13, 160, 384, 180}, {-533, 17, 160, 384, 180},
        {-534, 21, 160, 384, 180}, {-539, 101, 160, 384, 180}, {-540, -4, 544, 384, 0},
        {-541, -5, 64, 384, 0},   {-542, 0, 192, 128, 0},   {-543, 0, 128, 128, 0},
        {-603, 603, 160, 384, 0}, {-723, 723, 160, 384, 0},
    };
    for (const Case& c : cases) {
        *gp = GameState();
        SetUp();
        // Every door in the table must clear all of these except chaos_floor, which only the chaos
        // door -539 resets to 0.
        g.chaos_floor = 7;
        g.mycd[MC_HELD] = 325;
        g.mycd[MC_EQUIP] = 11;
        g.mycd[MC_INVULN] = 30;
        g.mycd[MC_CLIMB] = 1;
        g.myeq[3] = 1;
        g.myeq[MYEQ_N - 1] = 240;
        stand_on(c.code);
        doors_and_exits(g);
        EXPECT_EQ(g.stage, c.stage) << c.code;
        EXPECT_EQ(g.my_x, c.x) << c.code;
        EXPECT_EQ(g.my_y, c.y) << c.code;
        EXPECT_EQ(g.mycd[MC_INVULN], c.invuln) << c.code;
        EXPECT_EQ(g.mycd[MC_HELD], 0) << c.code;
        EXPECT_EQ(g.mycd[MC_EQUIP], 0) << c.code;
        EXPECT_EQ(g.myeq[3], 0) << c.code;
        EXPECT_EQ(g.myeq[MYEQ_N - 1], 0) << c.code;
        EXPECT_EQ(g.mycd[MC_CLIMB], 0) << c.code;
        EXPECT_EQ(g.chaos_floor, c.code == -539 ? 0 : 7) << c.code;
    }
}

// Leaving the options room takes the difficulty and debug mode from the
// settings and writes the settings file, even when no lever was touched.
TEST_F(DoorTest, OptionsExitTakesAndWritesTheSettings) {
    HeadlessGame folder;  // a private sys/ to write into; the game is not started
    ASSERT_EQ(chdir(folder.dir.c_str()), 0);
    // Giving each value its own number, 100 + i, makes a line that is missing or out of order show
    // up when the file is read back; a debug setting of 11 must still come out as debug_mode 1.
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
    // All CFIG_N values must come back, one per line and in order.
    for (int i = 0, v = -1; i < CFIG_N; i++, v = -1) {
        file >> v;
        EXPECT_EQ(v, g.cfig[i]) << i;
    }
    if (g.fp_config) std::fclose(g.fp_config), g.fp_config = nullptr;
}

// In the editor's room these codes lead nowhere, yet door_has_destination is true for each. Taking
// one rebuilds the same room: the stage is unchanged while its clock and the door state go back to
// 0.
TEST_F(DoorTest, DoorsWithoutDestinationRebuildTheRoom) {
    // a code without a row, and user maps beyond the 24
    for (int code : {-550, -624, -699, -724, -799, -999}) {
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
    // door_user_map turns -600..-623 and -700..-723 into map numbers 0..23, so -623 and -723 both
    // give 23. Codes outside those blocks, such as -599, -624 and -799, give -1.
    EXPECT_EQ(door_user_map(-600), 0);
    EXPECT_EQ(door_user_map(-623), 23);
    EXPECT_EQ(door_user_map(-700), 0);
    EXPECT_EQ(door_user_map(-723), 23);
    EXPECT_EQ(door_user_map(-599), -1);
    EXPECT_EQ(door_user_map(-624), -1);
    EXPECT_EQ(door_user_map(-799), -1);
}

// No cell here has a destination on its stage; examples are exit -2 on the title and the options
// door -515 on a floor. Standing on one must still clear the door state, and must leave the stage
// and its clock of 50 alone.
TEST_F(DoorTest, CellsThatTakeNothingLetThePlayerGo) {
    struct Case { int stage, code; };
    const Case cases[] = {
        {0, -500}, {0, -2}, {-1, -2}, {5, -515}, {1, -515}, {600, -2}, {0, -1000},
    };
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
    // The same code -2 does lead somewhere on floor 3, so the answer depends on the stage as well
    // as the code.
    g.stage = 3;
    EXPECT_TRUE(door_has_destination(g, -2));
}

// The player's cell comes out as (-5, 156), far outside the grid. It reads as an open cell, so the
// door state is cleared and the stage stays 0.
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

// Each case takes the exit twice, and a room r always leads to floor r + 1000. Floors 1 to 25 go
// to room f - 999, so 24 goes to -975 and on to 25. Floors 98 and 99 both go to -901, then floor
// 99. From 100 up, floor f goes to f - 1000 and back to f, while chaos_floor moves from 4 to 5.
TEST_F(DoorTest, ExitChain) {
    struct Case { int stage, chaos_before, next_room, next_floor, chaos_after; };
    const Case cases[] = {
        {1, 0, -998, 2, 0}, {24, 0, -975, 25, 0}, {25, 0, -974, 26, 0}, {101, 4, -899, 101, 5},
        {99, 0, -901, 99, 0}, {98, 0, -901, 99, 0}, {100, 4, -900, 100, 5}, {199, 4, -801, 199, 5},
    };
    // A carried hopper bomb goes on with the player; each exit stops its
    // fuse and takes the player off the ladder.
    auto carry_and_climb = [this] {
        g.mycd[MC_HELD] = 308;
        g.mycd[MC_HELD_TIME] = 50;
        g.mycd[MC_CLIMB] = 1;
        g.mycd[MC_INVULN] = 30;
    };
    for (const Case& c : cases) {
        *gp = GameState();
        SetUp();
        g.stage = c.stage;
        g.chaos_floor = c.chaos_before;
        stand_on(-2);
        carry_and_climb();
        doors_and_exits(g);
        EXPECT_EQ(g.stage, c.next_room) << c.stage;
        EXPECT_EQ(g.my_x, 96);
        EXPECT_EQ(g.my_y, 384);
        // The between-floor room leaves invulnerability at 0, and arriving on the next floor sets
        // it to 180.
        EXPECT_EQ(g.mycd[MC_INVULN], 0);
        for (int word : {MC_HELD_TIME, MC_CLIMB}) EXPECT_EQ(g.mycd[word], 0) << c.stage;
        EXPECT_EQ(g.mycd[MC_HELD], 308);
        stand_on(-2);
        carry_and_climb();
        doors_and_exits(g);
        EXPECT_EQ(g.stage, c.next_floor) << c.stage;
        EXPECT_EQ(g.mycd[MC_INVULN], 180);
        for (int word : {MC_HELD_TIME, MC_CLIMB}) EXPECT_EQ(g.mycd[word], 0) << c.stage;
        EXPECT_EQ(g.mycd[MC_HELD], 308);
        EXPECT_EQ(g.chaos_floor, c.chaos_after);
        EXPECT_EQ(g.stage_time, 0);
    }
}

// The exit is taken on the floors 1..199, in the between-floor rooms
// -1000..-500 and in test plays 700..799; anywhere else it lets the player go.
TEST_F(DoorTest, ExitRangesEnds) {
    // door_has_destination must agree with whether the stage changes, and only a taken exit drops
    // the clock from 50 to 0. The ends follow the room rule: -1000 leads to 0 and -500 to 500. A
    // test play n goes to n - 100, so 700 goes to 600 and 799 to 699.
    struct Case { int stage, stage_after; };
    const Case cases[] = {
        {1, -998},     {0, 0},       {199, -801}, {200, 200}, {-1000, 0}, {-1001, -1001},
        {-500, 500},   {-499, -499}, {700, 600},  {699, 699}, {799, 699}, {800, 800},
    };
    for (const Case& c : cases) {
        *gp = GameState();
        SetUp();
        g.stage = c.stage;
        stand_on(-2);
        bool taken = c.stage_after != c.stage;
        EXPECT_EQ(door_has_destination(g, -2), taken) << c.stage;
        doors_and_exits(g);
        EXPECT_EQ(g.stage, c.stage_after) << c.stage;
        EXPECT_EQ(g.stage_time, taken ? 0 : 50) << c.stage;
    }
}

// Every way out of a floor, a room or a play, taken in real frames: what it
// does with the carried thing, a rescue, the equipment and the
// invulnerability, as the frame that follows (the new stage's set-up and the
// player's first step in it) leaves them.
struct WaysOut : ::testing::Test {
    HeadlessGame game;
    GameState& g() { return *game.g; }
    void SetUp() override { ASSERT_EQ(game.start(), 0); }
};

// Both values are positive, unlike every cell code here, and only a negative code is written into
// the cell under the player.
enum { GAME_OVER = 1, GIVE_UP = 2 };  // the ways out that are not a cell

TEST_F(WaysOut, CarriedThingsRescuesAndEquipment) {
    struct Case {
        const char* way;
        int stage, code;  // code: the cell under the player, or GAME_OVER / GIVE_UP
        int held, hp;
        bool held_kept;
        int rescued, rescued_cls;  // rescued was 2
        bool equip_kept;
        int invuln, stage_after;   // invuln was 30; the new stage's first step counts it
        const char* music = "";    // the music calls of the frame
    };
    const char* HALT = "HaltMusic; ";
    const char* TITLE = "HaltMusic; StartMusicFile bgm/title.mid; ";
    // On a floor exit, a character code from 380 to 389 with hp above 0 is rescued: rescued goes
    // from 2 to 3 and rescued_cls takes the code. With hp 0, or through a between-floor door, the
    // character is dropped unrescued, while 379 and 390 stay carried like a stone. An
    // invulnerability of 179 is the new floor's 180 less its first counted step.
    const Case cases[] = {
        {"floor exit, a living character", 7, -2, 382, 3, false, 3, 382, true, 0, -992},
        {"floor exit, a fallen character", 7, -2, 383, 0, false, 2, 0, true, 0, -992},
        {"floor exit, a lit bomb", 7, -2, 320, 0, false, 2, 0, true, 0, -992},
        {"floor exit, a stone", 7, -2, 325, 0, true, 2, 0, true, 0, -992},
        {"chaos floor exit", 101, -2, 382, 1, false, 3, 382, true, 0, -899},
        {"floor exit, the first character code", 7, -2, 380, 1, false, 3, 380, true, 0, -992},
        {"floor exit, the last character code", 7, -2, 389, 2, false, 3, 389, true, 0, -992},
        {"floor exit, a figure beyond them", 7, -2, 390, 2, true, 2, 0, true, 0, -992},
        {"floor exit, a knocked-down character", 7, -2, 379, 2, true, 2, 0, true, 0, -992},
        {"between-floor door, a character", -993, -2, 382, 3, false, 2, 0, true, 179, 7},
        {"between-floor door, a stone", -993, -2, 325, 0, true, 2, 0, true, 179, 7},
        {"between-floor door, a lit bomb", -993, -2, 320, 0, false, 2, 0, true, 179, 7},
        {"last between-floor door: run cleared", -974, -2, 325, 0, false, 0, 0, false, 4, 0, TITLE},
        {"title door to the options", 0, -515, 325, 0, false, 2, 0, false, 0, -1},
        {"title door to a new run", 0, -501, 382, 3, false, 2, 0, false, 179, 1, HALT},
        {"shortcut door", 0, -530, 325, 0, false, 2, 0, false, 179, 5, HALT},
        {"chaos door", 0, -539, 325, 0, false, 2, 0, false, 179, 101, HALT},
        {"play room door to map 3", -5, -703, 325, 0, false, 2, 0, false, 0, 703},
        {"user map's exit: test play ends", 703, -2, 382, 3, false, 2, 0, false, 0, 603, TITLE},
        {"game over on a floor", 7, GAME_OVER, 382, 3, false, 0, 0, false, 4, 0, TITLE},
        {"game over in a test play", 705, GAME_OVER, 325, 0, false, 2, 0, false, 5, 605, TITLE},
        {"given up from the pause", 7, GIVE_UP, 382, 3, false, 0, 0, false, 4, 0, TITLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        GameState& s = g();
        s.scene = SCENE_PLAY;
        s.in_play = 1;
        s.stage = c.stage;
        s.stage_time = 50;
        s.debug_mode = 0;
        s.map[5][12] = c.code < 0 ? c.code : 0;
        s.my_x = 160;
        s.my_y = 384;
        s.key1 = 0;
        s.rescued = 2;
        s.rescued_cls = 0;
        s.mycd[MC_INVULN] = 30;
        s.mycd[MC_LIFE] = c.code == GAME_OVER ? 0 : 3;
        // State 1600 with no lives is where a press of button 1 ends the run, and 2059 makes the
        // cell under the player be taken in this frame.
        s.mycd[MC_STATE] = c.code == GAME_OVER ? 1600 : c.code < 0 ? 2059 : 0;
        // The six words of the carried thing are set together and must all be kept or all be
        // cleared.
        const int carried[6] = {c.held, 0, c.hp, 7, 0, 2};
        const int words[6] = {MC_HELD, MC_HELD_TIME, MC_HELD_HP, MC_HELD_SIZE, MC_HELD_PRICE,
                              MC_HELD_USES};
        for (int i = 0; i < 6; i++) s.mycd[words[i]] = carried[i];
        s.mycd[MC_EQUIP] = 11;
        s.myeq[0] = 240;
        // Giving up from the pause starts the death, and 99 frames later it reaches state 1600,
        // where the button press below ends the run like a game over.
        if (c.code == GIVE_UP) {
            s.scene = SCENE_PAUSE;
            ASSERT_TRUE(game.step(PAD_1));  // gives up: the death begins
            ASSERT_TRUE(game.step(0, 99));
            ASSERT_EQ(s.mycd[MC_STATE], 1600);
        }
        bool running = false;
        std::string music;
        int pad = c.code == GAME_OVER || c.code == GIVE_UP ? PAD_1 : 0;
        // Only this frame's log lines that mention music are joined, each followed by "; ". Ways
        // out that start or halt no music expect the empty string.
        for (const std::string& line : game.logged_step(pad, &running))
            if (line.find("Music") != std::string::npos) music += line + "; ";
        ASSERT_TRUE(running);
        EXPECT_EQ(s.stage, c.stage_after);
        EXPECT_EQ(music, c.music);
        for (int i = 0; i < 6; i++) EXPECT_EQ(s.mycd[words[i]], c.held_kept ? carried[i] : 0) << i;
        EXPECT_EQ(s.rescued, c.rescued);
        EXPECT_EQ(s.rescued_cls, c.rescued_cls);
        // Only floor exits and the between-floor doors before the last one keep the equipment word
        // and the equipment slots.
        EXPECT_EQ(s.mycd[MC_EQUIP], c.equip_kept ? 11 : 0);
        EXPECT_EQ(s.myeq[0], c.equip_kept ? 240 : 0);
        EXPECT_EQ(s.mycd[MC_INVULN], c.invuln);
        EXPECT_EQ(s.mycd[MC_CLIMB], 0);
    }
}

// An exit in test play 703 returns to editor stage 603 on the edit menu, out of play. It puts back
// the character from mychar_save and clears no_jump and no_hang.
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
