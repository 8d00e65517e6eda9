// runner: plays the game headless for tests, replays and benchmarks.
#include "play.h"
#include "game/state.h"
#include "platform/platform.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/resource.h>

static const char* const USAGE =
    "usage: runner [options]\n"
    "  --run-dir DIR        data folder to run in (default: the build's run folder)\n"
    "  --frames N           frames to play (default 600)\n"
    "  --seed S             seed of the game's random numbers (default 1)\n"
    "  --date Y-M-D-h-m-s   the local clock's start\n"
    "  --input FILE         pad script: lines 'COUNT BITS [esc] [p]', '#' comments\n"
    "  --random             random pad input from the seed\n"
    "  --shot-at F FILE     save frame F's picture as PNG (repeatable)\n"
    "  --shot-every K DIR   save every K-th frame into DIR\n"
    "  --state              print the game state at the end\n"
    "  --bench              print frame-time percentiles\n"
    "  --help               print this and end\n"
    "Picture paths are taken from the folder the runner is started in.\n"
    "Exit status: the game's own code when it ended with one other than 0\n"
    "(1: a file could not be read or written), else 3 when a picture could\n"
    "not be written, 2 for bad options, 1 when the run folder cannot be entered.\n";

// Everything one runner call was asked for: the settings handed to play() plus what to print
// afterwards; help stops before any run.
struct Args {
    PlayOptions play;
    bool state = false;
    bool bench = false;
    bool help = false;
};

// Copies the whole file as raw bytes into text; false only when it cannot be opened, leaving text
// untouched.
static bool read_file(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Succeeds only when sscanf fills all six fields; the numbers are not range checked.
static bool parse_date(const char* s, int out[6]) {
    return std::sscanf(s, "%d-%d-%d-%d-%d-%d", &out[0], &out[1], &out[2], &out[3], &out[4], &out[5]) == 6;
}

// Prints the reason and the usage to stderr and returns false, so parse_args can end with return
// fail(...).
static bool fail(const std::string& why) {
    std::fprintf(stderr, "runner: %s\n%s", why.c_str(), USAGE);
    return false;
}

static bool parse_args(int argc, char** argv, Args& a) {
    // Starts from the build's RUN_DIR so that --run-dir can override it.
    a.play.run_dir = RUN_DIR;
    for (int i = 1; i < argc; i++) {
        std::string opt = argv[i];
        // value(k) is the k-th word after the option, or null past the end; an option whose value
        // is missing falls through to the final else and fails as incomplete.
        auto value = [&](int k) -> const char* { return i + k < argc ? argv[i + k] : nullptr; };
        // Returns at once, so any later words, even bad ones, are never checked.
        if (opt == "--help") {
            a.help = true;
            return true;
        } else if (opt == "--state") a.state = true;
        else if (opt == "--bench") a.bench = true;
        else if (opt == "--random") a.play.random_input = true;
        else if (opt == "--run-dir" && value(1)) a.play.run_dir = argv[++i];
        else if (opt == "--frames" && value(1)) a.play.frames = std::atoi(argv[++i]);
        else if (opt == "--seed" && value(1)) a.play.seed = std::strtoull(argv[++i], nullptr, 0);
        else if (opt == "--date" && value(1)) {
            if (!parse_date(argv[++i], a.play.date)) return fail("bad --date");
        } else if (opt == "--input" && value(1)) {
            std::string text, error;
            // The script is read and parsed while options are read, so an unreadable or malformed
            // file ends with status 2; a second --input appends its steps after the first.
            if (!read_file(argv[++i], text)) return fail(std::string("cannot read ") + argv[i]);
            if (!parse_pad_script(text, a.play.script, error)) return fail(std::string(argv[i]) + ": " + error);
        } else if (opt == "--shot-at" && value(2)) {
            // Each --shot-at adds a pair; atoi turns a non-numeric frame into 0.
            a.play.shots.emplace_back(std::atoi(argv[i + 1]), argv[i + 2]);
            i += 2;
        } else if (opt == "--shot-every" && value(2)) {
            // A later --shot-every replaces an earlier one.
            a.play.shot_every = std::atoi(argv[i + 1]);
            a.play.shot_dir = argv[i + 2];
            i += 2;
        } else return fail("unknown or incomplete option " + opt);
    }
    return true;
}

// v is taken by copy so sorting leaves the caller's list alone. The index is p*(n-1) rounded: with
// 5 times, p=0.5 gives 2.5, truncated to 2 (the median); p=0.9 gives 4.1, so 4 (the largest);
// p=1.0 is the maximum. An empty list gives 0.
static double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t k = std::min(v.size() - 1, (size_t)(p * (v.size() - 1) + 0.5));
    return v[k];
}

// The peak resident set size of this process, as getrusage reports it.
static long peak_rss_kb() {
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The game's own failure first, then a picture that was not written.
static int exit_status(const PlayResult& r) {
    // A nonzero game code wins even when pictures also failed.
    if (r.game_ended && r.exit_code != 0) return r.exit_code;
    return r.failed_shots.empty() ? 0 : 3;
}

int main(int argc, char** argv) {
    CatchQuitSignals();
    Args a;
    // Bad options end with status 2 before any game is built.
    if (!parse_args(argc, argv, a)) return 2;
    if (a.help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    // play leaves the game's final record here for --state to print.
    auto g = std::make_unique<GameState>();
    PlayResult r;
    std::string error;
    // False only when the run could not be set up; a game that failed still returns true and shows
    // in the exit status.
    if (!play(a.play, *g, r, error)) {
        std::fprintf(stderr, "runner: %s\n", error.c_str());
        return 1;
    }
    // Each unwritten picture is listed, whatever the final status.
    for (const std::string& shot : r.failed_shots) std::fprintf(stderr, "runner: cannot write %s\n", shot.c_str());
    if (a.state) {
        std::fputs(describe_state(*g).c_str(), stdout);
        // The code is printed only when the game ended, not when the frame count ran out.
        if (r.game_ended) std::printf("exit_code=%d\n", r.exit_code);
    }
    if (a.bench)
        std::printf("frame_ms p50=%.3f p90=%.3f p99=%.3f max=%.3f\n", percentile(r.frame_ms, 0.5),
                    percentile(r.frame_ms, 0.9), percentile(r.frame_ms, 0.99), percentile(r.frame_ms, 1.0));
    // seconds sums only the timed frame calls, so fps leaves out startup, input and pictures; with
    // no frames it is 0 rather than a division by zero.
    double fps = r.seconds > 0 ? r.frames_run / r.seconds : 0;
    std::printf("frames=%d fps=%.1f peak_rss_kb=%ld\n", r.frames_run, fps, peak_rss_kb());
    return exit_status(r);
}
