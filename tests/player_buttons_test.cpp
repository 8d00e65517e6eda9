// The decide chain, throwing, ropes and the power action; the ledge climb,
// the jump chain, the glide start and looking.
#include "objects/table.h"
#include "player/stretches.h"
#include "support/player_fixture.h"

namespace {

// Helpers read the object table after a call. find scans slots from 0 upward, so among several
// objects of one class it returns the lowest slot.
class Buttons : public PlayerTest {
protected:
    // The first live slot of the class, or -1.
    int find(int cls) {
        for (int s = 0; s < OBJ_MAX; s++)
            if (g().esw[s] && g().eclass[s] == cls) return s;
        return -1;
    }
    // Summing esw counts live slots only while each value is 0 or 1.
    int live() {
        int n = 0;
        for (int s = 0; s < OBJ_MAX; s++) n += g().esw[s];
        return n;
    }
    // Decide pressed alone; the first live object of the class afterwards.
    int decide_then_find(int cls) {
        // keys takes up, down, left, right and decide, with jump as a sixth value in key2.
        // Draining sounds first leaves only this press's sounds for the caller.
        keys(0, 0, 0, 0, 1);
        sounds();
        action_chain(g());
        return find(cls);
    }
    // Slots 1..498 hold class 600, and the tests below treat that as a full table in which a
    // throw, buy or rope spawns nothing.
    void fill_table() {
        for (int s = 1; s < 499; s++) {
            g().esw[s] = 1;
            g().eclass[s] = 600;
        }
    }
};

// Each case sets what is held, its price and uses, the stage, the keys and the stock of ropes and
// power, then presses decide once. The link that acted is named from what changed: the characters
// swapped, money spent, a 553 object, a 600 with the earth book, the held code minus 200, a 121
// rope (speed -10 when sent up) or a 550 shot.
TEST_F(Buttons, ActionChainPriority) {
    enum { SWAP, BUY, BOOK, EARTH_DOWN, THROW, ROPE_UP, ROPE_HANG, POWER, NONE };
    struct Case {
        // Stage 0 is the title room and -1 the options room. hanging 1 means no gravity, and 2
        // means a ladder.
        int held, price, uses, stage, u, d, r, hanging, ropes, power;
        int link;
        const char* what;
    } cases[] = {
        {381, 0, 0, 0, 0, 0, 0, 0, 5, 5, SWAP, "figure in the title room"},
        {381, 0, 0, 0, 0, 0, 1, 0, 5, 5, THROW, "a direction held: no swap"},
        {381, 0, 0, 1, 0, 0, 0, 0, 5, 5, THROW, "figure on a floor"},
        {330, 100, 0, 1, 0, 0, 0, 0, 5, 5, BUY, "affordable good"},
        {330, 300, 0, 1, 0, 0, 0, 0, 5, 5, THROW, "too dear: thrown with its tag"},
        {330, 200, 0, 1, 0, 0, 0, 0, 5, 5, BUY, "all the money it has"},
        {330, 201, 0, 1, 0, 0, 0, 0, 5, 5, THROW, "one short"},
        {330, 100, 0, 0, 0, 0, 0, 0, 5, 5, THROW, "no buying in the rooms"},
        {314, 0, 3, 1, 0, 0, 0, 0, 5, 5, BOOK, "fire book"},
        {314, 0, 3, 1, 0, 0, 1, 0, 5, 5, BOOK, "books ignore left and right"},
        {314, 0, 3, 1, 1, 0, 0, 0, 5, 5, THROW, "up held: thrown"},
        {314, 0, 0, 1, 0, 0, 0, 0, 5, 5, THROW, "no uses left: thrown"},
        {314, 300, 3, 1, 0, 0, 0, 0, 5, 0, THROW, "unpaid book, too dear: thrown"},
        {317, 0, 3, 1, 0, 1, 0, 0, 5, 5, EARTH_DOWN, "earth book downward"},
        {317, 0, 3, 1, 0, 1, 1, 0, 5, 5, THROW, "earth down needs no side held"},
        {0, 0, 0, 1, 1, 0, 0, 0, 5, 5, ROPE_UP, "rope up"},
        {0, 0, 0, 1, 1, 0, 0, 0, 0, 5, NONE, "no ropes, up held: no power either"},
        {0, 0, 0, 1, 0, 0, 0, 1, 5, 5, ROPE_HANG, "rope from a hang"},
        {325, 0, 0, 1, 0, 0, 0, 1, 5, 5, NONE, "hanging with a stone"},
        {0, 0, 0, 1, 0, 0, 0, 0, 5, 5, POWER, "power shot"},
        {0, 0, 0, 1, 0, 0, 0, 0, 5, 0, NONE, "no power"},
        {0, 0, 0, 1, 0, 1, 0, 0, 5, 5, NONE, "down held: left for the bomb"},
        {381, 0, 0, 0, 1, 0, 0, 0, 5, 5, THROW, "up held: no swap"},
        {381, 0, 0, 0, 0, 0, 0, 1, 5, 5, NONE, "hanging with a figure"},
        {389, 0, 0, 0, 0, 0, 0, 0, 5, 5, SWAP, "the last figure code"},
        {390, 0, 0, 0, 0, 0, 0, 0, 5, 5, THROW, "beyond the figure codes"},
        {381, 0, 0, -1, 0, 0, 0, 0, 5, 5, THROW, "figure in the options room"},
        {330, 100, 0, 1, 0, 0, 1, 0, 5, 5, THROW, "a direction held: no buying"},
        {330, 0, 0, 1, 0, 0, 0, 0, 5, 5, THROW, "a paid good is thrown"},
        {330, 100, 0, 1, 0, 0, 0, 1, 5, 5, NONE, "hanging with a good"},
        {314, 0, 1, 1, 0, 0, 0, 0, 5, 5, BOOK, "the last use"},
        {314, 0, 3, 1, 0, 1, 0, 0, 5, 5, THROW, "down held: thrown"},
        {314, 0, 3, 1, 0, 0, 0, 1, 5, 5, NONE, "hanging with a book"},
        {317, 0, 3, 1, 1, 1, 0, 0, 5, 5, THROW, "earth down with up held: thrown"},
        {0, 0, 0, 1, 1, 0, 0, 1, 5, 5, ROPE_HANG, "hanging with up held: let down"},
        {0, 0, 0, 1, 0, 0, 0, 2, 5, 5, NONE, "climbing: no rope, no power"},
        {0, 0, 0, 1, 0, 0, 0, 1, 0, 5, NONE, "hanging without ropes"},
        {0, 0, 0, 1, 0, 0, 0, 0, 5, 1, POWER, "the last power point"},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, c.stage);
        // Clearing every slot lets find see only what this press spawns.
        for (int& v : g().esw) v = 0;
        g().mycd[MC_HELD] = c.held;
        g().mycd[MC_HELD_PRICE] = c.price;
        g().mycd[MC_HELD_USES] = c.uses;
        g().mycd[MC_HELD_SIZE] = 808;
        // Codes of 350 and above get 5 life, so a held figure counts as alive.
        g().mycd[MC_HELD_HP] = c.held >= 350 ? 5 : 0;
        // With 200 money a price of 200 is bought and 201 is not; any drop in money marks the buy.
        g().mycd[MC_MONEY] = 200;
        g().mycd[MC_ROPES] = c.ropes;
        g().mycd[MC_POWER] = c.power;
        if (c.hanging) g().myac_y = 0.0;
        g().mycd[MC_CLIMB] = c.hanging == 2 ? 1 : 0;  // 2: on a ladder
        keys(c.u, c.d, 0, c.r, 1);
        bool acted = action_chain(g());
        int link = NONE;
        // The checks run in the chain's order. A swap shows as the held code becoming 380 while
        // the character becomes the old code minus 380.
        if (c.held > 380 && g().mycd[MC_HELD] == 380 && g().mychar == c.held - 380) link = SWAP;
        else if (g().mycd[MC_MONEY] < 200) link = BUY;
        else if (find(553) >= 0) link = BOOK;
        else if (find(600) >= 0 && c.held == 317) link = EARTH_DOWN;
        else if (c.held != 0 && find(c.held - 200) >= 0) link = THROW;
        else if (find(121) >= 0) link = g().esp_y[find(121)] == -10.0 ? ROPE_UP : ROPE_HANG;
        else if (find(550) >= 0) link = POWER;
        EXPECT_EQ(link, c.link) << c.what;
        EXPECT_EQ(acted, c.link != NONE) << c.what;
        // A press that some link takes moves key1 from 1 to 2; a press no link takes leaves it at
        // 1.
        EXPECT_EQ(g().key1, c.link != NONE ? 2 : 1) << c.what;
    }
}

