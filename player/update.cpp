#include "player/player.h"
#include "game/state.h"

void player_update(GameState&) {}
