// Tile contacts: landings on floors with fall damage and the stunned bounce,
// ceilings and placed blocks, springs, fake crates, conveyors, dropping into
// a hang, and the trap cells: arrow, beam and bomb crates and nests.
#include "objects/table.h"
#include "player/player.h"
#include "player/stretches.h"
#include "rooms/tiles.h"
#include "support/player_fixture.h"

namespace {

// Fixture for the tile-contact tests; its helper builds the common landing that several tests
// alter before calling player_tile_contacts.
class Tiles : public PlayerTest {
protected:
    // The player falling into the floor of row 13 (top edge y 400).
    void falling_onto_floor(double sp_y, int code = 1) {
        // The feet sit 14 px below y, so at y 390 they are already at 404, inside row 13, and one
        // contacts call resolves the landing at 400 - 14 = 386.
        place(320.0, 390.0, 1);
        // The code defaults to plain floor; the conveyor test passes its belt codes through here.
        floor_row(13, code);
        // Only the fall speed is set; callers adjust horizontal speed, state and counters
        // afterwards.
        g().mysp_y = sp_y;
    }
};

TEST_F(Tiles, LandsOnTheFloorAndLeavesItsRide) {
    falling_onto_floor(3.0);
    g().mysp_x = 2.0;
    // Any nonzero ride counter serves; the landing must reset it to 0.
    g().mycd[MC_RIDE] = 7;
    player_tile_contacts(g());
    EXPECT_EQ(g().my_y, 386.0);
    EXPECT_EQ(g().mysp_y, 0.0);
    EXPECT_EQ(g().mysp_x, 2.0);
    EXPECT_EQ(g().mycd[MC_RIDE], 0);
    EXPECT_EQ(g().mycd[MC_STATE], 0);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Tiles, FallDamageThresholds) {
    struct Case {
        int chr;
        double sp_y;
        int equip;
        bool hurt;
    } cases[] = {
        {0, 12.2, 0, false},   {0, 12.21, 0, true},  {2, 13.0, 0, true},
        {3, 5.5, 0, false},    {3, 5.51, 0, true},   {0, 5.51, 0, false},
        {3, 12.21, 0, true},   {0, 20.0, 100000000, false}, {3, 9.0, 100000000, false},
    };
    for (const Case& c : cases) {
        // The helper re-places the player for every case, so each row starts from the same
        // landing.
        falling_onto_floor(c.sp_y);
        g().mychar = c.chr;
        g().mycd[MC_EQUIP] = c.equip;
        // Life starts at 5, so a hurt landing shows as exactly 4.
        g().mycd[MC_LIFE] = 5;
        g().mysp_x = 2.0;
        // The result is dropped to clear sounds from earlier cases, so the checks below see only
        // this landing's.
        sounds();
        player_tile_contacts(g());
        SCOPED_TRACE(testing::Message() << "char " << c.chr << " speed " << c.sp_y);
        EXPECT_EQ(g().my_y, 386.0);
        EXPECT_EQ(g().mysp_y, 0.0);
        if (c.hurt) {
            // The hurt path sets state 1001 with the box of height 5, takes one life and plays the
            // fall-damage sound.
            EXPECT_EQ(g().mycd[MC_STATE], 1001);
            EXPECT_EQ(g().mysize_y, 5);
            EXPECT_EQ(g().mycd[MC_LIFE], 4);
            EXPECT_DOUBLE_EQ(g().mysp_x, 1.4);  // the stunned landing keeps 70 %
            EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_FALL_DAMAGE}));
        } else {
            EXPECT_EQ(g().mycd[MC_STATE], 0);
            EXPECT_EQ(g().mycd[MC_LIFE], 5);
            EXPECT_EQ(g().mysp_x, 2.0);
            EXPECT_TRUE(sounds().empty());
        }
    }
}

