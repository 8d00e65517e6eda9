// The floor generator: every main floor and chaos floor is built at random
// in its first frame, step after step, each step reading what the ones
// before it left.
#include "rooms/rooms.h"
#include "rooms/gen/gen.h"
#include "game/state.h"

void gen_layout(GameState& g) {
    gen_terrain(g);
    gen_ladders(g);
    gen_entry_and_exit(g);
    gen_main_path(g);
    gen_companion(g);
    gen_store(g);
}

void generate_floor(GameState& g) {
    gen_layout(g);
    int n = gen_density(g);
    gen_trap_cells(g, n);
    gen_themes(g);
    gen_gimmicks(g, n);
    gen_enemies(g, n);
    gen_items(g);
    gen_cleanup(g);
}
