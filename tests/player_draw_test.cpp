// The player's drawing and the title, banners and start fade, read from the
// call log. Image handles are numbered so the log names the cell drawn.
#include "render/render.h"
#include "support/player_fixture.h"

namespace {

// Draw extends PlayerTest with fixed image handles, so every expected log line names the exact
// cell drawn. The pose table calls name_images again after each place.
class Draw : public PlayerTest {
protected:
    // The base SetUp runs first so the state that g() returns exists before any handle is written
    // into it.
    void SetUp() override {
        PlayerTest::SetUp();
        name_images();
    }
    // Handles: ChipGraph[i] 1000 + i, EGraph 2000 + i, EtcGraph 3000 + i,
    // MyTGraph 4000 + i, Num1Graph 5000 + i, WGraph 6000 + i.
    void name_images() {
        // Each array gets its own block of a thousand. For example, h=1080 is ChipGraph[80] and
        // h=1031 is ChipGraph[31].
        for (int i = 0; i < 120; i++) g().ChipGraph[i] = 1000 + i;
        for (int i = 0; i < 84; i++) g().EGraph[i] = 2000 + i;
        for (int i = 0; i < 32; i++) g().EtcGraph[i] = 3000 + i;
        for (int i = 0; i < 32; i++) g().MyTGraph[i] = 4000 + i;
        for (int i = 0; i < 10; i++) g().Num1Graph[i] = 5000 + i;
        for (int i = 0; i < 50; i++) g().WGraph[i] = 6000 + i;
        // These single images sit outside every array block. The fade's capture logs h=7200 and
        // the glide circle logs h=7300.
        g().TitleGraph = 7100;
        g().FadeGraph = 7200;
        g().MahouGraph = 7300;
    }
    // The player standing at (320, 384), camera on it: screen (320, 240).
    std::vector<std::string> drawn_player() {
        // With the camera on the player, the body's corner lands at (304, 224), which is 16 pixels
        // left of and above the screen point.
        g().cam_x = 320.0;
        g().cam_y = 384.0;
        // Clearing the log first makes the returned list hold only the calls made by this one
        // draw_player.
        HeadlessLogClear();
        draw_player(g());
        return HeadlessLog();
    }
    // This is a whole-line match, so a line with the same call but a different handle or position
    // does not count.
    static bool has(const std::vector<std::string>& log, const std::string& line) {
        for (const std::string& l : log)
            if (l == line) return true;
        return false;
    }
};

TEST_F(Draw, NothingBeforePlay) {
    // The glide value is set to show that no layer is drawn at all while in_play is 0.
    g().in_play = 0;
    g().mycd[MC_GLIDE] = 5;
    EXPECT_TRUE(drawn_player().empty());
}

// Each case sets every field that can pick a pose. For example, mytime 21 while walking gives
// h=4011, which is MyTGraph[8 + 3]. Invulnerability 10 hides the body at mytime 2 but shows it at
// 3.
TEST_F(Draw, PosesByFirstRule) {
    struct Case {
        double sp_x, sp_y, ac_y;
        int climb, state, life, key_d, key_u, scene, mytime, invuln;
        std::string body;
        const char* what;
    } cases[] = {
        {0, 0, 0.31, 0, 0, 5, 0, 0, 0, 0, 0, "DrawImage 304 224 h=4014", "standing"},
        {2.5, 0, 0.31, 0, 0, 5, 0, 0, 0, 21, 0, "DrawImage 304 224 h=4011", "walking, cell 8 + 3"},
        {0, -3, 0.31, 0, 0, 5, 0, 0, 0, 0, 0, "DrawImage 304 224 h=4014", "jumping"},
        {0, 1.5, 0, 1, 0, 0, 0, 0, 0, 14, 0, "DrawImage 304 224 h=4002", "climbing even when dead"},
        {0, 0, 0, 1, 0, 5, 0, 0, 0, 14, 0, "DrawImage 304 224 h=4000", "climbing still"},
        {0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, "DrawImage 304 224 h=3000", "hanging"},
        {0, 0, 0.31, 0, 1600, 0, 0, 0, 0, 0, 0, "DrawImage 304 224 h=3003", "dead"},
        {0, 0, 0.31, 0, 1005, 5, 0, 0, 0, 0, 0, "DrawImage 304 224 h=3003", "dazed"},
        {0, 0, 0.31, 0, 1004, 5, 0, 0, 0, 0, 0, "DrawImage 304 224 h=4014", "not yet dazed"},
        {0, 0, 0, 0, 2000, 5, 0, 0, 0, 7, 0, "DrawImage 304 224 h=4001", "door"},
        {0, 0, 0.31, 0, 0, 5, 3, 0, 0, 0, 0, "DrawImage 304 224 h=3001", "crouching"},
        {0, 0, 0.31, 0, 0, 5, 3, 0, 1, 0, 0, "DrawImage 304 224 h=4014", "down in the pause"},
        {0, 0, 0.31, 0, 0, 5, 0, 3, 0, 0, 0, "DrawImage 304 224 h=3002", "looking up"},
        {0, 0, 0.31, 0, 0, 5, 0, 0, 0, 3, 10, "DrawImage 304 224 h=4014", "blink shown"},
        {0, 0, 0.31, 0, 0, 5, 0, 0, 0, 2, 10, "", "blink hidden"},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        name_images();
        g().mysp_x = c.sp_x;
        g().mysp_y = c.sp_y;
        g().myac_y = c.ac_y;
        g().mycd[MC_CLIMB] = c.climb;
        g().mycd[MC_STATE] = c.state;
        g().mycd[MC_LIFE] = c.life;
        g().key_d = c.key_d;
        g().key_u = c.key_u;
        g().scene = c.scene;
        g().mytime = c.mytime;
        g().mycd[MC_INVULN] = c.invuln;
        std::vector<std::string> log = drawn_player();
        std::vector<std::string> bodies;
        // rfind with position 0 tests for a prefix. Only the lines drawn at the body's corner are
        // kept, so held things and stars drawn elsewhere do not affect the pose check.
        for (const std::string& l : log)
            if (l.rfind("DrawImage 304 224", 0) == 0) bodies.push_back(l);
        // An empty body string means the case expects no body line at all.
        if (c.body.empty()) EXPECT_TRUE(bodies.empty()) << c.what;
        else EXPECT_EQ(bodies, std::vector<std::string>{c.body}) << c.what;
    }
}

// Facing right, a held 314 draws at (312, 228), then tag cell 1031, then one Num1Graph digit per
// figure of the use count. For example, 25 logs h=5002 at x 334 and h=5005 at x 339, five pixels
// apart.
TEST_F(Draw, HeldThingTagAndUsesByFacing) {
    g().mycd[MC_HELD] = 314;
    g().mycd[MC_HELD_PRICE] = 300;
    g().mycd[MC_HELD_USES] = 25;
    g().mycd[MC_INVULN] = 10;  // blink: the body alone is left out
    std::vector<std::string> right = drawn_player();
    EXPECT_EQ(right, (std::vector<std::string>{
                         "SetBlending 0 255", "DrawImage 312 228 h=1080", "DrawImage 312 228 h=1031",
                         "DrawImageRotoZoom 334 250 scale=1.0000 angle=0.0000 h=5002 mirror=0",
                         "DrawImageRotoZoom 339 250 scale=1.0000 angle=0.0000 h=5005 mirror=0"}));
    // With myang 2 everything shifts 16 pixels left. A use count of 100 gives three digits at x
    // 318, 323 and 328.
    g().myang = 2;
    g().mycd[MC_HELD_USES] = 100;
    std::vector<std::string> left = drawn_player();
    EXPECT_TRUE(has(left, "DrawImageMirrored 296 228 h=1080"));
    EXPECT_TRUE(has(left, "DrawImage 296 228 h=1031"));
    EXPECT_TRUE(has(left, "DrawImageRotoZoom 318 250 scale=1.0000 angle=0.0000 h=5001 mirror=0"));
    EXPECT_TRUE(has(left, "DrawImageRotoZoom 323 250 scale=1.0000 angle=0.0000 h=5000 mirror=0"));
    EXPECT_TRUE(has(left, "DrawImageRotoZoom 328 250 scale=1.0000 angle=0.0000 h=5000 mirror=0"));
    // a key turns plain facing left and mirrored facing right
    g().mycd[MC_HELD] = 324;
    // The chained assignment clears both the price and the use count, so no tag or digits should
    // appear for the key.
    g().mycd[MC_HELD_PRICE] = g().mycd[MC_HELD_USES] = 0;
    g().stage_time = 45;
    EXPECT_TRUE(has(drawn_player(), "DrawImage 296 228 h=2066"));
    g().myang = 0;
    EXPECT_TRUE(has(drawn_player(), "DrawImageMirrored 312 228 h=2066"));
}

TEST_F(Draw, LitBombFlashes) {
    struct Case {
        int t, cell;
    } cases[] = {{0, 12}, {9, 12}, {10, 11}, {20, 12}, {119, 11}, {120, 12}, {121, 12}, {123, 11}, {126, 12}, {-1, 11}};
    // The fuse values cover both sides of each change, including -1, and each one must show either
    // cell 11 or cell 12.
    for (const Case& c : cases) {
        g().mycd[MC_HELD] = 320;
        g().mycd[MC_HELD_TIME] = c.t;
        // to_string builds the expected ChipGraph handle, 1000 + cell.
        EXPECT_TRUE(has(drawn_player(), "DrawImage 312 228 h=" + std::to_string(1000 + c.cell))) << c.t;
    }
}

TEST_F(Draw, DoorFadeAndGlideCircle) {
    // Door state 2010 makes the draw open with blend mode 1 at 215 rather than the plain 0 at 255.
    g().mycd[MC_STATE] = 2010;
    g().myac_y = 0.0;
    EXPECT_EQ(drawn_player().front(), "SetBlending 1 215");
    g().mycd[MC_STATE] = 0;
    g().myac_y = 0.31;
    g().mycd[MC_GLIDE] = 10;
    // The speed is built from the same sum that the glide test compares against. The circle then
    // appears only when it matches exactly, as 0.8 shows below.
    g().mysp_y = 0.31 + 0.5;
    g().key2 = 10;
    std::vector<std::string> log = drawn_player();
    EXPECT_EQ(log[0], "SetBlending 2 255");
    EXPECT_EQ(log[1], "DrawImageRotoZoom 320 240 scale=0.5000 angle=1.0470 h=7300 mirror=0");
    g().mysp_y = 0.8;  // not the glide's exact speed
    EXPECT_EQ(drawn_player().front(), "SetBlending 0 255");
}

// Where a rule draws more than once, the layers in their order: the glide's
// circle under a carried character's stars and figure under the body; a
// dazed body's stars under it; a held hopper bomb's cell, its flash, then
// the tag and the use count over it.
TEST_F(Draw, LayersInTheirOrder) {
    // The carried character's figure comes from MyFGraph, so h=8008 is MyFGraph[8].
    for (int i = 0; i < 32; i++) g().MyFGraph[i] = 8000 + i;
    struct Case {
        const char* what;
        int ang, glide, held, held_hp, held_time, price, uses, state;
        std::vector<std::string> want;
    } cases[] = {
        {"gliding with a dazed character, facing left", 2, 10, 382, 3, 1000, 0, 0, 0,
         {"SetBlending 2 255", "DrawImageRotoZoom 320 240 scale=0.5000 angle=1.0470 h=7300 mirror=0",
          "SetBlending 0 255", "DrawImage 308 200 h=2006", "DrawImageMirrored 308 216 h=8008",
          "DrawImageMirrored 304 224 h=4014"}},
        {"dazed", 0, 0, 0, 0, 0, 0, 0, 1045,
         {"SetBlending 0 255", "DrawImage 304 208 h=2004", "DrawImage 304 224 h=3003"}},
        {"a hopper bomb bought, flashing", 0, 0, 308, 0, 6, 300, 7, 0,
         {"SetBlending 0 255", "DrawImage 304 224 h=4014", "DrawImage 312 228 h=2028",
          "SetBlending 2 100", "DrawImage 312 228 h=2028", "SetBlending 0 255",
          "DrawImage 312 228 h=1031",
          "DrawImageRotoZoom 334 250 scale=1.0000 angle=0.0000 h=5007 mirror=0"}},
    };
    // Nothing resets the state between these cases, so each pass sets every field the cases vary,
    // one after another.
    for (const Case& c : cases) {
        g().myang = c.ang;
        g().stage_time = 45;
        g().mycd[MC_GLIDE] = c.glide;
        g().myac_y = 0.31;
        // For gliding cases the speed and key2 reproduce the exact glide trigger from
        // DoorFadeAndGlideCircle. Otherwise both are zeroed.
        g().mysp_y = c.glide ? g().myac_y + 0.5 : 0.0;
        g().key2 = c.glide ? 10 : 0;
        g().mycd[MC_HELD] = c.held;
        g().mycd[MC_HELD_HP] = c.held_hp;
        g().mycd[MC_HELD_TIME] = c.held_time;
        g().mycd[MC_HELD_PRICE] = c.price;
        g().mycd[MC_HELD_USES] = c.uses;
        g().mycd[MC_STATE] = c.state;
        EXPECT_EQ(drawn_player(), c.want) << c.what;
    }
}

// Title reuses the Draw handles and reads the log of draw_title_and_banners alone.
class Title : public Draw {
protected:
    std::vector<std::string> drawn_title() {
        HeadlessLogClear();
        draw_title_and_banners(g());
        return HeadlessLog();
    }
    // The prompt is WGraph[33] drawn at (320, 350) at scale 1.
    bool prompt() { return has(drawn_title(), "DrawImageRotoZoom 320 350 scale=1.0000 angle=0.0000 h=6033 mirror=0"); }
};

TEST_F(Title, PromptBlinks) {
    g().in_play = 0;
    g().stage = 0;
    struct Case {
        int stage_time, start_cnt;
        bool shown;
    } cases[] = {{0, 0, true},  {29, 0, true},  {30, 0, false}, {59, 0, false}, {60, 0, true},
                 {30, 2, true}, {30, 3, false}, {30, 5, false}, {0, 6, true},   {0, 9, false}};
    for (const Case& c : cases) {
        g().stage_time = c.stage_time;
        g().start_cnt = c.start_cnt;
        EXPECT_EQ(prompt(), c.shown) << c.stage_time << " " << c.start_cnt;
    }
    // Once in_play is set, the title draws nothing at all.
    g().in_play = 1;
    EXPECT_TRUE(drawn_title().empty());
}

TEST_F(Title, Banners) {
    struct Case {
        int life, state, scene;
        bool over, paused;
    } cases[] = {{0, 1500, 0, true, false},  {0, 1900, 0, true, false}, {0, 1499, 0, false, false},
                 {1, 1600, 0, false, false}, {3, 0, 1, false, true}};
    for (const Case& c : cases) {
        g().mycd[MC_LIFE] = c.life;
        g().mycd[MC_STATE] = c.state;
        g().scene = c.scene;
        std::vector<std::string> log = drawn_title();
        EXPECT_EQ(has(log, "DrawImageRotoZoom 320 150 scale=2.0000 angle=0.0000 h=6000 mirror=0"), c.over);
        EXPECT_EQ(has(log, "DrawImageRotoZoom 320 144 scale=2.0000 angle=0.0000 h=6026 mirror=0"), c.paused);
        EXPECT_EQ(has(log, "DrawImageRotoZoom 290 272 scale=1.0000 angle=0.0000 h=1022 mirror=0"),
                  c.over || c.paused);
        EXPECT_EQ(has(log, "DrawImageRotoZoom 380 304 scale=1.0000 angle=0.0000 h=6030 mirror=0"), c.paused);
    }
}

TEST_F(Title, StartFade) {
    g().in_play = 0;
    g().stage = 0;
    // With ticks 0 on the title, the fade paints black, captures the screen into FadeGraph and
    // draws it back at 260. It also leaves fade at 260.
    g().ticks = 0;
    HeadlessLogClear();
    draw_fade(g());
    EXPECT_EQ(HeadlessLog(), (std::vector<std::string>{
                                 "SetBlending 0 255", "DrawRectangle 0 0 640 480 col=010101 fill=1",
                                 "CaptureDrawTarget 0 0 640 480 h=7200", "SetBlending 1 260",
                                 "DrawImage 0 0 h=7200"}));
    EXPECT_EQ(g().fade, 260);
    g().ticks = 1;
    g().fade = 10;
    HeadlessLogClear();
    draw_fade(g());
    // At fade 10 two calls are logged, while at 9 none are, so 10 is the lowest value that still
    // draws.
    EXPECT_EQ(HeadlessLog().size(), 2u);
    g().fade = 9;
    HeadlessLogClear();
    draw_fade(g());
    EXPECT_TRUE(HeadlessLog().empty());
}

}  // namespace
