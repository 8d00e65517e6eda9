// Crushers: a still crusher (both accelerations 0) waits for the player in
// its zones; the one-way crushers come back at 2 px/frame after a rest.
#include "game/state.h"
#include "objects/enemy_parts.h"
#include "objects/trap_rules.h"

enum { CLS_CRUSHER_4WAY = 480, CLS_CRUSHER_RIGHT = 481, CLS_CRUSHER_UP = 484 };
enum { ZONE_RIGHT, ZONE_LEFT, ZONE_DOWN, ZONE_UP };

static const double CRUSH_ACCEL = 0.11;
static const double SPEED_CAP = 4;
static const int RETURN_TIME = 131;

// Each zone begins at the crusher's side and reaches 128 px beyond it, as
// wide as the crusher across.
static bool player_in_crusher_zone(const GameState& g, int k, int zone) {
    double cx = g.e_x[k], cy = g.e_y[k];
    int sx = g.esize_x[k], sy = g.esize_y[k];
    switch (zone) {
    case ZONE_RIGHT: return player_in_zone(g, cx - sx + 32, cx + sx + 128, cy - sy, cy + sy);
    case ZONE_LEFT: return player_in_zone(g, cx - sx - 128, cx + sx - 32, cy - sy, cy + sy);
    case ZONE_DOWN: return player_in_zone(g, cx - sx, cx + sx, cy - sy + 32, cy + sy + 128);
    default: return player_in_zone(g, cx - sx, cx + sx, cy - sy - 128, cy + sy - 32);
    }
}

static void give_zone_push(GameState& g, int k, int zone) {
    switch (zone) {
    case ZONE_RIGHT: g.eac_x[k] = CRUSH_ACCEL; break;
    case ZONE_LEFT: g.eac_x[k] = -CRUSH_ACCEL; break;
    case ZONE_DOWN: g.eac_y[k] = CRUSH_ACCEL; break;
    default: g.eac_y[k] = -CRUSH_ACCEL; break;
    }
}

static void crusher_4way(GameState& g, int k) {
    for (int zone = ZONE_RIGHT; zone <= ZONE_UP; zone++)
        if (player_in_crusher_zone(g, k, zone)) {
            give_zone_push(g, k, zone);
            return;
        }
}

// 481 right, 482 down, 483 left, 484 up: the zone, the axis (0 x, 1 y) and
// the speed back toward its rest.
struct OneWay {
    int zone, axis;
    double back;
};
static const OneWay ONE_WAY[4] = {
    {ZONE_RIGHT, 0, -2}, {ZONE_DOWN, 1, -2}, {ZONE_LEFT, 0, 2}, {ZONE_UP, 1, 2},
};

static void crusher_one_way(GameState& g, int k, const OneWay& w) {
    double& sp = w.axis == 0 ? g.esp_x[k] : g.esp_y[k];
    if (player_in_crusher_zone(g, k, w.zone) && sp != w.back)
        give_zone_push(g, k, w.zone);
    else if (sp == 0 && g.etime[k] >= RETURN_TIME)
        sp = w.back;
}

static void cap_speed(double& v) {
    if (v < -SPEED_CAP) v = -SPEED_CAP;
    if (v > SPEED_CAP) v = SPEED_CAP;
}

void crusher_rules(GameState& g, int k) {
    int cls = g.eclass[k];
    if (cls < CLS_CRUSHER_4WAY || cls > CLS_CRUSHER_UP) return;
    bool still = g.eac_x[k] == 0 && g.eac_y[k] == 0;
    if (still && cls == CLS_CRUSHER_4WAY) crusher_4way(g, k);
    if (still && cls >= CLS_CRUSHER_RIGHT) crusher_one_way(g, k, ONE_WAY[cls - CLS_CRUSHER_RIGHT]);
    if (cls <= CLS_CRUSHER_4WAY + 2) {  // 480, 481, 482; left and up have no cap
        cap_speed(g.esp_x[k]);
        cap_speed(g.esp_y[k]);
    }
}
