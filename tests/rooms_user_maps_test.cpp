// User maps: the object code, the edit room and the play room, the set-up of
// a map for editing and for a test play, the placed-object defaults, and
// damaged user-map files.
#include "game/state.h"
#include "objects/table.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "rooms/rooms.h"
#include "rooms/user_maps.h"
#include "support/child_outcome.h"
#include "support/game_fixture.h"
#include "support/pad_walk.h"
#include "support/planted_things.h"
#include "rooms/tiles.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace {

// ---- object code ----------------------------------------------------------------

struct CodeCase { int cls, c, r, uses; int code; };

TEST(ObjectCode, EncodeTable) {
    const CodeCase cases[] = {
        {314, 5, 3, 15, 153140305},    // a book with its uses
        {0, 41, 33, 0, 3341},          // class 0 needs no class term
        {599, 41, 33, 99, 995993341},  // the largest code the editor makes
        {305, 5, 12, 0, 3051205},      // u = 0 leaves the use term out
        {0, 0, 0, 0, 0},               // an empty line
        {348, 0, 0, 0, 3480000},
        {2, 7, 0, 3, 30020007},        // uses of any class are written
    };
    auto gp = std::make_unique<GameState>();
    GameState& g = *gp;
    for (const CodeCase& k : cases) {
        g.eclass[20] = k.cls;
        g.e_x[20] = 32 * k.c;
        g.e_y[20] = 32 * k.r;
        g.econd[20][EC_USES] = k.uses;
        EXPECT_EQ(encode_object(g, 20), k.code) << k.cls;
    }
    // the cell is the rounded one: 15 px off the centre is still the cell
    g.e_x[20] = 32 * 4 + 15;
    g.e_y[20] = 32 * 2 - 16;
    g.eclass[20] = 7;
    g.econd[20][EC_USES] = 0;
    EXPECT_EQ(encode_object(g, 20), 70204);
    EXPECT_EQ(encode_object(g, -1), 0);
    EXPECT_EQ(encode_object(g, 500), 0);
}

TEST(ObjectCode, DecodeTable) {
    const CodeCase cases[] = {
        {305, 5, 12, 0, 305 * 10000 + 12 * 100 + 5},
        {314, 2, 4, 9, 9 * 10000000 + 314 * 10000 + 4 * 100 + 2},
        {317, 41, 33, 99, 995993341 - 599 * 10000 + 317 * 10000},
        {0, 41, 33, 0, 3341},
        {5, 3, 1, 0, 50000000 + 50103},  // a use count on a non-book is ignored
    };
    auto gp = std::make_unique<GameState>();
    GameState& g = *gp;
    for (const CodeCase& k : cases) {
        g.esp_x[30] = 4;
        g.eac_y[30] = 1;
        g.econd[30][EC_HP] = 9;
        decode_object(g, 30, k.code);
        EXPECT_EQ(g.esw[30], 1);
        EXPECT_EQ(g.eclass[30], k.cls) << k.code;
        EXPECT_EQ(g.e_x[30], 32 * k.c) << k.code;
        EXPECT_EQ(g.e_y[30], 32 * k.r) << k.code;
        EXPECT_EQ(g.econd[30][EC_USES], k.uses) << k.code;
        EXPECT_EQ(g.econd[30][EC_HP], 0);
        EXPECT_EQ(g.esize_x[30], 1);
        EXPECT_EQ(g.esize_y[30], 1);
        EXPECT_EQ(g.esp_x[30], 0);
        EXPECT_EQ(g.eac_y[30], 0);
        // every code the editor can write comes back as written
        EXPECT_EQ(encode_object(g, 30), k.cls == 5 ? 50103 : k.code);
    }
    // 0 leaves the slot alone; codes no editor writes still fill it safely
    g.esw[31] = 0;
    decode_object(g, 31, 0);
    EXPECT_EQ(g.esw[31], 0);
    for (int v : {-1, -2147483647 - 1, 2147483647, -3140305}) {
        decode_object(g, 31, v);
        EXPECT_EQ(g.esw[31], 1);
        EXPECT_GE(g.eclass[31], -999);
        EXPECT_LE(g.eclass[31], 999);
    }
    decode_object(g, 500, 3341);  // beyond the table: nothing written
}

