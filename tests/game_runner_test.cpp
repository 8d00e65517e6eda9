// The headless player's pad scripts: counts and bits as written, keys,
// comments; and the runner command stopped by a quit request.
#include "play.h"
#include "support/game_fixture.h"
#include <chrono>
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

// The runner as a process of its own, its standard output on a pipe.
struct RunnerProcess {
    pid_t pid = -1;
    int out = -1;
    explicit RunnerProcess(const std::vector<std::string>& args) {
        std::vector<char*> argv{const_cast<char*>(RUNNER_PATH)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        // A shell may have started the tests with Ctrl-C ignored (a background
        // job); the runner starts with both quit signals at their defaults.
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t quits;
        sigemptyset(&quits);
        sigaddset(&quits, SIGINT);
        sigaddset(&quits, SIGTERM);
        posix_spawnattr_setsigdefault(&attr, &quits);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
        if (posix_spawn(&pid, RUNNER_PATH, &actions, &attr, argv.data(), environ) != 0) pid = -1;
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out = fds[0];
    }
    ~RunnerProcess() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0) close(out);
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
    std::string output() {
        std::string text;
        char buf[256];
        for (ssize_t n; (n = read(out, buf, sizeof buf)) > 0;) text.append(buf, (size_t)n);
        return text;
    }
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

}  // namespace
