// Painting the two tile layers (scenes 3 and 5) and their palettes (4, 6).
#include "editor/editor.h"
#include "editor/internal.h"
#include "game/state.h"
#include "rooms/cells.h"

// Exactly the code ranges that have pictures in the terrain palette. The decide button carries the
// hand back to painting only for these codes.
static bool terrain_accepts(int code) { return in_range(code, -6, 52) || in_range(code, 151, 172); }
static bool upper_accepts(int code) { return code == -100 || code == -99; }

struct Layer {
    int paint_scene, palette_scene;
    // A pointer to member, so one Layer reads and writes either ed_chip or ed_chip2 through
    // g.*hand.
    int GameState::*hand;
    int (*at)(const GameState&, int, int, int);
    void (*set)(GameState&, int, int, int);
    int right_below, down_below;   // the palette's upper limits of its steps
    bool (*accepts)(int);
};

// With the shared lower limits -99 and -90, the terrain hand stays within -100..199 and the upper
// hand within -100..-1. For example, down adds 10 only below 190, so 189 can reach 199 at most.
static const Layer LAYERS[2] = {
    {SCENE_PAINT, SCENE_CHIPS, &GameState::ed_chip, map_at, set_map, 199, 190, terrain_accepts},
    {SCENE_PAINT2, SCENE_CHIPS2, &GameState::ed_chip2, mcd_at, set_mcd, -1, -10, upper_accepts},
};

// Decide held paints the hand into the cell, jump held cuts the cell into
// the hand; pause opens the palette.
static void paint_screen(GameState& g, const Layer& l) {
    cursor_rule(g);
    int& hand = g.*l.hand;
    // Any hold from 1 to KEY_BLOCKED - 1 paints on every frame, so dragging paints a line.
    // KEY_BLOCKED, set when the screen is entered, keeps the press that opened it from painting.
    // The cell is rewritten, and the sound played, only when it differs from the hand.
    if (g.key1 >= 1 && g.key1 < KEY_BLOCKED && l.at(g, g.ed_x, g.ed_y, hand) != hand) {
        l.set(g, g.ed_x, g.ed_y, hand);
        editor_sound(g, SE_MENU_OK);
    }
    if (g.key2 >= 1) {
        int code = l.at(g, g.ed_x, g.ed_y, 0);
        // An empty cell is skipped, so holding jump across empty cells keeps the last code cut
        // into the hand.
        if (code != 0) {
            hand = code;
            l.set(g, g.ed_x, g.ed_y, 0);
            editor_sound(g, SE_MENU_CANCEL);
        }
    }
    if (g.key3 == 1) {
        g.key3 = 2;
        g.scene = l.palette_scene;
        editor_sound(g, SE_MENU_CANCEL);
    }
}

static void palette_screen(GameState& g, const Layer& l) {
    int& hand = g.*l.hand;
    if (palette_steps(g, hand, l.right_below, l.down_below, -99, -90)) editor_sound(g, SE_MENU_MOVE);
    if (g.key1 == 1) {
        bool ok = l.accepts(hand);
        g.key1 = ok ? KEY_BLOCKED : 2;
        if (ok) g.scene = l.paint_scene;
        editor_sound(g, ok ? SE_MENU_OK : SE_MENU_CANCEL);
    }
    if (g.key2 == 1) palette_back_to_menu(g, g.key2);
    if (g.key3 == 1) palette_back_to_menu(g, g.key3);
}

void editor_paint(GameState& g) {
    for (const Layer& l : LAYERS) {
        // The first layer whose scene matches handles the frame and returns. A scene that belongs
        // to neither layer does nothing here.
        if (g.scene == l.paint_scene) paint_screen(g, l);
        else if (g.scene == l.palette_scene) palette_screen(g, l);
        else continue;
        return;
    }
}