// ---- rooms and set-up in a private run folder ---------------------------------------

struct UserMapGame : ::testing::Test {
    HeadlessGame h;
    GameState& g = *h.g;
    void SetUp() override { ASSERT_EQ(h.start(), 0); }
    // The set-up of a stage as the play block runs it, without the frame.
    void set_up(int stage) {
        enter_user_map_stage(g, stage);
        g.stage_time = 0;
        stage_setup(g);
        user_map_setup(g);
    }
    void write_map(int n, const std::string& terrain, const std::string& upper, const std::string& settings,
                   const std::string& objects) {
        char name[32];
        const std::pair<char, const std::string*> files[] = {
            {'m', &terrain}, {'c', &upper}, {'d', &settings}, {'e', &objects}};
        for (auto& f : files) {
            if (f.second->empty()) continue;
            std::snprintf(name, sizeof name, "edit/m_%c%02d.txt", f.first, n);
            write_text(h.path(name), *f.second);
        }
    }
};

// 20 settings lines from the given fields (the rest 0).
std::string settings_text(std::initializer_list<std::pair<int, int>> fields) {
    int v[MD_N] = {};
    for (auto& f : fields) v[f.first] = f.second;
    std::string s;
    for (int x : v) s += std::to_string(x) + "\r\n";
    return s;
}

// A layer with the given cells set, the rest 0.
std::string layer_text(std::initializer_list<std::pair<std::pair<int, int>, int>> cells) {
    int m[MAP_W][MAP_H] = {};
    for (auto& c : cells) m[c.first.first][c.first.second] = c.second;
    std::string s;
    for (int y = 0; y < MAP_H; y++) {
        for (int x = 0; x < MAP_W; x++) s += std::to_string(m[x][y]) + " ";
        s += "\r\n";
    }
    return s;
}

TEST_F(UserMapGame, EditRoomDoorsSignsAndSettings) {
    write_map(23, "", "", settings_text({{MD_INIT_LIFE, 42}}), "");
    set_up(STAGE_EDIT_ROOM);
    EXPECT_EQ(g.map[17][12], -542);
    EXPECT_EQ(g.map[14][12], -600);
    EXPECT_EQ(g.map[15][12], -1600);
    EXPECT_EQ(g.map[4][12], -605);
    EXPECT_EQ(g.map[14][9], -606);
    EXPECT_EQ(g.map[4][3], -623);
    EXPECT_EQ(g.map[5][3], -1623);
    EXPECT_EQ(g.m_d[23][MD_INIT_LIFE], 42);
    ASSERT_NE(g.fp_make, nullptr);
}

TEST_F(UserMapGame, PlayRoomFirstAfterStartReadsEverySettingsFile) {
    write_map(4, "", "", settings_text({{MD_INIT_BOMB, 17}}), "");
    set_up(STAGE_USER_ROOM);
    EXPECT_EQ(g.map[2][12], -543);
    EXPECT_EQ(g.map[5][12], -700);
    EXPECT_EQ(g.map[4][12], -1600);
    EXPECT_EQ(g.map[15][12], -705);
    EXPECT_EQ(g.map[14][12], -1605);
    EXPECT_EQ(g.m_d[4][MD_INIT_BOMB], 17);
}

TEST_F(UserMapGame, OpeningForEditLoadsLayersObjectsAndOpensTheMenu) {
    write_map(3, layer_text({{{5, 6}, 27}, {{9, 9}, -2}}), layer_text({{{1, 1}, -100}}), "",
              "0\r\n3140305\r\n");
    g.ed_x = 7;
    g.ed_menu = 5;
    g.in_play = 1;
    set_up(603);
    EXPECT_EQ(g.map[5][6], 27);
    EXPECT_EQ(g.mcd[1][1], -100);
    EXPECT_EQ(g.esw[1], 1);
    EXPECT_EQ(g.eclass[1], 314);
    EXPECT_EQ(g.scene, SCENE_EDIT_MENU);
    EXPECT_EQ(g.ed_menu, 1);
    EXPECT_EQ(g.ed_x, 0);
    EXPECT_EQ(g.in_play, 0);
    EXPECT_EQ(g.cam_x, 304);
    EXPECT_EQ(g.cam_y, 224);
}

