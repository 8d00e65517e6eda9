// The headless player's pad scripts: counts and bits as written, keys,
// comments; and the runner command: stopped by a quit request, its usage,
// where its pictures go, a picture it cannot write and its exit status.
#include "play.h"
#include "game/state.h"
#include "support/game_fixture.h"
#include "support/pad_walk.h"
#include "support/planted_things.h"
#include "support/runner_process.h"
#include "support/save_faults.h"
#include <cerrno>
#include <chrono>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

TEST(PadScript, CountsAndBitsAreDecimalOrHex) {
    struct Case {
        const char* line;
        int count, bits;
        bool esc, p;
    } cases[] = {
        {"5 16", 5, 16, false, false},
        {"5 0x10", 5, 0x10, false, false},
        {"5 0X4f", 5, 0x4f, false, false},
        {"5 016", 5, 16, false, false},   // a leading zero is still decimal
        {"08 0", 8, 0, false, false},
        {"3 0 esc", 3, 0, true, false},
        {"3 0x40 p esc # both keys", 3, 0x40, true, true},
    };
    for (const Case& c : cases) {
        std::vector<PadStep> steps;
        std::string error;
        ASSERT_TRUE(parse_pad_script(c.line, steps, error)) << c.line << ": " << error;
        ASSERT_EQ(steps.size(), 1u) << c.line;
        EXPECT_EQ(steps[0].count, c.count) << c.line;
        EXPECT_EQ(steps[0].bits, c.bits) << c.line;
        EXPECT_EQ(steps[0].esc, c.esc) << c.line;
        EXPECT_EQ(steps[0].p, c.p) << c.line;
    }
}

TEST(PadScript, BadLinesNameTheirNumber) {
    for (const char* text : {"1 0\n2 x\n", "1 0\n2 0x\n", "1 0\n-2 0\n", "1 0\n2 0 q\n", "1 0\n2\n"}) {
        std::vector<PadStep> steps;
        std::string error;
        EXPECT_FALSE(parse_pad_script(text, steps, error)) << text;
        EXPECT_NE(error.find("line 2"), std::string::npos) << text << ": " << error;
    }
    std::vector<PadStep> steps;
    std::string error;
    EXPECT_TRUE(parse_pad_script("# only a comment\n\n  \n", steps, error));
    EXPECT_TRUE(steps.empty());
}

bool wait_for_file(const std::string& path, int seconds) {
    for (int i = 0; i < seconds * 20; i++) {
        if (std::filesystem::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(RunnerCommand, QuitRequestEndsTheRunLikeAClosedWindow) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
        std::string dir = make_run_folder();
        std::string shots = dir + "/shots";
        std::filesystem::create_directory(shots);
        RunnerProcess runner({"--run-dir", dir, "--frames", "100000000", "--shot-every", "20", shots});
        ASSERT_GT(runner.pid, 0);
        // the frames are running once the first picture is out
        ASSERT_TRUE(wait_for_file(shots + "/frame000020.png", 120));
        kill(runner.pid, sig);
        int status = runner.wait_end(60);
        ASSERT_NE(status, -1) << "still running";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        std::smatch m;
        std::string text = runner.output();
        ASSERT_TRUE(std::regex_match(text, m, std::regex("frames=(\\d+) fps=\\d+\\.\\d peak_rss_kb=\\d+\n")))
            << text;
        EXPECT_GE(std::stoi(m[1]), 20);
        remove_run_folder(dir);
    }
}

// The summary, the last line of the output.
const std::regex SUMMARY("(^|\n)frames=\\d+ fps=\\d+\\.\\d peak_rss_kb=\\d+\n$");

const unsigned long long QUIT_BITS = 1ull << (SIGINT - 1) | 1ull << (SIGTERM - 1);

// The hex mask of a signal line ("SigBlk", "SigCgt") of a process's status.
unsigned long long status_mask(const std::string& status, const std::string& line) {
    size_t at = status.find("\n" + line + ":");
    return at == std::string::npos ? 0 : std::stoull(status.substr(at + line.size() + 2), nullptr, 16);
}

// Whether the process is seen holding both quit signals and catching
// neither yet, as the runner is from its first instruction until its player
// catches them (shown in its status in /proc). False once that has passed
// unseen, or the process ended, or after 10 seconds.
bool seen_holding_quits(pid_t pid) {
    std::string path = "/proc/" + std::to_string(pid) + "/status";
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        std::string status = read_text(path);
        if (status_mask(status, "SigCgt") & QUIT_BITS || status.find("\nState:\tZ") != std::string::npos) return false;
        if ((status_mask(status, "SigBlk") & QUIT_BITS) == QUIT_BITS) return true;
        std::this_thread::yield();
    }
    return false;
}

