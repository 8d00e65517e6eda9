/*
 * Measures how an object's drawing, or the player's, sits against the box its size describes.
 * empty_room builds a closed room of solid cells. place puts the object in SLOT, plus a rider in
 * RIDER for UNDER_RIDER. measure runs the object passes until the object rests on its surface, and
 * fit_of then draws it alone at each animation time. Each drawing's lit pixels are compared with
 * the box: how far they go into the surface, past the sides, and how far their middle is off.
 * follow records the middles frame by frame instead, and shot saves a picture only when
 * ON_BOX_SHOTS is set.
 */
#include "support/on_box.h"
#include "objects/objects.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "rooms/user_maps.h"
#include "support/game_fixture.h"
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

// The room, in world pixels; with the camera at (320, 240) the screen
// shows the world one to one. Solid cells: a ceiling row, a floor row and
// a wall column on either side.
const int CEILING_ROW = 3, FLOOR_ROW = 12, LEFT_COL = 4, RIGHT_COL = 16;
// Cells are 32 pixels wide and centred on 32 × index, so each surface is a cell's edge: the
// ceiling's underside is at 112, the floor's top at 368, the left wall's face at 144 and the right
// wall's face at 496.
const double CEILING = 32.0 * CEILING_ROW + 16, FLOOR = 32.0 * FLOOR_ROW - 16;
const double LEFT_WALL = 32.0 * LEFT_COL + 16, RIGHT_WALL = 32.0 * RIGHT_COL - 16;
const int SLOT = 20, RIDER = 21;
const int MAX_FRAMES = 600;
// etime 0, 2, .. 238 meets every cell of every cycle the layers draw (periods
// of 3 to 30 frames, cycles of up to 120) and both halves of the flashes.
const int ANIMATION_END = 240, ANIMATION_STEP = 2;

struct Box {
    int left, top, right, bottom;   // screen edges: left/top inside, right/bottom just outside
};

// The lit pixels of the back buffer within a margin around a box.
struct Lit {
    // Starting at the extremes lets the first lit pixel set every edge; when n is 0 the edges
    // carry no meaning.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN, n = 0;
};

// Scans a 64-pixel margin around the box, clipped to 640 by 480, and counts a pixel as lit when
// its low 24 bits are not zero.
Lit lit_around(const Box& b) {
    const int M = 64;
    Lit l;
    for (int y = std::max(0, b.top - M); y < std::min(480, b.bottom + M); y++)
        for (int x = std::max(0, b.left - M); x < std::min(640, b.right + M); x++) {
            if ((HeadlessReadPixel(x, y) & 0xFFFFFF) == 0) continue;
            l.n++;
            l.left = std::min(l.left, x);
            l.right = std::max(l.right, x);
            l.top = std::min(l.top, y);
            l.bottom = std::max(l.bottom, y);
        }
    return l;
}

// For a floor it compares the last lit row with the box's bottom edge; for a ceiling, or under a
// rider, the first lit row with the box's top, because the surface or the rider is above. Larger
// values mean the drawing reaches further toward the surface, for example box top 100 and first
// lit row 97 give 3.
int into(const Lit& l, const Box& b, Rest rest) {
    switch (rest) {
    case ON_FLOOR: return l.bottom - b.bottom;
    case ON_CEILING: case UNDER_RIDER: return b.top - l.top;
    case ON_LEFT_WALL: return b.left - l.left;
    case ON_RIGHT_WALL: return l.right - (b.right - 1);
    case IN_FLIGHT: return 0;   // nothing to rest against
    }
    return 0;
}

// The middle of the lit columns and of the box's, in pixel edges.
double middle(const Lit& l) { return (l.left + l.right + 1) / 2.0; }
double middle(const Box& b) { return (b.left + b.right) / 2.0; }

// For things resting on walls it measures the overhang above and below, otherwise left and right,
// and returns the larger side; the result is negative when the drawing stays inside on both sides.
int past_side(const Lit& l, const Box& b, Rest rest) {
    if (rest == ON_LEFT_WALL || rest == ON_RIGHT_WALL) return std::max(b.top - l.top, l.bottom - (b.bottom - 1));
    return std::max(b.left - l.left, l.right - (b.right - 1));
}