// Holding 384 as character 2, the character becomes 384 - 380 = 4 and the hands hold 380 + 2 =
// 382. Its time is cleared, its life is full at 5 and no invulnerability remains.
TEST_F(Buttons, SwapExchangesCharacters) {
    place(320.0, 384.0, STAGE_TITLE);
    g().mychar = 2;
    g().mycd[MC_HELD] = 384;
    g().mycd[MC_HELD_TIME] = 1010;
    g().mycd[MC_HELD_HP] = 1;
    g().mycd[MC_INVULN] = 30;
    keys(0, 0, 0, 0, 1);
    action_chain(g());
    EXPECT_EQ(g().mychar, 4);
    EXPECT_EQ(g().mycd[MC_HELD], 382);
    EXPECT_EQ(g().mycd[MC_HELD_TIME], 0);
    EXPECT_EQ(g().mycd[MC_HELD_HP], 5);
    EXPECT_EQ(g().mycd[MC_INVULN], 0);
    EXPECT_EQ(sounds(), std::vector<int>{SE_POWER_UP});
}

TEST_F(Buttons, BuyingAGoodAndAFullTable) {
    auto buy = [this](int held, int price, int money) {
        g().mycd[MC_HELD] = held;
        g().mycd[MC_HELD_PRICE] = price;
        g().mycd[MC_MONEY] = money;
        keys(0, 0, 0, 0, 1);
        action_chain(g());
    };
    place(320.0, 384.0, 2);
    // Sizes are packed as x * 100 + y, so 808 is 8 by 8, and the spawned pickup is checked the
    // same way.
    g().mycd[MC_HELD_SIZE] = 808;
    // Class 341 at 500 with 500 money becomes pickup 241 at the player's x with gravity 0.31,
    // leaving the hands, the size and the money at 0.
    buy(341, 500, 500);
    int s = find(241);
    ASSERT_GE(s, 0);
    EXPECT_EQ(g().e_x[s], 320.0);
    EXPECT_EQ(g().eac_y[s], 0.31);
    EXPECT_EQ(g().esize_x[s] * 100 + g().esize_y[s], 808);
    EXPECT_EQ(g().mycd[MC_MONEY], 0);
    EXPECT_EQ(g().mycd[MC_HELD], 0);
    EXPECT_EQ(g().mycd[MC_HELD_SIZE], 0);
    EXPECT_EQ(sounds(), std::vector<int>{SE_BUY});
    // a book bought stays in the hands, paid
    g().mycd[MC_HELD_USES] = 5;
    // Book 315 is paid 50 out of 60, leaving 10, and stays held with its price cleared.
    buy(315, 50, 60);
    EXPECT_EQ(g().mycd[MC_HELD], 315);
    EXPECT_EQ(g().mycd[MC_HELD_PRICE], 0);
    EXPECT_EQ(g().mycd[MC_MONEY], 10);
    // with no free slot a bought good stays in the hands, paid, not lost
    fill_table();
    // With no free slot the good cannot become a pickup, yet it is still paid for.
    buy(341, 5, 5);
    EXPECT_EQ(g().mycd[MC_HELD], 341);
    EXPECT_EQ(g().mycd[MC_HELD_PRICE], 0);
}

