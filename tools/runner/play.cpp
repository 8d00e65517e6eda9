/*
 * Parses pad scripts into steps and drives one headless run of the game from a PlayOptions. play()
 * first makes picture paths absolute, then enters the run folder and resets the headless
 * platform's seed, clock, call log and input before starting the game. run_frames then repeats the
 * same cycle: an InputFeed sets pad and keys from the script or its seeded generator, the frame is
 * timed into the PlayResult, and any requested pictures are saved. The game's own exit or the end
 * of the frame count closes the game, and describe_state prints the record afterwards as
 * name=value lines.
 */
#include "play.h"
#include "game/game.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

// Decimal, or hex after "0x"; a leading zero does not make it octal.
static bool parse_int(const std::string& word, int& out) {
    char* end = nullptr;
    // "0x" or "0X" selects base 16, whose prefix strtol skips itself; anything else is base 10, so
    // "010" reads as 10.
    bool hex = word.size() > 1 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    long v = std::strtol(word.c_str(), &end, hex ? 16 : 10);
    // Rejects empty words, trailing characters such as "12a", negatives and values above the int
    // range; "0x1F" gives 31.
    if (word.empty() || *end != '\0' || v < 0 || v > 0x7fffffff) return false;
    out = (int)v;
    return true;
}

static bool parse_step(const std::string& line, PadStep& step, std::string& error) {
    std::istringstream in(line);
    std::string count, bits, key;
    // False with error left empty marks a blank line; parse_pad_script skips it rather than
    // failing.
    if (!(in >> count)) return false;  // blank line
    if (!(in >> bits) || !parse_int(count, step.count) || !parse_int(bits, step.bits)) {
        error = "expected COUNT BITS";
        return false;
    }
    // Keys may repeat or come in any order; each only sets its flag.
    while (in >> key) {
        if (key == "esc") step.esc = true;
        else if (key == "p") step.p = true;
        else {
            error = "unknown key '" + key + "'";
            return false;
        }
    }
    return true;
}

