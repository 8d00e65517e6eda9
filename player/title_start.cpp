// The title picture before play: the start press, the countdown that puts
// the player into the world, and the attract figure in slot 87.
#include "game/game.h"
#include "game/state.h"
#include "objects/table.h"
#include "player/stretches.h"

enum {
    FIGURE_SLOT = 87, FIGURE_CLASS = 80,
    POSE_FALLING = 87, POSE_HOPPING = 88, POSE_LANDED = 89,
    COUNT_START = 1, COUNT_PLAY = 100, COUNT_MAX = 300,
};

static bool title_waiting(const GameState& g) { return g.in_play == 0 && g.stage == STAGE_TITLE; }

// Any of the eight buttons on its first frame starts the countdown; all
// eight counters are taken so that the press acts nowhere else.
static void start_press(GameState& g) {
    if (!title_waiting(g) || g.start_cnt != 0) return;
    int* keys[8] = {&g.key_r, &g.key_d, &g.key_l, &g.key_u, &g.key1, &g.key2, &g.key3, &g.key4};
    bool pressed = false;
    for (int* k : keys) pressed = pressed || *k == 1;
    if (!pressed) return;
    for (int* k : keys) *k = 2;
    g.start_cnt = COUNT_START;
    play_se(g, SE_POWER_UP);
}

static void countdown(GameState& g) {
    if (g.start_cnt < COUNT_START || g.start_cnt > COUNT_MAX) return;
    g.start_cnt++;
    if (g.start_cnt != COUNT_PLAY) return;
    g.start_cnt = 0;
    g.in_play = 1;
    g.my_x = 32.0;
    g.my_y = 384.0;
    g.esw[FIGURE_SLOT] = 0;
}

static void spawn_figure(GameState& g) {
    if (!title_waiting(g) || g.stage_time != 0) return;
    int s = spawn_fixed(g, FIGURE_SLOT, FIGURE_CLASS, 32.0, 32.0, 0.0, 0.0, 0.0, 0.0, 0, 8, 14);
    if (s < 0) return;
    g.econd[s][EC_HP] = 5;
    g.econd[s][EC_SUB] = POSE_FALLING;
    g.econd[s][EC_MODE] = POSE_FALLING;
}

// The figure is lowered a pixel a frame, hops at 320 and lands; the
// player's position follows it so that the figure stands for the player.
static void move_figure(GameState& g) {
    if (!title_waiting(g)) return;
    const int f = FIGURE_SLOT;
    if (g.stage_time > 0 && g.stage_time < 288) g.e_y[f] += 1.0;
    if (g.stage_time == 320) {
        g.esp_y[f] = -6.0;
        g.eac_y[f] = 0.31;
        play_se(g, SE_JUMP);
        g.econd[f][EC_MODE] = POSE_HOPPING;
    }
    if (g.stage_time == 384) g.econd[f][EC_MODE] = POSE_LANDED;
    g.my_x = g.e_x[f];
    g.my_y = g.e_y[f];
}

void title_start(GameState& g) {
    start_press(g);
    countdown(g);
    spawn_figure(g);
    move_figure(g);
}
