// The 24 user maps: their four files under edit/, the object code, the
// rooms that lead to them and the set-up of a map for editing or play.
#pragma once
#include "game/state.h"
#include <cstdio>

// The map a stage 600..799 names (stage % 100); a number outside 0..23
// names map 00, whose files and settings stand in for it.
int user_map_number(int stage);

// Object code of a slot: c + 100 r + 10000 class + 10000000 uses (the use
// term only when the uses are 1 or more). 0 for an empty slot.
int encode_object(const GameState& g, int slot);
// Fills the slot from a non-zero code: the cell's centre, class, a 1 x 1
// box, nothing moving, and the uses for the books 314..317 only.
void decode_object(GameState& g, int slot, int code);

// The four kinds of user-map file.
enum UserMapFile { UMF_TERRAIN, UMF_UPPER, UMF_SETTINGS, UMF_OBJECTS };
// "edit/m_mNN.txt" and the like; n outside 0..23 gives map 00's name.
void user_map_path(char* out, int size, UserMapFile kind, int n);

// Readers: each closes its stream, opens the file for reading on it and
// reads from its start. A file that cannot be opened ends the program with
// result 1 (quit_game) and false is returned.
bool read_user_terrain(GameState& g, int n, bool note_exit);  // into map
bool read_user_upper(GameState& g, int n);                    // into mcd
bool read_user_settings_all(GameState& g);                    // m_d[0..23]
// 500 values into the s_get buffer, then every non-zero one decoded into
// its slot and cleared; a line of 0 leaves its slot as it was.
bool read_user_objects(GameState& g, int n);

// The editor's save: terrain, upper layer, all 24 settings files and the
// objects, written as one journaled unit (all of them or none, also when a
// kill cuts the save off: see finish_user_map_save), then each
// kind's stream reopened on its new file. A failure ends the program with
// result 1 and a line on stderr; false returned.
bool save_user_map(GameState& g, int n);
// At start-up: a save that a kill, a crash or a power loss cut off is
// finished, so every map is all old or all new (files.h: finish_save).
// false (with a line on stderr) when the journal cannot be read or the map
// cannot be made whole; false and *stopped, saying nothing, when a quit came
// while another copy of the game held the lock.
bool finish_user_map_save(bool* stopped = nullptr);

// A start coordinate of a map's settings as a world position. The editor
// writes cell centres inside the map; a hand-edited value far outside it is
// held within a million pixels, so every screen position worked out from
// it still fits an int.
double user_map_start(int v);

// Enters a user map's stage (600 + n to edit, 700 + n to play) from a door
// of the user-map rooms or the editor's test-play item. Entering a play
// keeps the player's own character for its end to give back; the debug
// key's rebuild sets the stage up again without entering it, so a
// character that the map forces is never kept in its place.
void enter_user_map_stage(GameState& g, int stage);

// Test play: the class defaults of the placed objects, then character 5's
// doll in slot 4 (placed_defaults.cpp).
void placed_object_defaults(GameState& g);
