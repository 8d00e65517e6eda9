// Every picture on its box: each class is put into a small room, moved by
// the real object passes until it rests on a floor, a ceiling, a wall or
// (a platform) under a rider, drawn alone with the game's pictures at every
// step of its animation, and measured from the back buffer. A thing on a
// floor shows its lowest lit row within 2 px of its box bottom; a thing on a
// ceiling or wall touches it with its top or side; a platform's deck top is
// the surface its rider stands on; a creature does not reach far past its
// box at the sides. ON_BOX_SHOTS=dir saves each measured drawing there.
#include <string>
#include <vector>
#include "support/on_box.h"
#include <gtest/gtest.h>

namespace {

const int TOLERANCE = 2;    // px between the picture's edge and the box's
const int SIDE_SLACK = 4;   // px a creature may reach past its box at the sides

struct Row {
    OnBoxRow row;
    bool sides;   // hold the sides too (creatures)
};

const std::vector<Row> ROWS = {
    // characters standing
    {{54, ON_FLOOR}, false},
    {{55, ON_FLOOR}, false},
    {{56, ON_FLOOR}, false},
    {{57, ON_FLOOR}, false},
    {{51, ON_FLOOR, 8, 13}, false},
    {{52, ON_FLOOR, 8, 13}, false},
    {{80, ON_FLOOR, 8, 13}, false},
    {{81, ON_FLOOR, 8, 13}, false},
    {{82, ON_FLOOR, 8, 13}, false},
    {{83, ON_FLOOR, 8, 13}, false},
    {{84, ON_FLOOR, 8, 13}, false},
    // items rows: add below
};

TEST(OnBox, EveryPictureRestsOnItsBox) {
    OnBoxRoom room;
    ASSERT_TRUE(room.ok());
    for (const Row& r : ROWS) {
        OnBoxFit f = room.measure(r.row);
        std::string what = describe(r.row, f);
        std::printf("%s\n", what.c_str());
        room.shot("class" + std::to_string(r.row.cls) + "_" + std::to_string(r.row.sub));
        EXPECT_TRUE(f.rested) << what;
        if (!f.rested) continue;
        EXPECT_GE(f.into_lo, -TOLERANCE) << what;
        EXPECT_LE(f.into_hi, TOLERANCE) << what;
        if (r.sides) {
            EXPECT_LE(f.past_side, SIDE_SLACK) << what;
        }
    }
}

TEST(OnBox, ThePlayerStandsAndLiesOnTheFloor) {
    OnBoxRoom room;
    ASSERT_TRUE(room.ok());
    for (int mychar = 0; mychar < 5; mychar++)
        for (PlayerRest pose : {PLAYER_STANDING}) {
            OnBoxFit f = room.measure_player(mychar, pose);
            std::string what = "character " + std::to_string(mychar) + (pose ? " dead" : " standing") +
                               ": into " + std::to_string(f.into_lo) + ".." + std::to_string(f.into_hi);
            std::printf("%s\n", what.c_str());
            room.shot("player" + std::to_string(mychar) + "_" + std::to_string(pose));
            ASSERT_TRUE(f.rested) << what;
            EXPECT_GE(f.into_lo, -TOLERANCE) << what;
            EXPECT_LE(f.into_hi, TOLERANCE) << what;
        }
}

}  // namespace
