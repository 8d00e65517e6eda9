/*
 * Input helpers shared by the editor's scenes: auto-repeat of held direction keys, stepping the
 * map cursor and a palette value, returning from a palette to the menu, and shortcuts for sounds
 * and the edited map's number. They read the hold counters in GameState, where 1 marks the first
 * frame of a press.
 */
#include "editor/internal.h"
#include "game/game.h"
#include "game/state.h"
#include "platform/platform.h"
#include "rooms/user_maps.h"

// Hold 1 acts, holds 2 to 14 do nothing, then any hold with remainder 1 acts. With period 3 that
// is 1, 16, 19, 22...; with period 6 it is 1, 19, 25...
bool repeat_acts(int hold, int period) { return hold == 1 || (hold >= 15 && hold % period == 1); }

// One axis of the cursor: +1 or -1 while the limit is not reached.
static bool step_toward(int& v, int dir, int limit) {
    // The limit is tested before the step, so v never passes it. A cursor already at MAP_W - 1
    // stays put and reports no move.
    if (dir > 0 ? v >= limit : v <= limit) return false;
    v += dir;
    return true;
}

bool cursor_rule(GameState& g) {
    bool moved = false;
    // The results are OR-ed, so all four directions can act in one frame and a diagonal hold moves
    // both axes.
    if (repeat_acts(g.key_r, 3)) moved |= step_toward(g.ed_x, +1, MAP_W - 1);
    if (repeat_acts(g.key_d, 3)) moved |= step_toward(g.ed_y, +1, MAP_H - 1);
    if (repeat_acts(g.key_l, 3)) moved |= step_toward(g.ed_x, -1, 0);
    if (repeat_acts(g.key_u, 3)) moved |= step_toward(g.ed_y, -1, 0);
    return moved;
}

bool palette_steps(GameState& g, int& v, int right_below, int down_below, int left_min, int up_min) {
    bool moved = false;
    // The four steps run in turn, and each tests v as the earlier ones left it.
    if (repeat_acts(g.key_r, 6) && v < right_below) v += 1, moved = true;
    if (repeat_acts(g.key_d, 6) && v < down_below) v += 10, moved = true;
    if (repeat_acts(g.key_l, 6) && v >= left_min) v -= 1, moved = true;
    if (repeat_acts(g.key_u, 6) && v >= up_min) v -= 10, moved = true;
    return moved;
}

void palette_back_to_menu(GameState& g, int& key) {
    key = 2;
    g.scene = SCENE_EDIT_MENU;
    editor_sound(g, SE_MENU_CANCEL);
    g.ed_help = 0;
}

void editor_sound(const GameState& g, int se) { play_se(g, se); }

int edited_map(const GameState& g) { return user_map_number(g.stage); }
