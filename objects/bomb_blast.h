// The explosion's first frame: the blast on the terrain around it.
#pragma once
struct GameState;

// Clears the diamond of cells within 2 steps of the explosion in slot k
// (columns 1..40, rows 1..32 only): breakable odd codes and features other
// than doors and the exit become open, ore drops coins; then four debris
// and the explosion sound.
void explosion_goes_off(GameState& g, int k);
