#include "objects/kinds.h"
#include "game/state.h"

void block_trap_rules(GameState&, int) {}
