#include "rooms/rooms.h"
#include "game/state.h"

void generate_floor(GameState&) {}
