#include "rooms/rooms.h"
#include "game/state.h"

void doors_and_exits(GameState&) {}
