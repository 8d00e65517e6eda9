// The carried thing: six words that describe one thing and are always
// emptied together.
#include "game/state.h"
#include "player/stretches.h"

void clear_carried(GameState& g) {
    static const int WORDS[] = {MC_HELD, MC_HELD_TIME, MC_HELD_HP,
                                MC_HELD_SIZE, MC_HELD_PRICE, MC_HELD_USES};
    for (int w : WORDS) g.mycd[w] = 0;
}