// A fall that hurts gives the state 1001, so the next frame makes no sparkles.
TEST_F(Tiles, FallDamageKnockDownHasNoSparkles) {
    // 13.0 exceeds character 0's limit of 12.2, so this landing hurts.
    falling_onto_floor(13.0);
    player_tile_contacts(g());
    ASSERT_EQ(g().mycd[MC_STATE], 1001);
    // The next frame's state step runs from state 1001; the check is that it leaves no live entity
    // of class 591.
    player_state_step(g());
    EXPECT_EQ(live_of(591), -1);
}

// A player already down in state 1050 bounces: both speeds are scaled by 0.7, the vertical one
// reversed, and a result smaller than 0.5 in size becomes 0. For example 2.0, 3.0 gives 1.4, -2.1,
// while 0.7 gives 0.49 and is zeroed.
TEST_F(Tiles, StunnedPlayerBouncesOffTheFloor) {
    struct Case {
        double sp_x, sp_y, out_x, out_y;
    } cases[] = {
        {2.0, 3.0, 1.4, -2.1},
        {0.7, 0.7, 0.0, 0.0},      // 0.49 in both: below 0.5
        {-1.0, 1.0, -0.7, -0.7},
        {0.72, 0.0, 0.504, 0.0},
        {-0.7, 3.0, 0.0, -2.1},     // -0.49: below 0.5 leftward too
        {2.0, 13.0, 1.4, -9.1},     // a hard fall while down does no damage
        {0.7142857142857143, 0.7142857142857143, 0.5, -0.5},  // exactly 0.5 stays
    };
    for (const Case& c : cases) {
        falling_onto_floor(c.sp_y);
        // State 1050 with box height 5 puts the feet 5 below y, so y 396 is 1 px inside the floor.
        g().mycd[MC_STATE] = 1050;
        g().mysize_y = 5;
        g().my_y = 396.0;
        g().mysp_x = c.sp_x;
        player_tile_contacts(g());
        // The snap uses that smaller box: 400 - 5 = 395.
        EXPECT_EQ(g().my_y, 395.0);
        EXPECT_NEAR(g().mysp_x, c.out_x, 1e-12);
        EXPECT_NEAR(g().mysp_y, c.out_y, 1e-12);
    }
}

// Row 10 is a ceiling (bottom edge y 336); the player's top is inside it.
TEST_F(Tiles, HeadBumpsAndPlacedBlocks) {
    struct Case {
        int code, state;
        double sp_y;
        bool breaks;
        double out_sp_y;
    } cases[] = {
        {1, 0, -4.0, false, 0.0},  {51, 0, -4.0, true, 0.0},   {52, 0, -1.01, true, 0.0},
        {51, 0, -1.0, false, 0.0}, {51, 1000, -4.0, false, 2.8}, {2, 5, -3.0, false, 2.1},
    };
    for (const Case& c : cases) {
        // The top, 14 above y, is at 332, inside the ceiling; the snap moves it to 336, giving y
        // 350.
        place(320.0, 346.0, 1);
        g().map[10][10] = c.code;
        g().mysp_y = c.sp_y;
        g().mysp_x = 1.0;
        g().mycd[MC_STATE] = c.state;
        sounds();
        player_tile_contacts(g());
        SCOPED_TRACE(testing::Message() << "code " << c.code << " speed " << c.sp_y);
        EXPECT_EQ(g().my_y, 350.0);
        EXPECT_NEAR(g().mysp_y, c.out_sp_y, 1e-12);
        // In a nonzero state the horizontal speed is also cut to 70 %.
        EXPECT_EQ(g().mysp_x, c.state > 0 ? 0.7 : 1.0);
        // A broken block spawns class 600 at the cell's centre (320, 320), which is 32 times the
        // cell indices.
        int spark = live_of(600);
        if (c.breaks) {
            EXPECT_EQ(g().map[10][10], 0);
            ASSERT_GE(spark, 0);
            EXPECT_EQ(g().e_x[spark], 320.0);
            EXPECT_EQ(g().e_y[spark], 320.0);
            EXPECT_EQ(g().esize_x[spark], 1);
            EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_BLOCK}));
        } else {
            EXPECT_EQ(g().map[10][10], c.code);
            EXPECT_EQ(spark, -1);
        }
    }
}

