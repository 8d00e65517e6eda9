// The map editor's scenes (2 to 17) and its screens.
#pragma once
struct GameState;

void editor_menu(GameState& g);               // scene 2
void editor_paint(GameState& g);              // scenes 3 to 6
void editor_objects(GameState& g);            // scenes 7 to 9
void editor_start_and_settings(GameState& g); // scenes 15 and 17
void editor_camera(GameState& g);             // scenes 3, 5, 7 and 15
void draw_editor_screens(GameState& g);
