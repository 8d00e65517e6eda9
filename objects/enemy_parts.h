// Small pieces shared by the rules of the enemies, the final boss, the
// keepers and the characters: cell tests, the player's zone, chances, the
// speed easing and the ledge turn of walking creatures.
#pragma once
struct GameState;

// The cell of a world point is solid (map >= 1); outside the grid counts as solid.
bool solid_at(const GameState& g, double x, double y);
// The cell of a world point holds water (mcd -100); outside the grid it does not.
bool water_at(const GameState& g, double x, double y);
// The player's box overlaps the rectangle x1..x2 by y1..y2 strictly.
bool player_in_zone(const GameState& g, double x1, double x2, double y1, double y2);
// Box edges of slot k.
double left_of(const GameState& g, int k);
double right_of(const GameState& g, int k);
double top_of(const GameState& g, int k);
double bottom_of(const GameState& g, int k);
// A creature stands while its vertical speed is exactly 0.
bool standing(const GameState& g, int k);
// 1 in n: RandomUpTo(n - 1) returns 0.
bool chance_in(int n);
// A coin: RandomUpTo(1).
int coin();
// The player's centre lies strictly within dx across and dy up or down of k.
bool player_near(const GameState& g, int k, double dx, double dy);
// esp_x += (target - esp_x) x 0.1 toward v in the facing (0 right, 2 left);
// other facings and a speed already on the target leave it alone.
void ease_speed(GameState& g, int k, double v);
// The walkers' turn at the edge of the ground below.
void ledge_turn(GameState& g, int k);
