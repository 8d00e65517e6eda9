#include "render/render.h"
#include "game/state.h"

void draw_player(GameState&) {}
