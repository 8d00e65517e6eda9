// The vertical step and the landings on objects: frozen objects, one-way
// platforms and solid blocks. Terrain landings follow in the tile contacts.
#include "game/state.h"
#include "objects/table.h"
#include "player/stretches.h"

enum { DOLL_FLYING = 148, TORNADO = 405 };

// Gravity goes into the speed before the speed moves the player; the previous y stays for the
// landing tests.
void vertical_step(GameState& g) {
    g.my_y0 = g.my_y;
    g.mysp_y += g.myac_y;
    g.my_y += g.mysp_y;
    // A rider of slot 1 or more gets a previous y 16 px above the new one, which the previous-box
    // test in one_way_platform then uses.
    if (g.mycd[MC_RIDE] >= 1) g.my_y0 = g.my_y - 16.0;
}

// A stunned player bounces off what it hits; small speeds die out.
void bounce(GameState& g) {
    if (g.mycd[MC_STATE] <= 0) return;
    // Example: speeds 3 and 0.6 become 2.1 and -0.42, and the latter is zeroed.
    g.mysp_x = 0.7 * g.mysp_x;
    g.mysp_y = -0.7 * g.mysp_y;
    if (g.mysp_x >= -1.0 && g.mysp_x <= 1.0) g.mysp_x = 0.0;
    if (g.mysp_y >= -0.5 && g.mysp_y <= 0.5) g.mysp_y = 0.0;
}

static void frozen_top_bottom(GameState& g, int s) {
    // Frozen objects count as 32 px squares whatever their size; a player exactly level with the
    // centre is not moved, though its speed still changes.
    if (!box_overlap(g.my_x, g.my_y, g.mysize_x, g.mysize_y, g.e_x[s], g.e_y[s], 16, 16)) return;
    if (g.my_y < g.e_y[s]) g.my_y = g.e_y[s] - 16.0 - g.mysize_y;
    else if (g.my_y > g.e_y[s]) g.my_y = g.e_y[s] + 16.0 + g.mysize_y;
    if (g.mycd[MC_STATE] > 0) bounce(g);
    else g.mysp_y = 0.0;
}

static bool one_way_class(int c) { return (c >= 348 && c <= 449) || c == DOLL_FLYING; }

// Falling onto the platform's top from above, within this frame's fall and
// 3 px more, not dropping through it with jump and down together.
static bool platform_catches(const GameState& g, int s) {
    double top = g.e_y[s] - g.esize_y[s];
    double bottom = g.my_y + g.mysize_y;
    bool x_overlap = g.my_x + g.mysize_x > g.e_x[s] - g.esize_x[s] &&
                     g.my_x - g.mysize_x < g.e_x[s] + g.esize_x[s];
    // With the top at 100 and a fall of 5 px this frame, feet at 100 to 108 land.
    return x_overlap && bottom >= top && bottom <= top + g.mysp_y + 3.0 &&
           !(g.key2 >= 1 && g.key_d >= 1) && g.mysp_y > 0.0 && g.myac_y > 0.0 &&
           g.my_y < g.e_y[s] && g.mycd[MC_CLIMB] == 0 && s != -g.mycd[MC_RIDE];
}

static void one_way_platform(GameState& g, int s) {
    if (!platform_catches(g, s)) return;
    if (g.eclass[s] == TORNADO) g.mysp_y = -1.5;
    // An overlap at the previous position, with the platform widened by 4 px a side, means the
    // player is passing through, so there is no landing.
    if (box_overlap(g.my_x0, g.my_y0, g.mysize_x, g.mysize_y, g.e_x[s], g.e_y[s],
                    g.esize_x[s] + 4.0, g.esize_y[s]))
        return;
    g.my_y = g.e_y[s] - g.esize_y[s] - g.mysize_y;
    g.mycd[MC_RIDE] = s;
    if (g.mycd[MC_STATE] > 0) bounce(g);
    else g.mysp_y = g.esp_y[s];
}

static void solid_block(GameState& g, int s) {
    if (!box_overlap(g.my_x, g.my_y, g.mysize_x, g.mysize_y, g.e_x[s], g.e_y[s], g.esize_x[s],
                     g.esize_y[s]))
        return;
    if (g.my_y < g.e_y[s]) {
        g.my_y = g.e_y[s] - g.esize_y[s] - g.mysize_y;
        g.mycd[MC_RIDE] = s;
    } else if (g.my_y > g.e_y[s]) {
        g.my_y = g.e_y[s] + g.esize_y[s] + g.mysize_y;
    }
    if (g.mycd[MC_STATE] > 0) {
        bounce(g);
    } else if (g.e_y[s] > g.my_y) {
        g.mysp_y = 0.0;
        g.my_y += g.esp_y[s];
    } else {
        if (g.mysp_y < 0.0) g.mysp_y = 0.0;
        g.my_y += g.esp_y[s] + 1.0;
    }
}

void objects_vertical(GameState& g) {
    if (g.mycd[MC_STATE] > 1999) return;
    for (int s = 0; s < OBJ_MAX; s++) {
        if (g.esw[s] == 0) continue;
        int frozen = g.econd[s][EC_FROZEN];
        // A frozen object's push runs before its class rule on the same slot.
        if (frozen >= 1 && frozen <= 999) frozen_top_bottom(g, s);
        int c = g.eclass[s];
        if (one_way_class(c)) one_way_platform(g, s);
        else if (c >= 451 && c <= 499) solid_block(g, s);
    }
}