// Goods of 327..347 become their pickup (class - 100) when bought; any other
// good stays in the hands, paid.
TEST_F(Buttons, BoughtGoodsBecomePickupsOnlyInTheirBand) {
    struct Case {
        int held;
        bool pickup;
    } cases[] = {{327, true}, {347, true}, {326, false}, {348, false}};
    // Both ends of 327..347 are tried along with one code past each. Money falls from 80 to 30
    // every time, and only codes inside the band spawn held - 100.
    for (const Case& c : cases) {
        place(320.0, 384.0, 2);
        g().mycd[MC_HELD] = c.held;
        g().mycd[MC_HELD_PRICE] = 50;
        g().mycd[MC_MONEY] = 80;
        keys(0, 0, 0, 0, 1);
        action_chain(g());
        EXPECT_EQ(g().mycd[MC_MONEY], 30) << c.held;
        EXPECT_EQ(g().mycd[MC_HELD_PRICE], 0) << c.held;
        EXPECT_EQ(g().mycd[MC_HELD], c.pickup ? 0 : c.held) << c.held;
        EXPECT_EQ(find(c.held - 100) >= 0, c.pickup) << c.held;
    }
}

// Stone 325 is thrown as 125 from 16 px ahead (336 facing right, 304 facing left) at the player's
// y. Base speed is 3 forward and -2 up. Holding the side faced makes it 6 and the other side
// changes nothing. Down alone gives 0.5 with no lift, and up gives -8 even with down held.
TEST_F(Buttons, ThrowTable) {
    struct Case {
        int ang, u, d, l, r;
        double x, sp_x, sp_y;
    } cases[] = {
        {0, 0, 0, 0, 0, 336, 3, -2},   {0, 0, 0, 0, 1, 336, 6, -2},  {0, 0, 1, 0, 0, 336, 0.5, 0},
        {0, 1, 0, 0, 0, 336, 3, -8},   {0, 1, 1, 0, 1, 336, 6, -8},  {0, 0, 0, 1, 0, 336, 3, -2},
        {2, 0, 0, 0, 0, 304, -3, -2},  {2, 0, 0, 1, 0, 304, -6, -2}, {2, 0, 1, 0, 0, 304, -0.5, 0},
        {2, 0, 0, 0, 1, 304, -3, -2},  {2, 1, 0, 1, 0, 304, -6, -8},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        for (int& v : g().esw) v = 0;
        g().myang = c.ang;
        g().mycd[MC_HELD] = 325;
        // 607 packs a size of 6 by 7, which the thrown object takes.
        g().mycd[MC_HELD_SIZE] = 607;
        keys(c.u, c.d, c.l, c.r, 1);
        action_chain(g());
        int s = find(125);
        ASSERT_GE(s, 0);
        EXPECT_EQ(g().e_x[s], c.x);
        EXPECT_EQ(g().e_y[s], 384.0);
        EXPECT_EQ(g().esp_x[s], c.sp_x) << c.ang << c.u << c.d << c.l << c.r;
        EXPECT_EQ(g().esp_y[s], c.sp_y) << c.ang << c.u << c.d << c.l << c.r;
        EXPECT_EQ(g().eang[s], c.ang);
        EXPECT_EQ(g().eac_y[s], 0.31);
        EXPECT_EQ(g().esize_x[s], 6);
        EXPECT_EQ(g().esize_y[s], 7);
        EXPECT_EQ(g().mycd[MC_HELD], 0);
        EXPECT_EQ(g().mycd[MC_HELD_SIZE], 0);
    }
}

TEST_F(Buttons, ThrownWordsCarryOn) {
    struct Case {
        int held, time, hp, price, uses;
        int etime, hit, ec_hp, ec_price, ec_uses;
    } cases[] = {
        {320, 150, 0, 0, 0, 150, 0, 0, 0, 0},          // the fuse runs on
        {308, 30, 0, 0, 0, 30, 0, 0, 0, 0},
        {325, 77, 0, 0, 0, 0, 0, 0, 0, 0},             // other things: no fuse
        {354, 1100, 3, 0, 0, 0, 100, 3, 0, 0},         // knocked-down character
        {354, 1241, 3, 0, 0, 0, 0, 3, 0, 0},           // beyond its count
        {354, 1100, 0, 0, 0, 0, 0, 0, 0, 0},           // not alive
        {382, 1000, 5, 0, 0, 0, 10, 5, 0, 0},          // a figure
        {354, 1240, 3, 0, 0, 0, 240, 3, 0, 0},         // the last count that carries on
        {354, 999, 3, 0, 0, 0, 0, 3, 0, 0},
        {350, 1005, 3, 0, 0, 0, 5, 3, 0, 0},           // the ends of the lying characters
        {379, 1005, 3, 0, 0, 0, 5, 3, 0, 0},
        {389, 1000, 2, 0, 0, 0, 10, 2, 0, 0},          // the last figure code
        {390, 1000, 2, 0, 0, 0, 0, 2, 0, 0},           // beyond it: no hit count, its life kept
        {382, 1000, 0, 0, 0, 0, 0, 0, 0, 0},           // a figure without life
        {349, 1100, 3, 0, 0, 0, 0, 0, 0, 0},           // below the characters
        {316, 0, 0, 800, 4, 0, 0, 0, 800, 4},          // an unpaid book keeps tag and uses
    };
    // Fuses (320, 308) pass their time to etime. A living character (350..379) at 1005, 1100 or
    // 1240 carries time - 1000 as its hit count, while 999 and 1241 give 0. A living figure at
    // 1000 gets 10. 390 keeps its life but no count, and 349 keeps neither.
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        for (int& v : g().esw) v = 0;
        g().mycd[MC_HELD] = c.held;
        g().mycd[MC_HELD_TIME] = c.time;
        g().mycd[MC_HELD_HP] = c.hp;
        g().mycd[MC_HELD_PRICE] = c.price;
        g().mycd[MC_HELD_USES] = c.uses;
        g().mycd[MC_MONEY] = 0;
        keys(1, 0, 0, 0, 1);  // up: no books, no buying
        action_chain(g());
        int s = find(c.held - 200);
        ASSERT_GE(s, 0) << c.held;
        EXPECT_EQ(g().etime[s], c.etime) << c.held;
        EXPECT_EQ(g().econd[s][EC_HIT], c.hit) << c.held << " " << c.time;
        EXPECT_EQ(g().econd[s][EC_HP], c.ec_hp) << c.held;
        EXPECT_EQ(g().econd[s][EC_PRICE], c.ec_price) << c.held;
        EXPECT_EQ(g().econd[s][EC_USES], c.ec_uses) << c.held;
        // Every held word is cleared after the throw, whatever the object keeps.
        for (int w : {MC_HELD, MC_HELD_TIME, MC_HELD_HP, MC_HELD_SIZE, MC_HELD_PRICE, MC_HELD_USES})
            EXPECT_EQ(g().mycd[w], 0);
        EXPECT_EQ(sounds(), std::vector<int>{SE_THROW});
    }
}

