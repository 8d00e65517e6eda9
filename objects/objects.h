// The object passes and the rules that close a play frame.
#pragma once
struct GameState;

void object_pass1(GameState& g);   // removal, activity window, behaviour of every kind
void object_pass2(GameState& g);   // horizontal motion and collisions
void object_pass3(GameState& g);   // vertical motion, contacts, tile triggers
void closing_rules(GameState& g);  // crush, visible cells, camera, clocks, fade, pause test, stage_time + 1
