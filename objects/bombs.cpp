// Things that change the map or turn into other things on a timer: lit
// bombs, the explosion, ropes, the level-up rewards and falling platforms.
#include "objects/kinds.h"
#include "game/state.h"
#include "objects/bomb_blast.h"
#include "objects/burst.h"
#include "objects/table.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

enum {
    CLS_HOPPER_BOMB_FLYING = 108, CLS_LIT_BOMB_FLYING = 120, CLS_THROWN_ROPE = 121,
    CLS_REWARD_LIFE = 290, CLS_REWARD_POWER = 293,
    CLS_HOPPER_BOMB = 308, CLS_LIT_BOMB = 320,
    CLS_FALLING_PLATFORM_A = 406, CLS_FALLING_PLATFORM_LAST = 409,
    CLS_EXPLOSION = 540, CLS_UNROLLING_ROPE = 590,
};

static const int BOMB_FUSE = 240;
static const int EXPLOSION_END = 18;
static const int ROPE_VISITS = 28;

static bool lit_bomb(int cls) {
    return cls == CLS_LIT_BOMB_FLYING || cls == CLS_LIT_BOMB ||
           cls == CLS_HOPPER_BOMB_FLYING || cls == CLS_HOPPER_BOMB;
}

// A burnt-down fuse: the bomb's slot is freed and an explosion takes the
// slot the cursor names (met later in this pass when that slot is higher).
static void bomb_fuse(GameState& g, int k) {
    if (!lit_bomb(g.eclass[k]) || g.etime[k] < BOMB_FUSE) return;
    remove_object(g, k);
    spawn(g, CLS_EXPLOSION, g.e_x[k], g.e_y[k], 0, 0, 0, 0, 0, 4, 5);
}

static void explosion_life(GameState& g, int k) {
    if (g.eclass[k] == CLS_EXPLOSION && g.etime[k] == 1) explosion_goes_off(g, k);
    if (g.eclass[k] == CLS_EXPLOSION && g.etime[k] >= EXPLOSION_END) remove_object(g, k);
}

// At the top of its flight a thrown rope snaps to its column's centre and
// starts to unroll downward; true when it turned in this visit.
static bool rope_turns(GameState& g, int k) {
    if (g.eclass[k] != CLS_THROWN_ROPE || g.esp_y[k] < 0) return false;
    g.e_x[k] = ((int)g.e_x[k] + 16) / 32 * 32;
    g.eclass[k] = CLS_UNROLLING_ROPE;
    g.esp_y[k] = 4;
    g.etime[k] = 0;
    g.esize_x[k] = 5;
    g.esize_y[k] = 11;
    return true;
}

// One rope cell per visit, written only into an open 0 cell.
static void rope_unrolls(GameState& g, int k) {
    if (g.eclass[k] != CLS_UNROLLING_ROPE) return;
    int c = cell_of(g.e_x[k]), r = cell_of(g.e_y[k]);
    if (map_at(g, c, r, 1) == 0) set_map(g, c, r, TILE_ROPE);
    if (g.esp_y[k] <= 0 || g.etime[k] >= ROPE_VISITS) remove_object(g, k);
}

static void reward_cycle(GameState& g, int k) {
    int cls = g.eclass[k];
    if (cls < CLS_REWARD_LIFE || cls > CLS_REWARD_POWER || g.etime[k] % 60 != 59) return;
    g.eclass[k] = cls == CLS_REWARD_POWER ? CLS_REWARD_LIFE : cls + 1;
}

// Still until the player stands on it, then sinking, then dropping; it
// shatters where it stops unless it has fallen to the bottom of the map.
static void falling_platform(GameState& g, int k) {
    if (g.eclass[k] < CLS_FALLING_PLATFORM_A || g.eclass[k] > CLS_FALLING_PLATFORM_LAST) return;
    int ride = g.mycd[MC_RIDE];
    if (ride >= 1 && ride == k && g.eac_y[k] == 0) {
        g.esp_y[k] = 0.1;
        g.eac_y[k] = 0.01;
    }
    if (g.esp_y[k] >= 0.5 && g.eac_y[k] == 0.01) g.eac_y[k] = 0.32;
    if (g.eac_y[k] > 0 && g.e_y[k] < 1056 && g.esp_y[k] <= 0) shatter_slot(g, k, 3, SE_SHATTER);
}

void bomb_rope_platform_rules(GameState& g, int k) {
    if (k < 0 || k >= OBJ_MAX) return;
    bomb_fuse(g, k);
    explosion_life(g, k);
    if (!rope_turns(g, k)) rope_unrolls(g, k);
    reward_cycle(g, k);
    falling_platform(g, k);
}
