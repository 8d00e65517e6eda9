/*
 * Spawns debris objects at a point and frees a slot before scattering debris from where it stood,
 * reading its centre first.
 */
#include "objects/burst.h"
#include "game/game.h"
#include "game/state.h"
#include "objects/hits.h"
#include "objects/table.h"
#include "platform/platform.h"

enum { CLS_DEBRIS = 593 };

void burst_debris(GameState& g, double x, double y, int n) {
    for (int i = 0; i < n; i++) {
        double vx = RandomUpTo(120) * 0.1 - 6;
        double vy = RandomUpTo(80) * 0.1 - 6;
        spawn(g, CLS_DEBRIS, x, y, vx, vy, 0, 0.1, 0, 4, 4);
    }
}

void shatter_slot(GameState& g, int k, int n, int se) {
    // The centre is read before the slot is freed, so the debris start where the object was.
    double x = g.e_x[k], y = g.e_y[k];
    remove_object(g, k);
    burst_debris(g, x, y, n);
    play_se(g, se);
}
