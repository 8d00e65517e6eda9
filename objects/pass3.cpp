#include "objects/objects.h"
#include "game/state.h"

void object_pass3(GameState&) {}
