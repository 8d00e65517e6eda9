#include "render/render.h"
#include "game/state.h"

void draw_option_and_record_panels(GameState&) {}
