// Every picture on its box: each class is put into a small room, moved by
// the real object passes until it rests on a floor, a ceiling, a wall or
// (a platform) under a rider, drawn alone with the game's pictures at every
// step of its animation, and measured from the back buffer. A thing on a
// floor shows its lowest lit row within 2 px of its box bottom; a thing on a
// ceiling or wall touches it with its top or side; a platform's deck top is
// the surface its rider stands on; a creature does not reach far past its
// box at the sides. The player stands, walks, looks up and lies dead on the
// floor the same way. ON_BOX_SHOTS=dir saves each measured drawing there.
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

// A row without a half size takes the class's from the defaults of placed
// objects; the others give the half size the class is spawned with.
const std::vector<Row> ROWS = {
    // creatures that walk, hop or run on the floor
    {{0, ON_FLOOR}, true},
    {{1, ON_FLOOR}, true},
    {{2, ON_FLOOR, 7, 6, 0.1, 1}, true},   // the dropper after it has dropped
    {{2, ON_FLOOR, 7, 5, 0.1, 1}, true},   // as a generated floor spawns it
    {{3, ON_FLOOR}, true},
    {{3, ON_FLOOR, 7, 5, 0.1}, true},
    {{6, ON_FLOOR, 6, 6, 0.31}, true},     // the dasher flies: dropped, its body fills its box
    {{7, ON_FLOOR}, true},
    {{8, ON_FLOOR}, true},
    {{108, ON_FLOOR, 10, 11, 0.31}, true},
    {{308, ON_FLOOR, 10, 11, 0.31}, true},
    {{13, ON_FLOOR}, true},
    {{14, ON_FLOOR}, true},
    {{16, ON_FLOOR}, true},
    // creatures on the ceiling: the dropper clinging, the flyers asleep
    {{2, ON_CEILING}, true},
    {{2, ON_CEILING, 7, 5, 0.1}, true},
    {{4, ON_CEILING}, true},
    {{5, ON_CEILING}, true},
    // knocked down and lying
    {{151, ON_FLOOR, 11, 5}, false},
    {{152, ON_FLOOR, 11, 5}, false},
    {{154, ON_FLOOR, 11, 5}, false},
    {{155, ON_FLOOR, 11, 5}, false},
    {{156, ON_FLOOR, 11, 5}, false},
    {{157, ON_FLOOR, 11, 5}, false},
    {{180, ON_FLOOR, 11, 5}, false},
    {{181, ON_FLOOR, 11, 5}, false},
    {{182, ON_FLOOR, 11, 5}, false},
    {{183, ON_FLOOR, 11, 5}, false},
    {{184, ON_FLOOR, 11, 5}, false},
    {{351, ON_FLOOR, 11, 5}, false},
    {{357, ON_FLOOR, 11, 5}, false},
    {{384, ON_FLOOR, 11, 5}, false},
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
    // the doll walking
    {{348, ON_FLOOR}, false},
    // items rows: add below
};

void expect_on_box(const std::string& what, const OnBoxFit& f, bool sides) {
    std::printf("%s\n", what.c_str());
    EXPECT_TRUE(f.rested) << what;
    if (!f.rested) return;
    EXPECT_GE(f.into_lo, -TOLERANCE) << what;
    EXPECT_LE(f.into_hi, TOLERANCE) << what;
    if (sides) {
        EXPECT_LE(f.past_side, SIDE_SLACK) << what;
    }
}

TEST(OnBox, EveryPictureRestsOnItsBox) {
    OnBoxRoom room;
    ASSERT_TRUE(room.ok());
    for (const Row& r : ROWS) {
        OnBoxFit f = room.measure(r.row);
        room.shot("class" + std::to_string(r.row.cls) + "_" + std::to_string(r.row.sub));
        expect_on_box(describe(r.row, f), f, r.sides);
    }
}

const char* const POSE_NAMES[] = {"standing", "walking", "looking up", "dead"};

TEST(OnBox, ThePlayerStandsWalksLooksUpAndLiesOnTheFloor) {
    OnBoxRoom room;
    ASSERT_TRUE(room.ok());
    for (int mychar = 0; mychar < 5; mychar++)
        for (PlayerRest pose : {PLAYER_STANDING, PLAYER_WALKING, PLAYER_LOOKING_UP, PLAYER_DEAD}) {
            OnBoxFit f = room.measure_player(mychar, pose);
            std::string what = "character " + std::to_string(mychar) + " " + POSE_NAMES[pose];
            room.shot("player" + std::to_string(mychar) + "_" + POSE_NAMES[pose]);
            expect_on_box(what + ": into " + std::to_string(f.into_lo) + ".." + std::to_string(f.into_hi), f, false);
        }
}

}  // namespace
