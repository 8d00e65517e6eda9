// The number printer, the floor result panel and the options and records
// panels, read from the call log; then the two rooms' panels rendered in
// real frames.
#include "game/files.h"
#include "render/numbers.h"
#include "render/render.h"
#include "support/game_fixture.h"
#include "support/player_fixture.h"
#include <string>
#include <vector>

namespace {

// Each picture array gets its own base, and fresh fills the array with base + index, so a handle
// in the log shows which array and entry it came from (3405 is MyEGraph[5]) as long as an array
// stays below the next base. SOUND_POWER_UP is the handle that the banner test looks for in
// StartSound lines.
enum {
    CHIP = 1000, EG = 2000, NUM0 = 3000, WORD = 6000, ETAMA = 3100, VIREKA = 3200,
    MYD = 3300, MYE = 3400, FA1 = 3500, FA2 = 3600, FA3 = 3700, FA4 = 3800,
    MYT = 3900, MYH = 4000, MYF = 4100, MYO = 4200, MYZ = 4300, SOUND_POWER_UP = SOUND_BASE + SE_POWER_UP,
};
// These are the ChipGraph entries that the expected lines use for the clock colon, the separator
// between the floor value and the total, the dash in a floor number and the chaos mark.
const int COLON = CHIP + 22, SEP = CHIP + 23, DASH = CHIP + 99, CHAOS = CHIP + 111;

// Builds the exact line the headless backend logs for an unscaled, unrotated, unmirrored draw of
// handle h at (x, y), so that whole log lines can be compared as strings.
std::string rz(int x, int y, int h) {
    return "DrawImageRotoZoom " + std::to_string(x) + " " + std::to_string(y) +
           " scale=1.0000 angle=0.0000 h=" + std::to_string(h) + " mirror=0";
}

// Glyphs from x0 on a 16 px pitch; -1 is a kept place with no picture.
std::vector<std::string> glyphs(int x0, int y, const std::vector<int>& handles) {
    // A skipped -1 still uses up its place, so entry i always lands at x0 + 16i: {NUM0 + 1, -1,
    // NUM0 + 2} from 180 gives lines at 180 and 212.
    std::vector<std::string> out;
    for (size_t i = 0; i < handles.size(); i++)
        if (handles[i] >= 0) out.push_back(rz(x0 + 16 * (int)i, y, handles[i]));
    return out;
}

// '_' becomes -1, so "00:0_" gives NUM0, NUM0, COLON, NUM0, -1, and glyphs then leaves the fifth
// place empty.
std::vector<int> digits(const std::string& text) {   // "03:45" -> digit and colon handles
    std::vector<int> out;
    for (char c : text) out.push_back(c == ':' ? COLON : c == '_' ? -1 : NUM0 + (c - '0'));
    return out;
}

// The array size comes from the array type, so each graph array is filled to its full length
// without passing a count.
template <int N>
void number(int (&a)[N], int base) {
    for (int i = 0; i < N; i++) a[i] = base + i;
}

class Panels : public PlayerTest {
protected:
    // Every test starts on stage -990. Panels that need another room call fresh again with that
    // stage.
    void SetUp() override {
        PlayerTest::SetUp();
        fresh(-990);
    }
    // place resets the state, so the picture arrays must be filled afterwards. Setting every
    // s_down entry to -1 leaves the creatures row empty, because a negative first entry ends that
    // row.
    void fresh(int stage) {
        place(320.0, 384.0, stage);
        GameState& s = g();
        number(s.ChipGraph, CHIP), number(s.EGraph, EG), number(s.Num0Graph, NUM0);
        number(s.WGraph, WORD), number(s.EtamaGraph, ETAMA), number(s.VirekaGraph, VIREKA);
        number(s.MyDGraph, MYD), number(s.MyEGraph, MYE), number(s.Fa1Graph, FA1);
        number(s.Fa2Graph, FA2), number(s.Fa3Graph, FA3), number(s.Fa4Graph, FA4);
        number(s.MyTGraph, MYT), number(s.MyHGraph, MYH), number(s.MyFGraph, MYF);
        number(s.MyOGraph, MYO), number(s.MyZGraph, MYZ);
        for (int i = 0; i < OBJ_MAX; i++) s.s_down[i] = -1;
    }
    // Clears the log first, so only the calls made by this one draw of the result panel are
    // returned.
    std::vector<std::string> result_panel() {
        HeadlessLogClear();
        draw_result_panel(g());
        return HeadlessLog();
    }
    // The same as result_panel, but for the options and records panels.
    std::vector<std::string> panels() {
        HeadlessLogClear();
        draw_option_and_record_panels(g());
        return HeadlessLog();
    }
    // The lines at one height, from the first after the label at x 120.
    std::vector<std::string> row_at(int y, int label) {
        // A line counts when " <y> scale" appears in it. In an rz line the y value comes right
        // before " scale", so lines drawn at other heights, including the other rows of the panel,
        // are skipped.
        std::vector<std::string> out;
        bool in = false;
        for (const std::string& l : result_panel()) {
            // Lines drawn before the label are ignored. The label itself is not included in the
            // result.
            if (l == rz(120, y, WORD + label)) in = true;
            else if (in && l.find(" " + std::to_string(y) + " scale") != std::string::npos) out.push_back(l);
        }
        return out;
    }
};

// a is taken by value, so the left operand is left unchanged and the sum is a new vector.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each case prints into a fresh row that starts at x 180, y 112. print_plain keeps the digits
// below ten times top, so 12345 with top 1000 gives 2345. When the value reaches ten times top it
// prints every one of those places, zeros included: 10000000 with top 1000000 gives seven zeros.
// The clock reads the value as mmss after dropping everything above four digits, so 10345 becomes
// 03:45.
TEST_F(Panels, NumberPrinter) {
    struct Case {
        bool clock;
        int value, top;
        const char* want;   // digits from x0; '_' a place kept empty
    } cases[] = {
        {false, 0, 1000, "0"},
        {false, 7, 1000, "7"},
        {false, 105, 1000, "105"},
        {false, 1000, 1000, "1000"},
        {false, 12345, 1000, "2345"},
        {false, 12345678, 1000000, "2345678"},
        {false, 10000000, 1000000, "0000000"},
        {false, -5, 1000, "_"},   // no digit picture for a negative value
        {true, 0, 0, "00:00"},
        {true, 905, 0, "09:05"},
        {true, 5959, 0, "59:59"},
        {true, 10345, 0, "03:45"},
        {true, -5, 0, "00:0_"},
    };
    for (const Case& c : cases) {
        HeadlessLogClear();
        GlyphRow row = glyph_row(g().Num0Graph, 180, 112);
        if (c.clock) print_clock(row, c.value, COLON);
        else print_plain(row, c.value, c.top);
        std::vector<int> want = digits(c.want);
        EXPECT_EQ(HeadlessLog(), glyphs(180, 112, want)) << c.value;
        // count also includes a place that was left empty: -5 on the clock gives 5, the same as
        // the length of "00:0_".
        EXPECT_EQ(row.count, (int)want.size()) << c.value;
    }
}

// Only stages -1000 and -500 draw the dim box. The nearby stages -1001 and -499 draw nothing even
// at frame 500, when every row would already be showing.
TEST_F(Panels, ResultBoxOnlyInTheBetweenFloorRooms) {
    const std::vector<std::string> box = {"SetBlending 1 100", "SetDrawTint 255 255 255",
                                          "DrawRectangle 64 64 576 288 col=050505 fill=1", "SetBlending 0 255"};
    for (int stage : {-1001, -499, -1, 0, 5}) {
        fresh(stage);
        g().stage_time = 500;
        EXPECT_TRUE(result_panel().empty()) << stage;
    }
    for (int stage : {-1000, -500}) {
        fresh(stage);
        // Frame 19 comes before the first row starts at frame 20, so the log holds only the four
        // box calls.
        g().stage_time = 19;
        EXPECT_EQ(result_panel(), box) << stage;
    }
}

// Each row appears at its frame: floor 20, time 60, items 100, creatures 140, money 180.
TEST_F(Panels, RowsAppearOneByOne) {
    // Row r uses label WORD + labels[r] at x 120 and y 112 + 32r. Each start is tested on the
    // frame before it and on the frame itself.
    const int labels[] = {5, 7, 8, 9, 4}, starts[] = {20, 60, 100, 140, 180};
    for (int t : {0, 19, 20, 59, 60, 99, 100, 139, 140, 179, 180, 5000}) {
        g().stage_time = t;
        std::vector<std::string> log = result_panel();
        for (int r = 0; r < 5; r++) {
            bool shown = false;
            for (const std::string& l : log) shown = shown || l == rz(120, 112 + 32 * r, WORD + labels[r]);
            EXPECT_EQ(shown, t >= starts[r]) << "row " << r << " at frame " << t;
        }
    }
}

// The non-chaos cases fit world = (stage + 998) / 4 + 1 and floor = (stage + 998) % 4 + 1. For
// -992 that gives 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3. Stage -974 draws word 20 in place of the
// numbers. The chaos stages print the chaos mark and chaos_floor under top 1000, so 12345 becomes
// 2345. Word 6 follows at 180 + 16 × (places + 3), for example at 276 after three places.
TEST_F(Panels, FloorRow) {
    struct Case {
        int stage, chaos;
        std::vector<std::string> want;
    } cases[] = {
        {-998, 0, glyphs(180, 112, {NUM0 + 1, DASH, NUM0 + 1}) + std::vector<std::string>{rz(276, 112, WORD + 6)}},
        {-992, 0, glyphs(180, 112, {NUM0 + 2, DASH, NUM0 + 3}) + std::vector<std::string>{rz(276, 112, WORD + 6)}},
        {-975, 0, glyphs(180, 112, {NUM0 + 6, DASH, NUM0 + 4}) + std::vector<std::string>{rz(276, 112, WORD + 6)}},
        {-974, 0, {rz(190, 112, WORD + 20), rz(260, 112, WORD + 6)}},
        {-898, 12, glyphs(180, 112, {CHAOS, DASH, NUM0 + 1, NUM0 + 2}) + std::vector<std::string>{rz(292, 112, WORD + 6)}},
        {-1000, 0, glyphs(180, 112, {CHAOS, DASH, NUM0}) + std::vector<std::string>{rz(276, 112, WORD + 6)}},
        {-500, 12345, glyphs(180, 112, {CHAOS, DASH, NUM0 + 2, NUM0 + 3, NUM0 + 4, NUM0 + 5}) +
                          std::vector<std::string>{rz(324, 112, WORD + 6)}},
    };
    for (const Case& c : cases) {
        fresh(c.stage);
        // Frame 20 is the first frame on which the floor row is drawn.
        g().stage_time = 20;
        g().chaos_floor = c.chaos;
        EXPECT_EQ(row_at(112, 5), c.want) << c.stage;
    }
}

TEST_F(Panels, TimeAndMoneyRows) {
    // By frame 180 every row is drawn. The time row prints the floor clock, the separator and the
    // total clock. The money row prints the floor gold, the separator and the total under top
    // 1000000, so 12345678 shows as 2345678.
    g().stage_time = 180;
    g().time_floor = 905;
    g().time_total = 5959;
    g().gold_floor = 0;
    g().gold_total = 12345678;
    std::vector<int> time = digits("09:05");
    time.push_back(SEP);
    for (int h : digits("59:59")) time.push_back(h);
    EXPECT_EQ(row_at(144, 7), glyphs(180, 144, time));
    std::vector<int> money = digits("0");
    money.push_back(SEP);
    for (int h : digits("2345678")) money.push_back(h);
    EXPECT_EQ(row_at(240, 4), glyphs(180, 240, money));
}

TEST_F(Panels, ItemsAndCreaturesRows) {
    g().stage_time = 140;
    // The lists stop at their first empty entry: 0 among the items and -1 among the creatures.
    // Each creature takes a 12 px place whether or not it has a picture: 77 draws nothing, yet 15
    // still lands at 240. The items use places of different widths, as their x values show.
    const int got[] = {200, 999, 247, 293, 0, 5};
    for (int i = 0; i < 6; i++) g().s_get[i] = got[i];
    const int down[] = {0, 49, 55, 83, 77, 15, -1, 3};
    for (int i = 0; i < 8; i++) g().s_down[i] = down[i];
    EXPECT_EQ(row_at(176, 8), (std::vector<std::string>{rz(180, 176, CHIP + 5), rz(196, 176, CHIP + 107),
                                                         rz(204, 176, CHIP + 93)}));
    EXPECT_EQ(row_at(208, 9), (std::vector<std::string>{rz(180, 208, EG + 68), rz(192, 208, VIREKA + 4),
                                                         rz(204, 208, FA2 + 9), rz(216, 208, MYO + 9),
                                                         rz(240, 208, ETAMA + 4)}));
    g().s_get[0] = 0;
    g().s_down[0] = -1;
    EXPECT_TRUE(row_at(176, 8).empty()) << "an empty first entry ends the row";
    EXPECT_TRUE(row_at(208, 9).empty());
    // The lists are filled to OBJ_MAX with no end mark, so the loops must stop at the array bound.
    // The last creature lands at 180 + 12 × 499.
    for (int i = 0; i < OBJ_MAX; i++) g().s_get[i] = 232, g().s_down[i] = 52;
    EXPECT_EQ(row_at(176, 8).size(), (size_t)OBJ_MAX) << "a full list stops at its end";
    EXPECT_EQ(row_at(208, 9).back(), rz(180 + 12 * 499, 208, MYE + 5));
}

TEST_F(Panels, AllClearBannerBlinksAndSoundsOnce) {
    // The banner is drawn last, so the test compares the final four log lines.
    const std::vector<std::string> banner = {"SetDrawTint 255 255 0", rz(138, 272, WORD + 31),
                                             rz(265, 272, WORD + 32), "SetDrawTint 255 255 255"};
    struct Case {
        int stage, t;
        bool shown, sound;
    } cases[] = {
        {-974, 219, false, false}, {-974, 220, true, true},   {-974, 221, true, false},
        {-974, 239, true, false},  {-974, 240, false, false}, {-974, 259, false, false},
        {-974, 260, true, false},  {-975, 220, false, false}, {-974, 200, false, false},
    };
    for (const Case& c : cases) {
        fresh(c.stage);
        g().stage_time = c.t;
        std::vector<std::string> log = result_panel();
        // The min keeps the slice inside the log when fewer than four lines were drawn.
        std::vector<std::string> tail(log.end() - std::min<size_t>(log.size(), 4), log.end());
        EXPECT_EQ(tail == banner, c.shown) << c.stage << " at " << c.t;
        bool sound = false;
        // rfind with position 0 checks whether the line starts with the prefix, so the extra
        // fields after the handle do not matter.
        for (const std::string& l : log) sound = sound || l.rfind("StartSound h=" + std::to_string(SOUND_POWER_UP), 0) == 0;
        EXPECT_EQ(sound, c.sound) << c.stage << " at " << c.t;
    }
}

// ---- options and records panels

const std::vector<std::string> OPTIONS_BASE = {
    "SetBlending 1 100", "SetDrawTint 255 255 255", "DrawRectangle 64 64 576 288 col=050505 fill=1",
    "SetBlending 1 255", "SetDrawTint 255 255 0",
    rz(176, 80, WORD + 10), rz(272, 80, WORD + 15), rz(360, 80, WORD + 37),
    "SetBlending 1 100", "SetDrawTint 255 255 255",
    rz(176, 112, WORD + 11), rz(176, 144, WORD + 12), rz(176, 176, WORD + 13), rz(176, 208, WORD + 14),
    rz(272, 112, WORD + 16), rz(272, 144, WORD + 17), rz(360, 112, WORD + 38), rz(360, 144, WORD + 39),
    "SetBlending 1 255",
};

// The lit copies are drawn after OPTIONS_BASE, which ends by setting full blending. Difficulty k
// lights WORD + 11 + k at y 112 + 32k. Window 0 lights the upper row and window 1 the lower. Debug
// 1 lights the upper row and debug 0 the lower. Values outside those ranges light nothing.
TEST_F(Panels, OptionsPanelLightsTheCurrentChoices) {
    struct Case {
        int diff, window, debug;
        std::vector<std::string> lit;
    } cases[] = {
        {0, 1, 0, {rz(176, 112, WORD + 11), rz(272, 144, WORD + 17), rz(360, 144, WORD + 39)}},
        {3, 0, 1, {rz(176, 208, WORD + 14), rz(272, 112, WORD + 16), rz(360, 112, WORD + 38)}},
        {2, 5, 0, {rz(176, 176, WORD + 13), rz(360, 144, WORD + 39)}},
        {4, 2, 11, {}},
        {-1, -1, -1, {}},
    };
    for (const Case& c : cases) {
        fresh(STAGE_OPTIONS);
        g().cfig[CF_DIFFICULTY] = c.diff;
        g().cfig[CF_WINDOW] = c.window;
        g().cfig[CF_DEBUG] = c.debug;
        EXPECT_EQ(panels(), OPTIONS_BASE + c.lit) << c.diff << " " << c.window << " " << c.debug;
    }
    // Only STAGE_OPTIONS draws anything, whatever the settings are.
    for (int stage : {0, -3, -990, 5}) {
        fresh(stage);
        EXPECT_TRUE(panels().empty()) << stage;
    }
}

// word_board and word_cat are the WORD indices expected in the heading. numbers says whether the
// seven records are printed at all.
struct Records {
    int board, cat;
    int word_board, word_cat;   // -1: no word
    bool numbers;
};

// Builds the expected records panel. Records 0..3 sit in the left column with digits from x 180,
// and records 4..6 in the right column from x 400. Record 0 is a clock (10345 shows as 03:45). The
// others are printed plain under seven digits, so 12345678 shows as 2345678.
std::vector<std::string> records_panel_lines(const Records& r, const int values[7]) {
    std::vector<std::string> out = {"SetBlending 1 100", "SetDrawTint 255 255 255",
                                    "DrawRectangle 64 64 576 288 col=050505 fill=1",
                                    "SetBlending 1 255", "SetDrawTint 255 255 0", rz(126, 80, WORD + 18)};
    if (r.word_board >= 0) out.push_back(rz(226, 80, WORD + r.word_board));
    if (r.word_cat >= 0) out.push_back(rz(326, 80, WORD + r.word_cat));
    out.push_back("SetBlending 1 255");
    out.push_back("SetDrawTint 255 255 255");
    const int labels[] = {7, 23, 9, 4, 24, 25, 6}, label_x[] = {126, 126, 126, 126, 326, 326, 326};
    const int x0[] = {180, 180, 180, 180, 400, 400, 400}, ys[] = {112, 144, 176, 208, 112, 144, 176};
    for (int k = 0; k < 7; k++) {
        out.push_back(rz(label_x[k], ys[k], WORD + labels[k]));
        if (!r.numbers) continue;
        char text[16];
        if (k == 0) std::snprintf(text, sizeof text, "%02d:%02d", values[0] % 10000 / 100, values[0] % 100);
        else std::snprintf(text, sizeof text, "%d", values[k] % 10000000);
        out = out + glyphs(x0[k], ys[k], digits(text));
    }
    return out;
}

// In the cases, boards 6..8 have no heading word but still print numbers. Board 9, board -1,
// category 6 and category -1 print no numbers.
TEST_F(Panels, RecordsPanelForABoardAndCategory) {
    const Records cases[] = {
        {0, 0, 20, 19, true}, {1, 1, 21, 11, true}, {2, 2, 22, 12, true}, {3, 3, 34, 13, true},
        {4, 4, 35, 14, true}, {5, 5, 36, 40, true}, {6, 1, -1, 11, true}, {7, 2, -1, 12, true},
        {8, 5, -1, 40, true}, {9, 0, -1, 19, false}, {-1, 0, -1, 19, false}, {0, 6, 20, -1, false},
        {2, -1, 22, -1, false},
    };
    const int values[7] = {10345, 3, 12345678, 0, 1000, 7, 24};
    for (const Records& r : cases) {
        fresh(STAGE_RECORDS);
        for (int b = 0; b < SC_BOARDS; b++)
            for (int c = 0; c < SC_CATEGORIES; c++)
                for (int k = 0; k < 7; k++) *score_cell(g(), b, c, k) = values[k] + (b == r.board && c == r.cat ? 0 : 1);
        g().rec_board = r.board;
        g().rec_cat = r.cat;
        EXPECT_EQ(panels(), records_panel_lines(r, values)) << "board " << r.board << " category " << r.cat;
    }
}

// ---- the two rooms in real frames

class RoomFrames : public ::testing::Test {
protected:
    HeadlessGame game;
    // Enters a room and runs a few frames with the call log on.
    std::vector<std::string> enter(int stage) {
        EXPECT_EQ(game.start(), 0);
        HeadlessLogEnable(true);
        game.g->stage = stage;
        game.g->stage_time = 0;
        game.g->in_play = 1;
        game.step(0, 3);
        HeadlessLogClear();
        game.step(0, 1);
        std::vector<std::string> log = HeadlessLog();
        HeadlessLogEnable(false);
        return log;
    }
    static bool has(const std::vector<std::string>& log, const std::string& line) {
        for (const std::string& l : log)
            if (l == line) return true;
        return false;
    }
    // Yellow pixels (the headings' tint) in a rectangle of the frame.
    static int yellow_pixels(int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y < y2; y++)
            for (int x = x1; x < x2; x++) {
                uint32_t p = HeadlessReadPixel(x, y);
                if (((p >> 16) & 0xff) > 200 && ((p >> 8) & 0xff) > 200 && (p & 0xff) < 80) n++;
            }
        return n;
    }
};

