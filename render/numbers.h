// Pieces of the panels: pictures centred on a point, the dark box, and the
// number printer.
//
// The number printer: an integer as a row of digit pictures, one every
// `pitch` pixels from x0, each centred on its place. A row keeps count of
// its glyphs so that separators and later numbers follow on.
#pragma once

struct GlyphRow {
    const int* digits;   // ten digit pictures, 0..9
    int x0, y, pitch;
    int count;           // glyphs placed so far
};

GlyphRow glyph_row(const int* digits, int x0, int y, int pitch = 16);
// Any picture at the row's next place.
void put_glyph(GlyphRow& row, int handle);
// A digit picture; a digit outside 0..9 keeps its place and draws nothing.
void put_digit(GlyphRow& row, int digit);
// Places top_place, top_place / 10, ..., 1: the digit (value mod 10p) / p
// is drawn where p is 1 or value >= p, so leading zeros are left out, 0
// reads as one zero and a value of 10 * top_place or more shows its low places.
void print_plain(GlyphRow& row, int value, int top_place);
// minutes * 100 + seconds as MM:SS, every place drawn, the colon after the
// hundreds digit (0 reads 00:00, 10345 reads 03:45).
void print_clock(GlyphRow& row, int value, int colon_handle);

// A picture centred on (x, y), scale 1, upright, transparent.
void centred(int x, int y, int handle);
// The panels' dark box from (64, 64) to (576, 288), faint, untinted.
void panel_box();
