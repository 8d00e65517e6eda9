// Pass 3, an overlapping pair: the contact table (told by the class of the
// second slot l), the explosion's blast and the spike shooters' triggers.
#include "objects/pass3.h"
#include "objects/hits.h"
#include "objects/table.h"
#include "game/game.h"
#include "game/state.h"

// fast and slow split at one limit: with limit 2, a speed of 2 or -2 is fast and 1.99 is slow.
static bool fast(double v, double limit) { return v >= limit || v <= -limit; }
static bool slow(double v, double limit) { return v < limit && v > -limit; }

// Neither in a hit sequence nor in its hurt countdown.
static bool unhurt(const GameState& g, int k) {
    return g.econd[k][EC_HIT] == 0 && g.econd[k][EC_HURT] == 0;
}

// ---- ice shot -------------------------------------------------------------------------

static void ice_shot(GameState& g, int k, int l) {
    // Slot l, the ice shot, is freed first. A first hit starts the thaw count at 1, which pass 2
    // then advances each frame; a hit while the count runs clears it instead and shatters the ice.
    int* ec = g.econd[k];
    int cls = g.eclass[k];
    remove_object(g, l);
    if (ec[EC_FROZEN] == 0) {
        ec[EC_FROZEN] = 1;
        play_se(g, SE_FREEZE);
        return;
    }
    ec[EC_FROZEN] = 0;
    play_se(g, SE_ICE_BREAK);
    // Shattering knocks classes 50 and up along at 0.8 of l's x speed and 1.5 upward; creatures
    // take a level-2 hit, and resting forms return to their class 200 lower.
    if (cls >= 50) {
        g.esp_x[k] = 0.8 * g.esp_x[l];
        g.esp_y[k] = -1.5;
    }
    if (cls <= 99) hit_creature_upgraded(g, k, 2);
    else if (cls >= 300) g.eclass[k] = cls - 200;
}

// ---- shots, the tornado and the doll ---------------------------------------------------

static bool shot_kind(int cls) {
    return cls == 550 || cls == 551 || cls == 553 || cls == 554 || cls == 405 || cls == 348;
}

static void shot_hit(GameState& g, int k, int l) {
    int cls = g.eclass[k];
    double v = g.esp_x[l];
    // Class 55 with eang 2 against a positive v, or eang 0 against a negative one, takes no hit
    // and is only shifted by 2v and hops: v = 3 shifts it 6 px.
    if (cls == 55 && ((g.eang[k] == 2 && v > 0) || (g.eang[k] == 0 && v < 0))) {
        g.e_x[k] += 2 * v;
        g.esp_y[k] = -1.5;
    } else if (cls <= 49) {
        hit_creature_upgraded(g, k, g.eclass[l] == 553 ? 2 : 1);
    } else {
        g.esp_x[k] = 0.8 * v;
        g.esp_y[k] = -1.5;
        hit_creature_upgraded(g, k, 1);
    }
    // The doll outlasts the contact; any other shot is freed.
    if (g.eclass[l] != 348) remove_object(g, l);
}

// ---- spikes and beams ---------------------------------------------------------------------

// The spike of l points at k and one of them strikes fast enough.
static bool spike_strikes(const GameState& g, int k, int l) {
    // Each case pairs a side with speeds: for 501 or 510, k lies above the spike and falls faster
    // than 2, or the spike rises faster than 0.5.
    switch (g.eclass[l]) {
    case 501: case 510:
        return g.e_y[k] < g.e_y[l] && (g.esp_y[k] > 2 || g.esp_y[l] < -0.5);
    case 502: case 509:
        return g.e_y[l] < g.e_y[k] && (g.esp_y[k] < -2 || g.esp_y[l] > 1);
    case 503: case 511:
        return g.e_x[l] < g.e_x[k] && (g.esp_x[k] < -1.5 || g.esp_x[l] > 0.5);
    default:  // 504, 512
        return g.e_x[k] < g.e_x[l] && (g.esp_x[k] > 1.5 || g.esp_x[l] < -0.5);
    }
}

static void beam_hit(GameState& g, int k, int l) {
    if (g.esize_x[l] < 3 || g.esize_y[l] < 3) return;
    hit_creature(g, k, 10);
    // Only classes 50 to 99 are flung: 505 right and up, 506 left and up, 507 down, 508 up.
    if (!in_range(g.eclass[k], 50, 99)) return;
    switch (g.eclass[l]) {
    case 505: g.esp_x[k] = 5; g.esp_y[k] = -4; break;
    case 506: g.esp_x[k] = -5; g.esp_y[k] = -4; break;
    case 507: g.esp_y[k] = 8; break;
    default: g.esp_y[k] = -8; break;
    }
}

// ---- things in flight and the kicking fairy -------------------------------------------------

static void thrown_hit(GameState& g, int k, int l) {
    int cls = g.eclass[k];
    // Classes 3 and 51 are untouched; classes 50 and up take 0.7 of l's velocity.
    if (cls == 3 || cls == 51) return;
    hit_creature(g, k, 2);
    if (cls >= 50) {
        g.esp_x[k] = 0.7 * g.esp_x[l];
        g.esp_y[k] = 0.7 * g.esp_y[l];
    }
}

