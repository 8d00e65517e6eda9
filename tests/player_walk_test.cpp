// Walking on floors and ice, the climbing speed and the title room's top exit.
#include "game/game.h"
#include "player/player.h"
#include "player/stretches.h"
#include "support/game_fixture.h"
#include "support/player_fixture.h"

namespace {

class Walk : public PlayerTest {};

// One walk() per row, checking horizontal speed and facing (0 right, 2 left). On a floor the held
// button sets the speed outright: 2.5 for character 0, 3.5 for 1, 1.5 for 3; equipment 1000
// doubles 1 and 3 and gives the others 4.0. On ice the speed grows one step a frame (0.025 for
// characters 0 and 3, 0.05 for 1) and stops once past the top: 3.5 goes to 3.55, and 3.55 stays.
TEST_F(Walk, SpeedTable) {
    struct Case {
        int mychar, ice, equip;  // ice: code in the row below under the right foot
        double sp_y;
        int r, l;
        double sp0, sp, ang;
        const char* what;
    } cases[] = {
        {0, 0, 0, 0, 1, 0, 0.0, 2.5, 0, "plain right"},
        {0, 0, 0, 0, 0, 1, 0.0, -2.5, 2, "plain left"},
        {1, 0, 0, 0, 1, 0, 0.0, 3.5, 0, "fast character"},
        {1, 0, 1000, 0, 0, 1, 0.0, -5.0, 2, "fast character, medicine"},
        {3, 0, 0, 0, 1, 0, 0.0, 1.5, 0, "slow character"},
        {3, 0, 1000, 0, 0, 1, 0.0, -3.0, 2, "slow character, medicine"},
        {4, 0, 1000, 0, 1, 0, 0.0, 4.0, 0, "others, medicine"},
        {0, 0, 0, 0, 1, 1, -1.0, 2.5, 0, "right wins over left"},
        {0, 27, 0, 0, 1, 0, 0.0, 0.025, 0, "ice right from rest"},
        {0, 27, 0, 0, 0, 1, 0.0, -0.025, 2, "ice left from rest"},
        {1, 27, 0, 0, 1, 0, 3.5, 3.55, 0, "ice overshoot by one step"},
        {1, 27, 0, 0, 1, 0, 3.55, 3.55, 0, "ice above the speed: no more"},
        {1, 27, 1000, 0, 0, 1, -5.0, -5.05, 2, "ice overshoot with medicine"},
        {1, 27, 0, 0, 0, 1, -3.55, -3.55, 2, "ice beyond the speed leftward: no more"},
        {0, 27, 0, 0, 1, 1, 0.0, 0.025, 0, "ice: right wins over left"},
        {3, 27, 0, 0, 1, 0, 1.0, 1.025, 0, "ice slow character"},
        {2, 27, 0, 0, 1, 0, 0.0, 2.5, 0, "ice-walker ignores ice"},
        {0, 27, 1000000000, 0, 1, 0, 0.0, 2.5, 0, "blue charm ignores ice"},
        {0, 28, 0, 0, 1, 0, 0.0, 2.5, 0, "unbreakable ice is a floor"},
        {0, 27, 0, 0.5, 1, 0, 0.0, 2.5, 0, "in the air: normal rule"},
        {0, 27, 0, 0, 0, 0, 2.0, 2.0 * 0.99, 0, "ice slide"},
        {0, 27, 0, 0, 0, 0, 0.1, 0.0, 0, "ice slide cut"},
        {0, 0, 0, 0, 0, 0, 2.0, 2.0 * 0.85, 0, "friction"},
        {0, 0, 1000000000, 0, 0, 0, 1.0, 0.0, 0, "blue charm friction 0.1, cut at exactly 0.1"},
        {0, 0, 1000000000, 0, 0, 0, -1.0, 0.0, 0, "cut at exactly -0.1"},
        {0, 0, 1000000000, 0, 0, 0, 1.01, 1.01 * 0.1, 0, "just above the cut"},
        {0, 0, 1000000000, 0, 0, 0, -1.01, -1.01 * 0.1, 0, "just below the negative cut"},
        {0, 0, 0, 0, 0, 0, -2.0, -2.0 * 0.85, 0, "friction leftward"},
    };
    for (const Case& c : cases) {
        // The right foot, x + 8 = 328, is in column 10, so each row's ice code lies under the
        // player.
        place(320.0, 384.0);
        g().mychar = c.mychar;
        g().mycd[MC_EQUIP] = c.equip;
        g().map[10][13] = c.ice;  // under x + 8 = 328
        g().mysp_y = c.sp_y;
        g().mysp_x = c.sp0;
        keys(0, 0, c.l, c.r);
        walk(g());
        // Released, a floor keeps 0.85 of the speed and ice 0.99, cut to zero when small (0.1 on
        // ice gives 0). Equipment 1000000000 keeps 0.1 and cuts magnitudes of 0.1 or less: 1.0
        // stops, while 1.01 keeps 0.101.
        EXPECT_DOUBLE_EQ(g().mysp_x, c.sp) << c.what;
        EXPECT_EQ(g().myang, c.ang) << c.what;
    }
}

// Ice under either foot gives the ice start of 0.025, otherwise 2.5. The cases fit columns of
// (foot + 16) / 32: at x 311 the feet 303 and 319 reach columns 9 and 10; at 312 both feet reach
// column 10, so ice in column 11 is missed.
TEST_F(Walk, IceUnderEitherFootOnly) {
    // x - 8 and x + 8 pick the cells
    struct Case {
        double x;
        int ice_col;
        bool ice;
    } cases[] = {{328.0, 10, true}, {328.0, 11, true}, {328.0, 12, false}, {312.0, 11, false},
                 {311.0, 9, true}, {1327.0, 41, true}, {1327.0, 40, false}, {-15.0, 0, true}};
    for (const Case& c : cases) {
        place(c.x, 384.0);
        g().map[c.ice_col][13] = 27;
        keys(0, 0, 0, 1);
        walk(g());
        EXPECT_DOUBLE_EQ(g().mysp_x, c.ice ? 0.025 : 2.5) << c.x << " " << c.ice_col;
    }
}

// Fallen below the grid, the row below lies outside it and reads no ice
// (not the cell that follows in memory).
TEST_F(Walk, RowBelowTheGridIsNotRead) {
    place(320.0, 1090.0);
    // Pins the cell row at 34, so the row below is 35; the final 2.5 is the floor speed, so no ice
    // was read.
    ASSERT_EQ(g().my_cy, 34);
    g().map[11][1] = 27;
    g().map[9][1] = 27;
    keys(0, 0, 0, 1);
    walk(g());
    EXPECT_DOUBLE_EQ(g().mysp_x, 2.5);
}

// Either button, on a floor or on ice: the friction of the floor applies.
TEST_F(Walk, HangingOrClimbingDoesNotWalk) {
    struct Case {
        int ice, l, r, ang;
        double sp;
    } cases[] = {{0, 0, 1, 2, 2.0 * 0.85}, {0, 1, 0, 0, 2.0 * 0.85},
                 {27, 0, 1, 2, 2.0 * 0.99}, {27, 1, 0, 0, 2.0 * 0.99}};
    for (const Case& c : cases) {
        place(320.0, 384.0);
        g().map[10][13] = c.ice;
        // At zero vertical acceleration the buttons neither set the speed nor turn the player from
        // the facing set next; only friction acts.
        g().myac_y = 0.0;
        g().myang = c.ang;
        g().mysp_x = 2.0;
        keys(0, 0, c.l, c.r);
        walk(g());
        EXPECT_DOUBLE_EQ(g().mysp_x, c.sp) << c.ice << c.l << c.r;
        EXPECT_EQ(g().myang, c.ang) << c.ice << c.l << c.r;
    }
}

// Climbing at zero vertical acceleration sets the vertical speed: up gives -1.5, down 1.5, both
// up, ±2.5 with equipment 1000, and none 0; any nonzero key value counts as held. Otherwise the
// 0.7 set before the call stays.
TEST_F(Walk, ClimbingSpeed) {
    struct Case {
        int climb;
        double ac_y;
        int u, d, equip;
        double sp;
    } cases[] = {
        {1, 0.0, 1, 0, 0, -1.5},  {1, 0.0, 0, 5, 0, 1.5},   {1, 0.0, 3, 3, 0, -1.5},
        {1, 0.0, 1, 0, 1000, -2.5}, {1, 0.0, 0, 1, 1000, 2.5}, {1, 0.0, 0, 0, 0, 0.0},
        {1, 0.31, 1, 0, 0, 0.7},   {0, 0.0, 1, 0, 0, 0.7},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0);
        g().mysp_y = 0.7;
        g().mycd[MC_CLIMB] = c.climb;
        g().myac_y = c.ac_y;
        g().mycd[MC_EQUIP] = c.equip;
        keys(c.u, c.d, 0, 0);
        climbing_speed(g());
        EXPECT_DOUBLE_EQ(g().mysp_y, c.sp) << c.u << c.d << c.climb << c.ac_y;
    }
}

