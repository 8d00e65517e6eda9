// Shared pieces of the object rules (see hits.h).
#include "objects/hits.h"
#include "objects/table.h"
#include "game/game.h"
#include "game/state.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"
#include "platform/platform.h"

bool in_activity_window(const GameState& g, double x, double y) {
    // The window is asymmetric: it reaches 304 px above the camera but only 272 px below, and 352
    // px to each side.
    return g.cam_x - 352 < x && x < g.cam_x + 352 && g.cam_y - 304 < y && y < g.cam_y + 272;
}

bool slot_active(const GameState& g, int k) {
    return g.esw[k] == 1 && in_activity_window(g, g.e_x[k], g.e_y[k]);
}

bool in_block_window(const GameState& g, int l) {
    // Unlike the activity window, the lower bounds are inclusive and the vertical reach is 272 px
    // both ways.
    return g.cam_x - 352 <= g.e_x[l] && g.e_x[l] < g.cam_x + 352 &&
           g.cam_y - 272 <= g.e_y[l] && g.e_y[l] < g.cam_y + 272;
}

bool box_reaches(const GameState& g, int k, double x1, double x2, double y1, double y2) {
    // Strict on every edge: slot k at x 100 with esize_x 8 spans 92..108, so a zone starting at x1
    // 108 is not reached.
    return x1 < g.e_x[k] + g.esize_x[k] && g.e_x[k] - g.esize_x[k] < x2 &&
           y1 < g.e_y[k] + g.esize_y[k] && g.e_y[k] - g.esize_y[k] < y2;
}

bool boxes_overlap(const GameState& g, int k, int l) {
    return box_reaches(g, k, g.e_x[l] - g.esize_x[l], g.e_x[l] + g.esize_x[l],
                       g.e_y[l] - g.esize_y[l], g.e_y[l] + g.esize_y[l]);
}

bool box_on_cell(const GameState& g, int k, int i, int j) {
    // Cell i is centred at 32i, so cell 3 spans 80..112 across.
    return box_reaches(g, k, 32.0 * i - 16, 32.0 * i + 16, 32.0 * j - 16, 32.0 * j + 16);
}

// With MC_EQUIP 10000 the digit is 1, so the sword is owned; 20000 gives 2 and 110000 gives 11 %
// 10 = 1.
bool sword_owned(const GameState& g) { return (g.mycd[MC_EQUIP] / 10000) % 10 == 1; }

void hit_creature(GameState& g, int k, int n) {
    g.econd[k][EC_HIT] = 1;
    // There is no floor, so EC_HP may go below zero; the hit sequence treats anything below 1 as a
    // defeat.
    g.econd[k][EC_HP] -= n;
}

void hit_creature_upgraded(GameState& g, int k, int n) {
    hit_creature(g, k, n + (sword_owned(g) ? 1 : 0));
}


void random_burst_speed(GameState& g, int s) {
    double vx = RandomUpTo(80) * 0.1 - 4;
    double vy = RandomUpTo(80) * 0.1 - 4;
    // Both speeds are drawn before this test, so each call takes exactly two random draws whatever
    // the spawn returned.
    if (s < 0) return;
    g.esp_x[s] = vx;
    g.esp_y[s] = vy;
}

void spawn_sparkles(GameState& g, int k) {
    double x = g.e_x[k], y = g.e_y[k];
    // With esize_x 8 the loop makes 5 sparkles; a half width of 3 or less makes none.
    for (int n = g.esize_x[k] - 3; n >= 1; n--)
        random_burst_speed(g, spawn(g, 591, x, y, 0, 0, 0, 0.1, 0, 4, 4));
}

void spawn_small_drop(GameState& g, int k) {
    int cls = k % 2 == 0 ? 234 : 235;
    random_burst_speed(g, spawn(g, cls, g.e_x[k], g.e_y[k], 0, 0, 0, 0.31, 0, 6, 6));
}

void log_kill(GameState& g, int cls) {
    // A bad index is reset before the write and the index wraps after it, so only entries 0 to
    // OBJ_MAX - 2 are ever written.
    if (g.s_down_n < 0 || g.s_down_n >= OBJ_MAX - 1) g.s_down_n = 0;
    g.s_down[g.s_down_n] = cls;
    g.s_down_n++;
    if (g.s_down_n >= OBJ_MAX - 1) g.s_down_n = 0;
    g.kill_total++;
}

void spawn_spark(GameState& g, int k) {
    spawn(g, 600, g.e_x[k], g.e_y[k], 0, 0, 0, 0, 0, 1, 1);
}

