// A private copy of the run folder for one test, and the game started in it
// headless. The copy holds its own sys/ and edit/ as shipped in data/ (tests
// may change them); img/, se/ and bgm/ are linked to the build's assets.
#pragma once
#include "game/state.h"
#include <memory>
#include <string>
#include <vector>

std::string test_folder_root();                  // $TMPDIR, or /tmp
std::string make_run_folder();                  // a fresh copy; removed by remove_run_folder
void remove_run_folder(const std::string& dir);
void write_text(const std::string& path, const std::string& text);
std::string read_text(const std::string& path);

struct HeadlessGame {
    std::string dir;
    std::string old_dir;
    std::unique_ptr<GameState> g = std::make_unique<GameState>();
    int started = -99;   // startup's result
    // When set, every step is added to it as a line of the runner's pad
    // script ("FRAMES PAD"), so that the runner can play the same frames.
    std::string* pad_script = nullptr;

    HeadlessGame();      // makes the folder; does not start the game
    ~HeadlessGame();
    int start(unsigned long long seed = 1);  // enters the folder, headless, startup
    bool step(int pad = 0, int frames = 1);  // frames with the pad held; false when the game ended
    // One frame with the pad held and the call log on: that frame's log.
    // `running` tells whether the game went on.
    std::vector<std::string> logged_step(int pad = 0, bool* running = nullptr);
    std::string path(const std::string& rel) const { return dir + "/" + rel; }
    // The settings and records files of the folder, read into a fresh record.
    GameState saved_files() const;
};
