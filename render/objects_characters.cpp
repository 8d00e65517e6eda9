// The character layer of one slot: keepers, fairies and character figures
// walking, knocked down or lying; the dazed stars over a knocked-down thing
// that still has hit points; the marker icon of its mode.
#include "render/objects_draw.h"
#include "game/state.h"
#include "platform/platform.h"

namespace {

// The walking cells of a standing character: its sheet from cell 8 (4 for
// the keepers); -1 for a class without one.
int walk_base(int cls) {
    if (cls == 51 || cls == 52) return 4;
    if ((cls >= 54 && cls <= 57) || (cls >= 80 && cls <= 84)) return 8;
    return -1;
}

int walk_cell(const GameState& g, int cls, int i) {
    switch (cls) {
    case 51: return cell_at(g.MyDGraph, i);
    case 52: return cell_at(g.MyEGraph, i);
    case 54: return cell_at(g.Fa1Graph, i);
    case 55: return cell_at(g.Fa2Graph, i);
    case 56: return cell_at(g.Fa3Graph, i);
    case 57: return cell_at(g.Fa4Graph, i);
    case 80: return cell_at(g.MyTGraph, i);
    case 81: return cell_at(g.MyHGraph, i);
    case 82: return cell_at(g.MyFGraph, i);
    case 83: return cell_at(g.MyOGraph, i);
    case 84: return cell_at(g.MyZGraph, i);
    default: return NO_CELL;
    }
}

// The lying pose in EtcGraph of a knocked-down (150..199) or lying
// (350..399) character, by the class it stands up as; -1 for none.
int lying_pose(int cls) {
    if (!(cls >= 150 && cls <= 199) && !(cls >= 350 && cls <= 399)) return -1;
    switch (cls % 100) {
    case 51: return 19;
    case 52: return 23;
    case 54: return 7;
    case 55: return 6;
    case 56: return 5;
    case 57: return 4;
    case 80: return 3;
    case 81: return 11;
    case 82: return 15;
    case 83: return 27;
    case 84: return 31;
    default: return -1;
    }
}

// The title picture's figure: falling, standing where the player is, or
// walking like the other figures.
void title_figure(const ObjView& v) {
    const GameState& g = v.g;
    int mode = g.econd[v.s][EC_MODE], t = g.etime[v.s];
    if (mode == 87) {
        draw_corner(v, cell_at(g.MyTGraph, (t / 7) % 4));
    } else if (mode == 88 || mode == 89) {
        DrawImage((int)(g.my_x - g.cam_x + 320 - 16), (int)(g.my_y - g.cam_y + 240 - 16),
                  g.MyTGraph[14], 1);
    } else {
        draw_facing(v, cell_at(g.MyTGraph, 8 + (t / 15) % 4));
    }
}

void character_cell(const ObjView& v) {
    const GameState& g = v.g;
    int cls = g.eclass[v.s], t = g.etime[v.s];
    int base = walk_base(cls), pose = lying_pose(cls);
    if (cls == 80) {
        title_figure(v);
    } else if (base >= 0) {
        int period = base == 4 ? 20 : 15;
        draw_facing(v, walk_cell(g, cls, base + (t / period) % 4));
    } else if (pose >= 0) {
        draw_facing(v, g.EtcGraph[pose]);
    }
}

void dazed_stars(const ObjView& v) {
    const GameState& g = v.g;
    int cls = g.eclass[v.s];
    bool down = (cls >= 150 && cls <= 199) || (cls >= 350 && cls <= 399);
    if (!down || g.econd[v.s][EC_HP] < 1) return;
    int cell = cell_at(g.EGraph, 4 + (g.etime[v.s] / 20) % 4);
    if (cell != NO_CELL) DrawImage((int)(v.x - 16), (int)(v.y - 32), cell, 1);
}

// The icon of the mode's tens digit: 2 friendly, 3 the store keeper at his
// store, 5 provoked; it tips by 20 degrees and back every 30 frames.
void marker_icon(const ObjView& v) {
    const GameState& g = v.g;
    if (g.econd[v.s][EC_HP] < 1) return;
    int tens = (g.econd[v.s][EC_MODE] / 10) % 10;
    int chip = tens == 2 ? 37 : tens == 3 ? 41 : tens == 5 ? 44 : -1;
    if (chip < 0) return;
    double angle = ((g.etime[v.s] / 30) % 2) * 0.01745 * 20;
    DrawImageRotoZoom((int)(v.x + 4), (int)(v.y - 12), 1.0, angle, g.ChipGraph[chip], 1, 0);
}

}  // namespace

void draw_character_layer(const GameState& g, int s) {
    ObjView v = obj_view(g, s);
    character_cell(v);
    dazed_stars(v);
    marker_icon(v);
}
