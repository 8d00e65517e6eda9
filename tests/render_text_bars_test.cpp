// The text bars: the editor's key help, the store good carried unpaid and
// the sign under the player, read from the call log.
#include "render/render.h"
#include "support/player_fixture.h"
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The bar at height d and its lines (nullptr: no line).
Lines bar(int d, std::initializer_list<const char*> lines) {
    // A bar at offset d is a dim rectangle from y 420 + d to 476 + d, with line i drawn at 424 + d
    // + 16i. With d = -416 that gives a rectangle from 4 to 60. nullptr keeps its slot but draws
    // nothing, while "" still logs a DrawText with empty text.
    Lines out = {"SetBlending 1 100", "SetDrawTint 255 255 255",
                 "DrawRectangle 0 " + std::to_string(420 + d) + " 640 " + std::to_string(476 + d) + " col=050505 fill=1",
                 "SetBlending 1 200"};
    int i = 0;
    for (const char* l : lines) {
        if (l) out.push_back("DrawText 36 " + std::to_string(424 + d + 16 * i) + " col=ffffff " + l);
        i++;
    }
    return out;
}

// The same concatenation as in the panels tests, used to chain the bars in drawing order.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Life starts at 3 because, as the last tests show, a player with zero or negative life gets
// neither the store good bar nor the sign bar.
class TextBars : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        fresh();
    }
    void fresh() {
        place(320.0, 384.0, STAGE_TITLE);
        g().mycd[MC_LIFE] = 3;
    }
    Lines drawn() {
        HeadlessLogClear();
        draw_text_bars(g());
        return HeadlessLog();
    }
};

TEST_F(TextBars, NothingInPlainPlay) {
    // A plain play state draws no bar, and neither does the pause scene.
    EXPECT_TRUE(drawn().empty());
    g().scene = SCENE_PAUSE;
    EXPECT_TRUE(drawn().empty());
}

TEST_F(TextBars, KeyHelpByScene) {
    const char* const MOVE_PASTE = "↑↓←→ボタン：カーソルの移動　決定ボタン：マップチップの貼り付け";
    const char* const MOVE = "↑↓←→ボタン：カーソルの移動　";
    const char* const TO_MENU = "ジャンプ・ポーズボタン：メインメニューへ";
    struct Case {
        int scene, ed_help;
        Lines want;
    } cases[] = {
        {2, 0, bar(0, {"↑↓ボタン：項目の選択", "決定ボタン：項目の決定", ""})},
        {3, 0, bar(0, {MOVE_PASTE, "ジャンプボタン：マップチップの切り取り", "ポーズボタン：マップチップ選択画面へ"})},
        {5, -416, bar(-416, {MOVE_PASTE, "ジャンプボタン：マップチップの切り取り", "ポーズボタン：マップチップ選択画面へ"})},
        {4, 0, bar(0, {MOVE, "決定ボタン：マップチップのコピー", TO_MENU})},
        {6, 0, bar(0, {MOVE, "決定ボタン：マップチップのコピー", TO_MENU})},
        {7, 0, bar(0, {"↑↓←→ボタン：カーソルの移動　決定ボタン：オブジェの貼り付け", "ジャンプボタン：オブジェの切り取り",
                       "ポーズボタン：オブジェ選択画面へ"})},
        {8, 0, bar(0, {MOVE, "決定ボタン：オブジェのコピー", TO_MENU})},
        {9, 0, bar(0, {"↑↓ボタン：アイテム使用回数の変更", "決定・ジャンプ・ポーズボタン：オブジェ配置画面へ", ""})},
        {15, -416, bar(-416, {"↑↓←→ボタン：カーソルの移動", "決定ボタン：プレイヤー初期位置の決定", TO_MENU})},
        {17, 0, bar(0, {"↑↓ボタン：項目の選択", "←→ボタン：項目の内容の変更", "決定・ジャンプ・ポーズボタン：メインメニューへ"})},
        {10, 0, bar(0, {})},
        {16, -416, bar(-416, {})},
        {99, 0, bar(0, {})},
    };
    // ed_help moves the whole bar: -416 lifts it to the top of the screen. in_play is cleared
    // before each case. Scenes without help (10, 16, 99) still draw the empty bar.
    for (const Case& c : cases) {
        fresh();
        g().scene = c.scene;
        g().ed_help = c.ed_help;
        g().in_play = 0;
        EXPECT_EQ(drawn(), c.want) << "scene " << c.scene;
    }
    // the low bar stands at y 4..60, its lines at 8, 24 and 40
    EXPECT_EQ(bar(-416, {"a", "b", "c"})[2], "DrawRectangle 0 4 640 60 col=050505 fill=1");
    EXPECT_EQ(bar(-416, {"a", "b", "c"})[6], "DrawText 36 40 col=ffffff c");
}

