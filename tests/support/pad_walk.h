// Real frames driven by the pad, as a player plays them: the title start,
// walking along a floor to a column, and taking the door there.
#pragma once
#include "support/game_fixture.h"

struct PadWalk {
    HeadlessGame& game;
    GameState& g() { return *game.g; }

    // Starts the game, presses through the title start sequence and waits
    // until play has begun at (32, 384).
    void begin(unsigned long long seed = 1);
    // Walks along the floor until the player's cell is column c, then waits
    // until the player stands still there.
    void walk_to(int c);
    // Up on the door, then the frames of the door state until the stage is
    // stage_after, and two frames more.
    void enter(int stage_after);
};
