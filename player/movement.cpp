// The horizontal step and what it runs into among the objects: frozen
// objects and solid blocks, side spikes, the kicking fairy, creatures;
// picking things up and placing a bomb.
#include "game/game.h"
#include "game/state.h"
#include "objects/table.h"
#include "player/contact_rules.h"
#include "player/stretches.h"

enum { FAIRY_KICKER = 55, LIT_BOMB = 320, HOPPER_BOMB = 308, LIT_BOMB_FLYING = 120 };

// The ridden object's x speed moves the player after its own step, so it never builds up in
// mysp_x.
void horizontal_step(GameState& g) {
    g.my_x0 = g.my_x;
    g.mysp_x += g.myac_x;
    g.my_x += g.mysp_x;
    int ride = ridden_slot(g);
    if (ride >= 0) g.my_x += g.esp_x[ride];
}

static bool touches(const GameState& g, int s, double hw, double hh) {
    return box_overlap(g.my_x, g.my_y, g.mysize_x, g.mysize_y, g.e_x[s], g.e_y[s], hw, hh);
}
static bool touches_own_box(const GameState& g, int s) {
    return touches(g, s, g.esize_x[s], g.esize_y[s]);
}

static void frozen_side(GameState& g, int s) {
    if (!touches(g, s, 16, 16)) return;
    // Frozen objects count as 32 px squares; a player level with the centre goes to the right
    // side.
    g.my_x = g.my_x < g.e_x[s] ? g.e_x[s] - 16.0 - g.mysize_x : g.e_x[s] + 16.0 + g.mysize_x;
    // Stunned, the x speed keeps 70% and the y speed reverses at 70%, with no die-out as in
    // bounce.
    if (g.mycd[MC_STATE] > 0) {
        g.mysp_x *= 0.7;
        g.mysp_y *= -0.7;
    } else {
        g.mysp_x = 0.0;
    }
}

// A player within 16 px of the block's centre is left to the vertical pass.
static void solid_block_side(GameState& g, int s) {
    if (g.e_x[s] - 16.0 > g.my_x) g.my_x = g.e_x[s] - g.esize_x[s] - g.mysize_x;
    else if (g.e_x[s] + 16.0 < g.my_x) g.my_x = g.e_x[s] + g.esize_x[s] + g.mysize_x;
}

// The caller decides the hit: for 503 and 511, the player moving left at 1.5 px or more, or the
// spike moving right at 0.5 or more; 504 and 512 mirror this.
static void side_spike(GameState& g, bool hit) {
    if (g.mycd[MC_INVULN] != 0 || !hit) return;
    hurt_player(g, 10);
    g.mysp_y = 0.0;
    knock_down(g);
}

// Speed away from the object, or unchanged when level with it.
static void push_away(GameState& g, int s, double sp_x, double sp_y) {
    if (g.my_x < g.e_x[s]) {
        g.mysp_x = -sp_x;
        g.mysp_y = sp_y;
    } else if (g.my_x > g.e_x[s]) {
        g.mysp_x = sp_x;
        g.mysp_y = sp_y;
    }
}

static void fairy_kick(GameState& g, int s) {
    if (g.mycd[MC_INVULN] != 0 || g.econd[s][EC_HURT] != 0) return;
    push_away(g, s, 5.0, -8.0);
    hurt_player(g, 1);
    lay_down(g);  // the kick lays down even a dead player
}

static void creature_side_contact(GameState& g, int s) {
    // Tens digit of the creature's mode, e.g. mode 123 gives 2; modes with tens 2 or 3 do no side
    // harm.
    int tens = (g.econd[s][EC_MODE] / 10) % 10;
    if (g.mycd[MC_INVULN] != 0 || g.mycd[MC_LIFE] < 1 || g.mycd[MC_STATE] > 999) return;
    if (g.econd[s][EC_HURT] != 0 || tens == 2 || tens == 3) return;
    push_away(g, s, 2.5, -1.0);
    // State 1 starts the short recoil that recoil() in state.cpp ends at 20.
    g.mycd[MC_STATE] = 1;
    hurt_player(g, 1);
    // Knocked down only when this hit took the last life.
    if (g.mycd[MC_LIFE] <= 0) knock_down(g);
}

static bool may_pick_up(const GameState& g) {
    // key_d must be exactly 1, a fresh press; the pickup sets it to 2, so one press lifts one
    // thing.
    return g.key_d == 1 && g.mycd[MC_HELD] == 0 && upright(g) && g.mycd[MC_STATE] == 0 &&
           g.no_carry == 0;
}

