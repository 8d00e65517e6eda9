// Golden floors: the whole result of the floor generator written as text
// (the draws, step by step, the three layers, every live object and the
// variables the generator sets), read back, and compared with the first
// difference named.
#pragma once
#include <string>
#include <vector>
#include "platform/headless.h"
#include "support/gen_check.h"
struct GameState;

// Answers given to the draws of a step: draw `offset` of the step and the
// ones after it answer `answers` in turn.
struct StepScript {
    std::string step;
    int offset;
    std::vector<int> answers;
};

struct GoldenFloor {
    std::string name;  // the stored file's name without .txt
    FloorPick floor;
    std::vector<StepScript> scripts;
};

// The generator's steps as the test sees them, in order, with where each
// starts in the draw sequence and how many objects are live after it.
struct StepMark {
    std::string name;
    long first_draw = 0;
    int live = 0;
};

struct FloorRecord {
    std::string head;
    std::vector<StepMark> steps;
    std::vector<std::vector<int>> step_ns;  // the n of every draw, by step
    std::vector<std::string> step_digests;  // of the values, by step
    std::vector<std::string> vars;          // "name value"
    std::vector<std::string> layers[3];     // map, matp, mcd: one line a row
    std::vector<std::string> objects;       // one line a live slot
};

// The record as a floor is entered: stage, difficulty, character and depth
// set, stage_time 0, in play.
void golden_entry_state(GameState& g, const GoldenFloor& f);
// The generator step by step, with the scripts placed at their steps:
// the marks, and the scripts as absolute draw numbers.
struct ScriptAt {
    long first;
    std::vector<int> answers;
};
std::vector<StepMark> golden_profile(GameState& g, const GoldenFloor& f, std::vector<ScriptAt>& scripts);
// Seeds the random source and places the scripts.
void golden_seed(const GoldenFloor& f, const std::vector<ScriptAt>& scripts);

// The record of a generated floor: its state and its draws, split by the marks.
FloorRecord golden_record(const GameState& g, const GoldenFloor& f, const std::vector<StepMark>& marks,
                          const std::vector<HeadlessDraw>& draws);

std::string record_text(const FloorRecord& r);
bool read_record(const std::string& text, FloorRecord& r);

// The first difference between a stored record and today's, as a message
// (empty: none).
std::string first_difference(const FloorRecord& stored, const FloorRecord& now);
// The first difference between the stored draws and a draw sequence that
// starts with them (the set-up frame's, which goes on past the generator).
// Today's draws are put in steps by now_marks.
std::string first_draw_difference(const FloorRecord& stored, const std::vector<StepMark>& now_marks,
                                  const std::vector<HeadlessDraw>& frame_draws);

// FNV-1a 64: numbers mixed as their eight bytes, low byte first, text as
// its bytes and a line end.
struct Fnv64 {
    unsigned long long h = 1469598103934665603ULL;
    void byte(unsigned char b) { h = (h ^ b) * 1099511628211ULL; }
    void number(long long v) {
        for (int b = 0; b < 8; b++) byte((unsigned char)(v >> (8 * b)));
    }
    void line(const std::string& s) {
        for (char c : s) byte((unsigned char)c);
        byte('\n');
    }
    std::string hex(int digits = 16) const;  // the high digits
};