TEST_F(RoomFrames, OptionsRoom) {
    std::vector<std::string> log = enter(STAGE_OPTIONS);
    const GameState& g = *game.g;
    EXPECT_TRUE(has(log, "DrawRectangle 64 64 576 288 col=050505 fill=1"));
    EXPECT_TRUE(has(log, rz(176, 80, g.WGraph[10])));
    // The lit difficulty choice sits 32 px lower for each step of the setting loaded at start,
    // from y 112 for the first choice.
    int lit_y = 112 + 32 * g.cfig[CF_DIFFICULTY];
    EXPECT_TRUE(has(log, rz(176, lit_y, g.WGraph[11 + g.cfig[CF_DIFFICULTY]])));
    // The frame is saved to a file before the pixel checks, and the test stops if saving fails.
    ASSERT_TRUE(HeadlessSavePng("/tmp/drawhud-options-room.png"));
    EXPECT_GT(yellow_pixels(100, 66, 400, 96), 200) << "the headings in yellow";
    EXPECT_EQ(yellow_pixels(100, 100, 400, 220), 0) << "the choices untinted";
}

TEST_F(RoomFrames, RecordsRoom) {
    std::vector<std::string> log = enter(STAGE_RECORDS);
    const GameState& g = *game.g;
    EXPECT_TRUE(has(log, rz(126, 80, g.WGraph[18])));
    EXPECT_TRUE(has(log, rz(126, 112, g.WGraph[7])));
    // In "mm:ss" printed from x 180, the colon takes the third 16 px place.
    EXPECT_TRUE(has(log, rz(180 + 16 * 2, 112, g.ChipGraph[22]))) << "the best time's colon";
    ASSERT_TRUE(HeadlessSavePng("/tmp/drawhud-records-room.png"));
    EXPECT_GT(yellow_pixels(40, 66, 400, 96), 200) << "the heading line in yellow";
    EXPECT_EQ(yellow_pixels(40, 100, 560, 220), 0);
}

