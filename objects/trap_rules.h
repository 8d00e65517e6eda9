// The self-moving gimmicks, one rule family per file; block_trap_rules runs
// them in this order for one slot.
#pragma once
struct GameState;

void moving_block_rules(GameState& g, int k);    // 451, 452
void crusher_rules(GameState& g, int k);         // 480..484
void beam_rules(GameState& g, int k);            // 505..508
void spike_shooter_rules(GameState& g, int k);   // 509..512
