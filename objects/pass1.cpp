#include "objects/objects.h"
#include "game/state.h"

void object_pass1(GameState&) {}