// ---- chest and jar spills -----------------------------------------------------

// Five gold pickups of the kinds 201..204, the kind drawn after the speed.
static void spill_gold(GameState& g, double x, double y) {
    for (int n = 0; n < 5; n++) {
        double vx = RandomUpTo(40) * 0.1 - 2;
        int cls = 201 + RandomUpTo(3);
        spawn(g, cls, x, y, vx, -2, 0, 0.31, 0, 6, 6);
    }
}

void open_chest(GameState& g, int k) {
    g.eclass[k] = 119;
    double x = g.e_x[k], y = g.e_y[k];
    // n of 40 or more spills gold; below 20 the find is class 230, and from 20 to 39 it is class
    // 231.
    int n = RandomUpTo(100);
    if (n >= 40) {
        spill_gold(g, x, y);
        return;
    }
    // The throw scales with the chest's own horizontal speed: esp_x 3 with a draw of 5 gives 1.5,
    // and a chest with no horizontal speed throws straight up.
    double vx = RandomUpTo(5) * (0.1 * g.esp_x[k]);
    if (n < 20) spawn(g, 230, x, y, vx, -2, 0, 0.31, 0, 7, 7);
    else spawn(g, 231, x, y, vx, -2, 0, 0.31, 0, 7, 6);
}

// What a loot jar holds: n 0..3 gold 201 + n, 4..5 a lit bomb, 6..7 a
// random walker (no hit points), 8..10 nothing.
static void jar_find(GameState& g, double x, double y) {
    int n = RandomUpTo(10);
    if (n > 7) return;
    double vx = RandomUpTo(40) * 0.1 - 2;
    if (n <= 3) spawn(g, 201 + n, x, y, vx, -2, 0, 0.31, 0, 6, 6);
    else if (n <= 5) spawn(g, 320, x, y, vx, -2, 0, 0.31, 0, 4, 5);
    else spawn(g, 1, x, y, vx, -2, 0, 0.31, 0, 8, 6);
}

void break_jar(GameState& g, int k) {
    int cls = g.eclass[k];
    double x = g.e_x[k], y = g.e_y[k];
    // Class and position are read before the slot is freed, so the debris and the find still use
    // them.
    remove_object(g, k);
    for (int n = 0; n < 4; n++) {
        double vx = RandomUpTo(120) * 0.1 - 6;
        double vy = RandomUpTo(80) * 0.1 - 4;
        spawn(g, 593, x, y, vx, vy, 0, 0.1, 0, 4, 4);
    }
    // Only class 111 holds a find; the other jars leave debris alone.
    if (cls == 111) jar_find(g, x, y);
}

void crusher_crash(GameState& g, int k, double speed, double accel) {
    if ((speed > 0.5 || speed < -0.5) && accel != 0) {
        play_se(g, SE_CRUSH);
        g.etime[k] = 100;
    }
}

void burst_bubble(GameState& g, int k, int i, int j) {
    g.eclass[k] = 601;
    g.esp_x[k] = g.esp_y[k] = g.eac_x[k] = g.eac_y[k] = 0;
    g.etime[k] = 0;
    if (map_at(g, i, j, 0) % 2 != 0) {
        set_map(g, i, j, 0);
        set_mcd(g, i, j, MCD_WATER);
    }
}

bool takes_resting_form(int cls) {
    return in_range(cls, 100, 199) && cls != 121;
}

void come_to_rest(GameState& g, int k) {
    int cls = g.eclass[k];
    // Each bounce keeps 0.8 of the speed and reverses the vertical part: esp_y 2 becomes -1.6,
    // while esp_y 0.6 with esp_x 0.5 becomes -0.48 and 0.4 and so comes to rest.
    if (cls < 100 || cls > 399) return;
    g.esp_x[k] = 0.8 * g.esp_x[k];
    g.esp_y[k] = -0.8 * g.esp_y[k];
    if (g.esp_x[k] < 0.5 && g.esp_x[k] > -0.5 && g.esp_y[k] < 0.5 && g.esp_y[k] > -0.5) {
        g.esp_x[k] = 0;
        g.esp_y[k] = 0;
        if (takes_resting_form(cls)) {
            // A class of 100..199 becomes 300..399; a resting thing past 240 frames of age has its
            // clock set back to 10.
            g.eclass[k] = cls + 200;
            if (g.etime[k] >= 240) g.etime[k] = 10;
        }
    }
}
