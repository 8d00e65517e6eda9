// The head-up display in the top-left corner: six counters, the carried
// thing in its frame, a spell book's use count and the equipment row.
#include "game/state.h"
#include "platform/platform.h"
#include "render/hud_icons.h"
#include "render/numbers.h"
#include "render/render.h"

namespace {

struct Counter {
    int word, icon_cell, icon_x, digit_x, top_place;
};

const Counter COUNTERS[] = {
    {MC_LIFE, 85, 32, 56, 100},   {MC_BOMBS, 86, 100, 124, 100}, {MC_ROPES, 87, 168, 192, 100},
    {MC_POWER, 79, 236, 260, 100}, {MC_EXP, 89, 320, 344, 100},  {MC_MONEY, 88, 404, 428, 1000000000},
};

// Zero and negative values read as one 0.
void counters(const GameState& g) {
    for (const Counter& c : COUNTERS) {
        centred(c.icon_x, 16, g.ChipGraph[c.icon_cell]);
        GlyphRow row = glyph_row(g.Num0Graph, c.digit_x, 16);
        int v = g.mycd[c.word];
        print_plain(row, v < 1 ? 0 : v, c.top_place);
    }
}

enum { AT_CORNER, AT_CENTRE, AT_ARROW };

struct Held {
    int lo, hi;          // MC_HELD range
    int sheet, cell;
    int sheet_step, cell_step;   // per code above lo
    int place;
};

const Held HELD[] = {
    {320, 320, SHEET_CHIP, 11, 0, 0, AT_CORNER},  // the lit bomb shows still
    {328, 328, SHEET_CHIP, 11, 0, 0, AT_CORNER},
    {308, 308, SHEET_E, 29, 0, 0, AT_CORNER},
    {310, 310, SHEET_CHIP, 28, 0, 0, AT_CORNER},
    {311, 311, SHEET_CHIP, 29, 0, 0, AT_CORNER},
    {314, 317, SHEET_CHIP, 80, 0, 1, AT_CORNER},  // the four books
    {318, 318, SHEET_CHIP, 24, 0, 0, AT_CORNER},
    {319, 319, SHEET_CHIP, 25, 0, 0, AT_CORNER},
    {324, 324, SHEET_E, 65, 0, 0, AT_CORNER},
    {325, 325, SHEET_CHIP, 16, 0, 0, AT_CORNER},
    {326, 326, SHEET_CHIP, 18, 0, 0, AT_ARROW},
    {329, 329, SHEET_CHIP, 10, 0, 0, AT_CORNER},
    {330, 330, SHEET_CHIP, 26, 0, 0, AT_CORNER},
    {331, 331, SHEET_CHIP, 27, 0, 0, AT_CORNER},
    {332, 332, SHEET_CHIP, 38, 0, 0, AT_CORNER},
    {333, 333, SHEET_CHIP, 79, 0, 0, AT_CORNER},
    {336, 336, SHEET_CHIP, 89, 0, 0, AT_CORNER},
    {338, 338, SHEET_CHIP, 96, 0, 0, AT_CORNER},
    {339, 339, SHEET_CHIP, 95, 0, 0, AT_CORNER},
    {340, 347, SHEET_CHIP, 100, 0, 1, AT_CORNER},  // medicines, sword, shield, ribbon, hat, charms
    {348, 348, SHEET_DOLL, 4, 0, 0, AT_CORNER},
    {349, 349, SHEET_CHIP, 30, 0, 0, AT_CORNER},
    {351, 351, SHEET_MYD, 5, 0, 0, AT_CORNER},
    {352, 352, SHEET_MYE, 5, 0, 0, AT_CORNER},
    {354, 357, SHEET_FA1, 8, 1, 0, AT_CORNER},     // fairies lying
    {380, 384, SHEET_MYT, 8, 1, 0, AT_CORNER},     // character figures lying
};

// The character's own shot, shown when the hands hold nothing listed.
const Held OWN_SHOT[] = {
    {0, 0, SHEET_CHIP, 9, 0, 0, AT_CORNER},
    {1, 1, SHEET_SH, 0, 0, 0, AT_CENTRE},
    {2, 2, SHEET_HOKA, 4, 0, 0, AT_CENTRE},
};

const Held* find_held(const Held* table, int n, int code) {
    for (int i = 0; i < n; i++)
        if (code >= table[i].lo && code <= table[i].hi) return &table[i];
    return nullptr;
}

void slot_icon(const GameState& g, const Held& h, int code) {
    int k = code - h.lo;
    int handle = icon_handle(g, Icon{h.sheet + h.sheet_step * k, h.cell + h.cell_step * k});
    if (h.place == AT_CORNER) DrawImage(16, 32, handle, 1);
    else if (h.place == AT_CENTRE) centred(32, 48, handle);
    else DrawImageRotoZoom(32, 48, 1.0, -0.78525, handle, 1, 0);
}

void carried_slot(const GameState& g) {
    DrawImage(16, 32, g.ChipGraph[39], 1);
    int held = g.mycd[MC_HELD];
    const Held* h = find_held(HELD, sizeof HELD / sizeof HELD[0], held);
    if (h) {
        slot_icon(g, *h, held);
        return;
    }
    h = find_held(OWN_SHOT, sizeof OWN_SHOT / sizeof OWN_SHOT[0], g.mychar);
    if (h) slot_icon(g, *h, g.mychar);
}

void use_count(const GameState& g) {
    int uses = g.mycd[MC_HELD_USES];
    if (uses < 1) return;
    GlyphRow row = glyph_row(g.Num1Graph, 40, 56, 5);
    print_plain(row, uses, 100);
}

// Newest first; a later (older) entry is drawn over the one before.
void equipment_row(const GameState& g) {
    for (int i = 0; i < MYEQ_N; i++) {
        int cls = g.myeq[i];
        if (cls < 238 || cls > 247) continue;
        DrawImage(48 + 12 * i, 32, g.ChipGraph[pickup_cell(cls)], 1);
    }
}

}  // namespace

void draw_hud(GameState& g) {
    SetBlending(0, 255);
    SetDrawTint(255, 255, 255);
    if (g.stage < -1000 || g.in_play < 1) return;
    counters(g);
    carried_slot(g);
    use_count(g);
    equipment_row(g);
}
