// The pause scene: the world stands still; three independent tests.
#include "game/game.h"
#include "game/state.h"
#include "platform/platform.h"

void pause_scene(GameState& g) {
    if (g.key1 == 1) {  // give up: the death follows in this frame's play block
        g.key1 = 2;
        g.scene = SCENE_PLAY;
        if (g.mycd[MC_LIFE] >= 1) {
            g.mycd[MC_LIFE] = 0;
            play_se(g, SE_HURT);
        }
    }
    if (g.key2 == 1) {
        g.key2 = 2;
        g.scene = SCENE_PLAY;
    }
    if (g.key3 == 1) {
        g.key3 = 2;
        g.scene = SCENE_PLAY;
    }
}
