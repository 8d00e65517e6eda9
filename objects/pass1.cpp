// Pass 1, behaviour: for every slot in ascending order its head (removal,
// keeper return, activity window and age, hit sequence, hurt countdown),
// then the rules of its kind and last the side walls, liquids and return.
#include "objects/objects.h"
#include "objects/pass1.h"
#include "objects/hits.h"
#include "objects/kinds.h"
#include "objects/table.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"
#include "game/game.h"
#include "game/state.h"
#include "platform/platform.h"

static bool on_main_floor(const GameState& g) { return in_range(g.stage, 1, 99); }

// ---- removal -------------------------------------------------------------------

// The big ball flies on by itself outside the activity window and is only
// removed far beyond it.
static void big_ball_removal(GameState& g, int k) {
    if (!in_activity_window(g, g.e_x[k], g.e_y[k])) {
        g.e0_x[k] = g.e_x[k];
        g.esp_x[k] += g.eac_x[k];
        g.e_x[k] += g.esp_x[k];
        g.e0_y[k] = g.e_y[k];
        g.esp_y[k] += g.eac_y[k];
        g.e_y[k] += g.esp_y[k];
    }
    if (g.e_x[k] < g.cam_x - 520 || g.e_x[k] > g.cam_x + 520 ||
        g.e_y[k] < g.cam_y - 440 || g.e_y[k] > g.cam_y + 440)
        remove_object(g, k);
}

static bool off_screen(const GameState& g, int k) {
    return g.e_x[k] < g.cam_x - 320 || g.e_x[k] > g.cam_x + 320 ||
           g.e_y[k] < g.cam_y - 240 || g.e_y[k] > g.cam_y + 240;
}

static void removal_rules(GameState& g, int k) {
    int cls = g.eclass[k];
    if (cls == 564) {
        big_ball_removal(g, k);
    } else if (g.e_y[k] > 1088) {
        remove_object(g, k);
    } else if (off_screen(g, k) && (cls == 405 || cls >= 539)) {
        remove_object(g, k);
    }
}

// ---- keeper return --------------------------------------------------------------

// A hostile keeper far from the camera tries one random open cell with
// ground below near the player.
static void keeper_return(GameState& g, int k) {
    int cls = g.eclass[k];
    if (cls != 51 && cls != 52) return;
    if (g.econd[k][EC_HP] < 1 || g.econd[k][EC_MODE] % 10 != 1) return;
    double dx = g.e_x[k] - g.cam_x, dy = g.e_y[k] - g.cam_y;
    if (!(dx > 300 || dx < -300 || dy > 220 || dy < -220)) return;
    int c = g.my_cx - 9 + RandomUpTo(18);
    int r = g.my_cy - 7 + RandomUpTo(14);
    if (!in_range(c, 1, 40) || !in_range(r, 1, 31)) return;
    if (map_at(g, c, r, 1) > 0 || map_at(g, c, r + 1, 0) < 1) return;
    g.e_x[k] = 32 * c;
    g.e_y[k] = 32 * r;
    g.esp_y[k] = 0.31;
    play_se(g, SE_THROW);
}

// ---- hit sequence ----------------------------------------------------------------

static bool weakened_kind(int cls) { return cls == 8 || cls == 11 || cls == 12; }

// A creature of the 20..30 band loses its armour: sparkles, a small drop on
// the main floors, a kill-log entry.
static void weaken(GameState& g, int k) {
    spawn_sparkles(g, k);
    if (on_main_floor(g)) spawn_small_drop(g, k);
    log_kill(g, g.eclass[k]);
}

static void burst_pickup(GameState& g, int k, int cls, int size) {
    double vx = RandomUpTo(80) * 0.1 - 4;
    double vy = RandomUpTo(80) * 0.1 - 4;
    if (cls < 0) cls = 234 + RandomUpTo(1);
    spawn(g, cls, g.e_x[k], g.e_y[k], vx, vy, 0, 0.31, 0, size, size);
}

