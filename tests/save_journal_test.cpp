// A user map's save as one unit on disk: a save that fails at any of its
// steps leaves the whole old map, a save killed at any of its steps leaves
// what the next start finishes whole, and a damaged journal touches nothing.
#include "game/files.h"
#include "game/game.h"
#include "rooms/user_maps.h"
#include "support/editor_fixture.h"
#include "support/save_faults.h"
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

const char* const JOURNAL = "edit/saving.txt";

// The 27 files of a save of map 3, in the order it renames them.
std::vector<std::string> unit_names() {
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
Files unit_of(const Files& all) {
    Files unit;
    for (const std::string& name : unit_names()) unit[name] = all.count(name) ? all.at(name) : "";
    return unit;
}

// What the step hook does: notes each step, fails one, kills the process at one.
struct Step {
    std::string step, path;
};
struct Script {
    int fail_at = -1;
    int kill_at = -1;
    std::vector<Step> seen;
};
Script script;

int scripted_step(const char* step, const char* path) {
    int n = (int)script.seen.size();
    script.seen.push_back({step, path});
    if (n == script.kill_at) raise(SIGKILL);
    return n == script.fail_at ? EIO : 0;
}

// The first step at or after `from` that renames the journal into place.
int journal_step(const std::vector<Step>& steps, int from = 0) {
    for (int n = from; n < (int)steps.size(); n++)
        if (steps[n].step == "rename" && steps[n].path == JOURNAL) return n;
    return -1;
}

// The run folder moved into memory where there is one: the sweeps below save
// a few hundred times, and a sync there costs nothing.
void move_to_memory(HeadlessGame& h) {
    char tmpl[] = "/dev/shm/gametest-XXXXXX";
    if (!fs::is_directory("/dev/shm") || !mkdtemp(tmpl)) return;
    fs::copy(h.dir, tmpl, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    remove_run_folder(h.dir);
    h.dir = tmpl;
}

// The save in a child process, with the step hook set; stopped by the script.
pid_t save_in_child(GameState& g) {
    pid_t child = fork();
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stderr)) _exit(2);
        save_step_hook = scripted_step;
        save_user_map(g, 3);
        _exit(0);
    }
    return child;
}

