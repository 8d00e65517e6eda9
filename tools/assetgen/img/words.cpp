// word.bmp (the word pictures, lettered with the Debian Gothic font), the
// title logo, and the large and small digits.
#include "draw.h"
#include "parts.h"
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace {

const char* FONT_PATH = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// The coverage of a line of text at a point size, as an alpha mask.
Canvas text_mask(const char* text, int size) {
    TTF_Font* font = TTF_OpenFont(FONT_PATH, size);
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
        Canvas m = text_mask(text, s);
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

enum Align { LEFT_LABEL, CENTRE, RIGHT, LEFT };

struct Word {
    int cell;
    const char* text;
    Align align;
};

const Word WORDS[] = {
    {0, "GAME OVER", CENTRE}, {4, "所持金", LEFT_LABEL}, {5, "フロア", LEFT_LABEL}, {6, "階", LEFT_LABEL},
    {7, "タイム", LEFT_LABEL}, {8, "アイテム", LEFT_LABEL}, {9, "モンスター", LEFT_LABEL}, {10, "難易度", LEFT_LABEL},
    {11, "イージー", CENTRE}, {12, "ノーマル", CENTRE}, {13, "ハード", CENTRE}, {14, "ルナティック", CENTRE},
    {15, "画面モード", LEFT_LABEL}, {16, "ウィンドウ", CENTRE}, {17, "フルスクリーン", CENTRE}, {18, "記録", LEFT_LABEL},
    {19, "全難易度", LEFT_LABEL}, {20, "すべて", LEFT_LABEL}, {21, "トキナ", LEFT_LABEL}, {22, "ヒルカ", LEFT_LABEL},
    {23, "救出", LEFT_LABEL}, {24, "プレイ回数", LEFT_LABEL}, {25, "倒れた回数", LEFT_LABEL}, {26, "PAUSE", CENTRE},
    {27, "ポーズボタン", RIGHT}, {28, "決定ボタン", RIGHT}, {29, "あきらめる", LEFT}, {30, "ゲームにもどる", LEFT},
    {31, "オール", CENTRE}, {32, "クリア！", CENTRE}, {33, "ボタンでスタート", CENTRE}, {34, "フヤク", LEFT_LABEL},
    {35, "オゼファ", LEFT_LABEL}, {36, "ズミナ", LEFT_LABEL}, {37, "デバッグ", LEFT_LABEL}, {38, "オン", CENTRE},
    {39, "オフ", CENTRE}, {40, "カオス", LEFT_LABEL},
};

Canvas word_cell(const Word& w) {
    Canvas c(160, 32);
    int max_w = w.align == LEFT_LABEL ? 106 : 152;
    Canvas m = fitted(w.text, 24, max_w, 24);
    if (m.w == 0) return c;
    int x = w.align == CENTRE ? (160 - m.w) / 2 : w.align == RIGHT ? 156 - m.w : 3;
    letter(c, m, x, (32 - m.h) / 2, hex(0xFFFFFF), hex(0xE8E8F0), 1, INK);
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
