#include "objects/kinds.h"
#include "game/state.h"

void pass1_tail(GameState&, int) {}
