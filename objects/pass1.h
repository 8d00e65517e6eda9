// The head of pass 1 for one slot, before the rules of its kind.
#pragma once
struct GameState;

// Removal rules, keeper return, activity test and age, hit sequence and hurt
// countdown of slot k. True when the rest of pass 1 runs for the slot.
bool pass1_head(GameState& g, int k);
