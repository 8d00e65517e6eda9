// Keepers, fairies, character figures and the doll: the store theft and its
// consequences, the hostile keepers' running, jumping, volley and throw, the
// fairies' leaps and shots, the figures' wandering and running, facing the
// player at a post, and the doll.
#include "objects/kinds.h"
#include "objects/objects.h"
#include "objects/table.h"
#include "support/player_fixture.h"
#include "support/zone_edges.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const int K = 20;

class Characters : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        store(10, 5);
    }
    // A fresh floor whose store room starts at cell (cx, cy): the store box
    // is 336 < x < 528, 144 < y < 304 for (10, 5).
    void store(int cx, int cy, double px = 600, double py = 600) {
        place(px, py);
        g().shop_cx = cx;
        g().shop_cy = cy;
        g().e_next = 30;
    }
    int put(int slot, int cls, double x, double y, int w, int h, int hp = 1, int mode = 0) {
        spawn_fixed(g(), slot, cls, x, y, 0, 0, 0, 0.31, 0, w, h, 0);
        g().econd[slot][EC_HP] = hp;
        g().econd[slot][EC_MODE] = mode;
        g().e_next = 30;
        return slot;
    }
    void run(int k = K) { character_rules(g(), k); }
    // One pass over every live slot, in order.
    void pass() {
        for (int k = 0; k < OBJ_MAX; k++)
            if (g().esw[k] == 1) character_rules(g(), k);
    }
    // Seeds the generator at the first seed whose next draws pass the test.
    template <class Test> void seed_where(Test test) {
        for (uint64_t s = 1; s < 200000; s++) {
            HeadlessSeed(s);
            if (!test()) continue;
            HeadlessSeed(s);
            return;
        }
        FAIL() << "no seed";
    }
    int count(int cls) {
        int n = 0;
        for (int i = 0; i < OBJ_MAX; i++) n += g().esw[i] == 1 && g().eclass[i] == cls;
        return n;
    }
    double sx(int k = K) { return g().esp_x[k]; }
    double sy(int k = K) { return g().esp_y[k]; }
    int mode(int k = K) { return g().econd[k][EC_MODE]; }
};

TEST_F(Characters, TheftTestTable) {
    struct Case {
        const char* what;
        int cls, price; double x, y;
        int held_price; double px, py;
        int angry;
    } cases[] = {
        {"priced good in the store", 330, 300, 400, 200, 0, 600, 600, 0},
        {"priced good on the box's right edge", 330, 300, 528, 200, 0, 600, 600, 1},
        {"priced good on its left edge", 330, 300, 336, 200, 0, 600, 600, 1},
        {"priced good just inside", 330, 300, 336.01, 303.99, 0, 600, 600, 0},
        {"priced good in flight outside", 130, 300, 600, 200, 0, 600, 600, 1},
        {"unpriced good outside", 330, 0, 600, 200, 0, 600, 600, 0},
        {"player in the store with a good", 325, 0, 600, 200, 500, 400, 200, 0},
        {"player out of the store with a good", 325, 0, 600, 200, 500, 530, 200, 1},
        {"lit bomb at rest in the store", 320, 0, 400, 200, 0, 600, 600, 1},
        {"lit bomb in flight in the store", 120, 0, 400, 200, 0, 600, 600, 0},
        {"lit bomb while the player shops", 320, 0, 400, 200, 500, 400, 200, 0},
        {"lit bomb outside", 320, 0, 600, 200, 0, 600, 600, 0},
    };
    for (auto& c : cases) {
        store(10, 5, c.px, c.py);
        put(K, c.cls, c.x, c.y, 7, 7);
        g().econd[K][EC_PRICE] = c.price;
        g().mycd[MC_HELD_PRICE] = c.held_price;
        if (c.held_price) g().mycd[MC_HELD] = 340;
        run();
        EXPECT_EQ(g().shop_angry, c.angry) << c.what;
    }
    // A floor without a store leaves the box at cell (1, 1): 48 < x < 240, 16 < y < 176.
    store(1, 1);
    put(K, 320, 100, 100, 4, 5);
    run();
    EXPECT_EQ(g().shop_angry, 1);
}

