// Beams that grow and shrink on their age, and spike shooters that wait for
// the player in their lane, fly and shatter where they stop.
#include "game/state.h"
#include "objects/burst.h"
#include "objects/enemy_parts.h"
#include "objects/table.h"
#include "objects/trap_rules.h"

enum {
    CLS_BEAM_RIGHT = 505, CLS_BEAM_LEFT = 506, CLS_BEAM_UP = 508,
    CLS_SPIKE_SHOOTER_DOWN = 509, CLS_SPIKE_SHOOTER_LEFT = 512,
};

static const int BEAM_END = 180;
static const int BEAM_GROW[5] = {6, 9, 12, 15, 16};  // etime 61..65

void beam_rules(GameState& g, int k) {
    int cls = g.eclass[k];
    if (cls < CLS_BEAM_RIGHT || cls > CLS_BEAM_UP) return;
    int& along = cls <= CLS_BEAM_LEFT ? g.esize_x[k] : g.esize_y[k];
    int t = g.etime[k];
    if (t == 1) along = 1;
    else if (t == 30) along = 2;
    else if (t == 60) along = 3;
    else if (t >= 61 && t <= 65) along = BEAM_GROW[t - 61];
    else if (t >= 120 && t <= 168) along = 16 - (t - 120) / 3;
    else if (t == BEAM_END) remove_object(g, k);
}

// 509 down, 510 up, 511 right, 512 left: the axis (0 x, 1 y), the sense of
// the flight (+1 or -1) and the edge of the map beyond which it does not
// shatter.
struct Shooter {
    int axis, sense;
    double edge;
};
static const Shooter SHOOTERS[4] = {{1, 1, 1056}, {1, -1, 0}, {0, 1, 1344}, {0, -1, 0}};

static const double LANE_LEN = 160;
static const double LANE_HALF = 4;
static const double RELEASE = 0.1;

// The lane runs 160 px from the centre in the sense of the flight, 8 px wide.
static bool player_in_lane(const GameState& g, int k, const Shooter& s) {
    double along = s.axis == 0 ? g.e_x[k] : g.e_y[k];
    double across = s.axis == 0 ? g.e_y[k] : g.e_x[k];
    double lo = s.sense > 0 ? along : along - LANE_LEN;
    double hi = s.sense > 0 ? along + LANE_LEN : along;
    if (s.axis == 0) return player_in_zone(g, lo, hi, across - LANE_HALF, across + LANE_HALF);
    return player_in_zone(g, across - LANE_HALF, across + LANE_HALF, lo, hi);
}

static void spike_shooter(GameState& g, int k, const Shooter& s) {
    double& pos = s.axis == 0 ? g.e_x[k] : g.e_y[k];
    double& sp = s.axis == 0 ? g.esp_x[k] : g.esp_y[k];
    double& ac = s.axis == 0 ? g.eac_x[k] : g.eac_y[k];
    double release = s.sense > 0 ? RELEASE : -RELEASE;
    bool waiting = s.sense > 0 ? ac < 0 : ac > 0;
    if (waiting && player_in_lane(g, k, s)) {
        sp = release;
        ac = release;
    }
    bool inside = s.sense > 0 ? pos < s.edge : pos > s.edge;
    bool stopped = s.sense > 0 ? sp <= 0 : sp >= 0;
    if (ac == release && inside && stopped) shatter_slot(g, k, 2, SE_SPIKE_BREAK);
}

void spike_shooter_rules(GameState& g, int k) {
    int cls = g.eclass[k];
    if (cls < CLS_SPIKE_SHOOTER_DOWN || cls > CLS_SPIKE_SHOOTER_LEFT) return;
    spike_shooter(g, k, SHOOTERS[cls - CLS_SPIKE_SHOOTER_DOWN]);
}
