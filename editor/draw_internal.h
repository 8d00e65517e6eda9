// Shared looks of the editor's screens and the three palettes.
#pragma once
struct GameState;

void editor_panel(int x1, int y1, int x2, int y2);
// ChipGraph[39] at (x, y) with an alpha that swings with ticks.
void editor_cursor_image(const GameState& g, int x, int y);

void draw_terrain_palette(const GameState& g);   // scene 4
void draw_upper_palette(const GameState& g);     // scene 6
void draw_object_palette(const GameState& g);    // scene 8
