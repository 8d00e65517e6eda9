// Ping-pong blocks, crushers, beams and spike shooters: their rules run
// visit by visit, with the motion of passes 2 and 3 stood in for by a plain
// step (speed += acceleration, position += speed) and walls by the test.
// Whole cycles through the real passes are in objects_cycles_test.
#include "game/state.h"
#include "objects/kinds.h"
#include "objects/table.h"
#include "support/platform_fixtures.h"
#include "support/zone_edges.h"
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TrapsTest : HeadlessPlatformTest {
    std::unique_ptr<GameState> gp = std::make_unique<GameState>();
    GameState& g = *gp;

    void SetUp() override {
        HeadlessPlatformTest::SetUp();
        g.SeSound[SE_SPIKE_BREAK] = 119;
        g.my_x = 2000;  // the player far from every zone
        g.my_y = 2000;
        HeadlessLogClear();
    }
    int put(int slot, int cls, double x, double y, int sx = 16, int sy = 16) {
        g.e_next = slot;
        return spawn(g, cls, x, y, 0, 0, 0, 0, 0, sx, sy);
    }
    void visit(int k) {
        g.etime[k]++;
        block_trap_rules(g, k);
    }
    void move(int k) {
        g.esp_x[k] += g.eac_x[k];
        g.e_x[k] += g.esp_x[k];
        g.esp_y[k] += g.eac_y[k];
        g.e_y[k] += g.esp_y[k];
    }
    void frame(int k) {
        visit(k);
        move(k);
    }
};

TEST_F(TrapsTest, PingPongBlockBetweenTwoWallsTakesTheLeftBrake) {
    g.map[12][10] = g.map[9][10] = 1;  // both look-ahead cells solid
    int k = put(30, 451, 320, 320);
    visit(k);
    EXPECT_EQ(g.esp_x[k], 1);
    EXPECT_EQ(g.eac_x[k], -0.015);
    // The vertical block, with its walls above and below.
    g.map[20][13] = 1;
    int v = put(31, 452, 640, 320);
    visit(v);
    EXPECT_EQ(g.esp_y[v], 1);
    EXPECT_EQ(g.eac_y[v], 0);
    EXPECT_EQ(g.esp_x[v], 0);
    g.e_y[v] = 352;  // row 11: row 13 lies 48 px ahead
    visit(v);
    EXPECT_EQ(g.eac_y[v], -0.015);
    g.esp_y[v] = -1.01;
    visit(v);
    EXPECT_EQ(g.esp_y[v], -1);
    EXPECT_EQ(g.eac_y[v], 0);
    // Near the bottom edge the cell beyond the grid counts as solid.
    int e = put(32, 452, 640, 1056);
    g.esp_y[e] = -1;
    visit(e);
    EXPECT_EQ(g.eac_y[e], -0.015);
}

TEST_F(TrapsTest, OneWayCrusherCycle) {
    int k = put(30, 481, 320, 320);  // zone: x 336..464, y 304..336
    g.my_y = 320;
    g.my_x = 328;  // the player's right edge touches the zone: not inside
    visit(k);
    EXPECT_EQ(g.eac_x[k], 0);
    g.my_x = 328.5;
    visit(k);
    EXPECT_EQ(g.eac_x[k], 0.11);
    double top = 0;
    for (int t = 0; t < 60; t++) {
        visit(k);
        top = std::fmax(top, g.esp_x[k]);
        move(k);
    }
    EXPECT_EQ(top, 4);  // capped by the rule (pass 2 then adds one more step)
    // Pass 2 stops it at the wall after a hard hit.
    g.esp_x[k] = g.eac_x[k] = 0;
    g.etime[k] = 100;
    g.my_x = 2000;
    for (int t = 101; t <= 130; t++) {
        visit(k);
        EXPECT_EQ(g.esp_x[k], 0) << t;
    }
    visit(k);  // 131: back at 2 px/frame
    EXPECT_EQ(g.esp_x[k], -2);
    EXPECT_EQ(g.eac_x[k], 0);
    g.my_x = g.e_x[k] + 40;  // in the zone while returning: ignored
    visit(k);
    EXPECT_EQ(g.eac_x[k], 0);
    EXPECT_EQ(g.esp_x[k], -2);
    g.esp_x[k] = 0;  // at rest against its back wall: triggered again
    visit(k);
    EXPECT_EQ(g.eac_x[k], 0.11);
}