TEST_F(Characters, TheftTurnsPricedGoodsIntoPickups) {
    struct { int cls, price, want_cls; } goods[] = {
        {330, 500, 230}, {342, 9000, 242}, {327, 100, 227}, {345, 100, 245},
        {133, 700, 233},                     // in flight
        {346, 30000, 346}, {147, 30000, 147},   // charms only lose their price
        {325, 0, 325},                       // an unpriced stone stays
    };
    int slot = 5;
    for (auto& gd : goods) {
        put(slot, gd.cls, 400, 200, 7, 7);
        g().econd[slot][EC_PRICE] = gd.price;
        slot++;
    }
    put(slot, 51, 450, 200, 8, 13, 30, 30);   // the keeper at its store
    g().etime[slot] = 77;
    g().econd[5][EC_PRICE] = 0;               // the first good was just bought...
    g().e_x[6] = 700;                         // ...and the sword thrown out of the store
    pass();
    EXPECT_EQ(g().shop_angry, 1);
    slot = 5;
    for (auto& gd : goods) {
        int want = slot == 5 ? 330 : gd.want_cls;   // the bought good keeps its form
        EXPECT_EQ(g().eclass[slot], want) << gd.cls;
        EXPECT_EQ(g().econd[slot][EC_PRICE], 0) << gd.cls;
        slot++;
    }
    EXPECT_EQ(mode(slot), 51);
    EXPECT_EQ(g().etime[slot], 0);
    pass();                                   // provoked once: its clock runs on
    EXPECT_EQ(mode(slot), 51);
}

TEST_F(Characters, TheftDropsTheCarriedGoodOrFreesACharm) {
    store(10, 5, 600, 200);                   // the player stepped out of the store
    g().mycd[MC_HELD] = 342;
    g().mycd[MC_HELD_PRICE] = 9000;
    g().mycd[MC_HELD_SIZE] = 9;
    g().mycd[MC_HELD_TIME] = 4;
    put(K, 325, 100, 100, 8, 7);              // any object lets the pass see it
    run();
    EXPECT_EQ(g().shop_angry, 1);
    ASSERT_EQ(count(242), 1);
    EXPECT_EQ(g().eclass[30], 242);
    EXPECT_EQ(g().e_x[30], 600.0);
    EXPECT_EQ(g().e_y[30], 200.0);
    EXPECT_EQ(g().esize_x[30], 7);
    EXPECT_EQ(g().esize_y[30], 6);
    EXPECT_EQ(g().eac_y[30], 0.31);
    for (int w : {MC_HELD, MC_HELD_TIME, MC_HELD_HP, MC_HELD_SIZE, MC_HELD_PRICE, MC_HELD_USES})
        EXPECT_EQ(g().mycd[w], 0) << w;
    // A charm stays in the hands, free.
    store(10, 5, 600, 200);
    g().mycd[MC_HELD] = 347;
    g().mycd[MC_HELD_PRICE] = 30000;
    put(K, 325, 100, 100, 8, 7);
    run();
    EXPECT_EQ(g().mycd[MC_HELD], 347);
    EXPECT_EQ(g().mycd[MC_HELD_PRICE], 0);
    EXPECT_EQ(count(247), 0);
    // With every slot in use the good stays in the hands until a slot is free.
    store(10, 5, 600, 200);
    g().mycd[MC_HELD] = 330;
    g().mycd[MC_HELD_PRICE] = 500;
    put(K, 325, 100, 100, 8, 7);
    for (int i = 0; i < OBJ_MAX; i++) g().esw[i] = 1;
    run();
    EXPECT_EQ(g().mycd[MC_HELD], 330);
    g().esw[40] = 0;
    run();
    EXPECT_EQ(g().mycd[MC_HELD], 0);
    EXPECT_EQ(g().eclass[40], 230);
}

