// The object table: cell index, box overlap, the spawn cursor, removal and clears.
#include <gtest/gtest.h>
#include "game/state.h"
#include "objects/table.h"

namespace {

// Tests the object table's helpers: mapping a coordinate to a grid cell, the strict box overlap
// test, the spawn cursor's search for a free slot, fixed-slot spawns, removal and the two clears.
// spawn_stone spawns class 325 through the cursor, so each cursor case checks only which slot it
// gets and where e_next ends up.
int spawn_stone(GameState& g) { return spawn(g, 325, 100, 200, 1, 2, 0, 0.31, 2, 8, 7); }

// The cases fit truncating (p + 16) / 32 toward zero: -47.9 gives -0.997 and so 0, while -48 gives
// exactly -1.
TEST(CellOf, TruncatesTowardZero) {
    struct { double p; int c; } cases[] = {
        {0, 0}, {15.9, 0}, {16, 1}, {47.9, 1}, {48, 2}, {-20, 0}, {-16, 0},
        {-47.9, 0}, {-48, -1}, {1328, 42}, {1311.9, 41},
    };
    for (auto& k : cases) EXPECT_EQ(cell_of(k.p), k.c) << k.p;
}

// The arguments are centre and half sizes. Centres 15.9 apart with halves 8 and 8 overlap, because
// 15.9 < 16; a distance of exactly 16 does not.
TEST(BoxOverlap, StrictOnBothAxes) {
    EXPECT_TRUE(box_overlap(0, 0, 8, 8, 15.9, 0, 8, 8));
    EXPECT_FALSE(box_overlap(0, 0, 8, 8, 16, 0, 8, 8));      // touching edges
    EXPECT_FALSE(box_overlap(0, 0, 8, 8, -16, 0, 8, 8));
    EXPECT_FALSE(box_overlap(0, 0, 8, 8, 0, 16, 8, 8));
    EXPECT_TRUE(box_overlap(0, 0, 8, 8, -10, 10, 8, 8));
    EXPECT_FALSE(box_overlap(0, 0, 0, 10, 0, 0, 0, 10));     // zero width never overlaps
}

// A fresh GameState starts its cursor at 10. The pre-set econd words show that spawn zeroes every
// condition word, and the cursor moves one past the slot it used.
TEST(Spawn, FillsEveryFieldAndClearsTheWords) {
    GameState g;
    g.econd[10][7] = 99; g.econd[10][0] = 5;
    int s = spawn(g, 553, 11, 22, 3, 4, 0.5, 0.31, 1, 8, 9, 40);
    ASSERT_EQ(s, 10);
    EXPECT_EQ(g.esw[10], 1); EXPECT_EQ(g.eclass[10], 553);
    EXPECT_EQ(g.e_x[10], 11); EXPECT_EQ(g.e_y[10], 22);
    EXPECT_EQ(g.esp_x[10], 3); EXPECT_EQ(g.esp_y[10], 4);
    EXPECT_EQ(g.eac_x[10], 0.5); EXPECT_EQ(g.eac_y[10], 0.31);
    EXPECT_EQ(g.eang[10], 1); EXPECT_EQ(g.etime[10], 40);
    EXPECT_EQ(g.esize_x[10], 8); EXPECT_EQ(g.esize_y[10], 9);
    for (int k = 0; k < ECOND_N; k++) EXPECT_EQ(g.econd[10][k], 0);
    EXPECT_EQ(g.e_next, 11);
}

// The cursor takes the first free slot from its position, then steps over the run of live slots
// after it. It wraps to 1, or to 10 when scene is 2.
TEST(Spawn, CursorTable) {
    struct Case { int cursor; int live_lo, live_hi; int slot, next; int scene; };
    Case cases[] = {
        {10, 11, 20, 10, 21, 0},     // skips the live run above
        {10, 11, 498, 10, 1, 0},     // nothing free below 499: wraps to 1
        {497, 498, 498, 497, 1, 0},  // slot 499 is never named
        {498, 0, -1, 498, 1, 0},
        {498, 0, -1, 498, 10, 2},    // the editor wraps to 10
        {2, 0, -1, 2, 3, 0},
    };
    for (auto& k : cases) {
        GameState g;
        g.scene = k.scene;
        for (int i = k.live_lo; i <= k.live_hi; i++) g.esw[i] = 1;
        g.e_next = k.cursor;
        EXPECT_EQ(spawn_stone(g), k.slot) << k.cursor;
        EXPECT_EQ(g.e_next, k.next) << k.cursor;
    }
}

// A wrap can leave the cursor on a live slot, so spawn still searches forward instead of writing
// there.
TEST(Spawn, LiveSlotAfterTheWrapIsNotOverwritten) {
    GameState g;
    for (int i = 1; i <= 5; i++) { g.esw[i] = 1; g.eclass[i] = 7; }
    g.e_next = 1;  // named by a wrap although live
    EXPECT_EQ(spawn_stone(g), 6);
    for (int i = 1; i <= 5; i++) EXPECT_EQ(g.eclass[i], 7);
    EXPECT_EQ(g.e_next, 7);
}

// With no free slot, spawn returns -1 and leaves every slot unchanged.
TEST(Spawn, FullTableFailsWithoutWriting) {
    GameState g;
    for (int i = 0; i < OBJ_MAX; i++) { g.esw[i] = 1; g.eclass[i] = 13; g.e_x[i] = i; }
    g.e_next = 250;
    EXPECT_EQ(spawn_stone(g), -1);
    for (int i = 0; i < OBJ_MAX; i++) {
        EXPECT_EQ(g.eclass[i], 13);
        EXPECT_EQ(g.e_x[i], i);
    }
    // slot 0 and 499 free do not count: the cursor never hands them out
    g.esw[0] = 0; g.esw[499] = 0;
    EXPECT_EQ(spawn_stone(g), -1);
    EXPECT_EQ(g.eclass[0], 13);
    EXPECT_EQ(g.eclass[499], 13);
}

// spawn_fixed writes the named slot directly, then sets the cursor past it and past any live slot
// that follows, here 3.
TEST(Spawn, FixedSlotsAreWrittenDirectly) {
    GameState g;
    g.e_next = 40;
    g.esw[3] = 1;
    EXPECT_EQ(spawn_fixed(g, 2, 49, 640, 704, 0, 0, 0, 0, 0, 32, 32), 2);
    EXPECT_EQ(g.eclass[2], 49);
    EXPECT_EQ(g.e_next, 4);
    EXPECT_EQ(spawn_fixed(g, 87, 380, 0, 0, 0, 0, 0, 0, 0, 8, 14), 87);
    EXPECT_EQ(g.e_next, 88);
}

// remove_object clears only the live flag and ignores out-of-range indices.
// clear_objects_keep_origin keeps edcd, e0_x and e0_y, which only clear_objects zeroes.
TEST(Table, RemovalAndClears) {
    GameState g;
    int s = spawn_stone(g);
    g.edcd[s] = 1.5; g.e0_x[s] = 7; g.e0_y[s] = 8;
    remove_object(g, s);
    EXPECT_EQ(g.esw[s], 0);
    EXPECT_EQ(g.eclass[s], 325);
    EXPECT_EQ(g.e_x[s], 100);
    remove_object(g, -1); remove_object(g, 500);  // ignored
    g.esw[s] = 1;
    clear_objects_keep_origin(g);
    EXPECT_EQ(g.esw[s], 0); EXPECT_EQ(g.eclass[s], 0); EXPECT_EQ(g.e_x[s], 0);
    EXPECT_EQ(g.edcd[s], 1.5); EXPECT_EQ(g.e0_x[s], 7); EXPECT_EQ(g.e0_y[s], 8);
    clear_objects(g);
    EXPECT_EQ(g.edcd[s], 0); EXPECT_EQ(g.e0_x[s], 0);
}

}  // namespace
