// The two flyers, asleep until the player comes near, and the dasher.
#include "objects/enemy_rules.h"
#include "game/state.h"
#include "objects/enemy_parts.h"
#include "platform/platform.h"

// Beside it or below it, within 128 px.
static bool flyer_wakes(const GameState& g, int k) {
    return g.econd[k][EC_SUB] == 0 &&
           player_in_zone(g, left_of(g, k) - 128.0, right_of(g, k) + 128.0, top_of(g, k),
                          bottom_of(g, k) + 128.0);
}

static void wake(GameState& g, int k, double sp_x) {
    g.esp_x[k] = sp_x;
    g.esp_y[k] = 0.5;
    g.eac_y[k] = 0.0;
    g.eang[k] = 0;
    g.econd[k][EC_SUB] = 1;
}

static void head_across(GameState& g, int k, double v) {
    if (g.my_x > g.e_x[k]) { g.esp_x[k] = v; g.eang[k] = 0; }
    else { g.esp_x[k] = -v; g.eang[k] = 2; }
}

static void head_up_down(GameState& g, int k) {
    g.esp_y[k] = g.my_y < g.e_y[k] ? -0.5 : 0.5;
}

void slow_flyer_rule(GameState& g, int k) {
    if (flyer_wakes(g, k)) wake(g, k, 0.5);
    if (g.econd[k][EC_SUB] != 1) return;
    if (g.etime[k] % 20 == 0 && chance_in(4)) {
        head_across(g, k, 0.5);
        head_up_down(g, k);
    }
}

void fast_flyer_rule(GameState& g, int k) {
    if (flyer_wakes(g, k)) wake(g, k, 1.2);
    if (g.econd[k][EC_SUB] != 1) return;
    if (g.etime[k] % 40 == 0 && chance_in(4)) head_across(g, k, 1.2);
    if (g.etime[k] % 40 == 0) head_up_down(g, k);
}

// Three dashes toward the player in each 120 frames, up or down by a coin,
// then a stop; it bounces off the rows above and below.
void dasher_rule(GameState& g, int k) {
    int t = g.etime[k] % 120;
    if (t == 0 || t == 20 || t == 40) {
        if (g.e_x[k] < g.my_x) { g.esp_x[k] = 2.0; g.eang[k] = 0; }
        else { g.esp_x[k] = -2.0; g.eang[k] = 2; }
        g.esp_y[k] = coin() == 0 ? 2.0 : -2.0;
    }
    if (t == 60) g.esp_x[k] = g.esp_y[k] = 0.0;
    if (solid_at(g, g.e_x[k], g.e_y[k] - 16.0) || solid_at(g, g.e_x[k], g.e_y[k] + 16.0))
        g.esp_y[k] = -g.esp_y[k];
}
