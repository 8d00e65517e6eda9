// Touching objects: stomps, hurts, the shield, the dart's push, pickups,
// the big ball and explosions. Not built yet: the frame calls it in its
// place so that it slots in without touching the order.
#include "game/state.h"
#include "player/stretches.h"

void player_contacts(GameState&) {}
