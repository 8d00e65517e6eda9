#include "editor/editor.h"
#include "game/state.h"

void draw_editor_screens(GameState&) {}
