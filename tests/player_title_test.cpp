// The title start: the figure, the start press and the countdown; the
// music choice.
#include "game/game.h"
#include "game/music.h"
#include "player/player.h"
#include "player/stretches.h"
#include "support/game_fixture.h"
#include "support/player_fixture.h"

namespace {

TEST(TitleStart, PlayBegins98FramesAfterThePress) {
    HeadlessGame game;
    ASSERT_EQ(game.start(), 0);
    GameState& g = *game.g;
    ASSERT_TRUE(game.step(0));  // the title room's first frame
    EXPECT_EQ(g.esw[87], 1);
    EXPECT_EQ(g.eclass[87], 80);
    EXPECT_EQ(g.econd[87][EC_MODE], 87);
    EXPECT_EQ(g.econd[87][EC_HP], 5);
    ASSERT_TRUE(game.step(0, 20));
    EXPECT_DOUBLE_EQ(g.e_y[87], 32.0 + 20.0);  // lowered a pixel a frame
    EXPECT_DOUBLE_EQ(g.my_y, g.e_y[87]);
    HeadlessLogEnable(true);
    HeadlessLogClear();
    ASSERT_TRUE(game.step(PAD_3));  // the press frame
    EXPECT_EQ(g.start_cnt, 2);
    EXPECT_EQ(g.key3, 2);           // taken by the start
    EXPECT_EQ(g.scene, SCENE_PLAY); // so no pause
    std::string power_up = "StartSound h=" + std::to_string(g.SeSound[SE_POWER_UP]) + " ";
    bool heard = false;
    for (const std::string& l : HeadlessLog()) heard = heard || l.rfind(power_up, 0) == 0;
    EXPECT_TRUE(heard);
    HeadlessLogEnable(false);
    int frames = 0;
    while (g.in_play == 0 && frames < 200) {
        ASSERT_TRUE(game.step(PAD_1));  // further presses do nothing
        frames++;
    }
    EXPECT_EQ(frames, 98);
    EXPECT_EQ(g.start_cnt, 0);
    EXPECT_EQ(g.esw[87], 0);
    // placed at (32, 384) at rest; the update of that frame ran its first fall step
    EXPECT_EQ(g.my_x, 32.0);
    EXPECT_DOUBLE_EQ(g.my_y, 384.0 + 0.31);
}

TEST(TitleStart, PressOnTheFirstFrame) {
    auto g = std::make_unique<GameState>();
    g->key4 = 1;
    g->key_l = 5;
    title_start(*g);
    EXPECT_EQ(g->start_cnt, 2);
    EXPECT_EQ(g->esw[87], 1);
    EXPECT_EQ(g->key4, 2);
    EXPECT_EQ(g->key_l, 2);
    EXPECT_EQ(g->key_r, 2);  // all eight are set
    // held buttons only do not start it
    g = std::make_unique<GameState>();
    g->key1 = 2;
    g->key_u = 9;
    title_start(*g);
    EXPECT_EQ(g->start_cnt, 0);
}

// The figure is lowered a pixel a frame in frames 1 to 287, so it comes to
// rest at 319; it hops at 320 and takes the landed pose at 384.
TEST(TitleStart, FigureWalksHopsAndLands) {
    struct Case {
        int stage_time;
        double y, sp_y, ac_y;
        int mode;
    } cases[] = {
        {1, 33, 0, 0, 87},   {287, 33, 0, 0, 87}, {288, 32, 0, 0, 87},   {319, 32, 0, 0, 87},
        {320, 32, -6, 0.31, 88}, {321, 32, 0, 0, 87}, {383, 32, 0, 0, 87}, {384, 32, 0, 0, 89},
    };
    for (const Case& c : cases) {
        auto g = std::make_unique<GameState>();
        title_start(*g);  // the spawn frame lowers nothing
        ASSERT_EQ(g->e_y[87], 32.0);
        g->stage_time = c.stage_time;
        title_start(*g);
        EXPECT_EQ(g->e_y[87], c.y) << c.stage_time;
        EXPECT_EQ(g->my_y, c.y) << c.stage_time;
        EXPECT_EQ(g->esp_y[87], c.sp_y) << c.stage_time;
        EXPECT_EQ(g->eac_y[87], c.ac_y) << c.stage_time;
        EXPECT_EQ(g->econd[87][EC_MODE], c.mode) << c.stage_time;
    }
    // only before play, only in the title room
    for (int in_play : {1, 0}) {
        auto g = std::make_unique<GameState>();
        title_start(*g);
        g->in_play = in_play;
        g->stage = in_play == 1 ? STAGE_TITLE : STAGE_OPTIONS;
        g->stage_time = 100;
        title_start(*g);
        EXPECT_EQ(g->e_y[87], 32.0) << in_play;
    }
}

class Music : public PlayerTest {};

TEST_F(Music, Choice) {
    struct Case {
        int stage, stage_time, life, under;
        const char* track;  // prefix of the file started, or "" for none
        bool playing;       // a track still plays
    } cases[] = {
        {1, 121, 5, 0, "bgm/floor", false},   {1, 1, 5, 0, "bgm/floor", false},
        {1, 120, 5, 0, "", false},            {1, 122, 5, 0, "", false},
        {1, 121, 5, -2, "", false},           {1, 121, 0, 0, "", false},
        {150, 241, 1, 0, "bgm/floor", false}, {199, 121, 5, 0, "bgm/floor", false},
        {200, 121, 5, 0, "", false},          {699, 121, 5, 0, "", false},
        {700, 121, 5, 0, "bgm/floor", false}, {799, 121, 5, 0, "bgm/floor", false},
        {800, 121, 5, 0, "", false},          {705, 1, 1, -2, "bgm/floor", false},
        {705, 1, 0, 0, "", false},            {1, 121, 5, 0, "", true},
        {705, 121, 5, 0, "", true},           {0, 121, 5, 0, "", false},
        {-1, 121, 5, 0, "", false},           {-999, 121, 5, 0, "", false},
        {25, 1, 0, 0, "bgm/last.mid", false}, {25, 1, 5, 0, "bgm/last.mid", true},
        {25, 121, 1, 0, "bgm/last.mid", false}, {25, 241, 5, -2, "bgm/last.mid", false},
        {25, 121, 5, 0, "", true},            {25, 121, 0, 0, "", false},
        {25, 120, 5, 0, "", false},           {25, 2, 5, 0, "", false},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, c.stage);
        g().stage_time = c.stage_time;
        g().mycd[MC_LIFE] = c.life;
        g().map[10][12] = c.under;
        HaltMusic();
        if (c.playing) {
            ASSERT_EQ(StartMusicFile(RUN_DIR "/" TITLE_TRACK, 1), 0);
        }
        ASSERT_EQ(IsMusicPlaying() != 0, c.playing);
        HeadlessLogClear();
        choose_music(g());
        std::vector<std::string> halts = log_lines("HaltMusic");
        std::vector<std::string> starts = log_lines("StartMusicFile ");
        if (*c.track == '\0') {
            EXPECT_TRUE(starts.empty()) << c.stage << " " << c.stage_time;
            EXPECT_TRUE(halts.empty()) << c.stage << " " << c.stage_time;
            continue;
        }
        ASSERT_EQ(starts.size(), 1u) << c.stage << " " << c.stage_time;
        EXPECT_EQ(halts.size(), 1u);
        EXPECT_EQ(starts[0].rfind(std::string("StartMusicFile ") + c.track, 0), 0u) << starts[0];
    }
}

