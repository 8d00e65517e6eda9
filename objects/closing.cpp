#include "objects/objects.h"
#include "game/state.h"

void closing_rules(GameState&) {}