// Map 3 open in the editor with every kind of file changed in memory; `old`
// is edit/ as shipped, `saved` the unit as a save that goes through writes it.
struct SaveJournalTest : EditorTest {
    Files old, saved;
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
    // edit/ back to its files as shipped, nothing else in it.
    void restore() {
        fs::remove_all(h.path("edit"));
        fs::create_directory(h.path("edit"));
        for (const auto& [name, text] : old) write_text(h.path("edit/" + name), text);
        script = Script();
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
    // The steps of a save that is left alone.
    std::vector<Step> steps_of_save() {
        save_from_menu();
        std::vector<Step> steps = script.seen;
        restore();
        return steps;
    }
    // The save in a child process killed by the script at step n, then the
    // start's recovery here; what the recovery said on stderr.
    std::string kill_at_and_recover(int n) {
        script.kill_at = n;
        pid_t child = save_in_child(g);
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed at step " << n;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(finish_user_map_save());
        return testing::internal::GetCapturedStderr();
    }
};

// A failure at any step of the save before the unit is whole: keeping an old
// version, writing the journal, each of the 27 renames, or a rename that finds
// a folder where its map file should be. edit/ is left byte for byte as it was.
TEST_F(SaveJournalTest, AFailureAtAnyStepLeavesTheWholeOldMapAndSaysWhy) {
    std::vector<Step> steps = steps_of_save();
    ASSERT_EQ(steps.size(), 27u + 1 + 27 + 27 + 1);  // keep, journal, renames, .old files, journal
    for (int n = 0; n < (int)steps.size() && steps[n].step != "remove"; n++) {
        SCOPED_TRACE("step " + std::to_string(n) + ": " + steps[n].step + " " + steps[n].path);
        script.fail_at = n;
        EXPECT_EQ(save_from_menu(), "cannot write " + steps[n].path + ": " + std::strerror(EIO) + "\n");
        EXPECT_EQ(g.exit_code, 1);
        EXPECT_EQ(map_files(h), old);
        restore();
    }
    for (const std::string& name : unit_names()) {
        SCOPED_TRACE("a folder in the way of " + name);
        fs::remove(h.path("edit/" + name));
        fs::create_directory(h.path("edit/" + name));
        Files before = map_files(h);
        EXPECT_EQ(save_from_menu(), "cannot write edit/" + name + ": " + std::strerror(EISDIR) + "\n");
        EXPECT_EQ(g.exit_code, 1);
        EXPECT_EQ(map_files(h), before);
        EXPECT_TRUE(fs::is_directory(h.path("edit/" + name)));
        restore();
    }
}

// Killed before the journal is in place, the save leaves the old map; killed
// after, the next start finishes it. What a kill leaves beside the map is
// never read, and the next save replaces it.
TEST_F(SaveJournalTest, AKillAtAnyStepLeavesAMapTheNextStartFindsWhole) {
    std::vector<Step> steps = steps_of_save();
    int journal = journal_step(steps);
    ASSERT_GT(journal, 0);
    for (int n = 0; n < (int)steps.size(); n++) {
        SCOPED_TRACE("killed at step " + std::to_string(n) + ": " + steps[n].step + " " + steps[n].path);
        EXPECT_EQ(kill_at_and_recover(n), "");
        EXPECT_EQ(unit_of(map_files(h)), n <= journal ? unit_of(old) : saved);
        EXPECT_FALSE(fs::exists(h.path(JOURNAL)));
        ASSERT_TRUE(save_user_map(g, 3));
        Files after = map_files(h);
        EXPECT_EQ(unit_of(after), saved);
        for (const auto& [name, text] : after) EXPECT_TRUE(old.count(name)) << name << " left over";
        restore();
    }
}

// A folder where one map file should be: the save fails at its rename and
// rolls back. Killed at any step, before or during the roll-back, the next
// start finds the whole old map.
TEST_F(SaveJournalTest, AKillDuringARollBackLeavesTheOldMapToTheNextStart) {
    const std::string in_the_way = "edit/m_d13.txt";
    auto block = [&] {
        fs::remove(h.path(in_the_way));
        fs::create_directory(h.path(in_the_way));
    };
    block();
    std::vector<Step> steps = steps_of_save();
    int back = journal_step(steps, journal_step(steps) + 1);
    ASSERT_GT(back, 0) << "the roll-back marks the journal";
    block();
    Files before = unit_of(map_files(h));
    for (int n = 0; n < (int)steps.size(); n++) {
        SCOPED_TRACE("killed at step " + std::to_string(n) + ": " + steps[n].step + " " + steps[n].path);
        std::string said = kill_at_and_recover(n);
        // between the journal and its "back" the start tries the renames again and finds the folder
        bool tried_again = n > journal_step(steps) && n <= back;
        EXPECT_EQ(said, tried_again ? "cannot write " + in_the_way + ": " + std::strerror(EISDIR) + "\n" : "");
        EXPECT_EQ(unit_of(map_files(h)), before);
        EXPECT_FALSE(fs::exists(h.path(JOURNAL)));
        restore();
        block();
    }
}

// The start itself finishes the save: the editor then opens the new map.
TEST_F(SaveJournalTest, TheNextStartOfTheGameFinishesASaveKilledDuringItsRenames) {
    std::vector<Step> steps = steps_of_save();
    script.kill_at = journal_step(steps) + 14;  // the 13th of the 27 renames
    pid_t child = save_in_child(g);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    Files cut = unit_of(map_files(h));
    EXPECT_NE(cut, saved);
    EXPECT_NE(cut, unit_of(old));
    shutdown(*h.g);
    h.g = std::make_unique<GameState>();
    ASSERT_EQ(h.start(), 0);
    EXPECT_EQ(unit_of(map_files(h)), saved);
    EXPECT_FALSE(fs::exists(h.path(JOURNAL)));
    GameState& again = *h.g;
    again.stage = 603;
    again.stage_time = 0;
    again.scene = SCENE_PLAY;
    ASSERT_TRUE(h.step(0));
    EXPECT_EQ(again.map[7][7], 153);
    EXPECT_EQ(again.mcd[2][2], -99);
}

// A journal that is not whole, or names anything but a map file, is removed
// and touches nothing; the last row is whole and is finished.
TEST_F(SaveJournalTest, ADamagedJournalTouchesNothing) {
    const std::string entry = "1 edit/m_m03.txt\r\n";
    struct Row {
        const char* what;
        std::string text;
    } rows[] = {
        {"empty", ""},
        {"cut after its first line", "forward\r\n"},
        {"no entry", "forward\r\n1\r\n"},
        {"fewer entries than its count", "forward\r\n2\r\n" + entry},
        {"more entries than its count", "forward\r\n1\r\n" + entry + "1 edit/m_c03.txt\r\n"},
        {"last line cut", "forward\r\n1\r\n1 edit/m_m03.txt"},
        {"unknown way", "sideways\r\n1\r\n" + entry},
        {"count 0", "forward\r\n0\r\n"},
        {"count -1", "forward\r\n-1\r\n" + entry},
        {"count past the limit", "forward\r\n33\r\n" + entry},
        {"count out of range", "forward\r\n99999999999999999999\r\n" + entry},
        {"count not a number", "forward\r\n1x\r\n" + entry},
        {"mark 2", "forward\r\n1\r\n2 edit/m_m03.txt\r\n"},
        {"no space", "forward\r\n1\r\n1edit/m_m03.txt\r\n"},
        {"a file outside edit/", "forward\r\n1\r\n1 sys/config.txt\r\n"},
        {"a way out of edit/", "forward\r\n1\r\n1 edit/../sys/config.txt\r\n"},
        {"a path from the root", "back\r\n1\r\n0 /tmp/m_m03.txt\r\n"},
        {"removing a file outside edit/", "back\r\n1\r\n0 sys/config.txt\r\n"},
        {"map 24", "forward\r\n1\r\n1 edit/m_m24.txt\r\n"},
        {"a temporary file", "forward\r\n1\r\n1 edit/m_m03.txt.tmp\r\n"},
        {"a long line", "forward\r\n1\r\n1 " + std::string(5000, 'a') + "\r\n"},
        {"a NUL", std::string("forward\r\n1\r\n1 edit/m_m03.txt\0\r\n", 31)},
        {"whole", "forward\r\n1\r\n" + entry},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bool whole = &row == &rows[std::size(rows) - 1];
        std::string config = read_text(h.path("sys/config.txt"));
        write_text(h.path("edit/m_m03.txt.tmp"), "7 7 7");
        write_text(h.path("sys/config.txt.tmp"), "9");
        write_text(h.path(JOURNAL), row.text);
        EXPECT_TRUE(finish_user_map_save());
        EXPECT_EQ(read_text(h.path("edit/m_m03.txt")), whole ? "7 7 7" : old.at("m_m03.txt"));
        EXPECT_EQ(read_text(h.path("sys/config.txt")), config);
        EXPECT_EQ(read_text(h.path("sys/config.txt.tmp")), "9");
        EXPECT_FALSE(fs::exists(h.path(JOURNAL)));
        restore();
    }
}

}  // namespace
