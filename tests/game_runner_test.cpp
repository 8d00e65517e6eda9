// The headless player's pad scripts: counts and bits as written, keys,
// comments; and the runner command: stopped by a quit request, its usage,
// where its pictures go, a picture it cannot write and its exit status.
#include "play.h"
#include "game/state.h"
#include "support/game_fixture.h"
#include "support/pad_walk.h"
#include "support/save_faults.h"
#include <cerrno>
#include <chrono>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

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

// The runner as a process of its own, started in a folder (the test's own
// when none is given), its standard output and error each on a pipe. With
// quits_held it starts with the quit signals blocked, as a launcher may leave
// them: one sent before its main has begun then waits for the runner to take
// it instead of ending the process inside the dynamic loader, which no
// program's code can help.
struct RunnerProcess {
    pid_t pid = -1;
    int out = -1;
    int err = -1;
    explicit RunnerProcess(const std::vector<std::string>& args, const std::string& folder = "",
                           bool quits_held = false) {
        std::vector<char*> argv{const_cast<char*>(RUNNER_PATH)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int outs[2], errs[2];
        if (pipe(outs) != 0) return;
        if (pipe(errs) != 0) {
            close(outs[0]);
            close(outs[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, outs[1], 1);
        posix_spawn_file_actions_adddup2(&actions, errs[1], 2);
        for (int fd : {outs[0], outs[1], errs[0], errs[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        // A shell may have started the tests with Ctrl-C ignored (a background
        // job); the runner starts with both quit signals at their defaults.
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t quits;
        sigemptyset(&quits);
        sigaddset(&quits, SIGINT);
        sigaddset(&quits, SIGTERM);
        posix_spawnattr_setsigdefault(&attr, &quits);
        short flags = POSIX_SPAWN_SETSIGDEF;
        if (quits_held) {
            posix_spawnattr_setsigmask(&attr, &quits);
            flags |= POSIX_SPAWN_SETSIGMASK;
        }
        posix_spawnattr_setflags(&attr, flags);
        if (posix_spawn(&pid, RUNNER_PATH, &actions, &attr, argv.data(), environ) != 0) pid = -1;
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
        close(outs[1]);
        close(errs[1]);
        out = outs[0];
        err = errs[0];
    }
    ~RunnerProcess() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        for (int fd : {out, err})
            if (fd >= 0) close(fd);
    }
    // Waits up to the given seconds for the process to end; its wait status or -1.
    int wait_end(int seconds) {
        for (int i = 0; i < seconds * 20; i++) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }
    // Waits for the end; the exit status, or -1 when it did not end by itself.
    int exit_status(int seconds = 120) {
        int status = wait_end(seconds);
        return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string drain(int fd) {
        std::string text;
        char buf[256];
        for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, (size_t)n);
        return text;
    }
    std::string output() { return drain(out); }
    std::string errors() { return drain(err); }
};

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

// A quit signal from the first moment on, before, during or after the
// platform's start, ends the run as a closed window does: status 0 and the
// summary last. Each run would go on for hours by itself. Sent with the
// signals held by the starter, it waits wherever it comes; sent plainly, it
// may come while the player's libraries are still loading (the first tens
// of milliseconds on a busy machine), which the command's first instruction
// has covered already.
TEST(RunnerCommand, QuitSignalFromTheFirstMomentEndsTheRunLikeAClosedWindow) {
    const struct {
        int ms;
        bool held;
    } rows[] = {{0, true}, {5, true}, {20, true}, {50, true}, {100, true}, {20, false}, {50, false}, {100, false}};
    std::string dir = make_run_folder();
    for (int sig : {SIGINT, SIGTERM})
        for (const auto& row : rows) {
            int ms = row.ms;
            SCOPED_TRACE(std::string(sig == SIGTERM ? "SIGTERM" : "SIGINT") + " after " + std::to_string(ms) + " ms" +
                         (row.held ? ", held by the starter" : ""));
            RunnerProcess runner({"--run-dir", dir, "--frames", "100000000"}, "", row.held);
            ASSERT_GT(runner.pid, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            kill(runner.pid, sig);
            int status = runner.wait_end(60);
            ASSERT_NE(status, -1) << "still running";
            ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
            EXPECT_EQ(WEXITSTATUS(status), 0);
            std::string output = runner.output();
            EXPECT_TRUE(std::regex_search(output, SUMMARY)) << output;
        }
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
    for (const SaveFault& fault : SAVE_FAULTS) cases.push_back({fault.name, fault.error, fault.make, false});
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
    EXPECT_EQ(runner.errors(), std::string("cannot write sys/config.txt: ") + std::strerror(SAVE_FAULTS[0].error) + "\n");
    std::string output = runner.output();
    EXPECT_NE(output.find("\nexit_code=1\n"), std::string::npos) << output;
    EXPECT_TRUE(std::regex_search(output, SUMMARY)) << output;
    remove_run_folder(run);
}

}  // namespace
