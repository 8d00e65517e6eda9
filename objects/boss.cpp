// The final boss (class 49): a fixed attack cycle of 300 frames of its age.
// Phase 1 fires rings of bullets; below 15 hit points the next cycle starts
// phase 2 with a captured-screen fade, and each cycle then fires one big ball.
#include "objects/kinds.h"
#include "game/game.h"
#include "game/state.h"
#include "objects/enemy_parts.h"
#include "objects/table.h"
#include "platform/platform.h"
#include <cmath>

namespace {

const double DEGREE = 0.01745;

struct RingKind {
    int bullets;
    int step_degrees;
    int cls;
};
// By difficulty: Easy, Normal, Hard, Lunatic.
const RingKind RINGS[4] = {{12, 30, 563}, {18, 20, 563}, {18, 20, 565}, {24, 15, 565}};
const int BIG_BALL_HALF[4] = {32, 48, 64, 80};

// The difficulty as a table index; a value from a damaged settings file
// counts as the nearest one.
int diff_index(const GameState& g) { return g.diff < 0 ? 0 : (g.diff > 3 ? 3 : g.diff); }

bool player_alive(const GameState& g) { return g.mycd[MC_LIFE] >= 1; }

double angle_to_player(const GameState& g, int k) {
    return std::atan2(g.my_y - g.e_y[k], g.my_x - g.e_x[k]);
}

// Within 30 degrees either side of the line to the player, slowing down.
void dash(GameState& g, int k) {
    double a = angle_to_player(g, k) - 0.5235;
    g.edcd[k] = a + RandomUpTo(60) * DEGREE;
    g.esp_x[k] = 3.0 * std::cos(g.edcd[k]);
    g.esp_y[k] = 3.0 * std::sin(g.edcd[k]);
    g.eac_x[k] = -0.01 * g.esp_x[k];
    g.eac_y[k] = -0.01 * g.esp_y[k];
}

// A particle 160 px away in a random direction, speeding up toward the boss.
void charge_particle(GameState& g, int k) {
    double b = RandomUpTo(360) * DEGREE;
    double px = g.e_x[k] + 160.0 * std::cos(b);
    double py = g.e_y[k] + 160.0 * std::sin(b);
    g.edcd[k] = std::atan2(g.e_y[k] - py, g.e_x[k] - px);
    double vx = 0.1 * std::cos(g.edcd[k]);
    double vy = 0.1 * std::sin(g.edcd[k]);
    spawn(g, 602, px, py, vx, vy, 0.8 * vx, 0.8 * vy, 0, 6, 6, -10);
}

void bullet_ring(GameState& g, int k) {
    const RingKind& ring = RINGS[diff_index(g)];
    for (int i = 0; i < ring.bullets; i++) {
        double a = i * ring.step_degrees * DEGREE + g.edcd[k];
        double vx = std::cos(a), vy = std::sin(a);
        spawn(g, ring.cls, g.e_x[k], g.e_y[k], vx, vy, 0.05 * vx, 0.05 * vy, 0, 3, 3, -10);
    }
    play_se(g, SE_ENEMY_SHOT);
}

void phase_change(GameState& g, int k) {
    g.econd[k][EC_SUB] = 1;
    g.fade = 260;
    CaptureDrawTarget(0, 0, 640, 480, g.FadeGraph, 1);
    play_se(g, SE_BOSS_PHASE);
}

void big_ball(GameState& g, int k) {
    int half = BIG_BALL_HALF[diff_index(g)];
    spawn(g, 564, g.e_x[k], g.e_y[k], 1.5 * std::cos(g.edcd[k]), 1.5 * std::sin(g.edcd[k]),
          0.0, 0.0, 0, half, half, 0);
    play_se(g, SE_ENEMY_SHOT);
}

}  // namespace

void boss_rules(GameState& g, int k) {
    if (k < 0 || k >= OBJ_MAX || g.eclass[k] != 49) return;
    int hp = g.econd[k][EC_HP];
    if (hp < 1 || g.econd[k][EC_SUB] < 0 || g.econd[k][EC_SUB] > 1) return;
    int t = g.etime[k];
    int c = t % 300;
    bool alive = player_alive(g);
    if (c == 1) dash(g, k);
    if (c == 60) g.esp_x[k] = g.esp_y[k] = g.eac_x[k] = g.eac_y[k] = 0.0;
    if (c >= 61 && c <= 149 && t % 3 == 1 && alive) charge_particle(g, k);
    if (c == 60 && alive) play_se(g, SE_BOSS_STOP);
    if (c == 200 && alive) g.edcd[k] = angle_to_player(g, k);
    if (t % 6 == 5 && c >= 201 && c <= 298 && alive && hp >= 15 && g.econd[k][EC_SUB] == 0)
        bullet_ring(g, k);
    if (c == 1 && alive && hp < 15 && g.econd[k][EC_SUB] == 0) phase_change(g, k);
    if (c == 210 && alive && hp < 15 && g.econd[k][EC_SUB] == 1) big_ball(g, k);
}