TEST_F(TextBars, StoreGoodWithItsPrice) {
    struct Case {
        int held, price, life;
        Lines want;
    } cases[] = {
        {314, 300, 3, bar(0, {"火の魔導書　300円", "火の玉を前方に投射します", ""})},
        {317, 1, 1, bar(0, {"土の魔導書　1円", "ブロックを出したり消したりできます", "↓＋決定ボタン：斜め下にブロックを出す"})},
        {333, 2500, 3, bar(0, {"霊力アップアイテム(大)　2500円", "パワーが１０ポイント回復します", ""})},
        {339, 9000, 3, bar(0, {"ペトラのダウジングペンデュラム　9000円", "ダンジョンの出口の方向が分かるようになります", ""})},
        {347, 15000, 3, bar(0, {"青色のお守り　15000円", "床で滑らなくなります", "一部の攻撃をしたときの反動がなくなります"})},
        {318, 50, 3, bar(0, {})},    // a priced thing without a text
        {314, 0, 3, {}},
        {314, -20, 3, {}},
        {314, 300, 0, {}},
    };
    // A price of zero or less, or a life of 0, draws nothing at all. A priced good without text
    // (318) still draws the empty bar. The first line is the name followed by the price in 円.
    for (const Case& c : cases) {
        fresh();
        g().mycd[MC_HELD] = c.held;
        g().mycd[MC_HELD_PRICE] = c.price;
        g().mycd[MC_LIFE] = c.life;
        EXPECT_EQ(drawn(), c.want) << c.held << " at " << c.price;
    }
}

TEST_F(TextBars, SignTexts) {
    const char* const CLOSED = "☆Closed☆";
    struct Case {
        int code;
        int cfig0, cfig1;
        int right, left;   // map codes beside the player
        Lines want;
    } cases[] = {
        {-401, 0, 0, 0, 0, bar(0, {"ランダムに生成されるダンジョンの難易度を変更できます", "イージーからルナティックの順番で難しくなります",
                                    "ＥＡＳＹ：アクションゲームに慣れていない方向けです"})},
        {-401, 3, 0, 0, 0, bar(0, {"ランダムに生成されるダンジョンの難易度を変更できます", "イージーからルナティックの順番で難しくなります",
                                    "ＬＵＮＡＴＩＣ：誰にも向かない"})},
        {-401, 4, 0, 0, 0, bar(0, {"ランダムに生成されるダンジョンの難易度を変更できます", "イージーからルナティックの順番で難しくなります"})},
        {-401, -1, 0, 0, 0, bar(0, {"ランダムに生成されるダンジョンの難易度を変更できます", "イージーからルナティックの順番で難しくなります"})},
        {-402, 0, 1, 0, 0, bar(0, {"ウィンドウモードかフルスクリーンモードか選択できます", "変更した設定は次回ゲーム起動時に反映されます",
                                    "フルスクリーンモードで起動します"})},
        {-402, 0, 2, 0, 0, bar(0, {"ウィンドウモードかフルスクリーンモードか選択できます", "変更した設定は次回ゲーム起動時に反映されます"})},
        {-403, 0, 0, 0, 0, bar(0, {"デバッグモードを使用するか選択できます", "キーボードのＰキーでマップを再生成できる他様々な効果があります",
                                    "スコア等への記録がされなくなります"})},
        {-1001, 0, 0, 0, 0, bar(0, {"『星巡☆まよいみち』へようこそ！", "↑：出口　→：色々", "初めての方は下段右奥にどうぞ"})},
        {-1010, 0, 0, 0, 0, bar(0, {"☆Game Start☆", "メインとなるステージを最初からプレイするモードです"})},
        {-1022, 0, 0, -532, 0, bar(0, {"☆Shortcut Stage4☆", "水のステージへのショートカットです", ""})},
        {-1022, 0, 0, 0, -532, bar(0, {CLOSED, "開放条件：各難易度で一度でも水のステージに到達する", ""})},
        {-1022, 0, 0, -531, 0, bar(0, {CLOSED, "開放条件：各難易度で一度でも水のステージに到達する", ""})},
        {-1029, 0, 0, -539, 0, bar(0, {"☆Chaos Start☆", "無限に続くカオスなステージです", "能力の初期値は固定、データはスコアにのみ記録されます"})},
        {-1030, 0, 0, 0, -540, bar(0, {"☆Map Edit☆", "地形やキャラクターを自由に配置してマップを作ることができます", "マップは２４個まで保存できます"})},
        {-1030, 0, 0, -540, 0, bar(0, {CLOSED, "開放条件：カオスステージを２４面までクリアする", "又は、１０００回以上ゲームオーバーになる"})},
        {-1031, 0, 0, 0, 0, bar(0, {CLOSED, "使用可能条件：難易度ルナティックで全てのステージをクリアする", ""})},
        {-1040, 0, 0, 0, -550, bar(0, {"☆Extra Start☆", "やめときな！気がふれるぜ？", ""})},
        {-1040, 0, 0, 0, 0, bar(0, {CLOSED, "工事中です", ""})},
        {-1052, 0, 0, 0, 0, bar(0, {"☆エスズの出張神社☆", "お賽銭：賽銭箱の前で↓キー お供え物：賽銭箱の上に何か置く",
                                     "お賽銭やお供え物をすればきっといいことがあるはずです！"})},
        {-1101, 0, 0, 0, 0, bar(0, {"練習ステージへようこそ！", "←→：左右移動", "１又はｚキー：決定ボタン　２又はｘキー：ジャンプボタン"})},
        {-1102, 0, 0, 0, 0, bar(0, {"高さが１の段差はジャンプボタンで越えることができます", "", ""})},
        {-1212, 0, 0, 0, 0, bar(0, {"→の出口からタイトル画面に戻ります", "", ""})},
        {-301, 0, 0, 0, 0, bar(0, {"全員のベストスコアです", "", ""})},
        {-309, 0, 0, 0, 0, bar(0, {"ウェツナのベストスコアです", "", ""})},
        {-310, 0, 0, 0, 0, bar(0, {})},
        {-404, 0, 0, 0, 0, bar(0, {})},
        {-1500, 0, 0, 0, 0, bar(0, {})},
        {-1700, 0, 0, 0, 0, bar(0, {})},
    };
    // right and left are the map codes placed beside the player's cell. Door signs open only with
    // their matching code on one particular side: -1022 needs -532 on the right, -1030 needs -540
    // on the left. The same code on the other side, or a code next to it, gives the closed text.
    // Difficulty 4 and -1, or window 2, drop the third line altogether instead of leaving it
    // empty.
    for (const Case& c : cases) {
        fresh();
        g().sign_code = c.code;
        g().cfig[CF_DIFFICULTY] = c.cfig0;
        g().cfig[CF_WINDOW] = c.cfig1;
        g().map[g().my_cx + 1][g().my_cy] = c.right;
        g().map[g().my_cx - 1][g().my_cy] = c.left;
        EXPECT_EQ(drawn(), c.want) << "code " << c.code;
    }
}

