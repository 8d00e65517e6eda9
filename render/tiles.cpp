// Tile passes, first half: clear, back wall, boss background, features and
// the editor's start marker.
#include "render/render.h"
#include "render/tiles_window.h"
#include "rooms/cells.h"
#include "rooms/user_maps.h"
#include "game/state.h"
#include "platform/platform.h"

// Cell (c0, r0) is the camera's cell, and the window spans 11 columns either side and 8 rows above
// and below, which makes 23 x 17 cells. The camera's point maps to screen (320, 240), a cell's
// centre sits at 32 * c in the world, and its top-left corner is 16 px up and left of that. For
// example, with cam_x 336 and c = 10, cx = 320 - 336 + 320 = 304 and x = 288.
void for_visible_cells(const GameState& g, CellDraw draw) {
    int c0 = (int)g.cam_x / 32, r0 = (int)g.cam_y / 32;
    for (int c = c0 - 11; c <= c0 + 11; c++)
        for (int r = r0 - 8; r <= r0 + 8; r++) {
            if (!in_grid(c, r)) continue;
            CellView v;
            v.c = c;
            v.r = r;
            v.x = (int)(320 - g.cam_x + 32 * c - 16);
            v.y = (int)(240 - g.cam_y + 32 * r - 16);
            v.cx = (int)(320 - g.cam_x + 32 * c);
            v.cy = (int)(240 - g.cam_y + 32 * r);
            draw(g, v);
        }
}

// Every passable or open cell (code 0 or below) gets the back-wall chip at blend 200. In debug
// mode, cells whose matp is 1 get the same chip again in blend mode 2.
static void back_cell(const GameState& g, const CellView& v) {
    if (g.map[v.c][v.r] <= 0) {
        SetBlending(1, 200);
        DrawImage(v.x, v.y, g.ChipGraph[4], 1);
    }
    if (g.matp[v.c][v.r] == 1 && g.debug_mode == 1) {
        SetBlending(2, 100);
        DrawImage(v.x, v.y, g.ChipGraph[4], 1);
    }
}

// Shown only while slot 2 is active, its EC_SUB is 1 and its class is 49. It is centred on world
// point (672, 544) at four times size and turns by 0.01745 rad, about one degree, per frame of
// stage_time.
static void boss_background(const GameState& g) {
    if (g.esw[2] != 1 || g.econd[2][EC_SUB] != 1 || g.eclass[2] != 49) return;
    SetBlending(2, 240);
    DrawImageRotoZoom((int)(672 - g.cam_x + 320), (int)(544 - g.cam_y + 240), 4.0,
                      g.stage_time * 0.01745, g.BackGraph, 1, 0);
}

// The lever picture: pulled up or down while the player stands on a lever
// of the same code and holds UP or DOWN.
static int lever_chip(const GameState& g, int code) {
    // The in_grid test must come before the map read. UP wins over DOWN when both are held.
    bool mine = in_grid(g.my_cx, g.my_cy) && g.map[g.my_cx][g.my_cy] == code && g.scene == SCENE_PLAY;
    if (mine && g.key_u >= 1) return 34;
    if (mine && g.key_d >= 1) return 35;
    return 33;
}

// The picture of a passable feature, or -1 for none.
static int feature_chip(const GameState& g, int code) {
    // Exact codes are tested before the ranges, so -3 and -103 take chip 46. A code outside every
    // case, such as -7 or -150, draws nothing.
    if (code == -1) return 1;
    if (code == -2 || in_range(code, -999, -500)) return 2;
    if (code == -3 || code == -103) return 46;
    if (code == -4) return 17;
    if (code == -5) return 3;
    if (code == -6) return 7;
    if (code == -57) return 40;
    if (in_range(code, -399, -300)) return 36;
    if (in_range(code, -499, -400)) return lever_chip(g, code);
    if (code <= -1000) return 19;
    return -1;
}

// Scenes 2 and up, or an equip value whose last digit is 1 (for example 21).
bool dowsing_view(const GameState& g) { return g.scene >= 2 || g.mycd[MC_EQUIP] % 10 == 1; }

// Blending is reset to opaque for each cell. A -4 cell also gets chip 76 twice, at y - 8 and at y,
// when dowsing_view holds.
static void feature_cell(const GameState& g, const CellView& v) {
    SetBlending(0, 255);
    int code = g.map[v.c][v.r];
    int chip = feature_chip(g, code);
    if (chip >= 0) DrawImage(v.x, v.y, g.ChipGraph[chip], 1);
    if (code == -4 && dowsing_view(g)) {
        DrawImage(v.x, v.y - 8, g.ChipGraph[76], 1);
        DrawImage(v.x, v.y, g.ChipGraph[76], 1);
    }
}

// Only in editor scenes and for stages 600 to 600 + MD_MAPS - 1. The marker is shifted 16 px up
// and left so that it is centred on the stored start.
static void editor_start_marker(const GameState& g) {
    int n = g.stage - 600;
    if (g.scene < 2 || !in_range(n, 0, MD_MAPS - 1)) return;
    SetBlending(0, 255);
    DrawImage((int)(user_map_start(g.m_d[n][MD_START_X]) - g.cam_x + 320 - 16),
              (int)(user_map_start(g.m_d[n][MD_START_Y]) - g.cam_y + 240 - 16), g.MyTGraph[14], 1);
}

// The order sets the layering: the boss background covers the back wall, and the features cover
// both.
void draw_back_and_features(GameState& g) {
    ClearDrawTarget();
    SetDrawTint(255, 255, 255);
    for_visible_cells(g, back_cell);
    boss_background(g);
    for_visible_cells(g, feature_cell);
    editor_start_marker(g);
}