TEST_F(Characters, HostileStoreKeeperRunsJumpsAndFires) {
    store(1, 1, 400, 352);
    floor_row(12);
    int k = put(K, 51, 200, 355, 8, 13, 30, 51);   // standing on row 12 (top 368)
    g().esp_y[k] = 0.0;
    g().etime[k] = 30;
    HeadlessSeed(21);
    int d[10];
    for (int i = 0; i < 10; i++) d[i] = RandomUpTo(i % 2 == 0 ? 30 : 20);
    HeadlessSeed(21);
    run();
    EXPECT_EQ(sx(), 2.0);
    EXPECT_EQ(g().eang[k], 0);
    ASSERT_EQ(count(561), 5);
    for (int i = 0; i < 5; i++) {            // speed across first, then up or down
        EXPECT_EQ(g().esp_x[30 + i], d[2 * i] * 0.1 + 5) << i;
        EXPECT_EQ(g().esp_y[30 + i], d[2 * i + 1] * 0.1 - 1) << i;
    }
    EXPECT_EQ(g().etime[30], -10);
    EXPECT_EQ(g().esize_x[30], 3);
    EXPECT_EQ(sounds(), std::vector<int>{SE_VOLLEY});
    // Level with the player only: 32 px above is too far; dead players draw no fire.
    for (int variant = 0; variant < 3; variant++) {
        store(1, 1, 400, 355 - 32);
        floor_row(12);
        put(K, 51, 200, 355, 8, 13, 30, 51);
        g().etime[K] = 60;
        if (variant == 1) { g().my_y = 355; g().mycd[MC_LIFE] = 0; }
        if (variant == 2) { g().my_y = 355; g().econd[K][EC_HIT] = 3; }
        run();
        EXPECT_EQ(count(561), 0) << variant;
        EXPECT_EQ(sx(), variant == 2 ? 0.0 : 2.0) << variant;   // knocked: no rule at all
    }
    // It fires with the player's centre within 320 px across and 32 px up
    // or down.
    for (const Spot& p : edge_spots(200 - 320, 200 + 320, 355 - 32, 355 + 32, 200 + 100, 355)) {
        store(1, 1, p.x, p.y);
        floor_row(12);
        put(K, 51, 200, 355, 8, 13, 30, 51);
        g().etime[K] = 60;
        run();
        EXPECT_EQ(count(561), p.in ? 5 : 0) << p.x << "," << p.y;
    }
    // A wall ahead, ground under it: a random jump; no ground: no jump.
    store(1, 1, 0, 100);
    floor_row(12);
    fill(7, 11, 7, 11, 1);
    put(K, 51, 200, 355, 8, 13, 30, 51);
    g().eang[K] = 0;
    g().esp_x[K] = 2;
    g().etime[K] = 31;
    seed_where([] { return RandomUpTo(40) == 25; });
    run();
    EXPECT_DOUBLE_EQ(sy(), -(25 * 0.1) - 6);
    fill(6, 12, 6, 12, 0);
    g().esp_y[K] = 0;
    run();
    EXPECT_EQ(sy(), 0.0);
    // A wall on the side it faces, none behind it: the jump's draw at both
    // ends of 0..40.
    floor_row(12);
    for (int ang : {0, 2})
        for (int d : {0, 40}) {
            fill(7, 11, 7, 11, ang == 0 ? 1 : 0);
            fill(5, 11, 5, 11, ang == 2 ? 1 : 0);
            put(K, 51, 200, 355, 8, 13, 30, 51);
            g().eang[K] = ang;
            g().esp_x[K] = ang == 0 ? 2 : -2;
            g().etime[K] = 31;
            HeadlessScriptDraws(HeadlessDrawCount(), {d});
            run();
            EXPECT_DOUBLE_EQ(sy(), -(d * 0.1) - 6) << "facing " << ang << " draw " << d;
        }
}

