// What is left when something bursts: debris flying out of a point. Used by
// the explosion, the falling platforms and the spike shooters.
#pragma once
struct GameState;

// n debris (593) at (x, y), one after the other: esp_x := RandomUpTo(120) x
// 0.1 - 6, then esp_y := RandomUpTo(80) x 0.1 - 6, gravity 0.1, half size 4 x 4.
void burst_debris(GameState& g, double x, double y, int n);
// Slot k is freed, n debris fly out of its centre and se plays.
void shatter_slot(GameState& g, int k, int n, int se);
