/*
 * Unlock rules of the fixed rooms. The *_code functions hide or swap door codes as each value is
 * read, and place_title_doors adds the edit room door and the area shortcut doors after the title
 * map is in.
 */
#include "rooms/setup_rules.h"
#include "rooms/cells.h"
#include "game/files.h"
#include "game/state.h"

int title_code(const GameState& g, int code) {
    return (code == -539 && g.cfig[CF_CLEARS] == 0) ? -1 : code;
}

int options_code(const GameState& g, int code) {
    return (code == -403 && g.cfig[CF_CLEARS] / 1000000 % 100 == 0) ? -1031 : code;
}

int records_code(const GameState& g, int code) {
    static const int DIVISOR[3] = {1, 10, 100};
    int k = -304 - code;  // -304 -> 0, -305 -> 1, -306 -> 2
    if (k < 0 || k > 2) return code;
    // A zero digit turns the door into an open cell. For example, code -305 with CF_UNLOCKS 201
    // reads tens digit 0 and gives 0.
    return (g.cfig[CF_UNLOCKS] / DIVISOR[k] % 10 == 0) ? 0 : code;
}

// Best chaos floor of all characters, and game overs of main runs.
static bool edit_room_open(const GameState& g) {
    return g.scoh[120 * 0 + 20 * SC_CAT_CHAOS + SC_CLEARS] >= 24 ||
           g.scoh[120 * 0 + 20 * 0 + SC_GAME_OVERS] >= 1000;
}

void place_title_doors(GameState& g) {
    static const int SHORTCUT_CELL[5][2] = {{11, 8}, {14, 8}, {17, 8}, {11, 4}, {14, 4}};
    if (edit_room_open(g)) set_map(g, 6, 4, -540);
    if (g.diff < 0 || g.diff > 3) return;
    for (int s = 0; s < 5; s++)
        if (group_of(g.cfig[CF_REACHED + s], g.diff) >= 1)
            set_map(g, SHORTCUT_CELL[s][0], SHORTCUT_CELL[s][1], -530 - s);
}
