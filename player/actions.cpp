// The decide button's chain: the title-room swap, buying, the spell books,
// throwing the carried thing and ropes. The power action closes the chain
// (power.cpp). The first link whose guards hold acts and takes the press.
#include "game/game.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "player/stretches.h"
#include "rooms/cells.h"

enum {
    FIRE_BOOK = 314, WATER_BOOK = 315, WIND_BOOK = 316, EARTH_BOOK = 317,
    LIT_BOMB = 320, HOPPER_BOMB = 308, PLACED_BLOCK = 51, PLACED_BLOCK_2 = 52,
    SPARK = 600, THROWN_ROPE = 121,
};

static bool any_direction(const GameState& g) {
    return g.key_u >= 1 || g.key_d >= 1 || g.key_l >= 1 || g.key_r >= 1;
}
static bool facing_right(const GameState& g) { return g.myang == 0; }
static int ahead_column(const GameState& g) { return facing_right(g) ? g.my_cx + 1 : g.my_cx - 1; }
static int held(const GameState& g) { return g.mycd[MC_HELD]; }

// The carried figure and the player's own character change places.
static bool swap_character(GameState& g) {
    if (any_direction(g) || !upright(g) || held(g) < 380 || held(g) > 389) return false;
    if (g.stage != STAGE_TITLE) return false;
    int old = g.mychar;
    g.mychar = held(g) - 380;
    g.mycd[MC_HELD] = old + 380;
    g.mycd[MC_INVULN] = g.mycd[MC_CLIMB] = g.mycd[MC_STATE] = g.mycd[MC_HELD_TIME] = 0;
    g.mycd[MC_HELD_HP] = 5;
    play_se(g, SE_POWER_UP);
    return true;
}

// A good of 327..347 turns into its pickup in the player's box; any other
// good stays in the hands, paid. When no slot is free for the pickup the
// good stays in the hands too, so nothing bought is lost.
static bool buy(GameState& g) {
    int price = g.mycd[MC_HELD_PRICE];
    if (any_direction(g) || !upright(g) || held(g) < 1) return false;
    if (price < 1 || price > g.mycd[MC_MONEY] || g.stage < 1) return false;
    g.mycd[MC_MONEY] -= price;
    g.mycd[MC_HELD_PRICE] = 0;
    if (held(g) >= 327 && held(g) <= 347) {
        int s = spawn(g, held(g) - 100, g.my_x, g.my_y, 0.0, 0.0, 0.0, 0.31, 0, 8, 8);
        if (s >= 0) clear_carried(g);
    }
    play_se(g, SE_BUY);
    return true;
}

// Open becomes a placed block and a placed block opens; the spark shows
// at the cell's centre whatever happened. Only cells of the grid change.
static void earth_toggle(GameState& g, int c, int r) {
    int code = map_at(g, c, r, 1);
    if (code == 0) set_map(g, c, r, PLACED_BLOCK);
    else if (code == PLACED_BLOCK || code == PLACED_BLOCK_2) set_map(g, c, r, 0);
    spawn(g, SPARK, 32.0 * c, 32.0 * r, 0.0, 0.0, 0.0, 0.0, 0, 1, 1);
    play_se(g, SE_BLOCK);
}

// The fire, water and wind books spend a use only when their shot exists.
static bool book_shot(GameState& g, int cls, double sp_x, double sp_y, double ac_y,
                      int ang, int size, int se) {
    int s = spawn(g, cls, g.my_x, g.my_y, sp_x, sp_y, 0.0, ac_y, ang, size, size);
    if (s < 0) return false;
    g.mycd[MC_HELD_USES]--;
    play_se(g, se);
    return true;
}

static bool book_ready(const GameState& g, int book) {
    return upright(g) && held(g) == book && g.mycd[MC_HELD_USES] >= 1 && g.mycd[MC_HELD_PRICE] == 0;
}

