// Pass 3, vertical motion: every active object takes its step along y, then
// meets every other object in the block window (standing on blocks and
// platforms, contacts, blasts, spike-shooter triggers) and last the cells
// around it.
#include "objects/objects.h"
#include "objects/pass3.h"
#include "objects/hits.h"
#include "game/state.h"

static void step_y(GameState& g, int k) {
    g.e0_y[k] = g.e_y[k];
    if (!in_range(g.econd[k][EC_FROZEN], 1, 999)) {
        g.esp_y[k] += g.eac_y[k];
        g.e_y[k] += g.esp_y[k];
    }
    g.econd[k][EC_RIDE] = 0;
}

// ---- solid blocks -----------------------------------------------------------------

static bool bouncer(int cls) {
    return cls == 11 || cls == 12 || cls == 15 || cls == 17 || cls == 18;
}

// What standing on, or bumping under, a block does to k, by k's class.
static void block_effect(GameState& g, int k, int l) {
    int cls = g.eclass[k];
    int* ec = g.econd[k];
    if (cls == 451 || cls == 452) {
        g.esp_y[k] = -g.esp_y[k];
        ec[EC_RIDE] = 0;
    } else if (cls == 456) {
        g.esp_y[k] = 0;
        ec[EC_RIDE] = 0;
    } else if (in_range(cls, 480, 484)) {
        crusher_crash(g, k, g.esp_y[k], g.eac_y[k]);
        g.esp_y[k] = g.eac_y[k] = 0;
        ec[EC_RIDE] = 0;
    } else if (bouncer(cls)) {
        g.esp_y[k] = -g.esp_y[k];
        ec[EC_RIDE] = 0;
        if (g.eang[k] == 1 || g.eang[k] == 3) {
            if (g.e_y[k] < g.e_y[l]) g.eang[k] = 3;
            else if (g.e_y[l] < g.e_y[k]) g.eang[k] = 1;
        }
    } else if (in_range(cls, 100, 399)) {
        come_to_rest(g, k);
    } else if (in_range(cls, 0, 99)) {
        g.esp_y[k] = 0;
    }
}

static void block_rule(GameState& g, int k, int l) {
    int cls = g.eclass[k];
    if (!in_range(cls, 0, 399) && !in_range(cls, 450, 499)) return;
    if (!in_range(g.eclass[l], 451, 499)) return;
    if (g.e_y[k] < g.e_y[l]) {
        g.e_y[k] = g.e_y[l] - g.esize_y[l] - g.esize_y[k];
        g.econd[k][EC_RIDE] = l;
    } else if (g.e_y[l] < g.e_y[k]) {
        g.e_y[k] = g.e_y[l] + g.esize_y[l] + g.esize_y[k];
    }
    block_effect(g, k, l);
}

// ---- one-way platforms ------------------------------------------------------------

// k's box where it stood at the start of the frame overlapped l's box
// widened by 6 px to either side.
static bool was_inside(const GameState& g, int k, int l) {
    return g.e_x[l] - g.esize_x[l] - 6 < g.e0_x[k] + g.esize_x[k] &&
           g.e0_x[k] - g.esize_x[k] < g.e_x[l] + g.esize_x[l] + 6 &&
           g.e_y[l] - g.esize_y[l] < g.e0_y[k] + g.esize_y[k] &&
           g.e0_y[k] - g.esize_y[k] < g.e_y[l] + g.esize_y[l];
}

static void platform_rule(GameState& g, int k, int l) {
    int cls = g.eclass[k];
    if (!in_range(cls, 0, 399) || !in_range(g.eclass[l], 348, 449)) return;
    if (g.esp_y[k] < 0 || !(g.eac_y[k] > 0) || !(g.e_y[k] < g.e_y[l])) return;
    if (was_inside(g, k, l)) return;
    g.e_y[k] = g.e_y[l] - g.esize_y[l] - g.esize_y[k];
    if (cls >= 100) come_to_rest(g, k);
    else g.esp_y[k] = 0;
    g.econd[k][EC_RIDE] = l;
}

// ---- the pass ------------------------------------------------------------------------

static void meet(GameState& g, int k, int l) {
    if (boxes_overlap(g, k, l)) {
        block_rule(g, k, l);
        platform_rule(g, k, l);
        contact_rules(g, k, l);
    }
    explosion_blast(g, k, l);
    spike_shooter_trigger(g, k, l);
}

void object_pass3(GameState& g) {
    for (int k = 0; k < OBJ_MAX; k++) {
        if (!slot_active(g, k)) continue;
        step_y(g, k);
        for (int l = 0; l < OBJ_MAX; l++) {
            if (g.esw[l] != 1 || l == k || !in_block_window(g, l)) continue;
            meet(g, k, l);
        }
        cell_turn(g, k);
    }
}
