// A piece of the game run in a child process with a bound: what it said on
// stderr and how it ended, or that it was still waiting (on a pipe, a lock)
// when the bound ran out.
#pragma once
#include "support/game_fixture.h"
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// What one run in a child gave: its exit status and what it said, or that it
// was still waiting after a while (then killed).
struct Outcome {
    int status = -1;
    std::string said;
    bool waited = false;
};

// fn in a child process with its stderr kept; a child that has not ended
// within 10 s is taken as waiting for ever.
inline Outcome in_child(const std::string& said_to, const std::function<bool()>& fn) {
    pid_t child = fork();
    if (child == 0) {
        if (!std::freopen(said_to.c_str(), "w", stderr)) _exit(2);
        bool ok = fn();
        std::fflush(stderr);
        _exit(ok ? 0 : 1);
    }
    Outcome out;
    int status = 0;
    for (int waited_ms = 0; waitpid(child, &status, WNOHANG) == 0; waited_ms += 10) {
        if (waited_ms >= 10000) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            out.waited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    out.said = read_text(said_to);
    return out;
}