// Adds one drawn step to the fit; an empty step (a blink) adds nothing.
void add_step(OnBoxFit& f, const Lit& l, const Box& b, Rest rest, bool first) {
    f.lit = l.n;
    if (l.n == 0) return;
    int d = into(l, b, rest), side = past_side(l, b, rest);
    double across = middle(l) - middle(b);
    f.into_lo = first ? d : std::min(f.into_lo, d);
    f.into_hi = first ? d : std::max(f.into_hi, d);
    f.past_side = first ? side : std::max(f.past_side, side);
    f.across_lo = first ? across : std::min(f.across_lo, across);
    f.across_hi = first ? across : std::max(f.across_hi, across);
}

// Converts world to screen with the camera at the screen's middle (320, 240). hw and hh are half
// sizes, so x = cam_x = 320 with hw 8 gives left 312 and right 328.
Box box_of(double x, double y, double hw, double hh, const GameState& g) {
    double sx = x - g.cam_x + 320, sy = y - g.cam_y + 240;
    return Box{(int)std::floor(sx - hw), (int)std::floor(sy - hh), (int)std::floor(sx + hw),
               (int)std::floor(sy + hh)};
}

}  // namespace

OnBoxRoom::OnBoxRoom() : hg(new HeadlessGame) { hg->start(); }
OnBoxRoom::~OnBoxRoom() = default;
// True when start left `started` at 0.
bool OnBoxRoom::ok() const { return hg->started == 0; }
GameState& OnBoxRoom::g() { return *hg->g; }

// Cell code 1 marks the solid walls; every object slot is freed and the other layers are cleared,
// so only what place adds takes part.
void OnBoxRoom::empty_room() {
    GameState& s = g();
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            bool wall = x == LEFT_COL || x == RIGHT_COL || y == CEILING_ROW || y == FLOOR_ROW;
            s.map[x][y] = wall ? 1 : 0;
            s.mcd[x][y] = s.matp[x][y] = 0;
        }
    for (int i = 0; i < OBJ_MAX; i++) s.esw[i] = 0;
    s.in_play = 0;
    s.scene = SCENE_PLAY;
    s.stage = 1;
    s.stage_time = 30;
    s.cam_x = 320;
    s.cam_y = 240;
    s.my_x = 1200;   // far from every creature, outside the room
    s.my_y = 240;
}

// The start point: a little way off the surface, inside the room; a thing
// in flight starts in the room's middle, on a column's centre.
static void start_point(Rest rest, double& x, double& y) {
    // On a floor, for example, the start is (320, FLOOR − 40) = (320, 328).
    x = rest == ON_LEFT_WALL ? LEFT_WALL + 24 : rest == ON_RIGHT_WALL ? RIGHT_WALL - 24 : 320;
    y = rest == ON_FLOOR ? FLOOR - 40 : rest == ON_CEILING ? CEILING + 40 : 240;
}

// Sizes are not set here; place sets them, or leaves them to placed_object_defaults.
static void put(GameState& s, int slot, int cls, double x, double y) {
    s.esw[slot] = 1;
    s.eclass[slot] = cls;
    s.e_x[slot] = s.e0_x[slot] = x;
    s.e_y[slot] = s.e0_y[slot] = y;
    s.esp_x[slot] = s.esp_y[slot] = s.eac_x[slot] = s.eac_y[slot] = 0;
    s.eang[slot] = 0;
    s.etime[slot] = 0;
    for (int& w : s.econd[slot]) w = 0;
}

// The pull of a row toward its surface.
static void pull(GameState& s, int slot, Rest rest, double a) {
    if (rest == ON_FLOOR || rest == IN_FLIGHT) s.eac_y[slot] = a;
    if (rest == ON_CEILING) s.eac_y[slot] = -a;
    if (rest == ON_LEFT_WALL) s.eac_x[slot] = -a;
    if (rest == ON_RIGHT_WALL) s.eac_x[slot] = a;
}

// A row with size_x 0 takes its sizes and the rest of its set-up from placed_object_defaults.
// Otherwise the row's own size, 1 hp and a pull toward the surface are used. The sub is written
// after either path. For UNDER_RIDER, a class 325 object sized 8 by 7, with a downward
// acceleration of 0.31, is put 60 pixels above the slot.
int OnBoxRoom::place(const OnBoxRow& row) {
    GameState& s = g();
    double x, y;
    start_point(row.rest, x, y);
    put(s, SLOT, row.cls, x, y);
    if (row.size_x == 0) {
        placed_object_defaults(s);
    } else {
        s.esize_x[SLOT] = row.size_x;
        s.esize_y[SLOT] = row.size_y;
        s.econd[SLOT][EC_HP] = 1;
        pull(s, SLOT, row.rest, row.pull);
    }
    s.econd[SLOT][EC_SUB] = row.sub;
    if (row.rest == UNDER_RIDER) {
        put(s, RIDER, 325, x, s.e_y[SLOT] - 60);
        s.esize_x[RIDER] = 8;
        s.esize_y[RIDER] = 7;
        s.eac_y[RIDER] = 0.31;
    }
    return SLOT;
}

