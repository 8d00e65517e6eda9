// The music of a test play, through real frames on a shipped user map: the
// test play stops what plays, draws a floor track on its second frame, and
// gives the title track back when it ends, at its exit or by a game over;
// the editor then starts nothing of its own.
#include "game/music.h"
#include "rooms/tiles.h"
#include "support/editor_fixture.h"

namespace {

struct TestPlayMusic : EditorTest {
    // The music calls of a log, in order.
    static std::vector<std::string> music(const std::vector<std::string>& log) {
        std::vector<std::string> out;
        for (const std::string& l : log)
            if (l == "HaltMusic" || l.rfind("StartMusicFile ", 0) == 0) out.push_back(l);
        return out;
    }
    std::vector<std::string> music_of_frame(int pad) { return music(h.logged_step(pad)); }

    // Map 3 as shipped, loaded with its settings (item 6), then played (item
    // 8); every draw of the next frame answers the top of its range, so the
    // first floor track is the pool's last.
    void start_test_play() {
        choose(6);
        ASSERT_GE(g.m_d[3][MD_INIT_LIFE], 1);
        g.ed_menu = 8;
        EXPECT_EQ(music_of_frame(PAD_1), std::vector<std::string>{"HaltMusic"});
        ASSERT_EQ(g.stage, 703);
        HeadlessScriptDraws(HeadlessDrawCount(), std::vector<int>(200, 1000));
        EXPECT_EQ(music_of_frame(0),
                  (std::vector<std::string>{"HaltMusic", "StartMusicFile bgm/floor50.mid"}));
        ASSERT_EQ(g.stage_time, 2);
    }
    int exit_column() {
        for (int c = 0; c < MAP_W; c++)
            for (int r = 0; r < MAP_H; r++)
                if (g.map[c][r] == TILE_EXIT) return c;
        return -1;
    }
    // Frames with the pad held until the stage changes; the music calls of
    // the frame in which it changed.
    std::vector<std::string> music_when_stage_changes(int pad, int most) {
        int before = g.stage;
        std::vector<std::string> calls;
        for (int i = 0; i < most && g.stage == before; i++) calls = music_of_frame(pad);
        EXPECT_NE(g.stage, before);
        return calls;
    }
    // Back in the editor on map 3, where two minutes of frames start no music.
    void expect_editor_keeps_the_title_track() {
        EXPECT_EQ(g.stage, 603);
        EXPECT_EQ(g.scene, SCENE_EDIT_MENU);
        HeadlessLogEnable(true);
        HeadlessLogClear();
        step(0, 241);
        EXPECT_TRUE(music(HeadlessLog()).empty());
    }
};

const std::vector<std::string> TITLE_AGAIN = {"HaltMusic", "StartMusicFile " TITLE_TRACK};

TEST_F(TestPlayMusic, TheExitGivesTheTitleTrackBack) {
    start_test_play();
    int c = exit_column();
    ASSERT_GT(c, 0);
    for (int i = 0; i < 900 && g.my_cx != c; i++) step(PAD_RIGHT);
    step(0, 12);
    ASSERT_EQ(g.my_cx, c);
    ASSERT_EQ(g.stage, 703);
    step(PAD_UP);
    EXPECT_EQ(music_when_stage_changes(0, 80), TITLE_AGAIN);
    expect_editor_keeps_the_title_track();
}

TEST_F(TestPlayMusic, AGameOverGivesTheTitleTrackBack) {
    start_test_play();
    step(PAD_3);  // pause
    ASSERT_EQ(g.scene, SCENE_PAUSE);
    EXPECT_EQ(music_of_frame(PAD_1), std::vector<std::string>{"HaltMusic"});  // given up: death
    ASSERT_LE(g.mycd[MC_LIFE], 0);
    for (int i = 0; i < 200 && g.mycd[MC_STATE] < 1600; i++) step(0);
    EXPECT_EQ(music_when_stage_changes(PAD_1, 1), TITLE_AGAIN);
    expect_editor_keeps_the_title_track();
}

}  // namespace