static bool use_book(GameState& g) {
    if (g.key_u >= 1 || g.key_d >= 1) return false;
    double side = facing_right(g) ? 1.0 : -1.0;
    if (book_ready(g, FIRE_BOOK)) {
        book_shot(g, 553, 2.0 * side, -5.0, 0.31, 0, 8, SE_FIRE_BOOK);
    } else if (book_ready(g, WATER_BOOK)) {
        double sp_y = -2.0 + 0.1 * RandomUpTo(15);
        book_shot(g, 554, 1.5 * side, sp_y, 0.05, 0, 14, SE_BUBBLE);
    } else if (book_ready(g, WIND_BOOK)) {
        book_shot(g, 405, 0.0, 1.0, 0.0, g.myang, 14, SE_WIND_BOOK);
    } else if (book_ready(g, EARTH_BOOK)) {
        g.mycd[MC_HELD_USES]--;
        earth_toggle(g, ahead_column(g), g.my_cy);
    } else {
        return false;
    }
    return true;
}

static bool earth_book_down(GameState& g) {
    if (g.key_d < 1 || g.key_u >= 1 || g.key_l >= 1 || g.key_r >= 1) return false;
    if (!book_ready(g, EARTH_BOOK)) return false;
    g.mycd[MC_HELD_USES]--;
    earth_toggle(g, ahead_column(g), g.my_cy + 1);
    return true;
}

static double throw_speed_x(const GameState& g) {
    if (facing_right(g)) return g.key_r >= 1 ? 6.0 : g.key_d >= 1 ? 0.5 : 3.0;
    return g.key_l >= 1 ? -6.0 : g.key_d >= 1 ? -0.5 : -3.0;
}

static double throw_speed_y(const GameState& g) {
    return g.key_u >= 1 ? -8.0 : g.key_d >= 1 ? 0.0 : -2.0;
}

// The hit count a thrown character carries on with.
static int thrown_hit(const GameState& g) {
    int h = held(g), t = g.mycd[MC_HELD_TIME];
    if (g.mycd[MC_HELD_HP] < 1) return 0;
    if (h >= 350 && h <= 379 && t >= 1000 && t <= 1240) return t - 1000;
    if (h >= 380 && h <= 389) return 10;
    return 0;
}

// The carried thing leaves the hands in its in-flight form. With no free
// slot it stays in the hands.
static bool throw_held(GameState& g) {
    if (!upright(g) || held(g) < 1) return false;
    int h = held(g);
    double x = facing_right(g) ? g.my_x + 16.0 : g.my_x - 16.0;
    int size = g.mycd[MC_HELD_SIZE];
    int fuse = (h == LIT_BOMB || h == HOPPER_BOMB) ? g.mycd[MC_HELD_TIME] : 0;
    int s = spawn(g, h - 200, x, g.my_y, throw_speed_x(g), throw_speed_y(g), 0.0, 0.31,
                  g.myang, size / 100, size % 100, fuse);
    if (s < 0) return true;
    g.econd[s][EC_HIT] = thrown_hit(g);
    if (h >= 350 && h <= 399 && g.mycd[MC_HELD_HP] >= 1) g.econd[s][EC_HP] = g.mycd[MC_HELD_HP];
    if (g.mycd[MC_HELD_PRICE] >= 1) g.econd[s][EC_PRICE] = g.mycd[MC_HELD_PRICE];
    if (g.mycd[MC_HELD_USES] >= 1) g.econd[s][EC_USES] = g.mycd[MC_HELD_USES];
    clear_carried(g);
    play_se(g, SE_THROW);
    return true;
}

// A rope rises from the player; one is spent only when it exists.
static void throw_rope(GameState& g, double sp_y) {
    int s = spawn(g, THROWN_ROPE, g.my_x, g.my_y, 0.0, sp_y, 0.0, 0.31, 0, 5, 11);
    if (s < 0) return;
    g.mycd[MC_ROPES]--;
    play_se(g, SE_THROW);
}

static bool rope_up(GameState& g) {
    if (g.key_u < 1 || !upright(g) || held(g) != 0 || g.mycd[MC_ROPES] < 1) return false;
    throw_rope(g, -10.0);
    return true;
}

static bool rope_from_hang(GameState& g) {
    if (g.myac_y != 0.0 || g.mycd[MC_CLIMB] != 0) return false;
    if (held(g) != 0 || g.mycd[MC_ROPES] < 1) return false;
    throw_rope(g, -3.0);
    return true;
}

bool action_chain(GameState& g) {
    if (g.key1 != 1) return false;
    bool acted = swap_character(g) || buy(g) || use_book(g) || earth_book_down(g) ||
                 throw_held(g) || rope_up(g) || rope_from_hang(g) || power_action(g);
    if (acted) g.key1 = 2;
    return acted;
}