// A spring crate at (10, 13), top edge y 400.
TEST_F(Tiles, SpringThrowsThePlayerUp) {
    struct Case {
        double x, y;
        int climb, code;
        bool springs;
    } cases[] = {
        {320.0, 386.0, 0, 171, true},   // standing on it
        {320.0, 384.1, 0, 172, true},   // feet at 398.1
        {320.0, 384.0, 0, 171, false},  // feet at 398: not below 32j - 18
        {320.0, 386.0, 1, 171, false},  // climbing
        {320.0, 386.0, 0, 170, false},
        {296.5, 386.0, 0, 171, true},   // the box's edges overlap the cell's (304..336)
        {296.0, 386.0, 0, 171, false},
        {343.5, 386.0, 0, 171, true},
        {344.0, 386.0, 0, 171, false},
    };
    for (const Case& c : cases) {
        place(c.x, c.y, 1);
        g().map[10][13] = c.code;
        // The small downward speed is replaced by -8.5 on a throw, with gravity 0.31 set.
        g().mysp_y = 1.0;
        g().mycd[MC_CLIMB] = c.climb;
        sounds();
        player_tile_contacts(g());
        SCOPED_TRACE(testing::Message() << "y " << c.y << " code " << c.code);
        if (c.springs) {
            EXPECT_EQ(g().my_y, 386.0);
            EXPECT_EQ(g().mysp_y, -8.5);
            EXPECT_EQ(g().myac_y, 0.31);
            EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_THROW}));
        } else {
            // Only the absence of a throw is checked here.
            EXPECT_NE(g().mysp_y, -8.5);
        }
    }
}

// A fake crate in the player's own cell is removed on contact and does not block, so y stays 384.
TEST_F(Tiles, FakeCrateVanishes) {
    place(320.0, 384.0, 1);
    g().map[10][12] = TILE_FAKE_CRATE;
    player_tile_contacts(g());
    EXPECT_EQ(g().map[10][12], 0);
    EXPECT_EQ(g().my_y, 384.0);
    EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_FAKE_CRATE}));
}

// Code 37 adds 0.5 to the standing player's horizontal speed and 39 takes 0.5 away; 38 and 40
// leave it at 1.0.
TEST_F(Tiles, ConveyorsPushTheStandingPlayer) {
    struct Case {
        int code;
        double out;
    } cases[] = {{37, 1.5}, {39, 0.5}, {38, 1.0}, {40, 1.0}};
    for (const Case& c : cases) {
        falling_onto_floor(0.31, c.code);
        // At 386.01 the feet are 0.01 px inside the belt, as for a player standing on it.
        g().my_y = 386.01;
        g().mysp_x = 1.0;
        player_tile_contacts(g());
        EXPECT_EQ(g().mysp_x, c.out) << c.code;
    }
}

