// Pieces of the short-lived objects' rules, kept apart for their length.
#pragma once
struct GameState;

// The homing shot in slot k turns its vertical speed toward a creature ahead.
void steer_homing_shot(GameState& g, int k);
// The tornado in slot k follows the surfaces around it in the sense of eang.
void tornado_crawl(GameState& g, int k);
// The open cells among the centre cell of k and its four neighbours get water.
void bubble_flood(GameState& g, int k);
