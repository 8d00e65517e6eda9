// Screen-space pictures near the end of the frame: the title logo with its
// blinking start prompt, the game-over and pause banners, and the fade
// overlay that opens the program and shows the boss's screen copy.
#include "game/state.h"
#include "platform/platform.h"
#include "render/render.h"

namespace {

// A picture centred at (x, y) at the given scale, upright and transparent.
void centred(int x, int y, double scale, int handle) {
    DrawImageRotoZoom(x, y, scale, 0.0, handle, 1, 0);
}

bool prompt_visible(const GameState& g) {
    if (g.start_cnt >= 1 && g.start_cnt <= 100) return (g.start_cnt / 3) % 2 == 0;
    return (g.stage_time / 30) % 2 == 0;
}

void title_logo(const GameState& g) {
    if (g.stage != STAGE_TITLE || g.in_play != 0) return;
    SetBlending(1, 255);
    centred(320, 140, 1.0, g.TitleGraph);
    if (prompt_visible(g)) centred(320, 350, 1.0, g.WGraph[33]);
}

// A row of a word, the colon picture and a second word.
void banner_row(const GameState& g, int y, int left_word, int right_word) {
    centred(220, y, 1.0, g.WGraph[left_word]);
    centred(290, y, 1.0, g.ChipGraph[22]);
    centred(380, y, 1.0, g.WGraph[right_word]);
}

// Drawn with whatever blend the earlier steps of the frame left.
void game_over_banner(const GameState& g) {
    int st = g.mycd[MC_STATE];
    if (g.mycd[MC_LIFE] > 0 || st < 1500 || st > 1900) return;
    centred(320, 150, 2.0, g.WGraph[0]);
    banner_row(g, 272, 28, 29);
}

void pause_banner(const GameState& g) {
    if (g.scene != SCENE_PAUSE) return;
    SetBlending(1, 255);
    centred(320, 144, 2.0, g.WGraph[26]);
    banner_row(g, 272, 28, 29);
    banner_row(g, 304, 27, 30);
}

}  // namespace

void draw_title_and_banners(GameState& g) {
    title_logo(g);
    game_over_banner(g);
    pause_banner(g);
}

// The very first frame is covered with near-black (black is the transparent
// colour of the overlay) and captured; the capture then fades out as the
// closing rules lower fade.
void draw_fade(GameState& g) {
    if (g.in_play == 0 && g.stage == STAGE_TITLE && g.ticks == 0) {
        SetBlending(0, 255);
        DrawRectangle(0, 0, 640, 480, PackColor(1, 1, 1), 1);
        g.fade = 260;
        CaptureDrawTarget(0, 0, 640, 480, g.FadeGraph, 1);
    }
    if (g.fade < 10) return;
    SetBlending(1, g.fade);
    DrawImage(0, 0, g.FadeGraph, 1);
}
