#include "rooms/rooms.h"
#include "game/state.h"

void user_map_setup(GameState&) {}
