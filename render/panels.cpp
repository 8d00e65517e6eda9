// The options room's panel (the three settings, the current choice lit)
// and the records room's panel (seven records of the chosen board and
// category).
#include "game/files.h"
#include "game/state.h"
#include "platform/platform.h"
#include "render/numbers.h"
#include "render/render.h"

namespace {

void yellow_headings() {
    SetBlending(1, 255);
    SetDrawTint(255, 255, 0);
}

// One word of the options panel: the value of its setting that it names.
struct Choice {
    int field, value, word, x, y;
};

// In drawing order; the debug column lists on above off.
const Choice CHOICES[] = {
    {CF_DIFFICULTY, 0, 11, 176, 112}, {CF_DIFFICULTY, 1, 12, 176, 144},
    {CF_DIFFICULTY, 2, 13, 176, 176}, {CF_DIFFICULTY, 3, 14, 176, 208},
    {CF_WINDOW, 0, 16, 272, 112},     {CF_WINDOW, 1, 17, 272, 144},
    {CF_DEBUG, 1, 38, 360, 112},      {CF_DEBUG, 0, 39, 360, 144},
};

// Every choice faint, then the current ones at full strength; a value
// that no word names lights nothing in its column.
void options_panel(const GameState& g) {
    panel_box();
    yellow_headings();
    centred(176, 80, g.WGraph[10]);
    centred(272, 80, g.WGraph[15]);
    centred(360, 80, g.WGraph[37]);
    SetBlending(1, 100);
    SetDrawTint(255, 255, 255);
    for (const Choice& c : CHOICES) centred(c.x, c.y, g.WGraph[c.word]);
    SetBlending(1, 255);
    for (const Choice& c : CHOICES)
        if (g.cfig[c.field] == c.value) centred(c.x, c.y, g.WGraph[c.word]);
}

const int BOARD_WORDS[] = {20, 21, 22, 34, 35, 36};         // boards 0..5; 6..8 have none
const int CATEGORY_WORDS[] = {19, 11, 12, 13, 14, 40};      // categories 0..5

enum { FORM_CLOCK, FORM_PLAIN };

struct RecordField {
    int field, label, label_x, x0, y, form;
};

const RecordField FIELDS[] = {
    {SC_BEST_TIME, 7, 126, 180, 112, FORM_CLOCK},
    {SC_RESCUED, 23, 126, 180, 144, FORM_PLAIN},
    {SC_KILLS, 9, 126, 180, 176, FORM_PLAIN},
    {SC_GOLD, 4, 126, 180, 208, FORM_PLAIN},
    {SC_RUNS, 24, 326, 400, 112, FORM_PLAIN},
    {SC_GAME_OVERS, 25, 326, 400, 144, FORM_PLAIN},
    {SC_CLEARS, 6, 326, 400, 176, FORM_PLAIN},   // the best chaos floor count in the chaos category
};

// A word of a small table; an index outside it draws nothing.
template <int N>
void table_word(const GameState& g, const int (&words)[N], int i, int x, int y) {
    if (i >= 0 && i < N) centred(x, y, g.WGraph[words[i]]);
}

void record_number(GameState& g, const RecordField& f) {
    const int* cell = score_cell(g, g.rec_board, g.rec_cat, f.field);
    if (!cell) return;
    GlyphRow row = glyph_row(g.Num0Graph, f.x0, f.y);
    if (f.form == FORM_CLOCK) print_clock(row, *cell, g.ChipGraph[22]);
    else print_plain(row, *cell, 1000000);
}

void records_panel(GameState& g) {
    panel_box();
    yellow_headings();
    centred(126, 80, g.WGraph[18]);
    table_word(g, BOARD_WORDS, g.rec_board, 226, 80);
    table_word(g, CATEGORY_WORDS, g.rec_cat, 326, 80);
    SetBlending(1, 255);
    SetDrawTint(255, 255, 255);
    for (const RecordField& f : FIELDS) {
        centred(f.label_x, f.y, g.WGraph[f.label]);
        record_number(g, f);
    }
}

}  // namespace

void draw_option_and_record_panels(GameState& g) {
    if (g.stage == STAGE_OPTIONS) options_panel(g);
    if (g.stage == STAGE_RECORDS) records_panel(g);
}
