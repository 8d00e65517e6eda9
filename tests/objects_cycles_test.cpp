// Gimmicks and creatures over whole frames of the game: the pad read, the
// play block (the player's update, the three object passes, the closing
// rules) and the drawing, in a small room of our own on the practice stage,
// whose camera follows the player. Each test follows one cycle to its end.
#include "game/game.h"
#include "objects/table.h"
#include "support/player_fixture.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class Cycles : public PlayerTest {
protected:
    std::vector<int> heard;  // every sound started since the test began
    bool listen = true;      // off: no call log, so long runs stay quick

    // n whole frames with the pad held.
    void play(int pad = 0, int n = 1) {
        HeadlessSetPad(pad);
        HeadlessLogEnable(listen);
        for (int i = 0; i < n; i++) {
            ASSERT_TRUE(frame(g()));
            std::vector<int> s = sounds();
            heard.insert(heard.end(), s.begin(), s.end());
        }
    }
    int heard_count(int se) const { return (int)std::count(heard.begin(), heard.end(), se); }
    int live_count(int cls) {
        int n = 0;
        for (int s = 0; s < OBJ_MAX; s++) n += g().esw[s] == 1 && g().eclass[s] == cls;
        return n;
    }
    int put(int slot, int cls, double x, double y, double vx, double vy, double ay, int w, int h,
            int etime = 0) {
        return spawn_fixed(g(), slot, cls, x, y, vx, vy, 0.0, ay, 0, w, h, etime);
    }
};

