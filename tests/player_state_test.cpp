// The per-frame bookkeeping: timers of invulnerability, recoil, knock-down
// and death; the vanished ledge, carried bomb and character, glide, water,
// lava and the fall out of the map.
#include "player/stretches.h"
#include "support/player_fixture.h"

namespace {

class State : public PlayerTest {
protected:
    int count(int cls) {
        int n = 0;
        for (int s = 0; s < OBJ_MAX; s++) n += g().esw[s] && g().eclass[s] == cls;
        return n;
    }
    int find(int cls) {
        for (int s = 0; s < OBJ_MAX; s++)
            if (g().esw[s] && g().eclass[s] == cls) return s;
        return -1;
    }
    // Frames of the state step until the word reaches the value (at most n).
    int frames_until(int word, int value, int n = 1000) {
        for (int f = 1; f <= n; f++) {
            player_state_step(g());
            if (g().mycd[word] == value) return f;
        }
        return -1;
    }
};

TEST_F(State, InvulnerabilityNeverRestsAtOne) {
    place(320.0, 384.0, 1);
    g().mycd[MC_INVULN] = 60;
    std::vector<int> seen;
    for (int f = 0; f < 60; f++) {
        player_state_step(g());
        seen.push_back(g().mycd[MC_INVULN]);
    }
    EXPECT_EQ(seen[0], 59);
    EXPECT_EQ(seen[57], 2);
    EXPECT_EQ(seen[58], 0);
    for (int v : seen) EXPECT_NE(v, 1);
    // 499 counts; 500 and above stand still
    g().mycd[MC_INVULN] = 499;
    player_state_step(g());
    EXPECT_EQ(g().mycd[MC_INVULN], 498);
    g().mycd[MC_INVULN] = 500;
    player_state_step(g());
    EXPECT_EQ(g().mycd[MC_INVULN], 500);
}

TEST_F(State, RecoilTimeline) {
    place(320.0, 384.0, 1);
    g().mycd[MC_STATE] = 1;
    g().mysp_x = -2.5;
    EXPECT_EQ(frames_until(MC_STATE, 0), 19);
    // friction 0.95 a frame; the step moves the player by the slowed speed
    place(320.0, 384.0, 1);
    g().mycd[MC_STATE] = 100;
    g().mysp_x = 2.0;
    player_state_step(g());
    EXPECT_DOUBLE_EQ(g().mysp_x, 1.9);
    EXPECT_DOUBLE_EQ(g().my_x, 321.9);
    EXPECT_EQ(frames_until(MC_STATE, 0), 39);
    // a slow recoil stops below 0.1
    place(320.0, 384.0, 1);
    g().mycd[MC_STATE] = 5;
    g().mysp_x = 0.105;
    player_state_step(g());
    EXPECT_EQ(g().mysp_x, 0.0);
    // the ends of the two counts: 99 and 199 still count with friction, 200 not
    struct Edge {
        int state, after;
        double sp_after;
        double sp0 = 2.0;
    } edges[] = {{99, 100, 1.9}, {199, 200, 1.9}, {200, 200, 2.0}, {0, 0, 2.0},
                 {5, 6, -1.9, -2.0}, {5, 6, 0.0, -0.105}, {5, 6, -0.1045, -0.11},
                 // 0.1 exactly after the friction stays; below it stops
                 {5, 6, 0.1, 0.10526315789473685}, {5, 6, -0.1, -0.10526315789473685}};
    for (const Edge& e : edges) {
        place(320.0, 384.0, 1);
        g().mycd[MC_STATE] = e.state;
        g().mysp_x = e.sp0;
        player_state_step(g());
        EXPECT_EQ(g().mycd[MC_STATE], e.after) << e.state;
        EXPECT_DOUBLE_EQ(g().mysp_x, e.sp_after) << e.state << " " << e.sp0;
    }
}

TEST_F(State, KnockDownTimeline) {
    struct Case {
        int start, equip, debug, frames, sparkles;
    } cases[] = {
        {1000, 0, 0, 200, 6}, {1000, 100000000, 0, 62, 6}, {1000, 0, 1, 2, 6}, {1001, 0, 0, 199, 0},
        {1000, 100000000, 1, 2, 6},  // debug mode before the charm
    };
    for (const Case& c : cases) {
        place(320.0, 390.7, 1);
        g().mycd[MC_STATE] = c.start;
        g().mycd[MC_EQUIP] = c.equip;
        g().debug_mode = c.debug;
        g().mysize_y = 5;
        g().myac_y = 0.0;  // held in place for the count
        EXPECT_EQ(frames_until(MC_STATE, 0), c.frames) << c.start << " " << c.equip << c.debug;
        EXPECT_EQ(count(591), c.sparkles);
        EXPECT_DOUBLE_EQ(g().my_y, 384.0);  // the centre of its row
        EXPECT_EQ(g().mysize_x, 8);
        EXPECT_EQ(g().mysize_y, 14);
    }
    // dust every 10 counts while sliding at 1 px a frame or faster
    struct Dust {
        int state;
        double sp;
        bool dust;
    } dusts[] = {{1003, 1.0, true},   {1003, -1.0, true}, {1003, 0.99, false}, {1003, -0.99, false},
                 {1013, -2.0, true},  {1004, 2.0, false}, {1193, 2.0, true}};
    for (const Dust& d : dusts) {
        place(320.0, 384.0, 1);
        g().mycd[MC_STATE] = d.state;
        g().mysp_x = d.sp;
        player_state_step(g());
        int s = find(592);
        ASSERT_EQ(s >= 0, d.dust) << d.state << " " << d.sp;
        if (s < 0) continue;
        EXPECT_DOUBLE_EQ(g().esp_x[s], 0.3 * d.sp);
        EXPECT_EQ(g().eac_y[s], 0.05);
    }
}

// Each sparkle draws its x speed, then its y speed: 0.1 k - 4 for k in 0..80.
TEST_F(State, KnockDownSparklesDrawXThenY) {
    place(320.0, 384.0, 1);
    g().mycd[MC_STATE] = 1000;
    HeadlessSeed(3);
    HeadlessScriptDraws(0, {0, 80, 80, 0, 40, 41, 1, 79, 0, 0, 80, 80});
    player_state_step(g());
    const double want[6][2] = {{-4.0, 4.0}, {4.0, -4.0}, {0.0, 0.1},
                               {-3.9, 3.9}, {-4.0, -4.0}, {4.0, 4.0}};
    int n = 0;
    for (int s = 0; s < OBJ_MAX; s++) {
        if (!g().esw[s] || g().eclass[s] != 591) continue;
        ASSERT_LT(n, 6);
        EXPECT_NEAR(g().esp_x[s], want[n][0], 1e-12) << n;
        EXPECT_NEAR(g().esp_y[s], want[n][1], 1e-12) << n;
        EXPECT_EQ(g().eac_y[s], 0.1);
        EXPECT_EQ(g().esize_x[s], 4);
        EXPECT_EQ(g().esize_y[s], 4);
        n++;
    }
    EXPECT_EQ(n, 6);
    EXPECT_EQ(HeadlessDrawCount(), 12);
}

TEST_F(State, DeathTimeline) {
    place(320.0, 384.0, 1);
    g().mycd[MC_LIFE] = 0;
    g().mycd[MC_CLIMB] = 1;
    g().mycd[MC_STATE] = 1050;
    player_state_step(g());
    EXPECT_EQ(g().mycd[MC_STATE], 1501);  // entered and counted in one frame
    EXPECT_EQ(g().mycd[MC_CLIMB], 0);
    EXPECT_EQ(g().mysize_y, 5);
    EXPECT_EQ(log_lines("HaltMusic").size(), 1u);
    for (int f = 0; f < 500; f++) player_state_step(g());
    EXPECT_EQ(g().mycd[MC_STATE], 1900);
    EXPECT_EQ(log_lines("HaltMusic").size(), 1u);
    // lives above 0 hold the count; the first frame of a stage does not die
    // yet; a player in a door does not die
    struct Case {
        int life, state, stage_time, after;
    } cases[] = {{1, 1600, 5, 1600}, {0, 0, 0, 0},         {0, 2010, 5, 2010}, {-3, 0, 1, 1501},
                 {0, 1499, 5, 1501}, {0, 1899, 5, 1900}, {0, 1900, 5, 1900}};
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        g().mycd[MC_LIFE] = c.life;
        g().mycd[MC_STATE] = c.state;
        g().stage_time = c.stage_time;
        player_state_step(g());
        EXPECT_EQ(g().mycd[MC_STATE], c.after) << c.life << " " << c.state;
    }
}

