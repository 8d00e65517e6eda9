// The self-moving gimmicks, one rule family per file; block_trap_rules runs
// them in this order for one slot.
#pragma once
struct GameState;

void moving_block_rules(GameState& g, int k);    // 451, 452
void crusher_rules(GameState& g, int k);         // 480..484
void beam_rules(GameState& g, int k);            // 505..508
void spike_shooter_rules(GameState& g, int k);   // 509..512

// Strict overlap of the player's box with the rectangle x1..x2 by y1..y2.
bool player_in_zone(const GameState& g, double x1, double y1, double x2, double y2);
