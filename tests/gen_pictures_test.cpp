// Generated floors through the game's own frames: the floor is built in its
// first frame, the player stands on the entry with the camera on it, and a
// picture of each area is saved for a look.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include "game/game.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/headless.h"
#include "rooms/cells.h"
#include "support/game_fixture.h"
#include "support/gen_check.h"

namespace {

TEST(GenPictures, FirstFrameOfEveryAreaAndAChaosFloor) {
    std::string dir = std::filesystem::current_path().string() + "/gen_shots";  // beside the test
    std::filesystem::create_directories(dir);
    HeadlessGame game;
    ASSERT_EQ(game.start(21), 0);
    GameState& g = *game.g;
    ASSERT_TRUE(game.step(0, 2));
    for (int stage : {1, 5, 9, 13, 17, 21, 101}) {
        g.stage = stage;
        g.stage_time = 0;
        g.in_play = 1;
        g.scene = SCENE_PLAY;
        g.mycd[MC_LIFE] = 10;
        ASSERT_TRUE(game.step(0, 1));
        EXPECT_EQ(g.stage, stage);
        EXPECT_EQ(g.stage_time, 1);
        int ex = cell_of(g.my_x), ey = cell_of(g.my_y);
        EXPECT_EQ(map_at(g, ex, ey, 0), -1) << stage << "\n" << floor_picture(g);
        // The camera was put on the player; the frame's camera rule then kept
        // it inside its band.
        EXPECT_NEAR(g.cam_x, std::min(std::max(g.my_x, 304.0), 1008.0), 2) << stage;
        EXPECT_NEAR(g.cam_y, std::min(std::max(g.my_y, 224.0), 832.0), 2) << stage;
        int exits = 0;
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) exits += map_at(g, x, y, 0) == -2;
        EXPECT_EQ(exits, 1);
        HeadlessSavePng((dir + "/floor_" + std::to_string(stage) + ".png").c_str());
        // Half a second on: the floor runs without leaving the stage.
        ASSERT_TRUE(game.step(0, 30));
        EXPECT_EQ(g.stage, stage);
        HeadlessSavePng((dir + "/floor_" + std::to_string(stage) + "_later.png").c_str());
    }
}

}  // namespace
