// What a user-map save promises beyond its own steps: it holds the lock from
// its first file to its end, so a start's recovery or a second save waits for
// it and the end state is that of the two one after the other; every file and
// every kept copy is lasting before the journal names it, the journal before
// the first rename, the renames before the journal goes; a roll-back removes
// a file that had no old version only when it holds what the save wrote.
#include "support/save_journal_fixture.h"
#include <functional>

namespace {

// The names of the files that differ between two sets ("" when none do), so
// that a failure names them rather than printing whole maps.
std::string differences(const Files& got, const Files& want) {
    std::string names;
    for (const auto& [name, text] : want)
        if (!got.count(name) || got.at(name) != text) names += name + (got.count(name) ? " " : " (missing) ");
    for (const auto& [name, text] : got)
        if (!want.count(name)) names += name + " (extra) ";
    return names;
}

std::string lines_of(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& s : steps) text += s.step + " " + s.path + "\n";
    return text;
}

// A save of one map from the editor's record, with a change of its own.
struct MapSave {
    const char* what;
    int map;
    void (*change)(GameState& g);
};

// A second map, with its own terrain, upper layer, objects and settings
// (the settings of all 24 maps are written by every save: the last one wins).
void change_for_map_5(GameState& g) {
    g.map[4][9] = 31;
    g.mcd[6][1] = 12;
    for (int k = 0; k < MD_MAPS; k++) g.m_d[k][MD_SPARE] = 2000 + k;
    g.eclass[11] = 314;
}

const MapSave MAP_3 = {"map 3", 3, [](GameState&) {}};
const MapSave MAP_5 = {"map 5", 5, change_for_map_5};

struct SaveRaceTest : SaveJournalTest {
    Parties parties;
    Party& start_save(const MapSave& s, const std::string& pause_at = "") {
        return parties.start(pause_at, [this, &s] {
            s.change(g);
            return save_user_map(g, s.map);
        });
    }
    Party& start_recovery(const std::string& pause_at = "") {
        return parties.start(pause_at, [] { return finish_user_map_save(); });
    }
};

// A start's recovery while a save runs, and a save while a start's recovery
// runs: whichever holds the lock first, the other waits for it. The save's
// steps are those of a save alone, the recovery finds nothing to do (it
// removes none of the save's temporary files), and the map is whole and new.
TEST_F(SaveRaceTest, ASaveAndAStartsRecoveryNeverInterleave) {
    const std::string alone = lines_of(steps_of_save());
    const std::string nothing_to_do = std::string("stat ") + JOURNAL + "\n";
    for (bool save_first : {true, false}) {
        SCOPED_TRACE(save_first ? "the save first, paused with its temporary files written"
                                : "the recovery first, paused at its look at the journal");
        std::string save_log, recovery_log;
        if (save_first) {
            race(start_save(MAP_3, "keep"), [&]() -> Party& { return start_recovery(); }, &save_log, &recovery_log);
        } else {
            race(start_recovery("stat"), [&]() -> Party& { return start_save(MAP_3); }, &recovery_log, &save_log);
        }
        EXPECT_EQ(save_log, alone);
        EXPECT_EQ(recovery_log, nothing_to_do);
        EXPECT_EQ(differences(unit_of(map_files(h)), saved), "");
        expect_no_leftovers();
        restore();
    }
}

// Two copies of the game save different maps at once: the second waits for
// the first, and edit/ ends exactly as the two saves one after the other
// leave it, in that order (the settings files are the second one's).
TEST_F(SaveRaceTest, TwoSavesOfDifferentMapsEndAsOneAfterTheOther) {
    struct Order {
        const MapSave &first, &second;
        Files expected;
        std::string first_log, second_log;
    } orders[] = {{MAP_3, MAP_5, {}, "", ""}, {MAP_5, MAP_3, {}, "", ""}};
    for (Order& o : orders) {
        EXPECT_TRUE(Parties::ended(start_save(o.first), &o.first_log)) << o.first_log;
        EXPECT_TRUE(Parties::ended(start_save(o.second), &o.second_log)) << o.second_log;
        o.expected = map_files(h);
        restore();
    }
    std::string settings;
    for (const std::string& name : unit_names())
        if (name.compare(0, 3, "m_d") == 0) settings += name + " ";
    ASSERT_EQ(differences(orders[0].expected, orders[1].expected), settings) << "the two orders differ in them alone";
    ASSERT_EQ(differences(unit_of(orders[1].expected), saved), "") << "map 3 saved last";
    for (const Order& o : orders) {
        SCOPED_TRACE(std::string(o.first.what) + " paused with its temporary files written, then " + o.second.what);
        std::string first_log, second_log;
        race(start_save(o.first, "keep"), [&]() -> Party& { return start_save(o.second); }, &first_log, &second_log);
        EXPECT_EQ(first_log, o.first_log);
        EXPECT_EQ(second_log, o.second_log);
        EXPECT_EQ(differences(map_files(h), o.expected), "");
        expect_no_leftovers();
        restore();
    }
}

// ---- the order of a save's changes and syncs ------------------------------------------------

// The first step at or after `from` with this name and path; -1 when none.
int find_step(const std::vector<Step>& steps, const std::string& step, const std::string& path, int from = 0) {
    for (int n = from; n < (int)steps.size(); n++)
        if (steps[n].step == step && steps[n].path == path) return n;
    return -1;
}

// The last step before `before` with this name and path; -1 when none.
int last_step_before(const std::vector<Step>& steps, const std::string& step, const std::string& path, int before) {
    int found = -1;
    for (int n = 0; n < before && n < (int)steps.size(); n++)
        if (steps[n].step == step && steps[n].path == path) found = n;
    return found;
}

