// The free player's buttons in their order: walking, ladders, doors and
// levers, then the decide chain, the ledge climb, the jump and looking.
#include "game/state.h"
#include "player/stretches.h"

void action_and_jump_buttons(GameState& g) {
    action_chain(g);
    ledge_climb(g);
    jump_chain(g);
    glide_start(g);
    look_up_down(g);
}
