// A thing's picture against its box: one object put into a small walled
// room of a started headless game (the real pictures), moved by the real
// object passes until it rests on the surface it is pulled toward, then
// drawn alone into a cleared back buffer at each step of its animation and
// measured from the pixels. A thing in flight is drawn where it is put,
// or followed frame by frame through the real passes.
#pragma once
#include "game/state.h"
#include <memory>
#include <string>
#include <vector>

struct HeadlessGame;

// The surface a thing rests on: a floor below, a ceiling above, a wall on
// its left or right; UNDER_RIDER is a platform hanging in the air with a
// stone dropped onto it, measured at its deck; IN_FLIGHT is a thing in the
// middle of the room, drawn where it is put (its pull is its gravity when it
// is followed through the passes).
enum Rest { ON_FLOOR, ON_CEILING, ON_LEFT_WALL, ON_RIGHT_WALL, UNDER_RIDER, IN_FLIGHT };

// One row of a table. size_x 0 takes the class's half size, pull and lift
// from the defaults of placed objects; otherwise the row gives the half
// size and the pull toward the surface (px per frame per frame).
struct OnBoxRow {
    int cls;
    Rest rest;
    int size_x = 0, size_y = 0;
    double pull = 0.31;
    int sub = 0;   // EC_SUB at the start
};

// What the picture shows, in screen pixels, over every animation step.
// into: how far the lit pixels reach past the box edge on the rested side,
// + into the surface, - short of it (the lowest lit row minus the box
// bottom on a floor; for a platform the box top minus the deck's top row);
// into_lo..into_hi its range over the steps. past_side: the most the lit
// pixels reach past the box's side edges (- when they stay inside).
// across: the middle of the lit columns minus the middle of the box (px,
// - to the left); across_lo..across_hi its range over the steps.
struct OnBoxFit {
    bool rested = false;   // came to rest against the surface (in flight: was put)
    int cls = -1;          // the class it rests as
    int into_lo = 0, into_hi = 0;
    int past_side = 0;
    double across_lo = 0, across_hi = 0;
    int lit = 0;           // lit pixels of the last step drawn
};

// One frame of a thing followed through the passes: its class, and the
// screen column (pixel edges) at the middle of its lit pixels and at the
// middle of its box; lit_mid is NAN when nothing of it was drawn.
struct FlightStep {
    int cls;
    double lit_mid, box_mid;
};

// The player alone on the floor: standing, walking (drawn with a speed
// across), looking up (up held), or lying dead.
enum PlayerRest { PLAYER_STANDING, PLAYER_WALKING, PLAYER_LOOKING_UP, PLAYER_DEAD };

class OnBoxRoom {
public:
    OnBoxRoom();   // starts the game headless; check ok()
    ~OnBoxRoom();
    bool ok() const;
    OnBoxFit measure(const OnBoxRow& row);
    // into: the lowest lit row of the body minus the box bottom.
    OnBoxFit measure_player(int mychar, PlayerRest pose);
    // The thing of the row put at the room's middle with the vertical speed
    // speed_y and followed while it lasts: drawn alone and measured before
    // each frame's passes.
    std::vector<FlightStep> follow(const OnBoxRow& row, double speed_y);
    // Saves the back buffer as it is (PNG): the last measured drawing.
    void save(const std::string& path) const;
    // The last measured thing drawn again over the room's solid cells
    // (grey), saved as dir/name.png when ON_BOX_SHOTS names a folder dir.
    void shot(const std::string& name);

private:
    std::unique_ptr<HeadlessGame> hg;
    GameState& g();
    void empty_room();
    int place(const OnBoxRow& row);
    bool rested(int s, Rest rest) const;
    OnBoxFit fit_of(int s, Rest rest);
    void draw_alone();
    int last = -1;   // the slot measured last, -1 the player
};

std::string describe(const OnBoxRow& row, const OnBoxFit& fit);
