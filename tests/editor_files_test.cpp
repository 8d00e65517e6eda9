// The map editor and its files: save and load, a save that fails, test
// play and the way back, the edit room's doors and the end of editing.
#include "game/state.h"
#include "objects/table.h"
#include <cstring>
#include <filesystem>
#include <string>
#include "support/editor_fixture.h"
#include "support/save_faults.h"
#include <gtest/gtest.h>

namespace {

// ---- load, save, test play, the way out --------------------------------------------------

// Every line of a written layer: 42 numbers each followed by one space.
void expect_layer_layout(const std::string& text) {
    int lines = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find("\r\n", pos);
        ASSERT_NE(end, std::string::npos);
        std::string line = text.substr(pos, end - pos);
        int values = 0;
        for (size_t i = 0; i < line.size(); i++) values += line[i] == ' ';
        EXPECT_EQ(values, 42);
        EXPECT_EQ(line.back(), ' ');
        lines++;
        pos = end + 2;
    }
    EXPECT_EQ(lines, 34);
}

int count_lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST_F(EditorTest, SaveAndLoadRoundTrip) {
    for (int s = 0; s < OBJ_MAX; s++) g.esw[s] = 0;
    g.map[7][7] = 153;
    g.map[41][33] = -5;
    g.mcd[2][2] = -99;
    g.m_d[3][MD_INIT_LIFE] = 12;
    g.m_d[17][MD_SPARE] = 4;   // every map's settings are written
    g.m_d[3][0] = -7;          // unused fields are kept
    g.scene = 7;
    g.e_next = 11;
    g.ed_obj = 316;
    g.ed_x = 41;
    g.ed_y = 33;
    press(PAD_1);
    for (int i = 0; i < 3; i++) press(PAD_UP);   // 13 uses
    press(PAD_1);
    g.ed_obj = 0;
    g.ed_x = 0;
    g.ed_y = 0;
    press(PAD_1);   // class 0 at (0, 0): an empty line
    g.scene = SCENE_EDIT_MENU;
    choose(7);
    EXPECT_FALSE(std::filesystem::exists(h.path("edit/m_m03.txt.tmp")));
    expect_layer_layout(file("edit/m_m03.txt"));
    expect_layer_layout(file("edit/m_c03.txt"));
    EXPECT_EQ(count_lines(file("edit/m_d03.txt")), 20);
    EXPECT_EQ(count_lines(file("edit/m_e03.txt")), 500);
    EXPECT_NE(file("edit/m_d17.txt").find("\n4\r\n"), std::string::npos);
    std::string objects = file("edit/m_e03.txt");
    std::string eleven_free;
    for (int i = 0; i < 11; i++) eleven_free += "0\r\n";
    EXPECT_EQ(objects.substr(0, eleven_free.size()), eleven_free);
    EXPECT_NE(objects.find("\n133163341\r\n"), std::string::npos);   // 13 uses, class 316, (41, 33)

    // everything changed in memory comes back from the files
    g.map[7][7] = 0;
    g.map[41][33] = 0;
    g.mcd[2][2] = 0;
    g.m_d[3][MD_INIT_LIFE] = 1;
    g.m_d[17][MD_SPARE] = 0;
    g.esw[11] = 0;
    g.econd[11][EC_USES] = 0;
    g.esw[12] = 0;
    g.esw[40] = 1;   // placed since the save: loading frees nothing
    choose(6);
    EXPECT_EQ(g.map[7][7], 153);
    EXPECT_EQ(g.map[41][33], -5);
    EXPECT_EQ(g.mcd[2][2], -99);
    EXPECT_EQ(g.m_d[3][MD_INIT_LIFE], 12);
    EXPECT_EQ(g.m_d[3][0], -7);
    EXPECT_EQ(g.m_d[17][MD_SPARE], 4);
    EXPECT_EQ(g.esw[11], 1);
    EXPECT_EQ(g.eclass[11], 316);
    EXPECT_EQ(g.econd[11][EC_USES], 13);
    EXPECT_EQ(g.esw[12], 0);   // class 0 at (0, 0) is not loaded back
    EXPECT_EQ(g.esw[40], 1);
    for (int s = 0; s < OBJ_MAX; s++) ASSERT_EQ(g.s_get[s], 0);
}

