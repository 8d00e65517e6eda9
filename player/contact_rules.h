// The pieces shared by the player's contacts with objects and with the
// terrain: the harm a hit does, the zone test of the trap cells, the
// pickups and the trap cells themselves.
#pragma once
struct GameState;

// Hurt by n: invulnerable for 60 frames, off the ladder, gravity back,
// n lives less and the hurt sound. wound() is the same without the sound.
void wound(GameState& g, int lives);
void hurt_player(GameState& g, int lives);
// Knocked down: state 1000 and the low box (8 x 5); knock_down leaves a
// dead player dead, lay_down does not.
void lay_down(GameState& g);
void knock_down(GameState& g);

// The player's box reaches strictly into the zone x1..x2 by y1..y2.
bool reaches_zone(const GameState& g, double x1, double x2, double y1, double y2);
// Moving at 1.5 px a frame or more on either axis.
bool player_fast(const GameState& g);

// The object contacts of one slot (contact_*.cpp, pickups.cpp).
void creature_contact(GameState& g, int s);
void spike_contact(GameState& g, int s);
void beam_contact(GameState& g, int s);
void dart_contact(GameState& g, int s);
void flying_contact(GameState& g, int s);
void shot_contact(GameState& g, int s);
void collect_pickup(GameState& g, int s);

// Steps 3 to 8 of a terrain cell: arrow, beam and bomb crates, nests.
void trap_cell(GameState& g, int i, int j);
