// The headless runner started as a process of its own by the tests, its
// standard output and error each on a pipe.
#pragma once
#include <chrono>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

// How the runner is started. With quits_held it starts with the quit signals
// blocked, as a launcher may leave them: one sent before its main has begun
// then waits for the runner to take it instead of ending the process before
// its first instruction, which no program's code can help. With
// sigint_ignored it starts with Ctrl-C ignored, as a shell starts a
// background job; otherwise both quit signals are at their defaults, however
// the tests themselves were started.
struct RunnerStart {
    std::string folder;   // its working folder; the test's own when empty
    bool quits_held = false;
    bool sigint_ignored = false;
    std::string program = RUNNER_PATH;
};

inline sigset_t quit_signals() {
    sigset_t quits;
    sigemptyset(&quits);
    sigaddset(&quits, SIGINT);
    sigaddset(&quits, SIGTERM);
    return quits;
}

// The runner as a process of its own, its standard output and error each on
// a pipe.
struct RunnerProcess {
    pid_t pid = -1;
    int out = -1;
    int err = -1;
    explicit RunnerProcess(const std::vector<std::string>& args, const std::string& folder = "")
        : RunnerProcess(args, RunnerStart{folder}) {}
    RunnerProcess(const std::vector<std::string>& args, const RunnerStart& how) {
        std::vector<char*> argv{const_cast<char*>(how.program.c_str())};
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
        if (!how.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, how.folder.c_str());
        spawn(how, actions, argv);
        posix_spawn_file_actions_destroy(&actions);
        close(outs[1]);
        close(errs[1]);
        out = outs[0];
        err = errs[0];
    }
    // A signal ignored in the starting process stays ignored in the started
    // one unless reset to its default, so for a runner with Ctrl-C ignored
    // the tests ignore it themselves for the moment of the start.
    void spawn(const RunnerStart& how, const posix_spawn_file_actions_t& actions, std::vector<char*>& argv) {
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t quits = quit_signals(), reset = quits;
        if (how.sigint_ignored) sigdelset(&reset, SIGINT);
        posix_spawnattr_setsigdefault(&attr, &reset);
        short flags = POSIX_SPAWN_SETSIGDEF;
        if (how.quits_held) {
            posix_spawnattr_setsigmask(&attr, &quits);
            flags |= POSIX_SPAWN_SETSIGMASK;
        }
        posix_spawnattr_setflags(&attr, flags);
        struct sigaction ignore = {}, before;
        ignore.sa_handler = SIG_IGN;
        if (how.sigint_ignored) sigaction(SIGINT, &ignore, &before);
        if (posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ) != 0) pid = -1;
        if (how.sigint_ignored) sigaction(SIGINT, &before, nullptr);
        posix_spawnattr_destroy(&attr);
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

