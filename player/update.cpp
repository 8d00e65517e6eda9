// The player's update while it is in the world: the buttons of a free
// player, then in every state the bookkeeping, the movement, the contacts
// with objects and the contacts with the terrain.
#include "game/state.h"
#include "player/player.h"
#include "player/stretches.h"

void player_update(GameState& g) {
    if (g.mycd[MC_STATE] == 0) {
        walk_ladders_doors_levers(g);
        if (g.quit) return;
        // a door entered just now holds the player still: no more buttons
        if (g.mycd[MC_STATE] == 0) action_and_jump_buttons(g);
    }
    player_state_step(g);
    player_movement(g);
    if (g.mycd[MC_STATE] <= 1999) player_contacts(g);
    player_tile_contacts(g);
}
