// The behaviour of every kind of object, run by pass 1 for one slot k after
// the head of the pass (removal, activity window, hit sequence). Each family
// looks at the slot's class and acts only on its own classes.
#pragma once
struct GameState;

void enemy_rules(GameState& g, int k);          // ordinary enemies 0..18
void boss_rules(GameState& g, int k);           // the final boss
void character_rules(GameState& g, int k);      // store and shrine keepers, fairies, figures
void bomb_rope_platform_rules(GameState& g, int k);  // bombs, explosions, ropes, falling platforms
void block_trap_rules(GameState& g, int k);     // moving blocks, crushers, beams, spike traps
void short_lived_rules(GameState& g, int k);    // shots, particles, effects
void pass1_tail(GameState& g, int k);           // side walls, liquids, landed items back to pickups

// All of them in their order, for one slot.
void class_rules(GameState& g, int k);
