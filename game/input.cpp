/*
 * Samples the pad once a frame and keeps a hold counter per button: 0 while up, 1 on the first
 * frame down, then counting up while held.
 */
#include "game/game.h"
#include "game/state.h"
#include "platform/platform.h"

static void hold(int& counter, bool down) {
    counter = down ? counter + 1 : 0;
}

void read_input(GameState& g) {
    g.pad = ReadPadBits(0x1001);
    hold(g.key1, g.pad & PAD_1);
    hold(g.key2, g.pad & PAD_2);
    hold(g.key3, g.pad & PAD_3);
    hold(g.key4, g.pad & PAD_4);
    hold(g.key_r, g.pad & PAD_RIGHT);
    hold(g.key_l, g.pad & PAD_LEFT);
    hold(g.key_d, g.pad & PAD_DOWN);
    hold(g.key_u, g.pad & PAD_UP);
    // The P key is read from the keyboard, not from the pad bits.
    hold(g.key_p, IsKeyDown(KEY_P) == 1);
}
