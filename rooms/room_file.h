// The room map files: 34 rows of 42 integers, row 0 first, read as one
// stream of values.
#pragma once
#include <cstdio>
struct GameState;

// A change applied to each value as it is read (the unlock rules of the
// rooms); null keeps every value.
typedef int (*CodeSubst)(const GameState& g, int code);

// Closes the stream and opens path again for reading into it. A file that
// cannot be opened (said on stderr) ends the program with result 1 (false
// is returned).
bool reopen_room_stream(GameState& g, FILE*& fp, const char* path);
// Reads map[x][y] for y 0..33, x 0..41 from the stream. A value that cannot
// be read leaves its cell and every later cell as they were.
void read_room_map(GameState& g, FILE* fp, CodeSubst subst);
// Both of the above: false when the file could not be opened.
bool load_room_map(GameState& g, FILE*& fp, const char* path, CodeSubst subst);
