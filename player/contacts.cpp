// Touching objects, slot by slot: first what the player's box overlaps
// (the first class that matches decides), then the circle tests of the big
// ball and of explosions, which need no overlap.
#include "game/state.h"
#include "objects/table.h"
#include "player/contact_rules.h"
#include "player/stretches.h"

enum { DART = 539, EXPLOSION = 540, BIG_BALL = 564 };

static void box_contact(GameState& g, int s) {
    int c = g.eclass[s];
    if (c >= 0 && c <= 79) creature_contact(g, s);
    else if (c == 501 || c == 510 || c == 502 || c == 509) spike_contact(g, s);
    else if (c >= 505 && c <= 508) beam_contact(g, s);
    else if (c == DART) dart_contact(g, s);
    else if (c >= 110 && c <= 199) flying_contact(g, s);
    else if (c >= 200 && c <= 299) collect_pickup(g, s);
    else if (c >= 561 && c <= 569) shot_contact(g, s);
}

static double distance2(const GameState& g, int s) {
    double dx = g.e_x[s] - g.my_x, dy = g.e_y[s] - g.my_y;
    return dx * dx + dy * dy;
}

// The blast throws the player away from its centre, down when below it.
static void blast(GameState& g, int s) {
    wound(g, 10);
    g.mysp_x = g.my_x <= g.e_x[s] ? -8.0 : 8.0;
    g.mysp_y = g.my_y <= g.e_y[s] ? -8.0 : 8.0;
    knock_down(g);
}

static void circle_contact(GameState& g, int s) {
    if (g.mycd[MC_INVULN] != 0) return;
    if (g.eclass[s] == BIG_BALL) {
        double r = 2.0 * g.esize_x[s];
        if (distance2(g, s) < r * r) hurt_player(g, 1);
    } else if (g.eclass[s] == EXPLOSION && distance2(g, s) < 2500.0) {
        blast(g, s);
    }
}

void player_contacts(GameState& g) {
    for (int s = 0; s < OBJ_MAX; s++) {
        if (g.esw[s] == 0) continue;
        if (box_overlap(g.my_x, g.my_y, g.mysize_x, g.mysize_y, g.e_x[s], g.e_y[s],
                        g.esize_x[s], g.esize_y[s]))
            box_contact(g, s);
        if (g.esw[s] != 0) circle_contact(g, s);
    }
}
