// Settings and records files: the integer reader, the two-digit groups,
// record cells and whole-file atomic writes.
#include "game/files.h"
#include "game/state.h"
#include "support/game_fixture.h"
#include "support/save_faults.h"
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Reads every value a text yields, with a sentinel for what could not be read.
std::vector<int> read_all(const std::string& text, int n) {
    // The text goes through a real temporary stream so read_ints works on a FILE as it does for
    // the game's files. Every slot starts at -777, so a slot the reader never fills still holds
    // -777 afterwards, and the cases can see where reading stopped.
    FILE* fp = tmpfile();
    fwrite(text.data(), 1, text.size(), fp);
    rewind(fp);
    std::vector<int> v(n, -777);
    read_ints(fp, v.data(), n);
    fclose(fp);
    return v;
}

// Each case asks for exactly as many values as it lists. A failure ends the reading for good: in
// "4 x 5 6" the 5 and 6 are never reached, and in "2147483648 9" the value one past INT_MAX fails
// and the 9 after it stays unread. In "12abc 5", 12 is taken and nothing after it.
TEST(ReadInt, Tokens) {
    struct Case {
        const char* text;
        std::vector<int> want;
    } cases[] = {
        {"1\r\n2\r\n3\r\n", {1, 2, 3}},
        {"  -5 +7\t\n0", {-5, 7, 0}},
        {"\xEF\xBB\xBF" "42\n43\n", {42, 43, -777}},          // byte-order mark skipped
        {"4 x 5 6", {4, -777, -777, -777}},                     // a non-number ends the reading
        {"2147483647 -2147483648 1", {INT_MAX, INT_MIN, 1}},
        {"2147483648 9", {-777, -777}},                         // out of range ends it too
        {"99999999999999999999 9", {-777, -777}},
        {"7 - 8", {7, -777, -777}},
        {"", {-777}},
        {"12abc 5", {12, -777, -777}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read_all(c.text, (int)c.want.size()), c.want) << "text: " << c.text;
}

// "3" is read, then "oops" fails. rewind_stream returns to the start, so the next read gets 3
// again. A null stream reads nothing and returns false.
TEST(ReadInt, RewindReadsAgain) {
    FILE* fp = tmpfile();
    fputs("3 oops", fp);
    rewind(fp);
    int a = 0, b = 0;
    EXPECT_TRUE(read_int(fp, &a));
    EXPECT_FALSE(read_int(fp, &b));
    rewind_stream(fp);
    EXPECT_TRUE(read_int(fp, &b));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    fclose(fp);
    EXPECT_FALSE(read_int(nullptr, &a));
}

// Each difficulty 0..3 has its own pair of decimal digits in the value, and raise_group adds one
// to that pair. For example, {105, 1}: group 1 holds 1, which is raised to 2, giving 205. {0, 3}:
// group 3 starts at 10^6, giving 1000000. A group at 99 stays 99, and an out-of-range difficulty
// returns the value unchanged, with group_of reading 0.
TEST(Groups, RaiseTable) {
    struct Case {
        int v, d, raised, group_after;
    } cases[] = {
        {0, 0, 1, 1},
        {0, 3, 1000000, 1},
        {98, 0, 99, 99},
        {99, 0, 99, 99},              // a full group never carries into the next
        {9900, 1, 9900, 99},
        {99999999, 2, 99999999, 99},
        {105, 1, 205, 2},
        {5, 4, 5, 0},                 // difficulties outside 0..3 change nothing
        {5, -1, 5, 0},
    };
    for (const Case& c : cases) {
        int r = raise_group(c.v, c.d);
        EXPECT_EQ(r, c.raised) << c.v << " group " << c.d;
        EXPECT_EQ(group_of(r, c.d), c.group_after) << c.v << " group " << c.d;
    }
}

// Cells are laid out as board*120 + category*20 + field. The last valid cell is (8, 5, 19) = 960 +
// 100 + 19 = 1079. A board, category or field outside those bounds, such as category 6 or a board
// of -1, gives nullptr.
TEST(Records, CellAddressing) {
    auto g = std::make_unique<GameState>();
    EXPECT_EQ(score_cell(*g, 0, 0, 0), &g->scoh[0]);
    EXPECT_EQ(score_cell(*g, 2, 3, SC_RUNS), &g->scoh[120 * 2 + 20 * 3 + 4]);
    EXPECT_EQ(score_cell(*g, 8, 5, 19), &g->scoh[1079]);
    for (auto [b, c, f] : {std::tuple{9, 0, 0}, {0, 6, 0}, {0, 0, 20}, {-1, 0, 0}, {0, 8, 0}})
        EXPECT_EQ(score_cell(*g, b, c, f), nullptr) << b << " " << c << " " << f;
}

// The fixture only holds the game and does not start it, so a test can write files before calling
// start itself.
class FilesInFolder : public ::testing::Test {
protected:
    HeadlessGame game;
};

TEST_F(FilesInFolder, SettingsAndRecordsRoundTrip) {
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    // The values include negatives, so the sign survives the round trip. The first two are -100
    // and -63, checked as CRLF-separated text at the end.
    for (int i = 0; i < CFIG_N; i++) g.cfig[i] = i * 37 - 100;
    for (int i = 0; i < SCOH_N; i++) g.scoh[i] = i * 1001;
    write_settings(g);
    write_records(g);
    ASSERT_EQ(g.quit, 0);
    EXPECT_FALSE(std::filesystem::exists(game.path("sys/config.txt.tmp")));

    // back uses g's open file handles instead of opening its own. They are set to null again
    // before back is destroyed, leaving them with g.
    auto back = std::make_unique<GameState>();
    back->fp_config = g.fp_config;
    back->fp_score = g.fp_score;
    read_settings(*back);
    read_records(*back);
    for (int i = 0; i < CFIG_N; i++) EXPECT_EQ(back->cfig[i], g.cfig[i]);
    for (int i = 0; i < SCOH_N; i++) ASSERT_EQ(back->scoh[i], g.scoh[i]) << i;
    back->fp_config = back->fp_score = nullptr;

    std::string text = read_text(game.path("sys/config.txt"));
    EXPECT_EQ(text.substr(0, 11), "-100\r\n-63\r\n");
}

// A file holding only two values fills cfig[0] and cfig[1] at start, and the rest stay 0. Then
// reread_settings with three values overwrites cfig[0..2] only.
TEST_F(FilesInFolder, ShortSettingsFileKeepsTheRest) {
    write_text(game.path("sys/config.txt"), "2\n1\n");
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    EXPECT_EQ(g.cfig[0], 2);
    EXPECT_EQ(g.cfig[1], 1);
    for (int i = 2; i < CFIG_N; i++) EXPECT_EQ(g.cfig[i], 0);
    g.cfig[5] = 55;
    write_text(game.path("sys/config.txt"), "3 0 1");
    reread_settings(g);
    EXPECT_EQ(g.cfig[0], 3);
    EXPECT_EQ(g.cfig[2], 1);
    EXPECT_EQ(g.cfig[5], 55);  // not in the file: left as it was
}

TEST_F(FilesInFolder, FailedWriteEndsWithOneAndKeepsOldFile) {
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    std::string before = read_text(game.path("sys/score.txt"));
    // A folder where the temporary file must go makes the write fail.
    std::filesystem::create_directory(game.path("sys/score.txt.tmp"));
    write_records(g);
    EXPECT_EQ(g.quit, 1);
    EXPECT_EQ(g.exit_code, 1);
    EXPECT_EQ(read_text(game.path("sys/score.txt")), before);
}

// The two files the game saves outside edit/, and how it saves each.
struct SavedFile {
    const char* path;
    void (*write)(GameState&);
};
const SavedFile SAVED_FILES[] = {{"sys/config.txt", write_settings}, {"sys/score.txt", write_records}};

// Each saved file meets each planted fault at its .tmp path. The message names the .tmp path only
// when the fault says so, followed by the text of the fault's error number.
TEST_F(FilesInFolder, FailedSaveTellsWhyEndsWithOneAndKeepsOldFile) {
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    for (const SavedFile& t : SAVED_FILES)
        for (const SaveFault& fault : SAVE_FAULTS) {
            SCOPED_TRACE(std::string(t.path) + ", " + fault.name);
            std::string tmp = game.path(t.path) + ".tmp";
            std::string before = read_text(game.path(t.path));
            PlantedFault planted(fault, tmp);
            // These values differ from what was saved, so an overwritten file would no longer
            // match before.
            g.cfig[3] = g.scoh[3] = 123456;
            // Both are reset because each failing save sets them.
            g.quit = g.exit_code = 0;
            testing::internal::CaptureStderr();
            t.write(g);
            std::string said = testing::internal::GetCapturedStderr();
            std::string named = std::string(t.path) + (fault.names_temporary ? ".tmp" : "");
            EXPECT_EQ(said, "cannot write " + named + ": " + std::strerror(fault.error) + "\n");
            EXPECT_EQ(g.quit, 1);
            EXPECT_EQ(g.exit_code, 1);
            EXPECT_EQ(read_text(game.path(t.path)), before);
            // what the save made is gone; what stood in its way is not its to remove
            EXPECT_EQ(std::filesystem::is_directory(tmp), fault.error == EISDIR);
            EXPECT_FALSE(std::filesystem::is_symlink(tmp));
            // Whatever stands at the .tmp path is cleared so the next fault is planted on empty
            // ground.
            std::filesystem::remove(tmp);
        }
}

// The sync of sys/ failing after the rename: the new file is in place, the
// line names the folder, and the game ends with result 1.
TEST_F(FilesInFolder, AFolderSyncFailingAfterTheRenameIsNamedAsTheFolder) {
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    // The hook sees each save step with its path. Here only the sync of sys is made to fail, with
    // EIO. The hook is global, so it is set back to null once the loop ends.
    save_step_hook = [](const char* step, const char* path) {
        return std::strcmp(step, "sync") == 0 && std::strcmp(path, "sys") == 0 ? EIO : 0;
    };
    for (const SavedFile& t : SAVED_FILES) {
        SCOPED_TRACE(t.path);
        g.cfig[3] = g.scoh[3] = 123456;
        g.quit = g.exit_code = 0;
        testing::internal::CaptureStderr();
        t.write(g);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("cannot write sys: ") + std::strerror(EIO) + "\n");
        EXPECT_EQ(g.exit_code, 1);
        EXPECT_NE(read_text(game.path(t.path)).find("\r\n123456\r\n"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(game.path(t.path) + ".tmp"));
    }
    save_step_hook = nullptr;
}

// The .tmp file's 3 is never taken, neither at start nor by reread_settings. The next
// write_settings leaves no .tmp, and the file begins with the new 1.
TEST_F(FilesInFolder, LeftoverTemporaryFileIsNeverReadAndGoesWithTheNextSave) {
    write_text(game.path("sys/config.txt"), "2\r\n1\r\n");
    write_text(game.path("sys/config.txt.tmp"), "3\r\n0\r\n7");   // a save killed before its rename
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    EXPECT_EQ(g.cfig[0], 2);
    EXPECT_EQ(g.cfig[1], 1);
    reread_settings(g);
    EXPECT_EQ(g.cfig[0], 2);
    g.cfig[0] = 1;
    write_settings(g);
    ASSERT_EQ(g.quit, 0);
    EXPECT_FALSE(std::filesystem::exists(game.path("sys/config.txt.tmp")));
    EXPECT_EQ(read_text(game.path("sys/config.txt")).substr(0, 6), "1\r\n1\r\n");
}

}  // namespace