TEST_F(UserMapGame, TestPlaySetUpFromSettingsInMemory) {
    std::string objects;
    const int codes[] = {
        300 * 10000 + 12 * 100 + 5,   // gold_100 -> pickup 200
        408 * 10000 + 10 * 100 + 3,   // falling_platform_c
        503 * 10000 + 11 * 100 + 3,   // spike_block_right
        348 * 10000 + 11 * 100 + 4,   // a placed doll
        456 * 10000 + 11 * 100 + 6,   // stop_block
        60 * 10000 + 11 * 100 + 7,    // a class outside the table
        9 * 10000000 + 314 * 10000 + 4 * 100 + 2,
        8 * 10000 + 11 * 100 + 8,     // armoured_hopper
    };
    for (int c : codes) objects += std::to_string(c) + "\r\n";
    // dart shooters 161 and 168, the ends of their codes, between crates 160 and 169
    write_map(6,
              layer_text({{{3, 3}, -2}, {{20, 8}, -2}, {{9, 10}, 160}, {{10, 10}, 161}, {{11, 10}, 168},
                          {{12, 10}, 169}}),
              layer_text({{{9, 10}, 555}, {{10, 10}, 555}, {{12, 10}, 555}}), "", objects);
    g.m_d[6][MD_START_X] = 320;
    g.m_d[6][MD_START_Y] = 256;
    g.m_d[6][MD_INIT_LIFE] = 7;
    g.m_d[6][MD_INIT_BOMB] = 8;
    g.m_d[6][MD_INIT_ROPE] = 9;
    g.m_d[6][MD_INIT_MONEY] = 3000;
    g.m_d[6][MD_INIT_POWER] = 250;
    g.m_d[6][MD_PLAY_CHAR] = 3;
    g.m_d[6][MD_ABILITY_LOCK] = 101;
    g.mychar = 1;
    g.mycd[MC_EXP] = 33;
    HeadlessDrawLogEnable(true);
    HeadlessScriptDraws(HeadlessDrawCount(), {99, 0});  // both ends of the phase draw
    set_up(706);
    EXPECT_EQ(g.my_x, 320);
    EXPECT_EQ(g.my_y, 256);
    EXPECT_EQ(g.cam_x, 320);
    EXPECT_EQ(g.cam_y, 256);
    EXPECT_EQ(g.mycd[MC_LIFE], 7);
    EXPECT_EQ(g.mycd[MC_BOMBS], 8);
    EXPECT_EQ(g.mycd[MC_ROPES], 9);
    EXPECT_EQ(g.mycd[MC_MONEY], 3000);
    EXPECT_EQ(g.mycd[MC_POWER], 250);
    EXPECT_EQ(g.mycd[MC_EXP], 33);
    EXPECT_EQ(g.mychar, 2);
    EXPECT_EQ(g.mychar_save, 1);
    EXPECT_EQ(g.no_jump, 1);
    EXPECT_EQ(g.no_carry, 0);
    EXPECT_EQ(g.no_hang, 1);
    EXPECT_EQ(g.exit_cx, 20);  // the later exit in reading order
    EXPECT_EQ(g.exit_cy, 8);
    // each dart shooter's phase is drawn anew over 0..99, row by row
    ASSERT_EQ(HeadlessDraws().size(), 2u);
    EXPECT_EQ(HeadlessDraws()[0].n, 99);
    EXPECT_EQ(HeadlessDraws()[1].n, 99);
    HeadlessDrawLogEnable(false);
    EXPECT_EQ(g.mcd[10][10], 99);
    EXPECT_EQ(g.mcd[11][10], 0);
    EXPECT_EQ(g.mcd[9][10], 555);  // any other cell keeps the file's value
    EXPECT_EQ(g.mcd[12][10], 555);
    // gold becomes a falling pickup
    EXPECT_EQ(g.eclass[0], 200);
    EXPECT_EQ(g.esize_x[0], 3);
    EXPECT_EQ(g.eac_y[0], 0.31);
    // the thin platform's top is flush with its cell's top
    EXPECT_EQ(g.eclass[1], 408);
    EXPECT_EQ(g.e_y[1] - g.esize_y[1], 32 * 10 - 16);
    EXPECT_EQ(g.eac_x[2], -0.1);
    EXPECT_EQ(g.eac_y[2], 0);
    EXPECT_EQ(g.esize_x[2], 5);
    EXPECT_EQ(g.esize_y[2], 9);
    EXPECT_EQ(g.esize_x[3], 5);
    EXPECT_EQ(g.esize_y[3], 8);
    EXPECT_EQ(g.e_y[4], 32 * 11 - 10);
    EXPECT_EQ(g.esize_y[4], 5);
    EXPECT_EQ(g.eclass[5], 60);
    EXPECT_EQ(g.esize_x[5], 1);
    EXPECT_EQ(g.econd[5][EC_HP], 0);
    EXPECT_EQ(g.econd[6][EC_USES], 9);
    EXPECT_EQ(g.esize_x[6], 12);
    EXPECT_EQ(g.econd[7][EC_HP], 31);
    EXPECT_EQ(g.esw[8], 0);
}

