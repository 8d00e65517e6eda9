// Start-up in its fixed order, and the normal exit.
#include "game/files.h"
#include "game/game.h"
#include "game/music.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "rooms/user_maps.h"
#include <cstdio>
#include <memory>

static const char* const GAME_TITLE = "星巡☆まよいみち";

// The streams opened at start-up after the settings, in their order.
struct StartStream {
    // Data-file name, relative to wherever open_data_file looks.
    const char* path;
    // Pointer to the GameState member that receives the opened stream, so one table drives the
    // opening (open_start_streams) and the keeping of streams (give_start_values).
    FILE* GameState::*field;
};
// The streams are opened in the order listed; any stream not listed here is reset to null by
// give_start_values.
static const StartStream START_STREAMS[] = {
    {"sys/start.txt", &GameState::fp_start},
    {"sys/result.txt", &GameState::fp_result},
    {"sys/rensyuu.txt", &GameState::fp_rensyuu},
    {"sys/settei.txt", &GameState::fp_settei},
    {"sys/seiseki.txt", &GameState::fp_seiseki},
    {"sys/score.txt", &GameState::fp_score},
    {"sys/last.txt", &GameState::fp_last},
    {"edit/m_d00.txt", &GameState::fp_m_d},
    {"edit/m_m00.txt", &GameState::fp_m_m},
    {"edit/m_c00.txt", &GameState::fp_m_c},
    {"edit/m_e00.txt", &GameState::fp_m_e},
};

static bool open_start_streams(GameState& g) {
    for (const StartStream& s : START_STREAMS) {
        g.*s.field = open_data_file(s.path);
        // Stops at the first failure; streams opened before it stay in g.
        if (!(g.*s.field)) return false;  // it has said why
    }
    return true;
}

void give_start_values(GameState& g) {
    // Everything back to its start value except what start-up has already
    // read or opened: the settings, the streams and the clock.
    auto fresh = std::make_unique<GameState>();
    // Swapping moves the settings and the clock into the fresh record; the fresh record's
    // constructor has already set the handles to -1 and the player's starting stock.
    std::swap(fresh->cfig, g.cfig);
    std::swap(fresh->Date, g.Date);
    fresh->fp_config = g.fp_config;
    for (const StartStream& s : START_STREAMS) (*fresh).*s.field = g.*s.field;
    // One whole copy back into g, so every field not carried over takes its start value.
    g = *fresh;
    g.diff = g.cfig[CF_DIFFICULTY];
    // Only the last decimal digit counts: a setting of 23 gives debug mode 3.
    g.debug_mode = g.cfig[CF_DEBUG] % 10;
}

static void read_title_map(GameState& g) {
    // Rewound so the title map is always read from the stream's start.
    rewind_stream(g.fp_start);
    for (int y = 0; y < MAP_H; y++)
        for (int x = 0; x < MAP_W; x++) {
            // Values are read row by row, left to right in each row, but stored [column][row].
            read_int(g.fp_start, &g.map[x][y]);
            g.matp[x][y] = 0;
            g.mcd[x][y] = 0;
        }
}

int startup(GameState& g) {
    g.fp_config = open_data_file("sys/config.txt");
    if (!g.fp_config) return 1;
    read_settings(g);
    ChangeWindowMode(g.cfig[CF_WINDOW] == 0 ? 1 : 0);
    SetWindowTitle(GAME_TITLE);
    if (OpenPlatform() == -1) return -1;
    SelectDrawTarget(-2);
    AllowWindowResize(1, 1);
    bool stopped = false;
    // Runs before the edit/ streams are opened, so those streams see the map files as it leaves
    // them.
    if (!finish_user_map_save(&stopped)) return stopped ? 0 : 1;  // a quit: the first frame ends the game
    if (!open_start_streams(g)) return 1;
    ReadLocalDateTime(g.Date);
    // Must follow the opening of the streams and the clock read, since it keeps exactly those.
    give_start_values(g);
    read_records(g);
    clear_objects(g);
    g.e_next = 10;
    read_title_map(g);
    load_assets(g);
    SetMusicLevel(255);
    StartMusicFile(TITLE_TRACK, 1);
    return 0;
}

static void close_all_streams(GameState& g) {
    FILE** order[] = {&g.fp_start, &g.fp_result, &g.fp_rensyuu, &g.fp_settei, &g.fp_config,
                      &g.fp_seiseki, &g.fp_score, &g.fp_last, &g.fp_m_d, &g.fp_m_m,
                      &g.fp_m_c, &g.fp_m_e, &g.fp_make};
    for (FILE** fp : order) close_stream(*fp);
}

int shutdown(GameState& g) {
    ClosePlatform();
    close_all_streams(g);
    return 0;
}

void quit_game(GameState& g, int code) {
    // A second call changes nothing: the first exit code stays.
    if (g.quit) return;
    g.quit = 1;
    g.exit_code = code;
}
