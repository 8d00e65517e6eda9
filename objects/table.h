// The object table: 500 slots of parallel arrays in the game-state record,
// filled through the spawn cursor e_next.
#pragma once
struct GameState;

// The cell index of a world coordinate: trunc((p + 16) / 32), toward zero
// (cell_of(-20) is 0).
int cell_of(double p);
// Strict overlap of two boxes given by centre and half size.
bool box_overlap(double x1, double y1, double hw1, double hh1,
                 double x2, double y2, double hw2, double hh2);

// Fills the slot named by e_next and moves the cursor on. When that slot is
// live, the search goes on upward from it (below 499, then from the wrap
// slot) for one sweep; when no slot is free nothing is written and -1 is
// returned, and the caller skips its follow-up writes.
int spawn(GameState& g, int cls, double x, double y, double sp_x, double sp_y,
          double ac_x, double ac_y, int ang, int size_x, int size_y, int etime = 0);
// The fixed slots that other rules read by number (2 the final boss, 4 the
// doll, 87 the title figure): e_next is set to the slot, the object is
// written there whatever it held, and the cursor moves on from the next slot.
int spawn_fixed(GameState& g, int slot, int cls, double x, double y, double sp_x,
                double sp_y, double ac_x, double ac_y, int ang, int size_x,
                int size_y, int etime = 0);
// e_next + 1, then on to the first free slot below 499; at 499 it wraps to
// slot 1 (slot 10 in the editor scenes). The slot after the wrap is not tested.
void advance_cursor(GameState& g);
// The slot the cursor wraps to: 1 in play, 10 while the editor runs.
int cursor_wrap_slot(const GameState& g);
// Frees the slot (esw 0); its class, position and words stay.
void remove_object(GameState& g, int slot);
// Every field of every slot to 0 (start-up).
void clear_objects(GameState& g);
// The clear of a stage set-up: every field 0 except edcd, e0_x and e0_y,
// which are kept.
void clear_objects_keep_origin(GameState& g);
