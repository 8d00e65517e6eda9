// The visible window of the tile passes: 23 x 17 cells around the camera.
#pragma once
#include "game/state.h"

struct CellView {
    int c, r;      // the cell
    int x, y;      // screen position of its top-left corner
    int cx, cy;    // screen position of its centre
};

typedef void (*CellDraw)(const GameState& g, const CellView& v);

// Calls draw for every cell of the window inside the map, columns outer,
// both ascending.
void for_visible_cells(const GameState& g, CellDraw draw);

// Trap crates and fake crates show their marks: in the editor's screens or
// with the dowsing rod.
bool dowsing_view(const GameState& g);