TEST_F(State, VanishedLedge) {
    struct Case {
        double x;
        int ang, wall_col, wall;
        bool falls;
    } cases[] = {
        {328, 0, 11, 1, false}, {328, 0, 11, 0, true}, {328, 0, 11, -5, true},
        {312, 2, 9, 1, false},  {312, 2, 9, 0, true},
        {1327, 0, 41, 0, false},  // beyond the grid counts as the wall
        {324, 0, 11, 1, false},   // 12 px ahead reaches the wall's cell
        {323.9, 0, 11, 1, true},  // and short of it the open cell
        {315.9, 2, 9, 1, false},  {316, 2, 9, 1, true},
    };
    for (const Case& c : cases) {
        place(c.x, 384.0, 1);
        g().myac_y = 0.0;
        g().myang = c.ang;
        g().map[c.wall_col][12] = c.wall;
        player_state_step(g());
        EXPECT_EQ(g().myac_y, c.falls ? 0.31 : 0.0) << c.x << " " << c.wall;
    }
}

TEST_F(State, CarriedBombGoesOff) {
    for (auto [ang, x] : {std::pair{2, 312.0}, {0, 328.0}}) {
        place(320.0, 384.0, 1);
        g().myang = ang;
        g().mycd[MC_HELD] = 320;
        g().mycd[MC_HELD_TIME] = 230;
        g().mycd[MC_HELD_SIZE] = 405;
        EXPECT_EQ(frames_until(MC_HELD, 0, 20), 10);
        int s = find(540);
        ASSERT_GE(s, 0);
        EXPECT_EQ(g().e_x[s], x);
        EXPECT_EQ(g().e_y[s], 388.0);
        EXPECT_EQ(g().mycd[MC_HELD_SIZE], 0);
    }
    // a bomb picked up with etime 0 carries no running fuse
    place(320.0, 384.0, 1);
    g().mycd[MC_HELD] = 320;
    for (int f = 0; f < 300; f++) player_state_step(g());
    EXPECT_EQ(g().mycd[MC_HELD], 320);
    EXPECT_EQ(g().mycd[MC_HELD_TIME], 0);
    // the fuse runs from 1 to 999
    for (auto [t, after] : {std::pair{1, 2}, {999, 1000}, {1000, 1000}}) {
        place(320.0, 384.0, 1);
        g().mycd[MC_HELD] = 320;
        g().mycd[MC_HELD_TIME] = t;
        player_state_step(g());
        EXPECT_EQ(g().mycd[MC_HELD_TIME], after) << t;
    }
}