// The throw finds no free slot, so the stone and its size stay in the hands.
TEST_F(Buttons, FullTableKeepsWhatIsHeld) {
    place(320.0, 384.0, 1);
    fill_table();
    g().mycd[MC_HELD] = 325;
    g().mycd[MC_HELD_SIZE] = 607;
    keys(0, 0, 0, 0, 1);
    action_chain(g());
    EXPECT_EQ(g().mycd[MC_HELD], 325);
    EXPECT_EQ(g().mycd[MC_HELD_SIZE], 607);
    // ropes are spent only when the rope exists
    g().mycd[MC_HELD] = 0;
    // A rope needs a slot as well; with none, the 3 ropes stay and 498 slots stay live.
    g().mycd[MC_ROPES] = 3;
    keys(1, 0, 0, 0, 1);
    action_chain(g());
    EXPECT_EQ(g().mycd[MC_ROPES], 3);
    EXPECT_EQ(live(), 498);
}

// The fire book throws 553 at ±2 and -5 with gravity 0.31, at angle 0 whichever way the player
// faces. The wind book sends 405 down at 1 with no gravity, taking the player's facing. Each use
// takes one from 2.
TEST_F(Buttons, Books) {
    struct Case {
        int book, ang, cls;
        double sp_x, sp_y, ac_y;
        int eang, size, se;
    } cases[] = {
        {314, 0, 553, 2, -5, 0.31, 0, 8, SE_FIRE_BOOK},
        {314, 2, 553, -2, -5, 0.31, 0, 8, SE_FIRE_BOOK},
        {316, 2, 405, 0, 1.0, 0, 2, 14, SE_WIND_BOOK},
        {316, 0, 405, 0, 1.0, 0, 0, 14, SE_WIND_BOOK},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        for (int& v : g().esw) v = 0;
        g().myang = c.ang;
        g().mycd[MC_HELD] = c.book;
        g().mycd[MC_HELD_USES] = 2;
        int s = decide_then_find(c.cls);
        ASSERT_GE(s, 0);
        EXPECT_EQ(g().esp_x[s], c.sp_x);
        EXPECT_EQ(g().esp_y[s], c.sp_y);
        EXPECT_EQ(g().eac_y[s], c.ac_y);
        EXPECT_EQ(g().eang[s], c.eang);
        EXPECT_EQ(g().esize_x[s], c.size);
        EXPECT_EQ(g().mycd[MC_HELD_USES], 1);
        EXPECT_EQ(sounds(), std::vector<int>{c.se});
    }
    // the water book's rise is drawn: -2.0 + 0.1 k for k in 0..15
    struct Water {
        int ang, k;
        double sp_x;
    } waters[] = {{0, 0, 1.5}, {2, 15, -1.5}, {0, 7, 1.5}};
    for (const Water& w : waters) {
        place(320.0, 384.0, 1);
        g().myang = w.ang;
        g().mycd[MC_HELD] = 315;
        g().mycd[MC_HELD_USES] = 1;
        HeadlessSeed(5);
        // The book's single draw is scripted to return k, so the rise is -2.0 + 0.1 k: k 0 gives
        // -2.0 and k 15 gives -0.5. The sideways speed is ±1.5 depending on facing, and the last
        // use leaves 0.
        HeadlessScriptDraws(0, {w.k});
        keys(0, 0, 0, 0, 1);
        sounds();
        action_chain(g());
        EXPECT_EQ(HeadlessDrawCount(), 1);
        EXPECT_EQ(sounds(), std::vector<int>{SE_BUBBLE});
        int s = find(554);
        ASSERT_GE(s, 0);
        EXPECT_NEAR(g().esp_y[s], -2.0 + 0.1 * w.k, 1e-12) << w.k;
        EXPECT_EQ(g().eac_y[s], 0.05);
        EXPECT_EQ(g().esp_x[s], w.sp_x);
        EXPECT_EQ(g().esize_x[s], 14);
        EXPECT_EQ(g().mycd[MC_HELD_USES], 0);
    }
}

