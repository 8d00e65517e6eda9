// The checked cell accessor of the three tile layers.
#include <gtest/gtest.h>
#include "game/state.h"
#include "rooms/cells.h"

namespace {

TEST(Cells, InsideReadsAndWrites) {
    GameState g;
    set_map(g, 41, 33, 5); set_mcd(g, 0, 0, -7); set_matp(g, 3, 4, 2);
    EXPECT_EQ(map_at(g, 41, 33, 1), 5);
    EXPECT_EQ(mcd_at(g, 0, 0, 0), -7);
    EXPECT_EQ(matp_at(g, 3, 4, 0), 2);
}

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

}  // namespace
