// The text bars across the bottom of the screen: the editor's key help,
// the store good carried unpaid, and the sign under the player.
#include "game/state.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/sign_texts.h"

namespace {

// Lines of a bar: nullptr is no line, "" an empty line.
struct BarText {
    int key;   // the scene, or the carried class
    const char* lines[3];
};

// Scenes 5 and 6 show the help of 3 and 4; scenes without a row (10 to 14,
// 16) show the empty bar.
const BarText KEY_HELP[] = {
    {2, {"↑↓ボタン：項目の選択",
      "決定ボタン：項目の決定",
      ""}},
    {3, {"↑↓←→ボタン：カーソルの移動　決定ボタン：マップチップの貼り付け",
      "ジャンプボタン：マップチップの切り取り",
      "ポーズボタン：マップチップ選択画面へ"}},
    {4, {"↑↓←→ボタン：カーソルの移動　",
      "決定ボタン：マップチップのコピー",
      "ジャンプ・ポーズボタン：メインメニューへ"}},
    {7, {"↑↓←→ボタン：カーソルの移動　決定ボタン：オブジェの貼り付け",
      "ジャンプボタン：オブジェの切り取り",
      "ポーズボタン：オブジェ選択画面へ"}},
    {8, {"↑↓←→ボタン：カーソルの移動　",
      "決定ボタン：オブジェのコピー",
      "ジャンプ・ポーズボタン：メインメニューへ"}},
    {9, {"↑↓ボタン：アイテム使用回数の変更",
      "決定・ジャンプ・ポーズボタン：オブジェ配置画面へ",
      ""}},
    {15, {"↑↓←→ボタン：カーソルの移動",
      "決定ボタン：プレイヤー初期位置の決定",
      "ジャンプ・ポーズボタン：メインメニューへ"}},
    {17, {"↑↓ボタン：項目の選択",
      "←→ボタン：項目の内容の変更",
      "決定・ジャンプ・ポーズボタン：メインメニューへ"}},
};

// Line 1 is filled with the price.
const BarText GOODS[] = {
    {314, {"火の魔導書　%d円",
      "火の玉を前方に投射します",
      ""}},  // fire_book
    {315, {"水の魔導書　%d円",
      "大きな泡を前方に発生させます",
      ""}},  // water_book
    {316, {"風の魔導書　%d円",
      "上に乗る事ができる竜巻を発生させます",
      ""}},  // wind_book
    {317, {"土の魔導書　%d円",
      "ブロックを出したり消したりできます",
      "↓＋決定ボタン：斜め下にブロックを出す"}},  // earth_book
    {325, {"石ころ　%d円",
      "とりあえず投げてみましょう",
      ""}},  // stone
    {328, {"ボム単品　%d円",
      "ボムの所持数が１個増えます",
      ""}},  // bomb_single
    {329, {"ロープ単品　%d円",
      "ロープの所持数が１個増えます",
      ""}},  // rope_single
    {330, {"ボム三個セット　%d円",
      "ボムの所持数が３個増えます",
      ""}},  // bomb_set
    {331, {"ロープ三個セット　%d円",
      "ロープの所持数が３個増えます",
      ""}},  // rope_set
    {332, {"１アップ　%d円",
      "ライフが１つ増えます",
      ""}},  // one_up
    {333, {"霊力アップアイテム(大)　%d円",
      "パワーが１０ポイント回復します",
      ""}},  // power_up_large
    {336, {"点アイテム(大)　%d円",
      "経験点が３０ポイント増加します",
      ""}},  // point_item_large
    {338, {"ペトラのダウジングロッド　%d円",
      "木箱に隠された罠の種類が分かるようになります",
      ""}},  // dowsing_rod
    {339, {"ペトラのダウジングペンデュラム　%d円",
      "ダンジョンの出口の方向が分かるようになります",
      ""}},  // dowsing_pendulum
    {340, {"ヨミサの赤い薬　%d円",
      "ジャンプ力が上昇します",
      ""}},  // red_medicine
    {341, {"ヨミサの青い薬　%d円",
      "移動速度とハシゴを昇降する速度が上昇します",
      ""}},  // blue_medicine
    {342, {"ハルネの剣　%d円",
      "攻撃力が上昇します",
      ""}},  // sword
    {343, {"ハルネの盾　%d円",
      "前方から飛んできた弓矢などを防ぐことができます",
      ""}},  // shield
    {344, {"トキナのリボン　%d円",
      "落下時にジャンプボタンを押していると浮遊移動ができるようになります",
      ""}},  // ribbon
    {345, {"ミクモの帽子　%d円",
      "２段ジャンプができるようになります",
      ""}},  // hat
    {346, {"赤色のお守り　%d円",
      "落下してもダメージを受けなくなります",
      "気絶している時間が減少します"}},  // red_charm
    {347, {"青色のお守り　%d円",
      "床で滑らなくなります",
      "一部の攻撃をしたときの反動がなくなります"}},  // blue_charm
};

const BarText* find_text(const BarText* table, int n, int key) {
    for (int i = 0; i < n; i++)
        if (table[i].key == key) return &table[i];
    return nullptr;
}

unsigned white() {
    return PackColor(255, 255, 255);
}

// The translucent box, leaving the blending at 200 for the lines.
void bar(int d) {
    SetBlending(1, 100);
    SetDrawTint(255, 255, 255);
    DrawRectangle(0, 420 + d, 640, 476 + d, PackColor(5, 5, 5), 1);
    SetBlending(1, 200);
}

void line(int d, int i, const char* text) {
    if (text) DrawTextFormatted(36, 424 + d + 16 * i, white(), "%s", text);
}

void lines_of(int d, const char* const lines[3]) {
    for (int i = 0; i < 3; i++) line(d, i, lines[i]);
}

void key_help(const GameState& g) {
    if (g.scene < 2) return;
    bar(g.ed_help);
    int scene = g.scene == 5 || g.scene == 6 ? g.scene - 2 : g.scene;
    const BarText* t = find_text(KEY_HELP, sizeof KEY_HELP / sizeof KEY_HELP[0], scene);
    if (t) lines_of(g.ed_help, t->lines);
}

void store_good(const GameState& g) {
    int price = g.mycd[MC_HELD_PRICE];
    if (price < 1 || g.mycd[MC_LIFE] < 1) return;
    bar(0);
    const BarText* t = find_text(GOODS, sizeof GOODS / sizeof GOODS[0], g.mycd[MC_HELD]);
    if (!t) return;
    DrawTextFormatted(36, 424, white(), t->lines[0], price);
    line(0, 1, t->lines[1]);
    line(0, 2, t->lines[2]);
}

// One ability of the user map's lock digits: 0 allowed, 1 not allowed.
void ability(int label_x, const char* label, int digit_x, int digit) {
    static const char* const WORDS[] = {"可", "不可"};
    DrawTextFormatted(label_x, 456, white(), "%s", label);
    if (digit == 0 || digit == 1) DrawTextFormatted(digit_x, 456, white(), "%s", WORDS[digit]);
}

// The user-map signs name their settings record, -1600 - k for map k.
// Records 24 and up do not exist: such a sign shows the empty bar.
void user_map_sign(const GameState& g, int code) {
    int k = -code - 1600;
    if (k < 0 || k >= MD_MAPS) return;
    const int* md = g.m_d[k];
    static const char* const CHARACTERS[] = {"限定なし", "トキナ", "ヒルカ", "フヤク", "オゼファ", "ズミナ"};
    DrawTextFormatted(36, 424, white(), "☆Edit Stage%d☆", k + 1);
    DrawTextFormatted(36, 440, white(), "ライフ：%d　ボム：%d　ロープ：%d　霊力：%d　所持金：%d",
                      md[MD_INIT_LIFE], md[MD_INIT_BOMB], md[MD_INIT_ROPE], md[MD_INIT_POWER],
                      md[MD_INIT_MONEY]);
    DrawTextFormatted(36, 456, white(), "%s", "プレイキャラ：");
    int who = md[MD_PLAY_CHAR];
    if (who >= 0 && who <= 5) DrawTextFormatted(156, 456, white(), "%s", CHARACTERS[who]);
    int lock = md[MD_ABILITY_LOCK];
    ability(234, "ジャンプ：", 316, lock % 10);
    ability(366, "拾う投げる：", 468, lock / 10 % 10);
    ability(516, "つかまる：", 600, lock / 100 % 10);
}

void sign(const GameState& g) {
    int code = g.sign_code;
    if (code == 0 || g.mycd[MC_LIFE] < 1) return;
    bar(0);
    if (code <= -1600 && code >= -1699) {
        user_map_sign(g, code);
        return;
    }
    const char* lines[3];
    if (sign_lines(g, code, lines)) lines_of(0, lines);
}

}  // namespace

void draw_text_bars(GameState& g) {
    key_help(g);
    store_good(g);
    sign(g);
}
