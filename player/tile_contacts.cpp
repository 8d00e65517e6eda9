// The player against the terrain after the vertical step: springs, fake
// crates, landings with fall damage, dropping into a hang, conveyors, head
// bumps and the trap cells. Not built yet: the frame calls it in its place.
#include "game/state.h"
#include "player/stretches.h"

void player_tile_contacts(GameState&) {}