TEST_F(UserMapGame, ForcedCharacterOnlyWithinTheFive) {
    struct Case { int play_char, mychar_before, mychar_after; };
    const Case cases[] = {{0, 2, 2}, {1, 2, 0}, {5, 2, 4}, {6, 2, 2}, {99, 3, 3}, {-4, 1, 1}};
    for (const Case& c : cases) {
        g.mychar = c.mychar_before;
        g.m_d[0][MD_PLAY_CHAR] = c.play_char;
        set_up(700);
        EXPECT_EQ(g.mychar, c.mychar_after) << c.play_char;
        EXPECT_EQ(g.mychar_save, c.mychar_before) << c.play_char;
        EXPECT_EQ(g.esw[4], c.mychar_after == 4 ? 1 : 0) << c.play_char;
        g.mychar = g.mychar_save;
    }
}

TEST_F(UserMapGame, CharacterFiveGetsADollInSlotFour) {
    g.m_d[1][MD_PLAY_CHAR] = 5;
    g.m_d[1][MD_START_X] = 96;
    g.m_d[1][MD_START_Y] = 160;
    set_up(701);
    EXPECT_EQ(g.eclass[4], 348);
    EXPECT_EQ(g.e_x[4], 96);
    EXPECT_EQ(g.e_y[4], 160);
    EXPECT_EQ(g.esize_x[4], 5);
    EXPECT_EQ(g.esize_y[4], 8);
    EXPECT_EQ(g.eac_y[4], 0.31);
    EXPECT_EQ(g.e_next, 5);
}

TEST_F(UserMapGame, LockDigits) {
    struct Case { int lock, jump, carry, hang; };
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {10, 0, 1, 0}, {101, 1, 0, 1},
                          {111, 1, 1, 1}, {2, 0, 0, 0}, {-1, 0, 0, 0}, {1110, 0, 1, 1}};
    for (const Case& c : cases) {
        g.no_jump = g.no_carry = g.no_hang = 0;
        g.m_d[2][MD_ABILITY_LOCK] = c.lock;
        set_up(702);
        EXPECT_EQ(g.no_jump, c.jump) << c.lock;
        EXPECT_EQ(g.no_carry, c.carry) << c.lock;
        EXPECT_EQ(g.no_hang, c.hang) << c.lock;
    }
}

