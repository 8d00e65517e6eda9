// The ordinary enemies' rules, one kind at a time, on a small map: speeds,
// facing, sub-state, spawns and sounds after one or a few frames of the rule.
#include "objects/kinds.h"
#include "objects/objects.h"
#include "objects/table.h"
#include "rooms/tiles.h"
#include "support/player_fixture.h"
#include "support/zone_edges.h"
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

const int K = 20;   // the enemy's slot

class Enemies : public PlayerTest {
protected:
    // An enemy in slot K at (x, y), standing, facing right, one hit point.
    void put(int cls, double x, double y, int w, int h, int etime = 0) {
        spawn_fixed(g(), K, cls, x, y, 0.0, 0.0, 0.0, 0.0, 0, w, h, etime);
        g().econd[K][EC_HP] = 1;
    }
    void run(int frames = 1) {
        for (int i = 0; i < frames; i++) enemy_rules(g(), K);
    }
    void water(int c0, int r0, int c1, int r1) {
        for (int c = c0; c <= c1; c++)
            for (int r = r0; r <= r1; r++) g().mcd[c][r] = MCD_WATER;
    }
    double sx() { return g().esp_x[K]; }
    double sy() { return g().esp_y[K]; }
    int ang() { return g().eang[K]; }
    int sub() { return g().econd[K][EC_SUB]; }
    // Seeds the generator so that the next draws RandomUpTo(n) give v, in order.
    void draws(std::initializer_list<std::pair<int, int>> nv) {
        for (uint64_t s = 1; s < 200000; s++) {
            HeadlessSeed(s);
            bool ok = true;
            for (auto& d : nv) ok = ok && RandomUpTo(d.first) == d.second;
            if (ok) { HeadlessSeed(s); return; }
        }
        FAIL() << "no seed";
    }
    // Puts the creature as given, the player at the spot, and runs the rule once.
    void at_spot(const Spot& p, int cls, double x, double y, int w, int h, int etime) {
        put(cls, x, y, w, h, etime);
        g().my_x = p.x;
        g().my_y = p.y;
        run();
    }
    // True when no draw was made since draws() or HeadlessSeed(seed).
    bool untouched(uint64_t seed) {
        int next = RandomUpTo(1 << 30);
        HeadlessSeed(seed);
        return next == RandomUpTo(1 << 30);
    }
};

TEST_F(Enemies, OtherClassesAreLeftAlone) {
    for (int cls : {19, 49, 51, 108, 308, 320, 540}) {
        put(cls, 320, 320, 8, 8, 60);
        g().esp_x[K] = 0.25;
        run();
        EXPECT_EQ(sx(), 0.25) << cls;
        EXPECT_EQ(g().eclass[K], cls);
    }
}

TEST_F(Enemies, WalkerEasesToItsSpeed) {
    floor_row(11);
    struct { int ang; double sp, want; } cases[] = {
        {0, 0.0, 0.08}, {2, 0.0, -0.08}, {0, 0.8, 0.8}, {2, -0.8, -0.8},
        {0, -0.8, -0.8 + 1.6 * 0.1}, {1, 0.3, 0.3}, {3, 0.0, 0.0},
    };
    for (auto& c : cases) {
        put(0, 320, 330, 8, 6);
        g().eang[K] = c.ang;
        g().esp_x[K] = c.sp;
        run();
        EXPECT_DOUBLE_EQ(sx(), c.want) << c.ang << " " << c.sp;
    }
    put(0, 320, 330, 8, 6);
    run(400);
    EXPECT_NEAR(sx(), 0.8, 1e-12);
}