// The player at (320, 384) stands in column 10, row 12. The book acts on the column ahead (11
// facing right, 9 facing left), one row lower when down is held. An empty cell becomes 51, 51 and
// 52 become 0, and 1 and -5 are left as they are. A 600 spark appears at the cell's corner, 32
// times column and row, either way.
TEST_F(Buttons, EarthBookTogglesOnlyInsideTheGrid) {
    struct Case {
        double x, y;
        int ang, d, before, after;
        int col, row;  // the cell acted on
    } cases[] = {
        {320, 384, 0, 0, 0, 51, 11, 12},  {320, 384, 2, 0, 51, 0, 9, 12},
        {320, 384, 0, 0, 52, 0, 11, 12},  {320, 384, 0, 0, 1, 1, 11, 12},
        {320, 384, 0, 1, 0, 51, 11, 13},  {320, 384, 2, 1, -5, -5, 9, 13},
    };
    for (const Case& c : cases) {
        place(c.x, c.y, 1);
        for (int& v : g().esw) v = 0;
        g().map[c.col][c.row] = c.before;
        g().myang = c.ang;
        g().mycd[MC_HELD] = 317;
        g().mycd[MC_HELD_USES] = 3;
        keys(0, c.d, 0, 0, 1);
        sounds();
        action_chain(g());
        EXPECT_EQ(g().map[c.col][c.row], c.after) << c.before << " " << c.d;
        EXPECT_EQ(sounds(), std::vector<int>{SE_BLOCK});
        int s = find(600);
        ASSERT_GE(s, 0);
        EXPECT_EQ(g().e_x[s], 32.0 * c.col);
        EXPECT_EQ(g().e_y[s], 32.0 * c.row);
        EXPECT_EQ(g().mycd[MC_HELD_USES], 2);
    }
    // at the grid's edges the cell ahead lies outside: nothing is written
    // (not the neighbouring column's cells), the use is still spent
    struct Edge {
        double x, y;
        int ang, d;
    } edges[] = {{-15, 384, 2, 0}, {1327, 384, 0, 0}, {320, 1090, 0, 0}, {320, 1060, 0, 1}};
    for (const Edge& e : edges) {
        place(e.x, e.y, 1);
        // The whole grid is compared with a copy, so a write into any cell fails, not only one
        // into a neighbour.
        GameState before = g();
        g().myang = e.ang;
        g().mycd[MC_HELD] = 317;
        g().mycd[MC_HELD_USES] = 3;
        keys(0, e.d, 0, 0, 1);
        action_chain(g());
        EXPECT_EQ(g().mycd[MC_HELD_USES], 2);
        for (int c = 0; c < MAP_W; c++)
            for (int r = 0; r < MAP_H; r++) ASSERT_EQ(g().map[c][r], before.map[c][r]) << c << " " << r;
    }
}

// The fields are character, facing, equipment and starting fall speed, then the shot's class,
// speed, acceleration and width, the player's recoil, the state and the sound.
TEST_F(Buttons, PowerShots) {
    struct Case {
        int mychar, ang, equip;
        double sp_y0;
        int cls;
        double sp_x, ac_x;
        int size;
        double rx, ry;
        int state, se;
    } cases[] = {
        {0, 0, 0, 0.0, 550, 4, 4 / -60.0, 7, -2.5, -1, 1, SE_SHOT_HOMING},
        {0, 2, 0, 0.0, 550, -4, -4 / -60.0, 7, 2.5, -1, 1, SE_SHOT_HOMING},
        {1, 0, 0, 0.0, 551, 6, 0, 7, -6, -2, 100, SE_SHOT_BIG},
        {2, 2, 0, 0.0, 552, -4, -4 / -60.0, 10, 2.5, -1, 1, SE_SHOT_ICE},
        {1, 2, 0, 0.0, 551, -6, 0, 7, 6, -2, 100, SE_SHOT_BIG},
        {2, 0, 0, 0.0, 552, 4, 4 / -60.0, 10, -2.5, -1, 1, SE_SHOT_ICE},
        {1, 0, 1000000000, 0.0, 551, 6, 0, 7, 0, 0, 0, SE_SHOT_BIG},   // charm, standing: still
        {1, 0, 1000000000, 1.5, 551, 6, 0, 7, -6, -2, 100, SE_SHOT_BIG},  // charm in the air
    };
    // Character 0 fires 550 at ±4, slowed by 4 / 60 a frame, and recoils 2.5 back and 1 up with
    // state 1. Character 1 fires 551 at ±6 with no slowing, recoiling 6 back and 2 up with state
    // 100. Character 2 fires a 552 of width 10 that moves like character 0's shot. The charm
    // removes recoil and state only while the fall speed is 0.
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        for (int& v : g().esw) v = 0;
        g().mychar = c.mychar;
        g().myang = c.ang;
        g().mycd[MC_EQUIP] = c.equip;
        g().mycd[MC_POWER] = 10;
        g().mysp_y = c.sp_y0;
        int s = decide_then_find(c.cls);
        ASSERT_GE(s, 0);
        EXPECT_EQ(g().esp_x[s], c.sp_x);
        EXPECT_EQ(g().eac_x[s], c.ac_x);
        EXPECT_EQ(g().eac_y[s], 0.0);
        EXPECT_EQ(g().esize_x[s], c.size);
        EXPECT_EQ(g().mycd[MC_POWER], 9);
        // A state of 0 marks no recoil, so the speeds are left as set.
        bool still = c.state == 0;
        EXPECT_EQ(g().mysp_x, still ? 0.0 : c.rx);
        EXPECT_EQ(g().mysp_y, still ? c.sp_y0 : c.ry);
        EXPECT_EQ(g().mycd[MC_STATE], c.state);
        EXPECT_EQ(sounds(), std::vector<int>{c.se});
    }
    // with the table full there is no shot, but the point, recoil and sound go
    place(320.0, 384.0, 1);
    fill_table();
    g().mychar = 1;
    g().myang = 0;
    g().mycd[MC_EQUIP] = 0;
    g().mycd[MC_POWER] = 10;
    g().mysp_y = 0.0;
    keys(0, 0, 0, 0, 1);
    action_chain(g());
    EXPECT_EQ(g().mycd[MC_POWER], 9);
    EXPECT_EQ(g().mysp_x, -6.0);
    EXPECT_EQ(g().mycd[MC_STATE], 100);
    EXPECT_EQ(sounds(), std::vector<int>{SE_SHOT_BIG});
    // the fourth character takes the press and the point and does nothing
    place(320.0, 384.0, 1);
    g().mychar = 3;
    g().mycd[MC_POWER] = 2;
    keys(0, 0, 0, 0, 1);
    EXPECT_TRUE(action_chain(g()));
    EXPECT_EQ(g().mycd[MC_POWER], 1);
    EXPECT_EQ(live(), 0);
}

