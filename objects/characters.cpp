#include "objects/kinds.h"
#include "game/state.h"

void character_rules(GameState&, int) {}