// A sign at the map's edge looks outside the grid: it reads as no door.
TEST_F(TextBars, DoorTestAtTheMapEdge) {
    // With the player at the right edge, the cell to the right is off the grid, so the door reads
    // as closed. On the next sign the player is at column 0, where the left cell is off the grid.
    g().sign_code = -1020;
    g().my_cx = MAP_W - 1;
    g().my_cy = 5;
    EXPECT_EQ(drawn(), bar(0, {"☆Closed☆", "開放条件：各難易度で一度でも森のステージに到達する", ""}));
    g().sign_code = -1030;
    g().my_cx = 0;
    // Index 5 is the second text line, after the four lines of the bar itself and the first text
    // line.
    EXPECT_EQ(drawn()[5], "DrawText 36 440 col=ffffff 開放条件：カオスステージを２４面までクリアする");
}

// Builds the expected user-map sign. Each label is drawn at a fixed x, and its value goes at its
// own x only when that value is not nullptr.
Lines edit_sign(int stage, const char* numbers, const char* who, const char* jump, const char* carry, const char* hang) {
    Lines out = bar(0, {}) + Lines{"DrawText 36 424 col=ffffff ☆Edit Stage" + std::to_string(stage) + "☆",
                                   std::string("DrawText 36 440 col=ffffff ") + numbers,
                                   "DrawText 36 456 col=ffffff プレイキャラ："};
    if (who) out.push_back(std::string("DrawText 156 456 col=ffffff ") + who);
    out.push_back("DrawText 234 456 col=ffffff ジャンプ：");
    if (jump) out.push_back(std::string("DrawText 316 456 col=ffffff ") + jump);
    out.push_back("DrawText 366 456 col=ffffff 拾う投げる：");
    if (carry) out.push_back(std::string("DrawText 468 456 col=ffffff ") + carry);
    out.push_back("DrawText 516 456 col=ffffff つかまる：");
    if (hang) out.push_back(std::string("DrawText 600 456 col=ffffff ") + hang);
    return out;
}