TEST_F(State, CarriedCharacterGetsUp) {
    struct Case {
        int held, hp;
        bool leaves;
        int time, time_after;  // the count after 10 frames
        int ang = 0;
    } cases[] = {
        {354, 2, true, 1230, 0},     {354, 0, false, 1230, 1240}, {382, 5, false, 1230, 1230},
        {354, 1, true, 1230, 0},     {350, 2, true, 1230, 0},     {379, 2, true, 1230, 0},
        {380, 5, false, 1230, 1230},
        {354, 2, false, 999, 1010},  // the fuse count takes it to 1000
        {354, 2, false, 1000, 1010}, {354, 2, false, 1999, 2000}, {354, 2, false, 2000, 2000},
        {354, 2, true, 1230, 0, 2},  // facing left it stands up on the right
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        g().mycd[MC_HELD] = c.held;
        g().mycd[MC_HELD_TIME] = c.time;
        g().mycd[MC_HELD_HP] = c.hp;
        g().myang = c.ang;
        for (int f = 0; f < 10; f++) player_state_step(g());
        EXPECT_EQ(g().mycd[MC_HELD], c.leaves ? 0 : c.held);
        EXPECT_EQ(g().mycd[MC_HELD_TIME], c.time_after) << c.held << " " << c.time;
        int s = find(c.held - 300);
        EXPECT_EQ(s >= 0, c.leaves);
        if (s < 0) continue;
        EXPECT_EQ(g().e_x[s], c.ang == 0 ? 316.0 : 324.0);
        EXPECT_EQ(g().eang[s], c.ang);
        EXPECT_EQ(g().econd[s][EC_HP], c.hp);
        EXPECT_EQ(g().esize_y[s], 13);
    }
}

