// Spots on both sides of each edge of a rectangular zone that a rule looks
// for the player in.
#pragma once
#include <vector>

// The player's centre half a pixel inside each edge of a zone, then on the
// edge, the other axis at (x, y); x1..y2 bound the centre.
struct Spot {
    double x, y;
    bool in;
};
inline std::vector<Spot> edge_spots(double x1, double x2, double y1, double y2, double x, double y) {
    return {{x1 + 0.5, y, true}, {x1, y, false}, {x2 - 0.5, y, true}, {x2, y, false},
            {x, y1 + 0.5, true}, {x, y1, false}, {x, y2 - 0.5, true}, {x, y2, false}};
}