// A rope thrown up (10 px/frame, gravity 0.31) rises 156.32 px and stalls;
// from y 439 + d its top meets the face at y 272 above it (the ceiling in
// row 8, or a solid block's underside) in its last rising steps, or not at
// all. However its rise ends it turns and unrolls down column 15 to the
// floor in row 15; it never lies down as a thing without a rule.
TEST_F(Cycles, ThrownRopeStoppedOverheadUnrollsToTheFloor) {
    listen = false;
    struct Case {
        double d;
        bool block;
        const char* what;
    } cases[] = {
        {-0.5, false, "meets the ceiling at 0.70 px/frame"},
        {0.0, false, "meets the ceiling at 0.39 px/frame"},
        {0.3, false, "meets the ceiling at 0.08 px/frame"},
        {1.0, false, "stalls 0.68 px below the ceiling"},
        {0.0, true, "meets a block at 0.39 px/frame"},
        {0.3, true, "meets a block at 0.08 px/frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(200, 450);
        fill(0, 15, MAP_W - 1, 15, 2);
        if (c.block) put(40, 456, 480, 267, 0, 0, 0, 16, 5);
        else fill(0, 8, MAP_W - 1, 8, 2);
        int k = put(30, 121, 480, 439 + c.d, 0, -10, 0.31, 5, 11);
        int other_class = 0;
        for (int f = 0; f < 120 && g().esw[k] == 1 && other_class == 0; f++) {
            if (g().eclass[k] != 121 && g().eclass[k] != 590) other_class = g().eclass[k];
            play();
        }
        EXPECT_EQ(other_class, 0);
        EXPECT_EQ(g().esw[k], 0);
        EXPECT_EQ(g().map[15][8], c.block ? 0 : 2);
        for (int r = 9; r <= 14; r++) EXPECT_EQ(g().map[15][r], -6) << "row " << r;
        EXPECT_EQ(g().map[15][15], 2);
    }
}

// A one-way crusher woken by the player passing through its zone: it
// crashes into the far wall with one crash sound, rests 30 frames, comes back
// at 2 px/frame and stops silently against its back wall, where it stays.
// The crusher down is passed by walking under it, the crusher right by
// dropping through its lane down a shaft.
TEST_F(Cycles, OneWayCrushersCrashRestReturnAndStopSilently) {
    struct Case {
        int cls;
        double px, py;  // the player's start
        int pad;
        bool along_x;
        double far;     // where it stops at the far wall
    } cases[] = {
        {482, 400, 450, PAD_RIGHT, false, 448},
        {481, 544, 260, 0, true, 608},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        place(c.px, c.py);
        heard.clear();
        fill(0, 15, MAP_W - 1, 15, 2);  // the floor, the down crusher's far wall
        g().map[15][9] = 2;             // the down crusher's back wall
        g().map[14][10] = 2;            // the right crusher's back wall
        g().map[20][10] = 2;            // and its far wall
        int k = put(40, c.cls, 480, 320, 0, 0, 0, 16, 16);
        double& pos = c.along_x ? g().e_x[k] : g().e_y[k];
        double& sp = c.along_x ? g().esp_x[k] : g().esp_y[k];
        for (int f = 0; f < 200 && heard_count(SE_CRUSH) == 0; f++) play(f < 80 ? c.pad : 0);
        ASSERT_EQ(heard_count(SE_CRUSH), 1);
        EXPECT_EQ(pos, c.far);
        EXPECT_EQ(g().etime[k], 100);
        for (int t = 101; t <= 130; t++) {
            play();
            EXPECT_EQ(pos, c.far) << "rest " << t;
            EXPECT_EQ(sp, 0) << "rest " << t;
        }
        play();
        EXPECT_EQ(pos, c.far - 2);  // back at 2 px/frame
        for (int t = 0; t < 63; t++) play();
        EXPECT_EQ(pos, c.far - 128);  // home, 128 px back
        for (int t = 0; t < 100; t++) {
            play();
            EXPECT_EQ(pos, c.far - 128) << "home " << t;
            EXPECT_EQ(sp, 0) << "home " << t;
        }
        EXPECT_EQ(heard_count(SE_CRUSH), 1);
        EXPECT_EQ(heard_count(SE_HURT), 0);
        EXPECT_EQ(g().mycd[MC_LIFE], 5);
    }
}

// Ping-pong blocks in a corridor (451, walls in columns 7 and 13 of row 12)
// and in a shaft (452, walls in rows 5 and 11 of column 18): each cruises at
// 1 px/frame, starts braking when the wall is 48 px ahead, comes to the wall
// face and runs back, lap after lap, never stuck there.
TEST_F(Cycles, PingPongBlocksTurnAtBothWallsWithoutSticking) {
    listen = false;
    place(320, 450);
    fill(0, 15, MAP_W - 1, 15, 2);
    g().map[7][12] = g().map[13][12] = 2;
    g().map[18][5] = g().map[18][11] = 2;
    struct Block {
        int k;
        bool along_x;
        double brake, lo, hi;  // the first braking point, the two wall faces
        std::vector<double> turns;
        double last, last2;
    } blocks[] = {
        {put(40, 451, 320, 384, 0, 0, 0, 16, 16), true, 352, 256, 384, {}, 320, 0},
        {put(41, 452, 576, 256, 0, 0, 0, 16, 16), false, 288, 192, 320, {}, 256, 0},
    };
    for (int f = 0; f < 700; f++) {
        play();
        for (Block& b : blocks) {
            double ac = b.along_x ? g().eac_x[b.k] : g().eac_y[b.k];
            double pos = b.along_x ? g().e_x[b.k] : g().e_y[b.k];
            double sp = b.along_x ? g().esp_x[b.k] : g().esp_y[b.k];
            if (b.brake != 0 && ac != 0) {
                EXPECT_DOUBLE_EQ(pos - sp, b.brake) << b.k;  // where this frame's rule saw it
                b.brake = 0;
            }
            // it may end two frames on a wall face (touching, then pushed
            // back there), never three
            ASSERT_FALSE(pos == b.last && pos == b.last2) << b.k << " stuck in frame " << f;
            // the cruise clamp runs before the step: one braking step beyond 1
            ASSERT_LE(std::fabs(sp), 1.015 + 1e-9) << b.k;
            ASSERT_GE(pos, b.lo) << b.k;
            ASSERT_LE(pos, b.hi) << b.k;
            if ((pos == b.lo || pos == b.hi) && (b.turns.empty() || b.turns.back() != pos))
                b.turns.push_back(pos);
            b.last2 = b.last;
            b.last = pos;
        }
    }
    for (const Block& b : blocks) {
        ASSERT_GE(b.turns.size(), 4u) << b.k;
        for (size_t i = 0; i < b.turns.size(); i++)
            EXPECT_EQ(b.turns[i], i % 2 == 0 ? b.hi : b.lo) << b.k << " turn " << i;
    }
}

// The player drops onto a falling platform (row 10) and rides it: it stays
// still until stood on, sinks from 0.1 px/frame gaining 0.01 a frame, drops
// at 0.5 px/frame, stops where it lands on the floor (row 15) and shatters
// on its next visit. The rider goes down with it and ends on the floor,
// never thrown up, unhurt.
TEST_F(Cycles, FallingPlatformUnderThePlayersRide) {
    place(480, 260);
    fill(0, 15, MAP_W - 1, 15, 2);
    int k = put(40, 406, 480, 320, 0, 0, 0, 16, 5);
    for (int f = 0; f < 30 && g().mycd[MC_RIDE] != k; f++) {
        EXPECT_EQ(g().e_y[k], 320);
        play();
    }
    ASSERT_EQ(g().mycd[MC_RIDE], k);
    EXPECT_EQ(g().my_y, 320 - 5 - 14);
    EXPECT_EQ(g().esp_y[k], 0.1 + 0.01);  // set sinking in the passes of the landing frame
    int sinking = 1;
    for (; g().eac_y[k] == 0.01; sinking++) {
        double top = g().e_y[k] - 5;
        play();
        EXPECT_EQ(g().my_y, top - 14) << "the rider stands where the platform stood";
    }
    EXPECT_EQ(sinking, 41);
    EXPECT_EQ(g().eac_y[k], 0.32);
    double last_y = g().my_y;
    int landed = -1, debris = -1;
    for (int t = 0; t < 100 && !(g().esw[k] == 0 && g().mycd[MC_RIDE] == 0); t++) {
        play();
        ASSERT_GE(g().my_y, last_y) << "the rider is thrown up in frame " << t;
        last_y = g().my_y;
        if (landed < 0 && g().esw[k] == 1 && g().e_y[k] == 464 - 5) {
            landed = t;
            EXPECT_EQ(g().esp_y[k], 0);
        } else if (landed >= 0 && debris < 0) {
            EXPECT_EQ(g().esw[k], 0);  // shattered on the next visit
            debris = live_count(593);
        }
    }
    EXPECT_GE(landed, 0);
    EXPECT_EQ(debris, 3);
    EXPECT_EQ(heard_count(SE_SHATTER), 1);
    EXPECT_EQ(g().my_y, 464 - 14);
    EXPECT_EQ(g().mycd[MC_LIFE], 5);
    EXPECT_EQ(g().mycd[MC_STATE], 0);
}

// A tornado falls onto the floor (row 12) and crawls along it, up a wall
// one cell high (column 15), over its top, down its far side and on along
// the floor, turning just short of each surface, until it is spent at 300.
TEST_F(Cycles, TornadoCrawlsOverAOneCellWall) {
    listen = false;
    place(200, 354);
    fill(0, 12, MAP_W - 1, 12, 2);
    g().map[15][11] = 2;
    int k = put(40, 405, 416, 300, 0, 1, 0, 14, 14);
    struct Turn {
        double x, y, dx, dy;  // where the crawl turned, and the new direction
    } want[] = {
        {416, 352, 1, 0}, {448, 352, 0, -1}, {448, 321, 1, 0}, {510, 321, 0, 1}, {510, 352, 1, 0},
    };
    std::vector<Turn> turns;
    double dx = 0, dy = 1;
    for (int f = 0; f < 400 && g().esw[k] == 1; f++) {
        play();
        double vx = g().esp_x[k], vy = g().esp_y[k];
        if (g().esw[k] == 1 && (vx != dx || vy != dy))
            turns.push_back({g().e_x[k] - vx, g().e_y[k] - vy, vx, vy});
        dx = vx;
        dy = vy;
    }
    ASSERT_EQ(turns.size(), 5u);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(turns[i].x, want[i].x) << i;
        EXPECT_EQ(turns[i].y, want[i].y) << i;
        EXPECT_EQ(turns[i].dx, want[i].dx) << i;
        EXPECT_EQ(turns[i].dy, want[i].dy) << i;
    }
    EXPECT_EQ(g().esw[k], 0);
    EXPECT_EQ(g().etime[k], 300);
    ASSERT_EQ(live_count(600), 1);
    int spark = live_of(600);
    EXPECT_EQ(g().e_x[spark], g().e_x[k]);
    EXPECT_EQ(g().e_y[spark], 352);
    EXPECT_EQ(g().eang[k], 0);
    EXPECT_EQ(g().my_y, 354);  // the player, away from its path, stood by
}

