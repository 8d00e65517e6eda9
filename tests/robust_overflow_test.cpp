// Values from hand-edited settings, records and user-map files at both ends
// of the int range, played through real frames: every step on them stops at
// the end of the range (or at the value's cap) instead of wrapping round.
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include <climits>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const int MAX = INT_MAX, MIN = INT_MIN;

using Lines = std::vector<std::pair<int, int>>;  // (line index, value)

std::vector<long long> read_lines(const std::string& path) {
    std::istringstream in(read_text(path));
    std::vector<long long> v;
    for (long long x; in >> x;) v.push_back(x);
    return v;
}

// Rewrites the given lines (index, value) of a file of one integer a line.
void set_lines(const std::string& path, Lines lines) {
    std::vector<long long> v = read_lines(path);
    for (auto& l : lines) v.at(l.first) = l.second;
    std::string s;
    for (long long x : v) s += std::to_string(x) + "\n";
    write_text(path, s);
}

struct Game {
    HeadlessGame h;
    GameState& g = *h.g;
    // Starts with the settings and records files changed as given, in play.
    explicit Game(Lines config, Lines score = {}, unsigned long long seed = 1) {
        set_lines(h.path("sys/config.txt"), config);
        set_lines(h.path("sys/score.txt"), score);
        EXPECT_EQ(h.start(seed), 0);
        g.in_play = 1;
        h.step(0, 2);
    }
    // Goes to a stage as a door does; its set-up runs in the next frame.
    void enter(int stage, int frames = 1) {
        g.stage = stage;
        g.stage_time = 0;
        h.step(0, frames);
    }
    int first_live(int lo, int hi) const {
        for (int s = 0; s < OBJ_MAX; s++)
            if (g.esw[s] == 1 && g.eclass[s] >= lo && g.eclass[s] <= hi) return s;
        return -1;
    }
    // The cell of the room that holds the code, as (column, row); (-1, -1) when none.
    std::pair<int, int> find_code(int code) const {
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++)
                if (g.map[x][y] == code) return {x, y};
        return {-1, -1};
    }
    void stand_at(int cx, int cy) {
        g.my_x = 32.0 * cx;
        g.my_y = 32.0 * cy;
        g.mysp_x = g.mysp_y = 0;
    }
};

// ---- the floor generator's rival ----------------------------------------------------------

TEST(Overflow, RivalOfAHugeDifficultyDrawsWithoutWrapping) {
    struct Case {
        int diff, stage, cls;
    } cases[] = {
        {0, 1, 82},             // Easy floor 1: only the lowest tier
        {MAX, 1, 84},           // (diff + 1) * stage far above the range: the highest tier
        {MAX, 101, 84},         // the chaos floor
        {-1000000000, 3, 82},   // far below 0: every draw 0, the lowest tier
        {MIN, 2, 82},
    };
    for (const Case& c : cases) {
        Game game({{CF_DIFFICULTY, c.diff}}, {}, 2);  // a seed whose floors all have a rival
        game.enter(c.stage);
        int s = game.first_live(81, 84);
        ASSERT_GE(s, 0) << c.diff << " floor " << c.stage;
        EXPECT_EQ(game.g.eclass[s], c.cls) << c.diff << " floor " << c.stage;
    }
}

// ---- the run end's records ----------------------------------------------------------------

enum RunEndBy { GAME_OVER_ON_FLOOR_7, CLEARED, GAME_OVER_IN_CHAOS };

int record_index(int board, int category, int field) { return 120 * board + 20 * category + field; }