// Standing on the difficulty lever shows its bar with the current choice.
TEST_F(RoomFrames, LeverTextInTheOptionsRoom) {
    enter(STAGE_OPTIONS);
    GameState& g = *game.g;
    // The scan keeps the last cell holding -401, the code that SignTexts shows drawing the
    // difficulty text.
    int lever_c = -1, lever_r = -1;
    for (int c = 0; c < MAP_W; c++)
        for (int r = 0; r < MAP_H; r++)
            if (g.map[c][r] == -401) lever_c = c, lever_r = r;
    ASSERT_GE(lever_c, 0) << "the options room has its difficulty lever";
    // Cells are 32 px apart. my_x0 and my_y0 are set together with my_x and my_y.
    g.my_x = g.my_x0 = 32.0 * lever_c;
    g.my_y = g.my_y0 = 32.0 * lever_r;
    g.cfig[CF_DIFFICULTY] = 1;
    HeadlessLogEnable(true);
    // Two frames are run with the log on so that the sign text under the player is drawn with
    // difficulty 1.
    game.step(0, 2);
    EXPECT_TRUE(has(HeadlessLog(), "DrawText 36 456 col=ffffff ＮＯＲＭＡＬ：普通の難易度です、多分きっと"));
    HeadlessLogEnable(false);
    ASSERT_TRUE(HeadlessSavePng("/tmp/drawhud-options-lever.png"));
}

}  // namespace

