// The closing rules of a play frame, one function per rule, in the order
// closing_rules runs them.
#pragma once
struct GameState;

void crush_check(GameState& g);        // a player caught inside a solid block
void visible_cell_pass(GameState& g);  // timers, dart shooters, flooding, draining
void play_camera(GameState& g);
void advance_clocks(GameState& g);     // floor and run clocks, first-frame resets
// One second more on a clock value minutes * 100 + seconds, stopping at 5959.
int clock_tick(int v);
