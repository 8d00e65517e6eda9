// A start that waits for the lock of the maps, held by another copy of the
// game (stopped in a save, or stuck on a dead mount), ends on a quit signal
// or a closed window as a closed window ends the game, touching nothing.
#include "game/game.h"
#include "game/state.h"
#include "support/editor_fixture.h"
#include "support/game_fixture.h"
#include "support/save_faults.h"
#include "support/runner_process.h"
#include <SDL2/SDL_events.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <fcntl.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The lock of a run folder's maps, held while this lives.
struct HeldLock {
    int fd;
    explicit HeldLock(const std::string& run) : fd(open((run + "/edit/saving.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        EXPECT_EQ(flock(fd, LOCK_EX), 0);
    }
    void let_go() {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    ~HeldLock() { let_go(); }
};

// How many of process `pid`'s open files are the lock file, once it runs
// `program` (0 before).
int lock_files_open(pid_t pid, const std::string& program, const fs::path& lock) {
    std::string proc = "/proc/" + std::to_string(pid);
    std::error_code e;
    if (fs::read_symlink(proc + "/exe", e).filename() != program) return 0;
    int n = 0;
    for (const auto& fd : fs::directory_iterator(proc + "/fd", e)) {
        std::error_code gone;
        n += fs::read_symlink(fd.path(), gone) == lock;
    }
    return n;
}

// Whether process `pid`, running `program`, has the lock file open `times`
// times (a start in it is waiting for the lock, as no one else lets go of
// it). Looked for up to 60 s.
bool opens_the_lock(pid_t pid, const std::string& program, const std::string& run, int times = 1) {
    fs::path lock = fs::canonical(run + "/edit/saving.lock");
    for (int i = 0; i < 6000; i++) {
        if (lock_files_open(pid, program, lock) >= times) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A leftover beside the maps: a start that goes on removes it, one that
// ends while it waits does not.
const char* const LEFTOVER = "edit/m_m03.txt.tmp";

TEST(LockWait, AQuitSignalEndsTheRunnerWaitingForTheLock) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
        std::string run = make_run_folder();
        write_text(run + "/" + LEFTOVER, "7 7 7");
        {
            HeldLock held(run);
            RunnerProcess runner({"--run-dir", run, "--frames", "100000000"});
            ASSERT_GT(runner.pid, 0);
            ASSERT_TRUE(opens_the_lock(runner.pid, "runner-play", run)) << "the runner never reached the lock";
            kill(runner.pid, sig);
            int status = runner.wait_end(60);
            ASSERT_NE(status, -1) << "still waiting for the lock";
            ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
            EXPECT_EQ(WEXITSTATUS(status), 0);
            std::string output = runner.output();
            EXPECT_TRUE(std::regex_match(output, std::regex("frames=\\d+ fps=\\d+\\.\\d peak_rss_kb=\\d+\n"))) << output;
        }
        EXPECT_EQ(read_text(run + "/" + LEFTOVER), "7 7 7");
        remove_run_folder(run);
    }
}

// Closes the window (a quit message) once a start or a save of this process
// waits for the lock (the lock held here is open once; the waiting one opens
// it again), then lets go of the lock once `done` is set, or after 10 s: a
// wait that does not heed the quit goes on then.
std::thread close_window_while_waiting(const std::string& run, HeldLock& held, std::atomic<bool>& done) {
    return std::thread([&held, &done, run] {
        if (opens_the_lock(getpid(), fs::read_symlink("/proc/self/exe").filename(), run, 2)) {
            SDL_Event quit = {};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        for (int i = 0; i < 1000 && !done; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        held.let_go();
    });
}

// The window closed while the start waits: the start ends at once and the
// first frame ends the game with result 0. A start that does not heed it
// goes on once the lock is let go, 10 s later, and clears the leftover.
TEST(LockWait, AClosedWindowEndsTheStartWaitingForTheLock) {
    HeadlessGame h;
    write_text(h.path(LEFTOVER), "7 7 7");
    HeldLock held(h.dir);
    std::atomic<bool> started{false};
    std::thread closer = close_window_while_waiting(h.dir, held, started);
    EXPECT_EQ(h.start(), 0);
    started = true;
    closer.join();
    EXPECT_FALSE(h.step(0));
    EXPECT_EQ(h.g->exit_code, 0);
    EXPECT_EQ(read_text(h.path(LEFTOVER)), "7 7 7");
}

// The window closed while a save of a user map waits: the save is not made,
// the old map stays, the line names the map's first file, and the game ends
// with result 1. A save that does not heed it is made 10 s later.
struct LockWaitInTheEditor : EditorTest {};
TEST_F(LockWaitInTheEditor, AClosedWindowEndsASaveWaitingForTheLockWithTheOldMap) {
    auto before = map_files(h);
    change_every_kind(g);
    step(0);
    HeldLock held(h.dir);
    std::atomic<bool> saved{false};
    std::thread closer = close_window_while_waiting(h.dir, held, saved);
    g.ed_menu = 7;
    testing::internal::CaptureStderr();
    h.step(PAD_1);
    std::string said = testing::internal::GetCapturedStderr();
    saved = true;
    closer.join();
    EXPECT_EQ(said, "cannot write edit/m_m03.txt: " + std::string(std::strerror(EINTR)) + "\n");
    EXPECT_EQ(g.exit_code, 1);
    EXPECT_EQ(map_files(h), before);
}

}  // namespace
