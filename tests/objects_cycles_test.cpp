// Gimmicks and creatures over whole frames of the game: the pad read, the
// play block (the player's update, the three object passes, the closing
// rules) and the drawing, in a small room of our own on the practice stage,
// whose camera follows the player. Each test follows one cycle to its end.
#include "game/game.h"
#include "objects/table.h"
#include "support/player_fixture.h"
#include <algorithm>

namespace {

class Cycles : public PlayerTest {
protected:
    std::vector<int> heard;  // every sound started since the test began

    // n whole frames with the pad held.
    void play(int pad = 0, int n = 1) {
        HeadlessSetPad(pad);
        for (int i = 0; i < n; i++) {
            ASSERT_TRUE(frame(g()));
            std::vector<int> s = sounds();
            heard.insert(heard.end(), s.begin(), s.end());
        }
    }
    int heard_count(int se) const { return (int)std::count(heard.begin(), heard.end(), se); }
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

}  // namespace
