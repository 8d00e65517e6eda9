// Fitting a picture to the box of its object: the game draws a
// 32 x 32 cell with its centre on the object's centre, so a box of half
// size w x h covers columns 16 - w .. 15 + w and rows 16 - h .. 15 + h of
// the cell. A fit scales the drawing down (never up) so it spans the box
// across, with a little to spare at the sides, and moves it so its outline
// stands on the box's bottom row or hangs from its top row. Every frame of
// a cycle takes the fit of the whole cycle, so the frames do not jump.
// A finished picture that needs no scaling is only moved: its lowest lit
// row onto the box's last row, or its top row onto the box top (a deck).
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

// The rows and columns of a picture's lit pixels (those that show on the
// screen: not black once their alpha is applied); empty when none are.
struct LitBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};
LitBox lit_box(const Canvas& c);

// The picture moved by (dx, dy); what leaves the cell is lost.
Canvas moved(const Canvas& c, int dx, int dy);

// Moved up or down so that its lowest lit row is the last row of a box of
// half height half_h: a thing resting on a floor.
Canvas resting(const Canvas& c, int half_h);

// Moved up or down so that its top lit row is the first row of a box of
// half height half_h: a platform's deck, where its riders stand.
Canvas deck(const Canvas& c, int half_h);
