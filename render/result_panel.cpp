// The between-floor room's result of the floor just left: a dark box whose
// rows appear one by one as the room's clock runs, and after the last floor
// the blinking all-clear banner.
#include "game/game.h"
#include "game/state.h"
#include "platform/platform.h"
#include "render/hud_icons.h"
#include "render/numbers.h"
#include "render/render.h"

namespace {

enum { LABEL_X = 120, ROW_X0 = 180 };

// Area, dash and floor of a main floor's room; the chaos mark, dash and
// count of a chaos run's room; the all-clear word after the last floor.
// The suffix word follows whatever was drawn.
void floor_row(const GameState& g) {
    const int y = 112;
    centred(LABEL_X, y, g.WGraph[5]);
    GlyphRow row = glyph_row(g.Num0Graph, ROW_X0, y);
    if (g.stage == -974) {
        centred(190, y, g.WGraph[20]);
        row.count = 2;
    } else if (g.stage >= -999 && g.stage <= -901) {
        int floor_index = g.stage + 998;
        print_plain(row, floor_index / g.stage_len + 1, 100);
        put_glyph(row, g.ChipGraph[99]);
        print_plain(row, floor_index % g.stage_len + 1, 100);
    } else {
        put_glyph(row, g.ChipGraph[111]);
        put_glyph(row, g.ChipGraph[99]);
        print_plain(row, g.chaos_floor, 1000);
    }
    centred(228 + 16 * row.count, y, g.WGraph[6]);
}

void time_row(const GameState& g) {
    const int y = 144;
    centred(LABEL_X, y, g.WGraph[7]);
    GlyphRow row = glyph_row(g.Num0Graph, ROW_X0, y);
    print_clock(row, g.time_floor, g.ChipGraph[22]);
    put_glyph(row, g.ChipGraph[23]);
    print_clock(row, g.time_total, g.ChipGraph[22]);
}

// 0 ends the list; a class without an icon still takes its place.
void items_row(const GameState& g) {
    const int y = 176;
    centred(LABEL_X, y, g.WGraph[8]);
    for (int i = 0; i < OBJ_MAX && g.s_get[i] != 0; i++) {
        int cell = pickup_cell(g.s_get[i]);
        if (cell >= 0) centred(ROW_X0 + 8 * i, y, g.ChipGraph[cell]);
    }
}

// -1 ends the list; a class without an icon still takes its place.
void creatures_row(const GameState& g) {
    const int y = 208;
    centred(LABEL_X, y, g.WGraph[9]);
    for (int i = 0; i < OBJ_MAX && g.s_down[i] != -1; i++) {
        Icon icon = creature_icon(g.s_down[i]);
        if (icon.sheet != SHEET_NONE) centred(ROW_X0 + 12 * i, y, icon_handle(g, icon));
    }
}

void money_row(const GameState& g) {
    const int y = 240;
    centred(LABEL_X, y, g.WGraph[4]);
    GlyphRow row = glyph_row(g.Num0Graph, ROW_X0, y);
    print_plain(row, g.gold_floor, 1000000);
    put_glyph(row, g.ChipGraph[23]);
    print_plain(row, g.gold_total, 1000000);
}

// Shown 20 frames, hidden 20, from frame 220; the sound once as it first shows.
void all_clear_banner(GameState& g) {
    if (g.stage != -974 || g.stage_time < 220 || (g.stage_time / 20) % 2 == 0) return;
    if (g.stage_time == 220) play_se(g, SE_POWER_UP);
    SetDrawTint(255, 255, 0);
    centred(138, 272, g.WGraph[31]);
    centred(265, 272, g.WGraph[32]);
    SetDrawTint(255, 255, 255);
}

}  // namespace

void draw_result_panel(GameState& g) {
    if (g.stage < -1000 || g.stage > -500) return;
    panel_box();
    SetBlending(0, 255);
    if (g.stage_time >= 20) floor_row(g);
    if (g.stage_time >= 60) time_row(g);
    if (g.stage_time >= 100) items_row(g);
    if (g.stage_time >= 140) creatures_row(g);
    if (g.stage_time >= 180) money_row(g);
    all_clear_banner(g);
}
