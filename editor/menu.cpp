// The editor's menu (scene 2): the five editing screens, load, save, test
// play and the end of editing.
#include "editor/editor.h"
#include "editor/internal.h"
#include "game/state.h"
#include "platform/platform.h"
#include "rooms/user_maps.h"
#include <initializer_list>

enum { MENU_ITEMS = 9 };

// The first free slot from 11 to 498, or 10 when there is none.
static int first_placement_slot(const GameState& g) {
    for (int s = 11; s <= 498; s++)
        if (g.esw[s] == 0) return s;
    return 10;
}

static void open_screen(GameState& g, int scene) {
    g.key1 = KEY_BLOCKED;
    g.scene = scene;
    editor_sound(g, SE_MENU_OK);
}

static void load_map(GameState& g) {
    int n = edited_map(g);
    if (!read_user_terrain(g, n, false)) return;
    if (!read_user_upper(g, n)) return;
    if (!read_user_settings_all(g)) return;
    read_user_objects(g, n);
}

// The play block of this frame sets the map up from its files on disk.
static void test_play(GameState& g) {
    g.scene = SCENE_PLAY;
    g.stage_time = 0;
    enter_user_map_stage(g, g.stage + 100);
    g.in_play = 1;
    HaltMusic();
}

// Back to the edit room, before the door of this map; nothing is saved.
static void end_editing(GameState& g) {
    g.stage_time = 0;
    g.mycd[MC_INVULN] = g.mycd[MC_CLIMB] = g.mycd[MC_STATE] = g.mycd[MC_EQUIP] = 0;
    for (int w : {MC_HELD, MC_HELD_TIME, MC_HELD_HP, MC_HELD_SIZE, MC_HELD_PRICE, MC_HELD_USES})
        g.mycd[w] = 0;
    for (int i = 0; i < MYEQ_N; i++) g.myeq[i] = 0;
    int n = edited_map(g);
    g.my_x = 448 - 64 * (n % 6);
    g.my_y = 384 - 96 * (n / 6);
    g.stage = STAGE_EDIT_ROOM;
    g.scene = SCENE_PLAY;
    g.in_play = 1;
    g.ed_menu = 1;
}

static void decide(GameState& g) {
    switch (g.ed_menu) {
    case 1: open_screen(g, SCENE_PAINT); return;
    case 2: open_screen(g, SCENE_PAINT2); return;
    case 3:
        open_screen(g, SCENE_OBJECTS);
        g.e_next = first_placement_slot(g);
        return;
    case 4: open_screen(g, SCENE_STARTPOS); return;
    default: break;
    }
    g.key1 = 2;
    editor_sound(g, SE_MENU_OK);
    switch (g.ed_menu) {
    case 5: g.scene = SCENE_SETTINGS; break;
    case 6: load_map(g); break;
    case 7: save_user_map(g, edited_map(g)); break;
    case 8: test_play(g); break;
    case 0: end_editing(g); break;
    default: break;
    }
}

void editor_menu(GameState& g) {
    if (g.key_d == 1) {
        g.key_d = 2;
        g.ed_menu = (g.ed_menu + 1) % MENU_ITEMS;
        editor_sound(g, SE_MENU_MOVE);
    }
    if (g.key_u == 1) {
        g.key_u = 2;
        g.ed_menu = (g.ed_menu + MENU_ITEMS - 1) % MENU_ITEMS;
        editor_sound(g, SE_MENU_MOVE);
    }
    if (g.key1 == 1) decide(g);
}
