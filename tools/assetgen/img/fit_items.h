// Placing a finished picture in its cell so that it sits on its object's
// box: the game draws a 32 x 32 cell with its centre on the object's centre,
// so a box of half height h covers rows 16 - h .. 15 + h of the cell.
#pragma once
#include "canvas.h"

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
