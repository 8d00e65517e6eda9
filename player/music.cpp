#include "player/player.h"
#include "game/state.h"

void music_and_title_start(GameState&) {}
