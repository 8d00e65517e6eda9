// The user-map rooms (the edit room with its 24 doors, the play room with
// six) and the set-up of a user map opened for editing or for play.
#include "rooms/user_maps.h"
#include "rooms/cells.h"
#include "rooms/room_file.h"
#include "rooms/rooms.h"
#include "game/state.h"
#include "platform/platform.h"

static const char* const ROOM_FILE = "sys/make_s.txt";

// Map n's door and its sign, right of it: four rows of six doors.
static void edit_room(GameState& g) {
    if (!load_room_map(g, g.fp_make, ROOM_FILE, nullptr)) return;
    set_map(g, 17, 12, -542);
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 6; j++) {
            int n = j + 6 * i;
            set_map(g, 14 - 2 * j, 12 - 3 * i, -600 - n);
            set_map(g, 15 - 2 * j, 12 - 3 * i, -1600 - n);
        }
    read_user_settings_all(g);
}

// Maps 0..5 to play, each door with its sign on its left.
static void play_room(GameState& g) {
    if (!load_room_map(g, g.fp_make, ROOM_FILE, nullptr)) return;
    set_map(g, 2, 12, -543);
    for (int i = 0; i < 6; i++) {
        set_map(g, 5 + 2 * i, 12, -700 - i);
        set_map(g, 4 + 2 * i, 12, -1600 - i);
    }
    read_user_settings_all(g);
}

static void open_editor(GameState& g) {
    g.ed_x = g.ed_y = 0;
    g.in_play = 0;
    g.scene = SCENE_EDIT_MENU;
    g.ed_menu = 1;
    g.cam_x = 304;
    g.cam_y = 224;
}

double user_map_start(int v) {
    const int far = 1000000;
    return v < -far ? -far : v > far ? far : v;
}

static int digit(int v, int place) { return v / place % 10; }

// Start values of a play from the map's settings in memory.
static void start_play(GameState& g, const int* md) {
    g.my_x = user_map_start(md[MD_START_X]);
    g.my_y = user_map_start(md[MD_START_Y]);
    g.cam_x = g.my_x;
    g.cam_y = g.my_y;
    g.mycd[MC_LIFE] = md[MD_INIT_LIFE];
    g.mycd[MC_BOMBS] = md[MD_INIT_BOMB];
    g.mycd[MC_ROPES] = md[MD_INIT_ROPE];
    g.mycd[MC_MONEY] = md[MD_INIT_MONEY];
    g.mycd[MC_POWER] = md[MD_INIT_POWER];
    // Only the five characters can be forced; any other value from a
    // settings file plays with the character chosen before.
    if (in_range(md[MD_PLAY_CHAR], 1, 5)) g.mychar = md[MD_PLAY_CHAR] - 1;
    int lock = md[MD_ABILITY_LOCK];
    if (digit(lock, 1) == 1) g.no_jump = 1;
    if (digit(lock, 10) == 1) g.no_carry = 1;
    if (digit(lock, 100) == 1) g.no_hang = 1;
}

// Every dart shooter starts at a random phase, row by row.
static void dart_phases(GameState& g) {
    for (int y = 0; y < MAP_H; y++)
        for (int x = 0; x < MAP_W; x++)
            if (in_range(g.map[x][y], 161, 168)) g.mcd[x][y] = RandomUpTo(99);
}

static void load_user_map(GameState& g) {
    int n = user_map_number(g.stage);
    if (!read_user_terrain(g, n, true)) return;
    if (!read_user_upper(g, n)) return;
    if (!read_user_objects(g, n)) return;
    if (g.stage < 700) {
        open_editor(g);
        return;
    }
    start_play(g, g.m_d[n]);
    dart_phases(g);
    placed_object_defaults(g);
}

void enter_user_map_stage(GameState& g, int stage) {
    g.stage = stage;
    if (in_range(stage, 700, 799)) g.mychar_save = g.mychar;
}

void user_map_setup(GameState& g) {
    if (g.stage == STAGE_EDIT_ROOM) edit_room(g);
    else if (g.stage == STAGE_USER_ROOM) play_room(g);
    else if (in_range(g.stage, 600, 799)) load_user_map(g);
}
