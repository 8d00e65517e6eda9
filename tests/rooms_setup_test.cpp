// Stage set-up: the room-file reader, the title room's unlock matrix, the
// abilities, the other fixed rooms and the last floor.
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "game/state.h"
#include "objects/table.h"
#include "rooms/room_file.h"
#include "rooms/rooms.h"

namespace {

struct SetupTest : ::testing::Test {
    std::unique_ptr<GameState> gp = std::make_unique<GameState>();
    GameState& g = *gp;
    void SetUp() override { ASSERT_EQ(chdir(RUN_DIR), 0); }
    void TearDown() override {
        FILE** all[] = {&g.fp_start, &g.fp_rensyuu, &g.fp_settei, &g.fp_seiseki, &g.fp_result, &g.fp_last};
        for (FILE** f : all)
            if (*f) std::fclose(*f), *f = nullptr;
    }
    void setup(int stage) {
        g.stage = stage;
        g.stage_time = 0;
        stage_setup(g);
        stage_setup_extras(g);
    }
};

FILE* text_file(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

TEST_F(SetupTest, ReaderShortRowShiftsAndShortFileKeepsOldCells) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) g.map[x][y] = 77;
    std::string text = "5 6 7\r\n";           // a short first row: the next values go on in row 0
    for (int i = 0; i < 42; i++) text += "9 ";
    FILE* f = text_file(text);
    read_room_map(g, f, nullptr);
    std::fclose(f);
    EXPECT_EQ(g.map[0][0], 5);
    EXPECT_EQ(g.map[2][0], 7);
    EXPECT_EQ(g.map[3][0], 9);
    EXPECT_EQ(g.map[41][0], 9);
    EXPECT_EQ(g.map[2][1], 9);   // 45 values in all: row 1 holds three of them
    EXPECT_EQ(g.map[3][1], 77);  // the file ended: the rest keeps what it held
    EXPECT_EQ(g.map[41][33], 77);
}

TEST_F(SetupTest, ReaderStopsAtAWordThatIsNoNumber) {
    FILE* f = text_file("1 2 x 4 5");
    read_room_map(g, f, nullptr);
    std::fclose(f);
    EXPECT_EQ(g.map[1][0], 2);
    EXPECT_EQ(g.map[2][0], 0);
    EXPECT_EQ(g.map[3][0], 0);
}

TEST_F(SetupTest, MissingRoomFileEndsTheProgram) {
    ASSERT_EQ(chdir("/"), 0);
    setup(STAGE_OPTIONS);
    EXPECT_EQ(g.quit, 1);
    EXPECT_EQ(g.exit_code, 1);
}

TEST_F(SetupTest, TitleRoomMatrix) {
    struct Case {
        int clears, best_chaos, game_overs, diff, reached_forest, reached_lava;
        int chaos_cell, edit_cell, forest_cell, lava_cell;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, -1, -1, -1, -1},
        {1, 0, 0, 0, 0, 0, -539, -1, -1, -1},
        {100, 23, 999, 1, 0, 0, -539, -1, -1, -1},
        {0, 24, 0, 1, 0, 0, -1, -540, -1, -1},
        {0, 0, 1000, 1, 0, 0, -1, -540, -1, -1},
        {0, 0, 0, 0, 1, 0, -1, -1, -530, -1},        // Easy forest reached, on Easy
        {0, 0, 0, 1, 1, 0, -1, -1, -1, -1},          // ... but not on Normal
        {0, 0, 0, 1, 100, 0, -1, -1, -530, -1},      // Normal's group
        {0, 0, 0, 3, 0, 1000000, -1, -1, -1, -534},  // Lunatic lava
        {0, 0, 0, 4, 1, 1, -1, -1, -1, -1},          // a difficulty outside 0..3 places none
    };
    for (const Case& c : cases) {
        *this->gp = GameState();
        g.cfig[CF_CLEARS] = c.clears;
        g.scoh[106] = c.best_chaos;
        g.scoh[5] = c.game_overs;
        g.diff = c.diff;
        g.cfig[CF_REACHED + 0] = c.reached_forest;
        g.cfig[CF_REACHED + 4] = c.reached_lava;
        setup(STAGE_TITLE);
        EXPECT_EQ(g.map[17][4], c.chaos_cell);
        EXPECT_EQ(g.map[6][4], c.edit_cell);
        EXPECT_EQ(g.map[11][8], c.forest_cell);
        EXPECT_EQ(g.map[14][4], c.lava_cell);
        TearDown();
    }
}

