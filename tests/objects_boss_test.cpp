// The final boss's attack cycle of 300 frames: the dash, the stop, the
// charge particles, the aim, the rings by difficulty, the phase change below
// 15 hit points and the big ball of phase 2.
#include "objects/kinds.h"
#include "objects/table.h"
#include "support/player_fixture.h"
#include <cmath>

namespace {

const int B = 2;   // the boss's slot on the last floor

class Boss : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        reset(30);
    }
    // The boss at (320, 200), the player at (480, 360) and alive.
    void reset(int hp, int sub = 0) {
        place(480, 360);
        spawn_fixed(g(), B, 49, 320, 200, 0, 0, 0, 0, 0, 32, 32, 0);
        g().econd[B][EC_HP] = hp;
        g().econd[B][EC_SUB] = sub;
        g().e_next = 10;
        HeadlessLogClear();
    }
    // The rule for the boss's ages from..to, one frame each.
    void cycle(int from, int to) {
        for (int t = from; t <= to; t++) {
            g().etime[B] = t;
            boss_rules(g(), B);
        }
    }
    int count(int cls) {
        int n = 0;
        for (int i = 0; i < OBJ_MAX; i++) n += g().esw[i] == 1 && g().eclass[i] == cls;
        return n;
    }
    int first(int cls) {
        for (int i = 0; i < OBJ_MAX; i++)
            if (g().esw[i] == 1 && g().eclass[i] == cls) return i;
        return -1;
    }
    int count_sound(const std::vector<int>& s, int se) {
        int n = 0;
        for (int v : s) n += v == se;
        return n;
    }
};

TEST_F(Boss, DashAimsNearThePlayerAndSlowsDown) {
    for (uint64_t seed : {11, 12, 13}) {
        reset(30);
        g().etime[B] = 301;
        HeadlessSeed(seed);
        int expect_n = RandomUpTo(60);
        HeadlessSeed(seed);
        boss_rules(g(), B);
        double a = std::atan2(360.0 - 200.0, 480.0 - 320.0) - 0.5235 + expect_n * 0.01745;
        EXPECT_EQ(g().edcd[B], a);
        EXPECT_EQ(g().esp_x[B], 3.0 * std::cos(a));
        EXPECT_EQ(g().esp_y[B], 3.0 * std::sin(a));
        EXPECT_EQ(g().eac_x[B], -0.01 * g().esp_x[B]);
        EXPECT_EQ(g().eac_y[B], -0.01 * g().esp_y[B]);
    }
    cycle(60, 60);
    EXPECT_EQ(g().esp_x[B], 0.0);
    EXPECT_EQ(g().eac_y[B], 0.0);
    EXPECT_EQ(sounds(), std::vector<int>{SE_BOSS_STOP});
}

TEST_F(Boss, ThirtyChargeParticlesConvergeOnTheBoss) {
    // The direction each particle comes from is drawn in whole degrees,
    // 0..360: the first four at both ends and the quarters between.
    const int degrees[4] = {0, 360, 90, 270};
    HeadlessScriptDraws(HeadlessDrawCount(), {degrees, degrees + 4});
    cycle(61, 149);
    for (int n = 0; n < 4; n++) {
        EXPECT_DOUBLE_EQ(g().e_x[10 + n], 320 + 160 * std::cos(degrees[n] * 0.01745)) << degrees[n];
        EXPECT_DOUBLE_EQ(g().e_y[10 + n], 200 + 160 * std::sin(degrees[n] * 0.01745)) << degrees[n];
    }
    EXPECT_EQ(count(602), 30);
    int p = first(602);
    ASSERT_GE(p, 0);
    double dx = g().e_x[B] - g().e_x[p], dy = g().e_y[B] - g().e_y[p];
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 160.0, 1e-9);
    double a = std::atan2(dy, dx);
    EXPECT_DOUBLE_EQ(g().esp_x[p], 0.1 * std::cos(a));
    EXPECT_DOUBLE_EQ(g().esp_y[p], 0.1 * std::sin(a));
    EXPECT_EQ(g().eac_x[p], 0.8 * g().esp_x[p]);
    EXPECT_EQ(g().eac_y[p], 0.8 * g().esp_y[p]);
    EXPECT_EQ(g().etime[p], -10);
    EXPECT_EQ(g().esize_x[p], 6);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Boss, RingsByDifficultyShareTheAimOfFrame200) {
    struct { int diff, n, step, cls; } rings[] = {
        {0, 12, 30, 563}, {1, 18, 20, 563}, {2, 18, 20, 565}, {3, 24, 15, 565},
        {7, 24, 15, 565},    // a damaged difficulty value counts as the nearest one
    };
    for (auto& r : rings) {
        reset(30);
        g().diff = r.diff;
        cycle(200, 202);
        double aim = std::atan2(360.0 - 200.0, 480.0 - 320.0);
        EXPECT_EQ(g().edcd[B], aim);
        EXPECT_EQ(count(r.cls), 0);
        cycle(203, 203);
        ASSERT_EQ(count(r.cls), r.n) << r.diff;
        int s0 = first(r.cls);
        EXPECT_EQ(g().esp_x[s0], std::cos(aim));
        EXPECT_EQ(g().esp_x[s0 + 1], std::cos(r.step * 0.01745 + aim));
        EXPECT_EQ(g().eac_y[s0 + 1], 0.05 * g().esp_y[s0 + 1]);
        EXPECT_EQ(g().etime[s0], -10);
        g().my_x = 100;                      // the player moves: the aim stays
        cycle(204, 299);
        EXPECT_EQ(count(r.cls), 16 * r.n);
        EXPECT_EQ(g().edcd[B], aim);
        EXPECT_EQ(count_sound(sounds(), SE_ENEMY_SHOT), 16);
    }
}

