/*
 * Maps a floor-track number to its MIDI file under bgm/ and refuses numbers outside the pool.
 */
#include "game/music.h"

// The table is indexed by track number, so entry n is the file whose two digits spell n;
// FLOOR_TRACKS sizes the array.
static const char* const FLOOR_TRACK_FILES[FLOOR_TRACKS] = {
    "bgm/floor00.mid", "bgm/floor01.mid", "bgm/floor02.mid", "bgm/floor03.mid", "bgm/floor04.mid",
    "bgm/floor05.mid", "bgm/floor06.mid", "bgm/floor07.mid", "bgm/floor08.mid", "bgm/floor09.mid",
    "bgm/floor10.mid", "bgm/floor11.mid", "bgm/floor12.mid", "bgm/floor13.mid", "bgm/floor14.mid",
    "bgm/floor15.mid", "bgm/floor16.mid", "bgm/floor17.mid", "bgm/floor18.mid", "bgm/floor19.mid",
    "bgm/floor20.mid", "bgm/floor21.mid", "bgm/floor22.mid", "bgm/floor23.mid", "bgm/floor24.mid",
    "bgm/floor25.mid", "bgm/floor26.mid", "bgm/floor27.mid", "bgm/floor28.mid", "bgm/floor29.mid",
    "bgm/floor30.mid", "bgm/floor31.mid", "bgm/floor32.mid", "bgm/floor33.mid", "bgm/floor34.mid",
    "bgm/floor35.mid", "bgm/floor36.mid", "bgm/floor37.mid", "bgm/floor38.mid", "bgm/floor39.mid",
    "bgm/floor40.mid", "bgm/floor41.mid", "bgm/floor42.mid", "bgm/floor43.mid", "bgm/floor44.mid",
    "bgm/floor45.mid", "bgm/floor46.mid", "bgm/floor47.mid", "bgm/floor48.mid", "bgm/floor49.mid",
    "bgm/floor50.mid",
};

// Out-of-range numbers give null instead of reading past the table, so a caller must check before
// starting a track.
const char* floor_track(int n) {
    if (n < 0 || n >= FLOOR_TRACKS) return nullptr;
    return FLOOR_TRACK_FILES[n];
}
