// The unlock rules of the fixed rooms, applied while their files are read
// and right after.
#pragma once
struct GameState;

// Title room: the chaos door -539 shows as a closed door (-1) until the
// main run has been cleared on some difficulty.
int title_code(const GameState& g, int code);
// Options room: the debug lever -403 becomes the sign -1031 until every
// floor has been cleared on the hardest difficulty.
int options_code(const GameState& g, int code);
// Records room: the boards -304, -305, -306 of characters still locked
// become open cells.
int records_code(const GameState& g, int code);
// Title room: the edit-room door and the shortcut doors reached on the
// current difficulty.
void place_title_doors(GameState& g);