// The placed-object defaults against the table, one class of each row kind.
TEST(PlacedDefaults, ClassTable) {
    struct Case { int cls; double ac_x, ac_y; int sx, sy, hp; double dy; int cls_after; };
    const Case cases[] = {
        {0, 0, 0.31, 8, 6, 1, 0, 0},      {2, 0, -0.1, 7, 6, 1, 0, 2},
        {3, 0, 0.1, 7, 6, 1, 0, 3},       {5, 0, -0.1, 7, 4, 1, 0, 5},
        {8, 0, 0.05, 10, 11, 31, 0, 8},   {12, 0, 0, 13, 10, 31, 0, 12},
        {17, 0, 0, 4, 4, 1, 0, 17},       {16, 0, 0.1, 8, 5, 1, 0, 16},
        {56, 0, 0.31, 8, 13, 4, 0, 56},   {57, 0, 0.31, 8, 13, 3, 0, 57},
        {300, 0, 0.31, 3, 3, 0, 0, 200},  {304, 0, 0.31, 6, 6, 0, 0, 204},
        {334, 0, 0.31, 6, 6, 0, 0, 334},  {339, 0, 0.31, 7, 7, 0, 0, 339},
        {349, 0, 0.31, 8, 8, 0, 0, 349},  {406, 0, 0, 16, 5, 0, -11, 406},
        {418, 0, 0, 16, 4, 0, -12, 418},  {484, 0, 0, 16, 16, 0, 0, 484},
        {456, 0, 0, 16, 5, 0, -10, 456},  {509, 0, -0.1, 9, 5, 0, 0, 509},
        {510, 0, 0.1, 9, 5, 0, 0, 510},   {512, 0.1, 0, 5, 9, 0, 0, 512},
        {19, 0, 0, 1, 1, 0, 0, 19},       {52, 0, 0, 1, 1, 0, 0, 52},
        {320, 0, 0, 1, 1, 0, 0, 320},     {600, 0, 0, 1, 1, 0, 0, 600},
    };
    auto gp = std::make_unique<GameState>();
    GameState& g = *gp;
    int s = 11;
    for (const Case& c : cases) decode_object(g, s++, c.cls * 10000 + 5 * 100 + 3);
    g.mychar = 0;
    placed_object_defaults(g);
    s = 11;
    for (const Case& c : cases) {
        EXPECT_EQ(g.eclass[s], c.cls_after) << c.cls;
        EXPECT_EQ(g.eac_x[s], c.ac_x) << c.cls;
        EXPECT_EQ(g.eac_y[s], c.ac_y) << c.cls;
        EXPECT_EQ(g.esize_x[s], c.sx) << c.cls;
        EXPECT_EQ(g.esize_y[s], c.sy) << c.cls;
        EXPECT_EQ(g.econd[s][EC_HP], c.hp) << c.cls;
        EXPECT_EQ(g.e_y[s], 160 + c.dy) << c.cls;
        s++;
    }
}

// ---- damaged and missing files ------------------------------------------------------------

// A map file that is missing, or a pipe or a folder in its place, ends the
// game with 1 on the frame that reads it, naming the file and why; nothing
// waits on the pipe. Map 5 opened for editing or for a test play reads its
// terrain, upper layer and objects; the editor's Load reads every map's
// settings as well; the last floor reads its room. Each row runs in a child
// with a bound, which ends as the game does: status 1 when its frame ended
// the game with exit code 1.
TEST_F(UserMapGame, MapFileMissingOrNotPlainEndsTheProgramNamingIt) {
    enum Way { EDIT, TEST_PLAY, LOAD, LAST_FLOOR };
    const char* const WAY_NAMES[] = {"opened for editing", "a test play", "the editor's Load", "the last floor"};
    const struct {
        Way way;
        const char* file;
    } rows[] = {
        {EDIT, "edit/m_e05.txt"},      {EDIT, "edit/m_m05.txt"},      {EDIT, "edit/m_c05.txt"},
        {TEST_PLAY, "edit/m_m05.txt"}, {TEST_PLAY, "edit/m_c05.txt"}, {TEST_PLAY, "edit/m_e05.txt"},
        {LOAD, "edit/m_m05.txt"},      {LOAD, "edit/m_c05.txt"},      {LOAD, "edit/m_d05.txt"},
        {LOAD, "edit/m_e05.txt"},      {LAST_FLOOR, "sys/last.txt"},
    };
    const std::string said = h.path("said.txt");
    for (const auto& row : rows)
        for (Planted thing : {Planted::NOTHING, Planted::PIPE, Planted::FOLDER}) {
            SCOPED_TRACE(std::string(planted_name(thing)) + " at " + row.file + ", " + WAY_NAMES[row.way]);
            KeptFile kept(h.path(row.file));
            Outcome out = in_child(said, [&] {
                auto enter = [&](int stage) {
                    enter_user_map_stage(g, stage);
                    g.stage_time = 0;
                    g.scene = SCENE_PLAY;
                    return h.step(0);
                };
                if (row.way == LOAD && !enter(605)) return true;  // map 5 open in the editor first
                if (!plant(thing, kept.path)) return true;
                bool went_on;
                if (row.way == LOAD) {
                    g.ed_menu = 6;
                    went_on = h.step(PAD_1);
                } else {
                    went_on = enter(row.way == EDIT ? 605 : row.way == TEST_PLAY ? 705 : 6 * g.stage_len + 1);
                }
                return went_on || g.exit_code != 1;
            });
            ASSERT_FALSE(out.waited) << "still waiting";
            EXPECT_EQ(out.status, 1);
            EXPECT_EQ(out.said, unreadable_said(row.file, thing));
        }
}

