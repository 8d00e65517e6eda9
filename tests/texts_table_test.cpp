// Every text bar the game shows, as tests/data/tables/texts.tsv lists it: the
// editor's key help per screen, each store good with its price, and every
// sign, lever and notice board with the states that change its lines. Each
// case runs one real frame, with the player standing on the sign (or
// carrying the good in the store, or the editor on that screen), and reads
// the bars from that frame's call log: the boxes and every line with its
// place, colour, alpha and exact text.
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "support/tables.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One drawn part of a bar: its box or one line of text.
struct Drawn {
    std::string part;   // "box" or "text"
    int x = 0, y = 0, x2 = -1, y2 = -1;
    std::string colour, alpha, text;
    bool operator==(const Drawn& o) const {
        return part == o.part && x == o.x && y == o.y && x2 == o.x2 && y2 == o.y2 && colour == o.colour &&
               alpha == o.alpha && text == o.text;
    }
};

std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    out << "\n  " << d.part << " " << d.x << " " << d.y;
    if (d.part == "box") out << " " << d.x2 << " " << d.y2;
    return out << " " << d.colour << " alpha " << d.alpha << " \"" << d.text << "\"";
}

// A frame of the table: what to set, and what the bars must draw.
struct Case {
    std::string bar, key, state;
    std::vector<Drawn> want;
    std::string name() const { return bar + " " + key + " " + state; }
};

std::vector<Case> read_cases() {
    std::vector<Case> cases;
    for (const TableRow& r : read_table("tables/texts.tsv")) {
        if (r.size() != 11) {
            ADD_FAILURE() << "a row of " << r.size() << " fields: " << (r.empty() ? "" : r[0]);
            continue;
        }
        if (cases.empty() || cases.back().bar != r[0] || cases.back().key != r[1] || cases.back().state != r[2])
            cases.push_back(Case{r[0], r[1], r[2], {}});
        Drawn d;
        d.part = r[3];
        d.x = table_int(r[4]);
        d.y = table_int(r[5]);
        d.x2 = table_int(r[6], -1);
        d.y2 = table_int(r[7], -1);
        d.colour = r[8];
        d.alpha = r[9];
        d.text = r[10];
        cases.back().want.push_back(d);
    }
    return cases;
}

// A setting of the case's state ("name=value,name=value", or "-").
int setting(const Case& c, const std::string& name, int otherwise) {
    std::stringstream in(c.state);
    for (std::string item; std::getline(in, item, ',');)
        if (item.rfind(name + "=", 0) == 0) return table_int(item.substr(name.size() + 1), otherwise);
    return otherwise;
}

// The bars of one frame's log: every dark box drawn across the whole width
// with the lines of text that follow it. The colour carries the tint when
// it is not neutral, the alpha the blend mode when it is not alpha blending.
std::vector<Drawn> bars_in(const std::vector<std::string>& log) {
    std::vector<Drawn> out;
    int mode = 0, strength = 255, r = 255, g = 255, b = 255;
    bool in_bar = false;
    for (const std::string& line : log) {
        std::string alpha = mode == 1 ? std::to_string(strength) : "mode " + std::to_string(mode);
        std::string tint = r == 255 && g == 255 && b == 255
                               ? ""
                               : " tint " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
        int x1, y1, x2, y2;
        char colour[16];
        if (std::sscanf(line.c_str(), "SetBlending %d %d", &mode, &strength) == 2) continue;
        if (std::sscanf(line.c_str(), "SetDrawTint %d %d %d", &r, &g, &b) == 3) continue;
        if (std::sscanf(line.c_str(), "DrawRectangle %d %d %d %d col=%6s fill=1", &x1, &y1, &x2, &y2, colour) == 5 &&
            std::string(colour) == "050505" && x1 == 0 && x2 == 640) {
            in_bar = true;
            out.push_back(Drawn{"box", x1, y1, x2, y2, colour + tint, alpha, ""});
            continue;
        }
        size_t text_at = line.find(" col=") + 12;   // after "col=RRGGBB "
        if (in_bar && std::sscanf(line.c_str(), "DrawText %d %d col=%6s", &x1, &y1, colour) == 3 &&
            text_at <= line.size()) {
            out.push_back(Drawn{"text", x1, y1, -1, -1, colour + tint, alpha, line.substr(text_at)});
            continue;
        }
        in_bar = false;
    }
    return out;
}