// A position counts as at a surface within 0.01 pixel. A floor also needs a vertical speed of 0,
// and a rider must be live, stopped, and have its bottom on the slot's top.
bool OnBoxRoom::rested(int s, Rest rest) const {
    const GameState& q = *hg->g;
    auto at = [](double a, double b) { return std::fabs(a - b) < 0.01; };
    switch (rest) {
    case ON_FLOOR: return q.esp_y[s] == 0 && at(q.e_y[s] + q.esize_y[s], FLOOR);
    case ON_CEILING: return at(q.e_y[s] - q.esize_y[s], CEILING);
    case ON_LEFT_WALL: return at(q.e_x[s] - q.esize_x[s], LEFT_WALL);
    case ON_RIGHT_WALL: return at(q.e_x[s] + q.esize_x[s], RIGHT_WALL);
    case UNDER_RIDER:
        return q.esw[RIDER] == 1 && q.esp_y[RIDER] == 0 &&
               at(q.e_y[RIDER] + q.esize_y[RIDER], q.e_y[s] - q.esize_y[s]);
    case IN_FLIGHT: return true;   // where it was put
    }
    return false;
}

// The slot measured last (or the player) drawn over what the buffer holds.
void OnBoxRoom::draw_alone() {
    GameState& q = g();
    if (last < 0) {
        draw_player(q);
        return;
    }
    // Saves every esw, marks only the measured slot live so draw_objects draws nothing else, then
    // puts the saved values back.
    std::vector<int> live(q.esw, q.esw + OBJ_MAX);
    for (int i = 0; i < OBJ_MAX; i++) q.esw[i] = i == last;
    draw_objects(q);
    std::copy(live.begin(), live.end(), q.esw);
}

// Slot s drawn alone at every animation step; its time is put back.
OnBoxFit OnBoxRoom::fit_of(int s, Rest rest) {
    GameState& q = g();
    last = s;
    OnBoxFit f;
    f.rested = true;
    f.cls = q.eclass[s];
    // The box is taken once, at the resting position, and every animation step is measured against
    // it.
    Box b = box_of(q.e_x[s], q.e_y[s], q.esize_x[s], q.esize_y[s], q);
    int t0 = q.etime[s];
    bool first = true;
    for (int t = 0; t < ANIMATION_END; t += ANIMATION_STEP) {
        q.etime[s] = t;
        ClearDrawTarget();
        draw_alone();
        Lit l = lit_around(b);
        add_step(f, l, b, rest, first);
        // `first` stays true through blank steps, so the ranges start from the first step that
        // draws anything.
        first = first && l.n == 0;
    }
    q.etime[s] = t0;
    return f;
}

// A thing in flight is measured where it was put. Other rows run the three object passes for up to
// 600 frames and are measured once they rest; from frame 1 on is checked so at least two frames
// have run. If the slot is freed, or time runs out, the fit stays unrested, with cls -1 when the
// slot is gone.
OnBoxFit OnBoxRoom::measure(const OnBoxRow& row) {
    empty_room();
    int s = place(row);
    if (row.rest == IN_FLIGHT) return fit_of(s, row.rest);
    GameState& q = g();
    for (int frame = 0; frame < MAX_FRAMES; frame++) {
        object_pass1(q);
        object_pass2(q);
        object_pass3(q);
        if (q.esw[s] != 1) break;
        if (frame >= 1 && rested(s, row.rest)) return fit_of(s, row.rest);
    }
    OnBoxFit f;
    f.cls = q.esw[s] == 1 ? q.eclass[s] : -1;
    return f;
}

