// The end of a run: when it happens, which records and progress it keeps,
// which files it writes, and where the player goes back to.
#include "game/files.h"
#include "game/game.h"
#include "game/state.h"
#include "support/game_fixture.h"
#include <gtest/gtest.h>

namespace {

// Reads a record cell with the same layout score_cell uses: 120 per board, 20 per category.
int cell(const GameState& g, int board, int category, int field) {
    return g.scoh[120 * board + 20 * category + field];
}

class RunEnd : public ::testing::Test {
protected:
    HeadlessGame game;
    GameState* g = nullptr;
    void SetUp() override {
        ASSERT_EQ(game.start(), 0);
        g = game.g.get();
        g->in_play = 1;
        g->stage_time = 50;
    }
    // A player dead long enough, pressing button 1.
    void dead_and_pressing() {
        g->mycd[MC_LIFE] = 0;
        g->mycd[MC_STATE] = 1600;
        g->key1 = 1;
    }
    GameState saved_files() { return game.saved_files(); }
};

// The run ends only with life at 0 or below, the death state within 1600..1900 inclusive, and key1
// exactly 1. 1599 and 1901 fall just outside; key1 2 is a held button.
TEST_F(RunEnd, GameOverNeedsAFreshPressAfterTheDeathHasLasted) {
    struct Case {
        int state, life, key1;
        bool ends;
    } cases[] = {
        {1599, 0, 1, false}, {1600, 0, 1, true}, {1900, -3, 1, true}, {1901, 0, 1, false},
        {1600, 1, 1, false}, {1600, 0, 2, false}, {1600, 0, 0, false},
    };
    for (const Case& c : cases) {
        g->stage = STAGE_PRACTICE;
        g->stage_time = 50;
        g->mycd[MC_STATE] = c.state;
        g->mycd[MC_LIFE] = c.life;
        g->key1 = c.key1;
        run_end(*g);
        EXPECT_EQ(g->stage == STAGE_TITLE, c.ends) << c.state << " " << c.life << " " << c.key1;
    }
}

// The run is counted in four cells: boards 0 and 2, each in categories 0 and 3. A stored best time
// is replaced only by a lower total: 1229 beats 1230 in (2, 3).
TEST_F(RunEnd, ClearedRunOnHardRecordsFourCellsAndTheBestTime) {
    g->stage = 26;
    g->stage_time = 0;
    g->diff = 2;
    g->mychar = 1;
    g->time_total = 1229;
    g->mycd[MC_LIFE] = 3;
    g->mycd[MC_EXP] = 42;
    g->mycd[MC_MONEY] = 5000;
    g->cfig[CF_POWER_EXP] = 7007;
    g->scoh[120 * 2 + 20 * 3 + SC_BEST_TIME] = 1230;
    g->scoh[120 * 0 + 20 * 3 + SC_BEST_TIME] = 0;  // 0 is never greater than a time
    // A full copy taken before the run ends, so runs and clears can be checked as exactly one
    // more.
    GameState* before = new GameState(*g);
    run_end(*g);
    GameState saved = saved_files();
    EXPECT_EQ(cell(saved, 2, 3, SC_BEST_TIME), 1229);
    EXPECT_EQ(cell(saved, 0, 3, SC_BEST_TIME), 0);
    EXPECT_EQ(cell(saved, 0, 0, SC_BEST_TIME), 1229);  // shipped 5959
    for (int b : {0, 2})
        for (int c : {0, 3}) {
            EXPECT_EQ(cell(saved, b, c, SC_RUNS), cell(*before, b, c, SC_RUNS) + 1);
            EXPECT_EQ(cell(saved, b, c, SC_CLEARS), cell(*before, b, c, SC_CLEARS) + 1);
            EXPECT_EQ(cell(saved, b, c, SC_GAME_OVERS), cell(*before, b, c, SC_GAME_OVERS));
        }
    EXPECT_EQ(cell(saved, 1, 0, SC_RUNS), 0);
    EXPECT_EQ(cell(saved, 0, 1, SC_RUNS), 0);
    EXPECT_EQ(group_of(saved.cfig[CF_CLEARS], 2), 1);
    EXPECT_EQ(saved.cfig[CF_POWER_EXP], 42007);
    EXPECT_EQ(saved.cfig[CF_MONEY], 5000);
    // After a clear the player is back on the title stage at (32, 384), still in play.
    EXPECT_EQ(g->stage, STAGE_TITLE);
    EXPECT_EQ(g->stage_time, 0);
    EXPECT_DOUBLE_EQ(g->my_x, 32);
    EXPECT_DOUBLE_EQ(g->my_y, 384);
    EXPECT_EQ(g->in_play, 1);
    delete before;
}

// Runs, game overs, rescued and gold are written into the four cells. Kills only go up: the 20 in
// (1, 1) stays, while (0, 1) takes the 9. Without a clear the best time stays 5959 and clears stay
// 0.
TEST_F(RunEnd, GameOverOnAFloorRaisesWhatTheRunDidBetter) {
    g->stage = 7;
    g->diff = 0;
    g->mychar = 0;
    g->rescued = 2;
    g->kill_total = 9;
    g->gold_total = 100;
    g->scoh[120 * 1 + 20 * 1 + SC_KILLS] = 20;
    dead_and_pressing();
    run_end(*g);
    GameState saved = saved_files();
    for (int b : {0, 1})
        for (int c : {0, 1}) {
            EXPECT_EQ(cell(saved, b, c, SC_RUNS), 1);
            EXPECT_EQ(cell(saved, b, c, SC_GAME_OVERS), 1);
            EXPECT_EQ(cell(saved, b, c, SC_RESCUED), 2);
            EXPECT_EQ(cell(saved, b, c, SC_GOLD), 100);
            EXPECT_EQ(cell(saved, b, c, SC_BEST_TIME), 5959);
            EXPECT_EQ(cell(saved, b, c, SC_CLEARS), 0);
        }
    EXPECT_EQ(cell(saved, 1, 1, SC_KILLS), 20);
    EXPECT_EQ(cell(saved, 0, 1, SC_KILLS), 9);
    // The press that ended the run is marked as held.
    EXPECT_EQ(g->key1, 2);
}

// A chaos run goes to category 5 on boards 0 and 5, and its clears cell takes chaos_floor.
TEST_F(RunEnd, ChaosRunRecordsItsOwnCategoryAndDropsProgress) {
    g->stage = STAGE_CHAOS;
    g->mychar = 4;
    g->chaos_floor = 13;
    g->cfig[CF_LEVELS] = 3;  // a reward collected during the run, never written
    dead_and_pressing();
    run_end(*g);
    GameState saved = saved_files();
    for (int b : {0, 5}) {
        EXPECT_EQ(cell(saved, b, 5, SC_RUNS), 1);
        EXPECT_EQ(cell(saved, b, 5, SC_GAME_OVERS), 1);
        EXPECT_EQ(cell(saved, b, 5, SC_CLEARS), 13);
        EXPECT_EQ(cell(saved, b, 0, SC_RUNS), 0);
    }
    EXPECT_EQ(saved.cfig[CF_LEVELS], 0);
    EXPECT_EQ(g->cfig[CF_LEVELS], 0);  // read back from the file
}

// Stages 5 and chaos are tried in debug mode; practice and -998 are tried without it. Each returns
// to the title, score.txt stays as it was, and the money set in g is replaced by the saved value.
TEST_F(RunEnd, NothingIsRecordedInDebugModeOrOutsideTheFloors) {
    std::string records = read_text(game.path("sys/score.txt"));
    for (int stage : {5, (int)STAGE_CHAOS, (int)STAGE_PRACTICE, -998}) {
        g->stage = stage;
        g->debug_mode = stage == STAGE_PRACTICE || stage == -998 ? 0 : 1;
        g->in_play = 1;
        g->cfig[CF_MONEY] = 777;
        dead_and_pressing();
        run_end(*g);
        EXPECT_EQ(g->stage, STAGE_TITLE);
        EXPECT_EQ(g->cfig[CF_MONEY], 0) << stage;  // settings read back
        EXPECT_EQ(read_text(game.path("sys/score.txt")), records) << stage;
    }
}

// The run is still counted, but the money is not saved and the flag is cleared.
TEST_F(RunEnd, AProvokedKeeperKeepsTheSettingsFileAsItWas) {
    g->stage = 3;
    g->shop_angry = 1;
    g->mycd[MC_MONEY] = 999;
    dead_and_pressing();
    run_end(*g);
    GameState saved = saved_files();
    EXPECT_EQ(cell(saved, 0, 0, SC_RUNS), 1);
    EXPECT_EQ(saved.cfig[CF_MONEY], 0);
    EXPECT_EQ(g->cfig[CF_MONEY], 0);
    EXPECT_EQ(g->shop_angry, 0);
}

// Stage 705 returns to stage 605's editor menu with play off. The saved character comes back and
// the no_* limits are cleared. The position is kept, anything held is dropped, and 5 frames of
// invulnerability are given.
TEST_F(RunEnd, UserMapPlayGoesBackToTheEditor) {
    g->stage = 705;
    g->mychar = 3;
    g->mychar_save = 1;
    g->no_jump = g->no_carry = g->no_hang = 1;
    g->my_x = 500;
    g->mycd[MC_HELD] = 320;
    g->mycd[MC_HELD_TIME] = 40;
    dead_and_pressing();
    run_end(*g);
    EXPECT_EQ(g->stage, 605);
    EXPECT_EQ(g->scene, SCENE_EDIT_MENU);
    EXPECT_EQ(g->in_play, 0);
    EXPECT_EQ(g->mychar, 1);
    EXPECT_EQ(g->no_jump + g->no_carry + g->no_hang, 0);
    EXPECT_DOUBLE_EQ(g->my_x, 500);
    EXPECT_EQ(g->mycd[MC_HELD], 0);
    EXPECT_EQ(g->mycd[MC_HELD_TIME], 0);
    EXPECT_EQ(g->mycd[MC_INVULN], 5);
}

// Four runs with difficulty and character out of range each end on the title, and all four are
// counted in cell (0, 0).
TEST_F(RunEnd, ValuesFromOutsideTheirRangeStayInsideTheRecords) {
    for (auto [diff, mychar] : {std::pair{7, 0}, {-1, 2}, {3, 9}, {100000, -5}}) {
        g->stage = 26;
        g->stage_time = 0;
        g->in_play = 1;
        g->diff = diff;
        g->mychar = mychar;
        g->mycd[MC_LIFE] = 1;
        g->cfig[CF_CLEARS] = 0;
        run_end(*g);
        EXPECT_EQ(g->stage, STAGE_TITLE);
    }
    GameState saved = saved_files();
    EXPECT_EQ(cell(saved, 0, 0, SC_RUNS), 4);
}

}  // namespace
