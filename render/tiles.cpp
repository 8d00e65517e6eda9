#include "render/render.h"
#include "game/state.h"
#include "platform/platform.h"

void draw_back_and_features(GameState&) {
    ClearDrawTarget();
    SetDrawTint(255, 255, 255);
}
void draw_front_tiles(GameState&) {}
