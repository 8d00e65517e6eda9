// word.bmp (the word pictures, lettered with the IPA Gothic fonts), the
// title logo, and the large and small digits.
#include "draw.h"
#include "parts.h"
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace {

const char* GOTHIC = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
const char* PGOTHIC = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";   // proportional kana

// The coverage of a line of text at a point size, as an alpha mask the height
// of the font's line (so masks of one font and size share a baseline).
Canvas text_mask(const char* font_path, const char* text, int size) {
    TTF_Font* font = TTF_OpenFont(font_path, size);
    if (!font) return Canvas();
    TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!raw) return Canvas();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    Canvas m(s->w, s->h);
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++) {
            const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch + 4 * x;
            m.set(x, y, Rgba{255, 255, 255, p[3]});
        }
    SDL_FreeSurface(s);
    return m;
}

// The ink rows of a mask (first and last row with coverage).
void ink_rows(const Canvas& m, int& top, int& bottom, int& left, int& right) {
    top = m.h, bottom = -1, left = m.w, right = -1;
    for (int y = 0; y < m.h; y++)
        for (int x = 0; x < m.w; x++)
            if (m.get(x, y).a > 40) top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
}

// The largest mask of the text, from size down, whose ink fits max_w x max_h.
Canvas fitted(const char* text, int size, int max_w, int max_h) {
    for (int s = size; s >= 8; s--) {
        Canvas m = text_mask(GOTHIC, text, s);
        int t, b, l, r;
        ink_rows(m, t, b, l, r);
        if (b < 0) return Canvas();
        if (r - l + 1 <= max_w && b - t + 1 <= max_h) return crop(m, l, t, r - l + 1, b - t + 1);
    }
    return Canvas();
}

// Paints a mask at (x, y) with a fill (by row) and a dark rim of the given width.
void letter(Canvas& c, const Canvas& m, int x, int y, Rgba top, Rgba bottom, int rim, Rgba rim_col) {
    for (int j = 0; j < m.h; j++)
        for (int i = 0; i < m.w; i++) {
            int a = m.get(i, j).a;
            if (a < 60) continue;
            for (int dy = -rim; dy <= rim; dy++)
                for (int dx = -rim; dx <= rim; dx++)
                    if (dx * dx + dy * dy <= rim * rim + 1) c.set(x + i + dx, y + j + dy, rim_col);
        }
    for (int j = 0; j < m.h; j++)
        for (int i = 0; i < m.w; i++) {
            int a = m.get(i, j).a;
            if (a < 60) continue;
            Rgba f = mix(top, bottom, m.h > 1 ? j / double(m.h - 1) : 0);
            c.set(x + i, y + j, mix(rim_col, f, std::min(1.0, a / 200.0)));
        }
}

// Where a word's lettering (its rim included) lies in its 160 x 32 cell: the
// columns left..right-1, how it sits between them, and the point size, which
// shrinks only when the word would not fit. Every cell is drawn centred on its
// point, so cell column 80 is that point.
enum Align { LEFT, CENTRE, RIGHT };

struct Place {
    int left, right;
    Align align;
    int size;
};

// Row labels of the result panel (at x 120) and the records panel (at x 126),
// whose numbers start at x 180: inside the dark box, clear of the first digit.
const Place ROW_LABEL = {24, 116, LEFT, 20};
// Labels of the records panel's right column (at x 326, numbers from x 400),
// clear of the left column's numbers; the same for the floor suffix, which
// follows the floor number (last digit ending at cell column 23) or the
// all-clear word.
const Place RIGHT_LABEL = {30, 142, LEFT, 20};
// The all-clear word stands where the floor number would (x 190) and ends
// before the suffix drawn at x 260; as a board word (x 226) it stays within
// the heading line's 100 px step.
const Place ALL_WORD = {30, 97, RIGHT, 17};
// The options panel's columns, 88 px apart (also the category words).
const Place OPTION = {38, 122, CENTRE, 17};
// The records panel's heading line, 100 px apart.
const Place HEADING = {32, 128, CENTRE, 17};
// The button row of the pause and game-over banners: a button word ending
// before the colon at x 290 (cell at x 220), an action word starting after it
// (cell at x 380).
const Place BUTTON = {2, 139, RIGHT, 20};
const Place ACTION = {2, 158, LEFT, 20};
// The all-clear banner's halves (at x 138 and 265), read as one word.
const Place CLEAR_FIRST = {2, 142, RIGHT, 24};
const Place CLEAR_SECOND = {17, 158, LEFT, 24};
// Words drawn alone: GAME OVER, PAUSE (both at scale 2), the start prompt.
const Place ALONE = {4, 156, CENTRE, 24};

struct Word {
    int cell;
    const char* text;
    const Place& place;
};

