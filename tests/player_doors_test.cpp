// Doors and the exit, the debug key, the options room's levers and the
// records room's boards.
#include "player/player.h"
#include "player/stretches.h"
#include "support/player_fixture.h"

namespace {

class Doors : public PlayerTest {};

TEST_F(Doors, EnteredWhileClimbing) {
    place(330.0, 390.0, STAGE_TITLE);
    g().map[10][12] = -515;  // the options door
    g().mycd[MC_CLIMB] = 1;
    g().myac_y = 0.0;
    g().mysp_y = -1.5;
    g().mysp_x = 0.3;
    keys(1, 0, 0, 0);
    walk_ladders_doors_levers(g());
    EXPECT_EQ(g().mycd[MC_STATE], 2000);
    EXPECT_DOUBLE_EQ(g().my_x, 320.0);
    EXPECT_DOUBLE_EQ(g().my_y, 384.0);
    EXPECT_EQ(g().mysp_x, 0.0);
    EXPECT_EQ(g().mysp_y, 0.0);
    EXPECT_EQ(g().myac_y, 0.0);
    EXPECT_EQ(g().key_u, 2);
    EXPECT_EQ(sounds(), std::vector<int>{SE_DOOR});
}

// The frame that begins the door state takes no other button: the player
// neither jumps nor lets a rope down (the door leaves it looking as if it
// hung), and stands still for the count.
TEST_F(Doors, DoorFrameTakesNoOtherButton) {
    struct Case {
        int k1, k2, d;
    } cases[] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        g().map[10][12] = -2;
        fill(9, 13, 11, 13, 1);
        g().mycd[MC_LIFE] = 5;
        g().mycd[MC_ROPES] = 3;
        g().mycd[MC_BOMBS] = 3;
        g().mycd[MC_POWER] = 3;
        keys(1, c.d, 0, 0, c.k1, c.k2);
        player_update(g());
        EXPECT_EQ(g().mycd[MC_STATE], 2000) << c.k1 << c.k2 << c.d;
        EXPECT_EQ(g().mysp_y, 0.0) << c.k1 << c.k2 << c.d;
        EXPECT_EQ(g().myac_y, 0.0) << c.k1 << c.k2 << c.d;
        EXPECT_DOUBLE_EQ(g().my_x, 320.0);
        EXPECT_DOUBLE_EQ(g().my_y, 384.0) << c.k1 << c.k2 << c.d;
        EXPECT_EQ(g().mycd[MC_ROPES], 3) << c.k1 << c.k2 << c.d;
        EXPECT_EQ(g().mycd[MC_POWER], 3) << c.k1 << c.k2 << c.d;
        EXPECT_EQ(sounds(), std::vector<int>{SE_DOOR}) << c.k1 << c.k2 << c.d;
    }
}

TEST_F(Doors, OnlyDoorsThatLeadSomewhere) {
    struct Case {
        int stage, code, u, state;
        bool enters;
    } cases[] = {
        {STAGE_TITLE, -515, 1, 0, true},
        {STAGE_TITLE, -550, 1, 0, true},     // no row of its own: rebuilds the room
        {STAGE_TITLE, -515, 2, 0, false},    // held, not pressed
        {STAGE_TITLE, -500, 1, 0, false},    // taken by nothing
        {STAGE_TITLE, -2, 1, 0, false},      // the exit in a hub room
        {STAGE_OPTIONS, -516, 1, 0, true},
        {1, -2, 1, 0, true},
        {-999, -2, 1, 0, true},              // between-floor room
        {705, -2, 1, 0, true},               // test play
        {1, -515, 1, 0, false},              // a hub door on a floor
        {STAGE_TITLE, 0, 1, 0, false},
        {STAGE_TITLE, -999, 1, 0, true},     // the ends of the door codes
        {STAGE_TITLE, -501, 1, 0, true},
        {STAGE_TITLE, -1000, 1, 0, false},   // a sign
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, c.stage);
        g().map[10][12] = c.code;
        g().mycd[MC_STATE] = c.state;
        keys(c.u, 0, 0, 0);
        bool entered = enter_door(g());
        EXPECT_EQ(entered, c.enters) << c.stage << " " << c.code;
        EXPECT_EQ(g().mycd[MC_STATE], c.enters ? 2000 : c.state) << c.stage << " " << c.code;
        EXPECT_EQ(g().key_u, c.enters ? 2 : c.u);
    }
}