TEST_F(UserMapGame, ShortFilesLeaveTheRestAsItWas) {
    write_map(8, "2 2 2", "-99", settings_text({}), "3341\r\n");
    set_up(608);
    EXPECT_EQ(g.map[2][0], 2);
    EXPECT_EQ(g.map[3][0], 0);   // cleared by the stage set-up, not read
    EXPECT_EQ(g.mcd[0][0], -99);
    EXPECT_EQ(g.eclass[0], 0);
    EXPECT_EQ(g.e_x[0], 41 * 32);
    EXPECT_EQ(g.esw[1], 0);
}

struct Rng {
    std::mt19937_64 gen;
    uint64_t next() { return gen(); }
    int below(int n) { return (int)(gen() % (uint64_t)n); }
};

std::string wild_values(Rng& r, int count) {
    static const char* const words[] = {"0", "-2", "161", "-1623", "-1699", "314", "2147483647",
                                        "-2147483648", "99999999999", "x", "-", "\xEF\xBB\xBF"};
    std::string text;
    int n = r.below(count + 20);
    for (int i = 0; i < n; i++) {
        int k = r.below(4);
        if (k == 0) text += words[r.below(sizeof words / sizeof *words)];
        else if (k == 1) text += std::to_string((int)r.next());
        else text += std::to_string(r.below(2000) - 1000);
        text += r.below(4) ? " " : "\r\n";
    }
    return text;
}

// Damaged files for map 0: opened for editing, every screen visited, test
// played, saved; nothing may reach outside an array (sanitizer build).
TEST_F(UserMapGame, DamagedUserMapNeverCrashes) {
    Rng r{std::mt19937_64(20261214)};
    for (int round = 0; round < 3; round++) {
        write_map(0, wild_values(r, MAP_W * MAP_H), wild_values(r, MAP_W * MAP_H), wild_values(r, MD_N),
                  wild_values(r, OBJ_MAX));
        g.stage = STAGE_EDIT_ROOM;
        g.stage_time = 0;
        g.scene = SCENE_PLAY;
        g.in_play = 1;
        ASSERT_TRUE(h.step(0, 2));
        g.stage = 600;
        g.stage_time = 0;
        ASSERT_TRUE(h.step(0, 2));
        ASSERT_EQ(g.scene, SCENE_EDIT_MENU);
        // the settings screen on values from the file
        g.ed_menu = 5;
        ASSERT_TRUE(h.step(PAD_1, 1));
        ASSERT_EQ(g.scene, 17);
        for (int k = 0; k < 10; k++) {
            ASSERT_TRUE(h.step(PAD_DOWN, 1));
            ASSERT_TRUE(h.step(PAD_RIGHT, 1));
            ASSERT_TRUE(h.step(PAD_LEFT, 1));
        }
        ASSERT_TRUE(h.step(PAD_2, 1));
        // the painting screens and palettes with any code in the hand
        for (int scene : {3, 4, 5, 6}) {
            g.scene = scene;
            g.ed_chip = (int)r.next();
            g.ed_chip2 = (int)r.next();
            ASSERT_TRUE(h.step(PAD_RIGHT | PAD_DOWN | PAD_1, 3));
            ASSERT_TRUE(h.step(PAD_LEFT | PAD_2 | PAD_3, 2));
        }
        // the object screen with a hand taken from a damaged object
        g.scene = SCENE_EDIT_MENU;
        g.ed_menu = 3;
        ASSERT_TRUE(h.step(PAD_1, 1));
        for (int k = 0; k < 6; k++) {
            ASSERT_TRUE(h.step(PAD_2, 1));
            g.ed_x = r.below(MAP_W);
            g.ed_y = r.below(MAP_H);
            if (k == 3) g.ed_obj = (int)r.next();
            ASSERT_TRUE(h.step(PAD_1, 1));
            ASSERT_TRUE(h.step(0, 1));
        }
        g.ed_last = (int)r.next();
        g.scene = 9;
        ASSERT_TRUE(h.step(PAD_UP, 2));
        g.scene = 7;
        ASSERT_TRUE(h.step(PAD_3, 1));
        ASSERT_TRUE(h.step(PAD_LEFT | PAD_UP, 3));
        g.scene = SCENE_EDIT_MENU;
        g.ed_menu = 7;   // save
        ASSERT_TRUE(h.step(PAD_1, 1));
        ASSERT_TRUE(h.step(0, 1));
        g.m_d[0][MD_PLAY_CHAR] = (int)r.next();
        g.ed_menu = 8;   // test play
        ASSERT_TRUE(h.step(PAD_1, 1));
        ASSERT_GE(g.mychar, 0);
        ASSERT_LE(g.mychar, 4);
        for (int k = 0; k < 20; k++) ASSERT_TRUE(h.step((int)(r.next() & 0x7F), 3));
        g.mychar = g.mychar_save;
        g.scene = SCENE_PLAY;
    }
}