TEST_F(Music, FloorTracksComeFromThePool) {
    std::vector<int> seen(51, 0);
    for (int i = 0; i < 400; i++) {
        place(320.0, 384.0, 3);
        g().stage_time = 1;
        HeadlessLogClear();
        choose_music(g());
        std::vector<std::string> starts = log_lines("StartMusicFile bgm/floor");
        ASSERT_EQ(starts.size(), 1u);
        int n = std::stoi(starts[0].substr(std::string("StartMusicFile bgm/floor").size(), 2));
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 50);
        seen[n]++;
    }
    EXPECT_GT(seen[0] + seen[50], 0);  // both ends of the draw reachable
    // One draw over 0..50, its answer naming the file: both ends and a middle.
    for (int answer : {0, 50, 37}) {
        place(320.0, 384.0, 3);
        g().stage_time = 1;
        HeadlessDrawLogEnable(true);
        HeadlessScriptDraws(HeadlessDrawCount(), {answer});
        HeadlessLogClear();
        choose_music(g());
        ASSERT_EQ(HeadlessDraws().size(), 1u);
        EXPECT_EQ(HeadlessDraws()[0].n, 50);
        EXPECT_EQ(log_lines("StartMusicFile "),
                  std::vector<std::string>{std::string("StartMusicFile ") + floor_track(answer)});
        HaltMusic();
    }
    HeadlessDrawLogEnable(false);
}

TEST_F(Music, CursorMovesOnTheFirstFrame) {
    place(320.0, 384.0, 1);
    g().stage_time = 0;
    g().e_next = 30;
    g().esw[31] = 1;
    music_and_title_start(g());
    EXPECT_EQ(g().e_next, 32);
    g().stage_time = 1;
    music_and_title_start(g());
    EXPECT_EQ(g().e_next, 32);
}

}  // namespace
