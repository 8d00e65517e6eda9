// Building generated floors for tests, and the properties every generated
// floor keeps.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
struct GameState;

// Opens the headless platform once for the whole test program.
void gen_open_platform();

// Which floor to build: its stage, seed, difficulty, character and chaos depth.
struct FloorPick {
    int stage = 1;
    uint64_t seed = 1;
    int diff = 0;
    int mychar = 0;
    int chaos_floor = 0;
};
// A fresh stage set-up for the floor, then the generator, with the random
// generator started from the seed.
void build_floor(GameState& g, const FloorPick& floor);

// Entry and exit joined through passable cells, sideways and up and down;
// with `blasting`, breakable blocks count as passable too (the player's
// bombs open them).
bool doors_joined(const GameState& g, bool blasting = false);
// Every broken property of a finished floor, one line each (empty: none).
std::vector<std::string> floor_faults(const GameState& g);
// The layers and the live objects as text, to compare two floors.
std::string floor_text(const GameState& g);
// The map as text, one line a row.
std::string floor_picture(const GameState& g);