// Facing right, the 348 doll at x 200 is behind, so it is pulled to the player with its speed and
// angle cleared. The 148 doll at x 500 is ahead, so it takes the player's place and facing. The
// player takes the doll's facing 2 and its place moved to the nearest multiple of 32 (500 → 512,
// 250 → 256). One point serves both dolls.
TEST_F(Buttons, DollPullAndSwap) {
    place(320.0, 384.0, 1);
    g().mychar = 4;
    g().mycd[MC_POWER] = 3;
    int behind = spawn(g(), 348, 200.0, 384.0, 1.0, 0.5, 0.0, 0.31, 2, 8, 8);
    int ahead = spawn(g(), 148, 500.0, 250.0, 2.0, 0.0, 0.0, 0.31, 2, 8, 8);
    keys(0, 0, 0, 0, 1);
    action_chain(g());
    // slot order: the pulled doll first, then the swap with the one ahead
    EXPECT_EQ(g().e_x[behind], 320.0);
    EXPECT_EQ(g().e_y[behind], 384.0);
    EXPECT_EQ(g().esp_x[behind], 0.0);
    EXPECT_EQ(g().eang[behind], 0);
    EXPECT_EQ(g().e_x[ahead], 320.0);
    EXPECT_EQ(g().e_y[ahead], 384.0);
    EXPECT_EQ(g().eang[ahead], 0);
    EXPECT_EQ(g().my_x, 512.0);  // 32 x cell of 500
    EXPECT_EQ(g().my_y, 256.0);
    EXPECT_EQ(g().myang, 2);
    EXPECT_EQ(g().mycd[MC_POWER], 2);
    EXPECT_EQ(sounds(), (std::vector<int>{SE_DOLL, SE_DOLL}));
}

// Each doll is judged from where the player stands and faces when its turn
// comes; a doll at the player's own x is not behind it.
TEST_F(Buttons, DollsJudgedFromThePlayersPlaceAtTheirTurn) {
    struct Doll {
        int cls;
        double x, y;
        int ang;
        double x_after, y_after;
        int ang_after;
    };
    struct Case {
        double x, y;
        int ang;
        Doll a, b;  // b.cls 0: one doll only
        double x_after, y_after;
        int ang_after;
        const char* what;
    };
    // NONE marks a case with one doll; its slot stays -1 and only one spark is expected.
    const Doll NONE = {0, 0, 0, 0, 0, 0, 0};
    // In the first case the swap moves the player to (512, 256) facing left, so the 348 doll at
    // 600 is now behind and is pulled there.
    const Case cases[] = {
        {320, 384, 0, {148, 500, 250, 2, 320, 384, 0}, {348, 600, 384, 0, 512, 256, 2}, 512, 256, 2,
         "swap, then the next doll lies behind the new place"},
        {320, 384, 0, {348, 320, 100, 2, 320, 384, 0}, NONE, 320, 96, 2, "same x: swap"},
        {320, 384, 2, {348, 400, 200, 0, 320, 384, 2}, NONE, 320, 384, 2, "facing left: right is behind"},
        {320, 384, 2, {148, 100, 384, 0, 320, 384, 2}, NONE, 96, 384, 0, "facing left: left is ahead"},
    };
    for (const Case& c : cases) {
        place(c.x, c.y, 1);
        g().myang = c.ang;
        g().mychar = 4;
        g().mycd[MC_POWER] = 3;
        int sa = spawn(g(), c.a.cls, c.a.x, c.a.y, 0.0, 0.0, 0.0, 0.31, c.a.ang, 8, 8);
        int sb = c.b.cls ? spawn(g(), c.b.cls, c.b.x, c.b.y, 0.0, 0.0, 0.0, 0.31, c.b.ang, 8, 8) : -1;
        keys(0, 0, 0, 0, 1);
        action_chain(g());
        EXPECT_EQ(g().my_x, c.x_after) << c.what;
        EXPECT_EQ(g().my_y, c.y_after) << c.what;
        EXPECT_EQ(g().myang, c.ang_after) << c.what;
        for (const auto& [s, d] : {std::make_pair(sa, c.a), std::make_pair(sb, c.b)}) {
            if (s < 0) continue;
            EXPECT_EQ(g().e_x[s], d.x_after) << c.what;
            EXPECT_EQ(g().e_y[s], d.y_after) << c.what;
            EXPECT_EQ(g().eang[s], d.ang_after) << c.what;
        }
        // a spark at the player after each doll
        int sparks = 0;
        for (int s = 0; s < OBJ_MAX; s++) {
            if (!g().esw[s] || g().eclass[s] != 600) continue;
            sparks++;
            EXPECT_EQ(g().e_x[s], c.x_after) << c.what;
            EXPECT_EQ(g().e_y[s], c.y_after) << c.what;
        }
        EXPECT_EQ(sparks, c.b.cls ? 2 : 1) << c.what;
    }
}