// ---- the maps as shipped ---------------------------------------------------------

// Every shipped map, set up for play from its files: the start and the exit
// stand on the same row, right on the floor.
TEST_F(UserMapGame, ShippedMapsStartAndExitOnTheFloor) {
    set_up(STAGE_EDIT_ROOM);  // reads the 24 settings files
    for (int n = 0; n < MD_MAPS; n++) {
        SCOPED_TRACE(n);
        set_up(700 + n);
        EXPECT_EQ(g.map[g.exit_cx][g.exit_cy], -2);
        EXPECT_TRUE(tile_solid(g.map[g.exit_cx][g.exit_cy + 1]));
        EXPECT_EQ(g.my_y, 32.0 * g.exit_cy);
        EXPECT_LE(g.map[cell_of(g.my_x)][g.exit_cy], 0);
        EXPECT_TRUE(tile_solid(g.map[cell_of(g.my_x)][g.exit_cy + 1]));
        g.mychar = g.mychar_save;
    }
}

// An untouched shipped map played from the play room's first door: the
// player walks from the start to the exit without a jump, and up there ends
// the play, in the editor on that map.
TEST(ShippedMaps, CrossedOnFootFromTheStartToTheExit) {
    HeadlessGame game;
    PadWalk walk{game};
    GameState& g = *game.g;
    ASSERT_NO_FATAL_FAILURE(walk.begin());
    ASSERT_NO_FATAL_FAILURE(walk.walk_to(1));
    for (int i = 0; i < 600 && g.my_cy != 4; i++) ASSERT_TRUE(game.step(PAD_UP));  // the ladder
    ASSERT_TRUE(game.step(PAD_2 | PAD_RIGHT));                                   // off it at the top floor
    ASSERT_NO_FATAL_FAILURE(walk.walk_to(4));
    ASSERT_NO_FATAL_FAILURE(walk.enter(STAGE_USER_ROOM));
    ASSERT_NO_FATAL_FAILURE(walk.walk_to(5));
    ASSERT_NO_FATAL_FAILURE(walk.enter(700));
    EXPECT_EQ(g.my_cx, 2);
    EXPECT_EQ(g.my_cy, 32);
    ASSERT_NO_FATAL_FAILURE(walk.walk_to(39));
    EXPECT_EQ(g.my_cy, 32);
    ASSERT_NO_FATAL_FAILURE(walk.enter(600));
    EXPECT_EQ(g.scene, SCENE_EDIT_MENU);
    EXPECT_EQ(g.mycd[MC_LIFE], 4);  // unhurt
}

}  // namespace
