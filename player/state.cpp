// The player's bookkeeping in every play frame, whatever its state: clock
// and cell, power drain, sign, the timers of invulnerability, recoil,
// knock-down and death, the vanished ledge, the carried bomb and character,
// the glide, water, lava and the fall out of the map.
#include "game/game.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "player/stretches.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

enum {
    SPARKLE = 591, SPARKLE_TRAIL = 592, EXPLOSION = 540,
    KNOCKED = 1000, KNOCKED_END = 1200, DEAD = 1500, DEAD_END = 1900,
};

// Main floors 1..99 only: one power point each 180 frames of mytime while alive, never below 0.
static void power_drain(GameState& g) {
    if (g.stage < 1 || g.stage > 99) return;
    if (g.mytime % 180 != 179 || g.mycd[MC_LIFE] < 1) return;
    int p = g.mycd[MC_POWER] - 1;
    g.mycd[MC_POWER] = p < 0 ? 0 : p;
}

static void sign_under_player(GameState& g) {
    int code = map_at(g, g.my_cx, g.my_cy, 0);
    g.sign_code = tile_sign_code(code) ? code : 0;
}

static void invulnerability(GameState& g) {
    int& v = g.mycd[MC_INVULN];
    // Only 1..499 counts down, and 500 or more holds; reaching 1 goes straight to 0, so a value of
    // 2 ends after one frame.
    if (v < 1 || v > 499) return;
    v--;
    if (v <= 1) v = 0;
}

static void recoil(GameState& g) {
    int& st = g.mycd[MC_STATE];
    int end;
    // States 1..99 end at 20 and 100..199 at 140, so state 1 lasts 19 frames, while the x speed
    // loses 5% a frame.
    if (st >= 1 && st <= 99) end = 20;
    else if (st >= 100 && st <= 199) end = 140;
    else return;
    g.mysp_x *= 0.95;
    if (g.mysp_x > -0.1 && g.mysp_x < 0.1) g.mysp_x = 0.0;
    st++;
    if (st == end) st = 0;
}

static void side_bounds(GameState& g) {
    if (g.my_x > 1328.0) g.my_x = 1327.0;
    if (g.my_x < -16.0) g.my_x = -15.0;
}

static void knock_down_sparkles(GameState& g) {
    for (int i = 0; i < 6; i++) {
        double sp_x = 0.1 * RandomUpTo(80) - 4.0;
        double sp_y = 0.1 * RandomUpTo(80) - 4.0;
        spawn(g, SPARKLE, g.my_x, g.my_y, sp_x, sp_y, 0.0, 0.1, 0, 4, 4);
    }
}

static void knock_down(GameState& g) {
    int& st = g.mycd[MC_STATE];
    if (st < KNOCKED || st > KNOCKED_END) return;
    // Sparkles only on the first frame; a trail every 10 frames while moving at 1 px a frame or
    // more.
    if (st == KNOCKED) knock_down_sparkles(g);
    if (st % 10 == 3 && (g.mysp_x >= 1.0 || g.mysp_x <= -1.0))
        spawn(g, SPARKLE_TRAIL, g.my_x, g.my_y, 0.3 * g.mysp_x, 0.0, 0.0, 0.05, 0, 4, 4);
    st++;
    // One frame in, debug mode ends the knock-down at once; equipment digit 8 jumps to 1140,
    // leaving 60 frames of the 200.
    if (st == 1002) {
        if (g.debug_mode == 1) st = KNOCKED_END;
        else if (equip_digit(g, 8)) st = 1140;
    }
    if (st == KNOCKED_END) {
        st = 0;
        // Getting up rounds y to the nearest multiple of 32, e.g. 70 to 64, and restores the 8 by
        // 14 standing size.
        g.my_y = 32.0 * (((int)g.my_y + 16) / 32);
        g.mysize_x = 8;
        g.mysize_y = 14;
    }
}

static void death(GameState& g) {
    int& st = g.mycd[MC_STATE];
    // Frame 0 never starts a death; any state below 1500 is replaced by it, which then counts up
    // to 1900 and stays.
    if (g.mycd[MC_LIFE] > 0 || g.stage_time < 1) return;
    if (st < DEAD) {
        g.mycd[MC_CLIMB] = 0;
        st = DEAD;
        g.mysize_x = 8;
        g.mysize_y = 5;
        HaltMusic();
    }
    if (st >= DEAD && st <= DEAD_END - 1) st++;
}

// A hang lasts while the wall cell on the facing side stays solid; beyond
// the grid counts as solid.
static void vanished_ledge(GameState& g) {
    if (g.myac_y != 0.0 || g.mycd[MC_CLIMB] != 0 || g.mycd[MC_STATE] != 0) return;
    // Hanging shows as zero gravity with no climb and state 0; an empty side cell restarts the
    // fall from rest.
    double x = g.myang == 0 ? g.my_x + 12.0 : g.my_x - 12.0;
    if (map_at(g, cell_of(x), cell_of(g.my_y), 1) > 0) return;
    g.mysp_y = 0.0;
    g.myac_y = 0.31;
}

