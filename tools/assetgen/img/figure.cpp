/*
 * Draws one 32 x 32 character sprite from a Look, a pose kind and a frame number. pose_joints
 * turns the pose and frame into joint positions. paint then draws limbs, body, hair, head and
 * headwear back to front through a Painter that scales about the feet. paint_wings draws the wings
 * on a separate layer with their own outline. draw_figure turns both layers a quarter turn
 * anticlockwise for the lying pose, drops them so the lowest pixel sits on row 20, and outlines
 * the body. It then stacks the layers: wings over the body in back view, under it otherwise.
 */
#include "figure.h"
#include "draw.h"
#include <cmath>

namespace {

const Rgba SKIN = {250, 214, 178, 255};
const Rgba EYE = {40, 30, 60, 255};
const Rgba SHOE = {92, 56, 40, 255};

// Body joints of a pose, in figure space: feet on y 30, facing right.
struct Joints {
    double head_x = 16, head_y = 10;
    double hip_y = 24;
    double foot_fx = 18, foot_fy = 30, foot_bx = 14, foot_by = 30;  // front and back foot
    double knee_f = 0, knee_b = 0;                                   // forward bend of the knees
    double hand_fx = 19, hand_fy = 23, hand_bx = 13, hand_by = 23;
    double body_dy = 0;                                              // whole body raise
    // back_view swaps the face for the back of the hair and stops shading the far limbs. eyes_up
    // raises the eyes; eyes_shut draws them as a line.
    bool back_view = false, eyes_up = false, eyes_shut = false;
};

// Scales figure coordinates by s about (16, 31), the bottom centre, so the feet stay on the floor
// at any scale. With s 0.8, head y 10 maps to 31 - 21 × 0.8 = 14.2. Line widths never drop below 1
// px.
struct Painter {
    Canvas& c;
    double s;
    double X(double x) const { return 16 + (x - 16) * s; }
    double Y(double y) const { return 31 + (y - 31) * s; }
    void ell(double x, double y, double rx, double ry, Rgba col) { c.ellipse(X(x), Y(y), rx * s, ry * s, col); }
    void ln(double x0, double y0, double x1, double y1, Rgba col, double t) {
        c.line(X(x0), Y(y0), X(x1), Y(y1), col, std::max(1.0, t * s));
    }
    void poly(std::vector<double> p, Rgba col) {
        for (size_t i = 0; i < p.size(); i += 2) p[i] = X(p[i]), p[i + 1] = Y(p[i + 1]);
        c.poly(p, col);
    }
    void dot(double x, double y, Rgba col) { c.set(int(std::floor(X(x))), int(std::floor(Y(y))), col); }
};

Joints pose_joints(PoseKind pose, int frame) {
    Joints j;
    // The back foot reads walk_f two frames ahead, so the feet stay opposite. At frame 0 the front
    // foot is at 20 and the back foot at 13. A lifted foot bends its knee by the same amount.
    static const double walk_f[4] = {4, 1, -3, 1}, walk_lift[4] = {0, 1.5, 0, 0.5};
    switch (pose) {
    // Standing and lying share one set of joints; lying only shuts the eyes, and draw_figure turns
    // the picture afterwards.
    case POSE_STAND:
    case POSE_LIE:
        j.foot_fx = 18; j.foot_bx = 14;
        j.hand_fx = 20; j.hand_bx = 12;
        j.eyes_shut = pose == POSE_LIE;
        break;
    case POSE_WALK: {
        double f = walk_f[frame & 3], b = walk_f[(frame + 2) & 3];
        j.foot_fx = 16 + f; j.foot_bx = 16 + b;
        j.foot_fy = 30 - walk_lift[frame & 3];
        j.foot_by = 30 - walk_lift[(frame + 2) & 3];
        j.knee_f = walk_lift[frame & 3]; j.knee_b = walk_lift[(frame + 2) & 3];
        // Each hand swings opposite the foot on its own side, scaled by 1.1. At frame 0 the front
        // hand is at 16 + 3.3 and the back hand at 16 - 4.4.
        j.hand_fx = 16 - b * 1.1; j.hand_bx = 16 - f * 1.1;
        j.hand_fy = 23 - std::fabs(b) * 0.3; j.hand_by = 23 - std::fabs(f) * 0.3;
        j.body_dy = (frame & 1) ? -1 : 0;
        break;
    }
    case POSE_CLIMB: {
        // Odd frames put the front hand high (y 7) and the front foot down, and also lift the
        // whole body 1 px. Even frames mirror this.
        bool alt = (frame & 1) != 0;
        double up = (frame == 1 || frame == 3) ? 1 : 0;
        j.back_view = true;
        j.hand_fx = 21; j.hand_bx = 11;
        j.hand_fy = alt ? 7 : 11; j.hand_by = alt ? 11 : 7;
        j.foot_fx = 19; j.foot_bx = 13;
        j.foot_fy = alt ? 30 : 28; j.foot_by = alt ? 28 : 30;
        j.body_dy = -up;
        break;
    }
    case POSE_HANG:
        j.head_y = 13; j.hip_y = 27;
        j.hand_fx = 19; j.hand_bx = 14; j.hand_fy = 2; j.hand_by = 2;
        j.foot_fx = 17; j.foot_bx = 15; j.foot_fy = 31; j.foot_by = 31;
        j.eyes_up = true;
        break;
    case POSE_CROUCH:
        j.head_y = 16; j.hip_y = 28;
        j.foot_fx = 20; j.foot_bx = 13;
        j.knee_f = 4; j.knee_b = 4;
        j.hand_fx = 22; j.hand_bx = 14; j.hand_fy = 28; j.hand_by = 28;
        break;
    case POSE_LOOK_UP:
        j.eyes_up = true;
        j.hand_fx = 21; j.hand_fy = 13;   // a hand raised to shade the eyes
        j.hand_bx = 12;
        break;
    }
    return j;
}

void draw_leg(Painter& p, double hip_x, double hip_y, double fx, double fy, double knee, Rgba legs, bool far) {
    Rgba col = far ? shade(legs, 0.8) : legs;
    // The knee sits at the midpoint of hip and foot, pushed forward by knee. The shin stops 1 px
    // above the foot, and the shoe is drawn 1 px ahead of it.
    double kx = (hip_x + fx) / 2 + knee, ky = (hip_y + fy) / 2;
    p.ln(hip_x, hip_y, kx, ky, col, 2.6);
    p.ln(kx, ky, fx, fy - 1, col, 2.6);
    p.ell(fx + 1, fy - 0.8, 2.2, 1.3, far ? shade(SHOE, 0.8) : SHOE);
}

void draw_arm(Painter& p, double sx, double sy, double hx, double hy, Rgba sleeve, bool far) {
    Rgba col = far ? shade(sleeve, 0.8) : sleeve;
    // The elbow is the straight midpoint. The upper half is sleeve and the forearm is thinner
    // skin, ending in a round hand.
    double mx = (sx + hx) / 2, my = (sy + hy) / 2;
    p.ln(sx, sy, mx, my, col, 2.6);
    p.ln(mx, my, hx, hy, far ? shade(SKIN, 0.85) : SKIN, 2.2);
    p.ell(hx, hy, 1.4, 1.4, far ? shade(SKIN, 0.85) : SKIN);
}

void wing(Canvas& c, const Look& l, double x, double y, double a, double len, double wid, bool far, int alpha) {
    // The far wing is darker and 15 units more transparent. The rim is traced one segment at a
    // time, with modulo closing the last segment back to the first point, and the vein runs three
    // quarters of the wing's length.
    std::vector<double> pts = pointed_oval(x, y, a, len, wid, 18, 0.4);
    Rgba fill = with_alpha(far ? shade(l.wing_colour, 0.86) : l.wing_colour, far ? alpha - 15 : alpha);
    c.poly(pts, fill);
    Rgba rim = with_alpha(shade(l.wing_colour, 1.35), 225);
    size_t n = pts.size() / 2;
    for (size_t i = 0; i < n; i++)
        c.line(pts[2 * i], pts[2 * i + 1], pts[(2 * i + 2) % (2 * n)], pts[(2 * i + 3) % (2 * n)], rim, 1.0);
    c.line(x, y, x + std::cos(a) * len * 0.75, y + std::sin(a) * len * 0.75, with_alpha(hex(0xFFFFFF), 200), 1.0);
}

// Angles (radians, canvas space) of the upper and lower wing per pose; the
// walking cycle flutters them.
void wing_angles(PoseKind pose, int frame, double& up, double& low) {
    static const double flutter[4] = {0, 0.22, 0.05, -0.18};
    // The upper wing points up and behind the right-facing figure, the lower one back and slightly
    // down. The lower wing moves against the flutter at 0.6 strength, so frame 1 gives up -1.98
    // and low about 2.62.
    up = -2.2 + flutter[frame & 3];
    low = 2.75 - flutter[frame & 3] * 0.6;
    if (pose == POSE_LIE) up = 0.05, low = 0.6;   // turned with the body: they rise above the fallen fairy
}

// Fairy wings on a layer of their own: a pale translucent fill, a bright rim
// and vein, and an outline in the fairy's own colour rather than ink.
Canvas paint_wings(const Look& l, const Joints& j, PoseKind pose, int frame) {
    Canvas c(32, 32);
    Painter p{c, l.scale};
    // The wing root sits 2 px behind the head centre and 7 px below it, including the walking
    // raise. It is mapped through the Painter so it follows the figure's scale; the wing sizes
    // themselves are not scaled.
    double rx = p.X(j.head_x - 2), ry = p.Y(j.head_y + j.body_dy + 7);
    double up, low;
    wing_angles(pose, frame, up, low);
    int a = pose == POSE_LIE ? 240 : 150;   // the lying cells go to a BMP, which has no alpha
    if (j.back_view) {
        for (int side : {-1, 1}) {
            // For the right-hand wings, -π - up and π - low mirror the left pair's angles across
            // the vertical axis.
            double ua = side < 0 ? up : -M_PI - up, b = side < 0 ? low : M_PI - low;
            wing(c, l, rx + 2 + side * 2, ry, ua, 13, 8, false, a);
            wing(c, l, rx + 2 + side * 2, ry + 1, b, 9, 6, false, a);
        }
    } else {
        // The far pair goes first, turned slightly and made smaller, so the near pair covers its
        // root.
        wing(c, l, rx + 1, ry, up + 0.35, 12, 7, true, a);
        wing(c, l, rx + 1, ry + 1, low - 0.3, 8, 5, true, a);
        wing(c, l, rx, ry, up, 14, 8, false, a);
        wing(c, l, rx, ry + 1, low, 10, 6, false, a);
    }
    outline(c, shade(l.outfit, 0.5));
    return c;
}

void draw_body(Painter& p, const Look& l, const Joints& j, double top, double hip) {
    double cx = j.head_x;
    // The skirt flares to 7 px each side, 1 px below the hip; the tunic widens only to 4.5. The
    // apron is added in side view only.
    if (l.skirt) {
        p.poly({cx - 3.5, top, cx + 3.5, top, cx + 7, hip + 1, cx - 7, hip + 1}, l.outfit);
        p.ln(cx - 7, hip + 0.5, cx + 7, hip + 0.5, l.trim, 1.2);
    } else {
        p.poly({cx - 4, top, cx + 4, top, cx + 4.5, hip, cx - 4.5, hip}, l.outfit);
        p.ln(cx - 4.5, hip - 1, cx + 4.5, hip - 1, l.trim, 1.2);
    }
    if (l.apron && !j.back_view) p.poly({cx, top + 2, cx + 4, top + 2, cx + 5.5, hip, cx + 1, hip}, hex(0xF4F0E8));
    p.ln(cx - 2.5, top + 0.5, cx + 2.5, top + 0.5, l.trim, 1.4);   // collar
}

void draw_hair_back(Painter& p, const Look& l, const Joints& j) {
    double hx = j.head_x, hy = j.head_y;
    switch (l.hair_style) {
    // HAIR_TWIN adds its second tail only in back view.
    case HAIR_LONG: p.poly({hx - 7.5, hy - 2, hx - 1, hy - 2, hx - 2.5, hy + 13, hx - 8.5, hy + 11}, l.hair); break;
    case HAIR_PONY:
        p.ell(hx - 8, hy + 1, 2.5, 2.2, l.hair);
        p.poly({hx - 9, hy + 1, hx - 6, hy + 1, hx - 9, hy + 10, hx - 11, hy + 8}, l.hair);
        break;
    case HAIR_TWIN:
        p.ell(hx - 7, hy + 6, 2.4, 4.5, l.hair);
        if (j.back_view) p.ell(hx + 7, hy + 6, 2.4, 4.5, l.hair);
        break;
    case HAIR_BOB: p.ell(hx - 1, hy + 2, 7.5, 6, l.hair); break;
    case HAIR_SHORT: break;
    }
}

void draw_head(Painter& p, const Look& l, const Joints& j) {
    double hx = j.head_x, hy = j.head_y;
    p.ell(hx, hy, 7, 6.5, SKIN);
    // From behind, hair covers the whole head and no face is drawn.
    if (j.back_view) {
        p.ell(hx, hy - 0.5, 7.2, 6.8, l.hair);
        return;
    }
    // hair: a cap over the back and the top, a fringe over the brow
    p.poly({hx - 7.2, hy + 4, hx - 7.4, hy - 2, hx - 4, hy - 6.4, hx + 2, hy - 6.8, hx + 6.4, hy - 4,
            hx + 7.2, hy - 1, hx + 4, hy - 2, hx + 2, hy, hx - 1, hy - 1.5, hx - 2, hy + 5},
           l.hair);
    // The eye sits 3.5 px ahead of the head centre. eyes_up lifts it by 1.5 and skips nothing
    // else; shut eyes become a short line and drop the cheek.
    double ey = j.eyes_up ? hy - 0.5 : hy + 1;
    if (j.eyes_shut) {
        p.ln(hx + 2.5, hy + 2, hx + 5, hy + 2, EYE, 1);
    } else {
        p.ln(hx + 3.5, ey, hx + 3.5, ey + 2.2, EYE, 1.1);
        p.dot(hx + 3.5, ey, hex(0xFFFFFF));
        p.dot(hx + 5, hy + 4.5, hex(0xE88080));   // cheek
    }
}

void draw_headwear(Painter& p, const Look& l, const Joints& j) {
    double hx = j.head_x, hy = j.head_y;
    Rgba c = l.head_colour;
    switch (l.head) {
    case HEAD_RIBBON:
        p.poly({hx - 2, hy - 6, hx - 8, hy - 10, hx - 8, hy - 3}, c);
        p.poly({hx - 2, hy - 6, hx + 3, hy - 11, hx + 3, hy - 4}, c);
        p.ell(hx - 2, hy - 6, 1.6, 1.6, shade(c, 0.8));
        break;
    case HEAD_WITCH:
        p.ell(hx, hy - 5, 10, 2, c);
        p.poly({hx - 5.5, hy - 5, hx + 5.5, hy - 5, hx - 3, hy - 15, hx - 6, hy - 14}, c);
        p.ln(hx - 5, hy - 6.5, hx + 5, hy - 6.5, l.trim, 1.5);
        break;
    case HEAD_CAP:
        p.ell(hx, hy - 4.5, 7, 3.5, c);
        p.poly({hx + 3, hy - 4, hx + 11, hy - 3, hx + 11, hy - 1.5, hx + 3, hy - 2}, shade(c, 0.85));
        break;
    case HEAD_BAND: p.ln(hx - 6.5, hy - 3.5, hx + 6, hy - 4.5, c, 1.6); break;
    case HEAD_VEIL:
        p.ell(hx, hy - 5.5, 7, 2.2, c);
        p.poly({hx - 7, hy - 5, hx - 2, hy - 5, hx - 9, hy + 8, hx - 11, hy + 6}, c);
        break;
    case HEAD_NONE: break;
    }
}

Canvas paint(const Look& l, const Joints& j0) {
    Canvas c(32, 32);
    Painter p{c, l.scale};
    Joints j = j0;
    // body_dy moves the head and hip but not the feet or hands, so the walking raise lifts the
    // torso while the legs stretch to reach the floor.
    j.head_y += j.body_dy; j.hip_y += j.body_dy;
    double top = j.head_y + 5.5, hip = j.hip_y;
    double shoulder_y = top + 1.5, hip_x = j.head_x;
    // From the back, the hair is laid first so that everything else covers it.
    if (j.back_view) draw_hair_back(p, l, j);
    // The back arm and both legs come before the body so that it hides their tops. Only side views
    // darken the far limbs. The front arm is drawn last, over the body.
    draw_arm(p, hip_x - 1, shoulder_y, j.hand_bx, j.hand_by, l.outfit, !j.back_view);
    draw_leg(p, hip_x - 1.5, hip - 1, j.foot_bx, j.foot_by, j.knee_b, l.legs, !j.back_view);
    draw_leg(p, hip_x + 1.5, hip - 1, j.foot_fx, j.foot_fy, j.knee_f, l.legs, false);
    draw_body(p, l, j, top, hip);
    if (!j.back_view) draw_hair_back(p, l, j);
    draw_head(p, l, j);
    draw_headwear(p, l, j);
    draw_arm(p, hip_x + 1, shoulder_y, j.hand_fx, j.hand_fy, l.outfit, false);
    return c;
}

// A figure lying down rests on the box of a knocked-down character or a
// fallen player (half height 5, rows 11..20 of the cell): its lowest pixel
// on the box's last row, the outline below it where the floor begins, as a
// standing figure's feet.
const int LYING_BOTTOM = 20;

// How far to move a picture down so its lowest pixel sits on the lying
// row; 0 for an empty picture.
int settle_shift(const Canvas& c) {
    // Finds the last row holding any visible pixel. For example, a lowest row of 24 gives a shift
    // of -4.
    int bottom = -1;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++)
            if (c.get(x, y).a) bottom = y;
    return bottom >= 0 ? LYING_BOTTOM - bottom : 0;
}

Canvas moved(const Canvas& c, int dy) {
    Canvas o(c.w, c.h);
    o.copy(c, 0, dy);
    return o;
}

// Three clockwise quarter turns make one anticlockwise turn.
Canvas turned_left(const Canvas& c) { return rotate90(rotate90(rotate90(c))); }

}  // namespace

Canvas draw_figure(const Look& look, PoseKind pose, int frame) {
    Joints j = pose_joints(pose, frame);
    Canvas c = paint(look, j);
    Canvas w = look.wings ? paint_wings(look, j, pose, frame) : Canvas(32, 32);
    if (pose == POSE_LIE) {
        // Both layers get the same turn and the same shift, measured on the body alone, so the
        // wings stay attached.
        c = turned_left(c), w = turned_left(w);
        int dy = settle_shift(c);
        c = moved(c, dy), w = moved(w, dy);
    }
    // Only the body is inked here; the wings were outlined in their own colour inside paint_wings.
    finish_sprite(c, INK);
    if (!look.wings) return c;
    if (j.back_view) {   // seen from the back, the wings lie over the body
        c.blit(w, 0, 0);
        return c;
    }
    // In side view the body is blitted over the wing layer, and that combined canvas is returned.
    w.blit(c, 0, 0);
    return w;
}