// An active shooting fairy on the floor fires at the player, who stands on
// a pillar 192 px away and 33 px higher. The returning shot flies straight
// at the player's centre: from 2 px/frame it loses 0.02 px/frame each frame
// until its age is 60, gains as much from then on, never stopping or turning
// back, and hits the player.
TEST_F(Cycles, ReturningShotFliesStraightSlowsAndSpeedsUp) {
    place(480, 418);
    fill(0, 15, MAP_W - 1, 15, 2);
    g().map[15][14] = 2;
    int fairy = put(40, 57, 288, 451, 0, 0, 0.31, 8, 13, 90);
    g().econd[fairy][EC_HP] = 3;
    g().econd[fairy][EC_MODE] = 1;
    g().e_next = 50;
    for (int f = 0; f < 10 && g().esw[50] == 0; f++) play();
    ASSERT_EQ(g().eclass[50], 562);
    ASSERT_EQ(heard_count(SE_ENEMY_SHOT), 1);
    const double x0 = 288, y0 = 451, ux = 192 / std::hypot(192, 33), uy = -33 / std::hypot(192, 33);
    std::vector<double> steps;
    double along = std::hypot(g().e_x[50] - x0, g().e_y[50] - y0);
    steps.push_back(along);
    for (int f = 0; f < 300 && g().esw[50] == 1; f++) {
        play();
        if (g().esw[50] == 0) break;
        double ax = g().e_x[50] - x0, ay = g().e_y[50] - y0;
        ASSERT_NEAR(ax * uy - ay * ux, 0, 1e-9) << "off the line in frame " << f;
        double d = ax * ux + ay * uy;
        steps.push_back(d - along);
        along = d;
    }
    ASSERT_GT(steps.size(), 100u);
    // moves 1..69 slow down, the 69th is the slowest, then they speed up
    for (size_t m = 1; m <= steps.size(); m++) {
        double v = m <= 69 ? 2 * (1 - 0.01 * m) : 2 * (0.31 + 0.01 * (m - 69));
        EXPECT_NEAR(steps[m - 1], v, 1e-9) << "move " << m;
    }
    EXPECT_EQ(g().esw[50], 0);
    EXPECT_EQ(g().mycd[MC_LIFE], 4);  // the shot hit the player
    EXPECT_EQ(heard_count(SE_HURT), 1);
}

