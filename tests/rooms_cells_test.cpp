// The checked cell accessor of the three tile layers.
#include <gtest/gtest.h>
#include "game/state.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

namespace {

// Column 41 and row 33 are the far corner inside the grid, since the next test finds column 42 and
// row 34 outside. Inside, each accessor returns the stored value and ignores the fallback given as
// its last argument.
TEST(Cells, InsideReadsAndWrites) {
    GameState g;
    set_map(g, 41, 33, 5); set_mcd(g, 0, 0, -7); set_matp(g, 3, 4, 2);
    EXPECT_EQ(map_at(g, 41, 33, 1), 5);
    EXPECT_EQ(mcd_at(g, 0, 0, 0), -7);
    EXPECT_EQ(matp_at(g, 3, 4, 0), 2);
}

// The cases are one past each edge and points far outside it. Each read must return exactly the
// fallback it was given, and each write must be dropped; the sweep at the end checks this by
// finding every cell of all three layers still zero.
TEST(Cells, OutsideAnswersTheCallersValueAndWritesNothing) {
    GameState g;
    const int out[][2] = {{-1, 0}, {0, -1}, {42, 0}, {0, 34}, {-100000, 5}, {5, 100000}};
    for (auto& p : out) {
        EXPECT_FALSE(in_grid(p[0], p[1]));
        EXPECT_EQ(map_at(g, p[0], p[1], 1), 1);
        EXPECT_EQ(mcd_at(g, p[0], p[1], 0), 0);
        EXPECT_EQ(matp_at(g, p[0], p[1], -3), -3);
        set_map(g, p[0], p[1], 9); set_mcd(g, p[0], p[1], 9); set_matp(g, p[0], p[1], 9);
    }
    for (int c = 0; c < MAP_W; c++)
        for (int r = 0; r < MAP_H; r++)
            ASSERT_TRUE(g.map[c][r] == 0 && g.mcd[c][r] == 0 && g.matp[c][r] == 0);
}

// Positive codes are solid, while 0 and negative codes are passable, and tile_passable is always
// the negation of tile_solid. Only some solid codes break, since 2 and 100 do not. The door codes
// -500 and -999 are blast-proof, and so is -2.
TEST(TileCodes, ClassTable) {
    struct Case { int code; bool solid, breakable, climbable, door, sign, blast_proof; };
    const Case cases[] = {
        {1, true, true, false, false, false, false},      {2, true, false, false, false, false, false},
        {3, true, true, false, false, false, false},      {100, true, false, false, false, false, false},
        {173, true, true, false, false, false, false},    {0, false, false, false, false, false, false},
        {-1, false, false, false, false, false, false},   {-2, false, false, false, false, false, true},
        {-5, false, false, true, false, false, false},    {-9, false, false, true, false, false, false},
        {-20, false, false, false, false, false, false},  {-57, false, false, false, false, false, false},
        {-301, false, false, false, false, true, false},  {-403, false, false, false, false, true, false},
        {-500, false, false, false, true, false, true},   {-999, false, false, false, true, false, true},
        {-1000, false, false, false, false, true, false}, {-1600, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tile_solid(c.code), c.solid) << c.code;
        EXPECT_EQ(tile_passable(c.code), !c.solid) << c.code;
        EXPECT_EQ(tile_breakable(c.code), c.breakable) << c.code;
        EXPECT_EQ(tile_climbable(c.code), c.climbable) << c.code;
        EXPECT_EQ(tile_door(c.code), c.door) << c.code;
        EXPECT_EQ(tile_sign_code(c.code), c.sign) << c.code;
        EXPECT_EQ(tile_blast_proof(c.code), c.blast_proof) << c.code;
    }
    // These checks take codes of the mcd layer: -100 is water, -99 is lava, and -98, the next code
    // up, is neither.
    EXPECT_TRUE(mcd_water(-100));
    EXPECT_TRUE(mcd_lava(-99));
    EXPECT_FALSE(mcd_water(-98) || mcd_lava(-98));
}

}  // namespace