TEST_F(TrapsTest, CrusherZonesCapsAndReturnSpeeds) {
    struct Case {
        int cls;
        double px, py;  // a player point inside the zone
        int axis;       // 0 x, 1 y
        double push, back;
        bool capped;
        double x1, x2, y1, y2;  // the player's centre in the zone (his box 8 x 14 px)
    } cases[] = {
        {481, 400, 320, 0, 0.11, -2, true, 320 - 16 + 32 - 8, 320 + 16 + 128 + 8, 320 - 16 - 14, 320 + 16 + 14},
        {482, 320, 400, 1, 0.11, -2, true, 320 - 16 - 8, 320 + 16 + 8, 320 - 16 + 32 - 14, 320 + 16 + 128 + 14},
        {483, 240, 320, 0, -0.11, 2, false, 320 - 16 - 128 - 8, 320 + 16 - 32 + 8, 320 - 16 - 14, 320 + 16 + 14},
        {484, 320, 240, 1, -0.11, 2, false, 320 - 16 - 8, 320 + 16 + 8, 320 - 16 - 128 - 14, 320 + 16 - 32 + 14},
    };
    g.mysize_x = 8;
    g.mysize_y = 14;
    for (const Case& c : cases) {
        // The zone runs from the crusher's side (32 px in from its back) to
        // 128 px beyond it, as wide as the crusher across: each edge.
        for (const Spot& p : edge_spots(c.x1, c.x2, c.y1, c.y2, c.px, c.py)) {
            int k = put(30, c.cls, 320, 320);
            g.my_x = p.x;
            g.my_y = p.y;
            visit(k);
            EXPECT_EQ(c.axis == 0 ? g.eac_x[k] : g.eac_y[k], p.in ? c.push : 0) << c.cls << " at " << p.x << ","
                                                                                 << p.y;
            g.esw[k] = 0;
        }
        int k = put(30, c.cls, 320, 320);
        g.my_x = c.px;
        g.my_y = c.py;
        visit(k);
        double& ac = c.axis == 0 ? g.eac_x[k] : g.eac_y[k];
        double& sp = c.axis == 0 ? g.esp_x[k] : g.esp_y[k];
        EXPECT_EQ(ac, c.push) << c.cls;
        EXPECT_EQ(c.axis == 0 ? g.eac_y[k] : g.eac_x[k], 0) << c.cls;
        for (int t = 0; t < 60; t++) frame(k);
        visit(k);
        if (c.capped) EXPECT_EQ(std::fabs(sp), 4) << c.cls;
        else EXPECT_GT(std::fabs(sp), 6) << c.cls;
        sp = ac = 0;
        g.etime[k] = 130;
        g.my_x = 2000;
        visit(k);
        EXPECT_EQ(sp, c.back) << c.cls;
        g.esw[k] = 0;
    }
}

TEST_F(TrapsTest, FourWayCrusherTakesTheFirstZone) {
    struct Case {
        double px, py, ax, ay;
    } cases[] = {
        {340, 340, 0.11, 0},   // right and down zones both: right first
        {300, 340, -0.11, 0},  // left and down: left first
        {320, 400, 0, 0.11},
        {320, 240, 0, -0.11},
        {320, 320, 0, 0},      // on the crusher: no zone
    };
    for (const Case& c : cases) {
        int k = put(30, 480, 320, 320);
        g.my_x = c.px;
        g.my_y = c.py;
        g.mysize_x = 8;
        g.mysize_y = 6;
        visit(k);
        EXPECT_EQ(g.eac_x[k], c.ax) << c.px << "," << c.py;
        EXPECT_EQ(g.eac_y[k], c.ay) << c.px << "," << c.py;
        g.esw[k] = 0;
    }
    // No return: stopped where it hit, it waits; moving, it ignores zones.
    int k = put(30, 480, 320, 320);
    g.etime[k] = 500;
    g.my_x = 2000;
    visit(k);
    EXPECT_EQ(g.esp_x[k], 0);
    EXPECT_EQ(g.esp_y[k], 0);
    g.eac_y[k] = 0.11;
    g.my_x = 400;
    g.my_y = 320;
    visit(k);
    EXPECT_EQ(g.eac_x[k], 0);
}

TEST_F(TrapsTest, BeamsGrowAndShrinkOnTheirAge) {
    const int rows[][2] = {
        {1, 1},    {29, 1},   {30, 2},   {59, 2},   {60, 3},   {61, 6},   {62, 9},
        {63, 12},  {64, 15},  {65, 16},  {119, 16}, {120, 16}, {122, 16}, {123, 15},
        {165, 1},  {167, 1},  {168, 0},  {179, 0},
    };
    for (int cls : {505, 506, 507, 508}) {
        bool along_x = cls <= 506;
        int k = along_x ? put(30, cls, 320, 320, 0, 10) : put(30, cls, 320, 320, 10, 0);
        int row = 0;
        for (int t = 1; t <= 179; t++) {
            visit(k);
            EXPECT_EQ(along_x ? g.esize_y[k] : g.esize_x[k], 10);
            if (rows[row][0] != t) continue;
            EXPECT_EQ(along_x ? g.esize_x[k] : g.esize_y[k], rows[row][1]) << cls << " " << t;
            row++;
        }
        EXPECT_EQ(row, 18);
        EXPECT_EQ(g.esw[k], 1);
        visit(k);
        EXPECT_EQ(g.esw[k], 0) << cls;
    }
}