static double beside(const GameState& g, double d) { return g.myang == 0 ? g.my_x + d : g.my_x - d; }

static void carried_bomb(GameState& g) {
    int& t = g.mycd[MC_HELD_TIME];
    // Bomb fuses use 1..999 of the held timer and characters use 1000..1999, so the two never
    // share a count; a bomb picked up at 100 explodes 140 frames later, 8 px ahead.
    if (t < 1 || t > 999) return;
    t++;
    if (t != 240) return;
    spawn(g, EXPLOSION, beside(g, 8.0), g.my_y + 4.0, 0.0, 0.0, 0.0, 0.0, 0, 4, 5);
    clear_carried(g);
}

// A carried knocked-down character gets up at 1240 and leaves the hands;
// with no free slot to stand up in, it stays carried.
static void carried_character(GameState& g) {
    int& t = g.mycd[MC_HELD_TIME];
    int h = g.mycd[MC_HELD];
    if (t < 1000 || t > 1999 || h < 350 || h > 379) return;
    t++;
    // With no HP left the count runs past 1240 and the figure is never stood up.
    if (t != 1240 || g.mycd[MC_HELD_HP] < 1) return;
    // The figure comes back as class h - 300 (50..79), 4 px behind, facing the player's way.
    int s = spawn(g, h - 300, beside(g, -4.0), g.my_y, 0.0, 0.0, 0.0, 0.31, g.myang, 8, 13);
    if (s < 0) return;
    g.econd[s][EC_HP] = g.mycd[MC_HELD_HP];
    clear_carried(g);
}

static void glide(GameState& g) {
    int& gl = g.mycd[MC_GLIDE];
    if (gl < 1 || gl > 500) return;
    int slow_until = equip_digit(g, 6) ? 180 : 60;
    // Holding jump caps the fall at 0.5 px a frame for the first 60 frames, or 180 with digit 6.
    if (g.key2 >= 1 && g.mysp_y > 0.5 && gl <= slow_until) g.mysp_y = 0.5;
    gl++;
    int st = g.mycd[MC_STATE];
    // Ends at 499, on a ladder, when knocked down or just dead, or once not falling.
    if (gl == 499 || g.mycd[MC_CLIMB] != 0 || (st >= 1000 && st <= 1500) || g.mysp_y <= 0.0) gl = 0;
}

static void water(GameState& g) {
    if (mcd_at(g, g.my_cx, g.my_cy, 0) != MCD_WATER) return;
    if (g.mysp_y > 0.1) {
        // Gravity is undone down to 0.06, then 4% drag: a fall of 2 with gravity 0.31 becomes
        // 1.75, then 1.68.
        g.mysp_y -= g.myac_y - 0.06;
        g.mysp_y -= 0.04 * g.mysp_y;
    }
    bool was_in = mcd_at(g, cell_of(g.my_x0), cell_of(g.my_y0), 0) == MCD_WATER;
    // Splash only on entering water from a dry cell while not riding.
    if (!was_in && g.mycd[MC_RIDE] <= 0) play_se(g, SE_SPLASH);
    if (g.mycd[MC_STATE] >= 1 && (g.mysp_x > 0.5 || g.mysp_x < -0.5)) g.mysp_x -= 0.01 * g.mysp_x;
}

static void fall_out_of_map(GameState& g) {
    if (g.my_y <= 1152.0) return;
    // The death itself begins next frame, since death() runs earlier in this step.
    if (g.mycd[MC_LIFE] >= 1) play_se(g, SE_HURT);
    g.my_y = 1152.0;
    g.mysp_x = g.mysp_y = g.myac_y = 0.0;
    g.mycd[MC_LIFE] = 0;
}

static void lava(GameState& g) {
    if (mcd_at(g, g.my_cx, g.my_cy, 0) != MCD_LAVA) return;
    if (g.mycd[MC_LIFE] >= 1) {
        g.mycd[MC_LIFE] = 0;
        play_se(g, SE_HURT);
    }
    g.mysp_x = g.mysp_y = 0.0;
    // With speed zeroed, the later vertical step adds the gravity back, leaving a rise of 0.05 px
    // a frame.
    g.my_y -= g.myac_y + 0.05;
}

void player_state_step(GameState& g) {
    g.mytime++;
    // The cell is taken before the horizontal step at the end, so every check here sees the
    // position the frame started with.
    g.my_cx = cell_of(g.my_x);
    g.my_cy = cell_of(g.my_y);
    power_drain(g);
    sign_under_player(g);
    invulnerability(g);
    recoil(g);
    side_bounds(g);
    knock_down(g);
    death(g);
    vanished_ledge(g);
    carried_bomb(g);
    carried_character(g);
    glide(g);
    water(g);
    fall_out_of_map(g);
    lava(g);
    horizontal_step(g);
}