TEST(Overflow, RecordCountsStopAtTheEndsOfTheRange) {
    // Easy, the first character: boards 0 and 1 of categories 0 and 1, or of
    // the chaos category.
    struct Cell {
        int board, category, field, stored, saved;
    };
    struct Case {
        RunEndBy by;
        std::vector<Cell> cells;
    } cases[] = {
        {GAME_OVER_ON_FLOOR_7,
         {{0, 0, SC_RUNS, MAX, MAX}, {1, 1, SC_RUNS, MIN, MIN + 1},
          {1, 0, SC_GAME_OVERS, MAX, MAX}, {0, 1, SC_GAME_OVERS, MIN, MIN + 1}}},
        {CLEARED,
         {{1, 1, SC_RUNS, MAX, MAX}, {0, 0, SC_CLEARS, MAX, MAX}, {1, 0, SC_CLEARS, MIN, MIN + 1}}},
        {GAME_OVER_IN_CHAOS,
         {{0, SC_CAT_CHAOS, SC_RUNS, MAX, MAX}, {1, SC_CAT_CHAOS, SC_RUNS, MIN, MIN + 1},
          {1, SC_CAT_CHAOS, SC_GAME_OVERS, MAX, MAX}, {0, SC_CAT_CHAOS, SC_GAME_OVERS, MIN, MIN + 1}}},
    };
    for (const Case& c : cases) {
        Lines score;
        for (const Cell& k : c.cells) score.push_back({record_index(k.board, k.category, k.field), k.stored});
        Game game({{CF_DIFFICULTY, 0}}, score);
        GameState& g = game.g;
        g.mychar = 0;
        if (c.by == CLEARED) {
            g.mycd[MC_LIFE] = 3;
            game.enter(STAGE_CLEARED, 0);
            game.h.step(0);
        } else {
            g.stage = c.by == GAME_OVER_ON_FLOOR_7 ? 7 : STAGE_CHAOS;
            g.mycd[MC_LIFE] = 0;
            g.mycd[MC_STATE] = 1600;
            game.h.step(PAD_1);
        }
        ASSERT_EQ(g.stage, STAGE_TITLE) << c.by;
        std::vector<long long> saved = read_lines(game.h.path("sys/score.txt"));
        for (const Cell& k : c.cells)
            EXPECT_EQ(saved.at(record_index(k.board, k.category, k.field)), k.saved)
                << c.by << ": board " << k.board << " category " << k.category << " field " << k.field;
    }
}

// ---- user-map start values and what the player picks up or takes -----------------------

// 20 settings lines of a user map: start (96, 384), 5 of everything but
// the field under test.
std::string user_settings(int field, int value) {
    int v[MD_N] = {};
    v[MD_START_X] = 96;
    v[MD_START_Y] = 384;
    for (int f : {MD_INIT_LIFE, MD_INIT_BOMB, MD_INIT_ROPE, MD_INIT_MONEY, MD_INIT_POWER}) v[f] = 5;
    v[field] = value;
    std::string s;
    for (int x : v) s += std::to_string(x) + "\n";
    return s;
}

// A layer of one code in the given row and 0 elsewhere.
std::string layer(int row, int code) {
    std::string s;
    for (int y = 0; y < MAP_H; y++) {
        for (int x = 0; x < MAP_W; x++) s += std::to_string(y == row ? code : 0) + " ";
        s += "\n";
    }
    return s;
}

// A floor of unbreakable wall under row 12, and one object at the start cell (3, 12).
void write_user_map(HeadlessGame& h, int n, int cls, int field, int value) {
    std::string objects = std::to_string(cls * 10000 + 12 * 100 + 3) + "\n";
    for (int i = 1; i < OBJ_MAX; i++) objects += "0\n";
    const std::pair<char, std::string> files[] = {
        {'m', layer(13, 2)}, {'c', layer(13, 0)}, {'d', user_settings(field, value)}, {'e', objects}};
    char name[32];
    for (auto& f : files) {
        std::snprintf(name, sizeof name, "edit/m_%c%02d.txt", f.first, n);
        write_text(h.path(name), f.second);
    }
}

struct StartCase {
    int cls, field, start, word, after;
};

// Each case is a user map of its own; the play room reads their settings,
// and each play starts as its door starts it.
void play_user_maps(const std::vector<StartCase>& cases, int frames) {
    Game game({});
    for (size_t i = 0; i < cases.size(); i++) {
        const StartCase& c = cases[i];
        write_user_map(game.h, (int)i, c.cls, c.field, c.start);
    }
    game.enter(STAGE_USER_ROOM);
    for (size_t i = 0; i < cases.size(); i++) {
        const StartCase& c = cases[i];
        game.g.mycd[MC_INVULN] = 0;
        game.enter(700 + (int)i, frames);
        EXPECT_EQ(game.g.mycd[c.word], c.after) << "class " << c.cls << " from " << c.start;
    }
}

TEST(Overflow, PickupsOnUserMapStartValuesStopAtTheEndOrTheCap) {
    play_user_maps(
        {
            {304, MD_INIT_MONEY, MAX, MC_MONEY, MAX},       // placed gold, 3000
            {304, MD_INIT_MONEY, MIN, MC_MONEY, MIN + 3000},
            {232, MD_INIT_LIFE, MAX, MC_LIFE, 99},          // capped stock caps before adding
            {232, MD_INIT_LIFE, MIN, MC_LIFE, MIN + 1},
            {230, MD_INIT_BOMB, MAX, MC_BOMBS, 99},
            {228, MD_INIT_BOMB, MIN, MC_BOMBS, MIN + 1},
            {231, MD_INIT_ROPE, MAX, MC_ROPES, 99},
            {229, MD_INIT_ROPE, MIN, MC_ROPES, MIN + 1},
            {233, MD_INIT_POWER, MAX, MC_POWER, MAX},       // a user map holds no power cap
            {234, MD_INIT_POWER, MIN, MC_POWER, MIN + 1},
            {290, MD_INIT_LIFE, MAX, MC_LIFE, 99},          // the level rewards' stock
            {291, MD_INIT_BOMB, MAX, MC_BOMBS, 99},
            {292, MD_INIT_ROPE, MAX, MC_ROPES, 99},
        },
        1);
}