static void defeat_drops(GameState& g, int k) {
    int cls = g.eclass[k];
    if (cls == 49) {
        for (int n = 0; n < 50; n++) burst_pickup(g, k, -1, 6);
    } else if (cls == 3 || cls == 51 || cls == 52) {
        burst_pickup(g, k, 236, 8);
    } else {
        spawn_small_drop(g, k);
    }
}

static void defeat(GameState& g, int k) {
    int cls = g.eclass[k];
    spawn_sparkles(g, k);
    if (on_main_floor(g)) defeat_drops(g, k);
    if (in_range(cls, 0, 49)) remove_object(g, k);
    if (cls == 49 && g.stage == 6 * g.stage_len + 1) {
        spawn(g, 603, g.e_x[k], g.e_y[k], 0, 0, 0, 0, 0, 1, 1);
        spawn(g, 324, g.e_x[k], g.e_y[k], 0, 0, 0, 0.31, 0, 6, 6);
        play_se(g, SE_BOSS_DEFEATED);
    }
    log_kill(g, cls);
}

static void knock_down(GameState& g, int k) {
    int cls = g.eclass[k];
    int* ec = g.econd[k];
    int tens = ec[EC_MODE] / 10 % 10;
    if (tens == 2 || tens == 3) {
        if (cls == 51) g.shop_angry = 1;
        if (cls == 52) g.shrine_angry = 1;
        if (cls == 51 || cls == 52) {
            g.etime[k] = 0;
            ec[EC_MODE] = 51;
        } else {
            ec[EC_MODE] = 0;
        }
    }
    if (in_range(cls, 54, 57)) ec[EC_MODE] = 0;
    if (cls == 51 || cls == 52) ec[EC_HIT] = 140;
    g.eclass[k] = cls + 100;
    g.esize_x[k] = 11;
    g.esize_y[k] = 5;
}

// A knocked-down character with hit points left stands up in its cell row.
static void get_up(GameState& g, int k) {
    int cls = g.eclass[k];
    if (g.econd[k][EC_HP] >= 1 && (in_range(cls, 150, 199) || in_range(cls, 350, 399))) {
        g.eclass[k] = cls <= 199 ? cls - 100 : cls - 300;
        g.e_y[k] = (((int)g.e_y[k] + 16) / 32) * 32;
        g.esize_x[k] = 8;
        g.esize_y[k] = 13;
        g.esp_x[k] = 0;
        g.esp_y[k] = -1.5;
    }
    g.econd[k][EC_HIT] = 0;
}

static void hit_sequence(GameState& g, int k) {
    int* ec = g.econd[k];
    if (ec[EC_HIT] == 1) {
        play_se(g, SE_HIT);
        if (in_range(ec[EC_HP], 20, 30) && weakened_kind(g.eclass[k])) weaken(g, k);
        else if (ec[EC_HP] < 1) defeat(g, k);
        if (in_range(g.eclass[k], 50, 99)) knock_down(g, k);
    }
    ec[EC_HIT]++;
    if (in_range(g.eclass[k], 0, 49)) {
        if (ec[EC_HIT] == 2) ec[EC_HURT] = 30;
        if (ec[EC_HIT] >= 60) ec[EC_HIT] = 0;
    }
    if (ec[EC_HIT] >= 200) get_up(g, k);
}

// ---- the head and the pass ------------------------------------------------------

// Removal, keeper return, activity test and age, hit sequence, hurt
// countdown. True when the rest of pass 1 runs for the slot.
bool pass1_head(GameState& g, int k) {
    if (g.esw[k] != 1) return false;
    removal_rules(g, k);
    keeper_return(g, k);
    if (!(g.esw[k] == 1 && in_activity_window(g, g.e_x[k], g.e_y[k]) &&
          g.econd[k][EC_FROZEN] == 0))
        return false;
    g.etime[k]++;
    if (in_range(g.econd[k][EC_HIT], 1, 999)) hit_sequence(g, k);
    if (g.econd[k][EC_HURT] >= 1) g.econd[k][EC_HURT]--;
    return true;
}

void object_pass1(GameState& g) {
    for (int k = 0; k < OBJ_MAX; k++) {
        if (!pass1_head(g, k)) continue;
        class_rules(g, k);
        pass1_tail(g, k);
    }
}
