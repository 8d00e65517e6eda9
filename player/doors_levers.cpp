// Up on a door or the exit starts the door state; the debug key sets the
// stage up afresh; the options room's levers and the records room's boards.
#include "game/game.h"
#include "game/int_steps.h"
#include "game/state.h"
#include "objects/table.h"
#include "player/stretches.h"
#include "rooms/cells.h"
#include "rooms/doors.h"
#include "rooms/tiles.h"

static int code_under_player(const GameState& g) { return map_at(g, g.my_cx, g.my_cy, 0); }

// Only a door or exit that the door step will take starts the door state:
// a code nothing takes would hold the player in it for good.
bool enter_door(GameState& g) {
    int code = code_under_player(g);
    if (g.key_u != 1 || g.mycd[MC_STATE] != 0) return false;
    if (!tile_door(code) && code != TILE_EXIT) return false;
    if (!door_has_destination(g, code)) return false;
    g.key_u = 2;
    g.my_x = 32.0 * cell_of(g.my_x);
    g.my_y = 32.0 * cell_of(g.my_y);
    g.mysp_x = g.mysp_y = 0.0;
    g.myac_x = g.myac_y = 0.0;
    g.mycd[MC_STATE] = 2000;
    play_se(g, SE_DOOR);
    return true;
}

// The stage is built again on the next frame; the key is left held.
void debug_key(GameState& g) {
    if (g.stage < 1 || g.key_p != 1 || g.debug_mode != 1) return;
    g.stage_time = -1;
    g.mycd[MC_INVULN] = 180;
    g.mycd[MC_CLIMB] = 0;
    g.mycd[MC_STATE] = 0;
    g.mycd[MC_HELD_TIME] = 0;
    if (g.mycd[MC_HELD] == 320) clear_carried(g);
}

struct Lever {
    int code, field, values;  // cfig[field] runs over 0 .. values - 1
};
static const Lever LEVERS[] = {
    {-401, CF_DIFFICULTY, 4},
    {-402, CF_WINDOW, 2},
    {-403, CF_DEBUG, 2},
};

// Up steps the value down and down steps it up, each wrapping at its end;
// up excludes down in the same frame. The presses are left for others. A
// value far outside the lever's range stops at the end of the int range.
void option_levers(GameState& g) {
    if (g.stage != STAGE_OPTIONS || g.mycd[MC_STATE] != 0) return;
    int code = code_under_player(g);
    for (const Lever& l : LEVERS) {
        if (code != l.code) continue;
        int& v = g.cfig[l.field];
        if (g.key_u == 1) {
            v = add_clamped(v, -1);
            if (v == -1) v = l.values - 1;
            play_se(g, SE_CLICK);
        } else if (g.key_d == 1) {
            v = add_clamped(v, 1);
            if (v == l.values) v = 0;
            play_se(g, SE_CLICK);
        }
    }
}

// The board under the player picks the records shown; up and down step the
// category, both in one frame stepping it twice.
void record_boards(GameState& g) {
    if (g.stage != STAGE_RECORDS) return;
    int code = code_under_player(g);
    bool board = code >= -309 && code <= -301;
    g.rec_board = board ? -301 - code : 0;
    if (!board || g.mycd[MC_STATE] != 0) return;
    if (g.key_u == 1) {
        g.rec_cat--;
        if (g.rec_cat == -1) g.rec_cat = 5;
        play_se(g, SE_CLICK);
    }
    if (g.key_d == 1) {
        g.rec_cat++;
        if (g.rec_cat == 6) g.rec_cat = 0;
        play_se(g, SE_CLICK);
    }
}

void walk_ladders_doors_levers(GameState& g) {
    walk(g);
    if (title_exit(g)) return;
    climbing_speed(g);
    if (!enter_door(g)) debug_key(g);
    option_levers(g);
    record_boards(g);
}
