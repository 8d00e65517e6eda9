#include "objects/kinds.h"
#include "game/state.h"

void boss_rules(GameState&, int) {}
