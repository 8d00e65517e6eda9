#include "objects/kinds.h"
#include "game/state.h"

void short_lived_rules(GameState&, int) {}
