// The user-map files: terrain and upper layer (34 rows of 42 codes), the
// settings (20 values a map, all 24 maps read and written together) and
// the objects (500 object codes, line g for slot g).
#include "rooms/user_maps.h"
#include "game/files.h"
#include "game/game.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include "rooms/room_file.h"
#include <cstdio>
#include <cstring>
#include <initializer_list>

int user_map_number(int stage) {
    int n = stage % 100;
    return in_range(n, 0, MD_MAPS - 1) ? n : 0;
}

// ---- object code ---------------------------------------------------------------

int encode_object(const GameState& g, int slot) {
    if (!in_range(slot, 0, OBJ_MAX - 1)) return 0;
    long long code = cell_of(g.e_x[slot]) + 100LL * cell_of(g.e_y[slot]) + 10000LL * g.eclass[slot];
    int uses = g.econd[slot][EC_USES];
    if (uses >= 1) code += 10000000LL * uses;
    // Only a slot changed by hand beyond every range the game keeps could
    // leave the int range; it is cut to it rather than overflow.
    if (code > 2147483647LL) code = 2147483647LL;
    if (code < -2147483647LL) code = -2147483647LL;
    return (int)code;
}

void decode_object(GameState& g, int slot, int code) {
    if (!in_range(slot, 0, OBJ_MAX - 1) || code == 0) return;
    g.e_x[slot] = (code % 100) * 32;
    g.e_y[slot] = (code / 100 % 100) * 32;
    g.esp_x[slot] = g.esp_y[slot] = g.eac_x[slot] = g.eac_y[slot] = 0;
    g.eang[slot] = 0;
    g.esw[slot] = 1;
    g.etime[slot] = 0;
    int cls = code / 10000 % 1000;
    g.eclass[slot] = cls;
    g.esize_x[slot] = g.esize_y[slot] = 1;
    for (int k = 0; k < ECOND_N; k++) g.econd[slot][k] = 0;
    if (in_range(cls, 314, 317)) g.econd[slot][EC_USES] = code / 10000000 % 100;
}

// ---- file names and streams ---------------------------------------------------------

static const char KIND_LETTER[4] = {'m', 'c', 'd', 'e'};

void user_map_path(char* out, int size, UserMapFile kind, int n) {
    if (!in_range(n, 0, MD_MAPS - 1)) n = 0;
    std::snprintf(out, size, "edit/m_%c%02d.txt", KIND_LETTER[kind], n);
}

static FILE*& stream_of(GameState& g, UserMapFile kind) {
    switch (kind) {
    case UMF_TERRAIN: return g.fp_m_m;
    case UMF_UPPER: return g.fp_m_c;
    case UMF_SETTINGS: return g.fp_m_d;
    default: return g.fp_m_e;
    }
}

// Closes the kind's stream and opens map n's file on it, at its start; a
// file that cannot be opened ends the game (room_file.h).
static bool open_for_reading(GameState& g, UserMapFile kind, int n) {
    char path[64];
    user_map_path(path, sizeof path, kind, n);
    return reopen_room_stream(g, stream_of(g, kind), path);
}

// ---- readers ------------------------------------------------------------------------

// Reads the layer row by row; a cell that holds the exit (-2) as read is
// noted in exit_cx, exit_cy when asked (the last one read wins).
static void read_layer(GameState& g, FILE* fp, int (*layer)[MAP_H], bool note_exit) {
    for (int y = 0; y < MAP_H; y++)
        for (int x = 0; x < MAP_W; x++) {
            if (!read_int(fp, &layer[x][y])) return;
            if (note_exit && layer[x][y] == -2) {
                g.exit_cx = x;
                g.exit_cy = y;
            }
        }
}

bool read_user_terrain(GameState& g, int n, bool note_exit) {
    if (!open_for_reading(g, UMF_TERRAIN, n)) return false;
    read_layer(g, g.fp_m_m, g.map, note_exit);
    return true;
}

bool read_user_upper(GameState& g, int n) {
    if (!open_for_reading(g, UMF_UPPER, n)) return false;
    read_layer(g, g.fp_m_c, g.mcd, false);
    return true;
}

