// A user map's save as one unit on disk, with links or (a FAT stick) without:
// a save that fails at any of its steps leaves the whole old map, a save
// killed at any of its steps leaves what the next start finishes whole, a
// start trusts only files that hold what the journal says, two recoveries
// never interleave, and a damaged journal touches nothing.
#include "support/save_journal_fixture.h"
#include <functional>

namespace {

// The sweeps over every step of a save, with links and on a file system
// without them, where every old version is kept as a copy.
struct SaveSweep : SaveJournalTest, testing::WithParamInterface<int> {
    void SetUp() override {
        link_error = GetParam();
        SaveJournalTest::SetUp();
    }
};
INSTANTIATE_TEST_SUITE_P(Links, SaveSweep, testing::Values(0, EPERM),
                         [](const testing::TestParamInfo<int>& p) { return p.param ? "Copies" : "Links"; });

// A failure at any step of the save before the unit is whole: keeping an old
// version, syncing the folder, writing the journal, each of the 27 renames,
// or a rename that finds a folder where its map file should be. edit/ is left
// byte for byte as it was. After the last rename, a sync of the folder that
// fails names the folder, and a journal that cannot be looked at or removed
// names the journal: the new map stands, the journal and the .old files stay,
// and the next start ends the save it left.
TEST_P(SaveSweep, AFailureAtAnyStepLeavesTheWholeOldMapAndSaysWhy) {
    std::vector<Step> steps = steps_of_save();
    // the journal looked for, 27 files synced; each old version kept (and
    // copied and the copy synced where there are no links), the folder
    // synced; the journal synced and renamed, the folder synced; 27 renames,
    // the folder synced; the journal looked at and removed, the folder
    // synced, 27 .old files removed
    int copies = count_steps(steps, "copy");
    if (link_error) {
        ASSERT_EQ(copies, 27);
    }
    ASSERT_EQ((int)steps.size(), 1 + 27 + 27 + 2 * copies + 1 + 3 + 27 + 1 + 3 + 27);
    int renamed = last_rename(steps) + 1;
    ASSERT_EQ(steps[renamed].step, "sync");
    ASSERT_EQ(steps[renamed + 2].step + " " + steps[renamed + 2].path, "remove " + std::string(JOURNAL));
    for (int n = 0; n <= renamed + 2; n++) {
        SCOPED_TRACE("step " + std::to_string(n) + ": " + steps[n].step + " " + steps[n].path);
        script.fail_at = n;
        bool at_the_end = n > renamed;  // the journal's own look and removal
        EXPECT_EQ(save_from_menu(), at_the_end ? said_line(JOURNAL, EIO) : failure_line(steps[n], EIO));
        EXPECT_EQ(g.exit_code, 1);
        if (n < renamed) {
            EXPECT_EQ(map_files(h), old);
        } else {
            EXPECT_EQ(steps[n].path, at_the_end ? JOURNAL : "edit");
            EXPECT_EQ(unit_of(map_files(h)), saved);
            EXPECT_TRUE(fs::exists(h.path(JOURNAL)));
            EXPECT_TRUE(fs::exists(h.path("edit/m_e03.txt.old")));
            EXPECT_EQ(recover(), "");
            EXPECT_EQ(unit_of(map_files(h)), saved);
            expect_no_leftovers();
        }
        restore();
    }
    for (const std::string& name : unit_names()) {
        SCOPED_TRACE("a folder in the way of " + name);
        fs::remove(h.path("edit/" + name));
        fs::create_directory(h.path("edit/" + name));
        Files before = map_files(h);
        EXPECT_EQ(save_from_menu(), said_line("edit/" + name, EISDIR));
        EXPECT_EQ(g.exit_code, 1);
        EXPECT_EQ(map_files(h), before);
        EXPECT_TRUE(fs::is_directory(h.path("edit/" + name)));
        restore();
    }
}

// Killed before the journal is in place, the save leaves the old map; killed
// after, the next start finishes it. What a kill leaves beside the map is
// removed by that start.
TEST_P(SaveSweep, AKillAtAnyStepLeavesAMapTheNextStartFindsWhole) {
    std::vector<Step> steps = steps_of_save();
    int journal = journal_step(steps);
    ASSERT_GT(journal, 0);
    for (int n = 0; n < (int)steps.size(); n++) {
        SCOPED_TRACE("killed at step " + std::to_string(n) + ": " + steps[n].step + " " + steps[n].path);
        EXPECT_EQ(kill_at_and_recover(n), "");
        EXPECT_EQ(unit_of(map_files(h)), n <= journal ? unit_of(old) : saved);
        expect_no_leftovers();
        ASSERT_TRUE(save_user_map(g, 3));
        EXPECT_EQ(unit_of(map_files(h)), saved);
        expect_no_leftovers();
        restore();
    }
}

// A folder where one map file should be: the save fails at its rename and
// rolls back. Killed at any step, before or during the roll-back, the next
// start finds the whole old map.
TEST_P(SaveSweep, AKillDuringARollBackLeavesTheOldMapToTheNextStart) {
    const std::string in_the_way = "edit/m_d13.txt";
    auto block = [&] {
        fs::remove(h.path(in_the_way));
        fs::create_directory(h.path(in_the_way));
    };
    block();
    std::vector<Step> steps = steps_of_save();
    int back = journal_step(steps, journal_step(steps) + 1);
    ASSERT_GT(back, 0) << "the roll-back marks the journal";
    // the 15 files renamed before the folder get their old versions back; the
    // 11 after it still hold theirs
    ASSERT_EQ(count_steps(steps, "restore"), 15);
    block();
    Files before = unit_of(map_files(h));
    for (int n = 0; n < (int)steps.size(); n++) {
        SCOPED_TRACE("killed at step " + std::to_string(n) + ": " + steps[n].step + " " + steps[n].path);
        std::string said = kill_at_and_recover(n);
        // between the journal and its "back" the start tries the renames again and finds the folder
        bool tried_again = n > journal_step(steps) && n <= back;
        EXPECT_EQ(said, tried_again ? said_line(in_the_way, EISDIR) : "");
        EXPECT_EQ(unit_of(map_files(h)), before);
        EXPECT_FALSE(fs::exists(h.path(JOURNAL)));
        restore();
        block();
    }
}

// Where link() cannot make a second name (FAT, exFAT, some network and FUSE
// mounts), each old version is kept as a synced copy and the save goes
// through; any other reason is a real failure and keeps the old map.
TEST_F(SaveJournalTest, WithoutLinksASaveKeepsCopiesAndGoesThrough) {
    for (int reason : {EPERM, ENOTSUP, EOPNOTSUPP, EXDEV, EMLINK, ENOSYS}) {
        SCOPED_TRACE(std::strerror(reason));
        script.link_error = reason;
        EXPECT_EQ(save_from_menu(), "");
        EXPECT_EQ(g.exit_code, 0);
        EXPECT_EQ(count_steps(script.seen, "copy"), 27);
        EXPECT_EQ(unit_of(map_files(h)), saved);
        expect_no_leftovers();
        restore();
    }
    for (int reason : {EIO, ENOSPC, EROFS, EACCES}) {
        SCOPED_TRACE(std::strerror(reason));
        script.link_error = reason;
        EXPECT_EQ(save_from_menu(), said_line("edit/m_m03.txt", reason));
        EXPECT_EQ(g.exit_code, 1);
        EXPECT_EQ(count_steps(script.seen, "copy"), 0);
        EXPECT_EQ(map_files(h), old);
        restore();
    }
}

// A rename fails and the journal's "back" mark cannot be written (a full
// disk): nothing is put back, so the files stand as the "forward" journal
// says, whatever else fails or cuts the save off. The next start finishes
// the save, or rolls it back whole where the rename still fails.
TEST_F(SaveJournalTest, ARollBackThatCannotMarkItselfPutsNothingBack) {
    const std::vector<Fault> faults = {
        {"rename", "edit/m_d01.txt", EIO}, {"rename", JOURNAL, ENOSPC, 1}, {"restore", "edit/m_m03.txt", EIO}};
    auto save_failing_twice = [&] {
        script.faults = faults;
        EXPECT_EQ(save_from_menu(), said_line("edit/m_d01.txt", EIO) + said_line(JOURNAL, ENOSPC));
        EXPECT_EQ(g.exit_code, 1);
        EXPECT_EQ(count_steps(script.seen, "restore"), 0);
        EXPECT_EQ(read_text(h.path(JOURNAL)).substr(0, 9), "forward\r\n");
        Files cut = unit_of(map_files(h));
        EXPECT_EQ(cut["m_m03.txt"], saved["m_m03.txt"]);
        EXPECT_EQ(cut["m_d01.txt"], old["m_d01.txt"]);
        script = Script();
    };
    // the next start, the rename still failing: the whole old map
    save_failing_twice();
    script.faults = {{"rename", "edit/m_d01.txt", EIO}};
    EXPECT_EQ(recover(), said_line("edit/m_d01.txt", EIO));
    EXPECT_EQ(unit_of(map_files(h)), unit_of(old));
    expect_no_leftovers();
    restore();

    // killed at any step of that save, before or after its failures
    script.faults = faults;
    std::vector<Step> steps = steps_of_save();
    int journal = journal_step(steps);
    for (int n = 0; n < (int)steps.size(); n++) {
        SCOPED_TRACE("killed at step " + std::to_string(n) + ": " + steps[n].step + " " + steps[n].path);
        script.faults = faults;
        EXPECT_EQ(kill_at_and_recover(n), "");
        EXPECT_EQ(unit_of(map_files(h)), n <= journal ? unit_of(old) : saved);
        expect_no_leftovers();
        restore();
    }

    // the next start of the game, the rename now going through: the new map
    save_failing_twice();
    ASSERT_EQ(restart(), 0);
    EXPECT_EQ(unit_of(map_files(h)), saved);
    expect_no_leftovers();
}

// A save cut off during its renames, then edit/ changed by hand or a step of
// the start failing: the start finishes the save or rolls it back only from
// files that hold what the journal says, and refuses (the journal kept, the
// file named) where neither can be shown; a second start without the fault.
TEST_F(SaveJournalTest, AStartTrustsOnlyFilesThatHoldWhatTheJournalSays) {
    std::vector<Step> steps = steps_of_save();
    const int cut = journal_step(steps) + 15;  // before the 13th of the 27 renames
    const std::string pending = steps[cut].path;
    ASSERT_EQ(steps[cut].step, "rename");
    auto remove_all = [&](const char* suffix) {
        for (const std::string& name : unit_names()) fs::remove(h.path("edit/" + name + suffix));
    };
    struct Row {
        std::string what;
        std::function<void()> by_hand;
        std::vector<Fault> faults;
        std::string said;  // by the first start
        bool whole;        // the first start's result
        Result first, then;
        bool touches_nothing = false;  // edit/ as it was, leftovers and all
    };
    std::vector<Row> rows = {
        {"nothing", [] {}, {}, "", true, NEW_MAP, NEW_MAP},
        {"the .old files removed", [&] { remove_all(".old"); }, {}, "", true, NEW_MAP, NEW_MAP},
        {"the .tmp files removed", [&] { remove_all(".tmp"); }, {}, said_line(pending, NOT_AS_JOURNALED), true, OLD_MAP,
         OLD_MAP},
        {"a .tmp file changed", [&] { write_text(h.path(pending + ".tmp"), "1"); }, {},
         said_line(pending, NOT_AS_JOURNALED), true, OLD_MAP, OLD_MAP},
        {"the .tmp and .old files removed",
         [&] {
             remove_all(".tmp");
             remove_all(".old");
         },
         {}, said_line(pending, NOT_AS_JOURNALED) + said_line("edit/m_m03.txt", NOT_AS_JOURNALED), false, MIXED, MIXED},
        {"the folder's sync failing", [] {}, {{"sync", "edit", EIO}}, said_line("edit", EIO), false, NEW_MAP, NEW_MAP},
        {"a rename and the back mark failing", [] {},
         {{"rename", pending, EIO}, {"rename", JOURNAL, ENOSPC}}, said_line(pending, EIO) + said_line(JOURNAL, ENOSPC),
         false, MIXED, NEW_MAP},
        {"a put-back failing", [] {}, {{"rename", pending, EIO}, {"restore", "edit/m_m03.txt", EIO}},
         said_line(pending, EIO) + said_line("edit/m_m03.txt", EIO), false, MIXED, OLD_MAP},
        // the journal cannot be looked at (its second look) or removed once
        // the unit is whole: it stays, named, and the next start ends it
        {"the journal's removal failing", [] {}, {{"remove", JOURNAL, EIO}}, said_line(JOURNAL, EIO), false, NEW_MAP,
         NEW_MAP},
        {"the look at the journal before its removal failing", [] {}, {{"stat", JOURNAL, EIO, 1}},
         said_line(JOURNAL, EIO), false, NEW_MAP, NEW_MAP},
        {"a rename and, rolled back, the journal's removal failing", [] {},
         {{"rename", pending, EIO}, {"remove", JOURNAL, EACCES}}, said_line(pending, EIO) + said_line(JOURNAL, EACCES),
         false, OLD_MAP, OLD_MAP},
    };
    // the journal cannot be looked at once: that start touches nothing
    for (const char* step : {"stat", "open", "read"})
        for (int error : {EIO, EACCES, EMFILE})
            rows.push_back({std::string(step) + " of the journal failing with " + std::strerror(error), [] {},
                            {{step, JOURNAL, error}}, unreadable_line(JOURNAL, error), false, MIXED, NEW_MAP, true});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        kill_save_at(cut);
        row.by_hand();
        script.faults = row.faults;
        Files before = map_files(h);
        EXPECT_EQ(recover(row.whole), row.said);
        if (row.touches_nothing) {
            EXPECT_EQ(map_files(h), before);
        }
        expect_map(row.first);
        EXPECT_EQ(fs::exists(h.path(JOURNAL)), !row.whole);
        script = Script();
        recover(row.then != MIXED);
        expect_map(row.then);
        if (row.then != MIXED) expect_no_leftovers();
        restore();
    }
}

