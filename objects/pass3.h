// The pieces of pass 3, one file per stretch of an object's turn.
#pragma once
struct GameState;

// pass3_contacts.cpp: the contact table of an overlapping pair, the blast of
// an explosion in its first frame, and the spike shooters set off by things
// in flight.
void contact_rules(GameState& g, int k, int l);
void explosion_blast(GameState& g, int k, int l);
void spike_shooter_trigger(GameState& g, int k, int l);

// pass3_cells.cpp: the cells of a 10 x 10 window around slot k: collisions
// along y, conveyors, and the trap and spring triggers.
void cell_turn(GameState& g, int k);
