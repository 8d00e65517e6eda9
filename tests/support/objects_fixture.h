// A small world for the object passes: an empty map, the camera at a fixed
// point, made-up sound handles (SeSound[se] = 1000 + se) and the call log on,
// so a test can place objects in chosen slots, paint cells and read which
// sounds played.
#pragma once
#include "game/state.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

struct ObjectsWorld : ::testing::Test {
    std::unique_ptr<GameState> gp = std::make_unique<GameState>();
    GameState& g = *gp;

    void SetUp() override;
    void TearDown() override;

    // Writes an object straight into slot s (no cursor), econd cleared.
    int put(int s, int cls, double x, double y, double sp_x = 0, double sp_y = 0,
            int size_x = 8, int size_y = 8, double ac_y = 0);
    // Paints the cells of columns c0..c1 and rows r0..r1 with code.
    void cells(int c0, int r0, int c1, int r1, int code);
    // The sounds played since the last call (SE_ ids, in order).
    std::vector<int> sounds();
    // How many live slots hold the class.
    int count(int cls) const;
    // The first live slot of the class above slot from, -1 when none.
    int find(int cls, int from = -1) const;
};
