// The player's update, one stretch of the play block each.
#pragma once
struct GameState;

void music_and_title_start(GameState& g);  // every play frame
// On a stage's first frame (stage_time 0): the spawn cursor moves on to a
// free slot. The first step of music_and_title_start.
void advance_cursor_on_first_frame(GameState& g);
void player_update(GameState& g);          // while in_play is 1

// Empties the hands: the six carried-thing words become 0 together.
void clear_carried(GameState& g);
