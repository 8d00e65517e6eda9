#include "render/render.h"
#include "game/state.h"

void draw_glows_and_arrows(GameState&) {}
