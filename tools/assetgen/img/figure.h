// The little people of the game, drawn by code from a look (colours, hair,
// headwear, wings) and a pose, in the one outlined 32 x 32 style.
#pragma once
#include "canvas.h"

enum Hair { HAIR_SHORT, HAIR_LONG, HAIR_PONY, HAIR_TWIN, HAIR_BOB };
enum Headwear { HEAD_NONE, HEAD_RIBBON, HEAD_WITCH, HEAD_CAP, HEAD_BAND, HEAD_VEIL };

struct Look {
    Rgba hair, outfit, trim, legs;
    Hair hair_style;
    Headwear head;
    Rgba head_colour;
    bool skirt;          // a flared skirt instead of trousers
    bool wings;          // fairy wings on the back
    Rgba wing_colour;
    double scale;        // 1.0 for people, smaller for fairies and the doll
    bool apron;          // a white apron over the front
};

enum PoseKind { POSE_STAND, POSE_WALK, POSE_CLIMB, POSE_HANG, POSE_CROUCH, POSE_LOOK_UP, POSE_LIE };

// One figure facing right (climbing: seen from the back). frame 0..3 for cycles.
Canvas draw_figure(const Look& look, PoseKind pose, int frame);
