// The editor's own screens, drawn over the map: the menu, the pulsing
// cursor on the map, the palettes and the settings screen.
#include "editor/draw_internal.h"
#include "editor/editor.h"
#include "editor/internal.h"
#include "game/state.h"
#include "platform/platform.h"
#include <cmath>

// Dark box under each editor screen. The tint is set to white first so that a tint left by earlier
// drawing does not colour it.
void editor_panel(int x1, int y1, int x2, int y2) {
    SetDrawTint(255, 255, 255);
    SetBlending(1, 100);
    DrawRectangle(x1, y1, x2, y2, PackColor(5, 5, 5), 1);
}

void editor_cursor_image(const GameState& g, int x, int y) {
    // The alpha follows a sine of 3 * ticks degrees (0.01745 per degree) and swings between 20 and
    // 260, so the cursor pulses once every 120 ticks.
    SetBlending(1, (int)(std::sin(3 * g.ticks * 0.01745) * 120 + 140));
    DrawImage(x, y, g.ChipGraph[39], 1);
}

// ---- menu ------------------------------------------------------------------------

static const char* const MENU_LABELS[9] = {
    "エディットを終了する",
    "マップチップ(下層)を配置する",
    "マップチップ(上層)を配置する",
    "オブジェを配置する",
    "スタート位置を設定する",
    "ステージの設定をする",
    "データを読み込む",
    "データを保存する",
    "テストプレイをする",
};

// Items 1 to 8 from the top, item 0 last.
static int menu_y(int item) { return item == 0 ? 288 : 32 * item; }

static void draw_menu(GameState& g) {
    editor_panel(16, 16, 320, 320);
    SetBlending(1, 100);
    g.col = PackColor(255, 255, 255);
    // item % 9 turns 9 into 0, so items 1 to 8 come first and item 0, which ends editing, comes
    // last at y 288.
    for (int item = 1; item <= 9; item++) {
        int k = item % 9;
        DrawTextFormatted(32, menu_y(k), g.col, "%s", MENU_LABELS[k]);
    }
    // Every item is drawn dim first, then the selected one is drawn again at blending 255 so it
    // stands out. An ed_menu outside 0..8 highlights nothing.
    SetBlending(1, 255);
    if (in_range(g.ed_menu, 0, 8)) DrawTextFormatted(32, menu_y(g.ed_menu), g.col, "%s", MENU_LABELS[g.ed_menu]);
}

// ---- settings screen ------------------------------------------------------------------

static const char* const CHARACTER_NAMES[6] = {"限定なし", "トキナ", "ヒルカ", "フヤク", "オゼファ", "ズミナ"};

// One row of the settings screen. The three lock rows share the field MD_ABILITY_LOCK and differ
// only in place.
struct SettingLine {
    int row;
    const char* label;
    int field;
    int place;   // a lock digit's weight, 0 for a number, -1 for the character
};

static const SettingLine SETTING_LINES[] = {
    {1, "初期ライフ数", MD_INIT_LIFE, 0},
    {2, "初期ボム数", MD_INIT_BOMB, 0},
    {3, "初期ロープ数", MD_INIT_ROPE, 0},
    {4, "初期パワー数", MD_INIT_POWER, 0},
    {5, "所持金", MD_INIT_MONEY, 0},
    {7, "プレイキャラ", MD_PLAY_CHAR, -1},
    {8, "ジャンプ", MD_ABILITY_LOCK, 1},
    {9, "拾う・投げる", MD_ABILITY_LOCK, 10},
    {10, "壁につかまる", MD_ABILITY_LOCK, 100},
};

// A value the screen has no word for draws nothing.
static void draw_setting_value(const GameState& g, const SettingLine& l, int y) {
    int v = g.m_d[edited_map(g)][l.field];
    if (l.place == 0) {
        DrawTextFormatted(224, y, g.col, "%d", v);
        return;
    }
    if (l.place < 0) {
        if (in_range(v, 0, 5)) DrawTextFormatted(224, y, g.col, "%s", CHARACTER_NAMES[v]);
        return;
    }
    // Takes the digit at the row's weight. For a value of 110, place 10 gives 1 and place 1 gives
    // 0. Only digits 0 and 1 have words.
    int d = v / l.place % 10;
    if (d == 0 || d == 1) DrawTextFormatted(224, y, g.col, "%s", d == 0 ? "可" : "不可");
}

static void draw_setting_line(const GameState& g, const SettingLine& l) {
    int y = 32 * l.row;
    DrawTextFormatted(32, y, g.col, "%s", l.label);
    draw_setting_value(g, l, y);
}

static void draw_settings(GameState& g) {
    editor_panel(16, 16, 320, 352);
    SetBlending(1, 100);
    g.col = PackColor(255, 255, 255);
    for (const SettingLine& l : SETTING_LINES) draw_setting_line(g, l);
    SetBlending(1, 255);
    // Uses the same two passes as the menu: the row equal to ed_set is drawn again on top. Row 6
    // matches no line, so nothing is highlighted there.
    for (const SettingLine& l : SETTING_LINES)
        if (l.row == g.ed_set) draw_setting_line(g, l);
}

// ---- the cursor on the map ------------------------------------------------------------

static void draw_map_cursor(const GameState& g) {
    // The cell's map pixel 32 * ed_x is shifted by the camera so that cam_x falls at screen x 320
    // (y 240). Subtracting 16 gives the top-left corner for the image.
    editor_cursor_image(g, (int)(320 - g.cam_x + 32 * g.ed_x - 16), (int)(240 - g.cam_y + 32 * g.ed_y - 16));
}

void draw_editor_screens(GameState& g) {
    switch (g.scene) {
    case SCENE_EDIT_MENU: draw_menu(g); break;
    // Scene 9 and any scene not listed reach the default case and draw nothing here.
    case SCENE_PAINT: case SCENE_PAINT2: case SCENE_OBJECTS: case SCENE_STARTPOS: draw_map_cursor(g); break;
    case SCENE_CHIPS: draw_terrain_palette(g); break;
    case SCENE_CHIPS2: draw_upper_palette(g); break;
    case SCENE_OBJPALETTE: draw_object_palette(g); break;
    case SCENE_SETTINGS: draw_settings(g); break;
    default: break;
    }
}