// The runner started and seen holding the quit signals. That lasts a few
// milliseconds, which a busy machine may give this test no time to look in;
// the runner is then started again. Null when it was never seen so.
std::unique_ptr<RunnerProcess> start_seen_holding(const std::vector<std::string>& args, const RunnerStart& how) {
    for (int tries = 0; tries < 5; tries++) {
        auto runner = std::make_unique<RunnerProcess>(args, how);
        if (runner->pid > 0 && seen_holding_quits(runner->pid)) return runner;
    }
    return nullptr;
}

// A quit signal from the first moment on, before, during or after the
// platform's start, ends the run as a closed window does: status 0 and the
// summary last. Each run would go on for hours by itself. Held by the
// starter, a signal is sent the given time after the start and waits
// wherever it comes. Sent plainly, it is sent that time after the runner has
// first run (the process may wait milliseconds for that on a busy machine,
// and until then nothing can keep a signal from ending it): it may come
// while the player's libraries are still loading, which the command's first
// instruction has covered already.
TEST(RunnerCommand, QuitSignalFromTheFirstMomentEndsTheRunLikeAClosedWindow) {
    const struct {
        int ms;
        bool held;
    } rows[] = {{0, true},   {5, true},   {20, true},  {50, true},  {100, true},
                {0, false},  {20, false}, {50, false}, {100, false}};
    std::string dir = make_run_folder();
    for (int sig : {SIGINT, SIGTERM})
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(sig == SIGTERM ? "SIGTERM" : "SIGINT") + " after " + std::to_string(row.ms) +
                         " ms" + (row.held ? ", held by the starter" : ""));
            RunnerStart how;
            how.quits_held = row.held;
            auto runner = start_seen_holding({"--run-dir", dir, "--frames", "100000000"}, how);
            ASSERT_TRUE(runner) << "the quit signals were never seen held";
            std::this_thread::sleep_for(std::chrono::milliseconds(row.ms));
            kill(runner->pid, sig);
            int status = runner->wait_end(60);
            ASSERT_NE(status, -1) << "still running";
            ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
            EXPECT_EQ(WEXITSTATUS(status), 0);
            std::string output = runner->output();
            EXPECT_TRUE(std::regex_search(output, SUMMARY)) << output;
        }
    remove_run_folder(dir);
}

// Started with Ctrl-C ignored (a background job of a shell), the runner
// leaves it ignored: one sent while it starts is not taken, and the run plays
// all its frames.
TEST(RunnerCommand, CtrlCLeftIgnoredStaysIgnored) {
    std::string dir = make_run_folder();
    RunnerStart how;
    how.sigint_ignored = true;
    auto runner = start_seen_holding({"--run-dir", dir, "--frames", "60"}, how);
    ASSERT_TRUE(runner) << "the quit signals were never seen held";
    kill(runner->pid, SIGINT);
    EXPECT_EQ(runner->exit_status(), 0);
    std::string output = runner->output();
    EXPECT_TRUE(std::regex_match(output, std::regex("frames=60 .*\n"))) << output;
    remove_run_folder(dir);
}

