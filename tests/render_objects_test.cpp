// The objects drawn: the loop (window, slot order, count, hurt blink), the
// enemy, character and item layers by class, the per-object tail, the glow
// pass and the exit arrows, read from the call log with numbered image
// handles; then real frames rendered with the game's pictures, a mirrored
// sprite checked pixel by pixel and a room with one of every class checked
// against a stored picture. Set UPDATE_PICTURES=1 to write the stored
// picture again after a change of the pictures.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "render/render.h"
#include "support/game_fixture.h"
#include "support/pictures.h"
#include "support/player_fixture.h"

namespace {

// Handles: ChipGraph 1000 + i, EGraph 2000 + i, EtcGraph 3000 + i,
// MyTGraph 4000 + i, Num1Graph 5000 + i, and the sheets below from 10000 on,
// 100 apart.
enum {
    // Each sheet gets a block of 100 handles, so a handle in a log line names both the sheet and
    // the cell. For example, h=10608 is MyHGraph cell 8 and h=2070 is EGraph cell 70.
    H_MYD = 10000, H_MYE = 10100, H_FA1 = 10200, H_FA2 = 10300, H_FA3 = 10400,
    H_FA4 = 10500, H_MYH = 10600, H_MYF = 10700, H_MYO = 10800, H_MYZ = 10900,
    H_ETAMA = 11000, H_DOLL = 11100, H_VIREKA = 11200, H_BAKU = 11300,
    H_KEMURI = 11400, H_HARETU = 11500, H_TATU = 11600, H_HOKA = 11700,
    H_SH = 11800, H_MAHOU = 11900,
};

// Fills every element with base + i, so a base of 2000 gives arr[3] == 2003. N comes from the
// array's type, so the whole array is always numbered and no size is passed.
template <int N>
void number(int (&arr)[N], int base) {
    for (int i = 0; i < N; i++) arr[i] = base + i;
}

// The object's point in the tests: world (200.5, 150.7) with the camera at
// (320, 240), so the corner is (184, 134) and the centre (200, 150).
const double OX = 200.5, OY = 150.7;
// The slot the single-object cases put their object into.
const int SLOT = 20;

// Builds the handle suffix that ends every expected draw line.
std::string h(int handle) { return " h=" + std::to_string(handle); }
// Expected line for an unrotated draw at the object's corner, which is (200, 150) minus 16 on each
// axis.
std::string corner(int handle) { return "DrawImage 184 134" + h(handle); }
// The same corner draw, with the mirrored draw call the code uses when the object is flipped.
std::string mirrored(int handle) { return "DrawImageMirrored 184 134" + h(handle); }
// Expected rotated and scaled draw at a centre point. Scale and angle are passed as text because
// the log prints them with four decimals, and the mirror flag is always 0 in these expectations.
std::string roto(int x, int y, const char* scale, const char* angle, int handle) {
    return "DrawImageRotoZoom " + std::to_string(x) + " " + std::to_string(y) + " scale=" + scale +
           " angle=" + angle + h(handle) + " mirror=0";
}
// A rotated draw at the object's centre (200, 150), with scale 1 and angle 0 unless a case gives
// others.
std::string centred(int handle, const char* scale = "1.0000", const char* angle = "0.0000") {
    return roto(200, 150, scale, angle, handle);
}

// One object as a case sets it.
struct Obj {
    // Aggregate order matters: the case tables write {cls, t, ang, sub, mode, hp, spx, spy}. put
    // maps these to eclass, etime, eang, the EC_SUB/EC_MODE/EC_HP conditions and esp_x/esp_y.
    int cls, t, ang, sub, mode, hp;
    double spx, spy;
};

// Runs draw_objects and draw_glows_and_arrows on a hand-built state and compares the headless call
// log as text.
class ObjDraw : public PlayerTest {
protected:
    // The base setup must run first, so that reset can overwrite its pictures and camera with
    // known handles.
    void SetUp() override {
        PlayerTest::SetUp();
        reset();
    }
    // A fresh record with named pictures and the camera at (320, 240).
    void reset() {
        // Puts the player at (320, 384), the position the exit-arrow cases count on.
        place(320.0, 384.0, 1);
        GameState& s = g();
        s.in_play = 0;
        s.cam_x = 320.0;
        s.cam_y = 240.0;
        number(s.ChipGraph, 1000);
        number(s.EGraph, 2000);
        number(s.EtcGraph, 3000);
        number(s.MyTGraph, 4000);
        number(s.Num1Graph, 5000);
        number(s.MyDGraph, H_MYD);
        number(s.MyEGraph, H_MYE);
        number(s.Fa1Graph, H_FA1);
        number(s.Fa2Graph, H_FA2);
        number(s.Fa3Graph, H_FA3);
        number(s.Fa4Graph, H_FA4);
        number(s.MyHGraph, H_MYH);
        number(s.MyFGraph, H_MYF);
        number(s.MyOGraph, H_MYO);
        number(s.MyZGraph, H_MYZ);
        number(s.EtamaGraph, H_ETAMA);
        number(s.DollGraph, H_DOLL);
        number(s.VirekaGraph, H_VIREKA);
        number(s.BakuGraph, H_BAKU);
        number(s.KemuriGraph, H_KEMURI);
        number(s.HaretuGraph, H_HARETU);
        number(s.TatumakiGraph, H_TATU);
        number(s.HokaGraph, H_HOKA);
        number(s.ShGraph, H_SH);
        // MahouGraph is a single handle, not an array, so it is assigned rather than numbered.
        s.MahouGraph = H_MAHOU;
    }
    // Marks the slot live and writes only the fields an Obj carries. Conditions such as EC_HURT,
    // EC_PRICE and EC_FROZEN, and the esize fields, keep whatever they held, so tests set those
    // after put.
    void put(int slot, const Obj& o, double x = OX, double y = OY) {
        GameState& s = g();
        s.esw[slot] = 1;
        s.eclass[slot] = o.cls;
        s.e_x[slot] = x;
        s.e_y[slot] = y;
        s.etime[slot] = o.t;
        s.eang[slot] = o.ang;
        s.econd[slot][EC_SUB] = o.sub;
        s.econd[slot][EC_MODE] = o.mode;
        s.econd[slot][EC_HP] = o.hp;
        s.esp_x[slot] = o.spx;
        s.esp_y[slot] = o.spy;
    }
    // The log lines of one draw_objects call; draws only unless all is set.
    std::string drawn(bool all = false) {
        HeadlessLogClear();
        draw_objects(g());
        std::string out;
        for (const std::string& l : HeadlessLog()) {
            if (!all && l.compare(0, 4, "Draw") != 0) continue;
            out += (out.empty() ? "" : "; ") + l;
        }
        return out;
    }
    // Re-runs reset before placing the object, so handles and camera are back to known values for
    // each case.
    std::string drawn_one(const Obj& o) {
        reset();
        put(SLOT, o);
        return drawn();
    }
    // Checks each case on its own and prints the inputs of any that fails, since one table covers
    // many classes.
    void expect_table(const std::vector<std::pair<Obj, std::string>>& cases) {
        for (const auto& c : cases)
            EXPECT_EQ(drawn_one(c.first), c.second)
                << "class " << c.first.cls << " etime " << c.first.t << " eang " << c.first.ang
                << " sub " << c.first.sub << " mode " << c.first.mode;
    }
};

// Expectations by class, etime, eang and sub. For example, class 0 at etime 65 draws EGraph cell
// 70 (h=2070) at the corner, eang 2 draws it mirrored, and eang 1 or 3 draws nothing. Classes 15,
// 17 and 18 draw EtamaGraph cells, class 49 is tested apart, and classes 19 and 48 draw nothing.
TEST_F(ObjDraw, EnemyLayerByClass) {
    std::vector<std::pair<Obj, std::string>> cases = {
        {{0, 65, 0, 0, 0, 0, 0, 0}, corner(2070)},
        {{0, 65, 2, 0, 0, 0, 0, 0}, mirrored(2070)},
        {{0, 65, 1, 0, 0, 0, 0, 0}, ""},
        {{0, 65, 3, 0, 0, 0, 0, 0}, ""},
        {{1, 119, 0, 0, 0, 0, 0, 0}, corner(2003)},
        {{2, 30, 0, 0, 0, 0, 0, 0}, centred(2009, "1.0000", "3.1410")},
        {{2, 30, 2, 1, 0, 0, 0, 0}, corner(2009)},
        {{2, 30, 0, 2, 0, 0, 0, 0}, ""},
        {{3, 90, 2, 0, 0, 0, 0, 0}, corner(2075)},
        {{4, 99, 2, 0, 0, 0, 0, 0}, corner(2014)},
        {{4, 45, 2, 1, 0, 0, 0, 0}, mirrored(2019)},
        {{4, 45, 1, 1, 0, 0, 0, 0}, ""},
        {{4, 45, 0, 7, 0, 0, 0, 0}, ""},
        {{5, 0, 3, 0, 0, 0, 0, 0}, corner(2078)},
        {{5, 15, 0, 1, 0, 0, 0, 0}, corner(2081)},
        {{6, 13, 0, 0, 0, 0, 0, 0}, corner(2023)},
        {{7, 30, 0, 0, 0, 0, 0.5, 0}, corner(2025)},
        {{7, 30, 2, 0, 0, 0, -0.6, 0}, mirrored(2026)},
        {{8, 0, 0, 0, 0, 0, 0.51, 0}, corner(2030)},
        {{8, 30, 0, 0, 0, 0, -0.5, 0}, corner(2029)},
        {{9, 79, 2, 0, 0, 0, 0, 0}, mirrored(2035)},
        {{9, 79, 1, 0, 0, 0, 0, 0}, ""},
        {{10, 20, 0, 0, 0, 0, 0, 0}, corner(2037)},
        {{11, 40, 2, 0, 0, 0, 0, 0}, centred(2042, "1.5000")},
        {{12, 60, 0, 0, 0, 0, 0, 0}, centred(2047, "1.5000")},
        {{13, 20, 0, 0, 0, 0, 0, 0}, centred(2049)},
        {{13, 20, 0, 0, 0, 0, 0, -0.1}, centred(2049, "1.0000", "3.1410")},
        {{14, 0, 0, 0, 0, 0, 0, 0}, corner(2052)},
        {{16, 40, 2, 0, 0, 0, 0, 0}, mirrored(2058)},
        {{15, 20, 0, 0, 0, 0, 0, 0}, centred(H_ETAMA + 4)},
        {{15, 40, 1, 0, 0, 0, 0, 0}, centred(H_ETAMA + 8)},
        {{17, 60, 2, 0, 0, 0, 0, 0}, centred(H_ETAMA + 9)},
        {{18, 0, 3, 0, 0, 0, 0, 0}, centred(H_ETAMA + 0)},
        {{18, 0, 7, 0, 0, 0, 0, 0}, centred(H_ETAMA + 3)},
        {{19, 0, 0, 0, 0, 0, 0, 0}, ""},
        {{48, 0, 0, 0, 0, 0, 0, 0}, ""},
        // A cell before the start of its array draws nothing.
        {{1, -40, 0, 0, 0, 0, 0, 0}, ""},
        {{0, -40, 0, 0, 0, 0, 0, 0}, corner(2067)},
        {{15, -20, 3, 0, 0, 0, 0, 0}, ""},
    };
    // Each row is checked independently through drawn_one.
    expect_table(cases);
}

// Class 308 and class 108 flash, while class 8 does not. At etime 3 or 5 the body is drawn a
// second time with blend mode 2 at 100. At etime 299 the cell has moved to 2029, and by etime 303
// the flash is over.
TEST_F(ObjDraw, HopperBombFlashesUntilItGoesOff) {
    // The normal draw, preceded by the blend reset each object gets.
    std::string plain = "SetBlending 0 255; " + corner(2028);
    // The first yellow tint call after the body; the log is cut here so later tail calls do not
    // enter the comparison.
    std::string tail = "; SetDrawTint 255 255 0";
    struct Case { int cls, t, ang; std::string expect; } cases[] = {
        {308, 0, 0, plain + tail},
        {308, 3, 0, plain + "; SetBlending 2 100; " + corner(2028) + "; SetBlending 0 255" + tail},
        {108, 5, 2, "SetBlending 0 255; " + mirrored(2028) + "; SetBlending 2 100; " + mirrored(2028) +
                        "; SetBlending 0 255" + tail},
        {308, 299, 0, "SetBlending 0 255; " + corner(2029) + "; SetBlending 2 100; " + corner(2029) +
                          "; SetBlending 0 255" + tail},
        {308, 303, 0, plain + tail},
        {8, 3, 0, plain + tail},
    };
    for (const Case& c : cases) {
        reset();
        put(SLOT, {c.cls, c.t, c.ang, 0, 0, 0, 0, 0});
        std::string all = drawn(true);
        // Keeps the log up to and including the yellow tint line.
        std::string head = all.substr(0, all.find(tail) + tail.size());
        EXPECT_EQ(head, "SetDrawTint 255 255 255; " + c.expect) << c.cls << " at " << c.t;
    }
}

// Checks the circle drawn under the boss body, the body's cell by etime and speed, and how the
// frozen and hurt conditions act on the boss.
TEST_F(ObjDraw, FinalBossCircleAndBody) {
    // At etime 0 the circle is MahouGraph at scale 2.5 under blend mode 2 at 200, followed by a
    // blend reset before the body.
    std::string circle = "SetBlending 2 200; " + roto(200, 150, "2.5000", "0.0000", H_MAHOU) + "; SetBlending 0 255; ";
    reset();
    put(SLOT, {49, 0, 0, 0, 0, 0, 0, 0});
    // rfind from position 0 returning 0 means the whole log starts with this text.
    EXPECT_EQ(drawn(true).rfind("SetDrawTint 255 255 255; SetBlending 0 255; " + circle + centred(H_VIREKA), 0), 0u);
    // Body cell by etime with no speed: 0 before frame 20, 4 at 20, 12 from 60 to 79, and back to
    // 0 at 80. At etime 5 the sign of spx picks cell 3 or cell 2.
    struct Case { int t; double spx; int cell; } cases[] = {
        {19, 0, 0}, {20, 0, 4}, {60, 0, 12}, {79, 0, 12}, {80, 0, 0}, {5, 0.1, 3}, {5, -0.1, 2},
    };
    for (const Case& c : cases) {
        std::string d = drawn_one({49, c.t, 1, 0, 0, 0, c.spx, 0});
        EXPECT_NE(d.find("; " + centred(H_VIREKA + c.cell)), std::string::npos) << c.t << " " << d;
    }
    // At 90 frames the circle is at its widest and turned a full 360 degrees.
    EXPECT_NE(drawn_one({49, 90, 0, 0, 0, 0, 0, 0}).find(roto(200, 150, "3.0000", "6.2820", H_MAHOU)),
              std::string::npos);
    // Before its first frame the body's cell lies outside the sheet.
    EXPECT_EQ(drawn_one({49, -20, 0, 0, 0, 0, 0, 0}), roto(200, 150, "2.3290", "-1.3960", H_MAHOU));
    // Never covered by the ice; the hurt blink hides circle and body.
    reset();
    put(SLOT, {49, 0, 0, 0, 0, 0, 0, 0});
    g().econd[SLOT][EC_FROZEN] = 5;
    // 1064 is the frozen overlay handle (ChipGraph 64), as the frozen cases further down show; a
    // frozen boss still gets no overlay.
    EXPECT_EQ(drawn().find(std::to_string(1064)), std::string::npos);
    g().econd[SLOT][EC_HURT] = 4;
    // A hurt value of 4 leaves the log with no draw lines at all.
    EXPECT_EQ(drawn(), "");
}

// In scenes 2 and 5, class 17 gets arrows 1074 and 1075 and class 18 with eang 1 gets 1076 and
// 1077, both before the body. Class 15 never gets arrows. Each put reuses SLOT without a reset,
// which is why eang is given every time.
TEST_F(ObjDraw, EditorArrowsOfThePatrollers) {
    for (int scene : {0, 1, 2, 5}) {
        bool ed = scene >= 2;
        reset();
        g().scene = scene;
        put(SLOT, {17, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(drawn(), (ed ? centred(1074) + "; " + centred(1075) + "; " : "") + centred(H_ETAMA + 3));
        put(SLOT, {18, 0, 1, 0, 0, 0, 0, 0});
        EXPECT_EQ(drawn(), (ed ? centred(1076) + "; " + centred(1077) + "; " : "") + centred(H_ETAMA + 6));
        put(SLOT, {15, 0, 1, 0, 0, 0, 0, 0});
        EXPECT_EQ(drawn(), centred(H_ETAMA + 6));
    }
}

TEST_F(ObjDraw, CharacterLayerByClass) {
    // Stars at (184, 118), 16 px above the corner, using EGraph cell 4.
    std::string stars0 = "DrawImage 184 118 h=2004";
    // Character classes follow the same eang rules as enemies. A class with a hundreds digit, such
    // as 151 or 354, takes the knocked-down pose from EtcGraph, with stars only while EC_HP is
    // above 0. Class 80 with a mode of 88 or 89 draws at a fixed point that does not depend on the
    // object.
    std::vector<std::pair<Obj, std::string>> cases = {
        {{51, 20, 0, 0, 0, 30, 0, 0}, corner(H_MYD + 5)},
        {{51, 20, 1, 0, 0, 30, 0, 0}, ""},
        {{52, 79, 2, 0, 0, 5, 0, 0}, mirrored(H_MYE + 7)},
        {{54, 15, 0, 0, 0, 2, 0, 0}, corner(H_FA1 + 9)},
        {{55, 30, 2, 0, 0, 2, 0, 0}, mirrored(H_FA2 + 10)},
        {{56, 45, 0, 0, 0, 2, 0, 0}, corner(H_FA3 + 11)},
        {{57, 60, 0, 0, 0, 2, 0, 0}, corner(H_FA4 + 8)},
        {{81, 0, 0, 0, 0, 5, 0, 0}, corner(H_MYH + 8)},
        {{82, 15, 0, 0, 0, 5, 0, 0}, corner(H_MYF + 9)},
        {{83, 15, 2, 0, 0, 5, 0, 0}, mirrored(H_MYO + 9)},
        {{84, 15, 3, 0, 0, 5, 0, 0}, ""},
        {{80, 15, 0, 0, 0, 5, 0, 0}, corner(4009)},
        {{80, 15, 3, 0, 0, 5, 0, 0}, ""},
        {{80, 21, 2, 0, 87, 5, 0, 0}, corner(4003)},
        {{80, 21, 2, 0, 88, 5, 0, 0}, "DrawImage 304 368 h=4014"},
        {{80, 21, 0, 0, 89, 5, 0, 0}, "DrawImage 304 368 h=4014"},
        // Knocked down and lying: the pose, stars while hit points remain.
        {{151, 0, 0, 0, 0, 0, 0, 0}, corner(3019)},
        {{351, 0, 2, 0, 30, 0, 0, 0}, mirrored(3019)},
        {{152, 0, 0, 0, 0, 1, 0, 0}, corner(3023) + "; " + stars0},
        {{354, 20, 0, 0, 0, 1, 0, 0}, corner(3007) + "; DrawImage 184 118 h=2005"},
        {{154, 20, 0, 0, 0, 1, 0, 0}, corner(3007) + "; DrawImage 184 118 h=2005"},
        {{155, 0, 0, 0, 0, 0, 0, 0}, corner(3006)},
        {{356, 0, 0, 0, 0, 0, 0, 0}, corner(3005)},
        {{157, 0, 0, 0, 0, 0, 0, 0}, corner(3004)},
        {{380, 0, 0, 0, 0, 0, 0, 0}, corner(3003)},
        {{181, 0, 0, 0, 0, 0, 0, 0}, corner(3011)},
        {{382, 0, 0, 0, 0, 0, 0, 0}, corner(3015)},
        {{183, 0, 0, 0, 0, 0, 0, 0}, corner(3027)},
        {{384, 0, 1, 0, 0, 2, 0, 0}, stars0},
        // Stars over any knocked-down thing of the bands, with a picture or not.
        {{199, 60, 0, 0, 0, 3, 0, 0}, "DrawImage 184 118 h=2007"},
        {{251, 0, 0, 0, 0, 3, 0, 0}, ""},
        // The marker icon, by the mode's tens digit, while hit points remain.
        {{51, 0, 0, 0, 30, 30, 0, 0}, corner(H_MYD + 4) + "; " + roto(204, 138, "1.0000", "0.0000", 1041)},
        {{51, 30, 0, 0, 51, 30, 0, 0}, corner(H_MYD + 5) + "; " + roto(204, 138, "1.0000", "0.3490", 1044)},
        {{52, 0, 1, 0, 20, 5, 0, 0}, roto(204, 138, "1.0000", "0.0000", 1037)},
        {{51, 0, 0, 0, 1, 30, 0, 0}, corner(H_MYD + 4)},
        {{151, 0, 0, 0, 30, 0, 0, 0}, corner(3019)},
        {{325, 0, 0, 0, 120, 1, 0, 0}, roto(204, 138, "1.0000", "0.0000", 1037) + "; " + corner(1016)},
    };
    expect_table(cases);
}

// Characters are drawn whatever their hurt value. An enemy (class 0) hides its body for hurt
// values 3, 5, 9 and 29, but its price tag (1031) stays.
TEST_F(ObjDraw, CharactersDoNotBlinkWhenHurt) {
    // Mode 20 gives the marker 1037 at (204, 138), drawn after the body.
    put(SLOT, {54, 0, 0, 0, 20, 2, 0, 0});
    g().econd[SLOT][EC_HURT] = 29;
    EXPECT_EQ(drawn(), corner(H_FA1 + 8) + "; " + roto(204, 138, "1.0000", "0.0000", 1037));
    // The same slot is reused, so EC_HURT still holds 29 until the loops set it.
    put(SLOT, {0, 0, 0, 0, 0, 1, 0, 0});
    g().econd[SLOT][EC_PRICE] = 500;
    for (int hurt : {3, 5, 9, 29}) {
        g().econd[SLOT][EC_HURT] = hurt;
        EXPECT_EQ(drawn(), corner(1031)) << hurt;
    }
    // Hurt values 0, 2, 6, 26, 30 and -3 fall in the visible half of the blink, so body 2068 is
    // drawn before the tag.
    for (int hurt : {0, 2, 6, 26, 30, -3}) {
        g().econd[SLOT][EC_HURT] = hurt;
        EXPECT_EQ(drawn(), corner(2068) + "; " + corner(1031)) << hurt;
    }
}

// Item expectations by class. Class 320 blinks with etime: 0, 9, 120, 121 and 126 show 1012, while
// 10, 123 and -5 show 1011. Some classes are rotated by their speed: class 126 with esp_y -2 turns
// to -1.5708. Classes 600, 595 and -7 draw nothing on this layer.
TEST_F(ObjDraw, ItemLayerByClass) {
    std::vector<std::pair<Obj, std::string>> cases = {
        {{200, 0, 2, 0, 0, 0, 0, 0}, corner(1005)},  {{300, 0, 0, 0, 0, 0, 0, 0}, corner(1005)},
        {{201, 0, 0, 0, 0, 0, 0, 0}, corner(1015)},  {{302, 0, 0, 0, 0, 0, 0, 0}, corner(1021)},
        {{203, 0, 0, 0, 0, 0, 0, 0}, corner(1020)},  {{304, 0, 0, 0, 0, 0, 0, 0}, corner(1006)},
        {{110, 0, 0, 0, 0, 0, 0, 0}, corner(1028)},  {{311, 0, 0, 0, 0, 0, 0, 0}, corner(1029)},
        {{210, 0, 0, 0, 0, 0, 0, 0}, ""},            {{114, 0, 0, 0, 0, 0, 0, 0}, corner(1080)},
        {{315, 0, 0, 0, 0, 0, 0, 0}, corner(1081)},  {{116, 0, 0, 0, 0, 0, 0, 0}, corner(1082)},
        {{317, 0, 0, 0, 0, 0, 0, 0}, corner(1083)},  {{118, 0, 0, 0, 0, 0, 0, 0}, corner(1024)},
        {{319, 0, 0, 0, 0, 0, 0, 0}, corner(1025)},
        {{320, 0, 0, 0, 0, 0, 0, 0}, corner(1012)},  {{320, 9, 0, 0, 0, 0, 0, 0}, corner(1012)},
        {{120, 10, 0, 0, 0, 0, 0, 0}, corner(1011)}, {{320, 120, 0, 0, 0, 0, 0, 0}, corner(1012)},
        {{320, 121, 0, 0, 0, 0, 0, 0}, corner(1012)}, {{320, 123, 0, 0, 0, 0, 0, 0}, corner(1011)},
        {{320, 126, 0, 0, 0, 0, 0, 0}, corner(1012)}, {{320, -5, 0, 0, 0, 0, 0, 0}, corner(1011)},
        {{121, 0, 0, 0, 0, 0, 0, 0}, corner(1010)},  {{321, 0, 0, 0, 0, 0, 0, 0}, ""},
        {{324, 999, 0, 0, 0, 0, 0, 0}, corner(2064)}, {{125, 0, 0, 0, 0, 0, 0, 0}, corner(1016)},
        {{126, 0, 0, 0, 0, 0, 0, -2}, centred(1018, "1.0000", "-1.5708")},
        {{128, 0, 0, 0, 0, 0, 0, 0}, corner(1011)},  {{228, 0, 0, 0, 0, 0, 0, 0}, corner(1011)},
        {{329, 0, 0, 0, 0, 0, 0, 0}, centred(1010, "1.0000", "1.5705")},
        {{230, 0, 0, 0, 0, 0, 0, 0}, corner(1026)},  {{131, 0, 0, 0, 0, 0, 0, 0}, corner(1027)},
        {{332, 0, 0, 0, 0, 0, 0, 0}, corner(1038)},  {{233, 0, 0, 0, 0, 0, 0, 0}, centred(H_HOKA + 5)},
        {{134, 0, 0, 0, 0, 0, 0, 0}, centred(H_HOKA + 6)}, {{335, 0, 0, 0, 0, 0, 0, 0}, centred(H_HOKA + 7)},
        {{236, 0, 0, 0, 0, 0, 0, 0}, centred(1089)},  {{290, 0, 0, 0, 0, 0, 0, 0}, centred(1090)},
        {{293, 0, 0, 0, 0, 0, 0, 0}, centred(1093)},  {{238, 0, 0, 0, 0, 0, 0, 0}, centred(1096)},
        {{339, 0, 0, 0, 0, 0, 0, 0}, centred(1095)},  {{140, 0, 0, 0, 0, 0, 0, 0}, centred(1100)},
        {{243, 0, 0, 0, 0, 0, 0, 0}, centred(1103)},  {{347, 0, 0, 0, 0, 0, 0, 0}, centred(1107)},
        {{348, 40, 0, 0, 0, 0, 0, 0}, corner(H_DOLL + 6)}, {{148, 40, 2, 0, 0, 0, 0, 0}, mirrored(H_DOLL + 6)},
        {{348, 40, 1, 0, 0, 0, 0, 0}, ""},            {{149, 0, 0, 0, 0, 0, 0, 0}, corner(1030)},
        {{405, 35, 0, 0, 0, 0, 0, 0}, centred(H_TATU + 3)}, {{416, 0, 0, 0, 0, 0, 0, 0}, centred(1055)},
        {{407, 0, 0, 0, 0, 0, 0, 0}, centred(1113)}, {{418, 0, 0, 0, 0, 0, 0, 0}, centred(1114)},
        {{451, 0, 0, 0, 0, 0, 0, 0}, centred(1058)}, {{456, 0, 0, 0, 0, 0, 0, 0}, ""},
        {{483, 0, 0, 0, 0, 0, 0, 0}, centred(1062)}, {{501, 0, 0, 0, 0, 0, 0, 0}, corner(1008)},
        {{502, 0, 0, 0, 0, 0, 0, 0}, centred(1008, "1.0000", "3.1410")},
        {{503, 0, 0, 0, 0, 0, 0, 0}, centred(1008, "1.0000", "1.5705")},
        {{504, 0, 0, 0, 0, 0, 0, 0}, centred(1008, "1.0000", "4.7115")},
        {{509, 0, 0, 0, 0, 0, 0, 0}, centred(1054, "1.0000", "3.1410")},
        {{510, 0, 0, 0, 0, 0, 0, 0}, centred(1054)},
        {{511, 0, 0, 0, 0, 0, 0, 0}, centred(1054, "1.0000", "1.5705")},
        {{512, 0, 0, 0, 0, 0, 0, 0}, centred(1054, "1.0000", "4.7115")},
        {{539, 0, 0, 0, 0, 0, 0, 0}, centred(1056)}, {{540, 19, 0, 0, 0, 0, 0, 0}, centred(H_BAKU + 3)},
        {{550, 10, 0, 0, 0, 0, 0, 0}, centred(1009, "1.0000", "1.3960")},
        {{551, 0, 0, 0, 0, 0, 0, 0}, centred(H_SH + 0)},
        {{552, 45, 0, 0, 0, 0, 0, 0}, centred(H_HOKA + 4, "1.0000", "6.2820")},
        {{553, 0, 0, 0, 0, 0, -1, 0}, centred(1084, "1.0000", "3.1416")},
        {{554, 10, 0, 0, 0, 0, 1.5, 0}, centred(H_HARETU + 0, "0.5000", "0.5235")},
        {{561, 0, 0, 0, 0, 0, 0, 0}, centred(H_SH + 1)},
        {{562, 0, 0, 0, 0, 0, 1, 0}, centred(H_SH + 2, "1.0000", "1.5705")},
        {{590, 0, 0, 0, 0, 0, 0, 0}, corner(1007)},  {{600, 0, 0, 0, 0, 0, 0, 0}, ""},
        {{595, 0, 0, 0, 0, 0, 0, 0}, ""},            {{-7, 0, 0, 0, 0, 0, 0, 0}, ""},
    };
    expect_table(cases);
}

// Beams draw a part of a 32 x 32 picture sized from esize. For class 505 with esize_x 5, the width
// is 2 * 5 = 10, taken from source x 32 - 10 = 22. Class 506 is mirrored and shifted to 184 + 22 =
// 206. Classes 507 and 508 do the same vertically with height 2 * esize_y. A size of 0 gives width
// 0, and esize_y 16 gives the full 32.
TEST_F(ObjDraw, BeamsShowTheTipOfThePicture) {
    struct Case { int cls, sx, sy; std::string expect; } cases[] = {
        {505, 5, 10, "DrawImagePart 184 134 22 0 10 32 h=1047 mirror=0"},
        {506, 5, 10, "DrawImagePart 206 134 22 0 10 32 h=1047 mirror=1"},
        {507, 10, 3, "DrawImagePart 184 134 0 26 32 6 h=1049 mirror=0"},
        {508, 10, 3, "DrawImagePart 184 160 0 0 32 6 h=1048 mirror=0"},
        {505, 0, 10, "DrawImagePart 184 134 32 0 0 32 h=1047 mirror=0"},
        {508, 10, 16, "DrawImagePart 184 134 0 0 32 32 h=1048 mirror=0"},
    };
    for (const Case& c : cases) {
        reset();
        put(SLOT, {c.cls, 0, 0, 0, 0, 0, 0, 0});
        g().esize_x[SLOT] = c.sx;
        g().esize_y[SLOT] = c.sy;
        EXPECT_EQ(drawn(), c.expect) << c.cls;
    }
}

// The body is 1058 for classes 451 and 452 and 1062 from class 480 on. Marks follow the body only
// in scene 2, and class 480 has none.
TEST_F(ObjDraw, DirectionMarksOnlyInTheEditor) {
    struct Case { int cls; std::string marks; } cases[] = {
        {451, centred(1074) + "; " + centred(1075)}, {452, centred(1076) + "; " + centred(1077)},
        {480, ""}, {481, centred(1074)}, {482, centred(1076)}, {483, centred(1075)}, {484, centred(1077)},
    };
    for (const Case& c : cases)
        for (int scene : {0, 1, 2}) {
            reset();
            g().scene = scene;
            put(SLOT, {c.cls, 0, 0, 0, 0, 0, 0, 0});
            std::string body = centred(c.cls < 480 ? 1058 : 1062);
            // Marks are expected only in scene 2 or later, and only for classes that have any.
            std::string marks = scene >= 2 && !c.marks.empty() ? "; " + c.marks : "";
            EXPECT_EQ(drawn(), body + marks) << c.cls << " scene " << scene;
        }
}

// The blend calls around one object, from the loop head's reset to the
// frozen overlay.
TEST_F(ObjDraw, BlendModesOfShotsAndTail) {
    // Prefix of the yellow ring call; each case adds its blend value.
    std::string ring0 = "SetDrawTint 255 255 0; SetBlending 2 ";
    struct Case { int cls, t; std::string expect; } cases[] = {
        {550, 49, "SetBlending 0 255; " + centred(1009, "1.0000", "6.8404") + "; " + ring0 + "59; SetDrawTint 255 255 255; SetBlending 1 59"},
        {551, 50, "SetBlending 0 255; SetBlending 1 255; " + centred(H_SH, "1.0000", "6.9800") + "; " + ring0 + "55; SetDrawTint 255 255 255; SetBlending 1 55"},
        {561, 70, "SetBlending 0 255; SetBlending 1 -145; " + centred(H_SH + 1) + "; " + ring0 + "-25; SetDrawTint 255 255 255; SetBlending 1 -25"},
        {405, 0, "SetBlending 0 255; SetBlending 2 200; " + centred(H_TATU) + "; " + ring0 + "255; SetDrawTint 255 255 255; SetBlending 1 255"},
        {591, 10, "SetBlending 0 255; " + ring0 + "215; " + centred(H_SH, "0.8000", "1.3960") + "; SetDrawTint 255 255 255; SetBlending 1 215"},
        {592, 64, "SetBlending 0 255; " + ring0 + "-1; " + centred(H_SH, "0.6000", "8.9344") + "; SetDrawTint 255 255 255; SetBlending 1 -1"},
        {593, 1, "SetBlending 0 255; " + ring0 + "251; SetDrawTint 255 255 255; SetBlending 1 251; " + centred(H_KEMURI + 2, "0.2000")},
        {594, 29, "SetBlending 0 255; " + ring0 + "139; SetDrawTint 255 255 255; SetBlending 1 139; " + centred(H_KEMURI + 7, "0.2000")},
        {594, 30, "SetBlending 0 255; " + ring0 + "135; SetDrawTint 255 255 255; SetBlending 1 135; " + centred(H_KEMURI + 2, "0.2000")},
        {601, 12, "SetBlending 0 255; " + ring0 + "207; SetDrawTint 255 255 255; SetBlending 1 207; SetBlending 2 200; " + centred(H_HARETU + 2, "0.5000", "0.2094")},
        {601, 30, "SetBlending 0 255; " + ring0 + "135; SetDrawTint 255 255 255; SetBlending 1 135; SetBlending 2 200; " + centred(H_HARETU + 0, "0.5000", "0.5235")},
        {594, -5, "SetBlending 0 255; " + ring0 + "275; SetDrawTint 255 255 255; SetBlending 1 275; " + centred(H_KEMURI + 1, "0.2000")},
    };
    for (const Case& c : cases) {
        reset();
        // Class 601 alone gets an x speed of 0.5, which turns its HaretuGraph picture.
        put(SLOT, {c.cls, c.t, 0, 0, 0, 0, c.cls == 601 ? 0.5 : 0.0, 0});
        EXPECT_EQ(drawn(true), "SetDrawTint 255 255 255; " + c.expect) << c.cls << " at " << c.t;
    }
}

// Tests the price tag, the uses digits and the frozen overlay's fade.
TEST_F(ObjDraw, PriceUsesAndFrozenOverlay) {
    // Class 314 with a price draws its body (1080), then the price tag (1031), then the uses
    // digits from Num1Graph 5 px apart at y 156. Uses of 100 give the digits 1, 0, 0.
    put(SLOT, {314, 0, 0, 0, 0, 0, 0, 0});
    g().econd[SLOT][EC_PRICE] = 1200;
    g().econd[SLOT][EC_USES] = 100;
    EXPECT_EQ(drawn(), corner(1080) + "; " + corner(1031) + "; " + roto(206, 156, "1.0000", "0.0000", 5001) +
                           "; " + roto(211, 156, "1.0000", "0.0000", 5000) + "; " +
                           roto(216, 156, "1.0000", "0.0000", 5000));
    // Class 999 draws no body, so only the digits remain. 1234 keeps its lowest three digits (2,
    // 3, 4), and 0 or a negative value draws none.
    struct Uses { int n; std::string expect; } uses[] = {
        {7, roto(206, 156, "1.0000", "0.0000", 5007)},
        {12, roto(206, 156, "1.0000", "0.0000", 5001) + "; " + roto(211, 156, "1.0000", "0.0000", 5002)},
        {1234, roto(206, 156, "1.0000", "0.0000", 5002) + "; " + roto(211, 156, "1.0000", "0.0000", 5003) +
                   "; " + roto(216, 156, "1.0000", "0.0000", 5004)},
        {0, ""}, {-4, ""},
    };
    for (const Uses& u : uses) {
        reset();
        put(SLOT, {999, 0, 0, 0, 0, 0, 0, 0});
        g().econd[SLOT][EC_USES] = u.n;
        EXPECT_EQ(drawn(), u.expect) << u.n;
    }
    // The overlay blend is 200 for frozen values 1 to 240, then 200 - 3 * (f - 240): 241 gives 197
    // and 299 gives 23. Frozen values of 0 or 1000 give no overlay, and the log then ends with the
    // mode 1 reset.
    struct Frozen { int f; std::string blend; } frozen[] = {
        {1, "200"}, {240, "200"}, {241, "197"}, {299, "23"}, {999, "-2077"}, {0, ""}, {1000, ""},
    };
    for (const Frozen& f : frozen) {
        reset();
        put(SLOT, {999, 0, 0, 0, 0, 0, 0, 0});
        g().econd[SLOT][EC_FROZEN] = f.f;
        std::string all = drawn(true);
        std::string end = f.blend.empty() ? "SetBlending 1 255" : "SetBlending 2 " + f.blend + "; " + centred(1064);
        // Compares only the end of the log, where the overlay is drawn last for the object.
        EXPECT_EQ(all.substr(all.size() - end.size()), end) << f.f;
    }
}

// Checks which objects pass the draw window, where the corner is truncated at the screen edge, the
// order of slots, and the object count.
TEST_F(ObjDraw, ActivityWindowSlotOrderAndCount) {
    // Camera at (320, 240): inside means 0 < x < 640 and -64 < y < 512.
    struct Case { double x, y; bool shown; } cases[] = {
        {-32, 100, false}, {-31.999, 100, true}, {672, 100, false}, {671.999, 100, true},
        {300, -64, false}, {300, -63.999, true}, {300, 512, false}, {300, 511.999, true},
    };
    for (const Case& c : cases) {
        reset();
        put(SLOT, {300, 0, 0, 0, 0, 0, 0, 0}, c.x, c.y);
        EXPECT_EQ(!drawn().empty(), c.shown) << c.x << ", " << c.y;
    }
    // Truncation toward zero at the left edge: corner at x - 16 = -5.5 draws at -5.
    reset();
    // x 10.5 - 16 = -5.5 truncates to -5, and y 26.2 - 16 = 10.2 becomes 10.
    put(SLOT, {300, 0, 0, 0, 0, 0, 0, 0}, 10.5, 26.2);
    EXPECT_EQ(drawn(), "DrawImage -5 10 h=1005");
    // Ascending slots, every layer of one before the next; every live slot counts.
    reset();
    // Slot 7 draws MyHGraph cell 8 at (84, 84) with its marker at (104, 88), and it comes after
    // slot 3 because slots are drawn in ascending order.
    put(7, {81, 0, 0, 0, 20, 5, 0, 0}, 100, 100);
    put(3, {300, 0, 0, 0, 0, 0, 0, 0}, 200, 100);
    // Slots 0 and 499 lie outside the window and draw nothing, yet they still count.
    put(0, {0, 0, 0, 0, 0, 1, 0, 0}, 5000, 100);
    put(499, {0, 0, 0, 0, 0, 1, 0, 0}, 100, -900);
    put(300, {0, 0, 0, 0, 0, 1, 0, 0}, 50, 60);
    // Slot 301 holds a class but is not live, so it is neither drawn nor counted.
    g().esw[301] = 0;
    g().eclass[301] = 300;
    // The preset 77 must be replaced by the 5 live slots.
    g().obj_cnt = 77;
    EXPECT_EQ(drawn(), "DrawImage 184 84 h=1005; DrawImage 84 84 h=10608; DrawImageRotoZoom 104 88 scale=1.0000 "
                       "angle=0.0000 h=1037 mirror=0; DrawImage 34 44 h=2068");
    EXPECT_EQ(g().obj_cnt, 5);
}

// Class 564 scales by esize_x and etime: 32 at etime 5 gives 0.2496, 48 at etime 11 gives 0.7488,
// and it is still drawn at x 2000. Class 565 at x 2000 draws nothing. Class 600 scales by 0.02 *
// etime with blend 250 - 10 * etime, so etime 30 gives 0.6 and -50.
TEST_F(ObjDraw, GlowPass) {
    struct Case { int cls, t, sx; double x; std::string expect; } cases[] = {
        {564, 5, 32, OX, "SetBlending 2 180; " + centred(H_SH + 4, "0.2496")},
        {564, 11, 48, OX, "SetBlending 2 180; " + centred(H_SH + 4, "0.7488")},
        {564, 40, 32, 2000, "SetBlending 2 180; " + roto(2000, 150, "0.4992", "0.0000", H_SH + 4)},
        {563, 0, 3, OX, "SetBlending 2 255; " + centred(H_SH + 3)},
        {565, 0, 3, 2000, ""},
        {600, 3, 1, OX, "SetBlending 2 220; " + centred(H_SH + 5, "0.0600")},
        {600, 30, 1, OX, "SetBlending 2 -50; " + centred(H_SH + 5, "0.6000")},
        {602, 4, 6, OX, "SetDrawTint 255 0 0; SetBlending 2 120; " + centred(H_HOKA + 8, "2.0000", "0.3490") +
                            "; SetDrawTint 255 255 255"},
        {603, 10, 1, OX, "SetBlending 2 200; " + centred(H_HOKA + 9, "2.0000")},
        {551, 10, 1, OX, ""},
    };
    // The pass always ends with this blend and tint reset, whether or not anything was drawn.
    const std::string end = "SetBlending 0 255; SetDrawTint 255 255 255";
    for (const Case& c : cases) {
        reset();
        put(SLOT, {c.cls, c.t, 0, 0, 0, 0, 0, 0}, c.x);
        g().esize_x[SLOT] = c.sx;
        HeadlessLogClear();
        draw_glows_and_arrows(g());
        std::string out;
        // Here the whole log is kept, blend and tint calls included.
        for (const std::string& l : HeadlessLog()) out += (out.empty() ? "" : "; ") + l;
        EXPECT_EQ(out, c.expect.empty() ? end : c.expect + "; " + end) << c.cls;
    }
    reset();
    put(SLOT, {564, 40, 0, 0, 0, 0, 0, 0});
    // With the slot no longer live, only the two closing lines are logged.
    g().esw[SLOT] = 0;
    HeadlessLogClear();
    draw_glows_and_arrows(g());
    EXPECT_EQ(HeadlessLog().size(), 2u);
}

// Checks when the exit arrows appear and where, from the exit cell's column and row against the
// screen.
TEST_F(ObjDraw, ExitArrowsOfThePendulum) {
    // Camera (320, 240), player at (320, 384): the screen covers x 0..640.
    auto down = [](int x) {
        // Down arrows are a pair at y 444 and 428, at scale 2 and a quarter turn. Their x is 32 *
        // column + 16, so column 5 gives 176 and column 0 gives 16.
        return roto(x, 444, "2.0000", "1.5705", 1074) + "; " + roto(x, 428, "2.0000", "1.5705", 1074);
    };
    std::string right = roto(606, 444, "2.0000", "0.0000", 1074) + "; " + roto(590, 444, "2.0000", "0.0000", 1074);
    std::string left = roto(34, 476, "2.0000", "3.1410", 1074) + "; " + roto(50, 476, "2.0000", "3.1410", 1074);
    // Equip values 10 or 110 allow the arrows and 1 does not. Stages 0 and 200 emit no leading
    // blend reset. A stage_time of 29 hides the arrows while 30 and 90 show them. Column 21 or
    // more, or column 30 on the screen's rows, gives the right-hand pair.
    struct Case { int equip, stage, time, cx, cy; std::string arrows; bool any; } cases[] = {
        {10, 1, 30, 5, 20, down(176), true},
        {10, 1, 30, 0, 20, down(16), true},   // the left edge of the screen counts as on it
        {10, 1, 30, 20, 20, down(656), true},
        {10, 1, 30, 21, 20, right, true},
        {10, 1, 30, 30, 5, right, true},
        {10, 1, 30, 30, 20, right, true},
        {10, 1, 30, -1, 5, left, true},
        {10, 1, 30, 10, -10, "", true},     // above, in the player's column: none
        {10, 1, 30, 5, 5, "", true},        // on the screen
        {10, 1, 29, 30, 5, "", true},       // hidden half of the blink
        {10, 1, 90, 30, 5, right, true},
        {10, 750, 30, 30, 5, right, true},
        {10, 200, 30, 30, 5, "", false},
        {10, 0, 30, 30, 5, "", false},
        {1, 1, 30, 30, 5, "", false},
        {110, 1, 30, 30, 5, right, true},
    };
    for (const Case& c : cases) {
        reset();
        // Sets the player's x again so the screen stays at 0..640 whatever reset left.
        g().my_x = 320;
        g().mycd[MC_EQUIP] = c.equip;
        g().stage = c.stage;
        g().stage_time = c.time;
        g().exit_cx = c.cx;
        g().exit_cy = c.cy;
        HeadlessLogClear();
        draw_glows_and_arrows(g());
        std::string out;
        for (const std::string& l : HeadlessLog()) out += (out.empty() ? "" : "; ") + l;
        // Cases where the arrow logic runs start with a blend reset, even when no arrow is drawn.
        std::string expect = c.any ? "SetBlending 0 255; " : "";
        if (!c.arrows.empty()) expect += c.arrows + "; ";
        EXPECT_EQ(out, expect + "SetBlending 0 255; SetDrawTint 255 255 255")
            << "exit " << c.cx << ", " << c.cy << " stage " << c.stage << " time " << c.time;
    }
}

// ---- real frames, drawn with the game's pictures ---------------------------

class ObjFrame : public ::testing::Test {
protected:
    // A full headless game, so the frames use the game's loaded pictures instead of numbered
    // handles.
    HeadlessGame hg;
    GameState& g() { return *hg.g; }
    // The game must start, and the map and every slot are cleared so that only the objects a test
    // puts are drawn.
    void SetUp() override {
        ASSERT_EQ(hg.start(), 0);
        GameState& s = g();
        for (int x = 0; x < MAP_W; x++)
            for (int y = 0; y < MAP_H; y++) s.map[x][y] = s.mcd[x][y] = s.matp[x][y] = 0;
        for (int i = 0; i < OBJ_MAX; i++) s.esw[i] = 0;
        s.in_play = 0;
        s.scene = SCENE_PLAY;
        s.stage = 1;
        s.stage_time = 30;
        s.cam_x = 320;
        s.cam_y = 240;
    }
    // Unlike ObjDraw's put, this clears every condition and speed, sets both sizes to 8 and
    // returns the slot.
    int put(int slot, int cls, double x, double y, int ang = 0, int t = 0) {
        GameState& s = g();
        s.esw[slot] = 1;
        s.eclass[slot] = cls;
        s.e_x[slot] = x;
        s.e_y[slot] = y;
        s.eang[slot] = ang;
        s.etime[slot] = t;
        for (int k = 0; k < ECOND_N; k++) s.econd[slot][k] = 0;
        s.esp_x[slot] = s.esp_y[slot] = 0;
        s.esize_x[slot] = s.esize_y[slot] = 8;
        return slot;
    }
    // The passes in the order a frame draws them.
    void draw_all() {
        draw_back_and_features(g());
        draw_objects(g());
        draw_front_tiles(g());
        draw_glows_and_arrows(g());
    }
};

// Three walkers with corners at x 84, 284 and 484 and y 84. Mirrored column x of the first must
// equal column 31 - x of the second. The eang 1 walker must leave its square black.
TEST_F(ObjFrame, MirroredWalkerIsTheStoredCellFlipped) {
    put(20, 0, 100, 100, 0, 0);
    put(21, 0, 300, 100, 2, 0);
    put(22, 0, 500, 100, 1, 0);
    ClearDrawTarget();
    draw_objects(g());
    int lit = 0, differ = 0;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            // Masking drops the top byte so only the colour is compared.
            uint32_t a = HeadlessReadPixel(84 + x, 84 + y) & 0xFFFFFF;
            uint32_t b = HeadlessReadPixel(284 + 31 - x, 84 + y) & 0xFFFFFF;
            uint32_t c = HeadlessReadPixel(484 + x, 84 + y) & 0xFFFFFF;
            lit += a != 0;
            differ += a != b;
            EXPECT_EQ(c, 0u);
        }
    // Requiring more than 40 lit pixels keeps the mirror check from passing on an empty cell.
    EXPECT_GT(lit, 40);
    EXPECT_EQ(differ, 0);
}

// One of every class the layers draw, laid out in rows 40 px apart.
const int ALL_CLASSES[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 108, 308,
    51, 52, 54, 55, 56, 57, 80, 81, 82, 83, 84, 151, 352, 154, 355, 156, 357, 180, 381, 182, 383, 184,
    200, 201, 202, 203, 204, 110, 111, 114, 115, 116, 117, 118, 119, 120, 121, 124, 125, 126,
    128, 129, 130, 131, 132, 133, 134, 135, 136, 290, 291, 292, 293, 138, 139,
    140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 405, 406, 407, 408, 451, 452, 480, 481,
    501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 539, 540, 550, 551, 552, 553, 554,
    561, 562, 563, 565, 590, 591, 592, 593, 594, 600, 601, 602, 603,
};

// Classes are placed 16 to a row, from (24, 24), 40 px apart, each at etime 10 with 1 hit point.
// Sizes, speeds and modes are set where a class needs them to show its beam, its rotation or its
// marker.
TEST_F(ObjFrame, EveryClassInARoomMatchesTheStoredPicture) {
    const std::string stored = std::string(TEST_DATA_DIR) + "/render_objects/all_classes.ppm";
    int slot = 10;
    for (int cls : ALL_CLASSES) {
        int k = slot - 10;
        int s = put(slot++, cls, 24 + 40 * (k % 16), 24 + 40 * (k / 16), 0, 10);
        g().econd[s][EC_HP] = 1;
        g().esize_x[s] = cls >= 505 && cls <= 506 ? 10 : 8;
        g().esize_y[s] = cls >= 507 && cls <= 508 ? 10 : 8;
        g().esp_x[s] = cls == 553 || cls == 562 ? 2 : 0;
        if (cls == 51) g().econd[s][EC_MODE] = 30;
        if (cls == 52) g().econd[s][EC_MODE] = 20;
        if (cls == 328 || cls == 128) g().econd[s][EC_PRICE] = 300;
    }
    // One frozen, mirrored walker and one priced item with uses go in row 10 to show the overlays.
    int frozen = put(slot++, 0, 24 + 40 * 15, 24 + 40 * 10, 2, 0);
    g().econd[frozen][EC_FROZEN] = 100;
    int book = put(slot++, 314, 24 + 40 * 14, 24 + 40 * 10, 0, 0);
    g().econd[book][EC_USES] = 12;
    g().econd[book][EC_PRICE] = 800;
    draw_all();
    // The frame is written next to the run directory for a person to look at.
    HeadlessSavePng((std::string(RUN_DIR) + "/../all_classes.png").c_str());
    // A negative result means no stored picture was found. Up to 20 differing channels are
    // tolerated.
    int differ = differing_channels(stored, 2);
    ASSERT_GE(differ, 0) << "no stored picture at " << stored;
    EXPECT_LE(differ, 20) << "channels differing from the stored picture";
}

// The boss is at the screen centre at etime 45 with sub 1, with three glow classes around it,
// drawn through every pass.
TEST_F(ObjFrame, FinalBossFrame) {
    put(2, 49, 320, 240, 0, 45);
    g().econd[2][EC_SUB] = 1;
    put(30, 563, 200, 120);
    put(31, 564, 460, 360, 0, 30);
    g().esize_x[31] = 32;
    put(32, 602, 450, 130, 0, 9);
    draw_all();
    HeadlessSavePng((std::string(RUN_DIR) + "/../final_boss.png").c_str());
    // The boss's body covers its point; the additive glow lights the ring shot.
    EXPECT_NE(HeadlessReadPixel(320, 240) & 0xFFFFFF, 0u);
    EXPECT_NE(HeadlessReadPixel(200, 120) & 0xFFFFFF, 0u);
}

// A whole frame of the game in the pause scene (the world stands still):
// the objects come after the player's body and before the front tiles, and
// the count covers every live slot.
TEST_F(ObjFrame, PausedFrameDrawsTheObjectsBetweenPlayerAndFrontTiles) {
    // The game runs a few real frames before the scene is switched, so its state is that of play.
    ASSERT_TRUE(hg.step(0, 3));
    GameState& s = g();
    s.scene = SCENE_PAUSE;
    s.in_play = 1;
    s.map[12][9] = 1;                      // a solid cell for the front pass
    int gold = put(450, 300, 100.5, 60.25);  // placed gold in a high slot
    // Live slots are counted before the frame, since obj_cnt must match them afterwards.
    int live = 0;
    for (int i = 0; i < OBJ_MAX; i++) live += s.esw[i] == 1;
    // Logging is on only for the one paused frame being checked.
    HeadlessLogEnable(true);
    HeadlessLogClear();
    ASSERT_TRUE(hg.step(0, 1));
    HeadlessLogEnable(false);
    EXPECT_EQ(s.obj_cnt, live);
    // The gold's expected corner, worked out from wherever the camera ended up: world position
    // minus camera, plus 320 or 240, minus 16, then truncated.
    std::string gold_line = "DrawImage " + std::to_string((int)(100.5 - s.cam_x + 320 - 16)) + " " +
                            std::to_string((int)(60.25 - s.cam_y + 240 - 16)) + " h=" +
                            std::to_string(s.ChipGraph[5]);
    // The solid cell's expected line: cell (12, 9) at 32 px per cell, put on screen by the same
    // camera offset.
    std::string solid_line = "DrawImage " + std::to_string((int)(320 - s.cam_x + 32 * 12 - 16)) + " " +
                             std::to_string((int)(240 - s.cam_y + 32 * 9 - 16)) + " h=" +
                             std::to_string(s.ChipGraph[0]);
    const std::vector<std::string>& log = HeadlessLog();
    int at_gold = -1, at_solid = -1, gold_lines = 0;
    for (int i = 0; i < (int)log.size(); i++) {
        if (log[i] == gold_line) at_gold = i, gold_lines++;
        // Only the first draw of the solid cell is recorded, to compare its place in the log with
        // the gold's.
        if (log[i] == solid_line && at_solid < 0) at_solid = i;
    }
    EXPECT_EQ(gold_lines, 1);
    EXPECT_GE(at_gold, 0);
    // The gold drawn once, before the front tiles, shows the object pass runs before them. An
    // unchanged class shows the paused frame left the gold as it was.
    EXPECT_LT(at_gold, at_solid);
    EXPECT_EQ(s.eclass[gold], 300);
}

}  // namespace
