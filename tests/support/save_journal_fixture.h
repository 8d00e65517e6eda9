// The fixture of the user-map save's tests: map 3 open in the editor with
// every kind of file changed, a step hook that notes, fails or kills a save
// at a chosen step, and the unit's files as shipped and as saved.
#pragma once
#include "game/files.h"
#include "game/game.h"
#include "game/save_journal.h"
#include "rooms/user_maps.h"
#include "support/editor_fixture.h"
#include "support/save_faults.h"
#include <cinttypes>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <list>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

inline const char* const JOURNAL = "edit/saving.txt";

// The 27 files of a save of map 3, in the order it renames them.
inline std::vector<std::string> unit_names() {
    std::vector<std::string> names = {"m_m03.txt", "m_c03.txt"};
    for (int k = 0; k < MD_MAPS; k++) {
        char name[16];
        std::snprintf(name, sizeof name, "m_d%02d.txt", k);
        names.push_back(name);
    }
    names.push_back("m_e03.txt");
    return names;
}

// The unit's files out of a folder's files ("" for one that is not there).
inline Files unit_of(const Files& all) {
    Files unit;
    for (const std::string& name : unit_names()) unit[name] = all.count(name) ? all.at(name) : "";
    return unit;
}

// What the step hook does: notes each step, fails one by its number or
// every step of a name and path (after letting `skip` of them pass), makes
// every link fail as a file system without links does, kills the process
// at one step.
struct Step {
    std::string step, path;
};
struct Fault {
    std::string step, path;
    int error;
    int skip = 0;
};
struct Script {
    int fail_at = -1;
    int kill_at = -1;
    int link_error = 0;
    std::vector<Fault> faults;
    std::vector<Step> seen;
};
inline Script script;

inline int scripted_step(const char* step, const char* path) {
    int n = (int)script.seen.size();
    script.seen.push_back({step, path});
    if (n == script.kill_at) raise(SIGKILL);
    if (n == script.fail_at) return EIO;
    for (Fault& f : script.faults) {
        if (f.step != step || f.path != path) continue;
        if (f.skip-- > 0) continue;
        return f.error;
    }
    return script.link_error && std::strcmp(step, "keep") == 0 ? script.link_error : 0;
}

inline std::string said_line(const std::string& path, int error) {
    return "cannot write " + path + ": " + (error == NOT_AS_JOURNALED ? "not the version the save journaled" : std::strerror(error)) + "\n";
}

inline std::string unreadable_line(const std::string& path, int error) {
    return "cannot read " + path + ": " + (error == NOT_A_FILE ? "not a plain file" : std::strerror(error)) + "\n";
}

// What a save says when the step fails: a look at the journal names it as
// unreadable; a sync of a temporary file or of a kept copy names its file.
inline std::string failure_line(const Step& s, int error) {
    if (s.step == "stat" || s.step == "open" || s.step == "read") return unreadable_line(s.path, error);
    std::string path = s.path;
    for (const char* suffix : {".tmp", ".old"}) {
        size_t n = std::strlen(suffix);
        if (s.step == "sync" && path.size() > n && path.compare(path.size() - n, n, suffix) == 0)
            path.resize(path.size() - n);
    }
    return said_line(path, error);
}

// The first step at or after `from` that renames the journal into place.
inline int journal_step(const std::vector<Step>& steps, int from = 0) {
    for (int n = from; n < (int)steps.size(); n++)
        if (steps[n].step == "rename" && steps[n].path == JOURNAL) return n;
    return -1;
}

// The step after the last rename of a map file: the folder's sync.
inline int last_rename(const std::vector<Step>& steps) {
    int last = -1;
    for (int n = 0; n < (int)steps.size(); n++)
        if (steps[n].step == "rename" && steps[n].path != JOURNAL) last = n;
    return last;
}

inline int count_steps(const std::vector<Step>& steps, const std::string& name) {
    int n = 0;
    for (const Step& s : steps) n += s.step == name;
    return n;
}

