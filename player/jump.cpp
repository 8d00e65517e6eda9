// Climbing onto a ledge, the jump button's chain (drops and the jump), the
// start of a glide and looking up and down with the camera.
#include "game/game.h"
#include "game/state.h"
#include "platform/platform.h"
#include "player/stretches.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

static bool hanging(const GameState& g) {
    return g.mysp_x == 0.0 && g.mysp_y == 0.0 && g.myac_y == 0.0 &&
           g.mycd[MC_CLIMB] == 0 && g.mycd[MC_STATE] == 0;
}

// Up leaves the hang onto the ledge; the press stays for the other rules.
void ledge_climb(GameState& g) {
    if (g.key_u != 1 || !hanging(g)) return;
    g.my_x += g.myang == 0 ? 2.0 : -2.0;
    g.my_y -= 16.0;
    g.mysp_y = 0.0;
    g.myac_y = 0.31;
}

static void start_fall(GameState& g) {
    g.mysp_y = 0.01;
    g.myac_y = 0.31;
    g.mycd[MC_RIDE] = 0;
}

static bool drop_off_ladder(GameState& g) {
    if (g.key_d < 1 || g.myac_y != 0.0 || g.mycd[MC_CLIMB] != 1) return false;
    g.my_y += 3.0;
    start_fall(g);
    g.mycd[MC_CLIMB] = 0;
    return true;
}

static bool drop_off_ledge(GameState& g) {
    if (g.key_d < 1 || g.myac_y != 0.0 || g.mysp_y != 0.0) return false;
    g.my_y += 5.0;
    g.my_x += g.myang == 0 ? -2.0 : 2.0;
    start_fall(g);
    return true;
}

// The platform's slot is kept negated so that the landing test passes it by.
static bool drop_through_platform(GameState& g) {
    if (g.key_d < 1 || g.mycd[MC_RIDE] < 1) return false;
    g.mycd[MC_RIDE] = -g.mycd[MC_RIDE];
    g.mysp_y = 0.01;
    return true;
}

static bool may_jump(const GameState& g) {
    return g.mysp_y == 0.0 || g.mycd[MC_CLIMB] == 1 || g.mycd[MC_RIDE] >= 1 ||
           mcd_at(g, g.my_cx, g.my_cy, 0) == MCD_WATER || g.debug_mode == 1 ||
           (equip_digit(g, 7) && g.mycd[MC_JUMPS] % 10 == 1);
}

static void jump(GameState& g) {
    if (g.no_jump == 1) return;
    if (g.mychar == 3) g.mysp_y = -5.0;
    else if (g.mycd[MC_RIDE] >= 1) g.mysp_y = -6.4;
    else g.mysp_y = -6.0;
    if (equip_digit(g, 2)) g.mysp_y -= 2.5;
    if (equip_digit(g, 7)) g.mycd[MC_JUMPS]++;
    g.myac_y = 0.31;
    g.mycd[MC_CLIMB] = 0;
    play_se(g, SE_JUMP);
    g.mycd[MC_RIDE] = 0;
}

// The press is left held: the glide start below reads the same counter.
void jump_chain(GameState& g) {
    if (g.key2 == 1) {
        if (!drop_off_ladder(g) && !drop_off_ledge(g) && !drop_through_platform(g) && may_jump(g))
            jump(g);
    }
    int units = g.mycd[MC_JUMPS] % 10;
    if (units >= 1 && g.mysp_y == 0.0) g.mycd[MC_JUMPS] -= units;
}

// Holding jump while falling fast starts one glide per fall, for the
// character that glides or anyone with the ribbon.
void glide_start(GameState& g) {
    if (g.key2 < 1 || g.mysp_y < 2.0 || g.myac_y != 0.31) return;
    if (g.mycd[MC_GLIDE] != 0 || g.mycd[MC_POWER] < 1) return;
    if (!equip_digit(g, 6) && g.mychar != 0) return;
    g.key2 = 1;
    g.mycd[MC_GLIDE] = 1;
    g.mycd[MC_POWER]--;
}

void look_up_down(GameState& g) {
    if (g.mysp_x != 0.0 || g.mysp_y != 0.0) return;
    if (g.key_d >= 30 && g.cam_y < 831.0) g.cam_y += 1.0;
    if (g.key_u >= 30 && g.cam_y > 225.0) g.cam_y -= 1.0;
}
