// Keepers, fairies, character figures and the doll, in their order for one
// slot: the store theft first (it looks at every object), then the hostile
// keepers, the fairies, the fairy's returning shot, the figures, facing the
// player at a post, and the doll.
#include "objects/kinds.h"
#include "game/game.h"
#include "game/state.h"
#include "objects/enemy_parts.h"
#include "objects/keeper_rules.h"
#include "objects/table.h"
#include "platform/platform.h"
#include <cmath>

namespace {

enum { CALM = 0, ACTIVE = 1 };

bool calm(const GameState& g, int k) { return g.econd[k][EC_MODE] == CALM; }
bool active(const GameState& g, int k) { return g.econd[k][EC_MODE] == ACTIVE; }
bool has_hp(const GameState& g, int k) { return g.econd[k][EC_HP] >= 1; }

// Now and then a start in a coin's direction, or a stop.
void wander_step(GameState& g, int k) {
    if (g.etime[k] % 60 == 0 && chance_in(3)) {
        if (coin() == 0) { g.esp_x[k] = 0.5; g.eang[k] = 0; }
        else { g.esp_x[k] = -0.5; g.eang[k] = 2; }
    }
    if (g.etime[k] % 60 == 0 && chance_in(3)) g.esp_x[k] = 0.0;
}

// The player within reach px ahead on the side the fairy faces, at its height.
bool player_ahead(const GameState& g, int k, int ang, double reach) {
    if (g.eang[k] != ang) return false;
    double x1 = ang == 0 ? left_of(g, k) : left_of(g, k) - reach;
    double x2 = ang == 0 ? right_of(g, k) + reach : right_of(g, k);
    return player_in_zone(g, x1, x2, top_of(g, k), bottom_of(g, k));
}

// The calm fairy's leap (or hop, at speed 0) toward the player ahead.
void leap_at_player(GameState& g, int k, double reach, double v) {
    int ang;
    if (player_ahead(g, k, 0, reach)) ang = 0;
    else if (player_ahead(g, k, 2, reach)) ang = 2;
    else return;
    g.esp_x[k] = ang == 0 ? v : 0.0 - v;   // a hop in place stays at +0
    g.eang[k] = ang;
    g.esp_y[k] = -4.0;
    g.econd[k][EC_MODE] = ACTIVE;
}

void fairy_leaper(GameState& g, int k) {
    if (calm(g, k)) {
        if (g.etime[k] % 10 == 0 && std::fabs(g.esp_x[k]) < 0.5) {
            if (g.eang[k] == 0) g.esp_x[k] = 0.5;
            else if (g.eang[k] == 2) g.esp_x[k] = -0.5;
        }
        if (std::fabs(g.esp_x[k]) > 0.5) g.esp_x[k] *= 0.95;
        ledge_turn(g, k);
        leap_at_player(g, k, 128.0, 2.0);
    }
    if (active(g, k) && std::fabs(g.esp_x[k]) > 2.0) g.esp_x[k] *= 0.95;
}

void fairy_kicker(GameState& g, int k) {
    if (!calm(g, k)) return;
    wander_step(g, k);
    leap_at_player(g, k, 128.0, 1.0);
}

// Once active it jumps whenever it stands under open space.
void fairy_jumper(GameState& g, int k) {
    if (calm(g, k)) {
        wander_step(g, k);
        leap_at_player(g, k, 128.0, 2.0);
    }
    if (active(g, k) && solid_at(g, g.e_x[k], g.e_y[k] + 14.0) &&
        !solid_at(g, g.e_x[k], g.e_y[k] - 32.0))
        g.esp_y[k] = -7.0;
}

// Frames 95, 105 and 115 of every 120: a shot that slows down, then returns
// to full speed in its direction of flight.
void fairy_shot(GameState& g, int k) {
    int t = g.etime[k];
    if (!(t % 120 >= 90 && t % 10 == 5 && g.mycd[MC_LIFE] >= 1 && player_near(g, k, 320.0, 96.0)))
        return;
    g.edcd[k] = std::atan2(g.my_y - g.e_y[k], g.my_x - g.e_x[k]);
    double vx = 2.0 * std::cos(g.edcd[k]);
    double vy = 2.0 * std::sin(g.edcd[k]);
    spawn(g, 562, g.e_x[k], g.e_y[k], vx, vy, -0.01 * vx, -0.01 * vy, 0, 3, 3, -10);
    play_se(g, SE_ENEMY_SHOT);
}

void fairy_shooter(GameState& g, int k) {
    if (calm(g, k)) {
        wander_step(g, k);
        leap_at_player(g, k, 228.0, 0.0);
    }
    if (active(g, k)) {
        g.eang[k] = g.e_x[k] < g.my_x ? 0 : 2;
        fairy_shot(g, k);
    }
}

void returning_shot(GameState& g, int k) {
    if (g.etime[k] != 60) return;
    g.eac_x[k] = -g.eac_x[k];
    g.eac_y[k] = -g.eac_y[k];
}

// Wandering (0), running (1); standing (3) and at a post (20) stay put.
void character_figure(GameState& g, int k) {
    if (calm(g, k)) {
        wander_step(g, k);
    } else if (g.eclass[k] <= 89 && active(g, k)) {
        if (g.eang[k] == 0) g.esp_x[k] = 2.0;
        else if (g.eang[k] == 2) g.esp_x[k] = -2.0;
        ledge_turn(g, k);
    }
}

void face_player_at_post(GameState& g, int k) {
    int tens = mode_tens(g, k);
    if ((tens != 2 && tens != 3) || !has_hp(g, k)) return;
    if (g.my_x > g.e_x[k]) g.eang[k] = 0;
    else if (g.my_x < g.e_x[k]) g.eang[k] = 2;
}

// The doll eases to 0.8 px per frame in its facing and every 20 frames takes
// the player's facing.
void doll(GameState& g, int k) {
    double sp = g.esp_x[k];
    if (sp != 0.8 && sp != -0.8) {
        if (g.eang[k] == 0) g.esp_x[k] += (0.8 - sp) * 0.1;
        else if (g.eang[k] == 2) g.esp_x[k] += (-0.8 - sp) * 0.1;
    }
    if (g.etime[k] % 20 == 0 && (g.myang == 0 || g.myang == 2)) g.eang[k] = g.myang;
}

struct CharacterRule {
    int lo, hi;
    bool needs_hp;   // only while EC_HP >= 1
    void (*rule)(GameState&, int);
};

const CharacterRule CHARACTER_RULES[] = {
    {54, 54, true, fairy_leaper},
    {55, 55, true, fairy_kicker},
    {56, 56, true, fairy_jumper},
    {57, 57, true, fairy_shooter},
    {562, 562, false, returning_shot},
    {80, 99, true, character_figure},
};

}  // namespace

void character_rules(GameState& g, int k) {
    if (k < 0 || k >= OBJ_MAX) return;
    theft_test(g, k);
    theft_consequences(g, k);
    hostile_store_keeper(g, k);
    hostile_shrine_keeper(g, k);
    for (const CharacterRule& c : CHARACTER_RULES)
        if (g.eclass[k] >= c.lo && g.eclass[k] <= c.hi && (!c.needs_hp || has_hp(g, k)))
            c.rule(g, k);
    face_player_at_post(g, k);
    if (g.eclass[k] == 348) doll(g, k);
}
