#include "objects/table.h"
#include "game/state.h"
#include <cstring>

void clear_objects(GameState& g) {
    for (int i = 0; i < OBJ_MAX; i++) {
        g.esw[i] = 0; g.eclass[i] = 0;
        g.e_x[i] = g.e_y[i] = g.esp_x[i] = g.esp_y[i] = 0.0;
        g.eac_x[i] = g.eac_y[i] = g.edcd[i] = g.e0_x[i] = g.e0_y[i] = 0.0;
        g.eang[i] = g.etime[i] = g.esize_x[i] = g.esize_y[i] = 0;
        std::memset(g.econd[i], 0, sizeof g.econd[i]);
    }
}
