// Pass 2, horizontal motion: every active object takes its step along x, is
// carried by the block it rides, counts its thaw, and is pushed out of solid
// block objects and then out of solid cells.
#include "objects/objects.h"
#include "objects/hits.h"
#include "objects/table.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"
#include "game/state.h"

static bool frozen(const GameState& g, int k) { return in_range(g.econd[k][EC_FROZEN], 1, 999); }

static bool crusher(int cls) { return in_range(cls, 480, 484); }

static void step_x(GameState& g, int k) {
    g.e0_x[k] = g.e_x[k];
    if (!frozen(g, k)) {
        g.esp_x[k] += g.eac_x[k];
        g.e_x[k] += g.esp_x[k];
    }
    int ride = g.econd[k][EC_RIDE];
    if (in_range(ride, 1, OBJ_MAX - 1)) g.e_x[k] += g.esp_x[ride];
    if (frozen(g, k)) {
        g.econd[k][EC_FROZEN]++;
        if (g.econd[k][EC_FROZEN] >= 300) g.econd[k][EC_FROZEN] = 0;
    }
}

// ---- solid block objects ----------------------------------------------------------

static void push_off_block(GameState& g, int k, int l) {
    if (g.e_x[k] < g.e_x[l]) {
        g.e_x[k] = g.e_x[l] - g.esize_x[l] - g.esize_x[k];
        g.esp_x[k] = -g.esp_x[k];
    } else if (g.e_x[l] < g.e_x[k]) {
        g.e_x[k] = g.e_x[l] + g.esize_x[l] + g.esize_x[k];
        g.esp_x[k] = -g.esp_x[k];
    }
    if (g.eang[k] != 1 && g.eang[k] != 3) {
        if (g.e_x[k] < g.e_x[l]) g.eang[k] = 2;
        else if (g.e_x[l] < g.e_x[k]) g.eang[k] = 0;
    }
    int cls = g.eclass[k];
    if (cls == 456) {
        g.esp_x[k] = g.eac_x[k] = 0;
    } else if (crusher(cls)) {
        crusher_crash(g, k, g.esp_x[k], g.eac_x[k]);
        g.esp_x[k] = g.eac_x[k] = 0;
    }
}

static void block_test(GameState& g, int k) {
    int cls = g.eclass[k];
    if (!in_range(cls, 0, 399) && !in_range(cls, 450, 499)) return;
    for (int l = 0; l < OBJ_MAX; l++) {
        if (g.esw[l] != 1 || l == k || !in_range(g.eclass[l], 451, 499)) continue;
        if (!in_block_window(g, l) || !boxes_overlap(g, k, l)) continue;
        push_off_block(g, k, l);
    }
}

// ---- solid cells ----------------------------------------------------------------------

// Out of the cell in column i along x; true when the object moved.
static bool push_out_x(GameState& g, int k, int i) {
    double cx = 32.0 * i;
    if (cx > g.e_x[k]) g.e_x[k] = cx - 16 - g.esize_x[k];
    else if (cx < g.e_x[k]) g.e_x[k] = cx + 16 + g.esize_x[k];
    else return false;
    return true;
}

static bool player_shot(int cls) {
    return in_range(cls, 550, 552) || in_range(cls, 561, 563);
}

// The class rule of a solid cell met along x, first match.
static void cell_rule_x(GameState& g, int k, int i, int j) {
    int cls = g.eclass[k];
    if (cls == 564 || cls == 565 || cls == 602) return;
    if (cls == 503 || cls == 504 || cls == 511 || cls == 512) {
        push_out_x(g, k, i);
        g.esp_x[k] = 0;
    } else if (player_shot(cls)) {
        remove_object(g, k);
        spawn_spark(g, k);
    } else if (cls == 539 && g.etime[k] >= 6) {
        remove_object(g, k);
    } else if (cls == 554) {
        burst_bubble(g, k, i, j);
    } else if (crusher(cls)) {
        crusher_crash(g, k, g.esp_x[k], g.eac_x[k]);
        if (push_out_x(g, k, i)) g.esp_x[k] = g.eac_x[k] = 0;
    } else if (in_range(cls, 100, 199)) {
        bool right = 32.0 * i > g.e_x[k];
        if (push_out_x(g, k, i)) {
            g.esp_x[k] = -g.esp_x[k];
            g.eang[k] = right ? 2 : 0;
        }
    } else {
        if (push_out_x(g, k, i)) g.esp_x[k] = -g.esp_x[k];
        if (g.eang[k] != 1 && g.eang[k] != 3) g.eang[k] = 2 - g.eang[k];
    }
}

static void solid_cell_x(GameState& g, int k, int i, int j) {
    int code = map_at(g, i, j, 0);
    if ((code == 51 || code == 52) && mcd_at(g, i, j, 0) == 1 && in_range(g.eclass[k], 0, 504))
        set_map(g, i, j, 0);
    cell_rule_x(g, k, i, j);
    double v = g.esp_x[k];
    bool hard = v >= 2 || v <= -2;
    if (g.eclass[k] == 118 && hard) open_chest(g, k);
    if (in_range(g.eclass[k], 110, 113) && hard) break_jar(g, k);
}

// Four by four cells around the object, columns outer; the ends follow the
// object's position as the push-outs move it.
static void cell_test(GameState& g, int k) {
    for (int i = (int)g.e_x[k] / 32 - 2; i < (int)g.e_x[k] / 32 + 2; i++) {
        for (int j = (int)g.e_y[k] / 32 - 2; j < (int)g.e_y[k] / 32 + 2; j++) {
            if (!in_grid(i, j) || !box_on_cell(g, k, i, j)) continue;
            if (tile_solid(map_at(g, i, j, 0))) solid_cell_x(g, k, i, j);
        }
    }
}

void object_pass2(GameState& g) {
    for (int k = 0; k < OBJ_MAX; k++) {
        if (!slot_active(g, k)) continue;
        step_x(g, k);
        block_test(g, k);
        cell_test(g, k);
    }
}
