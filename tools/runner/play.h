// The headless player: runs the game for a number of frames with scripted or
// random pad input, saving pictures and reporting where the run stands.
// Used by the runner command and by the tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct GameState;

// One step of a pad script: hold these pad bits and keys for count frames.
struct PadStep {
    int count = 0;
    int bits = 0;
    bool esc = false;
    bool p = false;
};

// Parses a pad script: one step per line, "COUNT BITS [KEY...]"; BITS decimal
// or 0x hex; keys "esc" and "p"; "#" starts a comment. false (with a message
// naming the line) when a line cannot be read.
bool parse_pad_script(const std::string& text, std::vector<PadStep>& steps, std::string& error);

struct PlayOptions {
    std::string run_dir;          // the data folder to run in
    int frames = 600;
    uint64_t seed = 1;
    int date[6] = {2026, 1, 1, 12, 0, 0};
    std::vector<PadStep> script;  // after the script, nothing is held
    bool random_input = false;    // random pad input from the seed instead
    // Pictures: paths are taken from the folder play() is called in.
    std::vector<std::pair<int, std::string>> shots;  // (frame, png path)
    int shot_every = 0;           // every K frames into shot_dir
    std::string shot_dir;
    bool log_calls = false;       // keep the platform's call log
};

struct PlayResult {
    int frames_run = 0;
    bool game_ended = false;   // the game left its main loop (or never started)
    int exit_code = 0;         // its result when it ended
    double seconds = 0;        // wall time spent in frames
    std::vector<double> frame_ms;  // time of each frame
    std::vector<std::string> failed_shots;  // "FILE: reason" of each picture not written
};

// Runs the game in headless mode in options.run_dir (the process's working
// folder is changed to it and back). state receives the record as it stands
// at the end. false when the run itself could not be made (folder missing).
bool play(const PlayOptions& options, GameState& state, PlayResult& result, std::string& error);

// The record as "name=value" lines.
std::string describe_state(const GameState& g);
