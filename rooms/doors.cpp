// The door step: the player's cell, the door state's count, the hub doors,
// the floor exits, the between-floor exits and the end of a test play.
#include "rooms/doors.h"
#include "rooms/cells.h"
#include "rooms/rooms.h"
#include "rooms/user_maps.h"
#include "game/files.h"
#include "game/music.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "player/player.h"

static bool exit_stage(int stage) {
    return in_range(stage, 1, 199) || in_range(stage, -1000, -500) || in_range(stage, 700, 799);
}

bool door_has_destination(const GameState& g, int code) {
    if (g.stage <= 0 && in_range(code, -999, -501)) return true;
    return code == -2 && exit_stage(g.stage);
}

int door_user_map(int code) {
    int n = -1;
    if (in_range(code, -699, -600)) n = -code - 600;
    if (in_range(code, -799, -700)) n = -code - 700;
    return in_range(n, 0, MD_MAPS - 1) ? n : -1;
}

// ---- hub doors ----------------------------------------------------------

enum {
    DOOR_PLACE = 1,        // the player is put at (x, y)
    DOOR_NEW_RUN = 2,      // music stopped, 180 frames of invulnerability
    DOOR_CHAOS = 4,        // chaos_floor 0
    DOOR_OPTIONS_EXIT = 8, // difficulty and debug mode taken, settings written
};

struct HubDoor {
    int code;
    int stage, len_mul;    // destination: stage + len_mul * stage_len
    int x, y;
    int flags;
};

static const HubDoor HUB_DOORS[] = {
    {-501, 1, 0, 0, 0, DOOR_NEW_RUN},
    {-510, STAGE_PRACTICE, 0, 96, 256, DOOR_PLACE},
    {-511, STAGE_TITLE, 0, 544, 384, DOOR_PLACE},
    {-515, STAGE_OPTIONS, 0, 96, 384, DOOR_PLACE},
    {-516, STAGE_TITLE, 0, 448, 384, DOOR_PLACE | DOOR_OPTIONS_EXIT},
    {-520, STAGE_RECORDS, 0, 96, 384, DOOR_PLACE},
    {-521, STAGE_TITLE, 0, 352, 384, DOOR_PLACE},
    {-530, 1, 1, 0, 0, DOOR_NEW_RUN},
    {-531, 1, 2, 0, 0, DOOR_NEW_RUN},
    {-532, 1, 3, 0, 0, DOOR_NEW_RUN},
    {-533, 1, 4, 0, 0, DOOR_NEW_RUN},
    {-534, 1, 5, 0, 0, DOOR_NEW_RUN},
    {-539, STAGE_CHAOS, 0, 0, 0, DOOR_NEW_RUN | DOOR_CHAOS},
    {-540, STAGE_EDIT_ROOM, 0, 544, 384, DOOR_PLACE},
    {-542, STAGE_TITLE, 0, 192, 128, DOOR_PLACE},
    {-541, STAGE_USER_ROOM, 0, 64, 384, DOOR_PLACE},
    {-543, STAGE_TITLE, 0, 128, 128, DOOR_PLACE},
};

// What every hub door and the end of a test play reset.
static void reset_run_values(GameState& g) {
    g.stage_time = 0;
    g.mycd[MC_INVULN] = g.mycd[MC_CLIMB] = g.mycd[MC_STATE] = g.mycd[MC_EQUIP] = 0;
    clear_carried(g);
    for (int i = 0; i < MYEQ_N; i++) g.myeq[i] = 0;
}

static void take_table_door(GameState& g, const HubDoor& d) {
    g.stage = d.stage + d.len_mul * g.stage_len;
    if (d.flags & DOOR_PLACE) {
        g.my_x = d.x;
        g.my_y = d.y;
    }
    if (d.flags & DOOR_NEW_RUN) {
        HaltMusic();
        g.mycd[MC_INVULN] = 180;
    }
    if (d.flags & DOOR_CHAOS) g.chaos_floor = 0;
    if (d.flags & DOOR_OPTIONS_EXIT) {
        g.diff = g.cfig[CF_DIFFICULTY];
        g.debug_mode = g.cfig[CF_DEBUG] % 10;
        write_settings(g);
    }
}

// A door -600 - n opens the editor on map n, -700 - n plays it; a number
// beyond the 24 maps is a door without a destination.
static bool take_user_map_door(GameState& g, int code) {
    if (door_user_map(code) < 0) return false;
    enter_user_map_stage(g, -code);
    return true;
}

static void take_hub_door(GameState& g, int code) {
    reset_run_values(g);
    for (const HubDoor& d : HUB_DOORS)
        if (d.code == code) {
            take_table_door(g, d);
            return;
        }
    take_user_map_door(g, code);
}

// ---- exits ------------------------------------------------------------------

static bool carrying_character(const GameState& g) { return in_range(g.mycd[MC_HELD], 380, 389); }

static void drop_bomb_or_character(GameState& g) {
    if (g.mycd[MC_HELD] == 320 || carrying_character(g)) clear_carried(g);
}

static void take_floor_exit(GameState& g) {
    g.stage_time = 0;
    if (in_range(g.stage, 1, 98)) g.stage += 1;
    if (in_range(g.stage, 100, 199)) g.chaos_floor += 1;
    g.stage -= 1000;
    g.my_x = 96;
    g.my_y = 384;
    g.mycd[MC_INVULN] = g.mycd[MC_CLIMB] = g.mycd[MC_STATE] = g.mycd[MC_HELD_TIME] = 0;
    if (carrying_character(g) && g.mycd[MC_HELD_HP] >= 1) {
        g.rescued += 1;
        g.rescued_cls = g.mycd[MC_HELD];
    }
    drop_bomb_or_character(g);
}

static void take_between_floor_exit(GameState& g) {
    g.stage_time = 0;
    g.stage += 1000;
    g.mycd[MC_INVULN] = 180;
    g.mycd[MC_CLIMB] = g.mycd[MC_STATE] = g.mycd[MC_HELD_TIME] = 0;
    drop_bomb_or_character(g);
}

static void end_test_play(GameState& g) {
    reset_run_values(g);
    g.stage -= 100;
    g.scene = SCENE_EDIT_MENU;
    g.in_play = 0;
    g.mychar = g.mychar_save;
    g.no_jump = g.no_carry = g.no_hang = 0;
    HaltMusic();
    StartMusicFile(TITLE_TRACK, 1);
}

// True when an exit rule took the exit.
static bool take_exit(GameState& g) {
    if (in_range(g.stage, 1, 199)) take_floor_exit(g);
    else if (in_range(g.stage, -1000, -500)) take_between_floor_exit(g);
    else if (in_range(g.stage, 700, 799)) end_test_play(g);
    else return false;
    return true;
}

// At the 60th frame of the door state.
static void take_door(GameState& g) {
    int code = map_at(g, g.my_cx, g.my_cy, 0);
    if (g.stage <= 0 && in_range(code, -999, -501)) {
        take_hub_door(g, code);
        return;
    }
    if (code == -2 && take_exit(g)) return;
    // Nothing takes this cell: the player is let go instead of waiting in
    // the door state for ever.
    g.mycd[MC_STATE] = 0;
}

void doors_and_exits(GameState& g) {
    g.my_cx = cell_of(g.my_x);
    g.my_cy = cell_of(g.my_y);
    int& st = g.mycd[MC_STATE];
    if (!in_range(st, 2000, 2200)) return;
    st += 1;
    if (st == 2060) take_door(g);
}