// One solid cell (10, 11) under the walker's row 10, open cells on both sides.
TEST_F(Enemies, LedgeTurnTable) {
    struct { double x; int ang; double sy; double want_sp; int want_ang; } cases[] = {
        {330, 0, 0.0, -0.8, 2},    // right edge, facing right: turns
        {330, 2, 0.0, -0.8, 2},    // right test finds the gap: facing left it walks on
        {310, 2, 0.0, 0.8, 0},     // left edge, facing left: turns
        {310, 0, 0.0, 0.8, 0},
        {320, 0, 0.0, 0.8, 0},     // over the middle of the cell
        {330, 0, 0.5, 0.8, 0},     // not standing: no turn
        {310, 2, -0.5, -0.8, 2},
        {390, 2, 0.0, -0.8, 2},    // open on both sides: the right test settles it, facing left walks on
        {390, 0, 0.0, -0.8, 2},    // and facing right turns once
    };
    fill(10, 11, 10, 11, 1);
    for (auto& c : cases) {
        put(0, c.x, 320, 8, 6);
        g().eang[K] = c.ang;
        g().esp_x[K] = c.ang == 0 ? 0.8 : -0.8;
        g().esp_y[K] = c.sy;
        run();
        EXPECT_EQ(sx(), c.want_sp) << c.x << " " << c.ang;
        EXPECT_EQ(ang(), c.want_ang) << c.x << " " << c.ang;
    }
}

TEST_F(Enemies, RandomWalkerStartsAndStops) {
    floor_row(11);
    put(1, 320, 330, 8, 6, 60);
    draws({{2, 0}, {1, 1}, {2, 1}});       // start, to the left, no stop
    run();
    EXPECT_EQ(sx(), -1.0);
    EXPECT_EQ(ang(), 2);
    put(1, 320, 330, 8, 6, 60);
    g().eang[K] = 2;
    draws({{2, 0}, {1, 0}, {2, 0}});       // start to the right, then the stop
    run();
    EXPECT_EQ(sx(), 0.0);
    EXPECT_EQ(ang(), 0);
    put(1, 320, 330, 8, 6, 61);             // off the 60-frame beat: no draw
    HeadlessSeed(5);
    run();
    EXPECT_TRUE(untouched(5));
    // Landing from a fall stops it.
    put(1, 320, 330, 8, 6, 1);
    g().esp_x[K] = 1.0;
    g().esp_y[K] = 1.0;
    run();
    EXPECT_EQ(sx(), 0.0);
}

TEST_F(Enemies, CeilingDropperCreepsTurnsAndDrops) {
    place(320, 600);
    floor_row(11);
    fill(0, 9, MAP_W - 1, 9, 1);            // the ceiling over row 10
    put(2, 320, 316, 7, 5, 1);
    g().esp_x[K] = 0.2;
    run();
    EXPECT_EQ(sx(), 0.2);                   // ceiling above both sides
    fill(11, 9, 11, 9, 0);
    g().e_x[K] = 334;                       // e_x + 2 lies in the open column 11
    run();
    EXPECT_EQ(sx(), -0.2);
    // The player below: it drops with his box (8 x 14 px) under its own but
    // 4 px in from either side, from its top to 224 px below its bottom.
    for (const Spot& p : edge_spots(320 - 7 + 4 - 8, 320 + 7 - 4 + 8, 316 - 5 - 14, 316 + 5 + 224 + 14, 320,
                                    400)) {
        at_spot(p, 2, 320, 316, 7, 5, 1);
        EXPECT_EQ(sub(), p.in ? 1 : 0) << p.x << "," << p.y;
        EXPECT_EQ(sy(), p.in ? 0.1 : 0.0);
        EXPECT_EQ(g().eac_y[K], p.in ? 0.1 : 0.0);
    }
    // Dropped and standing on the floor: a random hop.
    put(2, 320, 347, 7, 5, 1);
    g().econd[K][EC_SUB] = 1;
    draws({{20, 3}, {40, 7}});
    run();
    EXPECT_DOUBLE_EQ(sx(), 3 * 0.1 - 1);
    EXPECT_DOUBLE_EQ(sy(), -(7 * 0.1) - 1.01);
}

TEST_F(Enemies, FastWalkerTeleportsOnceAtHurtTen) {
    place(320, 320);
    floor_row(11);
    put(3, 100, 330, 7, 5, 5);
    g().econd[K][EC_HURT] = 10;
    draws({{18, 12}, {14, 7}});             // cell (10 - 9 + 12, 10 - 7 + 7) = (13, 10)
    run();
    EXPECT_EQ(g().e_x[K], 32.0 * 13);
    EXPECT_EQ(g().e_y[K], 32.0 * 10);
    EXPECT_EQ(sounds(), std::vector<int>{SE_THROW});
    put(3, 100, 330, 7, 5, 5);
    g().econd[K][EC_HURT] = 10;
    draws({{18, 9}, {14, 8}});              // (10, 11): the solid floor
    run();
    EXPECT_DOUBLE_EQ(g().e_x[K], 100.0);
    EXPECT_TRUE(sounds().empty());
    g().econd[K][EC_HURT] = 9;
    HeadlessSeed(3);
    run();
    EXPECT_TRUE(untouched(3));
    EXPECT_DOUBLE_EQ(sx(), 3.6 * 0.19);     // two frames of easing toward 3.6
}

