#include "editor/editor.h"
#include "game/state.h"

void editor_start_and_settings(GameState&) {}
void editor_camera(GameState&) {}