TEST_F(SetupTest, TitleFiguresFollowTheUnlocksAndTheCharacter) {
    g.mychar = 1;
    g.cfig[CF_UNLOCKS] = 101;  // characters 3 and 5
    g.e_next = 10;
    setup(STAGE_TITLE);
    std::vector<int> classes;
    for (int s = 0; s < OBJ_MAX; s++)
        if (g.esw[s]) classes.push_back(g.eclass[s]);
    EXPECT_EQ(classes, (std::vector<int>{80, 82, 84}));
    EXPECT_EQ(g.eclass[11], 80);  // the cursor moved on once after the clear
    EXPECT_EQ(g.esp_x[12], 2.0);
    EXPECT_EQ(g.econd[12][EC_MODE], 1);
    EXPECT_EQ(g.eang[11], 2);
    EXPECT_EQ(g.econd[11][EC_HP], 5);
}

// A hub room's counters (the title room is one) come from the level rewards
// of the settings; each stops at its cap, which a row reaches and a row passes.
TEST_F(SetupTest, HubAbilities) {
    struct Case {
        int stage, levels, power_exp, debug;
        std::vector<int> want;  // lives, bombs, ropes, power, experience, money
    } cases[] = {
        {STAGE_OPTIONS, 1 + 3 * 1000 + 2 * 1000000, 5 + 40 * 1000, 0, {6, 14, 11, 150, 40, 1234}},
        {STAGE_OPTIONS, 94 + 31 * 1000 + 31 * 1000000, 89 + 99 * 1000, 0, {99, 98, 98, 990, 99, 1234}},
        {STAGE_OPTIONS, 95 + 32 * 1000 + 32 * 1000000, 90 + 100 * 1000, 0, {99, 99, 99, 999, 100, 1234}},
        {STAGE_OPTIONS, 40 * 1000, 101 * 1000, 0, {5, 99, 5, 100, 100, 1234}},
        {STAGE_OPTIONS, 0, 0, 1, {99, 99, 99, 999, 100, 999999}},
        {STAGE_TITLE, 2 + 1 * 1000, 3 + 7 * 1000, 0, {7, 8, 5, 130, 7, 1234}},
    };
    for (const Case& c : cases) {
        g.cfig[CF_LEVELS] = c.levels;
        g.cfig[CF_POWER_EXP] = c.power_exp;
        g.cfig[CF_MONEY] = 1234;
        g.debug_mode = c.debug;
        setup(c.stage);
        std::vector<int> got;
        for (int w : {MC_LIFE, MC_BOMBS, MC_ROPES, MC_POWER, MC_EXP, MC_MONEY}) got.push_back(g.mycd[w]);
        EXPECT_EQ(got, c.want) << c.stage << " " << c.levels << " " << c.power_exp << " " << c.debug;
    }
}

// The first chaos floor starts from fixed values, later chaos floors and main
// floors keep what the player has, debug mode refills everywhere.
TEST_F(SetupTest, AbilitiesOnFloors) {
    struct Case { int stage, chaos, debug; int life, bombs, power, exp, money; };
    const Case cases[] = {
        {101, 0, 0, 30, 30, 300, 0, 0},
        {101, 1, 0, 7, 8, 9, 10, 11},
        {5, 0, 0, 7, 8, 9, 10, 11},
        {-998, 0, 0, 7, 8, 9, 10, 11},
        {5, 0, 1, 99, 99, 999, 100, 999999},
    };
    for (const Case& c : cases) {
        *gp = GameState();
        g.chaos_floor = c.chaos;
        g.debug_mode = c.debug;
        g.mycd[MC_LIFE] = 7;
        g.mycd[MC_BOMBS] = g.mycd[MC_ROPES] = 8;
        g.mycd[MC_POWER] = 9;
        g.mycd[MC_EXP] = 10;
        g.mycd[MC_MONEY] = 11;
        g.stage = c.stage;
        g.stage_time = 0;
        stage_setup(g);
        EXPECT_EQ(g.mycd[MC_LIFE], c.life) << c.stage << " " << c.chaos;
        EXPECT_EQ(g.mycd[MC_BOMBS], c.bombs) << c.stage;
        EXPECT_EQ(g.mycd[MC_ROPES], c.bombs) << c.stage;
        EXPECT_EQ(g.mycd[MC_POWER], c.power) << c.stage;
        EXPECT_EQ(g.mycd[MC_EXP], c.exp) << c.stage;
        EXPECT_EQ(g.mycd[MC_MONEY], c.money) << c.stage;
        TearDown();
    }
}