// Each shooter waits beside its lane, flies once the player is in it and
// shatters where it stops into two debris, whose speed draws (x 0..120, y
// 0..80) answer both ends of their ranges.
TEST_F(TrapsTest, SpikeShootersWaitFlyAndShatter) {
    struct Case {
        int cls;
        double ax, ay;      // the acceleration toward its surface
        double out_x, out_y, in_x, in_y;  // the player beside the lane and in it
        double vx, vy;      // released
        int draws[4];       // the debris' speed draws, x then y for each piece
        double debris[4];   // their speeds
    } cases[] = {
        {509, 0, -0.1, 332, 200, 331.5, 200, 0, 0.1, {0, 0, 120, 80}, {-6, -6, 6, 2}},
        {510, 0, 0.1, 308, 200, 308.5, 200, 0, -0.1, {120, 0, 0, 80}, {6, -6, -6, 2}},
        {511, -0.1, 0, 400, 338, 400, 337.5, 0.1, 0, {60, 60, 119, 79}, {0, 0, 5.9, 1.9}},
        {512, 0.1, 0, 240, 302, 240, 302.5, -0.1, 0, {1, 1, 60, 0}, {-5.9, -5.9, 0, -6}},
    };
    for (const Case& c : cases) {
        HeadlessLogClear();
        int k = put(30, c.cls, 320, 320, 9, 5);
        g.eac_x[k] = c.ax;
        g.eac_y[k] = c.ay;
        if (c.cls == 509) g.e_y[k] = 100;
        if (c.cls == 510) g.e_y[k] = 300;
        g.my_x = c.out_x;
        g.my_y = c.out_y;
        g.mysize_x = 8;
        g.mysize_y = 14;
        visit(k);
        EXPECT_EQ(g.eac_x[k], c.ax) << c.cls;
        EXPECT_EQ(g.eac_y[k], c.ay) << c.cls;
        g.my_x = c.in_x;
        g.my_y = c.in_y;
        visit(k);
        EXPECT_EQ(g.esp_x[k], c.vx) << c.cls;
        EXPECT_EQ(g.esp_y[k], c.vy) << c.cls;
        EXPECT_EQ(g.eac_x[k], c.vx) << c.cls;
        EXPECT_EQ(g.eac_y[k], c.vy) << c.cls;
        for (int t = 0; t < 20; t++) frame(k);
        EXPECT_EQ(g.esw[k], 1) << c.cls;
        g.esp_x[k] = g.esp_y[k] = 0;  // stopped against a cell
        g.e_next = 100;
        HeadlessScriptDraws(HeadlessDrawCount(), {c.draws, c.draws + 4});
        visit(k);
        EXPECT_EQ(g.esw[k], 0) << c.cls;
        for (int n = 0; n < 2; n++) {
            EXPECT_EQ(g.eclass[100 + n], 593) << c.cls;
            EXPECT_NEAR(g.esp_x[100 + n], c.debris[2 * n], 1e-12) << c.cls << " " << n;
            EXPECT_NEAR(g.esp_y[100 + n], c.debris[2 * n + 1], 1e-12) << c.cls << " " << n;
            EXPECT_EQ(g.eac_y[100 + n], 0.1) << c.cls;
        }
        EXPECT_EQ(g.esw[102], 0);
        ASSERT_EQ(HeadlessLog().size(), 1u);
        EXPECT_EQ(HeadlessLog()[0].rfind("StartSound h=119 ", 0), 0u);
        g.esw[100] = g.esw[101] = 0;
    }
}

TEST_F(TrapsTest, SpikeShooterFallingOffTheMapDoesNotShatter) {
    int k = put(30, 509, 320, 1056, 9, 5);
    g.eac_y[k] = 0.1;
    visit(k);
    EXPECT_EQ(g.esw[k], 1);
    g.e_y[k] = 1055.5;
    visit(k);
    EXPECT_EQ(g.esw[k], 0);
    // A released shooter is never armed again.
    int n = put(31, 510, 320, 320, 9, 5);
    g.eac_y[n] = -0.1;
    g.esp_y[n] = -3;
    g.my_x = 320;
    g.my_y = 250;
    visit(n);
    EXPECT_EQ(g.esp_y[n], -3);
}

}  // namespace
