// The item layer of one slot: gold, goods and things in flight, platforms,
// blocks and traps, shots and effects, one picture each by class.
#include <cmath>
#include "render/objects_draw.h"
#include "game/state.h"
#include "platform/platform.h"

namespace {

enum Sheet { CHIP, EGR, HOKA, SH, DOLL, TATU, BAKU, HARETU };
// How a centred picture turns: a fixed angle, along its flight, along its
// flight plus a quarter turn, spinning 8 degrees a frame, or rolling with
// its speed like the bubble.
enum Turn { FIXED, HEADING, HEADING_QUARTER, SPIN, ROLL };
// What comes before the draw: nothing, additive blending at 200, or the
// fade of an old shot.
enum Pre { NO_PRE, ADD_200, FADE };

// The classes lo, lo + step, ... up to hi share the row's look; the cell is
// cell + (etime / period) % count when period is not 0.
struct Look {
    int lo, hi, step;
    Sheet sheet;
    int cell;
    Place place;
    Turn turn;
    double angle, scale;
    Pre pre;
    int period, count;
};

const double Q1 = 1.5705, Q2 = 3.141, Q3 = 4.7115;
const int KEY_FLYING = 124;  // the key turns on the stage clock, not its own

const Look LOOKS[] = {
    {200, 300, 100, CHIP, 5, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {201, 301, 100, CHIP, 15, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {202, 302, 100, CHIP, 21, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {203, 303, 100, CHIP, 20, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {204, 304, 100, CHIP, 6, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {110, 310, 200, CHIP, 28, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {111, 311, 200, CHIP, 29, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {114, 314, 200, CHIP, 80, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {115, 315, 200, CHIP, 81, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {116, 316, 200, CHIP, 82, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {117, 317, 200, CHIP, 83, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {118, 318, 200, CHIP, 24, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {119, 319, 200, CHIP, 25, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {121, 121, 1, CHIP, 10, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {124, 324, 200, EGR, 64, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},  // cycle on stage_time
    {125, 325, 200, CHIP, 16, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {126, 326, 200, CHIP, 18, CENTRED, HEADING, 0, 1, NO_PRE, 0, 0},
    {128, 328, 100, CHIP, 11, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {129, 329, 100, CHIP, 10, CENTRED, FIXED, Q1, 1, NO_PRE, 0, 0},
    {130, 330, 100, CHIP, 26, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {131, 331, 100, CHIP, 27, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {132, 332, 100, CHIP, 38, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {133, 333, 100, HOKA, 5, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {134, 334, 100, HOKA, 6, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {135, 335, 100, HOKA, 7, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {136, 336, 100, CHIP, 89, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {290, 290, 1, CHIP, 90, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {291, 291, 1, CHIP, 91, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {292, 292, 1, CHIP, 92, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {293, 293, 1, CHIP, 93, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {138, 338, 100, CHIP, 96, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {139, 339, 100, CHIP, 95, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {148, 348, 200, DOLL, 4, CORNER_FACING, FIXED, 0, 1, NO_PRE, 20, 4},
    {149, 349, 200, CHIP, 30, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {405, 405, 1, TATU, 0, CENTRED, FIXED, 0, 1, ADD_200, 10, 4},
    {406, 416, 10, CHIP, 55, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {407, 417, 10, CHIP, 113, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {408, 418, 10, CHIP, 114, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {451, 452, 1, CHIP, 58, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {480, 484, 1, CHIP, 62, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {501, 501, 1, CHIP, 8, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
    {502, 502, 1, CHIP, 8, CENTRED, FIXED, Q2, 1, NO_PRE, 0, 0},
    {503, 503, 1, CHIP, 8, CENTRED, FIXED, Q1, 1, NO_PRE, 0, 0},
    {504, 504, 1, CHIP, 8, CENTRED, FIXED, Q3, 1, NO_PRE, 0, 0},
    {509, 509, 1, CHIP, 54, CENTRED, FIXED, Q2, 1, NO_PRE, 0, 0},
    {510, 510, 1, CHIP, 54, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {511, 511, 1, CHIP, 54, CENTRED, FIXED, Q1, 1, NO_PRE, 0, 0},
    {512, 512, 1, CHIP, 54, CENTRED, FIXED, Q3, 1, NO_PRE, 0, 0},
    {539, 539, 1, CHIP, 56, CENTRED, FIXED, 0, 1, NO_PRE, 0, 0},
    {540, 540, 1, BAKU, 0, CENTRED, FIXED, 0, 1, NO_PRE, 5, 4},
    {550, 550, 1, CHIP, 9, CENTRED, SPIN, 0, 1, FADE, 0, 0},
    {551, 551, 1, SH, 0, CENTRED, SPIN, 0, 1, FADE, 0, 0},
    {552, 552, 1, HOKA, 4, CENTRED, SPIN, 0, 1, FADE, 0, 0},
    {553, 553, 1, CHIP, 84, CENTRED, HEADING, 0, 1, NO_PRE, 0, 0},
    {554, 554, 1, HARETU, 0, CENTRED, ROLL, 0, 0.5, ADD_200, 0, 0},
    {561, 561, 1, SH, 1, CENTRED, FIXED, 0, 1, FADE, 0, 0},
    {562, 562, 1, SH, 2, CENTRED, HEADING_QUARTER, 0, 1, NO_PRE, 0, 0},
    {590, 590, 1, CHIP, 7, CORNER_PLAIN, FIXED, 0, 1, NO_PRE, 0, 0},
};

int sheet_cell(const GameState& g, Sheet sheet, int i) {
    switch (sheet) {
    case CHIP: return cell_at(g.ChipGraph, i);
    case EGR: return cell_at(g.EGraph, i);
    case HOKA: return cell_at(g.HokaGraph, i);
    case SH: return cell_at(g.ShGraph, i);
    case DOLL: return cell_at(g.DollGraph, i);
    case TATU: return cell_at(g.TatumakiGraph, i);
    case BAKU: return cell_at(g.BakuGraph, i);
    default: return cell_at(g.HaretuGraph, i);
    }
}

const Look* look_of(int cls) {
    for (const Look& l : LOOKS)
        if (cls >= l.lo && cls <= l.hi && (cls - l.lo) % l.step == 0) return &l;
    return nullptr;
}

double turn_angle(const GameState& g, int s, const Look& l) {
    switch (l.turn) {
    case HEADING: return std::atan2(g.esp_y[s], g.esp_x[s]);
    case HEADING_QUARTER: return std::atan2(g.esp_y[s], g.esp_x[s]) + 1.5705;
    case SPIN: return g.etime[s] * 8.0 * 0.01745;
    case ROLL: return 2.0 * g.etime[s] * g.esp_x[s] * 0.01745;
    default: return l.angle;
    }
}

void before_draw(const GameState& g, int s, Pre pre) {
    long long t = g.etime[s];
    if (pre == ADD_200) SetBlending(2, 200);
    else if (pre == FADE && t >= 50) set_blend(1, 255 - (t - 50) * 20);
}

void draw_look(const ObjView& v, const Look& l) {
    const GameState& g = v.g;
    int cell = l.cell;
    if (l.lo == KEY_FLYING) cell += (g.stage_time / 20) % 4;
    else if (l.period) cell += (g.etime[v.s] / l.period) % l.count;
    before_draw(g, v.s, l.pre);
    draw_sprite(v, sprite(sheet_cell(g, l.sheet, cell), l.place, l.scale, turn_angle(g, v.s, l)));
}

// A lit bomb's fuse: bright every other 10 frames, every other 3 after 120.
bool lit_bomb_bright(int t) {
    if (t >= 0 && t <= 120) return (t / 10) % 2 == 0;
    return t > 120 && (t / 3) % 2 == 0;
}

// Equipment goods 140..147 in all three bands: ChipGraph[100..107].
bool is_equipment(int cls) {
    int band = cls / 100, k = cls % 100;
    return band >= 1 && band <= 3 && k >= 40 && k <= 47;
}

// A beam grows out of its trap's side of the cell: the tip of the beam
// picture, s pixels long.
void beam(const ObjView& v) {
    const GameState& g = v.g;
    int cls = g.eclass[v.s];
    int s = 2 * (cls <= 506 ? g.esize_x[v.s] : g.esize_y[v.s]);
    int X = (int)(v.x - 16), Y = (int)(v.y - 16);
    if (cls == 505) DrawImagePart(X, Y, 32 - s, 0, s, 32, g.ChipGraph[47], 1, 0);
    if (cls == 506) DrawImagePart((int)(v.x - 16 + (32 - s)), Y, 32 - s, 0, s, 32, g.ChipGraph[47], 1, 1);
    if (cls == 507) DrawImagePart(X, Y, 0, 32 - s, 32, s, g.ChipGraph[49], 1, 0);
    if (cls == 508) DrawImagePart(X, (int)(v.y - 16 + (32 - s)), 0, 0, 32, s, g.ChipGraph[48], 1, 0);
}

// In the editor the moving blocks and crushers show their direction marks.
void direction_marks(const ObjView& v) {
    const GameState& g = v.g;
    if (g.scene < 2) return;
    switch (g.eclass[v.s]) {
    case 451: draw_centred(v, g.ChipGraph[74]); draw_centred(v, g.ChipGraph[75]); break;
    case 452: draw_centred(v, g.ChipGraph[76]); draw_centred(v, g.ChipGraph[77]); break;
    case 481: draw_centred(v, g.ChipGraph[74]); break;
    case 482: draw_centred(v, g.ChipGraph[76]); break;
    case 483: draw_centred(v, g.ChipGraph[75]); break;
    case 484: draw_centred(v, g.ChipGraph[77]); break;
    default: break;
    }
}

}  // namespace

void draw_item_layer(const GameState& g, int s) {
    ObjView v = obj_view(g, s);
    int cls = g.eclass[s];
    if (cls == 120 || cls == 320) {
        draw_corner(v, g.ChipGraph[lit_bomb_bright(g.etime[s]) ? 12 : 11]);
    } else if (is_equipment(cls)) {
        draw_centred(v, g.ChipGraph[100 + (cls % 100 - 40)]);
    } else if (cls >= 505 && cls <= 508) {
        beam(v);
    } else if (const Look* l = look_of(cls)) {
        draw_look(v, *l);
        direction_marks(v);
    }
}
