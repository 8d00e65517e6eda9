// The last link of the decide chain: the character's power action. It
// takes a power point first; the shot characters fire and recoil, the doll
// character pulls or swaps with its dolls, the others do nothing more.
#include "game/game.h"
#include "game/state.h"
#include "objects/table.h"
#include "player/stretches.h"

enum { DOLL_FLYING = 148, DOLL = 348, SPARK = 600 };

struct PowerShot {
    int cls;
    double speed;       // facing right; mirrored facing left
    bool slows;         // acceleration x = speed / -60
    int size;
    double recoil_x, recoil_y;
    int recoil_state;
    int se;
};

static const PowerShot* shot_of(int mychar) {
    static const PowerShot SHOTS[3] = {
        {550, 4.0, true, 7, -2.5, -1.0, 1, SE_SHOT_HOMING},
        {551, 6.0, false, 7, -6.0, -2.0, 100, SE_SHOT_BIG},
        {552, 4.0, true, 10, -2.5, -1.0, 1, SE_SHOT_ICE},
    };
    if (mychar < 0 || mychar > 2) return nullptr;
    return &SHOTS[mychar];
}

// The shot flies ahead; the player recoils unless the blue charm holds it
// while standing. With no free slot there is no shot, but the recoil and
// the sound come all the same.
static void fire_shot(GameState& g, const PowerShot& p) {
    double side = g.myang == 0 ? 1.0 : -1.0;
    double sp_x = p.speed * side;
    double ac_x = p.slows ? sp_x / -60.0 : 0.0;
    spawn(g, p.cls, g.my_x, g.my_y, sp_x, 0.0, ac_x, 0.0, 0, p.size, p.size);
    if (!(equip_digit(g, 9) && g.mysp_y == 0.0)) {
        g.mysp_x = p.recoil_x * side;
        g.mysp_y = p.recoil_y;
        g.mycd[MC_STATE] = p.recoil_state;
    }
    play_se(g, p.se);
}

static void doll_effect(GameState& g) {
    play_se(g, SE_DOLL);
    spawn(g, SPARK, g.my_x, g.my_y, 0.0, 0.0, 0.0, 0.0, 0, 1, 1);
}

// A doll behind the player is pulled to it; any other doll changes places
// with the player, who is then set on its cell's centre.
static void doll_action(GameState& g) {
    for (int s = 0; s < OBJ_MAX; s++) {
        if (g.esw[s] == 0 || (g.eclass[s] != DOLL_FLYING && g.eclass[s] != DOLL)) continue;
        bool behind = g.myang == 0 ? g.e_x[s] < g.my_x : g.e_x[s] > g.my_x;
        if (behind) {
            g.e_x[s] = g.my_x;
            g.e_y[s] = g.my_y;
            g.esp_x[s] = g.esp_y[s] = 0.0;
            g.eang[s] = g.myang;
        } else {
            double x = g.e_x[s], y = g.e_y[s];
            int ang = g.eang[s];
            g.e_x[s] = g.my_x;
            g.e_y[s] = g.my_y;
            g.eang[s] = g.myang;
            g.myang = ang;
            g.my_x = 32.0 * cell_of(x);
            g.my_y = 32.0 * cell_of(y);
        }
        doll_effect(g);
    }
}

bool power_action(GameState& g) {
    if (!upright(g) || g.key_u >= 1 || g.key_d >= 1) return false;
    if (g.mycd[MC_STATE] != 0 || g.mycd[MC_HELD] != 0 || g.mycd[MC_POWER] < 1) return false;
    g.mycd[MC_POWER]--;
    if (const PowerShot* p = shot_of(g.mychar)) fire_shot(g, *p);
    else if (g.mychar == 4) doll_action(g);
    return true;
}
