// Start-up: the record's start values, the settings it takes, and the data
// files it cannot do without.
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "support/planted_things.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Starts a fresh headless game and checks the record straight after start-up. A non-zero start
// result stops the test before any field is read.
TEST(Startup, StartState) {
    HeadlessGame game;
    ASSERT_EQ(game.start(), 0);
    const GameState& g = *game.g;
    EXPECT_EQ(g.stage, 0);
    EXPECT_EQ(g.scene, 0);
    EXPECT_EQ(g.in_play, 0);
    EXPECT_EQ(g.stage_time, 0);
    EXPECT_EQ(g.ticks, 0);
    EXPECT_DOUBLE_EQ(g.my_x, 32.0);
    EXPECT_DOUBLE_EQ(g.my_y, 384.0);
    EXPECT_DOUBLE_EQ(g.myac_y, 0.31);
    EXPECT_EQ(g.mycd[MC_LIFE], 5);
    EXPECT_EQ(g.mycd[MC_BOMBS], 5);
    EXPECT_EQ(g.mycd[MC_ROPES], 5);
    EXPECT_EQ(g.mycd[MC_POWER], 100);
    EXPECT_EQ(g.mycd[MC_MONEY], 0);
    EXPECT_DOUBLE_EQ(g.cam_x, 304.0);
    EXPECT_DOUBLE_EQ(g.cam_y, 224.0);
    EXPECT_EQ(g.e_next, 10);
    EXPECT_EQ(g.ed_chip2, -100);
    EXPECT_EQ(g.ed_set, 1);
    EXPECT_EQ(g.stage_len, 4);
    // ASSERT inside the loop stops at the first bad slot of the OBJ_MAX slots, so one fault does
    // not flood the output.
    for (int i = 0; i < OBJ_MAX; i++) {
        ASSERT_EQ(g.s_down[i], -1);
        ASSERT_EQ(g.esw[i], 0);
    }
    EXPECT_EQ(g.Date[0], 2026);
    EXPECT_EQ(g.scoh[0], 5959);  // the shipped records let a first clear count
    EXPECT_EQ(g.fp_make, nullptr);
    EXPECT_NE(g.fp_m_e, nullptr);
}

// The first line of the config file gives the difficulty and the third gives debug_mode. For
// example, a third line of 20 gives 20 mod 10 = 0.
TEST(Startup, SettingsTakenAsRead) {
    struct Case {
        const char* config;
        int diff, debug_mode;
    } cases[] = {
        {"0\n0\n0\n", 0, 0},
        {"3\n1\n1\n", 3, 1},
        {"7\n0\n11\n", 7, 1},   // no range test on the difficulty; debug is the value mod 10
        {"2\n0\n20\n", 2, 0},
    };
    for (const Case& c : cases) {
        // Each case builds its own game and writes the config before start(), because start-up is
        // where the file is read.
        HeadlessGame game;
        write_text(game.path("sys/config.txt"), c.config);
        ASSERT_EQ(game.start(), 0);
        EXPECT_EQ(game.g->diff, c.diff) << c.config;
        EXPECT_EQ(game.g->debug_mode, c.debug_mode) << c.config;
    }
}

// Steps 13 to 15: the sounds at their levels in index order (none at 10),
// then the music level, then the title track, and nothing after it.
TEST(Startup, SoundLevelsThenMusicLevelThenTitleTrack) {
    // There are forty levels, one per logged SetSoundLevel call in index order.
    const int levels[] = {9000, 8500, 10000, 8400, 9500, 9000, 8800, 9000, 9000, 9000,
                          9000, 8300, 8700, 9000, 9000, 8500, 9000, 9000, 9000, 9000,
                          9000, 9000, 9800, 8500, 9000, 9000, 9000, 9000, 9000, 9800,
                          9000, 9000, 9000, 9500, 8500, 9000, 8000, 9500, 8500, 9000};
    std::vector<std::string> want;
    for (int level : levels) want.push_back("level=" + std::to_string(level));
    want.push_back("SetMusicLevel 255");
    want.push_back("StartMusicFile bgm/title.mid");
    HeadlessGame game;
    // Logging is on only around start(), so only the start-up calls are collected.
    HeadlessLogEnable(true);
    ASSERT_EQ(game.start(), 0);
    HeadlessLogEnable(false);
    std::vector<std::string> got;
    for (const std::string& line : HeadlessLog()) {
        // rfind(prefix, 0) == 0 is a starts-with test. For sound lines, everything before "level="
        // is dropped, so any handle text in the line is not compared.
        if (line.rfind("SetSoundLevel", 0) == 0) got.push_back(line.substr(line.find("level=")));
        else if (line.rfind("SetMusicLevel", 0) == 0 || line.rfind("StartMusicFile", 0) == 0)
            got.push_back(line);
    }
    // Comparing the whole vector also fails on any extra music or sound call after the title
    // track.
    EXPECT_EQ(got, want);
    // Index SE_NONE_10 holds -1 because it has no sound, while the later SE_FAKE_CRATE still got a
    // handle.
    EXPECT_EQ(game.g->SeSound[SE_NONE_10], -1);
    EXPECT_GE(game.g->SeSound[SE_FAKE_CRATE], 0);
}

// The start ends with 1 and names the file it could not find.
TEST(Startup, MissingDataFileEndsWithOne) {
    // Each pass removes one file from an otherwise complete data set.
    for (const char* file : {"sys/config.txt", "sys/start.txt", "sys/score.txt", "sys/last.txt",
                             "edit/m_d00.txt", "edit/m_e00.txt"}) {
        HeadlessGame game;
        std::remove(game.path(file).c_str());
        // stderr is captured around start() alone, so the message can be compared whole with
        // unreadable_said for that file.
        testing::internal::CaptureStderr();
        int started = game.start();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), unreadable_said(file, Planted::NOTHING));
        EXPECT_EQ(started, 1) << file;
    }
}

TEST(Startup, DamagedSettingsAndRecordsNeverCrash) {
    // The cases are: empty text, a UTF-8 byte-order mark alone, a word, numbers at and past the
    // int limits, too many lines, and all values on one line.
    const char* bad[] = {
        "",
        "\xEF\xBB\xBF",
        "garbage\n",
        "-2147483648\n-1\n99999999999\n",
        "3\n5\n-7\n1\n2\n3\n4\n5\n6\n2147483647\n2147483647\n-5\n99999\n-99999\n",
        "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22",
    };
    for (const char* text : bad) {
        HeadlessGame game;
        write_text(game.path("sys/config.txt"), text);
        // The same damaged text goes into both the settings file and the records file.
        write_text(game.path("sys/score.txt"), text);
        ASSERT_EQ(game.start(), 0);
        // After start returns 0, three idle frames and three frames with button 1 and up held must
        // each report true.
        EXPECT_TRUE(game.step(0, 3));
        EXPECT_TRUE(game.step(PAD_1 | PAD_UP, 3));
    }
}

}  // namespace