TEST_F(Characters, HostileShrineKeeperThrows) {
    struct { int n, cls, w, h; } kinds[] = {{0, 108, 10, 11}, {1, 7, 10, 11}, {2, 1, 8, 6}};
    for (auto& t : kinds) {
        store(1, 1, 100, 355);
        put(K, 52, 200, 355, 8, 14, 5, 51);
        int n = t.n;
        seed_where([n] { return RandomUpTo(2) == n && RandomUpTo(30) == 10 && RandomUpTo(60) == 30; });
        run();
        EXPECT_EQ(sx(), -2.0);                // it runs toward the player, facing left
        ASSERT_EQ(count(t.cls), 1) << t.n;
        EXPECT_DOUBLE_EQ(g().esp_x[30], -(10 * 0.1) - 3);
        EXPECT_DOUBLE_EQ(g().esp_y[30], -(30 * 0.1) - 2);
        EXPECT_EQ(g().eang[30], 2);
        EXPECT_EQ(g().eac_y[30], 0.31);
        EXPECT_EQ(g().etime[30], -10);
        EXPECT_EQ(g().esize_x[30], t.w);
        EXPECT_EQ(g().esize_y[30], t.h);
        EXPECT_EQ(g().econd[30][EC_HP], 1);
        EXPECT_EQ(sounds(), std::vector<int>{SE_THROW});
    }
}

TEST_F(Characters, KeepersAndFiguresAtTheirPostsFaceThePlayer) {
    struct { int cls, mode, hp; double px; int want; } cases[] = {
        {51, 30, 30, 100, 2}, {52, 20, 5, 500, 0}, {80, 20, 5, 100, 2},
        {83, 20, 5, 320, 0},                  // level with it: unchanged
        {84, 3, 5, 100, 0},                   // standing still: neither wanders nor turns
        {52, 20, 0, 100, 0},                  // no hit points
    };
    for (auto& c : cases) {
        store(1, 1, c.px, 320);
        put(K, c.cls, 320, 320, 8, 14, c.hp, c.mode);
        g().etime[K] = 60;
        HeadlessSeed(1);
        run();
        EXPECT_EQ(g().eang[K], c.want) << c.cls << " " << c.mode;
        EXPECT_EQ(sx(), 0.0);
    }
}

