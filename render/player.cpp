// The player, drawn once a frame: the glide's magic circle, the body in
// its pose, the character carried over the head, the thing in the hands
// with its price tag and use count.
#include "game/state.h"
#include "platform/platform.h"
#include "render/render.h"

namespace {

// The image arrays a held cell can come from; sheet_cell turns each into its array.
enum Sheet { CHIP, EG, DOLL_SHEET };
// Which facing draws a held cell mirrored. Only code 342 uses WHEN_RIGHT, the reverse of the usual
// left-facing mirror.
enum Mirror { NEVER, WHEN_LEFT, WHEN_RIGHT };

// One row of HELD_CELLS, matched on the MC_HELD code. held_thing stops at the first row with that
// code, so a duplicate row would never be reached.
struct Held {
    int code;
    Sheet sheet;
    int cell;
    Mirror mirror;
};

// Things held in the hands that are drawn as one plain cell.
const Held HELD_CELLS[] = {
    {310, CHIP, 28, NEVER},  {311, CHIP, 29, NEVER},  {314, CHIP, 80, WHEN_LEFT},
    {315, CHIP, 81, WHEN_LEFT}, {316, CHIP, 82, WHEN_LEFT}, {317, CHIP, 83, WHEN_LEFT},
    {318, CHIP, 24, NEVER},  {319, CHIP, 25, NEVER},  {325, CHIP, 16, NEVER},
    {328, CHIP, 11, NEVER},  {329, CHIP, 10, NEVER},  {330, CHIP, 26, NEVER},
    {331, CHIP, 27, NEVER},  {332, CHIP, 38, NEVER},  {333, CHIP, 79, NEVER},
    {336, CHIP, 89, NEVER},  {338, CHIP, 96, NEVER},  {339, CHIP, 95, NEVER},
    {340, CHIP, 100, NEVER}, {341, CHIP, 101, NEVER}, {342, CHIP, 102, WHEN_RIGHT},
    {343, CHIP, 103, NEVER}, {344, CHIP, 104, NEVER}, {345, CHIP, 105, NEVER},
    {346, CHIP, 106, NEVER}, {347, CHIP, 107, NEVER}, {349, CHIP, 30, NEVER},
};

// The handle at index i of an image array, -1 outside it.
template <int N>
int pick(const int (&arr)[N], int i) {
    // Returns -1 rather than NO_CELL. body checks body_sheet before drawing, so pose_base's -1
    // never reaches the EtcGraph reads here.
    return (i >= 0 && i < N) ? arr[i] : -1;
}

// Any sheet other than CHIP and EG reads DollGraph.
int sheet_cell(const GameState& g, Sheet s, int i) {
    if (s == CHIP) return pick(g.ChipGraph, i);
    if (s == EG) return pick(g.EGraph, i);
    return pick(g.DollGraph, i);
}

// The character's sheet and the base of its four poses in EtcGraph.
const int* body_sheet(const GameState& g, int mychar) {
    // Returns null for mychar outside 0..4. In carried_figure, held - 380 stays in 0..4, so that
    // index never meets null.
    switch (mychar) {
    case 0: return g.MyTGraph;
    case 1: return g.MyHGraph;
    case 2: return g.MyFGraph;
    case 3: return g.MyOGraph;
    case 4: return g.MyZGraph;
    default: return nullptr;
    }
}
// Pose bases in EtcGraph: hanging at e, crouching e+1, looking up e+2, lying e+3. For example,
// mychar 2 gives 12, so crouching is EtcGraph[13].
int pose_base(int mychar) {
    static const int E[5] = {0, 8, 12, 24, 28};
    return (mychar >= 0 && mychar <= 4) ? E[mychar] : -1;
}

// The player's point through the camera plus an offset, truncated to int. For example, my_x 500,
// cam_x 400 and dx -16 give x 404.
struct View {
    const GameState& g;
    bool right;  // facing right; left draws mirrored where the rules say
    int x(double dx) const { return (int)(g.my_x - g.cam_x + 320.0 + dx); }
    int y(double dy) const { return (int)(g.my_y - g.cam_y + 240.0 + dy); }
    void cell(double dx, double dy, int handle, bool mirrored) const {
        if (mirrored) DrawImageMirrored(x(dx), y(dy), handle, 1);
        else DrawImage(x(dx), y(dy), handle, 1);
    }
    // The facing decides the offset: right_dx facing right, left_dx facing left.
    double side(double right_dx, double left_dx) const { return right ? right_dx : left_dx; }
};

// Drawn only while the glide counter is 1..499 and vertical speed exactly equals acceleration plus
// 0.5. key2 1..20 scales 0.23..0.8 (key2 10 gives 0.5), otherwise 0.8. It turns 6 degrees per
// glide frame; the additive blend it sets is replaced by player_blend.
void magic_circle(const GameState& g) {
    int gl = g.mycd[MC_GLIDE];
    if (gl < 1 || gl > 499 || g.mysp_y != g.myac_y + 0.5) return;
    double scale = (g.key2 >= 1 && g.key2 <= 20) ? g.key2 * 0.03 + 0.2 : 0.8;
    SetBlending(2, 255);
    View v{g, true};
    DrawImageRotoZoom(v.x(0), v.y(0), scale, gl * 0.01745 * 6.0, g.MahouGraph, 1, 0);
}

// During states 2000..2999 the strength falls 4 per state step. For example, 2000 gives 255, 2010
// gives 215 and 2063 gives 3.
void player_blend(const GameState& g) {
    int st = g.mycd[MC_STATE];
    if (st >= 2000 && st <= 2999) SetBlending(1, 8255 - 4 * st);
    else SetBlending(0, 255);
}

// The figure carried over the head; false for a code that draws none.
bool carried_figure(const GameState& g, int held, int* handle) {
    // Writes *handle only when it returns true; 353 and every other code give false. Codes
    // 380..384 use the carried character's sheet cell 8.
    switch (held) {
    case 351: *handle = pick(g.MyDGraph, 5); return true;
    case 352: *handle = pick(g.MyEGraph, 5); return true;
    case 354: *handle = pick(g.Fa1Graph, 8); return true;
    case 355: *handle = pick(g.Fa2Graph, 8); return true;
    case 356: *handle = pick(g.Fa3Graph, 8); return true;
    case 357: *handle = pick(g.Fa4Graph, 8); return true;
    case 380: case 381: case 382: case 383: case 384:
        *handle = body_sheet(g, held - 380)[8];
        return true;
    default: return false;
    }
}

// Only MC_HELD 350..399. While MC_HELD_HP is at least 1, EGraph 4..7 cycles above the figure at 20
// stage frames per cell. The figure sits 16 px lower and mirrors when facing left.
void carried_character(const View& v) {
    const GameState& g = v.g;
    int held = g.mycd[MC_HELD], fig = -1;
    if (held < 350 || held > 399) return;
    if (g.mycd[MC_HELD_HP] >= 1)
        v.cell(v.side(-20, -12), -40, pick(g.EGraph, 4 + (g.stage_time / 20) % 4), false);
    if (carried_figure(g, held, &fig)) v.cell(v.side(-20, -12), -24, fig, !v.right);
}

// The body's pose, chosen by the first rule that holds.
enum Pose { HIDDEN, CLIMB_CYCLE, CLIMB_STILL, LYING, DAZED, DOOR_CYCLE, HANGING, WALKING,
            // The order is the priority: body_pose returns the first rule that holds.
            CROUCHING, LOOKING_UP, PLAIN };

// While invulnerable (1..499), the body hides when mytime % 6 is 0..2, blinking three frames off
// and three on. Climbing needs no horizontal speed, zero vertical acceleration and MC_CLIMB 1.
// Crouching and looking up happen only in SCENE_PLAY.
Pose body_pose(const GameState& g) {
    int st = g.mycd[MC_STATE], inv = g.mycd[MC_INVULN];
    bool climbing = g.mysp_x == 0.0 && g.myac_y == 0.0 && g.mycd[MC_CLIMB] == 1;
    bool still = g.mysp_x == 0.0 && g.mysp_y == 0.0;
    bool playing = g.scene == SCENE_PLAY;
    if (inv >= 1 && inv <= 499 && g.mytime % 6 <= 2) return HIDDEN;
    if (climbing && g.mysp_y != 0.0) return CLIMB_CYCLE;
    if (climbing) return CLIMB_STILL;
    if (g.mycd[MC_LIFE] < 1) return LYING;
    if (st >= 1005 && st <= 1999) return DAZED;
    if (st >= 2000 && st <= 2999) return DOOR_CYCLE;
    if (still && g.myac_y == 0.0) return HANGING;
    if (g.mysp_x != 0.0 && g.mysp_y == 0.0) return WALKING;
    if (still && g.key_d >= 1 && playing) return CROUCHING;
    if (still && g.key_u >= 1 && playing) return LOOKING_UP;
    return PLAIN;
}

// c steps 0..3 every 7 frames of mytime. Walking uses sheet cells 8..11, the plain pose cell 14,
// and lying and dazed share EtcGraph e+3.
int pose_cell(const GameState& g, Pose p) {
    const int* s = body_sheet(g, g.mychar);
    int e = pose_base(g.mychar), c = (g.mytime / 7) % 4;
    switch (p) {
    case CLIMB_CYCLE: case DOOR_CYCLE: return s[c];
    case CLIMB_STILL: return s[0];
    case LYING: case DAZED: return pick(g.EtcGraph, e + 3);
    case HANGING: return pick(g.EtcGraph, e);
    case WALKING: return s[8 + c];
    case CROUCHING: return pick(g.EtcGraph, e + 1);
    case LOOKING_UP: return pick(g.EtcGraph, e + 2);
    default: return s[14];
    }
}

// A dazed body gets the EGraph 4..7 cycle 16 px above it, driven by the state counter instead of
// the clock.
void body(const View& v) {
    const GameState& g = v.g;
    Pose p = body_pose(g);
    if (p == HIDDEN || !body_sheet(g, g.mychar)) return;
    if (p == DAZED) v.cell(-16, -32, pick(g.EGraph, 4 + (g.mycd[MC_STATE] / 20) % 4), false);
    v.cell(-16, -16, pose_cell(g, p), !v.right);
}

// The fuse is bright in frames 0-9, 20-29 and so on up to 120, then in alternate three-frame
// steps. Negative t is never bright; t 125 gives 41, which is odd, so it is dark.
bool lit_bomb_bright(int t) {
    if (t >= 0 && t <= 120) return (t / 10) % 2 == 0;
    return t > 120 && (t / 3) % 2 == 0;
}

// Covers held codes missing from HELD_CELLS. 308 is drawn again additively on alternate
// three-frame steps. 324 mirrors when facing right. 326 is tilted about -45 degrees facing right
// and -135 facing left.
void held_special(const View& v, int held, double dx) {
    const GameState& g = v.g;
    if (held == 320) {
        v.cell(dx, -12, pick(g.ChipGraph, lit_bomb_bright(g.mycd[MC_HELD_TIME]) ? 12 : 11), false);
    } else if (held == 308) {
        v.cell(dx, -12, pick(g.EGraph, 28), !v.right);
        if ((g.mycd[MC_HELD_TIME] / 3) % 2 == 0) {
            SetBlending(2, 100);
            v.cell(dx, -12, pick(g.EGraph, 28), !v.right);
            SetBlending(0, 255);
        }
    } else if (held == 324) {
        v.cell(dx, -12, pick(g.EGraph, 64 + (g.stage_time / 20) % 4), v.right);
    } else if (held == 326) {
        DrawImageRotoZoom(v.x(v.side(8, -8)), v.y(4), 1.0, v.right ? -0.78525 : -2.35575,
                          pick(g.ChipGraph, 18), 1, 0);
    } else if (held == 348) {
        v.cell(dx, -12, pick(g.DollGraph, v.right ? 12 : 4), false);
    }
}

// The held cell sits 8 px left of centre facing right and 24 px left facing left; the table is
// tried before held_special.
void held_thing(const View& v) {
    int held = v.g.mycd[MC_HELD];
    double dx = v.side(-8, -24);
    for (const Held& h : HELD_CELLS) {
        if (h.code != held) continue;
        bool mirrored = (h.mirror == WHEN_LEFT && !v.right) || (h.mirror == WHEN_RIGHT && v.right);
        v.cell(dx, -12, sheet_cell(v.g, h.sheet, h.cell), mirrored);
        return;
    }
    held_special(v, held, dx);
}

// The tag shares the held thing's position, so it covers that thing.
void price_tag(const View& v) {
    if (v.g.mycd[MC_HELD_PRICE] >= 1) v.cell(v.side(-8, -24), -12, v.g.ChipGraph[31], false);
}

// Counts above 999 show their last three digits with the hundreds digit kept. For example, 1005
// draws 0, 0, 5, while 7 draws one digit.
void use_count(const View& v) {
    int n = v.g.mycd[MC_HELD_USES];
    if (n < 1) return;
    int x = v.x(v.side(14, -2)), y = v.y(10), k = 0;
    int digits[3], count = 0;
    if (n >= 100) digits[count++] = (n % 1000) / 100;
    if (n >= 10) digits[count++] = (n % 100) / 10;
    digits[count++] = n % 10;
    for (; k < count; k++) DrawImageRotoZoom(x + 5 * k, y, 1.0, 0.0, v.g.Num1Graph[digits[k]], 1, 0);
}

}  // namespace

// The circle and blend run for any facing; the rest runs only for myang 0 (right) or 2 (left).
// Later draws cover earlier ones: carried character, body, held thing, tag, count.
void draw_player(GameState& g) {
    if (g.in_play != 1) return;
    magic_circle(g);
    player_blend(g);
    if (g.myang != 0 && g.myang != 2) return;
    View v{g, g.myang == 0};
    carried_character(v);
    body(v);
    held_thing(v);
    price_tag(v);
    use_count(v);
}
