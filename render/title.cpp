#include "render/render.h"
#include "game/state.h"

void draw_title_and_banners(GameState&) {}
void draw_fade(GameState&) {}