// A climb needs the player hanging still (speeds and gravity 0), not on a ladder, with up pressed
// this frame (1; 2 means held). It moves 2 px toward the facing and 16 px up, and restores gravity
// 0.31.
TEST_F(Buttons, LedgeClimb) {
    struct Case {
        double sp_x, sp_y, ac_y;
        int climb, u, ang;
        bool climbs;
        double x;
    } cases[] = {
        {0, 0, 0, 0, 1, 0, true, 322}, {0, 0, 0, 0, 1, 2, true, 318}, {0, 0, 0, 0, 2, 0, false, 320},
        {0, 0, 0, 1, 1, 0, false, 320}, {0, 0.5, 0, 0, 1, 0, false, 320},
        {0.5, 0, 0, 0, 1, 0, false, 320}, {0, 0, 0.31, 0, 1, 0, false, 320},  // moving; standing
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        g().mysp_x = c.sp_x;
        g().mysp_y = c.sp_y;
        g().myac_y = c.ac_y;
        g().mycd[MC_CLIMB] = c.climb;
        g().myang = c.ang;
        keys(c.u, 0, 0, 0);
        ledge_climb(g());
        EXPECT_EQ(g().my_x, c.x) << c.sp_x << " " << c.ac_y;
        EXPECT_EQ(g().my_y, c.climbs ? 368.0 : 384.0);
        EXPECT_EQ(g().myac_y, c.climbs ? 0.31 : c.ac_y);
        EXPECT_EQ(g().key_u, c.u);  // not consumed
    }
}

// A jump is -6, -5 for character 3, and -6.4 when riding. The red medicine (100) gives -8.5, or
// -7.5 for character 3. Ground means a fall speed of exactly 0. A ladder, a positive ride, water,
// debug mode or the hat's air jump also allow a jump. A negative ride marks a drop-through, and
// no_jump blocks every case.
TEST_F(Buttons, JumpPermissionTable) {
    struct Case {
        double sp_y;
        int climb, ride, water, debug, equip, jumps, no_jump, mychar;
        double sp_after;
        const char* what;
    } cases[] = {
        {0.0, 0, 0, 0, 0, 0, 0, 0, 0, -6.0, "standing"},
        {0.0, 0, 0, 0, 0, 0, 0, 0, 3, -5.0, "fourth character"},
        {0.0, 0, 0, 0, 0, 100, 0, 0, 0, -8.5, "red medicine"},
        {0.0, 0, 0, 0, 0, 100, 0, 0, 3, -7.5, "red medicine, fourth character"},
        {1.0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, "falling: no jump"},
        {1e-9, 0, 0, 0, 0, 0, 0, 0, 0, 1e-9, "not exactly 0"},
        {1.0, 1, 0, 0, 0, 0, 0, 0, 0, -6.0, "climbing"},
        {1.0, 0, 7, 0, 0, 0, 0, 0, 0, -6.4, "riding"},
        {1.0, 0, 7, 0, 0, 0, 0, 0, 3, -5.0, "riding, fourth character"},
        {1.0, 0, -7, 0, 0, 0, 0, 0, 0, 1.0, "dropped through"},
        {1.0, 0, 1, 0, 0, 0, 0, 0, 0, -6.4, "riding the platform in slot 1"},
        {1.0, 0, 0, 1, 0, 0, 0, 0, 0, -6.0, "in water"},
        {1.0, 0, 0, 0, 1, 0, 0, 0, 0, -6.0, "debug"},
        {1.0, 0, 0, 0, 0, 10000000, 1, 0, 0, -6.0, "hat, one jump made"},
        {1.0, 0, 0, 0, 0, 10000000, 2, 0, 0, 1.0, "hat, air jump spent"},
        {1.0, 0, 0, 0, 0, 10000000, 11, 0, 0, -6.0, "hat, the units digit of 11"},
        {1.0, 0, 0, 0, 0, 0, 1, 0, 0, 1.0, "no hat"},
        {0.0, 0, 0, 0, 0, 0, 0, 1, 0, 0.0, "locked"},
        {1.0, 0, 0, 1, 1, 0, 0, 1, 0, 1.0, "locked in water"},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        g().mysp_y = c.sp_y;
        g().mycd[MC_CLIMB] = c.climb;
        // Gravity 0 stands for hanging on a ladder; every other case falls under 0.31.
        g().myac_y = c.climb ? 0.0 : 0.31;
        g().mycd[MC_RIDE] = c.ride;
        // -100 in the player's own cell (column 10, row 12) marks water.
        if (c.water) g().mcd[10][12] = -100;
        g().debug_mode = c.debug;
        g().mycd[MC_EQUIP] = c.equip;
        g().mycd[MC_JUMPS] = c.jumps;
        g().no_jump = c.no_jump;
        g().mychar = c.mychar;
        // A jump value of 1 means pressed this frame.
        keys(0, 0, 0, 0, 0, 1);
        sounds();
        jump_chain(g());
        EXPECT_DOUBLE_EQ(g().mysp_y, c.sp_after) << c.what;
        bool jumped = c.sp_after < 0.0;
        EXPECT_EQ(fmt_sounds(sounds()), jumped ? fmt_sounds({SE_JUMP}) : "") << c.what;
        EXPECT_EQ(g().mycd[MC_RIDE], jumped ? 0 : c.ride) << c.what;
        EXPECT_EQ(g().mycd[MC_CLIMB], jumped ? 0 : c.climb) << c.what;
        if (jumped) {
            EXPECT_EQ(g().myac_y, 0.31) << c.what;
            // The hat counts jumps in MC_JUMPS. With units digit 1 (1 or 11) an air jump is still
            // allowed; at 2 it is spent.
            if (c.equip == 10000000) {
                EXPECT_EQ(g().mycd[MC_JUMPS], c.jumps + 1) << c.what;
            }
        }
        EXPECT_EQ(g().key2, 1) << c.what;  // not consumed
    }
    // jump held from an earlier frame does not jump again
    place(320.0, 384.0, 1);
    // 2 means jump held since an earlier frame.
    keys(0, 0, 0, 0, 0, 2);
    jump_chain(g());
    EXPECT_EQ(g().mysp_y, 0.0);
}