// A slow bouncer in a closed room is struck by a thrown stone: weakened, it
// falls and explodes where it lands on the floor.
TEST_F(Cycles, BouncerExplodesWhereItLands) {
    place(200, 450);
    fill(0, 15, MAP_W - 1, 15, 2);    // the floor, top at 464
    fill(12, 8, 20, 8, 2);            // the ceiling
    fill(12, 9, 12, 14, 2);           // and the walls
    fill(20, 9, 20, 14, 2);
    int b = put(40, 11, 480, 400, 0, 0, 0, 13, 10);
    g().econd[b][EC_HP] = 31;
    put(41, 125, 440, 400, 4, 0, 0.31, 8, 7, 10);
    double land_x = 0, land_y = 0;
    for (int f = 0; f < 200 && g().esw[b] == 1; f++) {
        play();
        if (g().esw[b] == 1 && g().econd[b][EC_SUB] == 1) {
            land_x = g().e_x[b];
            land_y = g().e_y[b];
        }
    }
    ASSERT_EQ(g().esw[b], 0);
    EXPECT_EQ(g().econd[b][EC_HP], 29);  // the stone's one hit
    EXPECT_EQ(land_y, 464 - 10);
    ASSERT_EQ(live_count(540), 1);
    int boom = live_of(540);
    EXPECT_EQ(g().e_x[boom], land_x);
    EXPECT_EQ(g().e_y[boom], land_y);
    play(0, 2);
    EXPECT_EQ(heard_count(SE_EXPLOSION), 1);
}

}  // namespace
