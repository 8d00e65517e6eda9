// Pickups (classes 200..299): gold, stock, power, points, equipment and the
// level rewards of the between-floor room. The sound first, then the effect,
// then the floor's pickup log, then the pickup leaves the table.
#include "game/game.h"
#include "game/int_steps.h"
#include "game/state.h"
#include "objects/table.h"
#include "player/contact_rules.h"
#include "player/stretches.h"
#include <climits>

enum {
    GOLD_FIRST = 200, GOLD_LAST = 204, POWER_LARGE = 233, POWER_SMALL = 234,
    EQUIP_FIRST = 238, EQUIP_LAST = 247, REWARD_LIFE = 290, REWARD_POWER = 293,
    GET_LOG_WRAP = 499,
};

static const int GOLD_AMOUNT[5] = {100, 500, 1000, 1500, 3000};

// Stock that counts up to its cap.
struct StockPickup {
    int cls, se, word, add, cap;
};
static const StockPickup STOCK[] = {
    {228, SE_POWER_UP, MC_BOMBS, 1, 99},   {229, SE_POWER_UP, MC_ROPES, 1, 99},
    {230, SE_POWER_UP, MC_BOMBS, 3, 99},   {231, SE_POWER_UP, MC_ROPES, 3, 99},
    {232, SE_POWER_UP, MC_LIFE, 1, 99},    {235, SE_SCORE_ITEM, MC_EXP, 1, 100},
    {236, SE_POWER_UP, MC_EXP, 30, 100},
};

// The rewards raise a three-digit level of the settings and the stock.
struct Reward {
    int unit, word, add;
};
static const Reward REWARDS[3] = {
    {1, MC_LIFE, 1}, {1000, MC_BOMBS, 3}, {1000000, MC_ROPES, 3},
};

static const StockPickup* stock_of(int cls) {
    for (const StockPickup& p : STOCK)
        if (p.cls == cls) return &p;
    return nullptr;
}

static int pickup_sound(int cls) {
    if (cls >= GOLD_FIRST && cls <= GOLD_LAST) return cls <= 201 ? SE_COIN : SE_GEM;
    if (const StockPickup* p = stock_of(cls)) return p->se;
    if (cls == POWER_LARGE) return SE_POWER_UP;
    if (cls == POWER_SMALL) return SE_SCORE_ITEM;
    if (cls >= EQUIP_FIRST && cls <= EQUIP_LAST) return SE_POWER_UP;
    if (cls >= REWARD_LIFE && cls <= REWARD_POWER) return SE_POWER_UP;
    return -1;
}

// Capped before adding, so a start value at the top of the int range
// comes down to the cap instead of wrapping round.
static void add_capped(GameState& g, int word, int add, int cap) {
    int v = g.mycd[word];
    g.mycd[word] = v > cap - add ? cap : v + add;
}

// The power a main run's level allows: level x 10 + 100, never above 999.
static int level_power(const GameState& g) {
    int p = (g.cfig[CF_POWER_EXP] % 1000) * 10 + 100;
    return p > 999 ? 999 : p;
}

// Power pickups: 999 in debug mode, held at 300 on chaos floors and at the
// level's power on the main floors; elsewhere not held.
static void add_power(GameState& g, int add) {
    g.mycd[MC_POWER] = add_clamped(g.mycd[MC_POWER], add);
    if (g.debug_mode != 0) g.mycd[MC_POWER] = 999;
    else if (g.stage >= 100 && g.stage <= 199) add_capped(g, MC_POWER, 0, 300);
    else if (g.stage >= 0 && g.stage <= 99) add_capped(g, MC_POWER, 0, level_power(g));
}

// A three-digit group of a settings word goes up by one while below 999.
static void raise_level(GameState& g, int cf, int unit) {
    int v = g.cfig[cf];
    if ((v / unit) % 1000 < 999 && v <= INT_MAX - unit) g.cfig[cf] = v + unit;
}

static void reward(GameState& g, int cls) {
    if (cls == REWARD_POWER) {
        raise_level(g, CF_POWER_EXP, 1);
        if (g.debug_mode != 0) g.mycd[MC_POWER] = 999;
        else if (g.stage >= -900 && g.stage <= -801) g.mycd[MC_POWER] = 300;
        else g.mycd[MC_POWER] = level_power(g);
    } else {
        const Reward& r = REWARDS[cls - REWARD_LIFE];
        raise_level(g, CF_LEVELS, r.unit);
        add_capped(g, r.word, r.add, 99);
    }
    g.mycd[MC_EXP] = 0;
}

// Equipment digit (class - 238) becomes 1 once a run; true when it was new.
static bool equip(GameState& g, int cls) {
    static const int POW10[10] = {1, 10, 100, 1000, 10000, 100000, 1000000,
                                  10000000, 100000000, 1000000000};
    int k = cls - EQUIP_FIRST;
    if (equip_digit(g, k) != 0) return false;
    g.mycd[MC_EQUIP] += POW10[k];
    return true;
}

// Returns true when an equipment digit was newly set.
static bool pickup_effect(GameState& g, int cls) {
    if (cls >= GOLD_FIRST && cls <= GOLD_LAST) {
        int n = GOLD_AMOUNT[cls - GOLD_FIRST];
        g.mycd[MC_MONEY] = add_clamped(g.mycd[MC_MONEY], n);
        g.gold_floor += n;
        g.gold_total += n;
    } else if (const StockPickup* p = stock_of(cls)) {
        add_capped(g, p->word, p->add, p->cap);
    } else if (cls == POWER_LARGE || cls == POWER_SMALL) {
        add_power(g, cls == POWER_LARGE ? 10 : 1);
    } else if (cls >= EQUIP_FIRST && cls <= EQUIP_LAST) {
        return equip(g, cls);
    } else if (cls >= REWARD_LIFE && cls <= REWARD_POWER) {
        reward(g, cls);
    }
    return false;
}

// The floor's pickup log runs 0..498 and then starts again at 0.
static void log_pickup(GameState& g, int cls) {
    if (g.s_get_n < 0 || g.s_get_n >= GET_LOG_WRAP) g.s_get_n = 0;
    g.s_get[g.s_get_n] = cls;
    g.s_get_n++;
    if (g.s_get_n >= GET_LOG_WRAP) g.s_get_n = 0;
}

// Newest first: the row moves one place on and the oldest entry is lost.
static void record_equipment(GameState& g, int cls) {
    for (int k = MYEQ_N - 1; k >= 1; k--) g.myeq[k] = g.myeq[k - 1];
    g.myeq[0] = cls;
}

void collect_pickup(GameState& g, int s) {
    int cls = g.eclass[s];
    int se = pickup_sound(cls);
    if (se >= 0) play_se(g, se);
    bool new_equipment = pickup_effect(g, cls);
    log_pickup(g, cls);
    if (new_equipment) record_equipment(g, cls);
    remove_object(g, s);
}