// Floor on the left (columns 0..10 of row 13) or on the right (10..41).
TEST_F(Tiles, DropIntoAHangFromEitherEdge) {
    struct Case {
        double x;
        bool floor_left;
        int key_d, no_hang;
        bool hangs;
        double hang_x;
        int ang;
        // Defaults let most rows omit the state and the fall speed.
        int state = 0;
        double sp_y = 2.0;
    } cases[] = {
        {342.0, true, 2, 0, true, 344.0, 2},   {340.0, true, 2, 0, true, 344.0, 2},
        {339.9, true, 2, 0, false, 0.0, 0},    {342.0, true, 1, 0, false, 0.0, 0},
        {342.0, true, 2, 1, false, 0.0, 0},    {298.0, false, 2, 0, true, 296.0, 0},
        {297.0, false, 2, 0, true, 296.0, 0},
        {343.9, true, 2, 0, true, 344.0, 2},   {296.1, false, 2, 0, true, 296.0, 0},
        {299.9, false, 2, 0, true, 296.0, 0},  {300.0, false, 2, 0, false, 0.0, 0},
        {342.0, true, 2, 0, false, 0.0, 0, 5, 0.5},  // recoiling: the bounce dies out, no hang
    };
    for (const Case& c : cases) {
        place(c.x, 390.0, 1);
        if (c.floor_left) fill(0, 13, 10, 13, 1);
        else fill(10, 13, MAP_W - 1, 13, 1);
        g().mysp_y = c.sp_y;
        g().mysp_x = 1.0;
        g().key_d = c.key_d;
        g().no_hang = c.no_hang;
        g().mycd[MC_STATE] = c.state;
        player_tile_contacts(g());
        SCOPED_TRACE(testing::Message() << "x " << c.x << " key_d " << c.key_d);
        if (c.hangs) {
            EXPECT_EQ(g().my_x, c.hang_x);
            // A hang sets y to 402, stops horizontal motion and switches gravity off.
            EXPECT_EQ(g().my_y, 402.0);
            EXPECT_EQ(g().myang, c.ang);
            EXPECT_EQ(g().mysp_x, 0.0);
            EXPECT_EQ(g().myac_y, 0.0);
        } else {
            EXPECT_EQ(g().my_x, c.x);
            // Without a hang the player simply lands at 386 with gravity 0.31 still on.
            EXPECT_EQ(g().my_y, 386.0);
            EXPECT_EQ(g().myac_y, 0.31);
        }
    }
}

// Real frames: walking right off the edge with down held from before hangs
// the player on the edge's face, and the hang holds on the next frames.
TEST_F(Tiles, WalkingOffAnEdgeWithDownHeldHangs) {
    place(300.0, 386.0, 1);
    fill(0, 13, 10, 13, 1);
    // The loop ends once gravity reads 0, the sign of a hang; the 40-frame cap keeps a failing run
    // from looping on.
    for (int f = 0; f < 40 && g().myac_y != 0.0; f++) {
        // Passing key_d + 1 keeps the down counter growing each frame, so down counts as held from
        // before.
        keys(0, g().key_d + 1, 0, 1);
        g().key_r = f + 1;
        player_update(g());
    }
    EXPECT_EQ(g().myac_y, 0.0);
    EXPECT_EQ(g().my_x, 344.0);
    EXPECT_EQ(g().my_y, 402.0);
    EXPECT_EQ(g().myang, 2);
    // With every key released for five frames, the hang must not slip.
    for (int f = 0; f < 5; f++) {
        keys(0, 0, 0, 0);
        player_update(g());
    }
    EXPECT_EQ(g().myac_y, 0.0);
    EXPECT_EQ(g().my_x, 344.0);
    EXPECT_EQ(g().my_y, 402.0);
}

