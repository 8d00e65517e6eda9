// Pass 1's head: removal, keeper return, activity window and age, the hit
// sequence with its sparkles, drops and kill log, knock-down and get-up.
#include "game/state.h"
#include "objects/objects.h"
#include "objects/pass1.h"
#include "objects/hits.h"
#include "platform/headless.h"
#include "support/objects_fixture.h"

namespace {

using Pass1 = ObjectsWorld;

TEST_F(Pass1, RemovalRules) {
    // camera (640, 512): screen rectangle 320..960 by 272..752
    struct Row { int cls; double x, y; bool removed; } rows[] = {
        {325, 640, 1088, false},    // exactly on the line stays
        {325, 640, 1088.1, true},   // below the map, also outside the window
        {325, 1200, 1100, true},
        {551, 960, 512, false},     // a shot 320 px across stays
        {551, 960.1, 512, true},    // beyond the screen, though still in the window
        {539, 640, 271.9, true},
        {405, 640, 752.5, true},    // the tornado too
        {404, 960.5, 512, false},   // other kinds stay
        {538, 960.5, 512, false},
    };
    for (auto& r : rows) {
        put(10, r.cls, r.x, r.y);
        pass1_head(g, 10);
        EXPECT_EQ(g.esw[10], r.removed ? 0 : 1) << r.cls << " " << r.x << " " << r.y;
    }
}

TEST_F(Pass1, BigBallFliesOnOutsideTheWindowUntilFarAway) {
    put(10, 564, 640 + 400, 512, 3, -1, 32, 32);
    g.eac_x[10] = 0.5;
    EXPECT_FALSE(pass1_head(g, 10));
    EXPECT_EQ(g.e0_x[10], 1040);
    EXPECT_EQ(g.esp_x[10], 3.5);
    EXPECT_EQ(g.e_x[10], 1043.5);
    EXPECT_EQ(g.e_y[10], 511);
    EXPECT_EQ(g.esw[10], 1);
    put(10, 564, 640 + 515, 1100, 6, 0, 32, 32);  // below 1088 does not remove it
    pass1_head(g, 10);
    EXPECT_EQ(g.esw[10], 0);                       // 1100 > cam_y + 440 does
    put(10, 564, 640 + 510, 900, 6, 0, 32, 32);
    pass1_head(g, 10);
    EXPECT_EQ(g.e_x[10], 1156);  // 516: still within 520
    EXPECT_EQ(g.esw[10], 1);
    pass1_head(g, 10);
    EXPECT_EQ(g.esw[10], 0);
    put(10, 564, 700, 500, 6, 0, 32, 32);  // inside the window it waits for passes 2 and 3
    EXPECT_TRUE(pass1_head(g, 10));
    EXPECT_EQ(g.e_x[10], 700);
}

TEST_F(Pass1, ActivityWindowIsStrict) {
    struct Row { double dx, dy; bool inside; } rows[] = {
        {352, 0, false}, {351.9, 0, true}, {-352, 0, false}, {-351.9, 0, true},
        {0, -304, false}, {0, -303.9, true}, {0, 272, false}, {0, 271.9, true},
    };
    for (auto& r : rows) {
        put(10, 325, 640 + r.dx, 512 + r.dy);
        EXPECT_EQ(pass1_head(g, 10), r.inside) << r.dx << " " << r.dy;
        EXPECT_EQ(g.etime[10], r.inside ? 21 : 20);
    }
}

TEST_F(Pass1, FrozenObjectNeitherAgesNorCounts) {
    put(10, 0, 640, 512);
    g.econd[10][EC_FROZEN] = 5;
    g.econd[10][EC_HIT] = 7;
    g.econd[10][EC_HURT] = 12;
    EXPECT_FALSE(pass1_head(g, 10));
    EXPECT_EQ(g.etime[10], 20);
    EXPECT_EQ(g.econd[10][EC_HIT], 7);
    EXPECT_EQ(g.econd[10][EC_HURT], 12);
}

TEST_F(Pass1, EnemyHitSequenceTimeline) {
    put(10, 0, 640, 512);
    g.econd[10][EC_HP] = 3;
    hit_creature(g, 10, 1);
    // frame: EC_HIT, EC_HURT after the head
    struct Row { int frame, hit, hurt; } rows[] = {
        {1, 2, 29}, {2, 3, 28}, {30, 31, 0}, {58, 59, 0}, {59, 0, 0}, {60, 0, 0},
    };
    int frame = 0;
    for (auto& r : rows) {
        while (frame < r.frame) { pass1_head(g, 10); frame++; }
        EXPECT_EQ(g.econd[10][EC_HIT], r.hit) << r.frame;
        EXPECT_EQ(g.econd[10][EC_HURT], r.hurt) << r.frame;
    }
    EXPECT_EQ(sounds(), std::vector<int>{SE_HIT});
    EXPECT_EQ(g.esw[10], 1);
    EXPECT_EQ(g.s_down[0], -1);
}

TEST_F(Pass1, DefeatSparklesDropAndKillLog) {
    // slot, class, stage -> sparkles, drop class (-1 none)
    struct Row { int slot, cls, size_x, stage, sparkles, drop; } rows[] = {
        {10, 0, 8, 3, 5, 234},
        {11, 0, 8, 3, 5, 235},     // odd slot
        {10, 6, 6, 101, 3, -1},    // chaos floor: no drop
        {10, 1, 8, -5, 5, -1},     // user-map room
        {10, 3, 7, 12, 4, 236},    // fast walker: the larger point item
        {10, 15, 3, 3, 0, 234},    // half width 3: no sparkles
        {10, 15, 4, 3, 1, 234},
        {10, 0, 8, 99, 5, 234},    // the last of the floors that drop
        {10, 0, 8, 100, 5, -1},
    };
    for (auto& r : rows) {
        GameState& w = g;
        for (int s = 0; s < OBJ_MAX; s++) w.esw[s] = 0;
        w.stage = r.stage;
        w.e_next = 100;
        w.kill_total = 4;
        w.s_down_n = 2;
        put(r.slot, r.cls, 640, 512, 0, 0, r.size_x, 6);
        hit_creature(g, r.slot, 1);
        pass1_head(g, r.slot);
        EXPECT_EQ(g.esw[r.slot], 0) << r.cls;
        EXPECT_EQ(count(591), r.sparkles) << r.cls;
        if (r.drop >= 0) {
            int d = find(r.drop);
            ASSERT_GE(d, 0) << r.cls;
            EXPECT_EQ(g.eac_y[d], 0.31);
            EXPECT_EQ(g.esize_x[d], r.drop == 236 ? 8 : 6);
        }
        EXPECT_EQ(count(234) + count(235) + count(236), r.drop >= 0 ? 1 : 0) << r.cls;
        EXPECT_EQ(g.s_down[2], r.cls);
        EXPECT_EQ(g.s_down_n, 3);
        EXPECT_EQ(g.kill_total, 5);
        int s = find(591);
        if (s < 0) continue;
        EXPECT_EQ(g.eac_y[s], 0.1);
        EXPECT_EQ(g.esize_x[s], 4);
        EXPECT_EQ(g.e_x[s], 640);
    }
    // Each sparkle, then the drop, draws its x speed, then its y speed:
    // 0.1 k - 4 for k in 0..80.
    for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
    g.stage = 3;
    g.e_next = 100;
    put(10, 0, 640, 512, 0, 0, 5, 6);  // two sparkles
    hit_creature(g, 10, 1);
    HeadlessScriptDraws(HeadlessDrawCount(), {0, 80, 80, 0, 40, 41});
    pass1_head(g, 10);
    const double spread[3][3] = {{591, -4, 4}, {591, 4, -4}, {234, 0, 0.1}};
    for (int n = 0; n < 3; n++) {
        EXPECT_EQ(g.eclass[100 + n], spread[n][0]) << n;
        EXPECT_NEAR(g.esp_x[100 + n], spread[n][1], 1e-12) << n;
        EXPECT_NEAR(g.esp_y[100 + n], spread[n][2], 1e-12) << n;
    }
}

TEST_F(Pass1, KillLogRingLeavesTheLastEntryEmpty) {
    g.s_down_n = 497;
    for (int n = 0; n < 3; n++) log_kill(g, 100 + n);
    EXPECT_EQ(g.s_down[497], 100);
    EXPECT_EQ(g.s_down[498], 101);
    EXPECT_EQ(g.s_down[0], 102);
    EXPECT_EQ(g.s_down[499], -1);
    EXPECT_EQ(g.s_down_n, 1);
    EXPECT_EQ(g.kill_total, 3);
    g.s_down_n = 499;  // never written by the game; kept inside the ring
    log_kill(g, 7);
    EXPECT_EQ(g.s_down[0], 7);
    EXPECT_EQ(g.s_down[499], -1);
}

TEST_F(Pass1, WeakeningOfArmouredCreatures) {
    // class, hp after the hit -> removed, kill entries, sparkles
    struct Row { int cls, hp; bool removed; int kills; } rows[] = {
        {8, 31, false, 0}, {8, 30, false, 1}, {8, 20, false, 1}, {11, 19, false, 0},
        {12, 0, true, 1}, {8, 0, true, 1}, {0, 25, false, 0},
        {0, 1, false, 0}, {0, 0, true, 1},  // one hit point left survives
    };
    for (auto& r : rows) {
        for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
        g.kill_total = 0;
        put(10, r.cls, 640, 512, 0, 0, 10, 11);
        g.econd[10][EC_HP] = r.hp;
        g.econd[10][EC_HIT] = 1;
        pass1_head(g, 10);
        EXPECT_EQ(g.esw[10], r.removed ? 0 : 1) << r.cls << " " << r.hp;
        EXPECT_EQ(g.kill_total, r.kills) << r.cls << " " << r.hp;
        EXPECT_EQ(count(591), r.kills ? 7 : 0) << r.cls << " " << r.hp;
        EXPECT_EQ(g.econd[10][EC_HURT], 29);
    }
}

TEST_F(Pass1, FinalBossOnTheLastFloor) {
    g.stage = 25;
    g.cam_y = 700;
    put(2, 49, 640, 700, 0, 0, 32, 32);
    hit_creature(g, 2, 30);
    sounds();
    g.e_next = 100;
    // After the 29 sparkles' draws each drop draws x, y (0.1 k - 4 for k in
    // 0..80) and its kind: 234 or 235.
    HeadlessScriptDraws(HeadlessDrawCount() + 58, {80, 0, 1, 0, 80, 0});
    pass1_head(g, 2);
    EXPECT_EQ(g.eclass[129], 235);
    EXPECT_NEAR(g.esp_x[129], 4, 1e-12);
    EXPECT_NEAR(g.esp_y[129], -4, 1e-12);
    EXPECT_EQ(g.eclass[130], 234);
    EXPECT_NEAR(g.esp_x[130], -4, 1e-12);
    EXPECT_NEAR(g.esp_y[130], 4, 1e-12);
    EXPECT_EQ(g.esize_x[130], 6);
    EXPECT_EQ(g.esw[2], 0);
    EXPECT_EQ(count(591), 29);
    EXPECT_EQ(count(234) + count(235), 50);
    EXPECT_EQ(count(603), 1);
    int key = find(324);
    ASSERT_GE(key, 0);
    EXPECT_EQ(g.eac_y[key], 0.31);
    EXPECT_EQ(g.esize_x[key], 6);
    EXPECT_EQ(sounds(), (std::vector<int>{SE_HIT, SE_BOSS_DEFEATED}));
    EXPECT_EQ(g.s_down[0], 49);
}

TEST_F(Pass1, KeeperHitAtItsPostTurnsHostileAndGetsUp) {
    put(10, 51, 640, 500, 0, 0, 8, 13);
    g.econd[10][EC_HP] = 30;
    g.econd[10][EC_MODE] = 30;
    hit_creature(g, 10, 1);
    pass1_head(g, 10);
    EXPECT_EQ(g.shop_angry, 1);
    EXPECT_EQ(g.econd[10][EC_MODE], 51);
    EXPECT_EQ(g.etime[10], 0);  // reset by the knock-down, after the age
    EXPECT_EQ(g.eclass[10], 151);
    EXPECT_EQ(g.esize_x[10], 11);
    EXPECT_EQ(g.esize_y[10], 5);
    EXPECT_EQ(g.econd[10][EC_HIT], 141);
    g.eclass[10] = 351;  // it came to rest lying
    g.e_y[10] = 508.7;
    for (int n = 0; n < 58; n++) pass1_head(g, 10);
    EXPECT_EQ(g.eclass[10], 351);
    pass1_head(g, 10);  // the 60th counted frame
    EXPECT_EQ(g.eclass[10], 51);
    EXPECT_EQ(g.e_y[10], 512);
    EXPECT_EQ(g.esize_x[10], 8);
    EXPECT_EQ(g.esize_y[10], 13);
    EXPECT_EQ(g.esp_y[10], -1.5);
    EXPECT_EQ(g.econd[10][EC_HIT], 0);
    hit_creature(g, 10, 1);  // hit again: only knocked down
    pass1_head(g, 10);
    EXPECT_EQ(g.econd[10][EC_MODE], 51);
    EXPECT_EQ(g.eclass[10], 151);
}

TEST_F(Pass1, CharactersKnockedDown) {
    // class, mode, hp -> mode after, gets up after 199 frames
    struct Row { int cls, mode, hp, mode_after; bool gets_up; int shrine; } rows[] = {
        {52, 21, 5, 51, true, 1},
        {54, 1, 2, 0, true, 0},     // fairies lose their mode
        {54, 1, 0, 0, false, 0},    // at 0 hit points it stays down for good
        {54, 1, 1, 0, true, 0},
        {99, 1, 5, 1, true, 0},     // the last character class
        {80, 20, 5, 0, true, 0},    // a figure at its post
        {80, 1, 5, 1, true, 0},
    };
    for (auto& r : rows) {
        g.shrine_angry = 0;
        put(10, r.cls, 640, 500, 0, 0, 8, 14);
        g.econd[10][EC_MODE] = r.mode;
        g.econd[10][EC_HP] = r.hp;
        g.econd[10][EC_HIT] = 1;
        pass1_head(g, 10);
        EXPECT_EQ(g.eclass[10], r.cls + 100) << r.cls;
        EXPECT_EQ(g.econd[10][EC_MODE], r.mode_after) << r.cls;
        EXPECT_EQ(g.shrine_angry, r.shrine) << r.cls;
        int frames = r.cls == 52 ? 59 : 198;
        for (int n = 0; n < frames - 1; n++) pass1_head(g, 10);
        EXPECT_EQ(g.eclass[10], r.cls + 100) << r.cls;
        pass1_head(g, 10);
        EXPECT_EQ(g.eclass[10], r.gets_up ? r.cls : r.cls + 100) << r.cls;
        EXPECT_EQ(g.econd[10][EC_HIT], 0) << r.cls;
    }
}

TEST_F(Pass1, HostileKeeperComesBackNearThePlayer) {
    cells(0, 0, 41, 33, 1);
    cells(10, 5, 30, 20, 0);  // an open room with a floor at row 21
    g.my_cx = 20;
    g.my_cy = 15;
    put(10, 52, 640 + 301, 512, 0, 2, 8, 14);
    g.econd[10][EC_HP] = 3;
    g.econd[10][EC_MODE] = 51;
    int tries = 0;
    while (g.e_x[10] == 941 && tries < 500) {
        pass1_head(g, 10);
        tries++;
    }
    ASSERT_LT(tries, 500);
    int c = (int)g.e_x[10] / 32, r = (int)g.e_y[10] / 32;
    EXPECT_EQ(g.e_x[10], 32 * c);
    EXPECT_EQ(g.e_y[10], 32 * r);
    EXPECT_EQ(r, 20);  // the only open cells with ground below
    EXPECT_EQ(g.esp_y[10], 0.31);
    EXPECT_EQ(sounds().back(), SE_THROW);
    // beyond 300 px across or 220 px up or down (camera (640, 512)),
    // hostile and with hit points left: it comes back; else it stays
    struct Row { double x, y; int hp, mode; bool comes; } rows[] = {
        {940, 512, 3, 51, false}, {340, 512, 3, 51, false}, {339, 512, 3, 51, true},
        {640, 732, 3, 51, false}, {640, 733, 3, 51, true},  {640, 292, 3, 51, false},
        {640, 291, 3, 51, true},  {941, 512, 3, 20, false}, {941, 512, 0, 51, false},
        {941, 512, 1, 51, true},
    };
    for (auto& r : rows) {
        put(10, 52, r.x, r.y, 0, 0, 8, 14);
        g.econd[10][EC_HP] = r.hp;
        g.econd[10][EC_MODE] = r.mode;
        int n = 0;
        while (n < 500 && g.e_x[10] == r.x && g.e_y[10] == r.y) pass1_head(g, 10), n++;
        EXPECT_EQ(n < 500, r.comes) << r.x << ", " << r.y << " hp " << r.hp << " mode " << r.mode;
    }
    // The cell tried lies 9 columns left to 9 right and 7 rows up to 7 down
    // of the player's: both ends of the draws, and one row short of the floor.
    g.my_cy = 13;
    struct Try { int dc, dr; int c, r; } cells_tried[] = {
        {18, 14, 29, 20}, {0, 14, 11, 20}, {18, 13, -1, -1},
    };
    for (auto& t : cells_tried) {
        put(10, 52, 941, 512, 0, 0, 8, 14);
        g.econd[10][EC_HP] = 3;
        g.econd[10][EC_MODE] = 51;
        HeadlessScriptDraws(HeadlessDrawCount(), {t.dc, t.dr});
        pass1_head(g, 10);
        EXPECT_EQ(g.e_x[10], t.c < 0 ? 941 : 32 * t.c) << t.dc << " " << t.dr;
        EXPECT_EQ(g.e_y[10], t.r < 0 ? 512 : 32 * t.r) << t.dc << " " << t.dr;
    }
}

TEST_F(Pass1, SpawnsAboveTheSlotAreMetInTheSameFrame) {
    for (int cursor : {40, 1}) {
        for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
        g.e_next = cursor;
        put(5, 0, 640, 512, 0, 0, 4, 6);  // one sparkle
        hit_creature(g, 5, 1);
        object_pass1(g);
        int s = find(591);
        ASSERT_EQ(s, cursor);
        EXPECT_EQ(g.etime[s], cursor > 5 ? 1 : 0) << cursor;
    }
}

}  // namespace
