// Placed objects of a test play get the values their class needs to play:
// gravity, half size, hit points, the lift of thin platforms, the pull of
// wall spikes and placed gold turned into pickups.
#include "rooms/user_maps.h"
#include "game/state.h"
#include "objects/table.h"

// This value lies far from any value a row sets, so apply_row can tell "leave alone" apart from a
// real 0 in the double and int fields.
enum { KEEP = -1000 };  // a field the row leaves as decoded

// size_x and size_y are always written. lift and class_shift change the current value, so 0 leaves
// it as it was.
struct PlacedDefault {
    int lo, hi;         // the classes of the row
    double ac_y;        // KEEP: unchanged
    int size_x, size_y;
    int hp;             // KEEP: unchanged
    int lift;           // e_y -= lift
    double ac_x;        // KEEP: unchanged
    int class_shift;    // eclass += class_shift
};

// The first row whose inclusive range holds the class is used, and classes in no row stay
// untouched. For example, class 301 falls in the 301..304 row: gravity 0.31, size 6 by 6, hit
// points kept, and eclass becomes 201.
static const PlacedDefault PLACED_DEFAULTS[] = {
    {0, 1, 0.31, 8, 6, 1, 0, KEEP, 0},
    {2, 2, -0.1, 7, 6, 1, 0, KEEP, 0},
    {3, 3, 0.1, 7, 6, 1, 0, KEEP, 0},
    {4, 5, -0.1, 7, 4, 1, 0, KEEP, 0},
    {6, 6, 0, 6, 6, 1, 0, KEEP, 0},
    {7, 7, 0.05, 10, 11, 1, 0, KEEP, 0},
    {8, 8, 0.05, 10, 11, 31, 0, KEEP, 0},
    {9, 10, 0, 10, 7, 1, 0, KEEP, 0},
    {11, 12, 0, 13, 10, 31, 0, KEEP, 0},
    {13, 13, 0.2, 5, 7, 1, 0, KEEP, 0},
    {14, 14, 0.1, 5, 7, 1, 0, KEEP, 0},
    {15, 15, 0, 4, 4, 1, 0, KEEP, 0},
    {16, 16, 0.1, 8, 5, 1, 0, KEEP, 0},
    {17, 18, 0, 4, 4, 1, 0, KEEP, 0},
    {54, 54, 0.31, 8, 13, 2, 0, KEEP, 0},
    {55, 55, 0.31, 8, 13, 3, 0, KEEP, 0},
    {56, 56, 0.31, 8, 13, 4, 0, KEEP, 0},
    {57, 57, 0.31, 8, 13, 3, 0, KEEP, 0},
    {300, 300, 0.31, 3, 3, KEEP, 0, KEEP, -100},
    {301, 304, 0.31, 6, 6, KEEP, 0, KEEP, -100},
    {310, 310, 0.31, 6, 6, KEEP, 0, KEEP, 0},
    {311, 311, 0.31, 7, 7, KEEP, 0, KEEP, 0},
    {314, 317, 0.31, 12, 12, KEEP, 0, KEEP, 0},
    {318, 319, 0.31, 8, 7, KEEP, 0, KEEP, 0},
    {324, 324, 0.31, 6, 6, KEEP, 0, KEEP, 0},
    {325, 325, 0.31, 8, 7, KEEP, 0, KEEP, 0},
    {326, 326, 0.31, 10, 4, KEEP, 0, KEEP, 0},
    {328, 328, 0.31, 5, 5, KEEP, 0, KEEP, 0},
    {329, 329, 0.31, 8, 5, KEEP, 0, KEEP, 0},
    {330, 330, 0.31, 7, 7, KEEP, 0, KEEP, 0},
    {331, 331, 0.31, 7, 6, KEEP, 0, KEEP, 0},
    {332, 332, 0.31, 7, 7, KEEP, 0, KEEP, 0},
    {333, 333, 0.31, 8, 8, KEEP, 0, KEEP, 0},
    {334, 334, 0.31, 6, 6, KEEP, 0, KEEP, 0},
    {338, 338, 0.31, 10, 10, KEEP, 0, KEEP, 0},
    {339, 339, 0.31, 7, 7, KEEP, 0, KEEP, 0},
    {340, 341, 0.31, 6, 4, KEEP, 0, KEEP, 0},
    {342, 342, 0.31, 9, 11, KEEP, 0, KEEP, 0},
    {343, 343, 0.31, 9, 9, KEEP, 0, KEEP, 0},
    {344, 344, 0.31, 8, 8, KEEP, 0, KEEP, 0},
    {345, 345, 0.31, 9, 9, KEEP, 0, KEEP, 0},
    {346, 347, 0.31, 9, 11, KEEP, 0, KEEP, 0},
    {348, 348, 0.31, 5, 8, KEEP, 0, KEEP, 0},
    {349, 349, 0.31, 8, 8, KEEP, 0, KEEP, 0},
    {406, 407, 0, 16, 5, KEEP, 11, KEEP, 0},
    {408, 408, 0, 16, 4, KEEP, 12, KEEP, 0},
    {416, 417, 0, 16, 5, KEEP, 11, KEEP, 0},
    {418, 418, 0, 16, 4, KEEP, 12, KEEP, 0},
    {451, 452, 0, 16, 16, KEEP, 0, KEEP, 0},
    {456, 456, 0, 16, 5, KEEP, 10, KEEP, 0},
    {480, 484, 0, 16, 16, KEEP, 0, KEEP, 0},
    {501, 501, 0.1, 9, 5, KEEP, 0, KEEP, 0},
    {502, 502, -0.1, 9, 5, KEEP, 0, KEEP, 0},
    {503, 503, KEEP, 5, 9, KEEP, 0, -0.1, 0},
    {504, 504, KEEP, 5, 9, KEEP, 0, 0.1, 0},
    {509, 509, -0.1, 9, 5, KEEP, 0, KEEP, 0},
    {510, 510, 0.1, 9, 5, KEEP, 0, KEEP, 0},
    {511, 511, KEEP, 5, 9, KEEP, 0, -0.1, 0},
    {512, 512, KEEP, 5, 9, KEEP, 0, 0.1, 0},
};

// This is a linear scan that returns null when no row covers cls.
static const PlacedDefault* row_of(int cls) {
    for (const PlacedDefault& d : PLACED_DEFAULTS)
        if (cls >= d.lo && cls <= d.hi) return &d;
    return nullptr;
}

static void apply_row(GameState& g, int s, const PlacedDefault& d) {
    if (d.ac_y != KEEP) g.eac_y[s] = d.ac_y;
    if (d.ac_x != KEEP) g.eac_x[s] = d.ac_x;
    g.esize_x[s] = d.size_x;
    g.esize_y[s] = d.size_y;
    if (d.hp != KEEP) g.econd[s][EC_HP] = d.hp;
    // For example, a class 408 object placed at e_y 320 ends at 308.
    g.e_y[s] -= d.lift;
    // The shift is applied after the row was found from the old class, and each slot is visited
    // once, so a shifted object is not looked up again. For example, 300 becomes 200.
    g.eclass[s] += d.class_shift;
}

void placed_object_defaults(GameState& g) {
    for (int s = 0; s < OBJ_MAX; s++) {
        // Only slots whose esw is 1 are given defaults.
        if (g.esw[s] != 1) continue;
        const PlacedDefault* d = row_of(g.eclass[s]);
        if (d) apply_row(g, s, *d);
    }
    // Character 5 brings a doll, kept in slot 4.
    if (g.mychar == 4) spawn_fixed(g, 4, 348, g.my_x, g.my_y, 0, 0, 0, 0.31, 0, 5, 8);
}
