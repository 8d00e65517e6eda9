// The frame that opens the editor (an edit door, the end of a test play by
// its exit or by a game over) leaves the map as its files hold it: liquids,
// dart crates and objects stay as painted, the camera stays where the
// set-up put it and no pause can be taken in it. And a debug rebuild during
// a test play keeps the character that the end of the play gives back.
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include <gtest/gtest.h>
#include <string>

namespace {

const int MAP = 2;                           // has a door in both user-map rooms
const double EDIT_DOOR_X = 320, EDIT_DOOR_Y = 384;   // its door in the edit room
const double PLAY_DOOR_X = 288, PLAY_DOOR_Y = 384;   // and in the play room
const int START_X = 160, START_Y = 416;      // the start cell (5, 13) is the exit

// A layer as the editor writes it: 42 numbers each followed by a space, a
// line end after each of the 34 rows.
std::string layer_text(int (*cell)(int x, int y)) {
    std::string s;
    for (int y = 0; y < MAP_H; y++) {
        for (int x = 0; x < MAP_W; x++) s += std::to_string(cell(x, y)) + " ";
        s += "\r\n";
    }
    return s;
}

std::string lines_text(const int* v, int n) {
    std::string s;
    for (int i = 0; i < n; i++) s += std::to_string(v[i]) + "\r\n";
    return s;
}

// A floor on row 14 between two walls, the exit on the start cell and, all
// within the screen of an opened editor, two dart crates.
int terrain(int x, int y) {
    if (y == 14 || x == 0 || x == 41) return 1;
    if (x == 5 && y == 13) return -2;
    if (x == 15 && y == 10) return 161;   // fires when its phase reaches 50
    if (x == 16 && y == 10) return 162;
    return 0;
}

// Water and lava painted in the air, where nothing holds them; the phases
// of the two crates.
int upper(int x, int y) {
    if ((x == 8 || x == 9) && y == 5) return -100;
    if (x == 12 && y == 6) return -99;
    if (x == 15 && y == 10) return 49;
    if (x == 16 && y == 10) return 10;
    return 0;
}

struct UserMapFiles {
    std::string terrain, upper, settings, objects;
    bool operator==(const UserMapFiles& o) const {
        return terrain == o.terrain && upper == o.upper && settings == o.settings && objects == o.objects;
    }
};

UserMapFiles map_files(int play_char) {
    int settings[MD_N] = {};
    settings[MD_START_X] = START_X;
    settings[MD_START_Y] = START_Y;
    settings[MD_INIT_LIFE] = 3;
    settings[MD_INIT_BOMB] = 2;
    settings[MD_INIT_ROPE] = 2;
    settings[MD_PLAY_CHAR] = play_char;
    int objects[OBJ_MAX] = {};
    objects[10] = 300 * 10000 + 12 * 100 + 7;                    // gold
    objects[11] = 9 * 10000000 + 314 * 10000 + 12 * 100 + 9;     // a book with 9 uses
    objects[12] = 1 * 10000 + 13 * 100 + 18;                     // a creature
    objects[13] = 408 * 10000 + 8 * 100 + 11;                    // a falling platform
    objects[14] = 456 * 10000 + 9 * 100 + 19;                    // a block
    return {layer_text(terrain), layer_text(upper), lines_text(settings, MD_N), lines_text(objects, OBJ_MAX)};
}

struct OpeningFrame : ::testing::Test {
    HeadlessGame h;
    GameState& g = *h.g;
    int pause_at = -1;   // the counted frame whose pad also presses pause
    int counted = 0;

    void start(int play_char = 0) {
        write(map_files(play_char));
        ASSERT_EQ(h.start(), 0);
    }
    std::string name(char kind) const {
        char buf[32];
        std::snprintf(buf, sizeof buf, "edit/m_%c%02d.txt", kind, MAP);
        return h.path(buf);
    }
    void write(const UserMapFiles& f) {
        write_text(name('m'), f.terrain);
        write_text(name('c'), f.upper);
        write_text(name('d'), f.settings);
        write_text(name('e'), f.objects);
    }
    UserMapFiles read() const {
        return {read_text(name('m')), read_text(name('c')), read_text(name('d')), read_text(name('e'))};
    }