TEST_F(State, GlideSlowsTheFall) {
    struct Case {
        int glide, equip, key2;
        double sp_y;
        double sp_after;
        int glide_after;
        int state;
        int climb = 0;
    } cases[] = {
        {1, 0, 5, 3.0, 0.5, 2, 0},       {60, 0, 5, 3.0, 0.5, 61, 0},   {61, 0, 5, 3.0, 3.0, 62, 0},
        {61, 1000000, 5, 3.0, 0.5, 62, 0}, {180, 1000000, 5, 3.0, 0.5, 181, 0},
        {181, 1000000, 5, 3.0, 3.0, 182, 0}, {10, 0, 0, 3.0, 3.0, 11, 0},
        {497, 0, 0, 3.0, 3.0, 498, 0},   {498, 0, 0, 3.0, 3.0, 0, 0},   {10, 0, 5, 0.0, 0.0, 0, 0},
        {0, 0, 5, 3.0, 3.0, 0, 0},       {500, 0, 5, 3.0, 3.0, 501, 0}, {501, 0, 5, 3.0, 3.0, 501, 0},
        {10, 0, 1, 3.0, 0.5, 11, 0},     {10, 0, 0, 3.0, 3.0, 0, 1000}, {10, 0, 0, 3.0, 3.0, 0, 1500},
        {10, 0, 0, 3.0, 3.0, 11, 999}, {10, 0, 0, 3.0, 3.0, 11, 1501},
        {10, 0, 0, 3.0, 3.0, 0, 0, 1},  // on a ladder
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        g().mycd[MC_GLIDE] = c.glide;
        g().mycd[MC_EQUIP] = c.equip;
        g().key2 = c.key2;
        g().mysp_y = c.sp_y;
        g().mycd[MC_STATE] = c.state;
        g().mycd[MC_CLIMB] = c.climb;
        g().mycd[MC_LIFE] = 3;
        player_state_step(g());
        EXPECT_EQ(g().mysp_y, c.sp_after) << c.glide;
        EXPECT_EQ(g().mycd[MC_GLIDE], c.glide_after) << c.glide;
    }
}

TEST_F(State, WaterLavaAndTheFallOut) {
    place(320.0, 384.0, 1);
    g().mcd[10][12] = -100;
    g().my_x0 = 320.0;
    g().my_y0 = 340.0;  // the cell above: dry
    g().mysp_y = 2.0;
    player_state_step(g());
    double v = 2.0 - (0.31 - 0.06);
    EXPECT_DOUBLE_EQ(g().mysp_y, v - 0.04 * v);
    EXPECT_EQ(sounds(), std::vector<int>{SE_SPLASH});

    for (int life : {1, 0}) {
        place(320.0, 384.0, 1);
        g().mcd[10][12] = -99;
        g().mycd[MC_LIFE] = life;
        g().mysp_x = 2.0;
        player_state_step(g());
        EXPECT_EQ(g().mycd[MC_LIFE], 0);
        EXPECT_EQ(g().mysp_x, 0.0);
        EXPECT_DOUBLE_EQ(g().my_y, 384.0 - 0.36);
        EXPECT_EQ(fmt_sounds(sounds()), life ? fmt_sounds({SE_HURT}) : "") << life;
    }
    // water slows a fall faster than 0.1 only
    for (double sp : {0.1, 0.11}) {
        place(320.0, 384.0, 1);
        g().mcd[10][12] = g().mcd[10][11] = -100;
        g().my_y0 = 352.0;
        g().mysp_y = sp;
        player_state_step(g());
        double v = sp - (0.31 - 0.06);
        EXPECT_DOUBLE_EQ(g().mysp_y, sp > 0.1 ? v - 0.04 * v : sp) << sp;
    }
}