TEST_F(TextBars, UserMapSigns) {
    struct Case {
        int code, play_char, lock;
        Lines want;
    } cases[] = {
        {-1605, 2, 10, edit_sign(6, "ライフ：4　ボム：5　ロープ：6　霊力：8　所持金：7", "ヒルカ", "可", "不可", "可")},
        {-1600, 0, 111, edit_sign(1, "ライフ：4　ボム：5　ロープ：6　霊力：8　所持金：7", "限定なし", "不可", "不可", "不可")},
        {-1623, 5, 209, edit_sign(24, "ライフ：4　ボム：5　ロープ：6　霊力：8　所持金：7", "ズミナ", nullptr, "可", nullptr)},
        {-1601, 6, -1, edit_sign(2, "ライフ：4　ボム：5　ロープ：6　霊力：8　所持金：7", nullptr, nullptr, "可", "可")},
        {-1610, -1, 0, edit_sign(11, "ライフ：4　ボム：5　ロープ：6　霊力：8　所持金：7", nullptr, "可", "可", "可")},
        // records 24 and up do not exist: the empty bar
        {-1624, 1, 0, bar(0, {})},
        {-1699, 1, 0, bar(0, {})},
    };
    // Code -1600 - k reads map k and shows stage k + 1. Every map gets the same values, so the
    // case does not depend on which map index is read. For non-negative locks the cases fit one
    // decimal digit per ability, hundreds for jump, tens for carry and ones for hang: 0 shows 可, 1
    // shows 不可 and any other digit shows nothing, so 209 gives nothing, 可, nothing. Play
    // characters 6 and -1 show no name.
    for (const Case& c : cases) {
        fresh();
        for (int k = 0; k < MD_MAPS; k++) {
            g().m_d[k][MD_INIT_LIFE] = 4;
            g().m_d[k][MD_INIT_BOMB] = 5;
            g().m_d[k][MD_INIT_ROPE] = 6;
            g().m_d[k][MD_INIT_MONEY] = 7;
            g().m_d[k][MD_INIT_POWER] = 8;
            g().m_d[k][MD_PLAY_CHAR] = c.play_char;
            g().m_d[k][MD_ABILITY_LOCK] = c.lock;
        }
        g().sign_code = c.code;
        EXPECT_EQ(drawn(), c.want) << c.code;
    }
}

TEST_F(TextBars, BarsInOrderAndNoneForTheDead) {
    g().scene = 17;
    g().mycd[MC_HELD] = 325;
    g().mycd[MC_HELD_PRICE] = 10;
    g().sign_code = -1051;
    const Lines good = bar(0, {"石ころ　10円", "とりあえず投げてみましょう", ""});
    const Lines store = bar(0, {"☆デコラの雑貨屋☆", "購入する：商品を拾って決定ボタン", "購入をやめる：商品を拾って↓＋決定ボタン"});
    const Lines help = bar(0, {"↑↓ボタン：項目の選択", "←→ボタン：項目の内容の変更", "決定・ジャンプ・ポーズボタン：メインメニューへ"});
    // The bars are drawn in the order key help, carried good, sign, each with its own prefix.
    EXPECT_EQ(drawn(), help + good + store);
    g().mycd[MC_LIFE] = 0;
    // Life 0 drops the good bar and the sign bar but keeps the key help. With life -2 in scene 0,
    // nothing is drawn.
    EXPECT_EQ(drawn(), help) << "a dead player sees neither the good nor the sign";
    g().mycd[MC_LIFE] = -2;
    g().scene = 0;
    EXPECT_TRUE(drawn().empty());
}

}  // namespace

namespace {

// Every sign code with settings and user-map values far outside their
// ranges, at both map edges: each draws one bar and reads nothing out of range.
TEST_F(TextBars, EverySignCodeWithWildValues) {
    const int wild[] = {-2147483647 - 1, -1, 4, 2147483647};
    for (int v : wild) {
        for (int i = 0; i < CFIG_N; i++) g().cfig[i] = v;
        for (int k = 0; k < MD_MAPS; k++)
            for (int i = 0; i < MD_N; i++) g().m_d[k][i] = v;
        // Negative values put the player in the corner at column 0, row 0, and the others in the
        // opposite corner, so the door checks look past both edges of the map.
        g().my_cx = v < 0 ? 0 : MAP_W - 1;
        g().my_cy = v < 0 ? 0 : MAP_H - 1;
        for (int code = -1800; code <= -250; code++) {
            g().sign_code = code;
            Lines log = drawn();
            // Every code in -1800..-250 must draw at least the four prefix lines of a bar, with
            // its rectangle at the default height.
            ASSERT_GE(log.size(), 4u) << code;
            EXPECT_EQ(log[2], "DrawRectangle 0 420 640 476 col=050505 fill=1") << code;
        }
    }
}

}  // namespace
