// Draws every picture the game loads, the same bytes on every run.
#include "assetgen.h"
#include "img/parts.h"
#include <SDL_ttf.h>

bool generate_images(const std::string& out_dir) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return false;
    bool ok = make_tiles(out_dir);
    ok = make_enemies(out_dir) && ok;
    ok = make_characters(out_dir) && ok;
    ok = make_effects(out_dir) && ok;
    ok = make_words(out_dir) && ok;
    TTF_Quit();
    return ok;
}