// Two copies of the game started on one run folder: while one finishes a
// cut-off save (paused at its first rename), the other's recovery waits for
// it and then finds nothing to do, so the map is whole and new.
TEST_F(SaveJournalTest, TwoRecoveriesNeverInterleave) {
    std::vector<Step> steps = steps_of_save();
    kill_save_at(journal_step(steps) + 6);
    Parties parties;
    auto recovery = [&](const std::string& pause_at) -> Party& {
        return parties.start(pause_at, [] { return finish_user_map_save(); });
    };
    std::string first_log, second_log;
    race(recovery("rename"), [&]() -> Party& { return recovery(""); }, &first_log, &second_log);
    EXPECT_EQ(second_log, "stat edit/saving.txt\n") << "the second recovery found the save finished";
    EXPECT_EQ(unit_of(map_files(h)), saved);
    expect_no_leftovers();
}

// The start itself finishes the save: the editor then opens the new map.
TEST_F(SaveJournalTest, TheNextStartOfTheGameFinishesASaveKilledDuringItsRenames) {
    std::vector<Step> steps = steps_of_save();
    kill_save_at(journal_step(steps) + 15);  // before the 13th of the 27 renames
    Files cut = unit_of(map_files(h));
    EXPECT_NE(cut, saved);
    EXPECT_NE(cut, unit_of(old));
    ASSERT_EQ(restart(), 0);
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

// Without a journal, the start removes what a cut-off save left beside the
// map files, and nothing else.
TEST_F(SaveJournalTest, AStartWithoutAJournalRemovesTheLeftovers) {
    for (const char* name : {"edit/m_m03.txt.tmp", "edit/m_d20.txt.old", "edit/m_e23.txt.tmp", "edit/saving.txt.tmp",
                             "edit/notes.txt.tmp", "sys/config.txt.tmp"})
        write_text(h.path(name), "left");
    EXPECT_EQ(recover(), "");
    Files after = map_files(h);
    Files expected = old;
    expected["notes.txt.tmp"] = "left";
    EXPECT_EQ(after, expected);
    EXPECT_TRUE(fs::exists(h.path("sys/config.txt.tmp")));
}

// A journal that is not whole, fails its check, or names anything but a map
// file is removed with a line saying so and touches nothing else, not even
// the leftovers beside the maps (a later start without a journal removes
// them); the last row is whole and is finished, and its leftovers go.
TEST_F(SaveJournalTest, ADamagedJournalTouchesNothing) {
    const std::string old_hash = hash_of(old.at("m_m03.txt")), new_hash = hash_of("7 7 7");
    auto entry = [&](const std::string& mark, const std::string& path) {
        return mark + " " + old_hash + " " + new_hash + " " + path + "\r\n";
    };
    const std::string whole = "forward\r\n1\r\n" + entry("1", "edit/m_m03.txt");
    const std::string back = "back\r\n1\r\n" + entry("1", "edit/m_m03.txt");
    struct Row {
        const char* what;
        std::string text;  // signed with its check line unless `as_is`
        bool as_is = false;
    } rows[] = {
        {"empty", "", true},
        {"no check line", whole, true},
        {"a check of other text", whole + "check " + hash_of("forward") + "\r\n", true},
        {"a flipped flag (it would remove the file)", signed_journal(back).replace(9, 1, "0"), true},
        {"forward flipped to back", "back" + signed_journal(whole).substr(7), true},
        {"text after the check line", signed_journal(whole) + "\r\n", true},
        {"cut after its first line", "forward\r\n"},
        {"no entry", "forward\r\n1\r\n"},
        {"fewer entries than its count", "forward\r\n2\r\n" + entry("1", "edit/m_m03.txt")},
        {"more entries than its count", whole + entry("1", "edit/m_c03.txt")},
        {"unknown way", "sideways\r\n1\r\n" + entry("1", "edit/m_m03.txt")},
        {"a line without CR", "forward\n1\n" + entry("1", "edit/m_m03.txt")},
        {"count 0", "forward\r\n0\r\n"},
        {"count -1", "forward\r\n-1\r\n" + entry("1", "edit/m_m03.txt")},
        {"count past the limit", "forward\r\n33\r\n" + entry("1", "edit/m_m03.txt")},
        {"count out of range", "forward\r\n99999999999999999999\r\n" + entry("1", "edit/m_m03.txt")},
        {"count not a number", "forward\r\n1x\r\n" + entry("1", "edit/m_m03.txt")},
        {"mark 2", "forward\r\n1\r\n" + entry("2", "edit/m_m03.txt")},
        {"no space", "forward\r\n1\r\n1" + old_hash + " " + new_hash + " edit/m_m03.txt\r\n"},
        {"a short hash", "forward\r\n1\r\n1 " + old_hash.substr(1) + " " + new_hash + " edit/m_m03.txt\r\n"},
        {"a hash in capitals", "forward\r\n1\r\n1 " + old_hash + " " + std::string(16, 'F') + " edit/m_m03.txt\r\n"},
        {"a file outside edit/", "forward\r\n1\r\n" + entry("1", "sys/config.txt")},
        {"a way out of edit/", "forward\r\n1\r\n" + entry("1", "edit/../sys/config.txt")},
        {"a path from the root", "back\r\n1\r\n" + entry("0", "/tmp/m_m03.txt")},
        {"removing a file outside edit/", "back\r\n1\r\n" + entry("0", "sys/config.txt")},
        {"map 24", "forward\r\n1\r\n" + entry("1", "edit/m_m24.txt")},
        {"a temporary file", "forward\r\n1\r\n" + entry("1", "edit/m_m03.txt.tmp")},
        {"a long line", "forward\r\n1\r\n1 " + std::string(5000, 'a') + "\r\n"},
        {"longer than any journal", whole + std::string(20000, 'a')},
        {"a NUL", "forward\r\n1\r\n" + entry("1", "edit/m_m03.txt").insert(40, 1, '\0')},
        // put back, then removed as holding "new" content that is the old
        {"a file named twice",
         "back\r\n2\r\n" + entry("1", "edit/m_m03.txt") + "0 " + old_hash + " " + old_hash + " edit/m_m03.txt\r\n"},
        {"whole", whole},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bool is_whole = &row == &rows[std::size(rows) - 1];
        std::string config = read_text(h.path("sys/config.txt"));
        write_text(h.path("edit/m_m03.txt.tmp"), "7 7 7");
        write_text(h.path("edit/m_c03.txt.old"), "8 8 8");
        write_text(h.path("sys/config.txt.tmp"), "9");
        write_text(h.path(JOURNAL), row.as_is ? row.text : signed_journal(row.text));
        EXPECT_EQ(recover(), is_whole ? "" : std::string(JOURNAL) + " was damaged: removed it, touching nothing else\n");
        EXPECT_EQ(read_text(h.path("edit/m_m03.txt")), is_whole ? "7 7 7" : old.at("m_m03.txt"));
        EXPECT_EQ(fs::exists(h.path("edit/m_m03.txt.tmp")), !is_whole);
        EXPECT_EQ(fs::exists(h.path("edit/m_c03.txt.old")), !is_whole);
        EXPECT_EQ(read_text(h.path("sys/config.txt")), config);
        EXPECT_EQ(read_text(h.path("sys/config.txt.tmp")), "9");
        EXPECT_FALSE(fs::exists(h.path(JOURNAL)));
        EXPECT_EQ(recover(), "");
        EXPECT_EQ(read_text(h.path("edit/m_m03.txt")), is_whole ? "7 7 7" : old.at("m_m03.txt"));
        expect_no_leftovers();
        restore();
    }
    // a damaged journal that cannot be looked at again (after its read) or
    // removed says so and stays, and so do the leftovers; a later start
    // removes it all
    for (const Fault& fault : {Fault{"remove", JOURNAL, EIO}, Fault{"stat", JOURNAL, EIO, 1}}) {
        SCOPED_TRACE(fault.step + " failing");
        write_text(h.path("edit/m_m03.txt.tmp"), "7 7 7");
        write_text(h.path(JOURNAL), "forward\r\n");
        script.faults = {fault};
        EXPECT_EQ(recover(), std::string(JOURNAL) + " is damaged: left it, touching nothing\n");
        EXPECT_TRUE(fs::exists(h.path(JOURNAL)));
        EXPECT_TRUE(fs::exists(h.path("edit/m_m03.txt.tmp")));
        script = Script();
        EXPECT_EQ(recover(), std::string(JOURNAL) + " was damaged: removed it, touching nothing else\n");
        EXPECT_EQ(recover(), "");
        expect_no_leftovers();
    }
}

}  // namespace