bool read_user_settings_all(GameState& g) {
    for (int k = 0; k < MD_MAPS; k++) {
        if (!open_for_reading(g, UMF_SETTINGS, k)) return false;
        read_ints(g.fp_m_d, g.m_d[k], MD_N);
    }
    return true;
}

bool read_user_objects(GameState& g, int n) {
    if (!open_for_reading(g, UMF_OBJECTS, n)) return false;
    read_ints(g.fp_m_e, g.s_get, OBJ_MAX);
    for (int s = 0; s < OBJ_MAX; s++) {
        if (g.s_get[s] == 0) continue;
        decode_object(g, s, g.s_get[s]);
        g.s_get[s] = 0;
    }
    return true;
}

// ---- the save -------------------------------------------------------------------------

static bool put_layer(AtomicSave& save, const char* path, const int (*layer)[MAP_H]) {
    FILE* fp = save.begin(path);
    if (!fp) return false;
    for (int y = 0; y < MAP_H; y++) {
        for (int x = 0; x < MAP_W; x++) std::fprintf(fp, "%d ", layer[x][y]);
        std::fprintf(fp, "\r\n");
    }
    return save.end(fp);  // any failed write shows in the stream's error mark
}

// A map's file name, in a buffer of its own.
struct MapPath {
    char text[32];
    MapPath(UserMapFile kind, int n) { user_map_path(text, sizeof text, kind, n); }
};

// A wait for the lock of the maps ends when the window is closed or a quit
// signal comes: the other copy of the game may hold it for as long as it
// stands stopped.
static bool quit_asked() { return PumpWindowMessages() != 0; }

// The save's journal and lock beside the maps, and the 96 map files: all
// that the journal may name (files.h).
static const JournalPlace& map_place() {
    static char names[4 * MD_MAPS][32];
    static const char* files[4 * MD_MAPS];
    static const JournalPlace place = [] {
        int i = 0;
        for (UserMapFile kind : {UMF_TERRAIN, UMF_UPPER, UMF_SETTINGS, UMF_OBJECTS})
            for (int n = 0; n < MD_MAPS; n++, i++) {
                user_map_path(names[i], sizeof names[i], kind, n);
                files[i] = names[i];
            }
        return JournalPlace{"edit/saving.txt", "edit/saving.lock", files, i, quit_asked};
    }();
    return place;
}

bool finish_user_map_save(bool* stopped) { return finish_save(map_place(), stopped); }

// Every file of the save goes to its temporary file first; only when all are
// complete are they renamed into place, journaled, so a failure or a kill at
// any point keeps the whole old map or gives the whole new one.
static bool write_map_files(GameState& g, int n) {
    AtomicSave save(map_place());
    bool ok = put_layer(save, MapPath(UMF_TERRAIN, n).text, g.map) &&
              put_layer(save, MapPath(UMF_UPPER, n).text, g.mcd);
    for (int k = 0; k < MD_MAPS && ok; k++) ok = save.int_lines(MapPath(UMF_SETTINGS, k).text, g.m_d[k], MD_N);
    int codes[OBJ_MAX];
    for (int s = 0; s < OBJ_MAX; s++) codes[s] = encode_object(g, s);
    return ok && save.int_lines(MapPath(UMF_OBJECTS, n).text, codes, OBJ_MAX) && save.commit();
}

// The streams of the four kinds end on the files written last.
static bool reopen_map_streams(GameState& g, int n) {
    return reopen_for_reading(g.fp_m_m, MapPath(UMF_TERRAIN, n).text) &&
           reopen_for_reading(g.fp_m_c, MapPath(UMF_UPPER, n).text) &&
           reopen_for_reading(g.fp_m_d, MapPath(UMF_SETTINGS, MD_MAPS - 1).text) &&
           reopen_for_reading(g.fp_m_e, MapPath(UMF_OBJECTS, n).text);
}

bool save_user_map(GameState& g, int n) {
    for (UserMapFile kind : {UMF_TERRAIN, UMF_UPPER, UMF_SETTINGS, UMF_OBJECTS}) close_stream(stream_of(g, kind));
    if (write_map_files(g, n) && reopen_map_streams(g, n)) return true;
    quit_game(g, 1);
    return false;
}