    void step(int pad, int frames = 1) { ASSERT_TRUE(h.step(pad, frames)); }
    void press(int pad) {
        step(pad);
        step(0);
    }
    void choose(int item) {
        ASSERT_EQ(g.scene, SCENE_EDIT_MENU);
        g.ed_menu = item;
        press(PAD_1);
    }
    bool editing() const { return g.scene == SCENE_EDIT_MENU && g.stage == 600 + MAP && g.in_play == 0; }

    // One counted frame. A pause taken is let go of at once, so that the
    // script goes on; after every frame someone must be there: the player,
    // the editor or the pause.
    void counted_frame(int pad) {
        step(pad | (counted == pause_at ? PAD_3 : 0));
        counted++;
        ASSERT_FALSE(g.scene == SCENE_PLAY && g.in_play == 0) << "stage " << g.stage << ", frame " << counted;
        if (g.scene != SCENE_PAUSE) return;
        step(0);
        step(PAD_3);
        ASSERT_FALSE(g.scene == SCENE_PLAY && g.in_play == 0) << "resumed on stage " << g.stage;
    }
    // Three frames of waiting, the trigger, frames until the editor is open
    // (at most limit) and two more; returns the counted frame that opened it,
    // -1 when the editor was open before or is not open after.
    int run_to_editor(int trigger, int limit = 200) {
        if (editing()) return -1;
        counted = 0;
        int opened = -1;
        for (int i = 0; i < limit && (opened < 0 || counted < opened + 3); i++) {
            counted_frame(i == 3 ? trigger : 0);
            if (::testing::Test::HasFatalFailure()) return -1;
            if (i >= 3 && opened < 0 && editing()) opened = counted - 1;
        }
        return editing() ? opened : -1;
    }

    // ---- the ways into the editor, each ending with it open on the map

