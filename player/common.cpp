// Small helpers shared by the player's stretches.
#include "game/state.h"
#include "platform/platform.h"
#include "player/stretches.h"

int equip_digit(const GameState& g, int k) {
    static const int POW10[10] = {1, 10, 100, 1000, 10000, 100000, 1000000,
                                  10000000, 100000000, 1000000000};
    if (k < 0 || k > 9) return 0;
    // This gives the k-th decimal digit of MC_EQUIP. For example, 1234567 with k = 2 gives 5.
    return (g.mycd[MC_EQUIP] / POW10[k]) % 10;
}

// This is true while gravity or any other vertical acceleration is set.
bool upright(const GameState& g) { return g.myac_y != 0.0; }

int ridden_slot(const GameState& g) {
    int s = g.mycd[MC_RIDE];
    // Slot 0 and empty slots never count as ridden.
    if (s < 1 || s >= OBJ_MAX || g.esw[s] == 0) return -1;
    return s;
}
