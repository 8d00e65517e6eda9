/*
 * Runs every family's rules on slot k in a fixed order, so each family sees the changes made by
 * the ones before it.
 */
#include "objects/kinds.h"
#include "game/state.h"

void class_rules(GameState& g, int k) {
    enemy_rules(g, k);
    boss_rules(g, k);
    character_rules(g, k);
    bomb_rope_platform_rules(g, k);
    block_trap_rules(g, k);
    short_lived_rules(g, k);
}