TEST_F(Enemies, FlyersWakeAndHeadForThePlayer) {
    struct { int cls; double v; int period; } kinds[] = {{4, 0.5, 20}, {5, 1.2, 40}};
    for (auto& f : kinds) {
        place(320, 320);
        put(f.cls, 320 + 7 + 128 + 8 + 1, 320, 7, 4, 1);   // just beyond 128 px
        run();
        EXPECT_EQ(sub(), 0);
        put(f.cls, 320 + 7 + 128 + 8 - 1, 320, 7, 4, 1);
        run();
        EXPECT_EQ(sub(), 1);
        EXPECT_EQ(sx(), f.v);
        EXPECT_EQ(sy(), 0.5);
        EXPECT_EQ(ang(), 0);
        // Awake: on the beat, with a chance of 1 in 4, toward the player.
        g().etime[K] = f.period;
        g().my_y = 200;
        draws({{3, 0}});
        run();
        EXPECT_EQ(sx(), -f.v);
        EXPECT_EQ(ang(), 2);
        EXPECT_EQ(sy(), -0.5);
        g().my_y = 400;
        draws({{3, 2}});
        run();
        EXPECT_EQ(sx(), -f.v);
        // The fast flyer turns up or down on every beat, the slow one only with the chance.
        EXPECT_EQ(sy(), f.cls == 5 ? 0.5 : -0.5) << f.cls;
        // It wakes with the player's box (8 x 14 px) within 128 px of either
        // side, from its top to 128 px below its bottom.
        for (const Spot& p : edge_spots(320 - 7 - 128 - 8, 320 + 7 + 128 + 8, 320 - 4 - 14, 320 + 4 + 128 + 14,
                                        320, 320)) {
            at_spot(p, f.cls, 320, 320, 7, 4, 1);
            EXPECT_EQ(sub(), p.in ? 1 : 0) << f.cls << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(Enemies, DasherDashesStopsAndBounces) {
    place(500, 320);
    for (int t : {0, 20, 40, 120}) {
        put(6, 320, 320, 6, 6, t);
        draws({{1, 1}});
        run();
        EXPECT_EQ(sx(), 2.0) << t;
        EXPECT_EQ(ang(), 0);
        EXPECT_EQ(sy(), -2.0);
    }
    put(6, 320, 320, 6, 6, 60);
    g().esp_x[K] = -2;
    g().esp_y[K] = 2;
    run();
    EXPECT_EQ(sx(), 0.0);
    EXPECT_EQ(sy(), 0.0);
    fill(10, 9, 10, 9, 1);                  // solid 16 px above: the vertical speed flips
    put(6, 320, 315, 6, 6, 7);
    g().esp_y[K] = -2;
    run();
    EXPECT_EQ(sy(), 2.0);
}

TEST_F(Enemies, HopperLeapsAtThePlayerAheadAndLands) {
    place(320 + 10 + 128 + 8 - 1, 330 - 11 - 64 + 1);   // far corner of the zone
    floor_row(11);
    put(7, 320, 341, 10, 11, 60);
    draws({{2, 1}, {2, 1}, {30, 10}});       // no wander start or stop, then the leap
    run();
    EXPECT_EQ(sx(), 2.0);
    EXPECT_DOUBLE_EQ(sy(), -(10 * 0.1) - 2);
    EXPECT_EQ(sub(), 1);
    // Facing away or in a hit sequence: no leap.
    for (int variant = 0; variant < 2; variant++) {
        put(7, 320, 341, 10, 11, 60);
        if (variant == 0) g().eang[K] = 2;
        else g().econd[K][EC_HIT] = 5;
        draws({{2, 1}, {2, 1}});
        run();
        EXPECT_EQ(sub(), 0) << variant;
    }
    // In a jump: lands on solid ground while falling, not while a hit runs.
    put(7, 320, 341, 10, 11, 3);
    g().econd[K][EC_SUB] = 1;
    g().esp_x[K] = 2;
    g().esp_y[K] = 0.5;
    g().econd[K][EC_HIT] = 3;
    run();
    EXPECT_EQ(sub(), 1);
    g().econd[K][EC_HIT] = 0;
    run();
    EXPECT_EQ(sub(), 0);
    EXPECT_EQ(sx(), 0.0);
}

TEST_F(Enemies, ArmouredHopperBecomesALitBombWhenWeakened) {
    struct { int hp; int cls; } cases[] = {{31, 8}, {30, 308}, {1, 308}, {0, 8}};
    for (auto& c : cases) {
        put(8, 320, 320, 10, 11, 77);
        g().eac_y[K] = 0.05;
        g().econd[K][EC_HP] = c.hp;
        run();
        EXPECT_EQ(g().eclass[K], c.cls) << c.hp;
        EXPECT_EQ(g().etime[K], c.cls == 308 ? 0 : 77);
        EXPECT_EQ(g().eac_y[K], 0.05);
        EXPECT_EQ(g().esize_x[K], 10);
    }
}

TEST_F(Enemies, FishSwimFlopAndSwimAgain) {
    water(5, 5, 15, 10);
    floor_row(11);
    put(9, 320, 320, 10, 7, 1);
    g().esp_x[K] = 1.0;
    g().esp_y[K] = 0.5;
    run();
    EXPECT_DOUBLE_EQ(sx(), 0.9);
    EXPECT_DOUBLE_EQ(sy(), 0.45);
    run();
    EXPECT_EQ(sy(), 0.0);                    // below 0.5: stops
    // Out of the water on dry ground (column 20, the floor 8 px below): it flops.
    put(9, 32 * 20, 330, 10, 7, 1);
    g().econd[K][EC_SUB] = 1;
    draws({{20, 15}, {30, 12}, {1, 1}});
    run();
    EXPECT_EQ(sub(), 9);
    EXPECT_EQ(g().eac_y[K], 0.1);
    EXPECT_DOUBLE_EQ(sx(), 15 * 0.1 - 1);
    EXPECT_DOUBLE_EQ(sy(), -(12 * 0.1));
    EXPECT_EQ(ang(), 2);
    g().e_x[K] = 320;                        // back in water
    g().e_y[K] = 320;
    HeadlessSeed(9);
    run();
    EXPECT_TRUE(untouched(9));               // nothing solid 8 px below: no flop
    EXPECT_EQ(sub(), 0);
    EXPECT_EQ(g().eac_y[K], 0.0);
}

TEST_F(Enemies, ChasingFishChasesWithinTheWater) {
    place(200, 250);
    water(5, 5, 15, 10);
    put(10, 320, 300, 10, 7, 119);
    run();
    EXPECT_EQ(sub(), 0);                     // off the 120-frame beat
    g().etime[K] = 120;
    run();
    EXPECT_EQ(sub(), 1);
    EXPECT_EQ(ang(), 2);                     // pulled the same frame, toward the player
    EXPECT_EQ(g().eac_x[K], -0.02);
    EXPECT_EQ(g().eac_y[K], -0.02);
    g().etime[K] = 121;
    g().esp_x[K] = -2.5;
    g().esp_y[K] = 3;
    run();
    EXPECT_EQ(sx(), -2.0);
    EXPECT_EQ(sy(), 2.0);
    g().e_y[K] = 32 * 5 - 10;                // just below the surface of row 5
    g().esp_y[K] = -1;
    run();
    EXPECT_EQ(sy(), 1.0);
    // On its beat it gives chase with the player's box within 160 px of
    // its own on every side.
    for (const Spot& p : edge_spots(320 - 10 - 160 - 8, 320 + 10 + 160 + 8, 300 - 7 - 160 - 14,
                                    300 + 7 + 160 + 14, 320, 300)) {
        at_spot(p, 10, 320, 300, 10, 7, 120);
        EXPECT_EQ(sub(), p.in ? 1 : 0) << p.x << "," << p.y;
    }
}

TEST_F(Enemies, BouncersStartFallAndExplode) {
    struct { int cls; double v; } kinds[] = {{11, 0.8}, {12, 1.6}};
    for (auto& b : kinds) {
        put(b.cls, 320, 320, 13, 10);
        g().econd[K][EC_HP] = 31;
        run();
        EXPECT_EQ(sx(), b.v);
        EXPECT_EQ(sy(), b.v);
        g().econd[K][EC_HP] = 30;
        run();
        EXPECT_EQ(sub(), 1);
        EXPECT_EQ(sy(), 0.1);
        EXPECT_EQ(g().eac_y[K], 0.2);
        EXPECT_EQ(g().esw[K], 1);
        g().esp_y[K] = 0;                    // landed
        g().e_next = 30;
        run();
        EXPECT_EQ(g().esw[K], 0);
        EXPECT_EQ(g().esw[30], 1);
        EXPECT_EQ(g().eclass[30], 540);
        EXPECT_EQ(g().esize_x[30], 4);
        EXPECT_EQ(g().esize_y[30], 5);
        EXPECT_EQ(g().e_x[30], 320.0);
    }
    // At the very bottom it goes without an explosion.
    put(11, 320, 1056, 13, 10);
    g().econd[K][EC_HP] = 20;
    g().econd[K][EC_SUB] = 1;
    g().e_next = 30;
    g().esw[30] = 0;
    run();
    EXPECT_EQ(g().esw[K], 0);
    EXPECT_EQ(g().esw[30], 0);
}

TEST_F(Enemies, TimedMovers) {
    put(13, 320, 320, 5, 7, 280);
    run();
    EXPECT_EQ(sy(), -9.0);
    put(14, 320, 320, 5, 7, 200);
    draws({{1, 1}});
    run();
    EXPECT_EQ(sx(), -3.0);
    EXPECT_EQ(sy(), -4.0);
    EXPECT_EQ(ang(), 2);
    g().etime[K] = 220;
    run();
    EXPECT_EQ(sx(), 0.0);
    EXPECT_EQ(sy(), 0.0);
    struct { int n; int ang; double x, y; } ways[] = {
        {0, 0, 2, 0}, {1, 1, 0, 2}, {2, 2, -2, 0}, {3, 3, 0, -2}};
    for (auto& w : ways) {
        put(15, 320, 320, 4, 4, 64);
        draws({{3, w.n}});
        run();
        EXPECT_EQ(ang(), w.ang);
        EXPECT_EQ(sx(), w.x);
        EXPECT_EQ(sy(), w.y);
        g().etime[K] = 80;
        run();
        EXPECT_EQ(sx(), 0.0);
        EXPECT_EQ(sy(), 0.0);
    }
    put(17, 320, 320, 4, 4);
    run();
    EXPECT_EQ(sx(), 0.5);
    EXPECT_EQ(ang(), 0);
    g().esp_x[K] = -0.5;
    run();
    EXPECT_EQ(sx(), -0.5);                   // moving: left alone
    put(18, 320, 320, 4, 4);
    run();
    EXPECT_EQ(sy(), 0.5);
    EXPECT_EQ(ang(), 1);
}

TEST_F(Enemies, BomberFleesAndLeavesALitBomb) {
    place(320 + 8 + 100, 330);
    floor_row(11);
    put(16, 320, 331, 8, 5, 20);
    g().e_next = 40;
    draws({{30, 4}});
    run();
    EXPECT_EQ(sx(), -2.0);
    EXPECT_EQ(ang(), 2);
    EXPECT_DOUBLE_EQ(sy(), -(4 * 0.1) - 3);
    EXPECT_EQ(sub(), 1);
    EXPECT_EQ(g().eclass[40], 320);
    EXPECT_EQ(g().eac_y[40], 0.31);
    EXPECT_EQ(g().esize_x[40], 4);
    EXPECT_EQ(g().esize_y[40], 5);
    EXPECT_EQ(g().etime[40], 0);
    EXPECT_EQ(sounds(), std::vector<int>{SE_BOMB_SET});
    // With every slot in use the bomb is not made; the jump still is.
    put(16, 320, 331, 8, 5, 20);
    for (int i = 0; i < OBJ_MAX; i++) g().esw[i] = 1;
    run();
    EXPECT_EQ(sub(), 1);
    // Lands on the ground while falling.
    g().esp_y[K] = 0.0;
    g().e_y[K] = 340;
    run();
    EXPECT_EQ(sub(), 0);
    EXPECT_EQ(sx(), 0.0);
}

// The player ahead of a hopper (it leaps at him) or a bomber (it flees): from
// the creature's back edge to 128 px past its front, and from its bottom up
// to 64 px (hopper) or 0 px (bomber) above its top. Each edge of the zone
// with the player's box half a pixel inside it and just on it, facing either
// way; the leap's draw answers its top value, 30.
TEST_F(Enemies, HopperAndBomberZoneEdges) {
    struct Kind { int cls; double y; int w, h; double up, v, lift; int off_beat; } kinds[] = {
        {7, 341, 10, 11, 64, 2, 2, 70}, {16, 331, 8, 5, 0, -2, 3, 30}};
    for (auto& k : kinds) {
        for (int ang : {0, 2}) {
            double s = ang == 0 ? 1 : -1;   // the side it faces
            double front = 320 + s * (k.w + 128 + 8), back = 320 - s * (k.w + 8);
            double top = k.y - k.h - k.up - 14, bottom = k.y + k.h + 14;
            const struct { double x, y; bool in; } spots[] = {
                {front - s * 0.5, k.y, true}, {front, k.y, false},
                {back + s * 0.5, k.y, true},  {back, k.y, false},
                {320, top + 0.5, true},       {320, top, false},
                {320, bottom - 0.5, true},    {320, bottom, false},
            };
            for (auto& p : spots) {
                put(k.cls, 320, k.y, k.w, k.h, 60);
                g().eang[K] = ang;
                g().my_x = p.x;
                g().my_y = p.y;
                HeadlessScriptDraws(HeadlessDrawCount(), {1, 1, 30});   // no wander start or stop
                run();
                std::string at = std::to_string(k.cls) + " facing " + std::to_string(ang) + " at " +
                                 std::to_string(p.x) + "," + std::to_string(p.y);
                EXPECT_EQ(sub(), p.in ? 1 : 0) << at;
                EXPECT_EQ(sx(), p.in ? s * k.v : 0.0) << at;
                EXPECT_DOUBLE_EQ(sy(), p.in ? -3.0 - k.lift : 0.0) << at;
            }
        }
        // Inside the zone, off its beat (60 frames for the hopper, 20 for the bomber).
        put(k.cls, 320, k.y, k.w, k.h, k.off_beat);
        g().my_x = 320 + 40;
        g().my_y = k.y;
        run();
        EXPECT_EQ(sub(), 0) << k.cls;
    }
}

// A whole pass 1: the weakening of the first hit is logged, and the hopper
// turns into a lit bomb in the same frame.
TEST_F(Enemies, ArmouredHopperHitOnceInAWholePass) {
    place(320, 200);
    floor_row(11);
    put(8, 320, 341, 10, 11, 33);
    g().eac_y[K] = 0.05;
    g().econd[K][EC_HP] = 30;
    g().econd[K][EC_HIT] = 1;
    g().s_down_n = 0;
    object_pass1(g());
    EXPECT_EQ(g().eclass[K], 308);
    EXPECT_EQ(g().etime[K], 0);
    EXPECT_EQ(g().esw[K], 1);
    EXPECT_EQ(g().s_down[0], 8);
    EXPECT_EQ(g().eac_y[K], 0.05);
}

// Whole frames of passes 1 to 3: a walker on a ledge three cells wide turns
// at both ends and never walks off it.
TEST_F(Enemies, WalkerPacesAThreeCellLedgeInWholeFrames) {
    place(320, 100);
    g().cam_x = 320;
    g().cam_y = 320;
    fill(9, 11, 11, 11, 1);                  // x 272..368, top at 336
    put(0, 320, 330, 8, 6);
    g().eac_y[K] = 0.31;
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 600; i++) {
        object_pass1(g());
        object_pass2(g());
        object_pass3(g());
        ASSERT_EQ(g().e_y[K], 330.0) << i;
        lo = std::min(lo, g().e_x[K]);
        hi = std::max(hi, g().e_x[K]);
    }
    EXPECT_LT(lo, 282.0);                    // the left test turns it below x 282
    EXPECT_GT(hi, 358.0);                    // the right test from x 358
    EXPECT_GT(lo, 272.0);
    EXPECT_LT(hi, 368.0);
}

}  // namespace
