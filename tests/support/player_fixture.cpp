/*
 * Builds a game-state record by hand for the player tests instead of running the title. SetUp
 * opens a headless session with seed 7 and puts the player at (320, 384). Calling place again
 * starts over with a fresh, empty record. The other helpers edit that record's map and hold
 * counters or read the call log it produces.
 */
#include "support/player_fixture.h"
#include <cstdio>

void PlayerTest::SetUp() {
    HeadlessEnable(true);
    HeadlessSeed(7);
    HeadlessSetClock(2024, 1, 1, 0, 0, 0);
    HeadlessLogEnable(true);
    ASSERT_EQ(OpenPlatform(), 0);
    SelectDrawTarget(-2);
    place(320.0, 384.0);
    // Cleared here so that the log holds only the calls the test itself causes.
    HeadlessLogClear();
}

void PlayerTest::TearDown() {
    ClosePlatform();
    HeadlessLogEnable(false);
}

void PlayerTest::place(double x, double y, int stage) {
    gp = std::make_unique<GameState>();
    GameState& s = *gp;
    for (int i = 0; i < SE_MAX; i++) s.SeSound[i] = SOUND_BASE + i;
    s.stage = stage;
    s.stage_time = 5;
    s.in_play = 1;
    s.scene = SCENE_PLAY;
    s.my_x = x;
    s.my_y = y;
    s.mysp_x = s.mysp_y = 0.0;
    s.myac_x = 0.0;
    s.myac_y = 0.31;
    s.my_x0 = x;
    s.my_y0 = y;
    // The cell holding the player's middle, with 32 px cells: x 320 gives (320 + 16) / 32 = 10.
    s.my_cx = (int)((x + 16) / 32);
    s.my_cy = (int)((y + 16) / 32);
}

void PlayerTest::fill(int c0, int r0, int c1, int r1, int code) {
    for (int c = c0; c <= c1; c++)
        for (int r = r0; r <= r1; r++) gp->map[c][r] = code;
}

void PlayerTest::keys(int u, int d, int l, int r, int k1, int k2) {
    GameState& s = *gp;
    s.key_u = u;
    s.key_d = d;
    s.key_l = l;
    s.key_r = r;
    s.key1 = k1;
    s.key2 = k2;
}

int PlayerTest::live_of(int cls) {
    for (int s = 0; s < OBJ_MAX; s++)
        if (gp->esw[s] == 1 && gp->eclass[s] == cls) return s;
    return -1;
}

std::vector<int> PlayerTest::sounds() {
    std::vector<int> out;
    for (const std::string& line : HeadlessLog()) {
        int h = 0;
        // Only StartSound lines count; handle h maps back to sound h - SOUND_BASE, so 7003 gives
        // 3. Clearing afterwards leaves only newer sounds for the next call, while log_lines
        // leaves the log as it is.
        if (std::sscanf(line.c_str(), "StartSound h=%d", &h) == 1) out.push_back(h - SOUND_BASE);
    }
    HeadlessLogClear();
    return out;
}

std::vector<std::string> PlayerTest::log_lines(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : HeadlessLog())
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    return out;
}

std::string fmt_sounds(const std::vector<int>& s) {
    std::string out;
    for (int v : s) out += std::to_string(v) + " ";
    return out;
}
