// The climbing speed on ladders and ropes. Getting on and off a ladder
// belongs to the terrain pass of the movement.
#include "game/state.h"
#include "player/stretches.h"

void climbing_speed(GameState& g) {
    if (g.mycd[MC_CLIMB] != 1 || g.myac_y != 0.0) return;
    double v = equip_digit(g, 3) ? 2.5 : 1.5;
    if (g.key_u >= 1) g.mysp_y = -v;
    else if (g.key_d >= 1) g.mysp_y = v;
    else g.mysp_y = 0.0;
}
