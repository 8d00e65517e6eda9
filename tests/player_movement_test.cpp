// Movement and collisions: the ledge grab, ladders, one-way platforms,
// solid blocks, side contacts, picking up, placing bombs, riding.
#include "objects/table.h"
#include "player/stretches.h"
#include "support/player_fixture.h"

namespace {

class Movement : public PlayerTest {
protected:
    int put(int cls, double x, double y, int hw, int hh) {
        return spawn(g(), cls, x, y, 0.0, 0.0, 0.0, 0.0, 0, hw, hh);
    }
};

// A wall cell at (11, 12): its top edge is y 368; the grab band is 368..374.
TEST_F(Movement, LedgeGrabGeometry) {
    struct Case {
        double y, sp_y;
        int above_wall, above_player, state, no_hang;
        bool grabs;
        const char* what;
    } cases[] = {
        {368.0, 1.0, 0, 0, 0, 0, true, "top of the band"},
        {374.0, 1.0, 0, 0, 0, 0, true, "bottom of the band"},
        {374.01, 1.0, 0, 0, 0, 0, false, "below the band"},
        {367.99, 1.0, 0, 0, 0, 0, false, "above the band"},
        {370.0, 0.0, 0, 0, 0, 0, false, "not falling"},
        {370.0, 1.0, 1, 0, 0, 0, false, "wall above the wall"},
        {370.0, 1.0, 0, 1, 0, 0, false, "roof above the player"},
        {370.0, 1.0, -5, -5, 0, 0, true, "ladders above count as open"},
        {370.0, 1.0, 0, 0, 3, 0, false, "recoiling"},
        {370.0, 1.0, 0, 0, 0, 1, false, "hanging locked"},
    };
    for (const Case& c : cases) {
        place(330.0, c.y, 1);
        g().map[11][12] = 1;
        g().map[11][11] = c.above_wall;
        g().map[10][11] = c.above_player;
        g().mysp_y = c.sp_y;
        g().mysp_x = 2.5;
        g().mycd[MC_STATE] = c.state;
        g().no_hang = c.no_hang;
        terrain_pass(g());
        EXPECT_DOUBLE_EQ(g().my_x, 328.0) << c.what;  // pushed out to 352 - 16 - 8
        EXPECT_EQ(g().myac_y == 0.0, c.grabs) << c.what;
        if (c.grabs) {
            EXPECT_EQ(g().mysp_y, 0.0) << c.what;
        }
    }
}

TEST_F(Movement, WallPushAndBounce) {
    struct Case {
        double x, sp_x;
        int state;
        double x_after, sp_after;
    } cases[] = {
        {330, 2.5, 0, 328, 0.025},  {330, 2.5, 1000, 328, -1.25}, {330, 0.9, 1000, 328, 0.009},
        {374, -2.0, 0, 376, -0.02},
        // a stunned player bounces from 1 px/frame on, against either wall
        {330, 1.0, 1000, 328, -0.5},   {330, 0.99, 1000, 328, 0.0099},
        {374, -1.0, 1000, 376, 0.5},   {374, -0.99, 1000, 376, -0.0099},
        {374, -2.0, 1000, 376, 1.0},
    };
    for (const Case& c : cases) {
        place(c.x, 384.0, 1);
        g().map[11][12] = 1;
        g().mysp_x = c.sp_x;
        g().mycd[MC_STATE] = c.state;
        terrain_pass(g());
        EXPECT_DOUBLE_EQ(g().my_x, c.x_after) << c.x << " " << c.state;
        EXPECT_DOUBLE_EQ(g().mysp_x, c.sp_after) << c.x << " " << c.state;
    }
    // standing on a cell's centre line: no push from that cell
    place(352.0, 384.0, 1);
    g().map[11][12] = 1;
    terrain_pass(g());
    EXPECT_EQ(g().my_x, 352.0);
}

// At the top row the cell above the wall lies outside the grid and counts as
// solid: no grab (not the memory before the column).
TEST_F(Movement, LedgeAtTheTopRowReadsNoOutsideCell) {
    place(330.0, -12.0, 1);
    g().map[11][0] = 1;
    g().map[10][33] = 0;
    g().mysp_y = 1.0;
    terrain_pass(g());
    EXPECT_EQ(g().myac_y, 0.31);
}

TEST_F(Movement, LockedDoorOpensWithTheKey) {
    place(330.0, 384.0, 1);
    g().map[11][12] = 48;
    g().mycd[MC_HELD] = 324;
    g().mycd[MC_HELD_SIZE] = 606;
    terrain_pass(g());
    EXPECT_EQ(g().map[11][12], 0);
    EXPECT_EQ(g().mycd[MC_HELD], 0);
    EXPECT_EQ(g().mycd[MC_HELD_SIZE], 0);
    EXPECT_EQ(g().my_x, 330.0);  // open now: no push
    EXPECT_EQ(sounds(), std::vector<int>{SE_UNLOCK});
}

// A ladder in column 10, rows 10..12, floor in row 13.
class Ladder : public Movement {
protected:
    void build(double x, double y) {
        place(x, y, 1);
        fill(10, 10, 10, 12, -5);
        floor_row(13);
    }
};

TEST_F(Ladder, Grab) {
    struct Case {
        double x, y, sp_y;
        int u, climb, state;
        bool grabs;
    } cases[] = {
        {328.0, 360.0, 0.5, 1, 0, 0, true},   {312.0, 360.0, 0.0, 5, 0, 0, true},
        {328.1, 360.0, 0.5, 1, 0, 0, false},  {311.9, 360.0, 0.5, 1, 0, 0, false},
        {320.0, 360.0, -0.1, 1, 0, 0, false},
        {320.0, 360.0, 0.5, 0, 0, 0, false},  {320.0, 360.0, 0.5, 1, 0, 1, false},
        {320.0, 296.0, 0.5, 1, 0, 0, false},  // the body row above the ladder is open
    };
    for (const Case& c : cases) {
        build(c.x, c.y);
        g().mysp_y = c.sp_y;
        g().mysp_x = 1.0;
        g().mycd[MC_STATE] = c.state;
        keys(c.u, 0, 0, 0);
        terrain_pass(g());
        EXPECT_EQ(g().mycd[MC_CLIMB], c.grabs ? 1 : 0) << c.x << " " << c.y << " " << c.sp_y;
        if (c.grabs) {
            EXPECT_EQ(g().my_x, 320.0);
            EXPECT_EQ(g().mysp_x, 0.0);
            EXPECT_EQ(g().myac_y, 0.0);
        }
    }
}

TEST_F(Ladder, TopStopStepOffAndEnd) {
    // at the top the body row is open: up stops the climb
    build(320.0, 300.0);
    g().mycd[MC_CLIMB] = 1;
    g().myac_y = 0.0;
    g().mysp_y = -1.5;
    keys(3, 0, 0, 0);
    terrain_pass(g());
    EXPECT_EQ(g().mysp_y, 0.0);
    EXPECT_EQ(g().mycd[MC_CLIMB], 1);
    // at the bottom, ground below and down held: step off
    build(320.0, 390.0);
    g().mycd[MC_CLIMB] = 1;
    g().myac_y = 0.0;
    g().mysp_y = 1.5;
    keys(0, 2, 0, 0);
    terrain_pass(g());
    EXPECT_EQ(g().mysp_y, 0.0);
    EXPECT_EQ(g().myac_y, 0.31);
    EXPECT_EQ(g().mycd[MC_CLIMB], 0);
    // down held past a ladder with no ground: the end drops the player
    place(320.0, 400.0, 1);
    fill(10, 10, 10, 11, -5);
    g().mycd[MC_CLIMB] = 1;
    g().myac_y = 0.0;
    keys(0, 2, 0, 0);
    terrain_pass(g());
    EXPECT_EQ(g().mysp_y, 1.0);
    EXPECT_EQ(g().myac_y, 0.31);
    EXPECT_EQ(g().mycd[MC_CLIMB], 0);
}

// A platform of half size 16 x 4 at (320, 400): its top is 396.
TEST_F(Movement, OneWayLandingWindow) {
    struct Case {
        double bottom, sp_y, ac_y, prev_y;
        int u2, d, climb, ride_minus;
        bool lands;
        const char* what;
        int cls = 400;
    } cases[] = {
        {396.0, 4.0, 0.31, 360, 0, 0, 0, 0, true, "feet on the top"},
        {403.0, 4.0, 0.31, 360, 0, 0, 0, 0, true, "top + speed + 3"},
        {403.01, 4.0, 0.31, 360, 0, 0, 0, 0, false, "past the window"},
        {395.99, 4.0, 0.31, 360, 0, 0, 0, 0, false, "above the top"},
        {398.0, 0.0, 0.31, 360, 0, 0, 0, 0, false, "not falling"},
        {398.0, 4.0, 0.0, 360, 0, 0, 0, 0, false, "no gravity"},
        {398.0, 4.0, 0.31, 360, 1, 1, 0, 0, false, "jump and down: through"},
        {398.0, 4.0, 0.31, 360, 1, 0, 0, 0, true, "jump alone"},
        {398.0, 4.0, 0.31, 360, 0, 1, 0, 0, true, "down alone"},
        {398.0, 4.0, 0.31, 360, 0, 0, 1, 0, false, "climbing"},
        {398.0, 4.0, 0.31, 360, 0, 0, 0, 1, false, "dropped through this one"},
        {398.0, 4.0, 0.31, 383, 0, 0, 0, 0, false, "already inside last frame"},
        {398.0, 4.0, 0.31, 360, 0, 0, 0, 0, true, "the first platform class", 348},
        {398.0, 4.0, 0.31, 360, 0, 0, 0, 0, true, "the last platform class", 449},
        {398.0, 4.0, 0.31, 360, 0, 0, 0, 0, true, "a flying doll", 148},
        {398.0, 4.0, 0.31, 360, 0, 0, 0, 0, false, "below the platform classes", 347},
        {398.0, 4.0, 0.31, 360, 0, 0, 0, 0, false, "above them", 450},
    };
    for (const Case& c : cases) {
        place(320.0, c.bottom - 14.0, 1);
        int s = put(c.cls, 320.0, 400.0, 16, 4);
        g().esp_y[s] = 0.25;
        g().mysp_y = c.sp_y;
        g().myac_y = c.ac_y;
        g().my_x0 = 320.0;
        g().my_y0 = c.prev_y;
        g().mycd[MC_CLIMB] = c.climb;
        g().mycd[MC_RIDE] = c.ride_minus ? -s : 0;
        keys(0, c.d, 0, 0, 0, c.u2);
        objects_vertical(g());
        EXPECT_EQ(g().mycd[MC_RIDE] == s, c.lands) << c.what;
        if (c.lands) {
            EXPECT_EQ(g().my_y, 382.0) << c.what;
            EXPECT_EQ(g().mysp_y, 0.25) << c.what;
        }
    }
}

// A stunned player lands on a platform or a block with a bounce: 70 % of
// each speed, the vertical one turned; what is then 1.0 across or 0.5 up
// and down at most dies out.
TEST_F(Movement, StunnedPlayerBouncesOffPlatformsAndBlocks) {
    struct Case {
        double sp_x, sp_y, out_x, out_y;
    } cases[] = {
        {2.0, 4.0, 1.4, -2.8},
        {1.4285714285714286, 0.7142857142857143, 0.0, 0.0},  // exactly 1.0 and 0.5
        {-1.5, 0.8, -1.05, -0.56},
    };
    for (int cls : {400, 460}) {
        for (const Case& c : cases) {
            place(320.0, 384.0, 1);
            int s = put(cls, 320.0, cls == 400 ? 400.0 : 404.0, 16, cls == 400 ? 4 : 8);
            g().mycd[MC_STATE] = 1050;
            g().mysp_x = c.sp_x;
            g().mysp_y = c.sp_y;
            g().my_y0 = 360.0;
            objects_vertical(g());
            SCOPED_TRACE(testing::Message() << cls << ": " << c.sp_x << ", " << c.sp_y);
            EXPECT_EQ(g().mycd[MC_RIDE], s);
            EXPECT_EQ(g().my_y, 382.0);
            EXPECT_NEAR(g().mysp_x, c.out_x, 1e-12);
            EXPECT_NEAR(g().mysp_y, c.out_y, 1e-12);
        }
    }
}

TEST_F(Movement, RidingCarriesOnlyALiveSlot) {
    place(320.0, 384.0, 1);
    int s = put(400, 320.0, 400.0, 16, 4);
    g().esp_x[s] = 1.5;
    g().mycd[MC_RIDE] = s;
    horizontal_step(g());
    EXPECT_EQ(g().my_x, 321.5);
    remove_object(g(), s);
    horizontal_step(g());
    EXPECT_EQ(g().my_x, 321.5);
    for (int ride : {(int)OBJ_MAX, 100000, -3}) {
        g().mycd[MC_RIDE] = ride;
        horizontal_step(g());
        EXPECT_EQ(g().my_x, 321.5);
    }
}

TEST_F(Movement, SolidBlockStandAndPushBelow) {
    place(320.0, 372.0, 1);  // 2 px into the block's top
    int s = put(460, 320.0, 400.0, 16, 16);
    g().esp_y[s] = 0.5;
    g().mysp_y = 3.0;
    objects_vertical(g());
    EXPECT_EQ(g().my_y, 370.0 + 0.5);
    EXPECT_EQ(g().mycd[MC_RIDE], s);
    EXPECT_EQ(g().mysp_y, 0.0);
    place(320.0, 425.0, 1);
    s = put(460, 320.0, 400.0, 16, 16);
    g().mysp_y = -3.0;
    objects_vertical(g());
    EXPECT_EQ(g().my_y, 431.0);
    EXPECT_EQ(g().mysp_y, 0.0);
    EXPECT_EQ(g().mycd[MC_RIDE], 0);
}

TEST_F(Movement, SideContacts) {
    struct Case {
        int cls, mode, hurt, invuln, life, state;
        double ex, sp_x0;
        double sp_x, sp_y;
        int state_after, life_after, invuln_after;
        double evx = 0.0;  // the object's own speed
    } cases[] = {
        {0, 0, 0, 0, 3, 0, 330, 1.0, -2.5, -1, 1, 2, 60},
        {0, 0, 0, 0, 3, 0, 310, 1.0, 2.5, -1, 1, 2, 60},
        {0, 0, 0, 0, 3, 0, 320, 1.0, 1.0, 0.0, 1, 2, 60},     // level: hurt, not moved
        {0, 0, 0, 0, 1, 0, 330, 1.0, -2.5, -1, 1000, 0, 60},  // fatal: knocked down
        {0, 0, 0, 5, 3, 0, 330, 1.0, 1.0, 0.0, 0, 3, 5},
        {0, 0, 7, 0, 3, 0, 330, 1.0, 1.0, 0.0, 0, 3, 0},
        {60, 21, 0, 0, 3, 0, 330, 1.0, 1.0, 0.0, 0, 3, 0},   // friendly at its post
        {60, 31, 0, 0, 3, 0, 330, 1.0, 1.0, 0.0, 0, 3, 0},   // keeper in its store
        {0, 0, 0, 0, 3, 1000, 330, 1.0, 1.0, 0.0, 1000, 3, 0},
        {55, 0, 0, 0, 0, 1600, 330, 1.0, -5, -8, 1000, -1, 60},  // the kick even when dead
        {503, 0, 0, 0, 20, 0, 330, -1.5, -1.5, 0.0, 1000, 10, 60},
        {503, 0, 0, 0, 20, 0, 330, -1.4, -1.4, 0.0, 0, 20, 0},
        {504, 0, 0, 0, 20, 0, 330, 1.5, 1.5, 0.0, 1000, 10, 60},
        {504, 0, 0, 0, 20, 0, 330, 1.4, 1.4, 0.0, 0, 20, 0},
        {511, 0, 0, 0, 20, 0, 330, 0.0, 0.0, 0.0, 1000, 10, 60, 0.5},   // moving into the player
        {511, 0, 0, 0, 20, 0, 330, 0.0, 0.0, 0.0, 0, 20, 0, 0.49},
        {512, 0, 0, 0, 20, 0, 330, 0.0, 0.0, 0.0, 1000, 10, 60, -0.5},
        {512, 0, 0, 0, 20, 0, 330, 0.0, 0.0, 0.0, 0, 20, 0, -0.49},
        {503, 0, 0, 0, 0, 1600, 330, -1.5, -1.5, 0.0, 1600, -10, 60},  // the dead stay dead
        {55, 0, 0, 0, 3, 0, 310, 1.0, 5, -8, 1000, 2, 60},              // kicked to the right
        {55, 0, 0, 0, 3, 0, 320, 1.0, 1.0, 0.0, 1000, 2, 60},           // level: not moved
        {55, 0, 9, 0, 3, 0, 330, 1.0, 1.0, 0.0, 0, 3, 0},               // a hurt fairy does not kick
        {0, 0, 0, 0, 0, 0, 330, 1.0, 1.0, 0.0, 0, 0, 0},                // no lives: no contact
        {0, 0, 0, 0, 3, 999, 330, 1.0, -2.5, -1, 1, 2, 60},             // recoiling still counts
        {79, 0, 0, 0, 3, 0, 330, 1.0, -2.5, -1, 1, 2, 60},              // the last creature class
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        int s = put(c.cls, c.ex, 384.0, 8, 6);
        g().econd[s][EC_MODE] = c.mode;
        g().econd[s][EC_HURT] = c.hurt;
        g().mycd[MC_INVULN] = c.invuln;
        g().mycd[MC_LIFE] = c.life;
        g().mycd[MC_STATE] = c.state;
        g().mysp_x = c.sp_x0;
        g().esp_x[s] = c.evx;
        sounds();
        objects_horizontal(g());
        bool hurt = c.invuln == 0 && c.invuln_after == 60;
        EXPECT_EQ(fmt_sounds(sounds()), hurt ? fmt_sounds({SE_HURT}) : "") << c.cls << " " << c.ex;
        EXPECT_DOUBLE_EQ(g().mysp_x, c.sp_x) << c.cls << " " << c.ex;
        EXPECT_DOUBLE_EQ(g().mysp_y, c.sp_y) << c.cls << " " << c.ex;
        EXPECT_EQ(g().mycd[MC_STATE], c.state_after) << c.cls << " " << c.ex;
        EXPECT_EQ(g().mycd[MC_LIFE], c.life_after) << c.cls << " " << c.ex;
        EXPECT_EQ(g().mycd[MC_INVULN], c.invuln_after) << c.cls << " " << c.ex;
    }
}

// A lit bomb or a hopper bomb picked up keeps its fuse as the held time;
// a stone beside it has none.
TEST_F(Movement, PickUpThenNoBomb) {
    for (int cls : {320, 308, 325}) {
        SCOPED_TRACE(cls);
        place(320.0, 384.0, 1);
        g().mycd[MC_BOMBS] = 3;
        g().mycd[MC_HELD_TIME] = 0;
        int a = put(cls, 322.0, 390.0, 4, 5);
        g().etime[a] = 50;
        int b = put(325, 318.0, 390.0, 6, 7);
        keys(0, 1, 0, 0, 1);
        objects_horizontal(g());
        place_bomb(g());
        EXPECT_EQ(g().mycd[MC_HELD], cls);
        EXPECT_EQ(g().mycd[MC_HELD_TIME], cls == 325 ? 0 : 50);
        EXPECT_EQ(g().mycd[MC_HELD_SIZE], 405);
        EXPECT_EQ(g().esw[a], 0);
        EXPECT_EQ(g().esw[b], 1);  // one thing per press
        EXPECT_EQ(g().key_d, 2);
        EXPECT_EQ(g().mycd[MC_BOMBS], 3);
        EXPECT_EQ(g().key1, 1);
        g().mycd[MC_HELD] = 0;
        remove_object(g(), b);
    }
    // a figure is carried lying
    place(320.0, 384.0, 1);
    int f = put(82, 322.0, 384.0, 8, 14);
    g().econd[f][EC_HP] = 4;
    g().econd[f][EC_HIT] = 7;
    keys(0, 1, 0, 0);
    objects_horizontal(g());
    EXPECT_EQ(g().mycd[MC_HELD], 382);
    EXPECT_EQ(g().mycd[MC_HELD_TIME], 1007);
    EXPECT_EQ(g().mycd[MC_HELD_HP], 4);
    EXPECT_EQ(g().mycd[MC_HELD_SIZE], 1105);
}

// Down pressed with empty hands, upright, free and allowed to carry: the
// resting things of 300..399 are carried as they are, the standing figures
// of 80..99 as 380..399.
TEST_F(Movement, PickUpGuardsAndClasses) {
    struct Case {
        int cls, key_d, held, hanging, state, no_carry;
        int held_after;
        const char* what;
    } cases[] = {
        {325, 1, 0, 0, 0, 0, 325, "a stone"},
        {325, 2, 0, 0, 0, 0, 0, "down held, not pressed"},
        {325, 1, 318, 0, 0, 0, 318, "hands full"},
        {325, 1, 0, 1, 0, 0, 0, "hanging"},
        {325, 1, 0, 0, 5, 0, 0, "recoiling"},
        {325, 1, 0, 0, 0, 1, 0, "carrying locked"},
        {300, 1, 0, 0, 0, 0, 300, "the first resting class"},
        {399, 1, 0, 0, 0, 0, 399, "the last resting class"},
        {80, 1, 0, 0, 0, 0, 380, "the first figure"},
        {99, 1, 0, 0, 0, 0, 399, "the last figure"},
        {100, 1, 0, 0, 0, 0, 0, "a class beyond the figures"},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        int s = put(c.cls, 322.0, 384.0, 6, 6);
        g().econd[s][EC_HURT] = 30;  // a creature-like class would not touch back
        g().mycd[MC_HELD] = c.held;
        g().mycd[MC_STATE] = c.state;
        g().no_carry = c.no_carry;
        if (c.hanging) g().myac_y = 0.0;
        keys(0, c.key_d, 0, 0);
        objects_horizontal(g());
        bool picked = c.held == 0 && c.held_after != 0;
        EXPECT_EQ(g().mycd[MC_HELD], c.held_after) << c.what;
        EXPECT_EQ(g().esw[s], picked ? 0 : 1) << c.what;
        EXPECT_EQ(g().key_d, picked ? 2 : c.key_d) << c.what;
    }
}

TEST_F(Movement, PlaceBombGuards) {
    struct Case {
        int key1, key_d, hanging, state, held, bombs;
        bool places;
        const char* what;
    } cases[] = {
        {1, 1, 0, 0, 0, 1, true, "the last bomb"},
        {2, 1, 0, 0, 0, 3, false, "decide held, not pressed"},
        {1, 0, 0, 0, 0, 3, false, "down not held"},
        {1, 1, 1, 0, 0, 3, false, "hanging"},
        {1, 1, 0, 5, 0, 3, false, "recoiling"},
        {1, 1, 0, 0, 325, 3, false, "hands full"},
        {1, 1, 0, 0, 0, 0, false, "no bombs"},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        g().mycd[MC_BOMBS] = c.bombs;
        g().mycd[MC_STATE] = c.state;
        g().mycd[MC_HELD] = c.held;
        if (c.hanging) g().myac_y = 0.0;
        keys(0, c.key_d, 0, 0, c.key1);
        place_bomb(g());
        EXPECT_EQ(live_of(120) >= 0, c.places) << c.what;
        EXPECT_EQ(g().mycd[MC_BOMBS], c.places ? c.bombs - 1 : c.bombs) << c.what;
        EXPECT_EQ(g().key1, c.places ? 2 : c.key1) << c.what;
    }
}

TEST_F(Movement, PlaceBomb) {
    place(320.0, 384.0, 1);
    g().mycd[MC_BOMBS] = 2;
    keys(0, 4, 0, 0, 1);
    place_bomb(g());
    int s = -1;
    for (int i = 0; i < OBJ_MAX; i++)
        if (g().esw[i] && g().eclass[i] == 120) s = i;
    ASSERT_GE(s, 0);
    EXPECT_EQ(g().e_y[s], 390.0);
    EXPECT_EQ(g().eac_y[s], 0.31);
    EXPECT_EQ(g().esize_x[s] * 100 + g().esize_y[s], 405);
    EXPECT_EQ(g().mycd[MC_BOMBS], 1);
    EXPECT_EQ(g().key1, 2);
    EXPECT_EQ(sounds(), std::vector<int>{SE_BOMB_SET});
}

TEST_F(Movement, FrozenObjectIsASolidSquare) {
    struct Case {
        double x;
        int frozen;
        double x_after, sp_after;
    } cases[] = {
        {330.0, 50, 326.0, 0.0},  {370.0, 50, 374.0, 0.0},   // pushed out on its own side
        {330.0, 999, 326.0, 0.0}, {330.0, 1000, 330.0, 2.0},  // 1..999 is frozen
    };
    for (const Case& c : cases) {
        place(c.x, 384.0, 1);
        int s = put(0, 350.0, 384.0, 4, 4);
        g().econd[s][EC_FROZEN] = c.frozen;
        g().econd[s][EC_HURT] = 30;  // no side contact from the creature itself
        g().mysp_x = 2.0;
        objects_horizontal(g());
        EXPECT_EQ(g().my_x, c.x_after) << c.x << " " << c.frozen;
        EXPECT_EQ(g().mysp_x, c.sp_after) << c.x << " " << c.frozen;
    }
}

// A block of half size 16 x 16 at (350, 384): the sideways push only acts
// on a player more than 16 px from its centre; the rest is left to the
// vertical pass.
TEST_F(Movement, SolidBlockSidePushLeavesTheMiddleAlone) {
    struct Case {
        double x, x_after;
    } cases[] = {{330.0, 326.0}, {333.99, 326.0}, {334.0, 334.0}, {366.0, 366.0},
                 {366.01, 374.0}, {350.0, 350.0}};
    for (const Case& c : cases) {
        place(c.x, 384.0, 1);
        put(460, 350.0, 384.0, 16, 16);
        g().mysp_x = 2.0;
        objects_horizontal(g());
        EXPECT_DOUBLE_EQ(g().my_x, c.x_after) << c.x;
        EXPECT_EQ(g().mysp_x, 2.0) << c.x;
    }
}

// A stunned player glances off a frozen square keeping 70 % of a small
// speed (no zeroing as in a bounce) and with its vertical speed turned.
TEST_F(Movement, StunnedPlayerGlancesOffAFrozenSquare) {
    place(330.0, 384.0, 1);
    int s = put(100, 350.0, 384.0, 4, 4);
    g().econd[s][EC_FROZEN] = 50;
    g().mycd[MC_STATE] = 1050;
    g().mysp_x = 0.9;
    g().mysp_y = 0.4;
    objects_horizontal(g());
    EXPECT_EQ(g().my_x, 326.0);
    EXPECT_DOUBLE_EQ(g().mysp_x, 0.63);
    EXPECT_DOUBLE_EQ(g().mysp_y, -0.28);
    // from above, the vertical pass puts a free player on its top
    place(350.0, 360.0, 1);
    s = put(100, 350.0, 384.0, 4, 4);
    g().econd[s][EC_FROZEN] = 50;
    g().mysp_y = 3.0;
    objects_vertical(g());
    EXPECT_EQ(g().my_y, 354.0);
    EXPECT_EQ(g().mysp_y, 0.0);
}

// A tornado lifts a player caught in its landing window; one the player was
// already inside of last frame gives no landing.
TEST_F(Movement, TornadoLifts) {
    struct Case {
        double prev_y;
        bool lands;
        double sp_after;
    } cases[] = {{360.0, true, 0.25}, {383.0, false, -1.5}};
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        int s = put(405, 320.0, 400.0, 16, 4);
        g().esp_y[s] = 0.25;
        g().mysp_y = 4.0;
        g().my_y0 = c.prev_y;
        objects_vertical(g());
        EXPECT_EQ(g().mycd[MC_RIDE] == s, c.lands) << c.prev_y;
        EXPECT_EQ(g().mysp_y, c.sp_after) << c.prev_y;
    }
}

TEST_F(Movement, DoorStateSkipsTheObjects) {
    place(320.0, 384.0, 1);
    put(0, 322.0, 384.0, 8, 6);
    g().mycd[MC_STATE] = 2010;
    objects_horizontal(g());
    EXPECT_EQ(g().mycd[MC_LIFE], 5);
}

}  // namespace