inline std::string hex(uint64_t v) {
    char text[20];
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

inline std::string hash_of(const std::string& text) { return hex(content_hash(text.data(), text.size())); }

// A journal's text with its check line.
inline std::string signed_journal(const std::string& body) { return body + "check " + hash_of(body) + "\r\n"; }

// The run folder moved into memory where there is one: the sweeps below save
// a few hundred times, and a sync there costs nothing. Not when $TMPDIR
// names the file system to run them on.
inline void move_to_memory(HeadlessGame& h) {
    char tmpl[] = "/dev/shm/gametest-XXXXXX";
    if (std::getenv("TMPDIR") || !fs::is_directory("/dev/shm") || !mkdtemp(tmpl)) return;
    fs::copy(h.dir, tmpl, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    remove_run_folder(h.dir);
    h.dir = tmpl;
}

// The save in a child process, with the step hook set; stopped by the script.
inline pid_t save_in_child(GameState& g) {
    pid_t child = fork();
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stderr)) _exit(2);
        save_step_hook = scripted_step;
        save_user_map(g, 3);
        _exit(0);
    }
    return child;
}

// ---- parties in child processes ----------------------------------------------------------

// What the step hook of a child does: each step goes to its log as a line
// "STEP PATH"; at the first step named `pause_at` it says so on a pipe and
// waits for a go on another.
struct ChildHook {
    std::string pause_at;
    int log = -1, paused = -1, go = -1;
    bool has_paused = false;
};
inline ChildHook child_hook;

inline int child_step(const char* step, const char* path) {
    std::string line = std::string(step) + " " + path + "\n";
    if (write(child_hook.log, line.data(), line.size()) != (ssize_t)line.size()) _exit(3);
    if (child_hook.has_paused || child_hook.pause_at != step) return 0;
    child_hook.has_paused = true;
    char c = 'p';
    if (write(child_hook.paused, &c, 1) != 1 || read(child_hook.go, &c, 1) != 1) _exit(3);
    return 0;
}

// A save or a start's recovery run in a child process, its steps and what it
// says on stderr written to its log; the parent's ends of its pipes.
struct Party {
    pid_t pid = -1;
    int log = -1, paused = -1, go = -1;
};

// Reads a pipe to its end.
inline std::string read_to_end(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, (size_t)n);
    return text;
}

