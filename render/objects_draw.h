// Shared pieces of the object drawing: the screen point of a slot, sprite
// placements, checked cells of the image arrays, and the layers that the
// object loop runs for one slot.
#pragma once
#include "game/state.h"

// A cell index outside its image array picks this: nothing is drawn.
enum { NO_CELL = -2147483647 - 1 };

// The handle at index i of an image array, NO_CELL outside it.
template <int N>
int cell_at(const int (&arr)[N], int i) {
    return (i >= 0 && i < N) ? arr[i] : NO_CELL;
}

// Where a sprite goes: nowhere; the 32 x 32 cell with its top-left corner
// 16 px up and left of the object's point, as stored or by facing (eang 0
// as stored, 2 mirrored, anything else nothing); or centred on the point,
// scaled and turned.
enum Place { PLACE_NONE, CORNER_PLAIN, CORNER_FACING, CENTRED };

struct Sprite {
    int handle;
    Place place;
    double scale;
    double angle;
};

inline Sprite sprite(int handle, Place place, double scale = 1.0, double angle = 0.0) {
    return Sprite{handle, place, scale, angle};
}

// One slot seen through the camera: x = e_x - cam_x + 320, y = e_y - cam_y + 240.
struct ObjView {
    const GameState& g;
    int s;
    double x, y;
};

ObjView obj_view(const GameState& g, int s);

// The object's centre strictly inside the activity window around the camera.
bool in_activity_window(const GameState& g, int s);

void draw_sprite(const ObjView& v, const Sprite& sp);
void draw_corner(const ObjView& v, int handle);
void draw_facing(const ObjView& v, int handle);
void draw_centred(const ObjView& v, int handle, double scale = 1.0, double angle = 0.0);

// SetBlending with a computed strength, kept inside int (the platform
// clamps it to 0..255).
void set_blend(int mode, long long strength);

// The layers of one slot, in the order the loop runs them.
void draw_enemy_layer(const GameState& g, int s);
void draw_character_layer(const GameState& g, int s);
void draw_item_layer(const GameState& g, int s);
void draw_object_tail(const GameState& g, int s);
