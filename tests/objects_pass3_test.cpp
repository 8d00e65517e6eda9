// Pass 3: vertical steps, standing on blocks and platforms, contacts between
// objects, the explosion's blast and the spike shooters' triggers.
#include "game/state.h"
#include "objects/objects.h"
#include "support/objects_fixture.h"

namespace {

using Pass3 = ObjectsWorld;

// ---- blocks and platforms -----------------------------------------------------------

TEST_F(Pass3, LandingOnAOneWayPlatform) {
    // platform 416 at (640, 520), half 16 x 5: top face 515, widened 618..662
    struct Row { double x0, y0, y, sp; int cls; bool lands; } rows[] = {
        {640, 505, 505, 3, 125, true},     // from above
        {640, 508, 508, 0, 125, true},     // rested on it last frame: lands again
        {640, 508, 508, 0, 0, true},       // a creature too
        {612, 510, 510, 0.5, 125, false},  // came in from the side (within the 6 px)
        {609, 510, 510, 0.5, 125, true},   // just beyond the widening
        {640, 530, 518, -3, 125, false},   // rising
    };
    for (auto& r : rows) {
        put(3, 416, 640, 520, 0, 0, 16, 5);
        put(10, r.cls, 640, r.y, 0, r.sp, 8, 7, 0.31);
        g.e0_x[10] = r.x0;
        g.e0_y[10] = r.y0;
        object_pass3(g);
        EXPECT_EQ(g.econd[10][EC_RIDE], r.lands ? 3 : 0) << r.x0 << " " << r.y;
        if (r.lands) { EXPECT_EQ(g.e_y[10], 508) << r.x0 << " " << r.y; }
    }
    // a thing in flight bounces with 0.8 of its speed
    put(3, 416, 640, 520, 0, 0, 16, 5);
    put(10, 125, 640, 505, 0, 3, 8, 7, 0.31);
    object_pass3(g);
    EXPECT_DOUBLE_EQ(g.esp_y[10], -0.8 * 3.31);
    EXPECT_EQ(g.eclass[10], 125);
    // without gravity nothing lands
    put(10, 125, 640, 505, 0, 3, 8, 7, 0);
    object_pass3(g);
    EXPECT_EQ(g.econd[10][EC_RIDE], 0);
    // a slow one comes to rest there; from the age of 240 it is 10 again
    for (auto [age, after] : {std::pair{239, 239}, {240, 10}}) {
        put(3, 416, 640, 520, 0, 0, 16, 5);
        put(10, 125, 640, 508, 0, 0.1, 8, 7, 0.31);
        g.e0_x[10] = 640;
        g.e0_y[10] = 508;
        g.etime[10] = age;
        object_pass3(g);
        EXPECT_EQ(g.eclass[10], 325) << age;
        EXPECT_EQ(g.etime[10], after) << age;
    }
}

TEST_F(Pass3, RidingAMovingBlock) {
    put(3, 451, 640, 540, 2, 0, 16, 16);
    put(10, 325, 640, 517, 0, 0, 8, 7, 0.31);
    for (int frame = 0; frame < 3; frame++) {
        object_pass2(g);
        object_pass3(g);
        EXPECT_EQ(g.econd[10][EC_RIDE], 3) << frame;
        EXPECT_EQ(g.e_y[10], 517) << frame;
        EXPECT_EQ(g.esp_y[10], 0) << frame;
    }
    EXPECT_EQ(g.e_x[10], 644);  // carried from the second frame on
    EXPECT_EQ(g.e_x[3], 646);
    g.e_y[10] = 400;  // lifted off
    object_pass3(g);
    EXPECT_EQ(g.econd[10][EC_RIDE], 0);
}

TEST_F(Pass3, BlockRuleByClass) {
    // k under or on block 451 at (640, 540) half 16: top 524, bottom 556
    struct Row { int cls; double y, sp; double y_after, sp_after; int ride; } rows[] = {
        {0, 520, 1, 518, 0, 3},          // a creature stands
        {0, 560, -2, 562, 0, 0},         // bumps its head
        {11, 520, 1, 518, -1, 0},        // bouncers bounce and do not ride
        {452, 510, 1, 508, -1, 0},       // two blocks
        {456, 510, 1, 508, 0, 0},
        {125, 520, 3, 518, -2.4, 3},     // a thing in flight
    };
    for (auto& r : rows) {
        put(30, 451, 640, 540, 0, 0, 16, 16);  // above the mover: it does not push first
        int sy = r.cls >= 450 ? 16 : 6;
        put(10, r.cls, 640, r.y, 0, r.sp, 8, sy);
        object_pass3(g);
        EXPECT_DOUBLE_EQ(g.e_y[10], r.cls >= 450 ? 540 - 32 : r.y_after) << r.cls << " " << r.y;
        EXPECT_DOUBLE_EQ(g.esp_y[10], r.sp_after) << r.cls << " " << r.y;
        EXPECT_EQ(g.econd[10][EC_RIDE], r.ride ? 30 : 0) << r.cls << " " << r.y;
    }
    put(30, 451, 640, 540, 0, 0, 16, 16);
    put(10, 12, 640, 520, 0, 1, 8, 6);
    g.eang[10] = 1;
    object_pass3(g);
    EXPECT_EQ(g.eang[10], 3);
    put(10, 484, 640, 510, 0, -1, 16, 16);  // a crusher pushed off with force
    g.esp_y[10] = 2;
    g.eac_y[10] = 0.1;
    sounds();
    object_pass3(g);
    EXPECT_EQ(g.etime[10], 100);
    EXPECT_EQ(g.eac_y[10], 0);
    EXPECT_EQ(sounds(), std::vector<int>{SE_CRUSH});
}

// ---- contacts -----------------------------------------------------------------------------

TEST_F(Pass3, ThrownThingsHurtCreatures) {
    struct Row { int cls; double sx, sy; int etime, hurt; bool hit; } rows[] = {
        {0, 2, 0, 6, 0, true}, {0, -2, 0, 6, 0, true}, {0, 0, -2, 6, 0, true},
        {0, 1.9, 1.9, 6, 0, false}, {0, 2, 0, 5, 0, false}, {0, 2, 0, 6, 1, false},
        {3, 4, 0, 6, 0, false}, {51, 4, 0, 6, 0, false}, {80, 2, 0, 6, 0, true},
        {330, 4, 0, 6, 0, false},
    };
    for (auto& r : rows) {
        put(10, r.cls, 640, 512, 0, 0, 8, 6);
        g.econd[10][EC_HP] = 5;
        g.econd[10][EC_HURT] = r.hurt;
        put(20, 125, 645, 512, r.sx, r.sy, 8, 7);
        g.etime[20] = r.etime;
        g.mycd[MC_EQUIP] = 10000;  // the sword adds nothing to a thrown thing
        object_pass3(g);
        EXPECT_EQ(g.econd[10][EC_HIT], r.hit ? 1 : 0) << r.cls << " " << r.sx;
        EXPECT_EQ(g.econd[10][EC_HP], r.hit ? 3 : 5) << r.cls << " " << r.sx;
        EXPECT_EQ(g.esw[20], 1);
    }
    EXPECT_DOUBLE_EQ(g.esp_x[10], 0);
    put(10, 80, 640, 512, 0, 0, 8, 6);  // a figure is knocked along
    put(20, 125, 645, 512, 3, -2, 8, 7);
    object_pass3(g);
    EXPECT_DOUBLE_EQ(g.esp_x[10], 0.7 * 3);
    EXPECT_DOUBLE_EQ(g.esp_y[10], 0.7 * -2);
}

TEST_F(Pass3, ShotsHitCreatures) {
    // shot, target, sword -> hp lost, shot freed
    struct Row { int shot, cls, sword, lost; bool freed; } rows[] = {
        {553, 0, 0, 2, true}, {553, 0, 1, 3, true}, {551, 0, 0, 1, true},
        {553, 80, 0, 1, true}, {553, 80, 1, 2, true}, {405, 0, 0, 1, true},
        {348, 0, 0, 1, false}, {551, 325, 0, 0, true},
    };
    for (auto& r : rows) {
        put(10, r.cls, 640, 512, 0, 0, 8, 6);
        g.econd[10][EC_HP] = 5;
        put(20, r.shot, 645, 512, 3, 0, 7, 7);
        g.mycd[MC_EQUIP] = r.sword ? 10000 : 20000;
        object_pass3(g);
        EXPECT_EQ(5 - g.econd[10][EC_HP], r.lost) << r.shot << " " << r.cls;
        EXPECT_EQ(g.esw[20], r.freed && r.cls < 100 ? 0 : 1) << r.shot << " " << r.cls;
        if (r.cls == 80) { EXPECT_DOUBLE_EQ(g.esp_x[10], 0.8 * 3); }
    }
    put(10, 0, 640, 512, 0, 0, 8, 6);  // a shot not yet started passes through
    put(20, 551, 645, 512, 3, 0, 7, 7);
    g.etime[20] = -1;
    object_pass3(g);
    EXPECT_EQ(g.econd[10][EC_HIT], 0);
    EXPECT_EQ(g.esw[20], 1);
}

TEST_F(Pass3, KickingFairyDodgesShotsItFaces) {
    for (int ang : {2, 0}) {
        put(10, 55, 640, 512, 0, 0, 8, 13);
        g.eang[10] = ang;
        g.econd[10][EC_HP] = 3;
        put(20, 551, 630, 512, 3, 0, 7, 7);  // flying right
        object_pass3(g);
        EXPECT_EQ(g.esw[20], 0);
        EXPECT_EQ(g.esp_y[10], -1.5);
        if (ang == 2) {
            EXPECT_EQ(g.e_x[10], 646);
            EXPECT_EQ(g.econd[10][EC_HP], 3);
        } else {
            EXPECT_EQ(g.e_x[10], 640);
            EXPECT_EQ(g.econd[10][EC_HP], 2);
            EXPECT_DOUBLE_EQ(g.esp_x[10], 2.4);
        }
    }
    // and kicks a resting thing
    put(10, 55, 640, 512, 0, 0, 8, 13);
    put(20, 325, 650, 512, 0.4, 0, 8, 7);
    sounds();
    object_pass3(g);
    EXPECT_EQ(g.eclass[20], 125);
    EXPECT_EQ(g.esp_x[20], 4);
    EXPECT_EQ(g.esp_y[20], -6);
    EXPECT_EQ(g.etime[20], 0);
    EXPECT_EQ(sounds(), std::vector<int>{SE_THROW});
}

TEST_F(Pass3, DollThatCannotHitTheKickingFairyIsKicked) {
    // the doll is both a shot and a resting thing: when the shot row does not
    // hold for the pair, the kick row still may
    struct Row { int hit, doll_age; bool kicked; } rows[] = {
        {0, 0, false},   // it strikes the fairy like a shot and stays a doll
        {1, 0, true},    // the fairy is already hit in this pass
        {0, -1, true},   // a doll whose age is still negative
    };
    for (auto& r : rows) {
        put(10, 55, 640, 512, 0, 0, 8, 13);
        g.eang[10] = 0;
        g.econd[10][EC_HP] = 3;
        g.econd[10][EC_HIT] = r.hit;
        put(20, 348, 650, 512, 0, 0, 5, 8);
        g.etime[20] = r.doll_age;
        sounds();
        object_pass3(g);
        EXPECT_EQ(g.esw[20], 1) << r.hit << " " << r.doll_age;
        EXPECT_EQ(g.eclass[20], r.kicked ? 148 : 348) << r.hit << " " << r.doll_age;
        EXPECT_EQ(g.econd[10][EC_HP], r.kicked ? 3 : 2) << r.hit << " " << r.doll_age;
        if (r.kicked) {
            EXPECT_EQ(g.esp_x[20], 4);
            EXPECT_EQ(g.esp_y[20], -6);
            EXPECT_EQ(g.etime[20], 0);
            EXPECT_EQ(sounds(), std::vector<int>{SE_THROW});
        }
    }
}

TEST_F(Pass3, IceShotFreezesThenBreaks) {
    put(10, 0, 640, 512, 0, 0, 8, 6);
    g.econd[10][EC_HP] = 5;
    put(20, 552, 645, 512, 3, 0, 10, 10);
    object_pass3(g);
    EXPECT_EQ(g.econd[10][EC_FROZEN], 1);
    EXPECT_EQ(g.esw[20], 0);
    EXPECT_EQ(g.econd[10][EC_HP], 5);
    put(20, 552, 645, 512, 3, 0, 10, 10);
    g.mycd[MC_EQUIP] = 10000;
    object_pass3(g);
    EXPECT_EQ(g.econd[10][EC_FROZEN], 0);
    EXPECT_EQ(g.econd[10][EC_HP], 2);
    EXPECT_EQ(sounds(), (std::vector<int>{SE_FREEZE, SE_ICE_BREAK}));
    put(10, 330, 640, 512, 0, 0, 7, 7);  // a frozen good flies off
    g.econd[10][EC_FROZEN] = 40;
    put(20, 552, 645, 512, -3, 0, 10, 10);
    object_pass3(g);
    EXPECT_EQ(g.eclass[10], 130);
    EXPECT_DOUBLE_EQ(g.esp_x[10], -2.4);
    EXPECT_EQ(g.esp_y[10], -1.5);
}

TEST_F(Pass3, SpikesAndBeams) {
    struct Row { int trap; double tx, ty; int sx, sy; double ksx, ksy; bool hit; } rows[] = {
        {501, 640, 520, 9, 5, 0, 2.5, true},    // falling onto upward spikes
        {501, 640, 520, 9, 5, 0, 2, false},
        {501, 648, 514, 9, 5, 2, 0, false},     // walking into it from the side
        {502, 640, 504, 9, 5, 0, -2.5, true},
        {503, 630, 512, 5, 9, -2, 0, true},
        {504, 650, 512, 5, 9, 2, 0, true},
        {505, 640, 512, 2, 10, 0, 0, false},    // a beam not yet grown
        {505, 640, 512, 3, 3, 0, 0, true},
        {508, 640, 512, 3, 3, 0, 0, true},
    };
    for (auto& r : rows) {
        put(10, 0, 640, 512, r.ksx, r.ksy, 8, 6);
        put(20, r.trap, r.tx, r.ty, 0, 0, r.sx, r.sy);
        g.e_y[10] = 512 - r.ksy;  // after its step it stands at 512
        object_pass3(g);
        EXPECT_EQ(g.econd[10][EC_HIT], r.hit ? 1 : 0) << r.trap << " " << r.ksy;
        EXPECT_EQ(g.econd[10][EC_HP], r.hit ? -10 : 0) << r.trap << " " << r.ksy;
    }
    put(10, 80, 640, 512, 0, 0, 8, 6);  // a figure is thrown by the beam
    put(20, 506, 640, 512, 0, 0, 4, 10);
    object_pass3(g);
    EXPECT_EQ(g.esp_x[10], -5);
    EXPECT_EQ(g.esp_y[10], -4);
}

TEST_F(Pass3, ExplosionBlast) {
    // what stands how far from a fresh explosion at (640, 512)
    struct Row { int cls; double dx; int cls_after; bool alive; bool hit; double sx; } rows[] = {
        {0, 50, 0, true, false, 0},        // exactly 50 px: nothing
        {0, 49.9, 0, true, true, 0},       // an enemy is hit, not blown
        {80, -30, 80, true, true, -8},     // a figure is hit and blown
        {501, 30, 501, false, false, 0},   // traps and platforms are destroyed
        {416, 30, 416, false, false, 0},
        {481, 30, 481, false, false, 0},
        {405, 30, 405, true, false, 0},    // the tornado survives
        {330, 30, 130, true, false, 8},    // a good flies off
        {300, 30, 300, true, false, 8},    // gold is thrown but stays
        {200, -30, 200, true, false, -8},  // a pickup stays a pickup
        {540, 30, 540, true, false, 0},
    };
    for (auto& r : rows) {
        put(20, 540, 640, 512, 0, 0, 4, 5);
        g.etime[20] = 1;
        put(10, r.cls, 640 + r.dx, 512, 0, 0, 8, 6);
        object_pass3(g);
        EXPECT_EQ(g.eclass[10], r.cls_after) << r.cls;
        EXPECT_EQ(g.esw[10], r.alive ? 1 : 0) << r.cls;
        EXPECT_EQ(g.econd[10][EC_HP], r.hit ? -10 : 0) << r.cls;
        EXPECT_EQ(g.esp_x[10], r.sx) << r.cls;
        if (r.sx != 0) { EXPECT_EQ(g.esp_y[10], -8) << r.cls; }  // level with it: up
    }
    put(20, 540, 640, 512, 0, 0, 4, 5);  // only in its first frame
    g.etime[20] = 2;
    put(10, 0, 660, 512, 0, 0, 8, 6);
    object_pass3(g);
    EXPECT_EQ(g.econd[10][EC_HIT], 0);
}

TEST_F(Pass3, ThingsInFlightSetOffSpikeShooters) {
    struct Row { int cls; double ac; double kx, ky; bool starts; } rows[] = {
        {509, -0.1, 643, 550, true}, {509, -0.1, 650, 550, false},  // beside the lane
        {509, -0.1, 643, 586, false},                               // 160 px below
        {509, 0.1, 643, 550, false},                                // already falling
        {510, 0.1, 643, 270, true}, {511, -0.1, 700, 418, true}, {512, 0.1, 580, 418, true},
    };
    for (auto& r : rows) {
        put(20, r.cls, 640, 420, 0, 0, 9, 5);
        g.econd[20][EC_FROZEN] = 5;  // frozen: it takes no step of its own here
        if (r.cls <= 510) g.eac_y[20] = r.ac;
        else g.eac_x[20] = r.ac;
        put(10, 125, r.kx, r.ky, 0, 0, 2, 6);
        object_pass3(g);
        double sp = r.cls <= 510 ? g.esp_y[20] : g.esp_x[20];
        EXPECT_EQ(sp != 0, r.starts) << r.cls << " " << r.kx << " " << r.ky;
    }
}

TEST_F(Pass3, FrozenObjectsHangButAreStillPushed) {
    put(10, 0, 640, 500, 0, 3, 8, 6, 0.31);
    g.econd[10][EC_FROZEN] = 10;
    object_pass3(g);
    EXPECT_EQ(g.e_y[10], 500);
    EXPECT_EQ(g.esp_y[10], 3);
    EXPECT_EQ(g.e0_y[10], 500);
}

}  // namespace