// An arrow crate at (10, 12): the zones run 16..176 px on its side.
TEST_F(Tiles, ArrowCratesFireOnceAtAFastOrHangingPlayer) {
    struct Case {
        int code;
        double x, sp_x, ac_y;
        bool fires;
        int spent;
        double arrow_x, arrow_sp;
        // The default y 384 puts the player level with the crate's row.
        double y = 384.0;
    } cases[] = {
        {153, 400.0, 2.0, 0.31, true, 151, 352.0, 6.0},
        {154, 400.0, 0.0, 0.0, true, 152, 352.0, 6.0},    // hanging, still
        {153, 400.0, 1.4, 0.31, false, 153, 0.0, 0.0},    // walking slowly
        {153, 400.0, 1.5, 0.31, true, 151, 352.0, 6.0},   // fast from 1.5
        {155, 240.0, -1.5, 0.31, true, 151, 288.0, -6.0},
        {155, 240.0, -1.49, 0.31, false, 155, 0.0, 0.0},
        {153, 504.0, 2.0, 0.31, false, 153, 0.0, 0.0},    // box edge at 496
        {153, 503.9, 2.0, 0.31, true, 151, 352.0, 6.0},
        {155, 240.0, -2.0, 0.31, true, 151, 288.0, -6.0},
        {156, 240.0, 0.0, 0.0, true, 152, 288.0, -6.0},
        {155, 400.0, 2.0, 0.31, false, 155, 0.0, 0.0},    // behind it
        {153, 328.0, 2.0, 0.31, false, 153, 0.0, 0.0},    // the zone's near end, 336
        {153, 328.1, 2.0, 0.31, true, 151, 352.0, 6.0},
        {155, 312.0, -2.0, 0.31, false, 155, 0.0, 0.0},   // 304 on the left
        {155, 311.9, -2.0, 0.31, true, 151, 288.0, -6.0},
        // on the left the ten columns about the player end the reach before
        // the zone's far end (144) does: the crate's column comes in at 192
        {155, 191.9, -2.0, 0.31, false, 155, 0.0, 0.0},
        {155, 192.0, -2.0, 0.31, true, 151, 288.0, -6.0},
        {153, 400.0, 2.0, 0.31, false, 153, 0.0, 0.0, 362.0},  // the zone's rows 376..392
        {153, 400.0, 2.0, 0.31, true, 151, 352.0, 6.0, 362.1},
        {153, 400.0, 2.0, 0.31, false, 153, 0.0, 0.0, 406.0},
        {153, 400.0, 2.0, 0.31, true, 151, 352.0, 6.0, 405.9},
    };
    for (const Case& c : cases) {
        place(c.x, c.y, 1);
        g().map[10][12] = c.code;
        g().mysp_x = c.sp_x;
        g().myac_y = c.ac_y;
        sounds();
        player_tile_contacts(g());
        SCOPED_TRACE(testing::Message() << "code " << c.code << " at " << c.x << "," << c.y);
        EXPECT_EQ(g().map[10][12], c.spent);
        // Arrows are class 126, starting 32 px from the crate on the firing side at y 384, moving
        // at 6 with an upward speed of -2.
        int a = live_of(126);
        if (!c.fires) {
            EXPECT_EQ(a, -1);
            continue;
        }
        ASSERT_GE(a, 0);
        EXPECT_EQ(g().e_x[a], c.arrow_x);
        EXPECT_EQ(g().e_y[a], 384.0);
        EXPECT_EQ(g().esp_x[a], c.arrow_sp);
        EXPECT_EQ(g().esp_y[a], -2.0);
        EXPECT_EQ(g().eac_y[a], 0.31);
        EXPECT_EQ(g().etime[a], 7);
        EXPECT_EQ(g().esize_x[a], 10);
        EXPECT_EQ(g().esize_y[a], 4);
        EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_ARROW}));
    }
}

