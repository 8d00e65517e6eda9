// The stretches of the player's update, one file each, and the small
// helpers they share. player_update (update.cpp) calls them in order.
#pragma once
#include "player/player.h"
struct GameState;

// ---- shared helpers (common.cpp, carry.cpp)
int equip_digit(const GameState& g, int k);   // digit k of MC_EQUIP
bool upright(const GameState& g);             // neither hanging nor climbing
// The slot that MC_RIDE names when it is a live object, else -1.
int ridden_slot(const GameState& g);

// ---- music and the title start (music.cpp, title_start.cpp)
void choose_music(GameState& g);
void title_start(GameState& g);

// ---- walking, ladders, doors and levers (walk.cpp, ladders.cpp, doors_levers.cpp)
void walk(GameState& g);              // floor rule: normal or ice
bool title_exit(GameState& g);        // true when the program has been told to end
void climbing_speed(GameState& g);
bool enter_door(GameState& g);        // true when the door state has begun
void debug_key(GameState& g);
void option_levers(GameState& g);
void record_boards(GameState& g);
void walk_ladders_doors_levers(GameState& g);

// ---- action and jump buttons (actions.cpp, power.cpp, jump.cpp, buttons.cpp)
bool action_chain(GameState& g);      // true when a link acted
bool power_action(GameState& g);      // the last link of the chain
void ledge_climb(GameState& g);
void jump_chain(GameState& g);
void glide_start(GameState& g);
void look_up_down(GameState& g);
void action_and_jump_buttons(GameState& g);

// ---- per-frame state (state.cpp)
void player_state_step(GameState& g);

// ---- movement and collisions (movement.cpp, terrain.cpp, landing.cpp)
void horizontal_step(GameState& g);
void objects_horizontal(GameState& g);
void place_bomb(GameState& g);
void terrain_pass(GameState& g);
void vertical_step(GameState& g);
void objects_vertical(GameState& g);
void bounce(GameState& g);
void player_movement(GameState& g);   // everything after the horizontal step

// ---- contacts (contacts.cpp, tile_contacts.cpp)
void player_contacts(GameState& g);
void player_tile_contacts(GameState& g);