const Word WORDS[] = {
    {0, "GAME OVER", ALONE}, {4, "所持金", ROW_LABEL}, {5, "フロア", ROW_LABEL}, {6, "階", RIGHT_LABEL},
    {7, "タイム", ROW_LABEL}, {8, "アイテム", ROW_LABEL}, {9, "モンスター", ROW_LABEL}, {10, "難易度", OPTION},
    {11, "イージー", OPTION}, {12, "ノーマル", OPTION}, {13, "ハード", OPTION}, {14, "ルナティック", OPTION},
    {15, "画面モード", OPTION}, {16, "ウィンドウ", OPTION}, {17, "全画面", OPTION}, {18, "記録", HEADING},
    {19, "全難易度", HEADING}, {20, "すべて", ALL_WORD}, {21, "トキナ", HEADING}, {22, "ヒルカ", HEADING},
    {23, "救出", ROW_LABEL}, {24, "プレイ回数", RIGHT_LABEL}, {25, "倒れた回数", RIGHT_LABEL}, {26, "PAUSE", ALONE},
    {27, "ポーズボタン", BUTTON}, {28, "決定ボタン", BUTTON}, {29, "あきらめる", ACTION}, {30, "ゲームにもどる", ACTION},
    {31, "オール", CLEAR_FIRST}, {32, "クリア！", CLEAR_SECOND}, {33, "ボタンでスタート", ALONE}, {34, "フヤク", HEADING},
    {35, "オゼファ", HEADING}, {36, "ズミナ", HEADING}, {37, "デバッグ", OPTION}, {38, "オン", OPTION},
    {39, "オフ", OPTION}, {40, "カオス", HEADING},
};

// The ink rows of a full-height character at a size: words of one size are
// set on the same line, centred on these rows.
void line_rows(int size, int& top, int& bottom) {
    int l, r;
    ink_rows(text_mask(PGOTHIC, "国", size), top, bottom, l, r);
}

Canvas word_cell(const Word& w) {
    Canvas c(160, 32);
    const Place& p = w.place;
    for (int s = p.size; s >= 8; s--) {
        Canvas m = text_mask(PGOTHIC, w.text, s);
        int t, b, l, r;
        ink_rows(m, t, b, l, r);
        if (b < 0) return c;
        int ink_w = r - l + 1 + 2;   // with the rim
        if (ink_w > p.right - p.left && s > 8) continue;
        int x = p.align == LEFT ? p.left : p.align == RIGHT ? p.right - ink_w : (p.left + p.right - ink_w) / 2;
        int lt, lb;
        line_rows(s, lt, lb);
        letter(c, crop(m, l, 0, r - l + 1, m.h), x + 1, (32 - (lb - lt + 1)) / 2 - lt, hex(0xFFFFFF), hex(0xE8E8F0), 1, INK);
        return c;
    }
    return c;
}

Canvas title_logo() {
    Canvas c(480, 160);
    Canvas m = fitted("星巡☆まよいみち", 80, 440, 96);
    int x = (480 - m.w) / 2, y = (160 - m.h) / 2 - 8;
    // a comet tail behind the lettering
    for (int i = 0; i < 60; i++) {
        double t = i / 60.0;
        c.ellipse(40 + t * 400, 140 - std::sin(t * M_PI) * 30, 3 + t * 3, 2 + t * 2, mix(hex(0x705828), hex(0xFFF0A0), t));
    }
    star(c, 446, 110, 16, 6, hex(0xFFF4B0));
    letter(c, m, x + 3, y + 4, hex(0x301848), hex(0x301848), 4, hex(0x301848));   // drop shadow
    letter(c, m, x, y, hex(0xFFF4A0), hex(0xF08020), 3, hex(0x3A1E10));
    return c;
}

Canvas big_digit(int d) {
    Canvas c(32, 32);
    char s[2] = {char('0' + d), 0};
    Canvas m = fitted(s, 28, 13, 22);
    letter(c, m, 16 - m.w / 2 - (m.w & 1), (32 - m.h) / 2, hex(0xFFFFFF), hex(0xC8D8F0), 1, INK);
    return c;
}

// The small digits, 5 x 7, one character per pixel.
const char* SMALL_DIGITS[10] = {
    ".###.#...##..###.#.###..##...#.###.", "..#...##....#....#....#....#...###.", ".###.#...#....#..##..#...#....#####",
    ".###.#...#....#..##.....##...#.###.", "...#...##..#.#.#..#.#####...#....#.", "######....####.....#....##...#.###.",
    "..##..#...#....####.#...##...#.###.", "#####....#...#...#...#....#....#...", ".###.#...##...#.###.#...##...#.###.",
    ".###.#...##...#.####....#...#..##..",
};

Canvas small_digit(int d) {
    Canvas c(5, 7);
    for (int i = 0; i < 35; i++)
        if (SMALL_DIGITS[d][i] == '#') c.set(i % 5, i / 5, hex(0xFFFFFF));
    return c;
}

}  // namespace

bool make_words(const std::string& out) {
    Sheet words("word.bmp");
    for (const Word& w : WORDS) words.put(w.cell, word_cell(w));
    Sheet big("num0.bmp"), small("num1.bmp");
    for (int d = 0; d < 10; d++) big.put(d, big_digit(d)), small.put(d, small_digit(d));
    bool ok = words.save(out);
    ok = big.save(out) && ok;
    ok = small.save(out) && ok;
    return save_image(title_logo(), out, "title.bmp") && ok;
}
