// The game started headless in a private run folder with a user map open
// in the editor, the call log on; pad helpers and sound counts.
#pragma once
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

struct EditorTest : ::testing::Test {
    HeadlessGame h;
    GameState& g = *h.g;
    void SetUp() override {
        ASSERT_EQ(h.start(), 0);
        HeadlessLogEnable(true);
        open_map(3);
    }
    // Through the set-up of the play block, as a door to the map does.
    void open_map(int n) {
        g.stage = 600 + n;
        g.stage_time = 0;
        g.scene = SCENE_PLAY;
        step(0);
        ASSERT_EQ(g.scene, SCENE_EDIT_MENU);
        HeadlessLogClear();
    }
    void step(int pad, int frames = 1) { ASSERT_TRUE(h.step(pad, frames)); }
    // Presses a button for one frame and lets go.
    void press(int pad) {
        step(pad);
        step(0);
    }
    void choose(int item) {
        g.ed_menu = item;
        press(PAD_1);
    }
    // How often a sound of the table has started since the log was cleared.
    int sounds(int se) {
        std::string line = "StartSound h=" + std::to_string(g.SeSound[se]) + " ";
        int n = 0;
        for (const std::string& l : HeadlessLog()) n += l.compare(0, line.size(), line) == 0;
        return n;
    }
    // What the getter gives after each frame of a hold.
    template <class F>
    std::vector<int> hold(int pad, int frames, F get) {
        std::vector<int> out;
        for (int i = 0; i < frames; i++) {
            step(pad);
            out.push_back(get());
        }
        return out;
    }
    std::string file(const char* rel) { return read_text(h.path(rel)); }
};

// The frames of a hold (1 = the first) on which the value changed.
inline std::vector<int> change_frames(const std::vector<int>& v, int start) {
    std::vector<int> out;
    int prev = start;
    for (size_t i = 0; i < v.size(); i++) {
        if (v[i] != prev) out.push_back((int)i + 1);
        prev = v[i];
    }
    return out;
}
