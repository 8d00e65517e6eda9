/*
 * Bounds-checked reads and writes of the map, mcd and matp layers, indexed column first. A read
 * outside the grid returns the outside value the caller passes, and a write outside it is dropped.
 */
#include "rooms/cells.h"
#include "game/state.h"

bool in_grid(int c, int r) { return c >= 0 && c < MAP_W && r >= 0 && r < MAP_H; }

int map_at(const GameState& g, int c, int r, int outside) {
    return in_grid(c, r) ? g.map[c][r] : outside;
}
int mcd_at(const GameState& g, int c, int r, int outside) {
    return in_grid(c, r) ? g.mcd[c][r] : outside;
}
int matp_at(const GameState& g, int c, int r, int outside) {
    return in_grid(c, r) ? g.matp[c][r] : outside;
}
void set_map(GameState& g, int c, int r, int v) {
    if (in_grid(c, r)) g.map[c][r] = v;
}
void set_mcd(GameState& g, int c, int r, int v) {
    if (in_grid(c, r)) g.mcd[c][r] = v;
}
void set_matp(GameState& g, int c, int r, int v) {
    if (in_grid(c, r)) g.matp[c][r] = v;
}
