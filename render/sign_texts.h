// The fixed texts of the sign codes: signs, levers and notice boards.
#pragma once
struct GameState;

// The three lines of a sign code (nullptr: no line; "": an empty line).
// false when the code has no text here (the user-map signs are drawn apart).
bool sign_lines(const GameState& g, int code, const char* out[3]);
