// The enemy layer of one slot: the ordinary enemies, the hopper bombs with
// their flash, the wisps with the editor's axis arrows, and the final boss
// with its magic circle.
#include <cmath>
#include "render/objects_draw.h"
#include "game/state.h"
#include "platform/platform.h"

namespace {

// Enemies drawn from one EGraph cycle: base + (etime / period) % count.
struct Cycle {
    int cls;
    int base, period, count;
    Place place;
    double scale;
};

const Cycle CYCLES[] = {
    {0, 68, 30, 4, CORNER_FACING, 1.0},  {1, 0, 30, 4, CORNER_FACING, 1.0},
    {3, 72, 30, 4, CORNER_PLAIN, 1.0},   {6, 20, 4, 4, CORNER_FACING, 1.0},
    {9, 32, 20, 4, CORNER_FACING, 1.0},  {10, 36, 20, 4, CORNER_FACING, 1.0},
    {11, 40, 20, 4, CENTRED, 1.5},       {12, 44, 20, 4, CENTRED, 1.5},
    {14, 52, 20, 4, CORNER_FACING, 1.0}, {16, 56, 20, 4, CORNER_FACING, 1.0},
};

int eg(const GameState& g, int i) { return cell_at(g.EGraph, i); }

// Flyers: asleep (EC_SUB 0) one plain cell, awake (1) a cycle by facing.
Sprite flyer(const GameState& g, int s, int asleep, int awake_base) {
    int sub = g.econd[s][EC_SUB];
    if (sub == 0) return sprite(eg(g, asleep), CORNER_PLAIN);
    if (sub == 1) return sprite(eg(g, awake_base + (g.etime[s] / 15) % 4), CORNER_FACING);
    return sprite(NO_CELL, PLACE_NONE);
}

// Hoppers: the leap cell while moving faster than 0.5 px a frame, else idle.
Sprite hopper(const GameState& g, int s, int leap, int idle_base) {
    int c = std::fabs(g.esp_x[s]) > 0.5 ? leap : idle_base + (g.etime[s] / 30) % 2;
    return sprite(eg(g, c), CORNER_FACING);
}

// Wisps: the row of their direction, three cells.
Sprite wisp(const GameState& g, int s) {
    int a = g.eang[s];
    int base = a == 1 ? 6 : a == 2 ? 9 : a == 3 ? 0 : 3;
    return sprite(cell_at(g.EtamaGraph, base + (g.etime[s] / 20) % 3), CENTRED);
}

Sprite enemy_sprite(const GameState& g, int s) {
    int c = g.eclass[s], t = g.etime[s];
    for (const Cycle& e : CYCLES)
        if (e.cls == c) return sprite(eg(g, e.base + (t / e.period) % e.count), e.place, e.scale);
    switch (c) {
    case 2: {
        int sub = g.econd[s][EC_SUB], cell = eg(g, 8 + (t / 30) % 4);
        if (sub == 0) return sprite(cell, CENTRED, 1.0, 3.141);
        return sprite(cell, sub == 1 ? CORNER_PLAIN : PLACE_NONE);
    }
    case 4: return flyer(g, s, 14, 16);
    case 5: return flyer(g, s, 78, 80);
    case 7: return hopper(g, s, 26, 24);
    case 8: case 108: case 308: return hopper(g, s, 30, 28);
    case 13: return sprite(eg(g, 48 + (t / 20) % 4), CENTRED, 1.0, g.esp_y[s] >= 0 ? 0.0 : 3.141);
    case 15: case 17: case 18: return wisp(g, s);
    default: return sprite(NO_CELL, PLACE_NONE);
    }
}

// In the editor the patrollers show the axis they move along.
void editor_arrows(const ObjView& v) {
    const GameState& g = v.g;
    int c = g.eclass[v.s];
    if (g.scene < 2 || (c != 17 && c != 18)) return;
    int first = c == 17 ? 74 : 76;
    draw_centred(v, g.ChipGraph[first]);
    draw_centred(v, g.ChipGraph[first + 1]);
}

// A hopper bomb flashes in three-frame steps until it goes off.
void bomb_flash(const ObjView& v, const Sprite& sp) {
    int c = v.g.eclass[v.s], t = v.g.etime[v.s];
    if ((c != 108 && c != 308) || t < 0 || t > 300 || (t / 3) % 2 != 1) return;
    SetBlending(2, 100);
    draw_sprite(v, sp);
    SetBlending(0, 255);
}

void final_boss(const ObjView& v) {
    const GameState& g = v.g;
    int t = g.etime[v.s];
    SetBlending(2, 200);
    draw_centred(v, g.MahouGraph, std::sin(t * 0.01745) * 0.5 + 2.5, t * 0.01745 * 4);
    SetBlending(0, 255);
    double sx = g.esp_x[v.s];
    int cell = sx > 0 ? 3 : sx < 0 ? 2 : 4 * ((t / 20) % 4);
    draw_centred(v, cell_at(g.VirekaGraph, cell));
}

}  // namespace

void draw_enemy_layer(const GameState& g, int s) {
    ObjView v = obj_view(g, s);
    if (g.eclass[s] == 49) {
        final_boss(v);
        return;
    }
    editor_arrows(v);
    Sprite sp = enemy_sprite(g, s);
    draw_sprite(v, sp);
    bomb_flash(v, sp);
}