TEST_F(Buttons, Drops) {
    // down with jump: off a ladder, off a ledge, through a platform
    place(320.0, 384.0, 1);
    // From a ladder, down with jump drops 3 px to 387 at a fall speed of 0.01 with gravity
    // restored, and clears both climb and ride.
    g().mycd[MC_CLIMB] = 1;
    g().myac_y = 0.0;
    g().mysp_y = 1.5;
    g().mycd[MC_RIDE] = 4;
    keys(0, 1, 0, 0, 0, 1);
    jump_chain(g());
    EXPECT_EQ(g().my_y, 387.0);
    EXPECT_EQ(g().mysp_y, 0.01);
    EXPECT_EQ(g().myac_y, 0.31);
    EXPECT_EQ(g().mycd[MC_CLIMB], 0);
    EXPECT_EQ(g().mycd[MC_RIDE], 0);

    // off a ledge, away from the wall: right when facing left, left when facing right
    for (auto [ang, x] : {std::pair{2, 322.0}, {0, 318.0}}) {
        place(320.0, 384.0, 1);
        g().myac_y = 0.0;
        g().myang = ang;
        // no_jump is set to show the lock does not stop this drop, which lowers the player 5 px
        // and shifts him 2 px.
        g().no_jump = 1;
        keys(0, 1, 0, 0, 0, 1);
        jump_chain(g());
        EXPECT_EQ(g().my_y, 389.0);
        EXPECT_EQ(g().my_x, x);
        EXPECT_EQ(g().mysp_y, 0.01);
    }

    place(320.0, 384.0, 1);
    g().mycd[MC_RIDE] = 12;
    // Down at 3, held from an earlier frame, still drops through: ride 12 turns into -12.
    keys(0, 3, 0, 0, 0, 1);
    jump_chain(g());
    EXPECT_EQ(g().mycd[MC_RIDE], -12);
    EXPECT_EQ(g().mysp_y, 0.01);

    place(320.0, 384.0, 1);  // down pressed this frame, the platform in slot 1
    g().mycd[MC_RIDE] = 1;
    keys(0, 1, 0, 0, 0, 1);
    jump_chain(g());
    EXPECT_EQ(g().mycd[MC_RIDE], -1);

    place(320.0, 384.0, 1);  // down with jump on the ground: no drop applies, a jump
    keys(0, 1, 0, 0, 0, 1);
    jump_chain(g());
    EXPECT_EQ(g().my_y, 384.0);
    EXPECT_EQ(g().mysp_y, -6.0);
}

// The units digit of MC_JUMPS is cleared only when the fall speed is exactly 0, and the tens are
// kept, so 32 and 31 both become 30.
TEST_F(Buttons, JumpsDigitClearsOnlyAtRest) {
    place(320.0, 384.0, 1);
    g().mycd[MC_JUMPS] = 32;
    g().mysp_y = 0.5;
    jump_chain(g());
    EXPECT_EQ(g().mycd[MC_JUMPS], 32);
    g().mysp_y = 0.0;
    jump_chain(g());
    EXPECT_EQ(g().mycd[MC_JUMPS], 30);
    g().mycd[MC_JUMPS] = 31;
    jump_chain(g());
    EXPECT_EQ(g().mycd[MC_JUMPS], 30);
}

// A glide starts only with jump down (key2 nonzero), character 0 or equipment 1000000, no glide
// running, at least one power point, a fall speed of 2 or more and gravity exactly 0.31. It sets
// the glide and key2 to 1 and spends a point.
TEST_F(Buttons, GlideStart) {
    struct Case {
        int key2, mychar, equip, glide, power;
        double sp_y, ac_y;
        bool starts;
    } cases[] = {
        {5, 0, 0, 0, 3, 2.0, 0.31, true},      {5, 1, 0, 0, 3, 2.0, 0.31, false},
        {5, 1, 1000000, 0, 3, 2.0, 0.31, true}, {5, 0, 0, 0, 3, 1.99, 0.31, false},
        {5, 0, 0, 3, 3, 2.5, 0.31, false},      {5, 0, 0, 0, 0, 2.5, 0.31, false},
        {0, 0, 0, 0, 3, 2.5, 0.31, false},      {5, 0, 0, 0, 3, 2.5, 0.3, false},
        {1, 0, 0, 0, 3, 2.5, 0.31, true},       {5, 0, 0, 0, 1, 2.5, 0.31, true},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        g().key2 = c.key2;
        g().mychar = c.mychar;
        g().mycd[MC_EQUIP] = c.equip;
        g().mycd[MC_GLIDE] = c.glide;
        g().mycd[MC_POWER] = c.power;
        g().mysp_y = c.sp_y;
        g().myac_y = c.ac_y;
        glide_start(g());
        EXPECT_EQ(g().mycd[MC_GLIDE], c.starts ? 1 : c.glide);
        EXPECT_EQ(g().key2, c.starts ? 1 : c.key2);
        EXPECT_EQ(g().mycd[MC_POWER], c.starts ? c.power - 1 : c.power);
    }
}

// Holding up or down for 30 frames moves the camera 1 toward that side; 29 frames is too few, and
// both held at once cancel. The camera goes no lower than 831 nor higher than 225, and any
// sideways or falling speed stops the move.
TEST_F(Buttons, Looking) {
    struct Case {
        int u, d;
        double sp_x, cam, cam_after;
        double sp_y = 0.0;
    } cases[] = {
        {0, 30, 0, 500, 501}, {0, 29, 0, 500, 500}, {30, 0, 0, 500, 499}, {30, 30, 0, 500, 500},
        {0, 40, 0, 831, 831}, {0, 40, 0, 830, 831}, {40, 0, 0, 225, 225}, {40, 0, 0, 226, 225},
        {0, 40, 0.5, 500, 500},    {0, 40, 0, 500, 500, 0.5}, {40, 0, -0.5, 500, 500},
    };
    for (const Case& c : cases) {
        place(320.0, 384.0, 1);
        g().cam_y = c.cam;
        g().mysp_x = c.sp_x;
        g().mysp_y = c.sp_y;
        keys(c.u, c.d, 0, 0);
        look_up_down(g());
        EXPECT_EQ(g().cam_y, c.cam_after);
    }
}

}  // namespace
