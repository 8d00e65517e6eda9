// The object table: 500 slots of parallel arrays in the game-state record,
// filled through the spawn cursor e_next.
#pragma once
struct GameState;

// The cell index of a world coordinate: trunc((p + 16) / 32), toward zero.
int cell_of(double p);
// Strict overlap of two boxes given by centre and half size.
bool box_overlap(double x1, double y1, double hw1, double hh1,
                 double x2, double y2, double hw2, double hh2);

// Fills the slot named by e_next and moves the cursor on. Returns the slot,
// or -1 when every slot is in use (nothing is written then).
int spawn(GameState& g, int cls, double x, double y, double sp_x, double sp_y,
          double ac_x, double ac_y, int ang, int size_x, int size_y, int etime = 0);
// Moves e_next to the next free slot above it, below 499, wrapping as the rules say.
void advance_cursor(GameState& g);
void remove_object(GameState& g, int slot);
// Every field of every slot to 0 (e0_x, e0_y and edcd are kept only by
// clear_objects_keep_origin, used by the stage set-up).
void clear_objects(GameState& g);