// Beyond the map's bottom the player falls out and loses every life; beyond
// its sides it is put back one pixel inside.
TEST_F(State, EdgesOfTheMap) {
    struct Case {
        double x, y;
        int life;
        double x_after, y_after;
        bool out;
    } cases[] = {
        {320.0, 1160.0, 1, 320.0, 1152.0, true}, {320.0, 1152.5, 0, 320.0, 1152.0, true},
        {320.0, 1152.0, 3, 320.0, 1152.0, false}, {1328.5, 384.0, 3, 1327.0, 384.0, false},
        {1328.0, 384.0, 3, 1328.0, 384.0, false}, {-16.5, 384.0, 3, -15.0, 384.0, false},
        {-16.0, 384.0, 3, -16.0, 384.0, false},
    };
    for (const Case& c : cases) {
        place(c.x, c.y, 1);
        g().mycd[MC_LIFE] = c.life;
        g().mysp_y = 9.0;
        sounds();
        player_state_step(g());
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(g().my_x, c.x_after);
        EXPECT_EQ(g().my_y, c.y_after);
        EXPECT_EQ(g().mysp_y, c.out ? 0.0 : 9.0);
        EXPECT_EQ(g().myac_y, c.out ? 0.0 : 0.31);
        EXPECT_EQ(g().mycd[MC_LIFE], c.out ? 0 : c.life);
        EXPECT_EQ(fmt_sounds(sounds()), c.out && c.life ? fmt_sounds({SE_HURT}) : "");
    }
}

// In water a stunned player loses 1 % of a sideways speed above 0.5 a frame;
// the splash comes only on the way in and not while riding.
TEST_F(State, WaterSlowsAStunnedSlideAndSplashesOnce) {
    struct Case {
        int state, ride;
        double sp_x, sp_after;
        bool came_from_water, splash;
    } cases[] = {
        {1050, 0, 2.0, 1.98, false, true},   {1050, 0, -2.0, -1.98, true, false},
        {1050, 0, 0.5, 0.5, true, false},    {0, 0, 2.0, 2.0, true, false},
        {5, 0, 0.6, 0.57 - 0.0057, true, false},  // after the recoil's 0.95
        {0, 3, 2.0, 2.0, false, false},
        {0, -3, 2.0, 2.0, false, true},
        {1, 0, 0.6, 0.57 - 0.0057, true, false},  // the first count of a recoil
        {1050, 0, -0.5, -0.5, true, false},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        g().mcd[10][12] = -100;
        g().mcd[10][11] = c.came_from_water ? -100 : 0;
        g().my_y0 = 352.0;  // last frame one cell up
        g().mycd[MC_STATE] = c.state;
        g().mycd[MC_RIDE] = c.ride;
        g().mysp_x = c.sp_x;
        sounds();
        player_state_step(g());
        SCOPED_TRACE(testing::Message() << "state " << c.state << " speed " << c.sp_x);
        EXPECT_DOUBLE_EQ(g().mysp_x, c.sp_after);
        EXPECT_EQ(fmt_sounds(sounds()), c.splash ? fmt_sounds({SE_SPLASH}) : "");
    }
}

TEST_F(State, SignAndPowerDrain) {
    struct Case {
        int code, sign;
    } cases[] = {{-1000, -1000}, {-1500, -1500}, {-999, 0}, {-499, -499}, {-300, -300}, {-299, 0}, {-515, 0}};
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        g().map[10][12] = c.code;
        player_state_step(g());
        EXPECT_EQ(g().sign_code, c.sign) << c.code;
    }
    struct Drain {
        int stage, mytime, power, after;
        int life = 5;
    } drains[] = {{1, 178, 5, 4},   {1, 179, 5, 5},   {25, 178, 5, 4}, {99, 178, 5, 4},
                  {100, 178, 5, 5}, {101, 178, 5, 5}, {0, 178, 5, 5},  {1, 178, 0, 0},
                  {1, 358, 5, 4},   {1, 178, 5, 5, 0}, {1, 178, 5, 4, 1}};
    for (const Drain& d : drains) {
        place(320.0, 384.0, d.stage);
        g().mycd[MC_LIFE] = d.life;
        g().mytime = d.mytime;
        g().mycd[MC_POWER] = d.power;
        player_state_step(g());
        EXPECT_EQ(g().mycd[MC_POWER], d.after) << d.stage << " " << d.mytime;
    }
}

}  // namespace