static void pick_up_resting(GameState& g, int s) {
    if (!may_pick_up(g)) return;
    int cls = g.eclass[s];
    const int* ec = g.econd[s];
    g.key_d = 2;
    remove_object(g, s);
    g.mycd[MC_HELD] = cls;
    // A bomb keeps its fuse time, which carried_bomb counts on to 240.
    if (cls == LIT_BOMB || cls == HOPPER_BOMB) g.mycd[MC_HELD_TIME] = g.etime[s];
    if (cls >= 350 && cls <= 399) {
        // Classes 350..399 start at 1000 plus the hit count; carried_character stands 350..379 up
        // again at 1240.
        g.mycd[MC_HELD_TIME] = ec[EC_HIT] + 1000;
        g.mycd[MC_HELD_HP] = ec[EC_HP];
    }
    // Sizes pack as x*100 + y: 11 by 5 gives 1105.
    g.mycd[MC_HELD_SIZE] = g.esize_x[s] * 100 + g.esize_y[s];
    // Price and uses are written only when at least 1; otherwise the words keep what they held.
    if (ec[EC_PRICE] >= 1) g.mycd[MC_HELD_PRICE] = ec[EC_PRICE];
    if (ec[EC_USES] >= 1) g.mycd[MC_HELD_USES] = ec[EC_USES];
}

// A standing figure is carried lying, as 11 x 5.
static void pick_up_figure(GameState& g, int s) {
    if (!may_pick_up(g)) return;
    const int* ec = g.econd[s];
    g.key_d = 2;
    remove_object(g, s);
    // Figures 80..99 are held as 380..399, outside the 350..379 range that carried_character
    // stands up again.
    g.mycd[MC_HELD] = g.eclass[s] + 300;
    g.mycd[MC_HELD_TIME] = ec[EC_HIT] + 1000;
    g.mycd[MC_HELD_HP] = ec[EC_HP];
    g.mycd[MC_HELD_SIZE] = 1105;
    if (ec[EC_PRICE] >= 1) g.mycd[MC_HELD_PRICE] = ec[EC_PRICE];
}

// The first class that matches decides, whether or not its guards hold.
static void side_contact(GameState& g, int s) {
    int c = g.eclass[s];
    if (c >= 451 && c <= 499) solid_block_side(g, s);
    else if (c == 503 || c == 511) side_spike(g, g.mysp_x <= -1.5 || g.esp_x[s] >= 0.5);
    else if (c == 504 || c == 512) side_spike(g, g.mysp_x >= 1.5 || g.esp_x[s] <= -0.5);
    else if (c == FAIRY_KICKER) fairy_kick(g, s);
    else if (c >= 0 && c <= 79) creature_side_contact(g, s);
    else if (c >= 300 && c <= 399) pick_up_resting(g, s);
    else if (c >= 80 && c <= 99) pick_up_figure(g, s);
}

void objects_horizontal(GameState& g) {
    if (g.mycd[MC_STATE] > 1999) return;
    for (int s = 0; s < OBJ_MAX; s++) {
        if (g.esw[s] == 0) continue;
        int frozen = g.econd[s][EC_FROZEN];
        if (frozen >= 1 && frozen <= 999) frozen_side(g, s);
        if (touches_own_box(g, s)) side_contact(g, s);
    }
}

void place_bomb(GameState& g) {
    if (g.key1 != 1 || g.key_d < 1 || !upright(g) || g.mycd[MC_STATE] != 0) return;
    if (g.mycd[MC_HELD] != 0 || g.mycd[MC_BOMBS] < 1) return;
    // The press is used up before the spawn, so a full table costs the press but brings neither
    // the sound nor a bomb.
    g.key1 = 2;
    int s = spawn(g, LIT_BOMB_FLYING, g.my_x, g.my_y + 6.0, 0.0, 0.0, 0.0, 0.31, 0, 4, 5);
    if (s < 0) return;
    play_se(g, SE_BOMB_SET);
    g.mycd[MC_BOMBS]--;
}

// Object sides are checked at the x the horizontal step left, before the terrain pass; the
// vertical step and the object landings come last.
void player_movement(GameState& g) {
    objects_horizontal(g);
    place_bomb(g);
    terrain_pass(g);
    vertical_step(g);
    objects_vertical(g);
}
