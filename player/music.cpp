// The first stretch of the player in every play frame: the spawn cursor on
// a stage's first frame, the background music, then the title picture's
// attract figure and start countdown.
#include "game/music.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/stretches.h"
#include "rooms/cells.h"
#include "rooms/tiles.h"

void advance_cursor_on_first_frame(GameState& g) {
    if (g.stage_time == 0) advance_cursor(g);
}

static void start_track(const char* file) {
    HaltMusic();
    StartMusicFile(file, 1);
}

// The last floor restarts its own track at frame 1 whatever plays, and
// afterwards whenever it has ended while the player has lives.
static void last_floor_music(GameState& g) {
    if (g.stage_time == 1) {
        start_track(LAST_FLOOR_TRACK);
    } else if (IsMusicPlaying() == 0 && g.mycd[MC_LIFE] >= 1 && g.stage_time % 120 == 1) {
        start_track(LAST_FLOOR_TRACK);
    }
}

// Main and chaos floors (unless the player stands in the exit) and test
// plays draw a new floor track every 120 frames once the last one ended.
static bool floor_wants_music(const GameState& g) {
    if (g.stage >= 1 && g.stage <= 199 && map_at(g, g.my_cx, g.my_cy, 0) != TILE_EXIT) return true;
    return g.stage >= 700 && g.stage <= 799;
}

void choose_music(GameState& g) {
    if (g.stage == STAGE_LAST) {
        last_floor_music(g);
        return;
    }
    if (g.stage_time % 120 != 1 || !floor_wants_music(g)) return;
    if (IsMusicPlaying() != 0 || g.mycd[MC_LIFE] < 1) return;
    HaltMusic();
    StartMusicFile(floor_track(RandomUpTo(FLOOR_TRACKS - 1)), 1);
}

void music_and_title_start(GameState& g) {
    advance_cursor_on_first_frame(g);
    choose_music(g);
    title_start(g);
}
