// Rooms and floors: doors and exits, the set-up of a stage on its first
// frame, the user-map rooms and the floor generator.
#pragma once
struct GameState;

void doors_and_exits(GameState& g);     // player cell, door entry count, doors, floor exits
void stage_setup(GameState& g);         // camera and player reset, tables cleared, fixed rooms
void user_map_setup(GameState& g);      // edit room, user-map room, opening and test-playing a map
void stage_setup_extras(GameState& g);  // wall variants, between-floor look, figures, last floor
void generate_floor(GameState& g);      // a random main or chaos floor
