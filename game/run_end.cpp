// Game over and the end of a run: records, progress, the way back.
#include "game/files.h"
#include "game/game.h"
#include "game/int_steps.h"
#include "game/music.h"
#include "game/state.h"
#include "platform/platform.h"
#include "player/player.h"
#include <initializer_list>

static bool run_is_over(const GameState& g) {
    if (g.in_play != 1) return false;
    // Game over needs a fresh press of key 1 (key1 == 1) with life gone and the state in the
    // 1600..1900 band; run_end then sets key1 to 2, so the same press is not counted twice.
    bool game_over = in_range(g.mycd[MC_STATE], 1600, 1900) && g.mycd[MC_LIFE] <= 0 && g.key1 == 1;
    // A cleared run is stage 6 * stage_len + 2 on its first frame: with stage_len 3 that is stage
    // 20.
    bool cleared = g.stage == 6 * g.stage_len + 2 && g.stage_time == 0;
    return game_over || cleared;
}

// A larger value replaces the stored one.
static void keep_larger(int* cell, int v) {
    // A null cell, from an index that score_cell refused, is skipped.
    if (cell && *cell < v) *cell = v;
}

// A count that a damaged records file left at the top stays there.
static void add_one(int* cell, bool when) {
    if (cell && when) *cell = add_clamped(*cell, 1);
}

// The fields both kinds of run record, into one board and category.
static void record_run(GameState& g, int board, int category) {
    keep_larger(score_cell(g, board, category, SC_RESCUED), g.rescued);
    keep_larger(score_cell(g, board, category, SC_KILLS), g.kill_total);
    keep_larger(score_cell(g, board, category, SC_GOLD), g.gold_total);
    add_one(score_cell(g, board, category, SC_RUNS), true);
    add_one(score_cell(g, board, category, SC_GAME_OVERS), g.mycd[MC_LIFE] <= 0);
}

static void record_chaos_run(GameState& g) {
    // Each run is recorded twice: on board 0 and on board mychar + 1.
    for (int board : {0, g.mychar + 1}) {
        record_run(g, board, SC_CAT_CHAOS);
        // For chaos runs the clears field holds the largest chaos_floor reached, not a count.
        keep_larger(score_cell(g, board, SC_CAT_CHAOS, SC_CLEARS), g.chaos_floor);
    }
    write_records(g);
}

static void record_main_run(GameState& g) {
    bool cleared = g.stage == 6 * g.stage_len + 2 && g.mycd[MC_LIFE] >= 1;
    // A difficulty outside 0..3 has no category of its own: only the
    // all-difficulties cells are kept for it.
    int cat_diff = in_range(g.diff, 0, 3) ? g.diff + 1 : -1;
    for (int board : {0, g.mychar + 1})
        for (int category : {0, cat_diff}) {
            // Best time keeps the smaller value, and only for a cleared run.
            int* best = score_cell(g, board, category, SC_BEST_TIME);
            if (cleared && best && *best > g.time_total) *best = g.time_total;
            record_run(g, board, category);
            add_one(score_cell(g, board, category, SC_CLEARS), cleared);
        }
    // The low three digits of CF_POWER_EXP are kept and the experience goes above them: 12345 with
    // MC_EXP 7 becomes 345 + 7000 = 7345.
    g.cfig[CF_POWER_EXP] = g.cfig[CF_POWER_EXP] % 1000 + g.mycd[MC_EXP] * 1000;
    g.cfig[CF_MONEY] = g.mycd[MC_MONEY];
    write_records(g);
    // write_records quits on failure, so settings are written only after it succeeded. With
    // shop_angry set they are not saved, and reread_settings in run_end then drops these changes
    // from cfig.
    if (!g.quit && g.shop_angry == 0) write_settings(g);
}

static void return_from_run(GameState& g) {
    if (in_range(g.stage, 700, 799)) {
        g.scene = SCENE_EDIT_MENU;
        g.stage_time = 0;
        // A user map played from the editor (700..799) returns to its editing stage, 100 lower,
        // with the saved character and the movement limits cleared.
        g.stage -= 100;
        g.in_play = 0;
        g.mychar = g.mychar_save;
        g.no_jump = g.no_carry = g.no_hang = 0;
    } else {
        g.stage = STAGE_TITLE;
        g.my_x = 32;
        g.my_y = 384;
    }
}

static void clear_run_values(GameState& g) {
    g.mycd[MC_INVULN] = 5;
    for (int w : {MC_CLIMB, MC_STATE, MC_EQUIP}) g.mycd[w] = 0;
    clear_carried(g);
    for (int& e : g.myeq) e = 0;
}

void run_end(GameState& g) {
    if (!run_is_over(g)) return;
    g.key1 = 2;
    bool main_floor = in_range(g.stage, 1, 99);
    // The clear counter keeps one two-digit group per difficulty, and debug runs do not count.
    if (main_floor && g.debug_mode == 0 && g.stage == 6 * g.stage_len + 2 && g.stage_time == 0)
        g.cfig[CF_CLEARS] = raise_group(g.cfig[CF_CLEARS], g.diff);
    if (in_range(g.stage, 100, 199) && g.debug_mode == 0) record_chaos_run(g);
    if (main_floor && g.debug_mode == 0) record_main_run(g);
    // A failed write has already ended the program through quit_game.
    if (g.quit) return;
    return_from_run(g);
    clear_run_values(g);
    g.shop_angry = 0;
    // Reading the settings again restores cfig from disk and discards any change that was not
    // written.
    reread_settings(g);
    if (g.quit) return;
    HaltMusic();
    StartMusicFile(TITLE_TRACK, 1);
    // stage_time 0 makes the next play block run the setup of the new stage.
    g.stage_time = 0;
}
