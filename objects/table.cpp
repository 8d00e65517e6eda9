/*
 * Manages the slots of the object table, where esw 1 marks a live slot and 0 a free one. spawn
 * asks free_slot_from_cursor for a slot, points e_next at it, writes every per-slot field through
 * fill_slot and lets advance_cursor step past live slots, so the next spawn usually starts on a
 * free slot. spawn_fixed takes the same path but writes the slot it is given, live or not. spawn
 * only hands out slots from the wrap slot up to 498.
 */
#include "objects/table.h"
#include "game/state.h"
#include <cstring>

int cell_of(double p) { return (int)((p + 16.0) / 32.0); }

static bool axis_overlap(double a, double ha, double b, double hb) {
    double d = a - b;
    if (d < 0) d = -d;
    // Strict: boxes whose centres lie exactly the summed half sizes apart only touch and do not
    // overlap.
    return d < ha + hb;
}

bool box_overlap(double x1, double y1, double hw1, double hh1,
                 double x2, double y2, double hw2, double hh2) {
    return axis_overlap(x1, hw1, x2, hw2) && axis_overlap(y1, hh1, y2, hh2);
}

int cursor_wrap_slot(const GameState& g) { return g.scene >= SCENE_EDIT_MENU ? 10 : 1; }

void advance_cursor(GameState& g) {
    g.e_next++;
    // A negative cursor restarts the search at slot 0.
    if (g.e_next < 0) g.e_next = 0;
    while (g.e_next < 499 && g.esw[g.e_next] != 0) g.e_next++;
    if (g.e_next >= 499) g.e_next = cursor_wrap_slot(g);
}

// The slot a spawn fills: e_next when free, else the next free one found in
// a single sweep over the slots the cursor hands out; -1 when there is none.
static int free_slot_from_cursor(GameState& g) {
    int lo = cursor_wrap_slot(g);
    int s = g.e_next;
    // A cursor outside lo..498, such as a slot below 10 while the editor runs, starts the sweep at
    // lo.
    if (s < lo || s >= 499) s = lo;
    // 499 - lo tries visit each slot of lo..498 once; in play (lo 1) that is 498 slots.
    for (int n = 0; n < 499 - lo; n++) {
        if (g.esw[s] == 0) return s;
        s++;
        if (s >= 499) s = lo;
    }
    return -1;
}

static void fill_slot(GameState& g, int s, int cls, double x, double y, double sp_x,
                      double sp_y, double ac_x, double ac_y, int ang, int size_x,
                      int size_y, int etime) {
    g.e_x[s] = x; g.e_y[s] = y;
    g.esp_x[s] = sp_x; g.esp_y[s] = sp_y;
    g.eac_x[s] = ac_x; g.eac_y[s] = ac_y;
    g.eang[s] = ang;
    g.esw[s] = 1;
    g.etime[s] = etime;
    g.eclass[s] = cls;
    g.esize_x[s] = size_x; g.esize_y[s] = size_y;
    // edcd, e0_x and e0_y are not written here, so a reused slot keeps the previous object's
    // values.
    for (int k = 0; k < ECOND_N; k++) g.econd[s][k] = 0;
}

int spawn(GameState& g, int cls, double x, double y, double sp_x, double sp_y,
          double ac_x, double ac_y, int ang, int size_x, int size_y, int etime) {
    int s = free_slot_from_cursor(g);
    if (s < 0) return -1;
    // The cursor is moved onto the chosen slot so that advance_cursor searches onward from it, not
    // from the old cursor.
    g.e_next = s;
    fill_slot(g, s, cls, x, y, sp_x, sp_y, ac_x, ac_y, ang, size_x, size_y, etime);
    advance_cursor(g);
    return s;
}

int spawn_fixed(GameState& g, int slot, int cls, double x, double y, double sp_x,
                double sp_y, double ac_x, double ac_y, int ang, int size_x,
                int size_y, int etime) {
    if (slot < 0 || slot >= OBJ_MAX) return -1;
    g.e_next = slot;
    fill_slot(g, slot, cls, x, y, sp_x, sp_y, ac_x, ac_y, ang, size_x, size_y, etime);
    advance_cursor(g);
    return slot;
}

void remove_object(GameState& g, int slot) {
    // Out-of-range slots are ignored.
    if (slot >= 0 && slot < OBJ_MAX) g.esw[slot] = 0;
}

void clear_objects_keep_origin(GameState& g) {
    for (int i = 0; i < OBJ_MAX; i++) {
        g.esw[i] = 0; g.eclass[i] = 0;
        g.e_x[i] = g.e_y[i] = g.esp_x[i] = g.esp_y[i] = 0.0;
        g.eac_x[i] = g.eac_y[i] = 0.0;
        g.eang[i] = g.etime[i] = g.esize_x[i] = g.esize_y[i] = 0;
        std::memset(g.econd[i], 0, sizeof g.econd[i]);
    }
}

void clear_objects(GameState& g) {
    clear_objects_keep_origin(g);
    for (int i = 0; i < OBJ_MAX; i++) g.edcd[i] = g.e0_x[i] = g.e0_y[i] = 0.0;
}