bool parse_pad_script(const std::string& text, std::vector<PadStep>& steps, std::string& error) {
    std::istringstream in(text);
    std::string line;
    // Lines count from 1 for messages; comments are cut first, so a comment-only line reads as
    // blank and is skipped.
    for (int number = 1; std::getline(in, line); number++) {
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        PadStep step;
        std::string why;
        // Steps are appended, so entries already in steps stay in front.
        if (parse_step(line, step, why)) steps.push_back(step);
        else if (!why.empty()) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    return true;
}

// The pad input of each frame: the script's steps in turn, or random holds.
struct InputFeed {
    // Held by reference, so the options must outlive the feed.
    const PlayOptions& options;
    // step is the index of the next script step; left is how many frames the current step still
    // holds, counted down once per apply.
    size_t step = 0;
    int left = 0;
    PadStep random_held;
    uint64_t rng;
    // The state comes only from the seed, so the same seed gives the same random input.
    explicit InputFeed(const PlayOptions& o) : options(o), rng(o.seed * 0x9E3779B97F4A7C15ull + 1) {}

    uint64_t next() {
        rng ^= rng << 13;
        rng ^= rng >> 7;
        rng ^= rng << 17;
        return rng;
    }
    PadStep random_step() {
        PadStep s;
        // Holds for 1 to 30 frames with bits 0 to 255; esc and p stay false.
        s.count = 1 + (int)(next() % 30);
        s.bits = (int)(next() & 0xFF);
        return s;
    }
    // Called once before each frame. Script mode skips steps with count 0 and loads the next only
    // when left is spent: steps (2,1),(0,9),(1,4) give bits 1,1,4, then 0 for every later frame,
    // since s stays the empty default.
    void apply() {
        PadStep s;
        if (options.random_input) {
            PadStep& held = random_held;
            if (left <= 0) {
                held = random_step();
                left = held.count;
            }
            s = held;
        } else {
            while (step < options.script.size() && left <= 0) {
                left = options.script[step].count;
                step++;
            }
            // step - 1 is the step just loaded or still running.
            if (left > 0) s = options.script[step - 1];
        }
        left--;
        HeadlessSetPad(s.bits);
        HeadlessSetKey(KEY_ESC, s.esc);
        HeadlessSetKey(KEY_P, s.p);
    }
};

static void save_shot(const std::string& path, PlayResult& r) {
    std::string why;
    // A failed picture is recorded with its reason and the run goes on.
    if (!HeadlessSavePng(path.c_str(), &why)) r.failed_shots.push_back(path + ": " + why);
}

static void save_shots(const PlayOptions& o, int frame_number, PlayResult& r) {
    for (const auto& shot : o.shots)
        if (shot.first == frame_number) save_shot(shot.second, r);
    if (o.shot_every > 0 && frame_number % o.shot_every == 0) {
        char name[64];
        std::snprintf(name, sizeof name, "/frame%06d.png", frame_number);
        save_shot(o.shot_dir + name, r);
    }
}

// The pictures' paths made absolute from the current folder, before the run
// changes into its data folder.
static PlayOptions with_absolute_shot_paths(const PlayOptions& o) {
    // Works on a copy; the error_code overload keeps absolute() from throwing.
    PlayOptions a = o;
    std::error_code e;
    for (auto& shot : a.shots) shot.second = std::filesystem::absolute(shot.second, e).string();
    if (a.shot_every > 0) a.shot_dir = std::filesystem::absolute(a.shot_dir.empty() ? "." : a.shot_dir, e).string();
    return a;
}

// Runs the frames of an open game; the game's own exit ends them early.
static void run_frames(const PlayOptions& o, GameState& g, PlayResult& r) {
    // A fresh feed per run, so the script always starts at its first step.
    InputFeed feed(o);
    using clock = std::chrono::steady_clock;
    for (int i = 1; i <= o.frames; i++) {
        feed.apply();
        // Only frame(g) is timed; input and picture saving fall outside.
        auto t0 = clock::now();
        bool more = frame(g);
        double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
        r.frame_ms.push_back(ms);
        r.seconds += ms / 1000.0;
        r.frames_run = i;
        // No picture is saved for the frame in which the game ended.
        if (!more) {
            r.game_ended = true;
            r.exit_code = g.exit_code;
            // A failure leaves as the program does, without the shut-down,
            // but the window and renderer are let go of all the same.
            if (g.exit_code == 0) shutdown(g);
            else ClosePlatform();
            return;
        }
        save_shots(o, i, r);
    }
    // All frames played without the game leaving: the normal shut-down.
    shutdown(g);
}

bool play(const PlayOptions& options, GameState& g, PlayResult& r, std::string& error) {
    // Done before chdir, which would otherwise make relative picture paths resolve inside the run
    // folder.
    const PlayOptions o = with_absolute_shot_paths(options);
    char old_dir[4096];
    // An empty old_dir means no return to it is tried.
    if (!getcwd(old_dir, sizeof old_dir)) old_dir[0] = '\0';
    if (chdir(o.run_dir.c_str()) != 0) {
        error = "cannot enter " + o.run_dir;
        return false;
    }
    // The headless platform is reset before startup so every run begins alike: same seed and
    // clock, a cleared log, no pad bits or keys held.
    HeadlessEnable(true);
    HeadlessSeed(o.seed);
    HeadlessSetClock(o.date[0], o.date[1], o.date[2], o.date[3], o.date[4], o.date[5]);
    HeadlessLogEnable(o.log_calls);
    HeadlessLogClear();
    HeadlessSetPad(0);
    HeadlessSetKey(KEY_ESC, false);
    HeadlessSetKey(KEY_P, false);
    // A negative frame count reserves nothing, and run_frames then plays no frames.
    r.frame_ms.reserve(o.frames > 0 ? o.frames : 0);
    int result = startup(g);
    // A nonzero startup counts as the game ending with that code; no frames run and only the
    // platform is closed.
    if (result != 0) {
        r.game_ended = true;
        r.exit_code = result;
        ClosePlatform();
    } else {
        run_frames(o, g, r);
    }
    // Failing to return only sets error; play still returns true because the run was made.
    if (old_dir[0] && chdir(old_dir) != 0) error = "cannot return to " + std::string(old_dir);
    return true;
}

std::string describe_state(const GameState& g) {
    std::ostringstream out;
    out << "stage=" << g.stage << "\nscene=" << g.scene << "\nstage_time=" << g.stage_time
        << "\nin_play=" << g.in_play << "\nmy_x=" << g.my_x << "\nmy_y=" << g.my_y
        << "\nmychar=" << g.mychar << "\n";
    for (int i = 0; i < MYCD_N; i++) out << "mycd[" << i << "]=" << g.mycd[i] << "\n";
    for (int i = 0; i < CFIG_N; i++) out << "cfig[" << i << "]=" << g.cfig[i] << "\n";
    int live = 0;
    // objects counts the slots whose esw equals 1.
    for (int i = 0; i < OBJ_MAX; i++) live += (g.esw[i] == 1);
    out << "time_total=" << g.time_total << "\nchaos_floor=" << g.chaos_floor
        << "\nobjects=" << live << "\ncam_x=" << g.cam_x << "\ncam_y=" << g.cam_y
        << "\nticks=" << g.ticks << "\n";
    return out.str();
}
