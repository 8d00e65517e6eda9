// The HUD, read from the call log. Every handle array gets its own number
// band, so a log line names the array and cell that was drawn.
#include "render/render.h"
#include "support/player_fixture.h"
#include <string>
#include <vector>

namespace {

// Base handles for each array: cell k is drawn as base + k, so a logged handle names both array
// and cell. Bands from NUM0 on are 100 wide, the width of_band reads; CHIP and EG span 1000, since
// cells such as CHIP + 107 are drawn.
enum {
    CHIP = 1000, EG = 2000, NUM0 = 3000, NUM1 = 3100, SH = 3200, HOKA = 3300, DOLL = 3400,
    MYD = 3500, MYE = 3600, FA1 = 3700, FA2 = 3800, FA3 = 3900, FA4 = 4000,
    MYT = 4100, MYH = 4200, MYF = 4300, MYO = 4400, MYZ = 4500,
};

// N comes from the array's type, so every cell of the array is numbered.
template <int N>
void number(int (&a)[N], int base) {
    for (int i = 0; i < N; i++) a[i] = base + i;
}

// Expected log text of a rotozoom draw at scale 1 with no mirror; the angle is passed as the
// four-decimal text the log prints.
std::string rz(int x, int y, int h, const char* angle = "0.0000") {
    return "DrawImageRotoZoom " + std::to_string(x) + " " + std::to_string(y) +
           " scale=1.0000 angle=" + angle + " h=" + std::to_string(h) + " mirror=0";
}

std::string img(int x, int y, int h) {
    return "DrawImage " + std::to_string(x) + " " + std::to_string(y) + " h=" + std::to_string(h);
}

class Hud : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        fresh();
    }
    // Called again at the top of each table case, so every case starts from the placed practice
    // room with all arrays renumbered.
    void fresh() {
        place(320.0, 384.0, STAGE_PRACTICE);
        GameState& s = g();
        number(s.ChipGraph, CHIP), number(s.EGraph, EG), number(s.Num0Graph, NUM0);
        number(s.Num1Graph, NUM1), number(s.ShGraph, SH), number(s.HokaGraph, HOKA);
        number(s.DollGraph, DOLL), number(s.MyDGraph, MYD), number(s.MyEGraph, MYE);
        number(s.Fa1Graph, FA1), number(s.Fa2Graph, FA2), number(s.Fa3Graph, FA3);
        number(s.Fa4Graph, FA4), number(s.MyTGraph, MYT), number(s.MyHGraph, MYH);
        number(s.MyFGraph, MYF), number(s.MyOGraph, MYO), number(s.MyZGraph, MYZ);
    }
    // Clearing first keeps only this call's lines.
    std::vector<std::string> drawn() {
        HeadlessLogClear();
        draw_hud(g());
        return HeadlessLog();
    }
    // Lines of images drawn with one array (handle band [lo, lo + 100)).
    std::vector<std::string> of_band(int lo) {
        std::vector<std::string> out;
        for (const std::string& l : drawn()) {
            size_t at = l.find("h=");
            if (at == std::string::npos) continue;
            int h = std::stoi(l.substr(at + 2));
            if (h >= lo && h < lo + 100) out.push_back(l);
        }
        return out;
    }
    // What is drawn after the frame of the carried-thing slot, before the equipment.
    std::vector<std::string> slot() {
        std::vector<std::string> log = drawn(), out;
        bool in = false;
        for (const std::string& l : log) {
            if (l == img(16, 32, CHIP + 39)) in = true;
            else if (in) out.push_back(l);
        }
        return out;
    }
};

// Whatever is skipped, blending and tint are still reset. The HUD draws only in play and at stage
// -1000 or above: -1001 gives just the two reset lines.
TEST_F(Hud, NotDrawnOutsideTheWorldButBlendAndTintReset) {
    const std::vector<std::string> reset = {"SetBlending 0 255", "SetDrawTint 255 255 255"};
    g().in_play = 0;
    EXPECT_EQ(drawn(), reset) << "title picture, editor";
    g().in_play = 1;
    g().stage = -1001;
    EXPECT_EQ(drawn(), reset) << "below the between-floor rooms";
    g().stage = -1000;
    EXPECT_GT(drawn().size(), reset.size());
}

