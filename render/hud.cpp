#include "render/render.h"
#include "game/state.h"

void draw_hud(GameState&) {}
