/*
 * Draws numbers as rows of centred glyphs. Each placed glyph, or each skipped digit, raises the
 * row's count, so the next one lands at x0 + pitch * count.
 */
#include "render/numbers.h"
#include "platform/platform.h"

GlyphRow glyph_row(const int* digits, int x0, int y, int pitch) {
    return GlyphRow{digits, x0, y, pitch, 0};
}

void centred(int x, int y, int handle) {
    DrawImageRotoZoom(x, y, 1.0, 0.0, handle, 1, 0);
}

void panel_box() {
    SetBlending(1, 100);
    SetDrawTint(255, 255, 255);
    DrawRectangle(64, 64, 576, 288, PackColor(5, 5, 5), 1);
}

void put_glyph(GlyphRow& row, int handle) {
    centred(row.x0 + row.pitch * row.count, row.y, handle);
    row.count++;
}

void put_digit(GlyphRow& row, int digit) {
    if (digit >= 0 && digit <= 9) {
        put_glyph(row, row.digits[digit]);
        return;
    }
    row.count++;  // a negative value gives no digit picture
}

// The place is a long long so that place * 10 does not overflow when top_place is 1000000000. For
// example, with value 3456 and place 100: 3456 % 1000 = 456, and 456 / 100 = 4.
static int digit_at(int value, long long place) {
    return (int)((value % (place * 10)) / place);
}

void print_plain(GlyphRow& row, int value, int top_place) {
    for (long long p = top_place; p >= 1; p /= 10)
        if (p == 1 || value >= p) put_digit(row, digit_at(value, p));
}

void print_clock(GlyphRow& row, int value, int colon_handle) {
    for (long long p = 1000; p >= 1; p /= 10) {
        put_digit(row, digit_at(value, p));
        if (p == 100) put_glyph(row, colon_handle);
    }
}