// Six counters, each an icon with its digit 24 px to the right: icons at 32, 100, 168 and 236 (68
// apart), then 320 and 404 (84 apart). A zero count draws one 0; with nothing carried, chip 9
// follows the slot frame.
TEST_F(Hud, EmptyHandsAndZeroCountersInOrder) {
    for (int w : {MC_LIFE, MC_BOMBS, MC_ROPES, MC_POWER, MC_EXP, MC_MONEY}) g().mycd[w] = 0;
    g().mycd[MC_HELD] = 0;
    EXPECT_EQ(drawn(), (std::vector<std::string>{
                           "SetBlending 0 255", "SetDrawTint 255 255 255",
                           rz(32, 16, CHIP + 85), rz(56, 16, NUM0),
                           rz(100, 16, CHIP + 86), rz(124, 16, NUM0),
                           rz(168, 16, CHIP + 87), rz(192, 16, NUM0),
                           rz(236, 16, CHIP + 79), rz(260, 16, NUM0),
                           rz(320, 16, CHIP + 89), rz(344, 16, NUM0),
                           rz(404, 16, CHIP + 88), rz(428, 16, NUM0),
                           img(16, 32, CHIP + 39), img(16, 32, CHIP + 9),
                       }));
}

// Digits sit 16 px apart from the counter's first place. Negative counts draw 0; life keeps its
// last three digits (1234 shows 234), while money shows all ten of 2147483647.
TEST_F(Hud, CounterDigits) {
    struct Case {
        int word, value;
        std::vector<int> xs;       // digit places
        std::vector<int> digits;
    } cases[] = {
        {MC_LIFE, 7, {56}, {7}},
        {MC_LIFE, 0, {56}, {0}},
        {MC_LIFE, -3, {56}, {0}},
        {MC_LIFE, 1234, {56, 72, 88}, {2, 3, 4}},
        {MC_BOMBS, 25, {124, 140}, {2, 5}},
        {MC_ROPES, 10, {192, 208}, {1, 0}},
        {MC_POWER, 100, {260, 276, 292}, {1, 0, 0}},
        {MC_POWER, 999, {260, 276, 292}, {9, 9, 9}},
        {MC_EXP, 100, {344, 360, 376}, {1, 0, 0}},
        {MC_MONEY, -1, {428}, {0}},
        {MC_MONEY, 1000, {428, 444, 460, 476}, {1, 0, 0, 0}},
        {MC_MONEY, 999999, {428, 444, 460, 476, 492, 508}, {9, 9, 9, 9, 9, 9}},
        {MC_MONEY, 2147483647, {428, 444, 460, 476, 492, 508, 524, 540, 556, 572},
         {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}},
    };
    for (const Case& c : cases) {
        fresh();
        for (int w : {MC_LIFE, MC_BOMBS, MC_ROPES, MC_POWER, MC_EXP, MC_MONEY}) g().mycd[w] = 999;
        g().mycd[c.word] = c.value;
        std::vector<std::string> want, got;
        for (size_t k = 0; k < c.xs.size(); k++) want.push_back(rz(c.xs[k], 16, NUM0 + c.digits[k]));
        // the other rows draw their 9s from their own first place on
        int first = c.xs[0], last = c.word == MC_MONEY ? 588 : first + 48;
        for (const std::string& l : of_band(NUM0)) {
            // x is the first number after the command name.
            int x = std::stoi(l.substr(l.find(' ') + 1));
            if (x >= first && x < last) got.push_back(l);
        }
        EXPECT_EQ(got, want) << "word " << c.word << " value " << c.value;
    }
}

