// The hoppers, the bomber, the leaper and the jumper.
#include "objects/enemy_rules.h"
#include "game/game.h"
#include "game/state.h"
#include "objects/enemy_parts.h"
#include "objects/table.h"
#include "platform/platform.h"

// Now and then a start in a coin's direction at speed v, or a stop; the
// hoppers make both only while no hit sequence runs.
static void ground_wander(GameState& g, int k, double v, bool need_calm) {
    if (g.etime[k] % 60 == 0 && chance_in(3) && (!need_calm || g.econd[k][EC_HIT] == 0)) {
        if (coin() == 0) { g.esp_x[k] = v; g.eang[k] = 0; }
        else { g.esp_x[k] = -v; g.eang[k] = 2; }
    }
    if (g.etime[k] % 60 == 0 && chance_in(3) && (!need_calm || g.econd[k][EC_HIT] == 0))
        g.esp_x[k] = 0.0;
}

// The player ahead on the side it faces: ahead_x px across, from up px above
// its top to its bottom.
static bool player_ahead(const GameState& g, int k, int ang, double ahead_x, double up) {
    if (g.eang[k] != ang) return false;
    double x1 = ang == 0 ? left_of(g, k) : left_of(g, k) - ahead_x;
    double x2 = ang == 0 ? right_of(g, k) + ahead_x : right_of(g, k);
    return player_in_zone(g, x1, x2, top_of(g, k) - up, bottom_of(g, k));
}

static void leap(GameState& g, int k, int ang, double v, double lift) {
    g.esp_x[k] = ang == 0 ? v : -v;
    g.eang[k] = ang;
    g.esp_y[k] = -(RandomUpTo(30) * 0.1) - lift;
    g.econd[k][EC_SUB] = 1;
}

static bool hopper_may_leap(const GameState& g, int k, int ang) {
    return player_ahead(g, k, ang, 128.0, 64.0) && g.etime[k] % 60 == 0 &&
           g.econd[k][EC_HIT] == 0;
}

void hopper_rule(GameState& g, int k) {
    if (g.econd[k][EC_HP] < 1) return;
    if (g.econd[k][EC_SUB] == 0) {
        ground_wander(g, k, 0.4, true);
        if (hopper_may_leap(g, k, 0)) leap(g, k, 0, 2.0, 2.0);
        else if (hopper_may_leap(g, k, 2)) leap(g, k, 2, 2.0, 2.0);
        if (g.esp_y[k] > 0.0 && solid_at(g, g.e_x[k], g.e_y[k] + 22.0)) g.esp_x[k] = 0.0;
    } else if (g.econd[k][EC_SUB] == 1) {
        if (solid_at(g, g.e_x[k], g.e_y[k] + 20.0) && g.esp_y[k] >= 0.0 &&
            g.econd[k][EC_HIT] == 0) {
            g.esp_x[k] = 0.0;
            g.econd[k][EC_SUB] = 0;
        }
    }
}

// Its first hit leaves the armoured hopper a lit bomb of its own size and
// gravity, the fuse counting from 0.
void hopper_bomb_change(GameState& g, int k) {
    int hp = g.econd[k][EC_HP];
    if (hp < 1 || hp > 30) return;
    g.eclass[k] = 308;
    g.etime[k] = 0;
}

// It jumps away from the player on the side it faces and leaves a lit bomb.
static void bomber_flees(GameState& g, int k, int away) {
    leap(g, k, away, 2.0, 3.0);
    spawn(g, 320, g.e_x[k], g.e_y[k], 0.0, 0.0, 0.0, 0.31, 0, 4, 5, 0);
    play_se(g, SE_BOMB_SET);
}

void bomber_rule(GameState& g, int k) {
    if (g.econd[k][EC_SUB] == 0) {
        ground_wander(g, k, 0.5, false);
        if (player_ahead(g, k, 0, 128.0, 0.0) && g.etime[k] % 20 == 0) bomber_flees(g, k, 2);
        else if (player_ahead(g, k, 2, 128.0, 0.0) && g.etime[k] % 20 == 0) bomber_flees(g, k, 0);
    }
    if (g.econd[k][EC_SUB] == 1 && solid_at(g, g.e_x[k], g.e_y[k] + 16.0) && g.esp_y[k] >= 0.0) {
        g.esp_x[k] = 0.0;
        g.econd[k][EC_SUB] = 0;
    }
}

void leaper_rule(GameState& g, int k) {
    if (g.etime[k] % 180 == 100) g.esp_y[k] = -9.0;
}

void jumper_rule(GameState& g, int k) {
    int t = g.etime[k] % 120;
    if (t == 80) {
        if (coin() == 0) { g.eang[k] = 0; g.esp_x[k] = 3.0; }
        else { g.eang[k] = 2; g.esp_x[k] = -3.0; }
        g.esp_y[k] = -4.0;
    }
    if (t == 100) g.esp_x[k] = g.esp_y[k] = 0.0;
}