// Code 157 fires horizontally toward the player, 505 to the right and 506 to the left; 159 fires
// vertically, 507 down and 508 up, 32 px from the crate. A player level with the crate spends it
// without a beam, and a nonzero mcd stops it.
TEST_F(Tiles, BeamCratesFireTowardThePlayersSide) {
    struct Case {
        int code, mcd;
        double x, y;
        int beam;
        double bx, by;
        int sx, sy;
        bool spent;
    } cases[] = {
        {157, 0, 350.0, 384.0, 505, 352.0, 384.0, 0, 10, true},
        {158, 0, 290.0, 384.0, 506, 288.0, 384.0, 0, 10, true},
        {157, 0, 320.0, 384.0, -1, 0.0, 0.0, 0, 0, true},    // level: spent, no beam
        {157, 1, 350.0, 384.0, -1, 0.0, 0.0, 0, 0, false},   // cooling down
        {157, 0, 377.0, 384.0, -1, 0.0, 0.0, 0, 0, false},   // box edge at 369
        {159, 0, 320.0, 410.0, 507, 320.0, 416.0, 10, 0, true},
        {159, 0, 320.0, 360.0, 508, 320.0, 352.0, 10, 0, true},
        {159, 0, 320.0, 384.0, -1, 0.0, 0.0, 0, 0, true},
        {160, 0, 320.0, 410.0, -1, 0.0, 0.0, 0, 0, false},   // only 159 for the player
        {157, 0, 264.0, 384.0, -1, 0.0, 0.0, 0, 0, false},   // the zone's left end, 272
        {157, 0, 264.1, 384.0, 506, 288.0, 384.0, 0, 10, true},
        {157, 0, 350.0, 362.0, -1, 0.0, 0.0, 0, 0, false},   // its rows 376..392
        {157, 0, 350.0, 362.1, 505, 352.0, 384.0, 0, 10, true},
        {157, 0, 350.0, 406.0, -1, 0.0, 0.0, 0, 0, false},
        {157, 0, 350.0, 405.9, 505, 352.0, 384.0, 0, 10, true},
        {159, 0, 304.0, 410.0, -1, 0.0, 0.0, 0, 0, false},   // the column 312..328
        {159, 0, 304.1, 410.0, 507, 320.0, 416.0, 10, 0, true},
        {159, 0, 336.0, 410.0, -1, 0.0, 0.0, 0, 0, false},
        {159, 0, 335.9, 410.0, 507, 320.0, 416.0, 10, 0, true},
        {159, 0, 320.0, 446.0, -1, 0.0, 0.0, 0, 0, false},   // the rows 336..432
        {159, 0, 320.0, 445.9, 507, 320.0, 416.0, 10, 0, true},
        {159, 0, 320.0, 322.0, -1, 0.0, 0.0, 0, 0, false},
        {159, 0, 320.0, 322.1, 508, 320.0, 352.0, 10, 0, true},
    };
    for (const Case& c : cases) {
        place(c.x, c.y, 1);
        g().map[10][12] = c.code;
        g().mcd[10][12] = c.mcd;
        sounds();
        player_tile_contacts(g());
        SCOPED_TRACE(testing::Message() << "code " << c.code << " at " << c.x << "," << c.y);
        // Any trigger, with or without a beam, sets mcd to 1 and plays a click; an untriggered
        // cell keeps its value.
        EXPECT_EQ(g().mcd[10][12], c.spent ? 1 : c.mcd);
        EXPECT_EQ(fmt_sounds(sounds()), c.spent ? fmt_sounds({SE_CLICK}) : "");
        int b = -1;
        // The search stops at the first of classes 505 to 508 that has a live entity.
        for (int cls = 505; cls <= 508 && b < 0; cls++) b = live_of(cls);
        if (c.beam < 0) {
            EXPECT_EQ(b, -1);
            continue;
        }
        ASSERT_GE(b, 0);
        EXPECT_EQ(g().eclass[b], c.beam);
        EXPECT_EQ(g().e_x[b], c.bx);
        EXPECT_EQ(g().e_y[b], c.by);
        EXPECT_EQ(g().esize_x[b], c.sx);
        EXPECT_EQ(g().esize_y[b], c.sy);
        EXPECT_EQ(g().eac_y[b], 0.0);
    }
}

