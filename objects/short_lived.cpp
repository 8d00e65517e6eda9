// Shots, the bubble, the tornado, particles and effects: their lifetimes,
// and what they leave behind.
#include "objects/kinds.h"
#include "game/state.h"
#include "objects/hits.h"
#include "objects/short_lived_rules.h"
#include "objects/table.h"

enum {
    CLS_TORNADO = 405, CLS_DART = 539, CLS_HOMING_SHOT = 550, CLS_STRAIGHT_SHOT = 551,
    CLS_ICE_SHOT = 552, CLS_FIRE_BALL = 553, CLS_BUBBLE = 554, CLS_PELLET = 561,
    CLS_SPARKLE = 591, CLS_SPARKLE_TRAIL = 592, CLS_DEBRIS = 593, CLS_SMOKE = 594,
    CLS_SPARK = 600, CLS_BUBBLE_BURST = 601, CLS_CHARGE_PARTICLE = 602,
    CLS_BOSS_DEATH_FLASH = 603,
};

// Classes freed once their age reaches a limit, with nothing left behind.
struct Lifetime {
    int cls, limit;
};
static const Lifetime PLAIN_LIFETIMES[] = {
    {CLS_HOMING_SHOT, 60}, {CLS_STRAIGHT_SHOT, 60}, {CLS_ICE_SHOT, 60}, {CLS_PELLET, 60},
    {CLS_SPARKLE, 60}, {CLS_SPARKLE_TRAIL, 60}, {CLS_DEBRIS, 60}, {CLS_SMOKE, 60},
    {CLS_SPARK, 30}, {CLS_CHARGE_PARTICLE, 120}, {CLS_BOSS_DEATH_FLASH, 120},
};

// Frees k at the limit and leaves a spark.
static void burn_out(GameState& g, int k, int limit) {
    if (g.etime[k] < limit) return;
    remove_object(g, k);
    spawn_spark(g, k);
}

static void bubble_life(GameState& g, int k) {
    if (g.eclass[k] == CLS_BUBBLE && g.etime[k] >= 180) {
        g.eclass[k] = CLS_BUBBLE_BURST;
        g.esp_x[k] = g.esp_y[k] = g.eac_x[k] = g.eac_y[k] = 0;
        g.etime[k] = 0;
    }
    if (g.eclass[k] == CLS_BUBBLE_BURST && g.etime[k] >= 29) {
        remove_object(g, k);
        bubble_flood(g, k);
    }
}

// Every 10th visit a sparkle leaves a trail and debris leaves smoke.
static void particle_trails(GameState& g, int k) {
    if (g.etime[k] % 10 != 9) return;
    if (g.eclass[k] == CLS_SPARKLE)
        spawn(g, CLS_SPARKLE_TRAIL, g.e_x[k], g.e_y[k], g.esp_x[k] / 2, 0, 0, 0.05, 0, 4, 4);
    else if (g.eclass[k] == CLS_DEBRIS)
        spawn(g, CLS_SMOKE, g.e_x[k], g.e_y[k], 0.2 * g.esp_x[k], 0, 0, -0.01, 0, 4, 4);
}

static void plain_lifetime(GameState& g, int k) {
    for (const Lifetime& l : PLAIN_LIFETIMES)
        if (g.eclass[k] == l.cls && g.etime[k] >= l.limit) remove_object(g, k);
}

void short_lived_rules(GameState& g, int k) {
    if (k < 0 || k >= OBJ_MAX) return;
    if (g.eclass[k] == CLS_DART && g.etime[k] == 60) remove_object(g, k);
    if (g.eclass[k] == CLS_HOMING_SHOT) steer_homing_shot(g, k);
    if (g.eclass[k] == CLS_FIRE_BALL) burn_out(g, k, 300);
    bubble_life(g, k);
    if (g.eclass[k] == CLS_TORNADO) {
        tornado_crawl(g, k);
        burn_out(g, k, 300);
    }
    particle_trails(g, k);
    plain_lifetime(g, k);
}
