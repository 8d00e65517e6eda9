// The program's three entry points, around which main is the loop.
#pragma once
struct GameState;

// Start-up in its fixed order. 0 when the game can run; otherwise the
// program's result (1: a data file could not be opened, -1: the platform
// did not start).
int startup(GameState& g);

// One pass of the main loop. false when the program is to end: g.exit_code
// then holds its result.
bool frame(GameState& g);

// The normal exit: platform shut down, streams closed, result 0.
int shutdown(GameState& g);

// Stretches of the frame that belong to the game frame itself.
void read_input(GameState& g);     // pad bits and hold counters
void pause_scene(GameState& g);    // scene 1
void run_end(GameState& g);        // game over and the end of a run
void frame_end(GameState& g);      // tint, clock, ticks, present
void load_assets(GameState& g);    // every image and sound, at start-up
void give_start_values(GameState& g);

// Plays sound effect se (an SE_ number) from the start, in the background;
// a number outside the table plays nothing.
void play_se(const GameState& g, int se);

// Ends the program from inside a frame with the given result.
void quit_game(GameState& g, int code);
