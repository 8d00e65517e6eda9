// Ladders beside ledges, the entry where the player starts and the exit
// door near the bottom.
#include "rooms/gen/gen.h"
#include "game/state.h"
#include "platform/platform.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

// A ladder from the open cell above a ledge downward, at most seven cells,
// stopping at the first cell that is not open.
static void lay_ladder(GameState& g, int x, int y) {
    for (int j = y - 1; j <= y + 5; j++) {
        if (!open_at(g, x, j)) return;
        set_map(g, x, j, TILE_LADDER);
    }
}

static bool ledge_beside(const GameState& g, int x, int y, int side) {
    return solid_at(g, x + side, y) && open_at(g, x + side, y - 1);
}

void gen_ladders(GameState& g) {
    if (floor_area(g) == AREA_GIMMICK) return;
    for (int t = 0; t < 300; t++) {
        int x = RandomUpTo(39) + 1;
        int y = RandomUpTo(20) + 2;
        bool shaft = open_at(g, x, y - 1) && open_at(g, x, y) && open_at(g, x, y + 1) &&
                     open_at(g, x, y + 2);
        if (shaft && (ledge_beside(g, x, y, 1) || ledge_beside(g, x, y, -1))) lay_ladder(g, x, y);
    }
}

// The 3 x 2 cells above the block (x, y) opened, the door in the middle of
// the lower row.
static void door_niche(GameState& g, int x, int y, int door) {
    set_map(g, x - 1, y - 2, 0);
    set_map(g, x, y - 2, 0);
    set_map(g, x + 1, y - 2, 0);
    set_map(g, x - 1, y - 1, 0);
    set_map(g, x + 1, y - 1, 0);
    set_map(g, x, y - 1, door);
}

// A block with a passable cell above it.
static bool door_base(const GameState& g, int x, int y) {
    return solid_at(g, x, y) && passable_at(g, x, y - 1);
}

static void place_entry(GameState& g) {
    int fx = RandomUpTo(37) + 2;
    int fy = RandomUpTo(4) + 1;
    g.my_x = 32 * fx;
    g.my_y = 32 * fy;
    set_map(g, fx, fy, 0);
    set_map(g, fx, fy + 1, 1);
    g.walk_x = fx;  // the walker starts at the fallback unless a try fits
    g.walk_y = fy;
    for (int t = 0; t < 1000; t++) {
        int x = RandomUpTo(36) + 3;
        int y = RandomUpTo(4) + 3;
        if (!door_base(g, x, y)) continue;
        g.my_x = g.cam_x = 32 * x;
        g.my_y = g.cam_y = 32 * (y - 1);
        door_niche(g, x, y, TILE_ENTRY);
        g.walk_x = x;
        g.walk_y = y - 1;
        return;
    }
}

static void place_exit(GameState& g) {
    int px = RandomUpTo(37) + 2;
    int py = RandomUpTo(2) + 29;
    g.exit_cx = px;
    g.exit_cy = py;
    set_map(g, px, py, TILE_EXIT);
    set_map(g, px, py + 1, 1);
    for (int t = 0; t < 1000; t++) {
        int x = RandomUpTo(36) + 3;
        int y = RandomUpTo(2) + 30;
        if (!door_base(g, x, y)) continue;
        set_map(g, px, py, 0);
        g.exit_cx = x;
        g.exit_cy = y - 1;
        door_niche(g, x, y, TILE_EXIT);
        return;
    }
}

void gen_entry_and_exit(GameState& g) {
    place_entry(g);
    place_exit(g);
}
