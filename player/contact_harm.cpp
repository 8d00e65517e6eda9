// What hurts the player among the objects it touches: creatures (and the
// stomp), spikes, beams, the dart's push, things in flight and enemy shots,
// with the shield that turns some of them away.
#include "game/game.h"
#include "game/int_steps.h"
#include "game/state.h"
#include "objects/hits.h"
#include "objects/table.h"
#include "player/contact_rules.h"
#include "player/stretches.h"

enum {
    LEAPER = 13, JUMPER = 14, DOLL_FLYING = 148, THROWN_ROPE = 121, ARROW_FLYING = 126,
    BIG_BALL = 564, SHIELD_DIGIT = 5,
};

void wound(GameState& g, int lives) {
    g.mycd[MC_INVULN] = 60;
    g.mycd[MC_CLIMB] = 0;
    g.myac_y = 0.31;
    g.mycd[MC_LIFE] = add_clamped(g.mycd[MC_LIFE], -lives);  // a user map may start far below 0
}

void hurt_player(GameState& g, int lives) {
    wound(g, lives);
    play_se(g, SE_HURT);
}

void lay_down(GameState& g) {
    g.mycd[MC_STATE] = 1000;
    g.mysize_x = 8;
    g.mysize_y = 5;
}

void knock_down(GameState& g) {
    if (g.mycd[MC_STATE] < 1500) lay_down(g);
}

// The shield turns away what comes at the player's front; where the thing
// is does not matter, only its direction.
static bool shield_front(const GameState& g, int s) {
    if (equip_digit(g, SHIELD_DIGIT) == 0) return false;
    return (g.myang == 0 && g.esp_x[s] < 0.0) || (g.myang == 2 && g.esp_x[s] > 0.0);
}

// Landing on a creature's head bounces the player off it and starts its
// hit sequence; the sword makes the stomp take two.
static void stomp(GameState& g, int s) {
    g.my_y = g.e_y[s] - g.esize_y[s] - g.mysize_y;
    g.mysp_y = -6.0;
    hit_creature_upgraded(g, s, 1);
}

void creature_contact(GameState& g, int s) {
    int tens = (g.econd[s][EC_MODE] / 10) % 10;
    if (g.mycd[MC_INVULN] != 0 || g.mycd[MC_LIFE] < 1 || g.mycd[MC_STATE] > 999) return;
    if (g.econd[s][EC_HURT] != 0 || tens == 2 || tens == 3) return;
    int c = g.eclass[s];
    if (g.my_y < g.e_y[s]) {
        if (c == LEAPER || c == JUMPER) hurt_player(g, 1);
        else if (g.econd[s][EC_HIT] == 0) stomp(g, s);
    } else if (g.my_y > g.e_y[s]) {
        hurt_player(g, 1);
    }
    if (g.mycd[MC_LIFE] <= 0 && g.mycd[MC_STATE] < 1500) {
        hurt_player(g, 0);
        knock_down(g);
        g.mysp_y = 0.0;
    }
}

static void spike_hit(GameState& g) {
    hurt_player(g, 10);
    g.mysp_y = 0.0;
    knock_down(g);
}

// Up spikes catch a player above them that falls fast or that they rise
// into; down spikes one below them that rises fast or that they fall onto.
void spike_contact(GameState& g, int s) {
    if (g.mycd[MC_INVULN] != 0) return;
    int c = g.eclass[s];
    bool up = c == 501 || c == 510;
    if (up && g.my_y < g.e_y[s] && (g.mysp_y > 4.0 || g.esp_y[s] < -0.5)) spike_hit(g);
    if (!up && g.my_y > g.e_y[s] && (g.mysp_y < -3.0 || g.esp_y[s] > 1.0)) spike_hit(g);
}

// A beam hurts once it has grown to at least 3 x 3 and throws the player
// along its way.
void beam_contact(GameState& g, int s) {
    if (g.mycd[MC_INVULN] != 0 || g.esize_x[s] < 3 || g.esize_y[s] < 3) return;
    hurt_player(g, 10);
    switch (g.eclass[s]) {
    case 505: g.mysp_x = 5.0; g.mysp_y = -4.0; break;
    case 506: g.mysp_x = -5.0; g.mysp_y = -4.0; break;
    case 507: g.mysp_x = 0.0; g.mysp_y = 0.0; break;
    default: g.mysp_x = 0.2 * (g.my_x - g.e_x[s]); g.mysp_y = -8.0; break;
    }
    knock_down(g);
}

// The dart pushes without harm and ends a glide's slow fall. It does not
// end a knock-down or a death: such a player is pushed and stays down.
void dart_contact(GameState& g, int s) {
    if (g.mycd[MC_INVULN] != 0 || g.mycd[MC_LIFE] < 1) return;
    g.mysp_x = g.my_x - g.e_x[s];
    g.mysp_y = 0.5 * (g.my_y - g.e_y[s]);
    if (g.mycd[MC_GLIDE] >= 1 && g.mycd[MC_GLIDE] <= 500) g.mycd[MC_GLIDE] = 300;
    if (g.mycd[MC_STATE] < 1000) g.mycd[MC_STATE] = 1;
    remove_object(g, s);
    play_se(g, SE_BUBBLE);
}

// A thing in flight hurts once it is 12 frames old and fast; the doll and
// a thrown rope never do.
void flying_contact(GameState& g, int s) {
    int c = g.eclass[s];
    if (g.mycd[MC_INVULN] != 0 || g.etime[s] < 12 || c == DOLL_FLYING || c == THROWN_ROPE) return;
    bool fast = g.esp_x[s] >= 2.0 || g.esp_x[s] <= -2.0 || g.esp_y[s] >= 4.0 || g.esp_y[s] <= -4.0;
    if (!fast) return;
    if (shield_front(g, s)) {
        g.e_x[s] += g.myang == 0 ? g.mysp_x + 2.0 : g.mysp_x - 2.0;
        g.esp_x[s] = -g.esp_x[s];
        play_se(g, SE_GUARD);
        return;
    }
    wound(g, 2);
    g.mysp_x = g.my_x <= g.e_x[s] ? -6.0 : 6.0;
    g.mysp_y = -2.0;
    if (c == ARROW_FLYING) remove_object(g, s);
    knock_down(g);
    play_se(g, SE_HURT);
}

// Enemy shots: the big ball hurts and stays; the shield breaks the others
// into a spark, or they hurt and vanish.
void shot_contact(GameState& g, int s) {
    if (g.mycd[MC_INVULN] != 0) return;
    if (g.eclass[s] == BIG_BALL) {
        hurt_player(g, 1);
    } else if (shield_front(g, s)) {
        remove_object(g, s);
        spawn_spark(g, s);
        play_se(g, SE_GUARD);
    } else {
        hurt_player(g, 1);
        remove_object(g, s);
    }
}
