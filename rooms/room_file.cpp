/*
 * Loads a room map. reopen_room_stream reopens the file or quits the game. read_room_map then
 * fills map row by row through the optional code change, and load_room_map runs the two in that
 * order.
 */
#include "rooms/room_file.h"
#include "game/files.h"
#include "game/game.h"
#include "game/state.h"

bool reopen_room_stream(GameState& g, FILE*& fp, const char* path) {
    if (reopen_for_reading(fp, path)) return true;
    quit_game(g, 1);
    return false;
}

void read_room_map(GameState& g, FILE* fp, CodeSubst subst) {
    for (int y = 0; y < MAP_H; y++)
        for (int x = 0; x < MAP_W; x++) {
            int v = 0;
            if (!read_int(fp, &v)) return;
            g.map[x][y] = subst ? subst(g, v) : v;
        }
}

bool load_room_map(GameState& g, FILE*& fp, const char* path, CodeSubst subst) {
    if (!reopen_room_stream(g, fp, path)) return false;
    read_room_map(g, fp, subst);
    return true;
}
