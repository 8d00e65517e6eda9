// The one checked way to read and write a cell of the three tile layers.
// Outside the 42 x 34 grid a read answers the value the caller names (solid
// for terrain rules, open for door, sign and liquid tests) and a write does
// nothing.
#pragma once
struct GameState;

bool in_grid(int c, int r);
int map_at(const GameState& g, int c, int r, int outside);
int mcd_at(const GameState& g, int c, int r, int outside);
int matp_at(const GameState& g, int c, int r, int outside);
void set_map(GameState& g, int c, int r, int v);
void set_mcd(GameState& g, int c, int r, int v);
void set_matp(GameState& g, int c, int r, int v);
