// The tail that every drawn object passes through, whatever its class: the
// price mark, the use count, the rings, smoke and bursts of the particles,
// and the ice block over a frozen object.
#include "render/objects_draw.h"
#include "game/state.h"
#include "platform/platform.h"

namespace {

void price_mark(const ObjView& v) {
    if (v.g.econd[v.s][EC_PRICE] >= 1) draw_corner(v, v.g.ChipGraph[31]);
}

// The uses left, right-down of the centre, 5 px a digit, no leading zeros;
// a count above 999 shows its last three digits.
void use_count(const ObjView& v) {
    int n = v.g.econd[v.s][EC_USES];
    if (n < 1) return;
    int digits[3], count = 0;
    if (n >= 100) digits[count++] = (n % 1000) / 100;
    if (n >= 10) digits[count++] = (n % 100) / 10;
    digits[count++] = n % 10;
    int x = (int)(v.x + 6), y = (int)(v.y + 6);
    for (int k = 0; k < count; k++)
        DrawImageRotoZoom(x + 5 * k, y, 1.0, 0.0, v.g.Num1Graph[digits[k]], 1, 0);
}

// The tint, and a blend of the given mode that fades with the object's age
// (clamped to nothing after 63 frames); returns the age.
long long tint_and_fade(const ObjView& v, int blue, int mode) {
    long long t = v.g.etime[v.s];
    SetDrawTint(255, 255, blue);
    set_blend(mode, 255 - 4 * t);
    return t;
}

// Yellow rings of the sparkles.
void rings(const ObjView& v) {
    long long t = tint_and_fade(v, 0, 2);
    int cls = v.g.eclass[v.s];
    if (cls == 591 || cls == 592)
        draw_centred(v, v.g.ShGraph[0], cls == 591 ? 0.8 : 0.6, t * 8.0 * 0.01745);
}

// Debris and smoke, or the bubble's burst.
void smoke_and_bursts(const ObjView& v) {
    long long t = tint_and_fade(v, 255, 1);
    const GameState& g = v.g;
    int cls = g.eclass[v.s];
    if (cls == 593) {
        draw_centred(v, g.KemuriGraph[2], 0.2);
    } else if (cls == 594) {
        draw_centred(v, cell_at(g.KemuriGraph, 2 + (int)((t / 5) % 6)), 0.2);
    } else if (cls == 601) {
        SetBlending(2, 200);
        draw_centred(v, cell_at(g.HaretuGraph, (int)((t / 6) % 5)), 0.5,
                     2.0 * t * g.esp_x[v.s] * 0.01745);
    }
}

// The ice block over a frozen object fades out over the last frames of
// the freeze; the final boss is never covered.
void frozen_overlay(const ObjView& v) {
    int f = v.g.econd[v.s][EC_FROZEN];
    if (f < 1 || f > 999 || v.g.eclass[v.s] == 49) return;
    SetBlending(2, f > 240 ? 200 - (f - 240) * 3 : 200);
    draw_centred(v, v.g.ChipGraph[64]);
}

}  // namespace

void draw_object_tail(const GameState& g, int s) {
    ObjView v = obj_view(g, s);
    price_mark(v);
    use_count(v);
    rings(v);
    smoke_and_bursts(v);
    frozen_overlay(v);
}
