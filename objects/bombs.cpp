#include "objects/kinds.h"
#include "game/state.h"

void bomb_rope_platform_rules(GameState&, int) {}