TEST_F(SetupTest, LockedDebugLeverAndRecordBoards) {
    // the debug lever needs a clear on the hardest difficulty, the top group
    const int clears[][2] = {{0, -1031}, {999999, -1031}, {1000000, -403}, {10000000, -403}};
    for (const auto& c : clears) {
        g.cfig[CF_CLEARS] = c[0];
        setup(STAGE_OPTIONS);
        EXPECT_EQ(g.map[13][12], c[1]) << c[0];
    }
    g.cfig[CF_UNLOCKS] = 10;  // only character 4 unlocked
    g.rec_board = 5;
    setup(STAGE_RECORDS);
    EXPECT_EQ(g.map[8][12], 0);
    EXPECT_EQ(g.map[9][12], -305);
    EXPECT_EQ(g.map[10][12], 0);
    EXPECT_EQ(g.rec_board, 0);
}

TEST_F(SetupTest, BetweenFloorLookAndObjects) {
    setup(-992);  // after floor 8: forest
    int forest = 0;
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) forest += g.map[x][y] >= 11 && g.map[x][y] <= 16;
    EXPECT_GT(forest, 0);
    // the wall variants come first: their ore takes the theme, their crates do not
    int plain = 0, crates = 0, themed_crates = 0;
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            plain += g.map[x][y] >= 1 && g.map[x][y] <= 6;
            crates += g.map[x][y] == 151 || g.map[x][y] == 152;
            themed_crates += g.map[x][y] >= 161 && g.map[x][y] <= 162;
        }
    EXPECT_EQ(plain, 0);
    EXPECT_GT(crates, 0);
    EXPECT_EQ(themed_crates, 0);
    // The room after floor n is stage n - 999; each area's first and last room,
    // and the rooms beside them. The corner wall tells the look (ore keeps it).
    struct Look { int stage, walls_from; bool flooded; } looks[] = {
        {-995, 1, false},  {-994, 11, false}, {-991, 11, false}, {-990, 21, false},
        {-987, 21, false}, {-986, 1, true},   {-983, 1, true},   {-982, 31, false},
        {-979, 31, false}, {-978, 41, false}, {-975, 41, false}, {-974, 1, false},
    };
    for (const Look& l : looks) {
        setup(l.stage);
        EXPECT_GE(g.map[0][0], l.walls_from) << l.stage;
        EXPECT_LE(g.map[0][0], l.walls_from + 5) << l.stage;
        EXPECT_EQ(g.mcd[3][12], l.flooded ? -100 : 0) << l.stage;
    }

    g.rescued_cls = 382;
    g.cfig[CF_UNLOCKS] = 9;
    g.mycd[MC_EXP] = 100;
    setup(-990);
    EXPECT_EQ(g.cfig[CF_UNLOCKS], 9);  // already 9: stays
    std::vector<int> classes;
    for (int s = 0; s < OBJ_MAX; s++)
        if (g.esw[s]) classes.push_back(g.eclass[s]);
    EXPECT_EQ(classes, (std::vector<int>{82, 232, 52, 290}));
    g.rescued_cls = 383;
    g.mycd[MC_EXP] = 99;
    setup(-990);
    EXPECT_EQ(g.cfig[CF_UNLOCKS], 19);
}

TEST_F(SetupTest, LastFloorAndPractice) {
    g.map[5][5] = 7;
    g.e_next = 300;
    setup(25);
    EXPECT_EQ(g.esw[2], 1);
    EXPECT_EQ(g.eclass[2], 49);
    EXPECT_EQ(g.econd[2][EC_HP], 30);
    EXPECT_EQ(g.e_next, 3);
    EXPECT_EQ(g.exit_cx, 38);
    EXPECT_EQ(g.exit_cy, 6);
    EXPECT_EQ(g.mcd[1][31], -99);
    EXPECT_EQ(g.mcd[40][32], -99);
    EXPECT_EQ(g.mcd[0][31], 0);
    EXPECT_EQ(g.my_x, 640);
    EXPECT_EQ(g.cam_y, 896);
    setup(STAGE_PRACTICE);
    int n = 0;
    for (int s = 0; s < OBJ_MAX; s++) n += g.esw[s];
    EXPECT_EQ(n, 6);
}

}  // namespace
