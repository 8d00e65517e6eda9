// The stage set-up of the first frame of a stage: what every stage shares,
// then the fixed rooms read from their files with their unlock rules.
#include "rooms/rooms.h"
#include "rooms/room_file.h"
#include "rooms/setup_rules.h"
#include "game/files.h"
#include "game/state.h"
#include "objects/table.h"

static int at_most(int v, int hi) { return v > hi ? hi : v; }

static void reset_camera_and_motion(GameState& g) {
    g.cam_x = 304;
    g.cam_y = 224;
    g.mysp_x = g.mysp_y = g.myac_x = 0;
    g.myac_y = 0.31;
    g.myang = 0;
    g.mytime = 0;
    g.mysize_x = 8;
    g.mysize_y = 14;
}

static void set_abilities(GameState& g, int life, int bombs, int ropes, int power, int exp, int money) {
    g.mycd[MC_LIFE] = life;
    g.mycd[MC_BOMBS] = bombs;
    g.mycd[MC_ROPES] = ropes;
    g.mycd[MC_POWER] = power;
    g.mycd[MC_EXP] = exp;
    g.mycd[MC_MONEY] = money;
}

// Lives, bombs, ropes, power, experience and money of a hub room, from the
// level rewards of the settings.
static void hub_abilities(GameState& g) {
    int lv = g.cfig[CF_LEVELS], pe = g.cfig[CF_POWER_EXP];
    // CF_LEVELS packs three three-digit counts. For example, lv 2003004 gives lives 4+5=9, bombs
    // 3*3+5=14 and ropes 2*3+5=11. Power takes ten per unit of pe's low three digits above 100,
    // experience is pe's next three digits, and each result is capped.
    set_abilities(g, at_most(lv % 1000 + 5, 99), at_most((lv / 1000 % 1000) * 3 + 5, 99),
                  at_most((lv / 1000000 % 1000) * 3 + 5, 99), at_most((pe % 1000) * 10 + 100, 999),
                  at_most(pe / 1000 % 1000, 100), g.cfig[CF_MONEY]);
}

static void abilities(GameState& g) {
    // The first match wins. Any other stage keeps mycd as it was.
    if (g.debug_mode == 1) set_abilities(g, 99, 99, 99, 999, 100, 999999);
    else if (in_range(g.stage, 100, 199) && g.chaos_floor == 0) set_abilities(g, 30, 30, 30, 300, 0, 0);
    else if (in_range(g.stage, -99, 0)) hub_abilities(g);
}

static void clear_layers(GameState& g) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            // Map codes are cleared only on stages 1 and up, so lower stages keep theirs. matp and
            // mcd are cleared on every stage.
            if (g.stage >= 1) g.map[x][y] = 0;
            g.matp[x][y] = 0;
            g.mcd[x][y] = 0;
        }
}

// ---- the fixed rooms ------------------------------------------------------

struct FixedRoom {
    int lo, hi;                 // the stages that read this room
    const char* path;
    // This points to the GameState member holding this room's stream, so each room reopens its own
    // FILE* through g.*stream.
    FILE* GameState::*stream;
    CodeSubst subst;
};

static const FixedRoom FIXED_ROOMS[] = {
    {STAGE_TITLE, STAGE_TITLE, "sys/start.txt", &GameState::fp_start, title_code},
    {STAGE_PRACTICE, STAGE_PRACTICE, "sys/rensyuu.txt", &GameState::fp_rensyuu, nullptr},
    {STAGE_OPTIONS, STAGE_OPTIONS, "sys/settei.txt", &GameState::fp_settei, options_code},
    {STAGE_RECORDS, STAGE_RECORDS, "sys/seiseki.txt", &GameState::fp_seiseki, records_code},
    {-1000, -500, "sys/result.txt", &GameState::fp_result, nullptr},
};

static void read_fixed_room(GameState& g) {
    for (const FixedRoom& r : FIXED_ROOMS) {
        if (!in_range(g.stage, r.lo, r.hi)) continue;
        // Only the first matching row is read. If its file cannot be opened, the quit has already
        // been requested and the room hooks below are skipped.
        if (!load_room_map(g, g.*r.stream, r.path, r.subst)) return;
        if (g.stage == STAGE_TITLE) place_title_doors(g);
        if (g.stage == STAGE_RECORDS) g.rec_board = g.rec_cat = 0;
        return;
    }
}

// read_fixed_room runs after clear_layers, so the map it loads is not wiped.
void stage_setup(GameState& g) {
    reset_camera_and_motion(g);
    abilities(g);
    clear_objects_keep_origin(g);
    clear_layers(g);
    advance_cursor(g);
    read_fixed_room(g);
}
