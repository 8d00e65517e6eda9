// The rule of each ordinary enemy kind, for the slot k of pass 1.
#pragma once
struct GameState;

// The trailing number is the enemy kind whose rule this is; a rule with two numbers serves both
// kinds.
void walker_rule(GameState& g, int k);            // 0
void random_walker_rule(GameState& g, int k);     // 1
void ceiling_dropper_rule(GameState& g, int k);   // 2
void fast_walker_rule(GameState& g, int k);       // 3
void slow_flyer_rule(GameState& g, int k);        // 4
void fast_flyer_rule(GameState& g, int k);        // 5
void dasher_rule(GameState& g, int k);            // 6
void hopper_rule(GameState& g, int k);            // 7, 8
void hopper_bomb_change(GameState& g, int k);     // 8
// Kind 10 shares this swimming drag and drop ashore with kind 9, and chasing_fish_rule adds the
// chase, which acts only while EC_SUB holds FISH_CHASE.
void fish_rule(GameState& g, int k);              // 9, 10
void chasing_fish_rule(GameState& g, int k);      // 10
void slow_bouncer_rule(GameState& g, int k);      // 11
void fast_bouncer_rule(GameState& g, int k);      // 12
// Both bouncer kinds end with this landing test, which only acts once EC_SUB is 1, set by their
// start rule after a hit.
void bouncer_landing(GameState& g, int k);        // 11, 12
void leaper_rule(GameState& g, int k);            // 13
void jumper_rule(GameState& g, int k);            // 14
void four_way_mover_rule(GameState& g, int k);    // 15
void horizontal_patroller_rule(GameState& g, int k);  // 17
void vertical_patroller_rule(GameState& g, int k);    // 18
// Kind 16 is declared after 17 and 18; the order of these declarations does not set the order the
// rules run in.
void bomber_rule(GameState& g, int k);            // 16
