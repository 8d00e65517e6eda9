// Drawn over the front tiles: the additive glows of the final boss's shots
// and of some effects, then the dowsing pendulum's arrows toward an exit
// off the screen.
#include "render/render.h"
#include "render/objects_draw.h"
#include "game/state.h"
#include "platform/platform.h"

namespace {

// The big ball swells in over its first ten frames; it glows wherever it is.
void big_ball_glow(const ObjView& v) {
    const GameState& g = v.g;
    int t = g.etime[v.s];
    double scale = g.esize_x[v.s] * 0.0156;
    if (t < 11) scale = scale * t * 0.1;
    SetBlending(2, 180);
    draw_centred(v, g.ShGraph[4], scale);
}

void effect_glow(const ObjView& v) {
    const GameState& g = v.g;
    long long t = g.etime[v.s];
    switch (g.eclass[v.s]) {
    case 563: case 565:
        SetBlending(2, 255);
        draw_centred(v, g.ShGraph[3]);
        break;
    case 600:
        set_blend(2, 250 - t * 10);
        draw_centred(v, g.ShGraph[5], t * 0.02);
        break;
    case 602:
        SetDrawTint(255, 0, 0);
        SetBlending(2, 120);
        draw_centred(v, g.HokaGraph[8], 2.0, t * 5.0 * 0.01745);
        SetDrawTint(255, 255, 255);
        break;
    case 603:
        set_blend(2, 250 - t * 5);
        draw_centred(v, g.HokaGraph[9], t * 0.2);
        break;
    default: break;
    }
}

void glow_pass(const GameState& g) {
    for (int s = 0; s < OBJ_MAX; s++) {
        if (g.esw[s] != 1) continue;
        ObjView v = obj_view(g, s);
        if (g.eclass[s] == 564) big_ball_glow(v);
        if (in_activity_window(g, s)) effect_glow(v);
    }
}

bool pendulum_arrows_due(const GameState& g) {
    bool floor = (g.stage >= 1 && g.stage <= 199) || (g.stage >= 700 && g.stage <= 799);
    return floor && (g.mycd[MC_EQUIP] / 10) % 10 == 1;
}

void arrow_pair(int x1, int y1, int x2, int y2, double angle, int handle) {
    DrawImageRotoZoom(x1, y1, 2.0, angle, handle, 1, 0);
    DrawImageRotoZoom(x2, y2, 2.0, angle, handle, 1, 0);
}

// Two blinking arrows toward an exit off the screen: down when it lies
// below within the screen's columns, else right or left by its side of the
// player; never up.
void exit_arrows(const GameState& g) {
    SetBlending(0, 255);
    double ex = 32.0 * g.exit_cx, ey = 32.0 * g.exit_cy;
    bool columns = g.cam_x - 320 <= ex && ex <= g.cam_x + 320;
    bool rows = g.cam_y - 240 < ey && ey < g.cam_y + 240;
    if ((columns && rows) || (g.stage_time / 30) % 2 != 1) return;
    int arrow = g.ChipGraph[74];
    if (columns && ey > g.my_y) {
        int x = (int)(ex - g.cam_x + 320) + 16;
        arrow_pair(x, 444, x, 428, 1.5705, arrow);
    } else if (ex > g.my_x) {
        arrow_pair(606, 444, 590, 444, 0.0, arrow);
    } else if (ex < g.my_x) {
        arrow_pair(34, 476, 50, 476, 3.141, arrow);
    }
}

}  // namespace

void draw_glows_and_arrows(GameState& g) {
    glow_pass(g);
    if (pendulum_arrows_due(g)) exit_arrows(g);
    SetBlending(0, 255);
    SetDrawTint(255, 255, 255);
}
