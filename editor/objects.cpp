// Placing and removing objects (scene 7), the class palette (scene 8) and
// the use count of a book just placed (scene 9).
#include "editor/editor.h"
#include "editor/internal.h"
#include "game/state.h"
#include "objects/table.h"

enum { PLACE_LIMIT = 400 };

static bool is_book(int cls) { return in_range(cls, 314, 317); }
static bool within_8(double a, double b) { return a - b <= 8 && b - a <= 8; }

struct ClassRange { int lo, hi; };
static const ClassRange ACCEPTED_CLASSES[] = {
    {0, 18}, {54, 57}, {300, 304}, {310, 311}, {314, 319}, {324, 326}, {328, 334},
    {338, 349}, {406, 408}, {416, 418}, {451, 452}, {480, 484}, {501, 504}, {509, 512},
};

bool placeable_class(int cls) {
    for (const ClassRange& r : ACCEPTED_CLASSES)
        if (in_range(cls, r.lo, r.hi)) return true;
    return false;
}

// The hand's class at the cursor's cell centre, through the placement
// cursor; a book opens its use count.
static void place(GameState& g) {
    // spawn takes e_next when it is free, else the next free slot above it
    // (from 11 after a wrap to 10), so no live object is overwritten.
    int s = spawn(g, g.ed_obj, 32.0 * g.ed_x, 32.0 * g.ed_y, 0, 0, 0, 0, 0, 1, 1);
    if (s < 0) {
        editor_sound(g, SE_MENU_CANCEL);
        return;
    }
    g.ed_last = s;
    editor_sound(g, SE_MENU_OK);
    if (is_book(g.ed_obj)) {
        g.econd[s][EC_USES] = 10;
        g.scene = SCENE_ITEMCOUNT;
    }
}

// Every object within 8 pixels of the cursor's cell centre is taken away;
// the hand keeps the class of the last one.
static void remove_under_cursor(GameState& g) {
    for (int s = 0; s < OBJ_MAX; s++) {
        if (g.esw[s] != 1) continue;
        if (!within_8(g.e_x[s], 32.0 * g.ed_x) || !within_8(g.e_y[s], 32.0 * g.ed_y)) continue;
        g.ed_obj = g.eclass[s];
        g.esw[s] = 0;
        g.e_x[s] = g.e_y[s] = 0;
        g.eang[s] = 0;
        g.eclass[s] = 0;
        g.econd[s][EC_USES] = 0;
    }
    editor_sound(g, SE_MENU_CANCEL);
}

static void objects_screen(GameState& g) {
    cursor_rule(g);
    if (g.key1 == 1) {
        g.key1 = 2;
        if (g.obj_cnt < PLACE_LIMIT) place(g);
        else editor_sound(g, SE_MENU_CANCEL);
    }
    if (g.key2 == 1) {
        g.key2 = 2;
        remove_under_cursor(g);
    }
    if (g.key3 == 1) {
        g.key3 = 2;
        g.scene = SCENE_OBJPALETTE;
        editor_sound(g, SE_MENU_CANCEL);
    }
}

static void palette_screen(GameState& g) {
    int& v = g.ed_obj;
    if (palette_steps(g, v, 599, 590, 1, 10)) editor_sound(g, SE_MENU_MOVE);
    // The bands 100..299 hold nothing to place.
    if (in_range(v, 100, 110)) v += 200;
    if (in_range(v, 290, 299)) v -= 200;
    if (g.key1 == 1) {
        bool ok = placeable_class(v);
        g.key1 = ok ? KEY_BLOCKED : 2;
        if (ok) g.scene = SCENE_OBJECTS;
        editor_sound(g, ok ? SE_MENU_OK : SE_MENU_CANCEL);
    }
    if (g.key2 == 1) palette_back_to_menu(g, g.key2);
    if (g.key3 == 1) palette_back_to_menu(g, g.key3);
}

static void use_count_screen(GameState& g) {
    int* uses = in_range(g.ed_last, 0, OBJ_MAX - 1) ? &g.econd[g.ed_last][EC_USES] : nullptr;
    if (uses && repeat_acts(g.key_u, 3) && *uses < 99) {
        editor_sound(g, SE_MENU_MOVE);
        *uses += 1;
    }
    if (uses && repeat_acts(g.key_d, 3) && *uses >= 1) {
        editor_sound(g, SE_MENU_MOVE);
        *uses -= 1;
    }
    if (g.key1 == 1 || g.key2 == 1 || g.key3 == 1) {
        g.key1 = g.key2 = g.key3 = 2;
        editor_sound(g, SE_MENU_OK);
        g.scene = SCENE_OBJECTS;
    }
}

void editor_objects(GameState& g) {
    if (g.scene == SCENE_OBJECTS) objects_screen(g);
    else if (g.scene == SCENE_OBJPALETTE) palette_screen(g);
    else if (g.scene == SCENE_ITEMCOUNT) use_count_screen(g);
}