struct TextsTable : ::testing::Test {
    HeadlessGame game;
    GameState& g = *game.g;
    int cx = 0, cy = 0;   // the player's cell

    void step() { ASSERT_TRUE(game.step(0)); }
    std::vector<Drawn> frame_bars() {
        HeadlessLogEnable(true);
        HeadlessLogClear();
        step();
        HeadlessLogEnable(false);
        return bars_in(HeadlessLog());
    }

    // The title start, then play at (32, 384) on the ground floor.
    void begin_play() {
        ASSERT_EQ(game.start(), 0);
        ASSERT_TRUE(game.step(0, 2));
        ASSERT_TRUE(game.step(PAD_1));
        for (int i = 0; i < 200 && g.in_play == 0; i++) step();
        ASSERT_EQ(g.in_play, 1);
        ASSERT_TRUE(game.step(0, 5));
        cx = g.my_cx;
        cy = g.my_cy;
    }

    // The sign under the player, the doors beside it and the settings it reads.
    void play_case(const Case& c) {
        const int keep[3] = {g.map[cx - 1][cy], g.map[cx][cy], g.map[cx + 1][cy]};
        const int keep_cfig[2] = {g.cfig[0], g.cfig[1]};
        int code = table_int(c.key);
        bool sign = c.bar == "sign";
        g.map[cx][cy] = sign ? code : 0;
        g.map[cx - 1][cy] = setting(c, "left", 0);
        g.map[cx + 1][cy] = setting(c, "right", 0);
        g.cfig[0] = setting(c, "cfig0", keep_cfig[0]);
        g.cfig[1] = setting(c, "cfig1", keep_cfig[1]);
        int k = -code - 1600;
        if (sign && k >= 0 && k < MD_MAPS) {
            int* md = g.m_d[k];
            md[MD_INIT_LIFE] = setting(c, "life", 0);
            md[MD_INIT_BOMB] = setting(c, "bomb", 0);
            md[MD_INIT_ROPE] = setting(c, "rope", 0);
            md[MD_INIT_POWER] = setting(c, "power", 0);
            md[MD_INIT_MONEY] = setting(c, "money", 0);
            md[MD_PLAY_CHAR] = setting(c, "char", 0);
            md[MD_ABILITY_LOCK] = setting(c, "lock", 0);
        }
        // a good is carried unpaid inside the store
        g.mycd[MC_HELD] = sign ? 0 : code;
        g.mycd[MC_HELD_PRICE] = sign ? 0 : setting(c, "price", 0);
        g.shop_cx = cx - 1;
        g.shop_cy = cy - 2;
        EXPECT_EQ(frame_bars(), c.want) << c.name();
        EXPECT_EQ(g.shop_angry, 0) << c.name();
        EXPECT_EQ(g.my_cx * 1000 + g.my_cy, cx * 1000 + cy) << c.name() << ": the player stays on the sign";
        g.map[cx - 1][cy] = keep[0];
        g.map[cx][cy] = keep[1];
        g.map[cx + 1][cy] = keep[2];
        g.cfig[0] = keep_cfig[0];
        g.cfig[1] = keep_cfig[1];
    }

    // A user map open in the editor.
    void open_editor() {
        g.mycd[MC_HELD] = g.mycd[MC_HELD_PRICE] = 0;
        g.stage = 603;
        g.stage_time = 0;
        g.scene = SCENE_PLAY;
        step();
        ASSERT_EQ(g.scene, SCENE_EDIT_MENU);
        g.sign_code = 0;
    }

    // The editor on the case's screen, its cursor where the camera rests.
    void help_case(const Case& c) {
        int scene = table_int(c.key);
        g.scene = scene;
        g.ed_help = setting(c, "ed_help", 0);
        g.ed_x = 10;
        g.ed_y = 7;
        g.cam_x = 304;
        g.cam_y = 224;
        EXPECT_EQ(frame_bars(), c.want) << c.name();
        EXPECT_EQ(g.scene, scene) << c.name() << ": the screen stays";
    }
};

TEST_F(TextsTable, EveryBarAsTheTableSays) {
    std::vector<Case> cases = read_cases();
    ASSERT_GE(cases.size(), 100u);
    begin_play();
    for (const Case& c : cases)
        if (c.bar != "help") play_case(c);
    open_editor();
    for (const Case& c : cases)
        if (c.bar == "help") help_case(c);
}

}  // namespace
