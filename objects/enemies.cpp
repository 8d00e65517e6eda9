// The ordinary enemies (classes 0..18): the rules are tried in a fixed order,
// each for the class the slot holds when its turn comes.
#include "objects/kinds.h"
#include "game/state.h"
#include "objects/enemy_rules.h"

namespace {

struct EnemyRule {
    int lo, hi;
    void (*rule)(GameState&, int);
};

const EnemyRule ENEMY_RULES[] = {
    {0, 0, walker_rule},
    {1, 1, random_walker_rule},
    {2, 2, ceiling_dropper_rule},
    {3, 3, fast_walker_rule},
    {4, 4, slow_flyer_rule},
    {5, 5, fast_flyer_rule},
    {6, 6, dasher_rule},
    {7, 8, hopper_rule},
    {8, 8, hopper_bomb_change},
    {9, 10, fish_rule},
    {10, 10, chasing_fish_rule},
    {11, 11, slow_bouncer_rule},
    {12, 12, fast_bouncer_rule},
    {11, 12, bouncer_landing},
    {13, 13, leaper_rule},
    {14, 14, jumper_rule},
    {15, 15, four_way_mover_rule},
    {17, 17, horizontal_patroller_rule},
    {18, 18, vertical_patroller_rule},
    {16, 16, bomber_rule},
};

}  // namespace

void enemy_rules(GameState& g, int k) {
    if (k < 0 || k >= OBJ_MAX) return;
    if (g.eclass[k] < 0 || g.eclass[k] > 18) return;
    for (const EnemyRule& e : ENEMY_RULES)
        if (g.eclass[k] >= e.lo && g.eclass[k] <= e.hi) e.rule(g, k);
}
