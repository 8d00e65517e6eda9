#include "objects/objects.h"
#include "game/state.h"

void object_pass2(GameState&) {}