// Stands the player on the floor with 3 lives, or 0 for PLAYER_DEAD, and updates until it stands
// still. The pose is then set by a sideways speed of 1 or by holding up. mytime 0..27 is drawn and
// measured like a thing on the floor, and last = -1 makes draw_alone draw the player.
OnBoxFit OnBoxRoom::measure_player(int mychar, PlayerRest pose) {
    empty_room();
    GameState& q = g();
    last = -1;
    q.in_play = 1;
    q.mychar = mychar;
    q.my_x = 320;
    q.my_y = FLOOR - 40;
    q.mysp_x = q.mysp_y = 0;
    q.mysize_x = 8;
    q.mysize_y = 14;
    q.mycd[MC_STATE] = 0;
    q.key_u = 0;
    q.mycd[MC_LIFE] = pose == PLAYER_DEAD ? 0 : 3;
    OnBoxFit f;
    for (int frame = 0; frame < MAX_FRAMES && !f.rested; frame++) {
        player_update(q);
        f.rested = frame >= 1 && q.mysp_y == 0 && std::fabs(q.my_y + q.mysize_y - FLOOR) < 0.01;
    }
    if (!f.rested) return f;
    if (pose == PLAYER_WALKING) q.mysp_x = 1.0;
    if (pose == PLAYER_LOOKING_UP) q.key_u = 1;
    Box b = box_of(q.my_x, q.my_y, q.mysize_x, q.mysize_y, q);
    int t0 = q.mytime;
    bool first = true;
    for (int t = 0; t < 28; t++) {   // every step of the body's cycles
        q.mytime = t;
        ClearDrawTarget();
        draw_alone();
        Lit l = lit_around(b);
        add_step(f, l, b, ON_FLOOR, first);
        first = first && l.n == 0;
    }
    q.mytime = t0;
    return f;
}

// Each frame is measured before the passes move the object, so step k shows the position after k
// frames. The drawn middle is NaN when nothing is lit, and the record stops when the slot is freed
// or after 600 frames.
std::vector<FlightStep> OnBoxRoom::follow(const OnBoxRow& row, double speed_y) {
    empty_room();
    int s = place(row);
    GameState& q = g();
    q.esp_y[s] = speed_y;
    last = s;
    std::vector<FlightStep> steps;
    for (int frame = 0; frame < MAX_FRAMES && q.esw[s] == 1; frame++) {
        Box b = box_of(q.e_x[s], q.e_y[s], q.esize_x[s], q.esize_y[s], q);
        ClearDrawTarget();
        draw_alone();
        Lit l = lit_around(b);
        steps.push_back(FlightStep{q.eclass[s], l.n ? middle(l) : NAN, middle(b)});
        object_pass1(q);
        object_pass2(q);
        object_pass3(q);
    }
    return steps;
}

void OnBoxRoom::save(const std::string& path) const { HeadlessSavePng(path.c_str()); }

// Centres the camera on the measured thing, draws each wall cell as a grey 32-pixel square under
// it, saves the picture, and puts the camera back; nothing is done when ON_BOX_SHOTS is unset.
void OnBoxRoom::shot(const std::string& name) {
    const char* dir = std::getenv("ON_BOX_SHOTS");
    if (!dir) return;
    GameState& q = g();
    double cx = q.cam_x, cy = q.cam_y;   // the thing at the middle of the picture
    q.cam_x = last < 0 ? q.my_x : q.e_x[last];
    q.cam_y = last < 0 ? q.my_y : q.e_y[last];
    ClearDrawTarget();
    SetBlending(0, 255);
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++)
            if (q.map[x][y] == 1) {
                // The cell's centre is at 32 × index, so its top-left corner is 16 pixels up and
                // to the left of it.
                int sx = (int)(32 * x - 16 - q.cam_x + 320), sy = (int)(32 * y - 16 - q.cam_y + 240);
                DrawRectangle(sx, sy, sx + 32, sy + 32, PackColor(64, 64, 64), 1);
            }
    draw_alone();
    save(std::string(dir) + "/" + name + ".png");
    q.cam_x = cx;
    q.cam_y = cy;
}

// An unrested fit reports the class the slot holds now; a thing in flight reports how far its
// middle is off and its side overhang; a resting one reports its class, its reach into the surface
// and its side overhang.
std::string describe(const OnBoxRow& row, const OnBoxFit& fit) {
    std::ostringstream o;
    o << "class " << row.cls << (row.sub ? " sub " + std::to_string(row.sub) : "") << ": ";
    if (!fit.rested) return o.str() + "never came to rest (now class " + std::to_string(fit.cls) + ")";
    if (row.rest == IN_FLIGHT) {
        o << "in flight, its middle off its box's by " << fit.across_lo << ".." << fit.across_hi
          << ", past its sides " << fit.past_side;
        return o.str();
    }
    o << "rests as " << fit.cls << ", into its surface " << fit.into_lo << ".." << fit.into_hi
      << ", past its sides " << fit.past_side;
    return o.str();
}
