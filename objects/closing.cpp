// Closing rules: crush test, visible cells, camera, clocks, fade, pause test
// and the stage frame count.
#include "objects/closing.h"
#include "objects/objects.h"
#include "game/game.h"
#include "game/state.h"
#include "platform/platform.h"

// The box is the centre plus or minus the half size, with strict comparisons: a player exactly on
// its edge is not inside.
static bool player_inside(const GameState& g, int s) {
    return g.e_x[s] - g.esize_x[s] < g.my_x && g.my_x < g.e_x[s] + g.esize_x[s] &&
           g.e_y[s] - g.esize_y[s] < g.my_y && g.my_y < g.e_y[s] + g.esize_y[s];
}

// Besides the loss of 99 life, this sets 60 invulnerable frames; that also keeps later slots in
// the same crush_check pass from crushing again, since a crush needs MC_INVULN at 0.
static void crush_player(GameState& g) {
    g.mycd[MC_INVULN] = 60;
    g.mycd[MC_CLIMB] = 0;
    g.myac_y = 0.31;
    g.mycd[MC_STATE] = 1000;
    g.mysize_x = 8;
    g.mysize_y = 5;
    g.mysp_y = 0;
    g.mycd[MC_LIFE] -= 99;
    play_se(g, SE_HURT);
}

void crush_check(GameState& g) {
    for (int s = 0; s < OBJ_MAX; s++) {
        // Only slots with esw 1 count, and none while the player state is 2000 or more.
        if (g.esw[s] != 1 || g.mycd[MC_STATE] >= 2000) continue;
        if (!player_inside(g, s) || !in_range(g.eclass[s], 451, 499)) continue;
        if (g.mycd[MC_INVULN] == 0 && g.mycd[MC_LIFE] >= 1) crush_player(g);
    }
}

// ---- camera -------------------------------------------------------------------

// One axis of the play camera: lo and hi are its limits, the player is free
// within 60 px of it.
static double camera_axis(double cam, double me, double lo, double hi, bool first_frame) {
    // The limit checks come before the 60 px free zone. Each later step eases 5% of the gap: cam
    // 304 and me 400 give 304 + (340 - 304) x 0.05 = 305.8.
    if (me < lo && first_frame) return lo;
    if (me > hi && first_frame) return hi;
    if (me < lo - 60) return cam + (lo - cam) * 0.05;
    if (me > hi + 60) return cam + (hi - cam) * 0.05;
    if (me + 60 < cam) return cam + (me + 60 - cam) * 0.05;
    if (me - 60 > cam) return cam + (me - 60 - cam) * 0.05;
    return cam;
}

void play_camera(GameState& g) {
    // These stages keep the camera fixed at (304, 224).
    if (in_range(g.stage, -9, 0) || in_range(g.stage, -1000, -500)) {
        g.cam_x = 304;
        g.cam_y = 224;
        return;
    }
    bool first = g.stage_time == 0;
    g.cam_x = camera_axis(g.cam_x, g.my_x, 304, 1008, first);
    g.cam_y = camera_axis(g.cam_y, g.my_y, 224, 832, first);
}

// ---- clocks -------------------------------------------------------------------------

int clock_tick(int v) {
    // Seconds roll over into minutes: 159 becomes 160, and 160 % 100 = 60, so it becomes 200.
    if (v == 5959) return v;
    v += 1;
    if (v % 100 >= 60) v = v - v % 100 + 100;
    return v;
}

void advance_clocks(GameState& g) {
    if (g.stage >= 1 && g.sec_old != g.sec_now) {
        g.time_floor = clock_tick(g.time_floor);
        g.time_total = clock_tick(g.time_total);
    }
    // On a stage's first frame the floor counters reset; s_down is set to -1 in every entry, not
    // 0.
    if (g.stage >= 1 && g.stage_time == 0) {
        g.time_floor = g.gold_floor = g.s_get_n = g.s_down_n = 0;
        for (int i = 0; i < OBJ_MAX; i++) {
            g.s_get[i] = 0;
            g.s_down[i] = -1;
        }
        g.rescued_cls = 0;
    }
    if (g.stage == STAGE_TITLE && g.stage_time == 0)
        g.time_total = g.gold_total = g.kill_total = g.rescued = 0;
}

void closing_rules(GameState& g) {
    crush_check(g);
    visible_cell_pass(g);
    play_camera(g);
    advance_clocks(g);
    // While at least 1, the fade drops by 10 each frame.
    if (g.fade >= 1) g.fade -= 10;
    if (g.key3 == 1 && g.mycd[MC_LIFE] >= 1) {
        // Setting key3 to 2 makes one press open the pause only once, and only while the player is
        // alive.
        g.key3 = 2;
        g.scene = SCENE_PAUSE;
    }
    // Counting up last lets every earlier rule see stage_time 0 on a stage's first frame.
    g.stage_time += 1;
}