    // A user-map room with the player standing before a door.
    void enter_room_at(int stage, double x, double y) {
        g.stage = stage;
        g.stage_time = 0;
        g.scene = SCENE_PLAY;
        g.in_play = 1;
        g.my_x = x;
        g.my_y = y;
        step(0, 8);
    }
    void enter_edit_room_at_door() {
        enter_room_at(STAGE_EDIT_ROOM, EDIT_DOOR_X, EDIT_DOOR_Y);
        ASSERT_EQ(g.map[10][12], -600 - MAP);
    }
    int by_door() { return run_to_editor(PAD_UP); }
    // Ending the editor leaves the player before the map's door.
    int by_door_again() {
        choose(0);
        step(0, 8);
        return run_to_editor(PAD_UP);
    }
    int by_exit() {
        choose(8);
        step(0, 8);
        return run_to_editor(PAD_UP);
    }
    // Given up in the pause; then the death lasts long enough for button 1
    // to end the play.
    void give_up() {
        press(PAD_3);
        press(PAD_1);
        step(0, 110);
    }
    int by_game_over() {
        choose(8);
        step(0, 8);
        give_up();
        return run_to_editor(PAD_1);
    }
};

// The ways back into the editor from the editor itself.
typedef int (OpeningFrame::*Way)();
struct WayCase {
    const char* name;
    Way way;
};
const WayCase WAYS_BACK[] = {
    {"test play ended by the exit", &OpeningFrame::by_exit},
    {"test play ended by a game over", &OpeningFrame::by_game_over},
    {"edit door after ending the editor", &OpeningFrame::by_door_again},
};

// One editing session that opens the map by its door, then takes every way
// back into the editor in turn, saving at once each time: the map's four
// files never change, nor does the camera.
TEST_F(OpeningFrame, SavingAtOnceGivesTheFilesBack) {
    start();
    const UserMapFiles painted = read();
    enter_edit_room_at_door();
    auto check = [&](const char* name, int opened) {
        SCOPED_TRACE(name);
        ASSERT_GE(opened, 0);
        EXPECT_EQ(g.cam_x, 304);
        EXPECT_EQ(g.cam_y, 224);
        EXPECT_EQ(g.mcd[8][5], -100);
        EXPECT_EQ(g.mcd[12][6], -99);
        EXPECT_EQ(g.mcd[15][10], 49);
        write({"1\r\n", "2\r\n", "3\r\n", "4\r\n"});   // so that the save must write them
        choose(7);
        EXPECT_TRUE(read() == painted);
        step(0, 5);   // nor does the editor while it stands open
        EXPECT_EQ(g.mcd[15][10], 49);
        EXPECT_EQ(g.cam_y, 224);
    };
    check("edit door", by_door());
    for (const WayCase& w : WAYS_BACK) check(w.name, (this->*w.way)());
}

// A pause pressed in the frame before the opening, in it or in the one
// after it never leaves the game without player and editor. (A game over
// comes with no lives left, when no pause can be taken.)
TEST_F(OpeningFrame, PauseAroundTheOpeningFrame) {
    start();
    enter_edit_room_at_door();
    ASSERT_GE(by_door(), 0);
    for (const WayCase& w : WAYS_BACK) {
        if (w.way == &OpeningFrame::by_game_over) continue;
        pause_at = -1;
        int opening = (this->*w.way)();
        ASSERT_GE(opening, 0) << w.name;
        for (int at = opening - 1; at <= opening + 1; at++) {
            SCOPED_TRACE(std::string(w.name) + ", pause on frame " + std::to_string(at - opening) +
                         " from the opening");
            pause_at = at;
            ASSERT_GE((this->*w.way)(), 0);
        }
    }
}

// ---- the spawn cursor in the opening frame -----------------------------------

// The first frame of a stage, entered as a door enters it, with the cursor
// where the frames before left it.
void first_frame(OpeningFrame& f, int stage, int cursor) {
    f.g.stage = stage;
    f.g.stage_time = 0;
    f.g.scene = SCENE_PLAY;
    f.g.in_play = 1;
    f.g.my_x = START_X;
    f.g.my_y = START_Y;
    f.g.e_next = cursor;
    f.step(0);
}

// The set-up clears the table and moves the cursor on once; the map's
// objects then fill slots 10..14; the first-frame step moves the cursor on
// to a free slot. Opening the map for editing ends with the cursor where a
// test play of the same map has it after its first frame.
TEST_F(OpeningFrame, SpawnCursorTakesTheFirstFrameStep) {
    const struct {
        int before, after;
    } cases[] = {
        {8, 15},    // the step lands on slot 10 and passes over the map's objects
        {9, 15},    // the set-up leaves it on slot 10, in use
        {13, 15},   // the set-up leaves it on slot 14, the last one in use
        {14, 16},   // the step moves it on from a free slot too
        {30, 32},
        {498, 2},   // the set-up wraps it to 1
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE("cursor " + std::to_string(c.before));
        first_frame(*this, 600 + MAP, c.before);
        ASSERT_TRUE(editing());
        EXPECT_EQ(g.e_next, c.after);
        first_frame(*this, 700 + MAP, c.before);
        ASSERT_EQ(g.scene, SCENE_PLAY);
        EXPECT_EQ(g.e_next, c.after);
    }
}

// ---- a debug rebuild during a forced test play --------------------------------

struct RebuildCase {
    const char* name;
    bool from_play_room;
    bool game_over;
};

// The map forces character 3 (index 2) on a player whose own is 1; the P
// key rebuilds the play in its middle; the play's end gives character 1 back.
TEST_F(OpeningFrame, DebugRebuildKeepsTheCharacterToGiveBack) {
    const RebuildCase cases[] = {
        {"from the menu, ended by the exit", false, false},
        {"from the play room, ended by a game over", true, true},
    };
    start(3);
    g.debug_mode = 1;
    enter_edit_room_at_door();
    ASSERT_GE(by_door(), 0);
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        g.mychar = 1;
        if (c.from_play_room) {
            enter_room_at(STAGE_USER_ROOM, PLAY_DOOR_X, PLAY_DOOR_Y);
            step(PAD_UP);
            step(0, 70);
        } else {
            choose(8);
        }
        ASSERT_EQ(g.stage, 700 + MAP);
        ASSERT_EQ(g.mychar, 2);
        step(0, 10);
        g.my_x = START_X + 96;   // moved away: the rebuild puts the player back
        HeadlessSetKey(KEY_P, true);
        step(0);
        HeadlessSetKey(KEY_P, false);
        step(0, 8);
        ASSERT_EQ(g.my_x, START_X);
        ASSERT_EQ(g.mychar, 2);
        if (c.game_over) {
            give_up();
            step(PAD_1);
        } else {
            step(PAD_UP);
            step(0, 70);
        }
        ASSERT_TRUE(editing());
        EXPECT_EQ(g.mychar, 1);
    }
}

}  // namespace
