// The final boss, one 128 x 128 cell of ExVireka.png.
#pragma once
#include "canvas.h"

// phase 0..3 of the idle cycle; facing 0 at rest, 1 moving right, -1 moving left.
Canvas boss_cell(int phase, int facing);