TEST(Overflow, AHurtOnUserMapLivesStopsAtTheBottom) {
    // An explosion at the start cell takes 10 lives once.
    play_user_maps(
        {
            {540, MD_INIT_LIFE, MIN, MC_LIFE, MIN},
            {540, MD_INIT_LIFE, MIN + 5, MC_LIFE, MIN},
            {540, MD_INIT_LIFE, MAX, MC_LIFE, MAX - 10},
        },
        5);
}

// ---- the rescue count of the unlock word -----------------------------------------------

TEST(Overflow, RescueCountsKeepTheUnlockWordInRange) {
    struct Case {
        int unlocks, carried, after;
    } cases[] = {
        {MAX, 382, MAX},                // its units digit is 7, but one more leaves the range
        {MAX - 50, 384, MAX - 50},      // kept whole: stopping at the top would change its tens digit
        {MIN, 382, MIN + 1},
    };
    for (const Case& c : cases) {
        Game game({{CF_UNLOCKS, c.unlocks}});
        GameState& g = game.g;
        game.enter(1);
        g.mycd[MC_INVULN] = 200;
        game.stand_at(g.exit_cx, g.exit_cy);
        g.mycd[MC_HELD] = c.carried;
        g.mycd[MC_HELD_HP] = 5;
        game.h.step(PAD_UP);
        game.h.step(0, 60);
        ASSERT_EQ(g.stage, -998) << c.unlocks;  // the room after floor 1
        EXPECT_EQ(g.cfig[CF_UNLOCKS], c.after) << c.unlocks << " carrying " << c.carried;
    }
}

// ---- the options room's levers ------------------------------------------------------------

TEST(Overflow, OptionLeversStopAtTheEndsOfTheRange) {
    // Every lever's value at one end of the range: the press toward that end
    // leaves it there, the press away from it steps one.
    struct Case {
        int stored, toward, away, stepped;
    } cases[] = {
        {MAX, PAD_DOWN, PAD_UP, MAX - 1},
        {MIN, PAD_UP, PAD_DOWN, MIN + 1},
    };
    const std::pair<int, int> levers[] = {{-401, CF_DIFFICULTY}, {-402, CF_WINDOW}, {-403, CF_DEBUG}};
    for (const Case& c : cases) {
        Lines config = {{CF_CLEARS, 1000000}};  // Lunatic cleared: the debug lever stands
        for (auto [code, field] : levers) config.push_back({field, c.stored});
        Game game(config);
        GameState& g = game.g;
        game.enter(STAGE_OPTIONS);
        for (auto [code, field] : levers) {
            auto [cx, cy] = game.find_code(code);
            ASSERT_GE(cx, 0) << code;
            game.stand_at(cx, cy);
            for (int pad : {c.toward, c.away}) {
                game.h.step(0);
                game.h.step(pad);
            }
            EXPECT_EQ(g.cfig[field], c.stepped) << code << " from " << c.stored;
        }
    }
}

// ---- a start position far outside the map ----------------------------------------------

// A hand-edited start position at either end of the range: the player drawn
// in its play and the start marker drawn in the editor stay at screen
// positions an int holds (a conversion out of range gives INT_MIN here).
TEST(Overflow, AStartFarOutsideTheMapDrawsInRange) {
    for (int field : {MD_START_X, MD_START_Y})
        for (int value : {MIN, MAX}) {
            Game game({});
            write_user_map(game.h, 0, 325, field, value);
            game.enter(STAGE_USER_ROOM);
            HeadlessLogEnable(true);
            game.enter(700, 30);
            game.enter(600, 3);
            EXPECT_EQ(game.g.scene, SCENE_EDIT_MENU);
            for (const std::string& line : HeadlessLog())
                ASSERT_EQ(line.find("-2147483648"), std::string::npos) << line << " from " << value;
            HeadlessLogEnable(false);
        }
}

}  // namespace
