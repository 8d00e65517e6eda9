// Fitting a creature's drawing to the box of its object: the game draws a
// 32 x 32 cell with its centre on the object's centre, so a box of half
// size w x h covers columns 16 - w .. 15 + w and rows 16 - h .. 15 + h of
// the cell. A fit scales the drawing down (never up) so it spans the box
// across, with a little to spare at the sides, and moves it so its outline
// stands on the box's bottom row or hangs from its top row. Every frame of
// a cycle takes the fit of the whole cycle, so the frames do not jump.
#pragma once
#include "canvas.h"
#include <vector>

enum FitEdge { STAND_ON_BOTTOM, HANG_FROM_TOP };

struct CellFit {
    double scale = 1.0;
    double src_x = 0, src_y = 0;   // a point of the drawing (pixel edges)...
    double dst_x = 0, dst_y = 0;   // ...and where it goes in the cell
};

// The fit of the opaque pixels of all the frames (drawn without outline)
// to a box of half size half_w x half_h. spare: how far the outline may
// reach past the box at either side.
CellFit fit_to_box(const std::vector<Canvas>& frames, int half_w, int half_h, FitEdge edge,
                   int spare = 3);
// One frame (without outline) scaled and moved by the fit; the outline and
// shading come after.
Canvas apply_fit(const Canvas& raw, const CellFit& f);
