// The player's update, one stretch of the play block each.
#pragma once
struct GameState;

void music_and_title_start(GameState& g);  // every play frame
void player_update(GameState& g);          // while in_play is 1