// The first step after the journal's rename that renames a map file.
int first_rename_after(const std::vector<Step>& steps, int journal) {
    for (int n = journal + 1; n < (int)steps.size(); n++)
        if (steps[n].step == "rename") return n;
    return -1;
}

// Each temporary file and each copy of an old version synced before the
// journal's rename; the journal synced before it and the folder after it,
// before the first map file is renamed; the folder synced after the last.
void expect_lasting_in_order(const std::vector<Step>& steps, bool copies) {
    const int journal = journal_step(steps);
    ASSERT_GE(journal, 0);
    for (const std::string& name : unit_names()) {
        SCOPED_TRACE(name);
        const std::string path = "edit/" + name;
        EXPECT_GE(find_step(steps, "sync", path + ".tmp"), 0) << "its temporary file synced";
        EXPECT_EQ(find_step(steps, "sync", path + ".tmp", journal), -1) << "and not after the journal";
        const int copy = find_step(steps, "copy", path);
        EXPECT_EQ(copy >= 0, copies) << "an old version copied only where there are no links";
        if (copy >= 0) {
            EXPECT_GT(find_step(steps, "sync", path + ".old", copy), copy) << "the copy synced";
            EXPECT_EQ(find_step(steps, "sync", path + ".old", journal), -1) << "before the journal";
        }
        EXPECT_GT(find_step(steps, "rename", path), journal) << "renamed after the journal";
    }
    EXPECT_GE(last_step_before(steps, "sync", std::string(JOURNAL) + ".tmp", journal), 0)
        << "the journal synced before its rename";
    const int first = first_rename_after(steps, journal), last = last_rename(steps);
    ASSERT_GT(first, journal);
    EXPECT_GT(last_step_before(steps, "sync", "edit", first), journal)
        << "the folder synced between the journal's rename and the first map file's";
    EXPECT_GT(find_step(steps, "sync", "edit", last), last) << "the folder synced after the last rename";
    EXPECT_LT(find_step(steps, "sync", "edit", last), find_step(steps, "remove", JOURNAL))
        << "before the journal goes";
}

// The journal never names a file that a power loss can take back, and the
// renames never run ahead of a journal that could be lost: with links, and
// where every old version is kept as a copy.
TEST_F(SaveJournalTest, EachFileIsLastingBeforeTheJournalAndTheJournalBeforeTheFirstRename) {
    for (int error : {0, EPERM}) {
        SCOPED_TRACE(error ? "copies" : "links");
        link_error = error;
        restore();
        expect_lasting_in_order(steps_of_save(), error != 0);
    }
}

// ---- a file that had no old version ------------------------------------------------------------

// m_d20.txt is not there before the save, so the save keeps no old version of
// it and the journal says so. The rename of the last file fails and the save
// rolls back, removing m_d20.txt again; killed at any step, the next start
// leaves the whole old map (m_d20.txt not there) or the whole new one. A
// roll-back that finds something else in its place (changed by hand) keeps
// it, names it and keeps the journal for a later start.
TEST_F(SaveJournalTest, ARollBackRemovesAFileThatHadNoOldVersionOnlyWhenItHoldsTheNewContent) {
    const std::string added = "edit/m_d20.txt", failing = "edit/m_e03.txt";
    const std::vector<Fault> faults = {{"rename", failing, EIO}};
    auto reset = [&] {
        restore();
        fs::remove(h.path(added));
        script.faults = faults;
    };
    reset();
    const Files before = map_files(h);
    EXPECT_EQ(save_from_menu(), said_line(failing, EIO));
    EXPECT_EQ(g.exit_code, 1);
    EXPECT_EQ(differences(map_files(h), before), "") << "the save's own roll-back removes " << added;
    const std::vector<Step> steps = script.seen;
    const int journal = journal_step(steps), back = journal_step(steps, journal + 1);
    ASSERT_GT(back, journal) << "the roll-back marks the journal";
    EXPECT_EQ(find_step(steps, "keep", added), -1) << "nothing to keep";
    EXPECT_GT(find_step(steps, "restore", added), back) << "the roll-back removes it";

    for (int n = 0; n < (int)steps.size(); n++) {
        SCOPED_TRACE("killed at step " + std::to_string(n) + ": " + steps[n].step + " " + steps[n].path);
        reset();
        kill_save_at(n);
        EXPECT_EQ(recover(), "");
        EXPECT_EQ(differences(unit_of(map_files(h)), n > journal && n <= back ? saved : unit_of(before)), "");
        expect_no_leftovers();
    }

    // killed as the roll-back begins, the journal marked "back", then edit/ changed by hand
    const int cut = find_step(steps, "restore", "edit/m_m03.txt", back);
    ASSERT_GT(cut, back);
    const std::string by_hand = "5\r\n";
    struct Row {
        const char* what;
        std::function<void()> change;
        bool whole;
        std::string said;
    } rows[] = {
        {"nothing", [] {}, true, ""},
        {"m_d20.txt removed", [&] { fs::remove(h.path(added)); }, true, ""},
        {"m_d20.txt changed", [&] { write_text(h.path(added), by_hand); }, false,
         said_line(added, NOT_AS_JOURNALED)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("by hand: ") + row.what);
        reset();
        kill_save_at(cut);
        ASSERT_EQ(read_text(h.path(added)), saved.at("m_d20.txt"));
        row.change();
        EXPECT_EQ(recover(row.whole), row.said);
        if (row.whole) {
            EXPECT_EQ(differences(unit_of(map_files(h)), unit_of(before)), "");
            expect_no_leftovers();
        } else {
            EXPECT_EQ(read_text(h.path(added)), by_hand) << "kept";
            EXPECT_EQ(read_text(h.path(JOURNAL)).substr(0, 6), "back\r\n") << "the journal kept";
        }
    }
}

}  // namespace
