// The later steps of a stage's set-up: wall variants, the between-floor
// look, the figures and objects of the fixed rooms, and the last floor.
#include "rooms/rooms.h"
#include "rooms/cells.h"
#include "rooms/room_file.h"
#include "game/files.h"
#include "game/game.h"
#include "game/int_steps.h"
#include "game/state.h"
#include "objects/table.h"
#include "platform/platform.h"
#include <cstdio>
#include <initializer_list>

// ---- wall variants and the between-floor look --------------------------------

struct VariantRound {
    int col_n, col_base, row_n, row_base;
    int grow;
};
static const VariantRound VARIANT_ROUNDS[3] = {
    {41, 0, 33, 0, 2},     // ore 3 / 4
    {41, 0, 33, 0, 4},     // ore 5 / 6
    {37, 2, 31, 1, 150},   // crate 151 / 152
};

static void wall_variants(GameState& g) {
    for (const VariantRound& v : VARIANT_ROUNDS)
        for (int t = 0; t < 100; t++) {
            int c = RandomUpTo(v.col_n) + v.col_base;
            int r = RandomUpTo(v.row_n) + v.row_base;
            int code = map_at(g, c, r, 0);
            // A cell changed by an earlier round is no longer 1 or 2, so it never grows twice. For
            // example, a 2 hit in the first round becomes 4 and is skipped later.
            if (code == 1 || code == 2) set_map(g, c, r, code + v.grow);
        }
}

static void theme_walls(GameState& g, int grow) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++)
            if (in_range(g.map[x][y], 1, 6)) g.map[x][y] += grow;
}

static void flood_open_cells(GameState& g) {
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++)
            if (g.map[x][y] <= 0) g.mcd[x][y] = -100;
}

// The room after a floor of area k (1..5) takes that area's look.
static void between_floor_look(GameState& g) {
    // Area k's look covers stages k*s-998 through (k+1)*s-999. For example, s 5 and k 2 give -988
    // to -984.
    static const int GROW[6] = {0, 10, 20, -1, 30, 40};  // -1: water
    int s = g.stage_len;
    for (int k = 1; k <= 5; k++) {
        if (!in_range(g.stage, k * s - 998, (k + 1) * s - 999)) continue;
        // Water marks the mcd of every cell coded 0 or less with -100. Any other area raises codes
        // 1..6 by the same offsets gen_themes adds on floors.
        if (GROW[k] < 0) flood_open_cells(g);
        else theme_walls(g, GROW[k]);
        return;
    }
}

// ---- figures and fixed objects --------------------------------------------------

// A character figure or keeper standing at its place.
static int spawn_figure(GameState& g, int cls, double x, double y, int ang, int mode) {
    // The figure takes the 8 by 14 size reset_camera_and_motion gives the player. A negative slot
    // means the spawn failed, and nothing more is written.
    int s = spawn(g, cls, x, y, 0, 0, 0, 0.31, ang, 8, 14);
    if (s < 0) return s;
    g.econd[s][EC_HP] = 5;
    g.econd[s][EC_MODE] = mode;
    return s;
}

static int unlock_digit(const GameState& g, int k) {
    static const int DIVISOR[3] = {1, 10, 100};
    // k picks one decimal digit of CF_UNLOCKS. For example, 205 gives 5 for k 0, 0 for k 1 and 2
    // for k 2.
    return g.cfig[CF_UNLOCKS] / DIVISOR[k] % 10;
}

static void title_figures(GameState& g) {
    struct Figure { int cls; double x, y; int unlock; double sp_x; int mode; };
    static const Figure FIGURES[5] = {
        {80, 384, 384, -1, 0, 0}, {81, 384, 256, -1, 0, 0}, {82, 576, 128, 0, 2.0, 1},
        {83, 480, 128, 1, 0, 3},  {84, 416, 256, 2, 0, 0},
    };
    for (int i = 0; i < 5; i++) {
        const Figure& f = FIGURES[i];
        if (g.mychar == i) continue;
        // The figure at the played character's index is skipped. The first two figures need no
        // unlock.
        if (f.unlock >= 0 && unlock_digit(g, f.unlock) < 1) continue;
        int s = spawn_figure(g, f.cls, f.x, f.y, 2, f.mode);
        if (s >= 0) g.esp_x[s] = f.sp_x;
    }
}

static void count_rescue(GameState& g) {
    static const int STEP[3] = {1, 10, 100};
    int k = g.rescued_cls - 382;
    // Only classes 382 to 384 are counted, and a digit already at 9 is left as it is. For example,
    // class 383 with CF_UNLOCKS 105 reads tens digit 0 and passes 10 to add_or_keep.
    if (in_range(k, 0, 2) && unlock_digit(g, k) != 9)
        g.cfig[CF_UNLOCKS] = add_or_keep(g.cfig[CF_UNLOCKS], STEP[k]);
}

static void between_floor_objects(GameState& g) {
    if (in_range(g.rescued_cls, 380, 389)) {
        count_rescue(g);
        // The figure's class is the rescued class less 300, so 381 shows figure 81.
        spawn_figure(g, g.rescued_cls - 300, 256, 384, 2, 20);
        spawn(g, 232, 224, 384, 0, 0, 0, 0.31, 0, 8, 8);
    }
    if (g.mycd[MC_EXP] >= 100) {
        spawn_figure(g, 52, 352, 384, 2, 20);
        spawn(g, 290, 320, 384, 0, 0, 0, 0.31, 0, 10, 10);
    }
}

static void practice_objects(GameState& g) {
    for (double x : {672.0, 480.0}) {
        int s = spawn(g, 1, x, 512, 0, 0, 0, 0.31, 0, 8, 6);
        if (s >= 0) g.econd[s][EC_HP] = 1;
    }
    for (double x : {192.0, 224.0, 256.0}) spawn(g, 501, x, 512, 0, 0, 0, 0.31, 0, 9, 5);
    spawn(g, 325, 544, 480, 0, 0, 0, 0.31, 0, 8, 7);
}

// ---- the last floor ----------------------------------------------------------------

static void find_exit_cell(GameState& g) {
    for (int y = 0; y < MAP_H; y++)
        for (int x = 0; x < MAP_W; x++)
            if (g.map[x][y] == -2) {
                // The last -2 cell in row order wins. With none, exit_cx and exit_cy keep their
                // old values.
                g.exit_cx = x;
                g.exit_cy = y;
            }
}

static void last_floor(GameState& g) {
    if (!reopen_room_stream(g, g.fp_last, "sys/last.txt")) {
        std::printf("ファイルが見つかりません。\n");
        return;
    }
    read_room_map(g, g.fp_last, nullptr);
    find_exit_cell(g);
    for (int x = 1; x <= 40; x++) g.mcd[x][31] = g.mcd[x][32] = -99;
    g.my_x = 640;
    g.my_y = 896;
    g.cam_x = g.my_x;
    g.cam_y = g.my_y;
    int s = spawn_fixed(g, 2, 49, 640, 704, 0, 0, 0, 0, 0, 32, 32);
    g.econd[s][EC_HP] = 30;
}

void stage_setup_extras(GameState& g) {
    if (in_range(g.stage, -1000, 0)) wall_variants(g);
    between_floor_look(g);
    if (g.stage == STAGE_TITLE) title_figures(g);
    if (in_range(g.stage, -1000, -500)) between_floor_objects(g);
    if (g.stage == STAGE_PRACTICE) practice_objects(g);
    // This branch is reached one stage past six floor lengths, for example at stage 31 when
    // stage_len is 5.
    if (g.stage == 6 * g.stage_len + 1) last_floor(g);
}
