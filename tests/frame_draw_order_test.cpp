// The order of a real frame's drawing, with the player standing among
// things on a sign: the back tiles, the player, the objects, the front
// tiles, the glows, the HUD and the text bar follow one another whole, and
// where the player and a thing overlap the picture shows the thing.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "editor/editor.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "render/render.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

namespace {

using Log = std::vector<std::string>;
using Stretch = void (*)(GameState&);

// The frame's drawing stretches in their order.
const Stretch STRETCHES[] = {
    draw_back_and_features, draw_player,  draw_objects,        draw_front_tiles,
    draw_glows_and_arrows,  draw_hud,     draw_result_panel,   draw_option_and_record_panels,
    draw_text_bars,         draw_title_and_banners, draw_editor_screens, draw_fade,
};
enum { BACK, PLAYER, OBJECTS, FRONT, GLOWS, HUD, RESULT, PANELS, BARS, TITLE, EDITOR, FADE, N };

struct DrawOrder : ::testing::Test {
    HeadlessGame game;
    GameState& g() { return *game.g; }

    // The practice stage on a plain floor (row 13), the player standing at
    // (320, 384) on a sign with the camera on it; a figure and a stone where
    // she stands, an effect's glow above her.
    void SetUp() override {
        ASSERT_EQ(game.start(), 0);
        GameState& s = g();
        s.in_play = 1;
        s.scene = SCENE_PLAY;
        s.stage = STAGE_PRACTICE;
        s.stage_time = 0;
        ASSERT_TRUE(game.step(0));  // the stage's set-up
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) s.map[x][y] = s.mcd[x][y] = 0;
        for (int x = 0; x < MAP_W; x++) s.map[x][13] = 1;
        s.map[10][12] = -1051;
        for (int i = 0; i < OBJ_MAX; i++) s.esw[i] = 0;
        put(20, 81, 322, 384, 8, 14);  // a figure standing, friendly
        put(21, 325, 318, 391, 8, 7);  // a stone at her feet
        put(22, 600, 320, 300, 4, 4);  // a burst's glow
        s.etime[22] = 3;
        s.my_x = 320;
        s.my_y = 384;
        s.mysp_x = s.mysp_y = 0;
        s.myac_y = 0.31;
        s.mycd[MC_LIFE] = 3;
        s.mycd[MC_INVULN] = s.mycd[MC_STATE] = 0;
        s.cam_x = 320;
        s.cam_y = 384;
        s.fade = 0;
    }
    void put(int slot, int cls, double x, double y, int hx, int hy) {
        GameState& s = g();
        s.esw[slot] = 1;
        s.eclass[slot] = cls;
        s.e_x[slot] = x;
        s.e_y[slot] = y;
        s.esp_x[slot] = s.esp_y[slot] = s.eac_x[slot] = 0;
        s.eac_y[slot] = 0.31;
        s.eang[slot] = 2;
        s.etime[slot] = 10;
        s.esize_x[slot] = hx;
        s.esize_y[slot] = hy;
        for (int k = 0; k < ECOND_N; k++) s.econd[slot][k] = 0;
        s.econd[slot][EC_HP] = 5;
        s.econd[slot][EC_MODE] = 20;
    }
    // One stretch drawn alone on a cleared buffer, as the frame left the state.
    Log alone(int k, std::vector<unsigned char>* rgb = nullptr) {
        ClearDrawTarget();
        HeadlessLogEnable(true);
        HeadlessLogClear();
        STRETCHES[k](g());
        HeadlessLogEnable(false);
        if (rgb) *rgb = frame_rgb();
        return HeadlessLog();
    }
};

bool lit(const std::vector<unsigned char>& rgb, size_t p) {
    return rgb[3 * p] || rgb[3 * p + 1] || rgb[3 * p + 2];
}

bool same(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, size_t p) {
    return a[3 * p] == b[3 * p] && a[3 * p + 1] == b[3 * p + 1] && a[3 * p + 2] == b[3 * p + 2];
}

TEST_F(DrawOrder, StretchesFollowOneAnotherWholeAndThingsCoverThePlayer) {
    Log frame = game.logged_step(0);
    std::vector<unsigned char> picture = frame_rgb();
    GameState& s = g();
    ASSERT_EQ(s.sign_code, -1051);
    ASSERT_EQ(s.esw[20] + s.esw[21] + s.esw[22], 3);
    s.ticks -= 1;  // as the drawing saw it, before the frame end

    Log want;
    std::vector<unsigned char> rgb[N];
    for (int k = 0; k < N; k++) {
        Log part = alone(k, &rgb[k]);
        int draws = 0;
        for (const std::string& l : part) draws += l.rfind("Draw", 0) == 0;
        bool seen = k == BACK || k == PLAYER || k == OBJECTS || k == FRONT || k == GLOWS || k == HUD || k == BARS;
        EXPECT_EQ(draws > 0, seen) << "stretch " << k;
        want.insert(want.end(), part.begin(), part.end());
    }
    want.insert(want.end(), {"SetDrawTint 255 255 255", "PresentFrame"});
    EXPECT_EQ(frame, want);

    // Where the player's body and a thing overlap and nothing later covers
    // them, the frame shows the thing.
    int shared = 0, differing = 0, wrong = 0;
    for (size_t p = 0; p < (size_t)640 * 480; p++) {
        if (!lit(rgb[PLAYER], p) || !lit(rgb[OBJECTS], p)) continue;
        bool covered = false;
        for (int k = FRONT; k < N; k++) covered = covered || lit(rgb[k], p);
        if (covered) continue;
        shared++;
        differing += !same(rgb[PLAYER], rgb[OBJECTS], p);
        wrong += !same(picture, rgb[OBJECTS], p);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(shared, 40);
    EXPECT_GE(differing, 20);
}

}  // namespace
