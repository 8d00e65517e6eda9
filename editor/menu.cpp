#include "editor/editor.h"
#include "game/state.h"

void editor_menu(GameState&) {}
