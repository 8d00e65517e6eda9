// The object table: 500 slots of parallel arrays in the game-state record.
#pragma once
struct GameState;

void clear_objects(GameState& g);  // every field of every slot to 0