namespace {

// The forms of the between-floor rooms and both panels with record, setting and list
// values far outside their ranges: nothing is read out of range.
TEST_F(Panels, WildValuesStayInRange) {
    // Each extreme value is written into every list, record, setting and counter. The stage list
    // covers both sides of each boundary the panels test (-1000, -975/-974, -900, -500). Frame 220
    // reaches the banner and sound branch. The test has no expectations, so it passes as long as
    // no draw crashes. The log is cleared after each stage to keep it small.
    const int wild[] = {-2147483647 - 1, -1, 10, 2147483647};
    for (int v : wild) {
        fresh(-1000);
        for (int i = 0; i < OBJ_MAX; i++) g().s_get[i] = g().s_down[i] = v;
        for (int i = 0; i < SCOH_N; i++) g().scoh[i] = v;
        for (int i = 0; i < CFIG_N; i++) g().cfig[i] = v;
        g().time_floor = g().time_total = g().gold_floor = g().gold_total = g().chaos_floor = v;
        g().rec_board = g().rec_cat = v;
        g().stage_time = 220;
        for (int stage : {-1001, -1000, -999, -975, -974, -901, -900, -898, -500, -499, -2, -1, 0}) {
            g().stage = stage;
            draw_result_panel(g());
            draw_option_and_record_panels(g());
            HeadlessLogClear();
        }
    }
}

}  // namespace