// The parties of a test; any still running when it ends (a failed
// assertion left one paused or waiting) are killed.
struct Parties {
    std::list<Party> started;  // a party stays where it is while others start
    ~Parties() {
        for (Party& p : started) {
            if (p.pid > 0 && kill(p.pid, SIGKILL) == 0) waitpid(p.pid, nullptr, 0);
            for (int fd : {p.log, p.paused, p.go})
                if (fd >= 0) close(fd);
        }
    }
    // `work` in a child, paused at its first step named `pause_at` ("" for none).
    Party& start(const std::string& pause_at, const std::function<bool()>& work) {
        int log[2], paused[2], go[2];
        if (pipe(log) != 0 || pipe(paused) != 0 || pipe(go) != 0) {
            ADD_FAILURE() << "no pipes";
            return started.emplace_back();  // never pauses, never ends well
        }
        pid_t pid = fork();
        if (pid == 0) {
            child_hook = {pause_at, log[1], paused[1], go[0]};
            if (dup2(log[1], STDERR_FILENO) < 0) _exit(2);
            save_step_hook = child_step;
            _exit(work() ? 0 : 1);
        }
        for (int fd : {log[1], paused[1], go[0]}) close(fd);
        started.push_back({pid, log[0], paused[0], go[1]});
        return started.back();
    }
    // Waits for the party to pause; false when it ended first.
    static bool paused(const Party& p) {
        char c = 0;
        return read(p.paused, &c, 1) == 1;
    }
    // True when the party has taken no step and not ended within a few
    // hundred milliseconds: it waits.
    static bool waits(const Party& p) {
        pollfd look = {p.log, POLLIN, 0};
        int status = 0;
        return poll(&look, 1, 300) == 0 && waitpid(p.pid, &status, WNOHANG) == 0;
    }
    static void go_on(const Party& p) { EXPECT_EQ(write(p.go, "g", 1), 1); }
    // Its log, once it has ended; false unless it ended with 0.
    static bool ended(Party& p, std::string* log) {
        if (p.pid <= 0) return false;
        *log = read_to_end(p.log);
        int status = 0;
        bool reaped = waitpid(p.pid, &status, 0) == p.pid;
        p.pid = -1;
        return reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

// The first party paused holding the lock, the second started and shown to
// wait, then the first let go: each ends with 0; their logs.
inline void race(Party& first, const std::function<Party&()>& start_second, std::string* first_log,
                 std::string* second_log) {
    ASSERT_TRUE(Parties::paused(first)) << "the first party reached its pause";
    Party& second = start_second();
    EXPECT_TRUE(Parties::waits(second)) << "the second party waits for the first";
    Parties::go_on(first);
    EXPECT_TRUE(Parties::ended(first, first_log)) << *first_log;
    EXPECT_TRUE(Parties::ended(second, second_log)) << *second_log;
}

// What a folder's unit of map 3 holds: all of the old map, all of the new,
// or a mix of the two.
enum Result { OLD_MAP, NEW_MAP, MIXED };

// Map 3 open in the editor with every kind of file changed in memory; `old`
// is edit/ as shipped, `saved` the unit as a save that goes through writes it.
// `link_error`, when set, is what every link() of the save fails with.
struct SaveJournalTest : EditorTest {
    Files old, saved;
    int link_error = 0;
    void SetUp() override {
        move_to_memory(h);
        EditorTest::SetUp();
        old = map_files(h);
        change_every_kind(g);
        ASSERT_TRUE(save_user_map(g, 3));
        saved = unit_of(map_files(h));
        ASSERT_NE(saved, unit_of(old));
        restore();
    }
    void TearDown() override { save_step_hook = nullptr; }
    // edit/ back to its files as shipped, nothing else in it. The game's
    // map streams let go first: a FUSE mount keeps a removed file that is
    // still open beside the others (a save reopens them).
    void restore() {
        for (FILE** fp : {&g.fp_m_m, &g.fp_m_c, &g.fp_m_d, &g.fp_m_e}) close_stream(*fp);
        fs::remove_all(h.path("edit"));
        fs::create_directory(h.path("edit"));
        for (const auto& [name, text] : old) write_text(h.path("edit/" + name), text);
        script = Script();
        script.link_error = link_error;
    }
    // The editor's save item, hooked by the script; what it said on stderr.
    std::string save_from_menu() {
        g.quit = g.exit_code = 0;
        EXPECT_TRUE(h.step(0));
        g.ed_menu = 7;
        save_step_hook = scripted_step;
        testing::internal::CaptureStderr();
        h.step(PAD_1);
        save_step_hook = nullptr;
        return testing::internal::GetCapturedStderr();
    }
    // The steps of a save that is left alone (but for the script's faults).
    std::vector<Step> steps_of_save() {
        std::vector<Fault> faults = script.faults;
        save_from_menu();
        std::vector<Step> steps = script.seen;
        restore();
        script.faults = faults;
        return steps;
    }
    // The save in a child process killed by the script at step n.
    void kill_save_at(int n) {
        script.kill_at = n;
        pid_t child = save_in_child(g);
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed at step " << n;
        script = Script();
    }
    // The start's recovery, hooked by the script; what it said on stderr.
    std::string recover(bool expect_whole = true) {
        save_step_hook = scripted_step;
        testing::internal::CaptureStderr();
        EXPECT_EQ(finish_user_map_save(), expect_whole);
        save_step_hook = nullptr;
        return testing::internal::GetCapturedStderr();
    }
    std::string kill_at_and_recover(int n) {
        kill_save_at(n);
        return recover();
    }
    // The game shut down and started again on the run folder.
    int restart() {
        shutdown(*h.g);
        h.g = std::make_unique<GameState>();
        return h.start();
    }
    void expect_map(Result r) {
        Files unit = unit_of(map_files(h));
        if (r == MIXED) {
            EXPECT_NE(unit, saved);
            EXPECT_NE(unit, unit_of(old));
        } else {
            EXPECT_EQ(unit, r == NEW_MAP ? saved : unit_of(old));
        }
    }
    // Every file in edit/ is a map file or the lock: nothing left over.
    void expect_no_leftovers() {
        for (const auto& [name, text] : map_files(h)) EXPECT_TRUE(old.count(name)) << name << " left over";
        EXPECT_FALSE(fs::exists(h.path(JOURNAL)));
    }
};

