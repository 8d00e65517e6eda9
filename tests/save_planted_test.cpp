// Things planted beside the maps: a link to a file outside edit/, a dangling
// link, a pipe or a folder at each name a save writes and a start reads.
// Nothing outside edit/ is written or created, nothing waits on a pipe, a
// save goes through or names what stands in its way, and a start trusts
// nothing that is not a plain file of its own.
#include "support/child_outcome.h"
#include "support/planted_things.h"
#include "support/save_journal_fixture.h"
#include <functional>

namespace {

enum Thing { LINK_OUT, DANGLING, PIPE, FOLDER };
const char* const THING_NAMES[] = {"a link to a file outside", "a dangling link", "a pipe", "a folder"};

struct SavePlantedTest : SaveJournalTest {
    std::string outside, target, dangling;
    void SetUp() override {
        SaveJournalTest::SetUp();
        outside = h.dir + "-outside";
        fs::create_directory(outside);
        target = outside + "/target.txt";
        dangling = outside + "/nothing.txt";
    }
    void TearDown() override {
        fs::remove_all(outside);
        SaveJournalTest::TearDown();
    }
    // The thing at `name` (under the run folder) in place of what stood
    // there; a link's target holds `content`.
    void plant(Thing thing, const std::string& name, const std::string& content) {
        static const Planted AS[] = {Planted::LINK, Planted::LINK, Planted::PIPE, Planted::FOLDER};
        fs::remove(dangling);
        write_text(target, content);
        ASSERT_TRUE(::plant(AS[thing], h.path(name), thing == DANGLING ? dangling : target));
    }
    // Nothing outside edit/ was written or created.
    void expect_outside_untouched(const std::string& content) {
        EXPECT_EQ(read_text(target), content);
        EXPECT_FALSE(fs::exists(dangling));
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
    }
};

// What a row expects of a link or a pipe, and of a folder.
struct Expect {
    int status;
    std::string said;
    Result map;
};

TEST_F(SavePlantedTest, NothingIsWrittenThroughALinkOrWaitsOnAPipe) {
    std::vector<Step> steps = steps_of_save();
    const int cut = journal_step(steps) + 15;  // before the 13th of the 27 renames
    const std::string pending = steps[cut].path;
    ASSERT_EQ(steps[cut].step, "rename");
    const std::string unreadable = unreadable_line(JOURNAL, NOT_A_FILE);
    const std::string untrusted = said_line(pending, NOT_AS_JOURNALED);
    enum When { SAVE, START, CUT_START };
    struct Row {
        When when;
        std::string name;
        Expect plain, folder;
        bool keep_pending = true;  // a cut-off save's .tmp files stay (else the pending one goes)
    } rows[] = {
        // a save replaces whatever stands at the names it writes, but a folder
        {SAVE, "edit/m_d05.txt.tmp", {0, "", NEW_MAP}, {1, said_line("edit/m_d05.txt.tmp", EISDIR), OLD_MAP}},
        {SAVE, "edit/m_d05.txt.old", {0, "", NEW_MAP}, {1, said_line("edit/m_d05.txt.old", EISDIR), OLD_MAP}},
        {SAVE, "edit/saving.txt.tmp", {0, "", NEW_MAP}, {1, said_line("edit/saving.txt.tmp", EISDIR), OLD_MAP}},
        {SAVE, "edit/saving.lock", {0, "", NEW_MAP}, {0, "", NEW_MAP}},
        {SAVE, "edit/saving.txt", {1, unreadable, OLD_MAP}, {1, unreadable, OLD_MAP}},
        // a start without a journal clears the leftovers it can
        {START, "edit/m_d05.txt.tmp", {0, "", OLD_MAP}, {0, "", OLD_MAP}},
        {START, "edit/m_d05.txt.old", {0, "", OLD_MAP}, {0, "", OLD_MAP}},
        {START, "edit/saving.lock", {0, "", OLD_MAP}, {0, "", OLD_MAP}},
        {START, "edit/saving.txt", {1, unreadable, OLD_MAP}, {1, unreadable, OLD_MAP}},
        // a start after a save cut off during its renames, the link's target
        // holding exactly what the replaced file held
        {CUT_START, JOURNAL, {1, unreadable, MIXED}, {1, unreadable, MIXED}},
        {CUT_START, pending + ".tmp", {0, untrusted, OLD_MAP}, {0, untrusted, OLD_MAP}},
        {CUT_START, "edit/m_m03.txt.old",
         {1, untrusted + said_line("edit/m_m03.txt", NOT_AS_JOURNALED), MIXED},
         {1, untrusted + said_line("edit/m_m03.txt", NOT_AS_JOURNALED), MIXED}, false},
    };
    for (const Row& row : rows)
        for (Thing thing : {LINK_OUT, DANGLING, PIPE, FOLDER}) {
            SCOPED_TRACE(std::string(THING_NAMES[thing]) + " at " + row.name +
                         (row.when == SAVE ? ", a save" : row.when == START ? ", a start" : ", a start after a cut"));
            if (row.when == CUT_START) kill_save_at(cut);
            if (!row.keep_pending) fs::remove(h.path(pending + ".tmp"));
            std::string content = fs::is_regular_file(h.path(row.name)) ? read_text(h.path(row.name)) : "outside";
            plant(thing, row.name, content);
            Outcome out = in_child(h.dir + "-said.txt", [&] {
                return row.when == SAVE ? save_user_map(g, 3) : finish_user_map_save();
            });
            const Expect& expect = thing == FOLDER ? row.folder : row.plain;
            EXPECT_FALSE(out.waited) << "still waiting";
            EXPECT_EQ(out.status, expect.status);
            EXPECT_EQ(out.said, expect.said);
            expect_map(expect.map);
            expect_outside_untouched(content);
            bool journal_left = row.name == JOURNAL || (row.when == CUT_START && expect.status != 0);
            EXPECT_EQ(fs::symlink_status(h.path(JOURNAL)).type() != fs::file_type::not_found, journal_left);
            restore();
        }
    fs::remove(h.dir + "-said.txt");
}

// A map file that is a link: the save renames its new version over the link
// and writes nothing through it. A link to nothing is a missing file: the
// save goes through and creates nothing at its target. A save that rolls
// back after the link was replaced puts back a plain copy of what it led to
// (a .old is always a plain file of its own, so a start can trust it), or
// no file where it led nowhere; one that rolls back before leaves the link.
TEST_F(SavePlantedTest, AMapFileThatIsALinkIsReplacedNeverWrittenThrough) {
    const std::string name = "edit/m_d05.txt", content = old.at("m_d05.txt");
    struct Row {
        Thing thing;
        std::string failing;  // the rename that fails, rolling the save back
        bool link_stays;
    } rows[] = {
        {LINK_OUT, "", false},
        {LINK_OUT, "edit/m_e03.txt", false},
        {DANGLING, "", false},
        {DANGLING, "edit/m_e03.txt", false},
        {DANGLING, "edit/m_m03.txt", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(THING_NAMES[row.thing]) + ", " +
                     (row.failing.empty() ? "a save going through" : row.failing + " failing"));
        plant(row.thing, name, content);
        bool rolled_back = !row.failing.empty();
        if (rolled_back) script.faults = {{"rename", row.failing, EIO}};
        EXPECT_EQ(save_from_menu(), rolled_back ? said_line(row.failing, EIO) : "");
        EXPECT_EQ(g.exit_code, rolled_back ? 1 : 0);
        EXPECT_EQ(fs::is_symlink(h.path(name)), row.link_stays);
        Files expected = unit_of(rolled_back ? old : saved);
        if (rolled_back && row.thing == DANGLING) expected[name.substr(5)] = "";  // as before: no file
        EXPECT_EQ(unit_of(map_files(h)), expected);
        expect_outside_untouched(content);
        EXPECT_FALSE(fs::exists(h.path(JOURNAL)));
        restore();
    }
}

}  // namespace