static void fairy_kick(GameState& g, int k, int l) {
    // Resetting l's age holds off its hits on creatures for six frames, by the age test in
    // contact_rules; it flies 4 away from the fairy, a tie going right, and 6 up.
    g.etime[l] = 0;
    g.esp_x[l] = g.e_x[k] <= g.e_x[l] ? 4 : -4;
    g.esp_y[l] = -6;
    g.eclass[l] -= 200;
    play_se(g, SE_THROW);
}

// ---- the table -------------------------------------------------------------------------------

void contact_rules(GameState& g, int k, int l) {
    // l's class alone picks the row, first match, so at most one row acts per pair; the ice shot's
    // row also takes things up to 399.
    int kc = g.eclass[k], lc = g.eclass[l];
    bool creature = in_range(kc, 0, 99);
    if (lc == 552) {
        if (in_range(kc, 0, 399) && g.econd[k][EC_HURT] == 0 && g.etime[l] >= 0 &&
            (g.econd[k][EC_FROZEN] == 0 || in_range(g.econd[k][EC_FROZEN], 1, 999)))
            ice_shot(g, k, l);
    } else if (shot_kind(lc) && creature && unhurt(g, k) && g.etime[l] >= 0) {
        shot_hit(g, k, l);  // a doll the row does not hold for may still be kicked below
    } else if (lc == 602) {
        if (creature && g.etime[l] >= 0) remove_object(g, l);
    } else if (in_range(lc, 501, 504) || in_range(lc, 509, 512)) {
        if (creature && unhurt(g, k) && spike_strikes(g, k, l)) hit_creature(g, k, 10);
    } else if (in_range(lc, 505, 508)) {
        if (creature && unhurt(g, k)) beam_hit(g, k, l);
    } else if (in_range(lc, 100, 199)) {
        if (creature && unhurt(g, k) && (fast(g.esp_x[l], 2) || fast(g.esp_y[l], 2)) &&
            g.etime[l] >= 6)
            thrown_hit(g, k, l);
    } else if (in_range(lc, 300, 399)) {
        if (kc == 55 && slow(g.esp_x[l], 0.5) && slow(g.esp_y[l], 0.5)) fairy_kick(g, k, l);
    }
}

// ---- the explosion's blast --------------------------------------------------------------------

void explosion_blast(GameState& g, int k, int l) {
    // Only an explosion aged exactly 1 blasts, never another explosion, and the centres must be
    // under 50 px apart.
    if (g.eclass[l] != 540 || g.etime[l] != 1 || g.eclass[k] == 540 || !unhurt(g, k)) return;
    double dx = g.e_x[l] - g.e_x[k], dy = g.e_y[l] - g.e_y[k];
    if (!(dx * dx + dy * dy < 2500)) return;
    int cls = g.eclass[k];
    if (in_range(cls, 0, 99)) hit_creature(g, k, 10);
    else if (in_range(cls, 406, 512)) remove_object(g, k);
    if (!in_range(cls, 50, 399)) return;
    // Classes 50 to 399 are flung 8 away on each axis, a tie going to -8; resting forms 310 to 399
    // return to flight form, while 300 to 309 keep theirs.
    g.esp_x[k] = g.e_x[k] <= g.e_x[l] ? -8 : 8;
    g.esp_y[k] = g.e_y[k] <= g.e_y[l] ? -8 : 8;
    if (in_range(cls, 310, 399)) g.eclass[k] = cls - 200;
}

// ---- spike shooters set off by things in flight ---------------------------------------------------

// The thing k reaches into the 8-px lane of l that runs 160 px along the
// shooter's direction.
static bool in_shooter_lane(const GameState& g, int k, int l) {
    double x = g.e_x[l], y = g.e_y[l];
    // 509 watches the lane below it, 510 above, 511 to the right and 512 to the left.
    switch (g.eclass[l]) {
    case 509: return box_reaches(g, k, x - 4, x + 4, y, y + 160);
    case 510: return box_reaches(g, k, x - 4, x + 4, y - 160, y);
    case 511: return box_reaches(g, k, x, x + 160, y - 4, y + 4);
    default: return box_reaches(g, k, x - 160, x, y - 4, y + 4);  // 512
    }
}

void spike_shooter_trigger(GameState& g, int k, int l) {
    int lc = g.eclass[l];
    if (!in_range(g.eclass[k], 100, 199) || !in_range(lc, 509, 512)) return;
    if (!in_shooter_lane(g, k, l)) return;
    double* sp = lc <= 510 ? &g.esp_y[l] : &g.esp_x[l];
    double* ac = lc <= 510 ? &g.eac_y[l] : &g.eac_x[l];
    double dir = (lc == 509 || lc == 511) ? 0.1 : -0.1;
    // A shooter waits while its acceleration points against its firing sense, 509 and 511 firing
    // positive; once set off, speed and acceleration both become 0.1 that way, so a shooter
    // already firing ignores further triggers.
    bool waiting = dir > 0 ? *ac < 0 : *ac > 0;
    if (!waiting) return;
    *sp = dir;
    *ac = dir;
}