// In the title room at state 0 the player quits above y 16: 15.9 and -40 quit, 16.0 does not; the
// options room and state 5 do not quit, and exit_code stays 0 throughout.
TEST_F(Walk, TitleTopExitAtSixteen) {
    struct Case {
        double y;
        int stage, state;
        bool quits;
    } cases[] = {{15.9, STAGE_TITLE, 0, true}, {16.0, STAGE_TITLE, 0, false},
                 {15.9, STAGE_OPTIONS, 0, false}, {15.9, STAGE_TITLE, 5, false},
                 {-40.0, STAGE_TITLE, 0, true}};
    for (const Case& c : cases) {
        gp = std::make_unique<GameState>();
        place(320.0, c.y, c.stage);
        g().mycd[MC_STATE] = c.state;
        // Moving up 3 a frame: if the vertical step ran after the exit, my_y would leave c.y.
        g().mysp_y = -3.0;
        player_update(g());
        EXPECT_EQ(g().quit, c.quits ? 1 : 0) << c.y << " " << c.stage << " " << c.state;
        EXPECT_EQ(g().exit_code, 0);
        // nothing after the exit runs: no clock, no vertical step
        if (c.quits) {
            EXPECT_EQ(g().mytime, 0);
            EXPECT_DOUBLE_EQ(g().my_y, c.y);
        }
    }
}

// In a running game: the frame that leaves the title room draws nothing.
TEST(TitleExitFrame, EndsWithoutDrawing) {
    // The real game runs headless for three frames past start, then the player is set at y 15 in
    // play, and the next step returns false as the game ends.
    HeadlessGame game;
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    ASSERT_TRUE(game.step(0, 3));
    g.in_play = 1;
    g.my_x = 320.0;
    g.my_y = 15.0;
    g.myac_y = 0.0;
    g.mysp_y = 0.0;
    // Logging covers the exit frame only; rfind(prefix, 0) == 0 tests whether a line starts with
    // Draw.
    HeadlessLogEnable(true);
    HeadlessLogClear();
    EXPECT_FALSE(game.step(0));
    EXPECT_EQ(g.exit_code, 0);
    for (const std::string& line : HeadlessLog()) {
        EXPECT_NE(line.rfind("Draw", 0), 0u) << line;
        EXPECT_NE(line, "PresentFrame");
    }
    HeadlessLogEnable(false);
}

}  // namespace
