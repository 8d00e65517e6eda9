// A small world for the player's tests: a game-state record in play with an
// empty map, a headless session with the call log on, and sound handles
// that name their sound (SeSound[i] = SOUND_BASE + i) so the log shows
// which sound was started.
#pragma once
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

enum { SOUND_BASE = 7000 };

class PlayerTest : public ::testing::Test {
protected:
    std::unique_ptr<GameState> gp;
    GameState& g() { return *gp; }
    void SetUp() override;
    void TearDown() override;

    // A fresh record: the player free at (x, y) in the given room, the map empty.
    void place(double x, double y, int stage = STAGE_PRACTICE);
    void fill(int c0, int r0, int c1, int r1, int code);   // inclusive rectangle of map cells
    void floor_row(int r, int code = 1) { fill(0, r, MAP_W - 1, r, code); }
    // Hold counters as a test sets them directly.
    void keys(int u, int d, int l, int r, int k1 = 0, int k2 = 0);
    // The first live slot of the class, or -1.
    int live_of(int cls);
    // The sounds started since the last call, by SE_ number, in order.
    std::vector<int> sounds();
    // Log lines that start with the prefix, since the last clear.
    std::vector<std::string> log_lines(const std::string& prefix);
};

std::string fmt_sounds(const std::vector<int>& s);
