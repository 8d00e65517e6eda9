// Game over and the end of a run: records, progress, the way back.
#include "game/game.h"
#include "game/state.h"

void run_end(GameState&) {}
