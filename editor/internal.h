// Helpers shared by the editor's scene blocks and screens.
#pragma once
struct GameState;

enum {
    SCENE_PAINT = 3, SCENE_CHIPS = 4, SCENE_PAINT2 = 5, SCENE_CHIPS2 = 6,
    SCENE_OBJECTS = 7, SCENE_OBJPALETTE = 8, SCENE_ITEMCOUNT = 9,
    SCENE_STARTPOS = 15, SCENE_SETTINGS = 17,
    KEY_BLOCKED = 10000,   // stored in a hold counter: the held press does not act
    HELP_TOP = -416,       // key-help bar at the top of the screen
};

// Auto-repeat of a held direction: the first frame of the press, then every
// period frames from a hold of 15 on (remainder 1).
bool repeat_acts(int hold, int period);
// Moves the map cursor with the held directions (right, down, left, up),
// period 3, within the 42 x 34 cells. true when it moved.
bool cursor_rule(GameState& g);
// The palette steps, period 6, in the order right, down, left, up: +1 while
// below right_below, +10 while below down_below, -1 while at least left_min,
// -10 while at least up_min. true when at least one of them acted.
bool palette_steps(GameState& g, int& v, int right_below, int down_below, int left_min, int up_min);
// Jump or pause in a palette: the press consumed, back to the menu with the
// key help at the bottom.
void palette_back_to_menu(GameState& g, int& key);
// The classes the object palette accepts (and pictures).
bool placeable_class(int cls);
void editor_sound(const GameState& g, int se);
// The map being edited: stage % 100 (map 00 for a number beyond the 24).
int edited_map(const GameState& g);
