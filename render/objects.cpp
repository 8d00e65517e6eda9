// The object drawing loop: every slot in ascending order, each object's
// layers (enemy, character, item and effect with its tail) before the next
// slot; only objects inside the activity window are drawn, every live slot
// is counted.
#include "render/render.h"
#include "render/objects_draw.h"
#include "game/state.h"
#include "platform/platform.h"

ObjView obj_view(const GameState& g, int s) {
    return ObjView{g, s, g.e_x[s] - g.cam_x + 320.0, g.e_y[s] - g.cam_y + 240.0};
}

bool in_activity_window(const GameState& g, int s) {
    double x = g.e_x[s], y = g.e_y[s];
    return g.cam_x - 352 < x && x < g.cam_x + 352 && g.cam_y - 304 < y && y < g.cam_y + 272;
}

void set_blend(int mode, long long strength) {
    const long long lo = -2147483647LL - 1, hi = 2147483647LL;
    SetBlending(mode, (int)(strength < lo ? lo : strength > hi ? hi : strength));
}

void draw_corner(const ObjView& v, int handle) {
    if (handle != NO_CELL) DrawImage((int)(v.x - 16), (int)(v.y - 16), handle, 1);
}

void draw_facing(const ObjView& v, int handle) {
    if (handle == NO_CELL) return;
    int a = v.g.eang[v.s];
    if (a == 0) DrawImage((int)(v.x - 16), (int)(v.y - 16), handle, 1);
    else if (a == 2) DrawImageMirrored((int)(v.x - 16), (int)(v.y - 16), handle, 1);
}

void draw_centred(const ObjView& v, int handle, double scale, double angle) {
    if (handle != NO_CELL) DrawImageRotoZoom((int)v.x, (int)v.y, scale, angle, handle, 1, 0);
}

void draw_sprite(const ObjView& v, const Sprite& sp) {
    switch (sp.place) {
    case CORNER_PLAIN: draw_corner(v, sp.handle); break;
    case CORNER_FACING: draw_facing(v, sp.handle); break;
    case CENTRED: draw_centred(v, sp.handle, sp.scale, sp.angle); break;
    default: break;
    }
}

// The hurt blink: the enemy layer is left out while (EC_HURT / 3) is odd.
static bool blinked_out(const GameState& g, int s) { return (g.econd[s][EC_HURT] / 3) % 2 == 1; }

void draw_objects(GameState& g) {
    SetDrawTint(255, 255, 255);
    g.obj_cnt = 0;
    for (int s = 0; s < OBJ_MAX; s++) {
        if (g.esw[s] != 1) continue;
        g.obj_cnt++;
        if (!in_activity_window(g, s)) continue;
        SetBlending(0, 255);
        if (!blinked_out(g, s)) draw_enemy_layer(g, s);
        draw_character_layer(g, s);
        draw_item_layer(g, s);
        draw_object_tail(g, s);
    }
}
