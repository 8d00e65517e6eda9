// The start position (scene 15), the stage settings (scene 17) and the
// editor camera that follows the cursor on the map screens.
#include "editor/editor.h"
#include "editor/internal.h"
#include "game/state.h"

static void start_position(GameState& g) {
    cursor_rule(g);
    int* md = g.m_d[edited_map(g)];
    if (g.key1 == 1) {
        editor_sound(g, SE_MENU_OK);
        md[MD_START_X] = 32 * g.ed_x;
        md[MD_START_Y] = 32 * g.ed_y;
    }
    if (g.key2 == 1 || g.key3 == 1) {
        g.key2 = g.key3 = 2;
        g.scene = SCENE_EDIT_MENU;
        editor_sound(g, SE_MENU_CANCEL);
        g.ed_help = 0;
    }
}

// A settings row: its field, the step, and the value ranges within which
// right adds and left subtracts. A lock row steps one decimal digit of the
// lock value between 0 and 1 (place: the digit's weight; 0 for other rows).
struct SettingRow {
    int row, field, step;
    int right_lo, right_hi, left_lo, left_hi;
    int place;
};

static const SettingRow SETTING_ROWS[] = {
    {1, MD_INIT_LIFE, 1, 1, 98, 2, 99, 0},
    {2, MD_INIT_BOMB, 1, 0, 98, 1, 99, 0},
    {3, MD_INIT_ROPE, 1, 0, 98, 1, 99, 0},
    {4, MD_INIT_POWER, 1, 0, 998, 1, 999, 0},
    {5, MD_INIT_MONEY, 1000, 0, 998000, 1000, 999000, 0},
    {7, MD_PLAY_CHAR, 1, 0, 4, 1, 5, 0},
    {8, MD_ABILITY_LOCK, 1, 0, 0, 1, 1, 1},
    {9, MD_ABILITY_LOCK, 10, 0, 0, 1, 1, 10},
    {10, MD_ABILITY_LOCK, 100, 0, 0, 1, 1, 100},
};

// The value a row's range is tested on: the field, or its lock digit.
static int tested_value(int v, const SettingRow& r) { return r.place ? v / r.place % 10 : v; }

static void step_row(GameState& g, int dir) {
    int* md = g.m_d[edited_map(g)];
    for (const SettingRow& r : SETTING_ROWS) {
        if (r.row != g.ed_set) continue;
        int t = tested_value(md[r.field], r);
        bool ok = dir > 0 ? in_range(t, r.right_lo, r.right_hi) : in_range(t, r.left_lo, r.left_hi);
        if (!ok) return;
        md[r.field] += dir * r.step;
        editor_sound(g, SE_MENU_MOVE);
        return;
    }
}

// Right and left keep their own rhythm here: the counter is raised by one
// more when it acts, so a held button acts on hold frames 1, 16, 19, 22...
static bool settings_repeat(int& hold) {
    if (hold != 1 && !(hold >= 15 && hold % 4 == 1)) return false;
    hold += 1;
    return true;
}

static void close_settings(GameState& g, int& key) {
    if (key != 1) return;
    key = 2;
    g.scene = SCENE_EDIT_MENU;
    editor_sound(g, SE_MENU_OK);
}

static void stage_settings(GameState& g) {
    if (g.key_d == 1) {
        g.key_d = 2;
        g.ed_set = g.ed_set >= 10 ? 1 : g.ed_set + 1;
        if (g.ed_set == 6) g.ed_set = 7;
        editor_sound(g, SE_MENU_MOVE);
    }
    if (g.key_u == 1) {
        g.key_u = 2;
        g.ed_set = g.ed_set <= 1 ? 10 : g.ed_set - 1;
        if (g.ed_set == 6) g.ed_set = 5;
        editor_sound(g, SE_MENU_MOVE);
    }
    if (settings_repeat(g.key_r)) step_row(g, +1);
    if (settings_repeat(g.key_l)) step_row(g, -1);
    close_settings(g, g.key1);
    close_settings(g, g.key2);
    close_settings(g, g.key3);
}

void editor_start_and_settings(GameState& g) {
    if (g.scene == SCENE_STARTPOS) start_position(g);
    else if (g.scene == SCENE_SETTINGS) stage_settings(g);
}

// ---- the editor camera ----------------------------------------------------------

static void ease(double& v, double target) { v = v + (target - v) * 0.05; }

// One axis: to the low or high limit near the grid's ends, else back
// within 60 pixels of the cursor.
static void follow(double& cam, int cell, int near_lo, int near_hi, double lim_lo, double lim_hi) {
    int p = 32 * cell;
    if (cell <= near_lo) ease(cam, lim_lo);
    else if (cell >= near_hi) ease(cam, lim_hi);
    else if (p + 60 < cam) ease(cam, p + 60);
    else if (p - 60 > cam) ease(cam, p - 60);
}

void editor_camera(GameState& g) {
    follow(g.cam_x, g.ed_x, 7, 34, 304, 1008);
    follow(g.cam_y, g.ed_y, 5, 28, 224, 832);
    int s = (int)(240 - g.cam_y + 32 * g.ed_y - 16);
    if (s > 400 && g.ed_help == 0) g.ed_help = HELP_TOP;
    if (s < 80 && g.ed_help == HELP_TOP) g.ed_help = 0;
}