TEST(RunnerCommand, HelpPrintsTheUsage) {
    RunnerProcess runner({"--help"});
    ASSERT_GT(runner.pid, 0);
    EXPECT_EQ(runner.exit_status(), 0);
    std::string usage = runner.output();
    EXPECT_EQ(usage.rfind("usage: runner [options]\n", 0), 0u) << usage;
    for (const char* option : {"--shot-at F FILE", "--shot-every K DIR", "--help", "Exit status"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(runner.errors(), "");
}

// A folder of the test's own, removed at the end.
struct TempFolder {
    std::string path;
    TempFolder() {
        char tmpl[] = "/tmp/runnertest-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempFolder() {
        std::error_code e;
        std::filesystem::remove_all(path, e);
    }
};

bool is_png(const std::string& path) { return read_text(path).rfind("\x89PNG\r\n", 0) == 0; }

// The runner starts the player beside its own file, wherever it is started
// from: through a link in another folder it plays; copied away from the
// player it ends with status 127, naming what it could not start.
TEST(RunnerCommand, StartsThePlayerBesideItsOwnFile) {
    TempFolder away;
    std::filesystem::create_symlink(RUNNER_PATH, away.path + "/linked");
    std::filesystem::copy_file(RUNNER_PATH, away.path + "/copied");
    const struct {
        const char* name;
        int status;
        std::string errors;
    } cases[] = {
        {"linked", 0, ""},
        {"copied", 127, "runner: cannot start " + away.path + "/runner-play: " + std::strerror(ENOENT) + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerStart how;
        how.program = away.path + "/" + c.name;
        RunnerProcess runner({"--help"}, how);
        ASSERT_GT(runner.pid, 0);
        EXPECT_EQ(runner.exit_status(), c.status);
        EXPECT_EQ(runner.errors(), c.errors);
    }
}

// Relative picture paths name files under the folder the runner was started
// in, not under the run folder it plays in.
TEST(RunnerCommand, PicturePathsAreTakenFromTheStartingFolder) {
    std::string run = make_run_folder();
    TempFolder here;
    std::filesystem::create_directories(here.path + "/at");
    std::filesystem::create_directories(here.path + "/every");
    RunnerProcess runner({"--run-dir", run, "--frames", "10", "--shot-at", "3", "at/three.png", "--shot-every",
                          "5", "every"},
                         here.path);
    ASSERT_GT(runner.pid, 0);
    EXPECT_EQ(runner.exit_status(), 0);
    EXPECT_EQ(runner.errors(), "");
    for (const char* shot : {"/at/three.png", "/every/frame000005.png", "/every/frame000010.png"}) {
        EXPECT_TRUE(is_png(here.path + shot)) << shot;
        EXPECT_FALSE(std::filesystem::exists(run + shot)) << shot;
    }
    remove_run_folder(run);
}

// A picture that cannot be written is named on standard error with the
// reason; the run goes on to its end and its status says it failed.
TEST(RunnerCommand, APictureNotWrittenIsReportedAndFailsTheRun) {
    struct Case {
        const char* name;
        int error;
        void (*make)(const std::string& picture);
        bool every;   // by --shot-every (into the picture's folder) rather than --shot-at
    };
    std::vector<Case> cases = {
        {"missing folder", ENOENT, [](const std::string&) {}, false},
        {"missing folder for every K-th frame", ENOENT, [](const std::string&) {}, true},
    };
    cases.push_back({"folder in the way", EISDIR, [](const std::string& p) { std::filesystem::create_directory(p); }, false});
    cases.push_back({"full disk", ENOSPC, [](const std::string& p) { std::filesystem::create_symlink("/dev/full", p); }, false});
    std::string run = make_run_folder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder here;
        std::string folder = here.path + (c.error == ENOENT ? "/missing" : "");
        std::string picture = folder + (c.every ? "/frame000004.png" : "/shot.png");
        c.make(picture);
        std::vector<std::string> shot = {"--shot-at", "4", "shot.png"};
        if (c.every) shot = {"--shot-every", "4", "missing"};
        else if (c.error == ENOENT) shot[2] = "missing/shot.png";
        std::vector<std::string> args = {"--run-dir", run, "--frames", "6"};
        args.insert(args.end(), shot.begin(), shot.end());
        RunnerProcess runner(args, here.path);
        ASSERT_GT(runner.pid, 0);
        EXPECT_EQ(runner.exit_status(), 3);
        EXPECT_EQ(runner.errors(), "runner: cannot write " + picture + ": " + std::strerror(c.error) + "\n");
        std::string output = runner.output();
        EXPECT_TRUE(std::regex_match(output, std::regex("frames=6 .*\n"))) << output;
    }
    remove_run_folder(run);
}

// The runner ends with the game's own exit code: here a settings file that
// cannot be written when the player leaves the options room.
TEST(RunnerCommand, EndsWithTheGamesExitCode) {
    // the pad script of the walk, found by playing it here
    HeadlessGame game;
    std::string script;
    game.pad_script = &script;
    PadWalk walk{game};
    walk.begin();
    walk.walk_to(14);
    walk.enter(STAGE_OPTIONS);
    walk.walk_to(17);
    walk.enter(STAGE_TITLE);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    TempFolder here;
    write_text(here.path + "/walk.txt", script);

    std::string run = make_run_folder();
    SAVE_FAULTS[0].make(run + "/sys/config.txt.tmp");
    RunnerProcess runner({"--run-dir", run, "--frames", "2000", "--date", "2026-12-14-10-0-0", "--input",
                          here.path + "/walk.txt", "--state"});
    ASSERT_GT(runner.pid, 0);
    EXPECT_EQ(runner.exit_status(), 1);
    EXPECT_EQ(runner.errors(), std::string("cannot write sys/config.txt.tmp: ") + std::strerror(SAVE_FAULTS[0].error) + "\n");
    std::string output = runner.output();
    EXPECT_NE(output.find("\nexit_code=1\n"), std::string::npos) << output;
    EXPECT_TRUE(std::regex_search(output, SUMMARY)) << output;
    remove_run_folder(run);
}

// A pipe, a unix socket or a folder at the name of a file the start reads
// ends the run by itself with status 1 before its first frame, naming the
// file and why; nothing waits on the pipe. The same file reached through a
// link to a plain copy outside the run folder starts and plays as usual.
TEST(RunnerCommand, AStartFileThatIsNoPlainFileEndsTheRunNamingIt) {
    const char* const files[] = {"sys/config.txt", "sys/start.txt",   "sys/result.txt", "sys/rensyuu.txt",
                                 "sys/settei.txt", "sys/seiseki.txt", "sys/score.txt",  "sys/last.txt",
                                 "edit/m_d00.txt", "edit/m_m00.txt",  "edit/m_c00.txt", "edit/m_e00.txt"};
    std::string run = make_run_folder();
    TempFolder away;
    const std::string copy = away.path + "/copy.txt";
    for (const char* file : files) {
        KeptFile kept(run + "/" + file);
        write_text(copy, kept.content);
        for (Planted thing : {Planted::PIPE, Planted::SOCKET, Planted::FOLDER, Planted::LINK}) {
            SCOPED_TRACE(std::string(planted_name(thing)) + " at " + file);
            ASSERT_TRUE(plant(thing, kept.path, copy));
            RunnerProcess runner({"--run-dir", run, "--frames", "100"});
            ASSERT_GT(runner.pid, 0);
            int status = runner.wait_end(20);
            ASSERT_NE(status, -1) << "still running";
            ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
            bool plays = thing == Planted::LINK;
            EXPECT_EQ(WEXITSTATUS(status), plays ? 0 : 1);
            EXPECT_EQ(runner.errors(), unreadable_said(file, thing));
            std::string output = runner.output();
            EXPECT_TRUE(std::regex_match(output, std::regex(plays ? "frames=100 .*\n" : "frames=0 .*\n"))) << output;
        }
    }
    remove_run_folder(run);
}

}  // namespace