// The nest wakes only when a speed of size 1.5 or more meets an overlapping box. It then becomes
// TILE_NEST_SPENT and releases three class-6 entities without sound.
TEST_F(Tiles, NestReleasesThreeDashersAtAFastPlayer) {
    place(350.0, 384.0, 1);
    g().map[10][12] = TILE_NEST;
    player_tile_contacts(g());
    EXPECT_EQ(g().map[10][12], TILE_NEST);  // standing still
    // The nest is not re-placed, so each call must leave the same cell untouched.
    for (double sp : {1.49, -1.49}) {
        g().mysp_y = sp;
        player_tile_contacts(g());
        EXPECT_EQ(g().map[10][12], TILE_NEST) << sp;
    }
    place(350.0, 384.0, 1);  // falling at 1.5 is fast enough
    g().map[10][12] = TILE_NEST;
    g().mysp_y = 1.5;
    player_tile_contacts(g());
    EXPECT_EQ(g().map[10][12], TILE_NEST_SPENT);
    place(350.0, 384.0, 1);
    g().map[10][12] = TILE_NEST;
    g().mysp_y = -1.5;
    player_tile_contacts(g());
    EXPECT_EQ(g().map[10][12], TILE_NEST_SPENT);
    // The three start 8 px apart around the cell's centre x 320, with etime 0, 40 and 80, in slots
    // 10 to 12.
    const double xs[3] = {320.0, 328.0, 312.0};
    const int ages[3] = {0, 40, 80};
    for (int n = 0; n < 3; n++) {
        int s = 10 + n;
        EXPECT_EQ(g().eclass[s], 6);
        EXPECT_EQ(g().e_x[s], xs[n]);
        EXPECT_EQ(g().e_y[s], 384.0);
        EXPECT_EQ(g().etime[s], ages[n]);
        EXPECT_EQ(g().esize_x[s], 6);
        EXPECT_EQ(g().eac_y[s], 0.0);
        EXPECT_EQ(g().econd[s][EC_HP], 1);
    }
    EXPECT_TRUE(sounds().empty());
    // the zone reaches 32 px about the nest's centre: the box's left edge
    // must pass 352
    for (auto [x, spent] : {std::pair{359.9, true}, {360.0, false}}) {
        place(x, 384.0, 1);
        g().map[10][12] = TILE_NEST;
        // Horizontal speed 2.0 counts as fast too, so only the position decides: x 359.9 puts the
        // left edge at 351.9, just inside.
        g().mysp_x = 2.0;
        player_tile_contacts(g());
        EXPECT_EQ(g().map[10][12], spent ? TILE_NEST_SPENT : TILE_NEST) << x;
    }
}

// A bomb crate at (10, 13) beside a player standing on the next cell: feet
// at 400 reach below 399 and the left edge must pass 337, 17 px about the
// crate's centre.
TEST_F(Tiles, BombCrateExplodesWhenTouched) {
    struct Case {
        int code;
        double x;
        bool blows;
    } cases[] = {{169, 344.99, true}, {169, 345.0, false}, {170, 320.0, false}};
    for (const Case& c : cases) {
        place(c.x, 386.0, 1);
        g().map[10][13] = c.code;
        // The floor next to the crate lets the player at y 386 rest with feet at 400.
        g().map[11][13] = 1;
        player_tile_contacts(g());
        // The explosion is class 540 at the crate's centre (320, 416).
        int e = live_of(540);
        EXPECT_EQ(e >= 0, c.blows) << c.x;
        EXPECT_EQ(g().map[10][13], c.blows ? 0 : c.code);
        if (e < 0) continue;
        EXPECT_EQ(g().e_x[e], 320.0);
        EXPECT_EQ(g().e_y[e], 416.0);
        EXPECT_EQ(g().esize_x[e], 4);
        EXPECT_EQ(g().esize_y[e], 5);
    }
}

// Near the grid's corners the window reaches outside 0..41 x 0..33.
TEST_F(Tiles, WindowAtTheEdgesOfTheGrid) {
    // Off the left edge and below the bottom, the window finds nothing solid, so y stays 1060 even
    // while falling at 3.
    place(-10.0, 1060.0, 1);
    g().mysp_y = 3.0;
    player_tile_contacts(g());
    EXPECT_EQ(g().my_y, 1060.0);
    // At y 4 the top is at -10, inside corner cell (41, 0), whose bottom edge is 16; rising, the
    // head is pushed down to y 30.
    place(1320.0, 4.0, 1);
    g().map[41][0] = 1;
    g().mysp_y = -2.0;
    player_tile_contacts(g());
    EXPECT_EQ(g().my_y, 30.0);  // under the corner cell
}

}  // namespace