TEST_F(Doors, DebugKey) {
    struct Case {
        int stage, debug, key_p, door;  // door: exit under the player, up pressed
        bool acts;
    } cases[] = {
        {1, 1, 1, 0, true},  {1, 1, 2, 0, false}, {1, 0, 1, 0, false},
        {0, 1, 1, 0, false}, {1, 1, 1, 1, false},  // the door takes the frame
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, c.stage);
        g().debug_mode = c.debug;
        g().key_p = c.key_p;
        g().stage_time = 50;
        g().mycd[MC_HELD] = 320;
        g().mycd[MC_HELD_TIME] = 100;
        g().mycd[MC_HELD_SIZE] = 405;
        g().mycd[MC_INVULN] = 7;
        g().mycd[MC_CLIMB] = 1;
        g().myac_y = 0.0;
        if (c.door) g().map[10][12] = -2;
        keys(c.door ? 1 : 0, 0, 0, 0);
        walk_ladders_doors_levers(g());
        EXPECT_EQ(g().stage_time, c.acts ? -1 : 50) << c.stage << c.debug << c.key_p << c.door;
        EXPECT_EQ(g().mycd[MC_INVULN], c.acts ? 180 : 7);
        EXPECT_EQ(g().mycd[MC_CLIMB], c.acts ? 0 : 1);
        EXPECT_EQ(g().mycd[MC_HELD], c.acts ? 0 : 320);
        EXPECT_EQ(g().mycd[MC_HELD_SIZE], c.acts ? 0 : 405);
        EXPECT_EQ(g().key_p, c.key_p);  // never consumed
    }
    // a carried stone stays in the hands; the fuse word is cleared all the same
    place(320.0, 384.0, 3);
    g().debug_mode = 1;
    g().key_p = 1;
    g().mycd[MC_HELD] = 325;
    g().mycd[MC_HELD_TIME] = 9;
    debug_key(g());
    EXPECT_EQ(g().mycd[MC_HELD], 325);
    EXPECT_EQ(g().mycd[MC_HELD_TIME], 0);
}

TEST_F(Doors, LeverTable) {
    struct Case {
        int code, field, before, u, d, after, clicks;
    } cases[] = {
        {-401, CF_DIFFICULTY, 0, 1, 0, 3, 1},  {-401, CF_DIFFICULTY, 3, 0, 1, 0, 1},
        {-401, CF_DIFFICULTY, 1, 1, 1, 0, 1},  // up excludes down
        {-401, CF_DIFFICULTY, 1, 2, 1, 2, 1},  // held up is no press: down acts
        {-401, CF_DIFFICULTY, 2, 2, 2, 2, 0},  {-402, CF_WINDOW, 0, 1, 0, 1, 1},
        {-402, CF_WINDOW, 1, 0, 1, 0, 1},      {-403, CF_DEBUG, 1, 1, 0, 0, 1},
        {-403, CF_DEBUG, 0, 0, 1, 1, 1},
        {-401, CF_DIFFICULTY, 2, 1, 0, 1, 1},  {-402, CF_WINDOW, 1, 1, 0, 0, 1},
        {-402, CF_WINDOW, 0, 0, 1, 1, 1},      {-403, CF_DEBUG, 0, 1, 0, 1, 1},  // wraps at 1
        {-403, CF_DEBUG, 1, 0, 1, 0, 1},
        {-403, CF_DEBUG, 11, 0, 1, 12, 1},     // a value from the file is stepped, not clamped
        {-404, CF_DEBUG, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, STAGE_OPTIONS);
        g().map[10][12] = c.code;
        g().cfig[c.field] = c.before;
        keys(c.u, c.d, 0, 0);
        option_levers(g());
        EXPECT_EQ(g().cfig[c.field], c.after) << c.code << " " << c.before << " " << c.u << c.d;
        EXPECT_EQ((int)sounds().size(), c.clicks);
        EXPECT_EQ(g().key_u, c.u);  // presses are not consumed
        EXPECT_EQ(g().key_d, c.d);
    }
}

TEST_F(Doors, BoardTable) {
    struct Case {
        int code, cat, u, d, board, cat_after, clicks;
    } cases[] = {
        {-301, 0, 1, 0, 0, 5, 1}, {-309, 5, 0, 1, 8, 0, 1}, {-305, 2, 1, 1, 4, 2, 2},
        {-302, 3, 0, 0, 1, 3, 0}, {-310, 3, 1, 1, 0, 3, 0}, {0, 3, 1, 0, 0, 3, 0},
        {-300, 3, 1, 1, 0, 3, 0}, {-303, 3, 1, 0, 2, 2, 1}, {-304, 3, 0, 1, 3, 4, 1},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, STAGE_RECORDS);
        g().map[10][12] = c.code;
        g().rec_cat = c.cat;
        g().rec_board = 7;
        keys(c.u, c.d, 0, 0);
        record_boards(g());
        EXPECT_EQ(g().rec_board, c.board) << c.code;
        EXPECT_EQ(g().rec_cat, c.cat_after) << c.code;
        std::vector<int> s = sounds();
        EXPECT_EQ((int)s.size(), c.clicks) << c.code;
        for (int v : s) EXPECT_EQ(v, SE_CLICK);
    }
}

// A lever and the up press both act in one frame: the ledge climb and the
// lever share the press.
TEST_F(Doors, LeverPressAlsoClimbsLedge) {
    place(320.0, 384.0, STAGE_OPTIONS);
    g().map[10][12] = -401;
    g().myac_y = 0.0;
    g().cfig[CF_DIFFICULTY] = 2;
    keys(1, 0, 0, 0);
    walk_ladders_doors_levers(g());
    action_and_jump_buttons(g());
    EXPECT_EQ(g().cfig[CF_DIFFICULTY], 1);
    EXPECT_DOUBLE_EQ(g().my_y, 368.0);
    EXPECT_DOUBLE_EQ(g().myac_y, 0.31);
}

}  // namespace
