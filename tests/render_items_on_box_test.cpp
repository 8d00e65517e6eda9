// Every item, good, platform and trap picture on its box: each class is put
// into a small room, moved by the real object passes until it rests, drawn
// alone with the game's pictures at every step of its animation and
// measured from the back buffer. A thing on a floor shows its lowest lit row
// within 2 px of its box bottom; a spike block or shooter on a ceiling or a
// wall touches it with its top or side; a platform's deck top is the surface
// its rider stands on. A thing in flight is drawn where it is put, its lit
// pixels centred across its box. ON_BOX_SHOTS=dir saves each measured
// drawing there.
// The trim that edges a floor, drawn over the things on it, reaches only a
// few pixels above the floor, so what rests there stays in sight.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "render/render.h"
#include "support/game_fixture.h"
#include "support/on_box.h"
#include <gtest/gtest.h>

namespace {

const int TOLERANCE = 2;   // px between the picture's edge and the box's
const double ACROSS = 1;   // px between the middles of a thing in flight and of its box

const std::vector<OnBoxRow> ROWS = {
    // gold and gems, placed and lying
    {300, ON_FLOOR}, {301, ON_FLOOR}, {302, ON_FLOOR}, {303, ON_FLOOR}, {304, ON_FLOOR},
    {200, ON_FLOOR, 3, 3}, {201, ON_FLOOR, 6, 6}, {202, ON_FLOOR, 6, 6},
    {203, ON_FLOOR, 6, 6}, {204, ON_FLOOR, 6, 6},
    // jars, chests, bombs, the stone, ropes, the one-up, the step box
    {310, ON_FLOOR}, {311, ON_FLOOR}, {318, ON_FLOOR}, {319, ON_FLOOR},
    {320, ON_FLOOR, 4, 5}, {328, ON_FLOOR}, {325, ON_FLOOR}, {329, ON_FLOOR},
    {330, ON_FLOOR}, {331, ON_FLOOR}, {332, ON_FLOOR}, {349, ON_FLOOR},
    // goods and pickups drawn centred
    {336, ON_FLOOR, 8, 8}, {338, ON_FLOOR}, {339, ON_FLOOR}, {340, ON_FLOOR}, {341, ON_FLOOR},
    {342, ON_FLOOR}, {343, ON_FLOOR}, {344, ON_FLOOR}, {345, ON_FLOOR}, {346, ON_FLOOR},
    {347, ON_FLOOR}, {290, ON_FLOOR, 10, 10}, {291, ON_FLOOR, 10, 10},
    {292, ON_FLOOR, 10, 10}, {293, ON_FLOOR, 10, 10},
    // platforms with a rider on the deck
    {406, UNDER_RIDER}, {407, UNDER_RIDER}, {408, UNDER_RIDER},
    {416, UNDER_RIDER}, {417, UNDER_RIDER}, {418, UNDER_RIDER},
    // spike blocks and shooters on the floor, the ceiling and the walls
    {501, ON_FLOOR}, {502, ON_CEILING}, {503, ON_LEFT_WALL}, {504, ON_RIGHT_WALL},
    {510, ON_FLOOR}, {509, ON_CEILING}, {511, ON_LEFT_WALL}, {512, ON_RIGHT_WALL},
    // in flight: the thrown rope (drawn upright), the rope good thrown (the
    // same picture turned), the rope unrolling below its column's centre
    {121, IN_FLIGHT, 5, 11}, {129, IN_FLIGHT, 8, 5}, {590, IN_FLIGHT, 5, 11},
};

void shot(OnBoxRoom& room, const std::string& name) {
    const char* dir = std::getenv("ON_BOX_SHOTS");
    if (dir) room.save(std::string(dir) + "/" + name + ".png");
}

TEST(ItemsOnBox, EveryItemPlatformAndTrapRestsOnItsBox) {
    OnBoxRoom room;
    ASSERT_TRUE(room.ok());
    for (const OnBoxRow& r : ROWS) {
        OnBoxFit f = room.measure(r);
        std::string what = describe(r, f);
        shot(room, "item" + std::to_string(r.cls));
        ASSERT_TRUE(f.rested) << what;
        if (r.rest == IN_FLIGHT) {
            EXPECT_GE(f.across_lo, -ACROSS) << what;
            EXPECT_LE(f.across_hi, ACROSS) << what;
        } else {
            EXPECT_GE(f.into_lo, -TOLERANCE) << what;
            EXPECT_LE(f.into_hi, TOLERANCE) << what;
        }
        std::printf("%s\n", what.c_str());
    }
}

// A rope thrown on a column's centre, from a hang (it turns at the top of
// its flight) and straight up (it stops under the ceiling), followed through
// the real passes: the coil and then the unrolling rope are drawn on the
// column's centre in every frame, so nothing jumps sideways when it turns.
TEST(ItemsOnBox, ThrownRopeUnrollsOnTheColumnOfItsCoil) {
    OnBoxRoom room;
    ASSERT_TRUE(room.ok());
    for (double speed_y : {-3.0, -10.0}) {
        std::vector<FlightStep> steps = room.follow({121, IN_FLIGHT, 5, 11}, speed_y);
        ASSERT_FALSE(steps.empty());
        int coil = 0, unrolling = 0;
        size_t worst = 0;   // the frame drawn farthest off the column's centre
        double column = steps[0].box_mid, off = 0;
        for (size_t i = 0; i < steps.size(); i++) {
            coil += steps[i].cls == 121;
            unrolling += steps[i].cls == 590;
            double d = std::isnan(steps[i].lit_mid) ? 1e9 : std::fabs(steps[i].lit_mid - column);
            d = std::max(d, std::fabs(steps[i].box_mid - column));
            if (d > off) off = d, worst = i;
        }
        EXPECT_GE(coil, 2) << "thrown at " << speed_y;
        EXPECT_GE(unrolling, 2) << "thrown at " << speed_y;
        EXPECT_LE(off, ACROSS) << "thrown at " << speed_y << ": frame " << worst << " as class "
                               << steps[worst].cls << " drawn about " << steps[worst].lit_mid
                               << " (its box about " << steps[worst].box_mid << "), the column's centre "
                               << column;
    }
}

// A floor row of blocks; with the camera at (320, 240) the screen shows the
// world one to one, so its top edge is screen row FLOOR_TOP.
const int FLOOR_ROW = 12, FLOOR_TOP = 32 * FLOOR_ROW - 16;

// The highest lit row above the floor's top edge over the middle of a floor
// of the code, its front tiles drawn alone.
int trim_top(GameState& g, int code) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) g.map[x][y] = y == FLOOR_ROW && x >= 4 && x <= 16 ? code : 0;
    g.scene = SCENE_PLAY;
    g.cam_x = 320;
    g.cam_y = 240;
    ClearDrawTarget();
    draw_front_tiles(g);
    for (int y = FLOOR_TOP - 32; y < FLOOR_TOP; y++)
        for (int x = 200; x < 440; x++)
            if ((HeadlessReadPixel(x, y) & 0xFFFFFF) != 0) return y;
    return FLOOR_TOP;
}

TEST(ItemsOnBox, FloorTrimsReachOnlyAFewPixelsAboveTheFloor) {
    HeadlessGame hg;
    ASSERT_EQ(hg.start(), 0);
    const int MOST = 4;   // px the trim may reach above the floor
    for (int code : {1, 11, 21}) {   // earth, forest, ice
        int top = trim_top(*hg.g, code);
        EXPECT_LE(FLOOR_TOP - top, MOST) << "floor code " << code;
        EXPECT_GE(FLOOR_TOP - top, 1) << "floor code " << code << " shows no trim";
    }
}

}  // namespace
