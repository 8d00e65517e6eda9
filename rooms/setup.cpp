#include "rooms/rooms.h"
#include "game/state.h"

void stage_setup(GameState&) {}
void stage_setup_extras(GameState&) {}