TEST_F(Boss, BelowFifteenTheRingsStopAndPhaseTwoWaitsForTheNextCycle) {
    cycle(200, 208);
    EXPECT_EQ(count(563), 12);               // the ring of frame 203
    g().econd[B][EC_HP] = 14;
    cycle(209, 299);
    EXPECT_EQ(count(563), 12);
    EXPECT_EQ(g().econd[B][EC_SUB], 0);
    EXPECT_EQ(g().fade, 0);
    sounds();
    cycle(300, 301);                         // c = 0, then c = 1
    EXPECT_EQ(g().econd[B][EC_SUB], 1);
    EXPECT_EQ(g().fade, 260);
    EXPECT_EQ(log_lines("CaptureDrawTarget").size(), 1u);
    EXPECT_EQ(sounds(), std::vector<int>{SE_BOSS_PHASE});
    cycle(302, 599);
    EXPECT_EQ(g().econd[B][EC_SUB], 1);
    EXPECT_EQ(count(563), 12);               // no more rings in phase 2
    EXPECT_EQ(count(564), 1);                // one big ball per cycle
    EXPECT_TRUE(log_lines("CaptureDrawTarget").empty());
    // At 15 the rings go on and the phase stays.
    reset(15);
    cycle(200, 301);
    EXPECT_EQ(count(563), 16 * 12);
    EXPECT_EQ(g().econd[B][EC_SUB], 0);
    EXPECT_EQ(g().fade, 0);
}

TEST_F(Boss, BigBallBySizeAlongTheAim) {
    int sizes[] = {32, 48, 64, 80};
    for (int d = 0; d < 4; d++) {
        reset(10, 1);
        g().diff = d;
        cycle(200, 210);
        int s = first(564);
        ASSERT_GE(s, 0);
        double aim = std::atan2(360.0 - 200.0, 480.0 - 320.0);
        EXPECT_EQ(g().esize_x[s], sizes[d]);
        EXPECT_EQ(g().esize_y[s], sizes[d]);
        EXPECT_EQ(g().esp_x[s], 1.5 * std::cos(aim));
        EXPECT_EQ(g().esp_y[s], 1.5 * std::sin(aim));
        EXPECT_EQ(g().eac_x[s], 0.0);
        EXPECT_EQ(g().etime[s], 0);
        EXPECT_EQ(sounds(), std::vector<int>{SE_ENEMY_SHOT});
    }
}

// One life is enough for the whole cycle; a second phase at 15 hit points
// (from a map's data) throws no ball.
TEST_F(Boss, OneLifeAndFifteenHitPointsAreTheEdges) {
    reset(30);
    g().mycd[MC_LIFE] = 1;
    cycle(60, 210);
    EXPECT_EQ(count(602), 30);
    EXPECT_EQ(count(563), 2 * 12);  // the rings of frames 203 and 209
    EXPECT_EQ(count_sound(sounds(), SE_BOSS_STOP), 1);
    reset(15, 1);
    cycle(200, 210);
    EXPECT_EQ(count(564), 0);
}

TEST_F(Boss, WithoutLivesItOnlyDashesAndStops) {
    reset(14);
    g().mycd[MC_LIFE] = 0;
    cycle(1, 1);
    EXPECT_NE(g().esp_x[B], 0.0);            // the dash does not look at the lives
    cycle(2, 360);
    EXPECT_EQ(g().esp_x[B], 0.0);
    EXPECT_EQ(g().econd[B][EC_SUB], 0);
    EXPECT_EQ(g().fade, 0);
    for (int cls : {602, 563, 564}) EXPECT_EQ(count(cls), 0) << cls;
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Boss, InactiveWithoutHitPointsOrWithAnUnknownPhase) {
    for (int v : {0, 1}) {
        reset(v == 0 ? 0 : 30, v == 0 ? 0 : 2);
        cycle(1, 300);
        EXPECT_EQ(g().esp_x[B], 0.0);
        EXPECT_EQ(count(602) + count(563), 0);
    }
    // Other classes are left alone.
    g().eclass[B] = 48;
    g().econd[B][EC_SUB] = 0;
    cycle(1, 1);
    EXPECT_EQ(g().esp_x[B], 0.0);
    reset(1);  // one hit point left: still acting
    cycle(1, 1);
    EXPECT_NE(g().esp_x[B], 0.0);
}

}  // namespace