TEST_F(Characters, FairyLeaperWalksLeapsAndStaysActive) {
    store(1, 1, 320 + 8 + 128 + 8 - 0.5, 320);
    floor_row(11);
    put(K, 54, 320, 323, 8, 13, 2, 0);
    g().esp_y[K] = 0;
    g().etime[K] = 10;
    run();
    EXPECT_EQ(mode(), 1);                     // the player at the zone's far edge
    EXPECT_EQ(sx(), 2.0);
    EXPECT_EQ(sy(), -4.0);
    g().esp_x[K] = 3.0;
    run();
    EXPECT_DOUBLE_EQ(sx(), 2.85);
    g().my_x = 0;                             // the player gone: still active
    g().esp_x[K] = 1.0;
    g().etime[K] = 20;
    run();
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(sx(), 1.0);
    // Calm: walks on at 0.5 on every tenth frame, slows down above 0.5.
    store(1, 1, 0, 0);
    floor_row(11);
    put(K, 54, 320, 323, 8, 13, 2, 0);
    g().eang[K] = 2;
    g().esp_y[K] = 0;
    g().etime[K] = 10;
    run();
    EXPECT_EQ(sx(), -0.5);
    g().esp_x[K] = -1.0;
    run();
    EXPECT_DOUBLE_EQ(sx(), -0.95);
    // Facing either way: from its back side to 128 px ahead of it, its
    // height (the player's box is 8 x 14 px).
    for (int ang : {0, 2}) {
        double ahead = ang == 0 ? 1 : -1;
        double back = 320 - ahead * (8 + 8), far = 320 + ahead * (8 + 128 + 8);
        for (const Spot& p : edge_spots(std::min(back, far), std::max(back, far), 323 - 13 - 14, 323 + 13 + 14,
                                        320, 323)) {
            store(1, 1, p.x, p.y);
            floor_row(11);
            put(K, 54, 320, 323, 8, 13, 2, 0);
            g().eang[K] = ang;
            g().esp_y[K] = 0;
            g().etime[K] = 10;
            run();
            EXPECT_EQ(mode(), p.in ? 1 : 0) << "facing " << ang << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(Characters, KickerAndJumperLeap) {
    store(1, 1, 200, 320);
    put(K, 55, 320, 320, 8, 13, 3, 0);
    g().eang[K] = 2;
    g().etime[K] = 1;
    run();
    EXPECT_EQ(sx(), -1.0);
    EXPECT_EQ(sy(), -4.0);
    EXPECT_EQ(mode(), 1);
    // The active jumper jumps whenever it stands under open space.
    store(1, 1, 0, 0);
    floor_row(11);
    put(K, 56, 320, 323, 8, 13, 4, 1);
    run();
    EXPECT_EQ(sy(), -7.0);
    fill(10, 9, 10, 9, 1);
    g().esp_y[K] = 0;
    run();
    EXPECT_EQ(sy(), 0.0);
}

TEST_F(Characters, ShootingFairyFiresThreeReturningShotsPerCycle) {
    store(1, 1, 320 - 200, 320);
    put(K, 57, 320, 320, 8, 13, 3, 0);
    g().eang[K] = 2;
    g().etime[K] = 1;
    run();                                    // within 228 px ahead: it hops in place
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(sx(), 0.0);
    EXPECT_FALSE(std::signbit(sx()));
    EXPECT_EQ(sy(), -4.0);
    g().my_x = 500;
    g().my_y = 370;
    for (int t = 120; t < 240; t++) {
        g().etime[K] = t;
        run();
    }
    EXPECT_EQ(g().eang[K], 0);                // it turned to face the player
    ASSERT_EQ(count(562), 3);
    double a = std::atan2(50.0, 180.0);
    EXPECT_EQ(g().edcd[K], a);
    EXPECT_EQ(g().esp_x[30], 2.0 * std::cos(a));
    EXPECT_EQ(g().eac_x[30], -0.01 * g().esp_x[30]);
    EXPECT_EQ(g().eac_y[30], -0.01 * g().esp_y[30]);
    EXPECT_EQ(g().etime[30], -10);
    EXPECT_EQ(sounds(), (std::vector<int>{SE_ENEMY_SHOT, SE_ENEMY_SHOT, SE_ENEMY_SHOT}));
    // The shot turns its slowing into speeding up at age 60, once.
    double ax = g().eac_x[30];
    for (int t : {59, 60, 61}) {
        g().etime[30] = t;
        run(30);
    }
    EXPECT_EQ(g().eac_x[30], -ax);
    // Out of reach (96 px up or down) it holds its fire.
    g().my_y = 320 + 96;
    g().etime[K] = 95;
    run();
    EXPECT_EQ(count(562), 3);
    // It fires with the player's centre within 320 px across and 96 px up
    // or down.
    for (const Spot& p : edge_spots(0, 640, 320 - 96, 320 + 96, 320 + 100, 320)) {
        for (int s = 0; s < OBJ_MAX; s++) g().esw[s] = s == K;
        g().my_x = p.x;
        g().my_y = p.y;
        run();
        EXPECT_EQ(count(562), p.in ? 1 : 0) << p.x << "," << p.y;
    }
}

TEST_F(Characters, FiguresWanderRunOrStand) {
    store(1, 1, 0, 0);
    floor_row(11);
    put(K, 81, 320, 322, 8, 14, 5, 0);
    g().etime[K] = 60;
    seed_where([] { return RandomUpTo(2) == 0 && RandomUpTo(1) == 1 && RandomUpTo(2) != 0; });
    run();
    EXPECT_EQ(sx(), -0.5);
    EXPECT_EQ(g().eang[K], 2);
    put(K, 82, 320, 322, 8, 14, 5, 1);
    g().eang[K] = 2;
    g().esp_y[K] = 0;
    run();
    EXPECT_EQ(sx(), -2.0);
    put(K, 92, 320, 322, 8, 14, 5, 1);        // 90..99 do not run
    run();
    EXPECT_EQ(sx(), 0.0);
    put(K, 80, 320, 322, 8, 14, 0, 0);        // knocked out for good
    g().etime[K] = 60;
    HeadlessSeed(4);
    run();
    EXPECT_EQ(sx(), 0.0);
}

TEST_F(Characters, DollEasesAndFollowsThePlayersFacing) {
    store(1, 1, 0, 0);
    put(K, 348, 320, 320, 5, 8, 0, 0);
    g().etime[K] = 1;
    run();
    EXPECT_DOUBLE_EQ(sx(), 0.08);
    g().esp_x[K] = 0.8;
    g().myang = 2;
    run();
    EXPECT_EQ(sx(), 0.8);                     // already at its speed
    EXPECT_EQ(g().eang[K], 0);                // off the 20-frame beat
    g().etime[K] = 40;
    run();
    EXPECT_EQ(g().eang[K], 2);
    g().esp_x[K] = 0.0;
    run();
    EXPECT_DOUBLE_EQ(sx(), -0.08);
    g().myang = 1;                            // a facing other than 0 or 2 is not taken
    run();
    EXPECT_EQ(g().eang[K], 2);
}

// Whole frames of pass 1: a hit provokes the keeper at its store, it is
// knocked down, gets up hostile and fires at the player level with it.
TEST_F(Characters, KeeperHitAtItsStoreGetsUpHostileAndFires) {
    store(10, 5, 200, 240);
    g().cam_x = 304;
    g().cam_y = 224;
    put(K, 51, 450, 240, 8, 13, 30, 30);
    g().econd[K][EC_HIT] = 1;
    g().econd[K][EC_HP] = 29;
    object_pass1(g());
    EXPECT_EQ(g().shop_angry, 1);
    EXPECT_EQ(g().eclass[K], 151);
    EXPECT_EQ(mode(), 51);
    int frames = 1;
    while (g().eclass[K] != 51 && frames < 100) {
        object_pass1(g());
        frames++;
    }
    EXPECT_EQ(frames, 60);                    // keepers get up in the 60th counted frame
    EXPECT_EQ(count(561), 0);
    for (int i = 0; i < 60 && count(561) == 0; i++) object_pass1(g());
    EXPECT_EQ(count(561), 5);
    EXPECT_LT(g().esp_x[K], 0.0);             // running at the player on its left
}

// A good carried out of the store: the theft is seen at the first slot
// without a price of its own (the keeper), so the goods in lower slots turn
// into pickups in the next pass.
TEST_F(Characters, TheftInWholePasses) {
    store(10, 5, 560, 240);
    g().mycd[MC_HELD] = 340;
    g().mycd[MC_HELD_PRICE] = 800;
    put(5, 328, 380, 272, 5, 5);
    g().econd[5][EC_PRICE] = 400;
    put(6, 344, 420, 272, 8, 8);
    g().econd[6][EC_PRICE] = 4000;
    put(7, 51, 480, 268, 8, 13, 30, 30);
    object_pass1(g());
    EXPECT_EQ(g().shop_angry, 1);
    EXPECT_EQ(mode(7), 51);
    EXPECT_EQ(g().mycd[MC_HELD], 0);
    EXPECT_EQ(count(240), 1);                 // the red medicine at the player's feet
    EXPECT_EQ(g().econd[5][EC_PRICE], 400);
    object_pass1(g());
    EXPECT_EQ(g().eclass[5], 228);
    EXPECT_EQ(g().eclass[6], 244);
    EXPECT_EQ(g().econd[6][EC_PRICE], 0);
}

}  // namespace
