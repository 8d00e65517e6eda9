// The rules of the keepers and characters, for the slot k of pass 1.
#pragma once
struct GameState;

// The store box: the floor's store room from its origin cell shop_cx, shop_cy.
bool in_store_box(const GameState& g, double x, double y);
void theft_test(GameState& g, int k);           // while shop_angry is 0
void theft_consequences(GameState& g, int k);   // while shop_angry >= 1
void hostile_store_keeper(GameState& g, int k); // 51, hostile
void hostile_shrine_keeper(GameState& g, int k);// 52, hostile
// The units and tens digits of EC_MODE.
int mode_units(const GameState& g, int k);
int mode_tens(const GameState& g, int k);
