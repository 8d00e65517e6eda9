#include "objects/kinds.h"
#include "game/state.h"

void enemy_rules(GameState&, int) {}