// The carried class picks the icon and its array. The lit bomb 328 shows the chip of bomb 320, 326
// is drawn turned by -0.7853 around the slot's centre (32, 48), and the character's shot is chip 9
// for character 0 and the unturned SH for 1; characters 3, 4, 7 and -1 show nothing.
TEST_F(Hud, CarriedThingIcon) {
    struct Case {
        int held, mychar;
        std::vector<std::string> icon;
    } cases[] = {
        {320, 0, {img(16, 32, CHIP + 11)}},   // the lit bomb still
        {328, 0, {img(16, 32, CHIP + 11)}},
        {308, 0, {img(16, 32, EG + 29)}},
        {310, 0, {img(16, 32, CHIP + 28)}},
        {311, 0, {img(16, 32, CHIP + 29)}},
        {314, 0, {img(16, 32, CHIP + 80)}},
        {317, 0, {img(16, 32, CHIP + 83)}},
        {318, 0, {img(16, 32, CHIP + 24)}},
        {319, 0, {img(16, 32, CHIP + 25)}},
        {324, 0, {img(16, 32, EG + 65)}},
        {325, 0, {img(16, 32, CHIP + 16)}},
        {326, 0, {rz(32, 48, CHIP + 18, "-0.7853")}},
        {329, 0, {img(16, 32, CHIP + 10)}},
        {330, 0, {img(16, 32, CHIP + 26)}},
        {331, 0, {img(16, 32, CHIP + 27)}},
        {332, 0, {img(16, 32, CHIP + 38)}},
        {333, 0, {img(16, 32, CHIP + 79)}},
        {336, 0, {img(16, 32, CHIP + 89)}},
        {338, 0, {img(16, 32, CHIP + 96)}},
        {339, 0, {img(16, 32, CHIP + 95)}},
        {340, 0, {img(16, 32, CHIP + 100)}},
        {347, 0, {img(16, 32, CHIP + 107)}},
        {348, 0, {img(16, 32, DOLL + 4)}},
        {349, 0, {img(16, 32, CHIP + 30)}},
        {351, 0, {img(16, 32, MYD + 5)}},
        {352, 0, {img(16, 32, MYE + 5)}},
        {354, 0, {img(16, 32, FA1 + 8)}},
        {357, 0, {img(16, 32, FA4 + 8)}},
        {380, 0, {img(16, 32, MYT + 8)}},
        {382, 0, {img(16, 32, MYF + 8)}},
        {384, 0, {img(16, 32, MYZ + 8)}},
        // anything else shows the character's own shot
        {0, 0, {img(16, 32, CHIP + 9)}},
        {0, 1, {rz(32, 48, SH)}},
        {350, 2, {rz(32, 48, HOKA + 4)}},
        {353, 3, {}},
        {0, 4, {}},
        {0, 7, {}},
        {0, -1, {}},
        {385, 0, {img(16, 32, CHIP + 9)}},
    };
    for (const Case& c : cases) {
        fresh();
        g().mycd[MC_HELD] = c.held;
        g().mychar = c.mychar;
        EXPECT_EQ(slot(), c.icon) << "held " << c.held << " character " << c.mychar;
    }
}

// Held class 314 carries a use count: a count of 0 or less draws nothing; otherwise up to three
// small digits are drawn 5 px apart from (40, 56), so 1234 shows 234.
TEST_F(Hud, UseCountInSmallDigits) {
    struct Case {
        int uses;
        std::vector<std::string> want;
    } cases[] = {
        {0, {}},
        {-4, {}},
        {5, {rz(40, 56, NUM1 + 5)}},
        {12, {rz(40, 56, NUM1 + 1), rz(45, 56, NUM1 + 2)}},
        {100, {rz(40, 56, NUM1 + 1), rz(45, 56, NUM1), rz(50, 56, NUM1)}},
        {1234, {rz(40, 56, NUM1 + 2), rz(45, 56, NUM1 + 3), rz(50, 56, NUM1 + 4)}},
    };
    for (const Case& c : cases) {
        fresh();
        g().mycd[MC_HELD] = 314;
        g().mycd[MC_HELD_USES] = c.uses;
        EXPECT_EQ(of_band(NUM1), c.want) << c.uses;
    }
}

// Newest first on a 12 px pitch; unknown entries leave their place empty.
TEST_F(Hud, EquipmentRow) {
    const int eq[] = {240, 238, 0, 999, 247, 237, 248, -1, 239, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 246};
    for (int i = 0; i < MYEQ_N; i++) g().myeq[i] = eq[i];
    std::vector<std::string> log = drawn();
    // The row is the last five lines, so the carried-thing icon is the line just before it.
    std::vector<std::string> row(log.end() - 5, log.end());
    EXPECT_EQ(row, (std::vector<std::string>{img(48, 32, CHIP + 100), img(60, 32, CHIP + 96),
                                             img(96, 32, CHIP + 107), img(144, 32, CHIP + 95),
                                             img(276, 32, CHIP + 106)}));
    EXPECT_EQ(log[log.size() - 6], img(16, 32, CHIP + 9)) << "the slot comes before the row";
}

}  // namespace