TEST_F(EditorTest, ASaveThatCannotBeWrittenEndsTheProgram) {
    std::filesystem::remove(h.path("edit/m_e03.txt"));
    std::filesystem::create_directory(h.path("edit/m_e03.txt"));
    g.ed_menu = 7;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(h.step(PAD_1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot write edit/m_e03.txt: Is a directory\n");
    EXPECT_EQ(g.exit_code, 1);
}

// The last file of the save fails, after all the others are written.
TEST(EditorSave, AFailureInTheLastFileKeepsTheWholeOldMapAndSaysWhy) {
    for (const SaveFault& fault : SAVE_FAULTS) {
        SCOPED_TRACE(fault.name);
        HeadlessGame h;
        ASSERT_EQ(h.start(), 0);
        GameState& g = *h.g;
        g.stage = 603;
        g.stage_time = 0;
        ASSERT_TRUE(h.step(0));
        ASSERT_EQ(g.scene, SCENE_EDIT_MENU);
        std::string tmp = h.path("edit/m_e03.txt.tmp");
        PlantedFault planted(fault, tmp);
        auto before = map_files(h);
        change_every_kind(g);
        g.ed_menu = 7;
        testing::internal::CaptureStderr();
        bool went_on = h.step(PAD_1);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(went_on);
        EXPECT_EQ(g.exit_code, 1);
        std::string named = std::string("edit/m_e03.txt") + (fault.names_temporary ? ".tmp" : "");
        EXPECT_EQ(said, "cannot write " + named + ": " + std::strerror(fault.error) + "\n");
        // byte for byte; no temporary file of the save is left beside them
        EXPECT_EQ(map_files(h), before);
        EXPECT_FALSE(std::filesystem::is_symlink(tmp));
    }
}

TEST_F(EditorTest, SaveWritesEveryFileAndReplacesLeftoverTemporaryFiles) {
    // left by a save killed before its renames: never loaded, gone after the next save
    write_text(h.path("edit/m_m03.txt.tmp"), "7 7 7");
    write_text(h.path("edit/m_d05.txt.tmp"), "9\r\n9\r\n");
    choose(6);
    EXPECT_NE(g.map[0][0], 7);
    EXPECT_NE(g.m_d[5][0], 9);
    change_every_kind(g);
    choose(7);
    auto files = map_files(h);
    for (const auto& [name, text] : files) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    EXPECT_NE(files["m_m03.txt"].find(" 153 "), std::string::npos);
    EXPECT_NE(files["m_c03.txt"].find(" -99 "), std::string::npos);
    for (int k = 0; k < MD_MAPS; k++) {
        char name[16];
        std::snprintf(name, sizeof name, "m_d%02d.txt", k);
        EXPECT_NE(files[name].find("\n" + std::to_string(1000 + k) + "\r\n"), std::string::npos) << name;
    }
    EXPECT_NE(files["m_e03.txt"].find("\n3160305\r\n"), std::string::npos);
}

// A map whose start cell is its exit, standing on a floor.
void write_exit_map(HeadlessGame& h) {
    std::string layer;
    for (int y = 0; y < MAP_H; y++) {
        for (int x = 0; x < MAP_W; x++) layer += (y == 11 ? "2 " : (x == 5 && y == 10) ? "-2 " : "0 ");
        layer += "\r\n";
    }
    write_text(h.path("edit/m_m03.txt"), layer);
    write_text(h.path("edit/m_e03.txt"), "0\r\n");
}

TEST_F(EditorTest, TestPlayAndBackKeepsSettingsNotLayers) {
    write_exit_map(h);
    g.m_d[3][MD_START_X] = 160;
    g.m_d[3][MD_START_Y] = 320;
    g.m_d[3][MD_INIT_LIFE] = 9;     // unsaved settings are played and kept
    g.m_d[3][MD_PLAY_CHAR] = 3;
    g.mychar = 0;
    g.map[20][5] = 27;              // unsaved terrain is not played
    g.ed_menu = 8;
    HeadlessLogClear();
    step(PAD_1);
    EXPECT_EQ(g.stage, 703);
    EXPECT_EQ(g.scene, SCENE_PLAY);
    EXPECT_EQ(g.in_play, 1);
    EXPECT_EQ(g.mycd[MC_LIFE], 9);
    EXPECT_EQ(g.mychar, 2);
    EXPECT_EQ(g.map[20][5], 0);
    bool halted = false;
    for (const std::string& l : HeadlessLog()) halted |= l == "HaltMusic";
    EXPECT_TRUE(halted);
    step(0, 10);
    step(PAD_UP, 3);
    step(0, 70);
    EXPECT_EQ(g.stage, 603);
    EXPECT_EQ(g.scene, SCENE_EDIT_MENU);
    EXPECT_EQ(g.in_play, 0);
    EXPECT_EQ(g.mychar, 0);
    EXPECT_EQ(g.m_d[3][MD_INIT_LIFE], 9);
    EXPECT_EQ(g.map[20][5], 0);
    EXPECT_EQ(g.ed_menu, 1);
}

TEST_F(EditorTest, EditRoomDoorOpensTheEditorAndEndingReturnsBeforeIt) {
    // the door of map 7 (column 12, row 9) in the edit room
    g.stage = STAGE_EDIT_ROOM;
    g.stage_time = 0;
    g.scene = SCENE_PLAY;
    g.in_play = 1;
    g.my_x = 384;
    g.my_y = 288;
    step(0, 30);
    ASSERT_EQ(g.map[12][9], -607);
    step(PAD_UP, 3);
    step(0, 70);
    EXPECT_EQ(g.stage, 607);
    EXPECT_EQ(g.scene, SCENE_EDIT_MENU);
    EXPECT_EQ(g.in_play, 0);
    g.m_d[7][MD_INIT_LIFE] = 77;   // unsaved: dropped when the room reads the files
    g.mycd[MC_HELD] = 325;
    g.myeq[2] = 1;
    choose(0);
    EXPECT_EQ(g.stage, STAGE_EDIT_ROOM);
    EXPECT_EQ(g.scene, SCENE_PLAY);
    EXPECT_EQ(g.in_play, 1);
    EXPECT_EQ(g.mycd[MC_HELD], 0);
    EXPECT_EQ(g.myeq[2], 0);
    EXPECT_NE(g.m_d[7][MD_INIT_LIFE], 77);
    EXPECT_EQ(cell_of(g.my_x), 12);
    EXPECT_EQ(cell_of(g.my_y), 9);
}

}  // namespace
