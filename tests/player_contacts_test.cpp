// Object contacts: stomping and being hurt by creatures, spikes, beams, the
// dart's push, things in flight and enemy shots with the shield, the big
// ball's and the explosion's circles, and every pickup with its cap, its
// sound, the floor's pickup log and the equipment row.
#include "objects/table.h"
#include "player/player.h"
#include "player/stretches.h"
#include "support/player_fixture.h"

namespace {

// Fixture for the player_contacts tests. Each test starts from fresh(), and cases in a loop call
// fresh() again so no state carries from one row to the next. put() spawns the object to touch,
// and the two expect helpers check a hurt or its absence.
class Contacts : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        fresh();
    }
    // The player at (320, 384), 5 lives, in the practice stage.
    void fresh(int stage = STAGE_PRACTICE) {
        // Every distance below is measured from this spot: an object at (324, 384) sits 4 px right
        // of the player, and one at (320, 400) sits 16 px below.
        place(320.0, 384.0, stage);
        g().mycd[MC_LIFE] = 5;
        sounds();
    }
    // Returns the slot index that the tests then use with econd, esw, etime, e_x and esp_x. hw and
    // hh are the object's half width and half height, and the velocity defaults to rest.
    int put(int cls, double x, double y, int hw, int hh, double vx = 0.0, double vy = 0.0) {
        return spawn(g(), cls, x, y, vx, vy, 0.0, 0.0, 0, hw, hh);
    }
    // lives_left is what remains after the loss. A creature or shot takes 1 of 5 (leaving 4), a
    // thing in flight takes 2 (leaving 3), and spikes and beams take 10 (leaving -5). Every hurt
    // also gives 60 counts of invulnerability, clears climbing and sets myac_y to 0.31.
    void expect_hurt(int lives_left, int state) {
        EXPECT_EQ(g().mycd[MC_LIFE], lives_left);
        EXPECT_EQ(g().mycd[MC_INVULN], 60);
        EXPECT_EQ(g().mycd[MC_CLIMB], 0);
        EXPECT_EQ(g().myac_y, 0.31);
        EXPECT_EQ(g().mycd[MC_STATE], state);
    }
    // Compares with the 5 lives and zero invulnerability that fresh() leaves, so it only holds
    // when fresh() ran in the same case.
    void expect_unharmed() {
        EXPECT_EQ(g().mycd[MC_LIFE], 5);
        EXPECT_EQ(g().mycd[MC_INVULN], 0);
    }
};

// A walker of half size 8 x 6 whose top edge is 6 px above its centre.
TEST_F(Contacts, StompingACreature) {
    // equip goes into the MC_EQUIP word, where 10000 is the sword. sp_y is the player's vertical
    // speed before contact.
    struct Case {
        int cls, hp, equip;
        double player_y, sp_y;
        int hp_after;
    } cases[] = {
        {1, 2, 0, 382.0, 2.0, 1},
        {1, 2, 10000, 382.0, 2.0, 0},   // the sword takes two
        {1, 1, 0, 382.0, -3.0, 0},      // rising still stomps
    };
    for (const Case& c : cases) {
        fresh();
        g().my_y = c.player_y;
        g().mysp_y = c.sp_y;
        g().mycd[MC_EQUIP] = c.equip;
        // The creature's top edge is at 400 - 6 = 394, so the player at 382 overlaps it from
        // above.
        int s = put(c.cls, 320.0, 400.0, 8, 6);
        g().econd[s][EC_HP] = c.hp;
        player_contacts(g());
        // The stomp puts the player 14 px above the creature's top edge (394 - 14 = 380) and
        // bounces it up at 6 px per frame, whatever its speed was, even when rising.
        EXPECT_EQ(g().my_y, 380.0);
        EXPECT_EQ(g().mysp_y, -6.0);
        // A creature whose EC_HIT is already 1 is neither stomped nor hurtful, as the "already
        // hit" row below shows.
        EXPECT_EQ(g().econd[s][EC_HIT], 1);
        // One HP is taken normally and two with the sword: 2 goes to 1 without it and to 0 with
        // it.
        EXPECT_EQ(g().econd[s][EC_HP], c.hp_after);
        expect_unharmed();
        // A stomp plays no sound.
        EXPECT_TRUE(sounds().empty());
    }
}

TEST_F(Contacts, CreaturesThatHurtOrAreLeftAlone) {
    // hit, hurt_word and mode go into EC_HIT, EC_HURT and EC_MODE; invuln, state and life go into
    // the player's words. Classes 13 and 14 hurt even from above, where class 1 would be stomped.
    struct Case {
        const char* what;
        int cls;
        double player_y;
        int hit, hurt_word, mode, invuln, state, life;
        bool hurts;
    } cases[] = {
        {"leaper from above", 13, 382.0, 0, 0, 0, 0, 0, 5, true},
        {"jumper from above", 14, 382.0, 0, 0, 0, 0, 0, 5, true},
        {"from below", 1, 410.0, 0, 0, 0, 0, 0, 5, true},
        {"already hit", 1, 382.0, 1, 0, 0, 0, 0, 5, false},
        {"level centres", 1, 400.0, 0, 0, 0, 0, 0, 5, false},
        {"invulnerable", 1, 410.0, 0, 0, 0, 5, 0, 5, false},
        {"creature hurt", 1, 410.0, 0, 3, 0, 0, 0, 5, false},
        {"friendly at its post", 1, 410.0, 0, 0, 21, 0, 0, 5, false},
        {"keeper in its store", 1, 410.0, 0, 0, 130, 0, 0, 5, false},
        {"mode 40 hurts", 1, 410.0, 0, 0, 40, 0, 0, 5, true},
        {"mode 19 hurts", 1, 410.0, 0, 0, 19, 0, 0, 5, true},
        {"mode 39", 1, 410.0, 0, 0, 39, 0, 0, 5, false},
        {"recoiling at 999", 1, 410.0, 0, 0, 0, 0, 999, 5, true},
        {"knocked down", 1, 410.0, 0, 0, 0, 0, 1000, 5, false},
        {"a figure is no creature", 80, 410.0, 0, 0, 0, 0, 0, 5, false},
        {"no lives", 1, 410.0, 0, 0, 0, 0, 0, 0, false},
        {"the first creature class", 0, 410.0, 0, 0, 0, 0, 0, 5, true},
        {"the last creature class", 79, 410.0, 0, 0, 0, 0, 0, 5, true},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(c.what);
        g().my_y = c.player_y;
        g().mycd[MC_INVULN] = c.invuln;
        g().mycd[MC_STATE] = c.state;
        g().mycd[MC_LIFE] = c.life;
        int s = put(c.cls, 320.0, 400.0, 8, 6);
        // HP 3 is checked unchanged below: a creature that hurts the player takes no damage
        // itself.
        g().econd[s][EC_HP] = 3;
        g().econd[s][EC_HIT] = c.hit;
        g().econd[s][EC_HURT] = c.hurt_word;
        g().econd[s][EC_MODE] = c.mode;
        player_contacts(g());
        EXPECT_EQ(g().econd[s][EC_HP], 3);
        EXPECT_EQ(g().my_y, c.player_y);  // no push
        // The rows pin the bounds. Creature classes 0 to 79 hurt and 80 does not. Modes 19 and 40
        // hurt while 21, 39 and 130 do not. State 999 still hurts and 1000 does not. A player
        // level with the centre, y 400, is neither stomped nor hurt.
        if (c.hurts) {
            // A hit that leaves lives keeps the state the row set, so the expected state is the
            // one from before contact.
            expect_hurt(4, c.state);
            EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_HURT}));
        } else {
            // Lives and invulnerability keep the row's values, which need not be expect_unharmed's
            // fixed 5 and 0.
            EXPECT_EQ(g().mycd[MC_LIFE], c.life);
            EXPECT_EQ(g().mycd[MC_INVULN], c.invuln);
            EXPECT_TRUE(sounds().empty());
        }
    }
}

// Losing the last life knocks the player down: state 1000, a low box of height 5 and vertical
// speed 0, with the hurt sound played twice.
TEST_F(Contacts, FatalCreatureHitKnocksDown) {
    g().mycd[MC_LIFE] = 1;
    g().my_y = 410.0;
    g().mysp_y = 2.0;
    // Climbing and myac_y start away from their hurt values, so expect_hurt shows that the hit
    // resets them.
    g().mycd[MC_CLIMB] = 1;
    g().myac_y = 0.0;
    put(1, 320.0, 400.0, 8, 6);
    player_contacts(g());
    expect_hurt(0, 1000);
    EXPECT_EQ(g().mysize_y, 5);
    EXPECT_EQ(g().mysp_y, 0.0);
    EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_HURT, SE_HURT}));
}

// Spikes of half size 9 x 5 at (320, 400); the player overlaps them from
// above (y 382) or from below (y 418).
TEST_F(Contacts, SpikesUpAndDown) {
    // Classes 501 and 510 point up, and 502 and 509 point down. obj_sp_y is the spike's own
    // vertical speed.
    struct Case {
        int cls;
        double player_y, sp_y, obj_sp_y;
        bool hurts;
    } cases[] = {
        {501, 382.0, 4.01, 0.0, true},  {501, 382.0, 4.0, 0.0, false},
        {510, 382.0, 0.0, -0.51, true}, {501, 382.0, 0.0, -0.5, false},
        {501, 418.0, 9.0, 0.0, false},  // below an up spike
        {502, 418.0, -3.01, 0.0, true}, {502, 418.0, -3.0, 0.0, false},
        {509, 418.0, 0.0, 1.01, true},  {502, 418.0, 0.0, 1.0, false},
        {502, 382.0, -9.0, 0.0, false}, // above a down spike
    };
    for (const Case& c : cases) {
        fresh();
        g().my_y = c.player_y;
        g().mysp_y = c.sp_y;
        put(c.cls, 320.0, 400.0, 9, 5, 0.0, c.obj_sp_y);
        player_contacts(g());
        SCOPED_TRACE(testing::Message() << c.cls << " sp " << c.sp_y << " obj " << c.obj_sp_y);
        // The speed tests are strict. An up spike hurts a player falling faster than 4 (4.01
        // hurts, 4.0 does not) or a spike rising faster than 0.5 (class 510 at -0.51 hurts, 501 at
        // -0.5 does not). A down spike hurts a player rising faster than 3 or a spike falling
        // faster than 1. From the far side even speed 9 does no harm.
        if (c.hurts) {
            // Spikes take 10 lives, so 5 becomes -5, and knock the player down with vertical speed
            // 0 and a box of height 5.
            expect_hurt(-5, 1000);
            EXPECT_EQ(g().mysp_y, 0.0);
            EXPECT_EQ(g().mysize_y, 5);
        } else {
            expect_unharmed();
        }
    }
}

TEST_F(Contacts, BeamsHurtOnceGrownAndThrowThePlayer) {
    // Each beam sits at (316, 384), 4 px left of the player. Class 505 throws right at 5 and up at
    // 4, and 506 throws left. 507 does not throw. 508 throws up at 8, with a sideways speed of 0.2
    // times the player's offset from the beam: 0.2 x 4 = 0.8.
    struct Case {
        int cls, hw, hh;
        double sp_x, sp_y;
        bool hurts;
    } cases[] = {
        {505, 30, 10, 5.0, -4.0, true},  {506, 30, 10, -5.0, -4.0, true},
        {507, 10, 30, 0.0, 0.0, true},   {508, 10, 30, 0.2 * (320.0 - 316.0), -8.0, true},
        {505, 3, 3, 5.0, -4.0, true},    {505, 2, 10, 1.0, 1.0, false},   {508, 10, 2, 1.0, 1.0, false},
    };
    for (const Case& c : cases) {
        fresh();
        // Both speeds start at 1, so an unchanged 1.0 shows that a beam too small to hurt does not
        // throw either.
        g().mysp_x = 1.0;
        g().mysp_y = 1.0;
        put(c.cls, 316.0, 384.0, c.hw, c.hh);
        player_contacts(g());
        SCOPED_TRACE(c.cls);
        // EXPECT_DOUBLE_EQ is used because 0.2 * 4 is not exact in binary floating point.
        EXPECT_DOUBLE_EQ(g().mysp_x, c.sp_x);
        EXPECT_EQ(g().mysp_y, c.sp_y);
        // A half size of 2 on either axis leaves the player untouched; 3 x 3 already hurts.
        if (c.hurts) expect_hurt(-5, 1000);
        else expect_unharmed();
    }
}

TEST_F(Contacts, DartPushesWithoutHarm) {
    g().mycd[MC_GLIDE] = 30;
    // The dart, class 539, at (316, 380) sets the player's speed to (4, 2), state 1 and a glide of
    // 300. It is removed and plays the bubble sound, all without harm.
    int s = put(539, 316.0, 380.0, 4, 4);
    player_contacts(g());
    EXPECT_EQ(g().mysp_x, 4.0);
    EXPECT_EQ(g().mysp_y, 2.0);
    EXPECT_EQ(g().mycd[MC_GLIDE], 300);
    EXPECT_EQ(g().mycd[MC_STATE], 1);
    EXPECT_EQ(g().esw[s], 0);
    expect_unharmed();
    EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_BUBBLE}));

    // A knocked-down player is pushed but stays down with its low box.
    fresh();
    // In state 1050 with a box of height 5, the push still sets the speed, but state and glide
    // stay.
    g().mycd[MC_STATE] = 1050;
    g().mysize_y = 5;
    g().mycd[MC_GLIDE] = 600;
    put(539, 316.0, 380.0, 4, 4);
    player_contacts(g());
    EXPECT_EQ(g().mycd[MC_STATE], 1050);
    EXPECT_EQ(g().mycd[MC_GLIDE], 600);
    EXPECT_EQ(g().mysp_x, 4.0);

    // invulnerable or without lives it passes; one life is enough to be
    // pushed; a glide of 1..500 counts is cut short
    struct Case {
        int invuln, life, glide;
        bool pushed;
        int glide_after;
    } cases[] = {
        {3, 5, 0, false, 0}, {0, 0, 0, false, 0},   {0, 1, 0, true, 0},     {0, 5, 1, true, 300},
        {0, 5, 500, true, 300}, {0, 5, 501, true, 501},
    };
    // Glide 0 stays 0, 1 to 500 becomes 300, and above 500 it is kept. Invulnerability or zero
    // lives leave the dart in place (esw 1) and the player's speed at 0.
    for (const Case& c : cases) {
        fresh();
        g().mycd[MC_INVULN] = c.invuln;
        g().mycd[MC_LIFE] = c.life;
        g().mycd[MC_GLIDE] = c.glide;
        s = put(539, 316.0, 380.0, 4, 4);
        player_contacts(g());
        SCOPED_TRACE(testing::Message() << c.invuln << " " << c.life << " " << c.glide);
        EXPECT_EQ(g().esw[s], c.pushed ? 0 : 1);
        EXPECT_EQ(g().mysp_x, c.pushed ? 4.0 : 0.0);
        EXPECT_EQ(g().mycd[MC_GLIDE], c.glide_after);
    }
}

TEST_F(Contacts, ThingsInFlight) {
    // age goes into etime and ang into myang; the shield rows treat 0 as facing right and 2 as
    // facing left. equip 100000 is the shield.
    struct Case {
        const char* what;
        int cls, age;
        double x, vx, vy;
        int equip, ang;
        bool hurts, removed, turned;
    } cases[] = {
        {"stone from the right", 125, 12, 324.0, -3.0, 0.0, 0, 0, true, false, false},
        {"stone from the left", 125, 12, 316.0, 3.0, 0.0, 0, 0, true, false, false},
        {"young stone", 125, 11, 324.0, -3.0, 0.0, 0, 0, false, false, false},
        {"slow stone", 125, 30, 324.0, 1.99, 3.99, 0, 0, false, false, false},
        {"stone at 2 across", 125, 30, 324.0, -2.0, 0.0, 0, 0, true, false, false},
        {"stone at 2 from the left", 125, 30, 316.0, 2.0, 0.0, 0, 0, true, false, false},
        {"stone rising at 4", 125, 30, 324.0, 0.0, -4.0, 0, 0, true, false, false},
        {"falling stone", 125, 30, 324.0, 0.0, 4.0, 0, 0, true, false, false},
        {"trap arrow", 126, 12, 324.0, -6.0, 0.0, 0, 0, true, true, false},
        {"the first class in flight", 110, 30, 324.0, -3.0, 0.0, 0, 0, true, false, false},
        {"the last class in flight", 199, 30, 324.0, -3.0, 0.0, 0, 0, true, false, false},
        {"doll", 148, 30, 324.0, -6.0, 0.0, 0, 0, false, false, false},
        {"thrown rope", 121, 30, 324.0, -6.0, 0.0, 0, 0, false, false, false},
        {"shield facing it", 125, 30, 324.0, -3.0, 0.0, 100000, 0, false, false, true},
        {"shield, left", 126, 30, 316.0, 3.0, 0.0, 100000, 2, false, false, true},
        {"shield behind", 125, 30, 324.0, -3.0, 0.0, 100000, 2, true, false, false},
        {"shield, a stone falling straight", 125, 30, 324.0, 0.0, 4.0, 100000, 0, true, false, false},
        {"shield left, a stone falling straight", 125, 30, 324.0, 0.0, 4.0, 100000, 2, true, false, false},
    };
    // The rows pin the bounds. Classes 110 to 199 hurt, but 121 and 148 do not. Age 11 is too
    // young and 12 is enough. A speed of 2 across, or 4 up or down, hurts, while 1.99 across with
    // 3.99 down does not. The shield turns back only a thing from the side it faces, and not one
    // falling straight down.
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(c.what);
        g().mycd[MC_EQUIP] = c.equip;
        g().myang = c.ang;
        // mysp_x starts at 1, so the knockback of 6 is seen to replace it.
        g().mysp_x = 1.0;
        int s = put(c.cls, c.x, 384.0, 8, 7, c.vx, c.vy);
        g().etime[s] = c.age;
        player_contacts(g());
        // The trap arrow, class 126, is removed when it hurts; turned by the shield, it stays like
        // the others.
        EXPECT_EQ(g().esw[s], c.removed ? 0 : 1);
        if (c.hurts) {
            expect_hurt(3, 1000);
            // The player is thrown away from the object, 6 left when the object's x is 320 or more
            // and 6 right otherwise, and 2 up.
            EXPECT_EQ(g().mysp_x, c.x >= 320.0 ? -6.0 : 6.0);
            EXPECT_EQ(g().mysp_y, -2.0);
            EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_HURT}));
        } else {
            expect_unharmed();
        }
        if (c.turned) {
            EXPECT_EQ(g().esp_x[s], -c.vx);
            // The turned object's x goes from 324 to 327 when the player faces right, and from 316
            // to 315 when facing left.
            EXPECT_EQ(g().e_x[s], c.x + (c.ang == 0 ? 3.0 : -1.0));
            EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_GUARD}));
        }
    }
}

TEST_F(Contacts, EnemyShotsAndTheShield) {
    int s = -1;
    // Shot classes 561 to 569 take one life without a state change and are removed.
    for (int cls : {561, 569}) {  // the first and last shot classes
        fresh();
        s = put(cls, 324.0, 384.0, 3, 3, -2.0, 0.0);
        player_contacts(g());
        expect_hurt(4, 0);
        EXPECT_EQ(g().esw[s], 0) << cls;
    }

    fresh();
    // With the shield, a shot is removed without harm, and a spark of class 600 appears at the
    // shot's x with esize_x 1. live_of finds its slot, and ASSERT_GE stops the test before a -1
    // index.
    g().mycd[MC_EQUIP] = 100000;
    s = put(563, 324.0, 384.0, 3, 3, -2.0, 0.0);
    player_contacts(g());
    expect_unharmed();
    EXPECT_EQ(g().esw[s], 0);
    int spark = live_of(600);
    ASSERT_GE(spark, 0);
    EXPECT_EQ(g().e_x[spark], 324.0);
    EXPECT_EQ(g().esize_x[spark], 1);
    EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_GUARD}));

    // The big ball hurts by its box once and stays; the shield does not help.
    fresh();
    g().mycd[MC_EQUIP] = 100000;
    // Class 564, 30 px right with half size 32, overlaps by its box. It hurts through the shield
    // and stays (esw 1).
    s = put(564, 350.0, 384.0, 32, 32, -2.0, 0.0);
    player_contacts(g());
    expect_hurt(4, 0);
    EXPECT_EQ(g().esw[s], 1);
    EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_HURT}));
}

// The big ball's circle reaches twice its half size, beyond its box.
TEST_F(Contacts, BigBallCircle) {
    // The ball's circle reaches 64 px, twice its half size of 32. With both on y 384 the distance
    // is dx, and the test is strict: 63.9 hurts and 64.0 does not.
    struct Case {
        double dx;
        bool hurts;
    } cases[] = {{63.9, true}, {64.0, false}};
    for (const Case& c : cases) {
        fresh();
        put(564, 320.0 + c.dx, 384.0, 32, 32);
        player_contacts(g());
        EXPECT_EQ(g().mycd[MC_LIFE], c.hurts ? 4 : 5) << c.dx;
    }
}

TEST_F(Contacts, ExplosionBlastsThePlayerAway) {
    // An explosion, class 540, hits when the squared distance is below 2500, that is 50 px. For
    // (290, 350) it is 900 + 1156 = 2056, a hit. For (350, 424) it is 900 + 1600 = 2500, not
    // below, so no hit.
    struct Case {
        double ex, ey;
        int state, life;
        bool hits;
        double sp_x, sp_y;
        int state_after;
    } cases[] = {
        {330.0, 390.0, 0, 5, true, -8.0, -8.0, 1000},
        {320.0, 384.0, 0, 5, true, -8.0, -8.0, 1000},   // at the centre: up and left
        {290.0, 354.0, 0, 5, true, 8.0, 8.0, 1000},     // player below: blown down
        {290.0, 350.0, 0, 5, true, 8.0, 8.0, 1000},
        {290.0, 343.0, 0, 5, false, 0.0, 0.0, 0},       // d^2 2581
        {350.0, 424.0, 0, 5, false, 0.0, 0.0, 0},       // 50 px: too far
        {330.0, 390.0, 1600, 0, true, -8.0, -8.0, 1600}, // a dead player is blown too
        {330.0, 390.0, 1500, 0, true, -8.0, -8.0, 1500}, // from the first frame of the death
        {330.0, 390.0, 1499, 15, true, -8.0, -8.0, 1000},
    };
    for (const Case& c : cases) {
        fresh();
        g().mycd[MC_STATE] = c.state;
        g().mycd[MC_LIFE] = c.life;
        put(540, c.ex, c.ey, 4, 5);
        // d2 is recomputed here, so a row whose hits flag disagrees with its distance fails.
        double d2 = (c.ex - 320.0) * (c.ex - 320.0) + (c.ey - 384.0) * (c.ey - 384.0);
        player_contacts(g());
        SCOPED_TRACE(testing::Message() << c.ex << "," << c.ey << " d2 " << d2);
        EXPECT_EQ(d2 < 2500.0, c.hits);
        // The blast sets each speed to 8 away from the explosion: -8 when the explosion's
        // coordinate is at or past the player's, +8 otherwise. It takes 10 lives, even from a dead
        // player at 0, and plays no sound.
        EXPECT_EQ(g().mysp_x, c.sp_x);
        EXPECT_EQ(g().mysp_y, c.sp_y);
        // States from 1500 up are kept, so the dead stay dead; up to 1499 the player is knocked
        // down to state 1000.
        EXPECT_EQ(g().mycd[MC_STATE], c.state_after);
        EXPECT_EQ(g().mycd[MC_LIFE], c.hits ? c.life - 10 : c.life);
        EXPECT_TRUE(sounds().empty());
    }
}

TEST_F(Contacts, PickupsAndTheirSounds) {
    struct Case {
        // word is the player word the pickup changes, before and after are its values, and se is
        // the sound, with -1 for none.
        int cls, word, before, after, se;
    } cases[] = {
        {228, MC_BOMBS, 5, 6, SE_POWER_UP},        {228, MC_BOMBS, 99, 99, SE_POWER_UP},
        {229, MC_ROPES, 5, 6, SE_POWER_UP},        {230, MC_BOMBS, 97, 99, SE_POWER_UP},
        {231, MC_ROPES, 5, 8, SE_POWER_UP},        {232, MC_LIFE, 99, 99, SE_POWER_UP},
        {232, MC_LIFE, 5, 6, SE_POWER_UP},         {235, MC_EXP, 99, 100, SE_SCORE_ITEM},
        {235, MC_EXP, 100, 100, SE_SCORE_ITEM},    {236, MC_EXP, 80, 100, SE_POWER_UP},
        {236, MC_EXP, 10, 40, SE_POWER_UP},        {250, MC_BOMBS, 5, 5, -1},
        {229, MC_ROPES, 98, 99, SE_POWER_UP},      {229, MC_ROPES, 99, 99, SE_POWER_UP},
        {230, MC_BOMBS, 96, 99, SE_POWER_UP},      {231, MC_ROPES, 97, 99, SE_POWER_UP},
        {232, MC_LIFE, 98, 99, SE_POWER_UP},       {236, MC_EXP, 70, 100, SE_POWER_UP},
        {237, MC_BOMBS, 5, 5, -1},                 {248, MC_BOMBS, 5, 5, -1},  // beside the equipment
        {289, MC_LIFE, 5, 5, -1},                  {294, MC_LIFE, 5, 5, -1},   // beside the rewards
        {205, MC_MONEY, 5, 5, -1},                 {227, MC_MONEY, 5, 5, -1},  // beside the gold
    };
    // The rows pin the caps. Bombs, ropes and lives stop at 99 (class 230 adds 3, so 96 becomes
    // 99). Experience stops at 100 (236 adds 30, so 80 becomes 100). Classes beside the groups,
    // such as 205, 227, 237, 248, 250, 289 and 294, change nothing and play no sound.
    for (const Case& c : cases) {
        fresh();
        g().mycd[c.word] = c.before;
        int s = put(c.cls, 320.0, 384.0, 6, 6);
        player_contacts(g());
        SCOPED_TRACE(c.cls);
        EXPECT_EQ(g().mycd[c.word], c.after);
        // Every pickup, even one without effect, is removed and becomes the first entry of the
        // pickup log, and the equipment word stays 0.
        EXPECT_EQ(g().mycd[MC_EQUIP], 0);
        EXPECT_EQ(g().esw[s], 0);
        EXPECT_EQ(g().s_get[0], c.cls);
        EXPECT_EQ(g().s_get_n, 1);
        EXPECT_EQ(fmt_sounds(sounds()), c.se < 0 ? "" : fmt_sounds({c.se}));
    }
}

TEST_F(Contacts, GoldAddsMoneyAndTheFloorsGold) {
    // gold_total starts at 10000, showing that the collected gold is added to it as well as to
    // money and gold_floor.
    g().mycd[MC_MONEY] = 7;
    g().gold_total = 10000;
    std::vector<int> expected;
    // Classes 200 to 204 share one spot and are all collected in a single call, together worth
    // 6100. The first two play the coin sound and the rest the gem sound.
    for (int k = 0; k < 5; k++) {
        put(200 + k, 320.0, 384.0, 6, 6);
        expected.push_back(k <= 1 ? SE_COIN : SE_GEM);
    }
    player_contacts(g());
    EXPECT_EQ(g().mycd[MC_MONEY], 7 + 6100);
    EXPECT_EQ(g().gold_floor, 6100);
    EXPECT_EQ(g().gold_total, 16100);
    EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds(expected));
    // The log records them in the order they were put.
    for (int k = 0; k < 5; k++) EXPECT_EQ(g().s_get[k], 200 + k);
}

// A dead player still collects; the log wraps from 498 to 0.
TEST_F(Contacts, PickupLogWrapsAndTheDeadCollect) {
    g().mycd[MC_STATE] = 1700;
    g().mycd[MC_LIFE] = 0;
    // With the count at 498, the next entry goes to index 498 and the one after wraps to index 0,
    // leaving index 499 unwritten and the count at 1.
    g().s_get_n = 498;
    put(200, 320.0, 384.0, 3, 3);
    put(201, 320.0, 384.0, 6, 6);
    player_contacts(g());
    EXPECT_EQ(g().s_get[498], 200);
    EXPECT_EQ(g().s_get[0], 201);
    EXPECT_EQ(g().s_get[499], 0);
    EXPECT_EQ(g().s_get_n, 1);
    // Classes 200 and 201 together give 600.
    EXPECT_EQ(g().mycd[MC_MONEY], 600);

    fresh();
    // A count far past the end also restarts at index 0, and the count becomes 1.
    g().s_get_n = 7000;  // never written past the log's end
    put(200, 320.0, 384.0, 3, 3);
    player_contacts(g());
    EXPECT_EQ(g().s_get[0], 200);
    EXPECT_EQ(g().s_get_n, 1);
}

TEST_F(Contacts, EquipmentOncePerRunNewestFirst) {
    g().myeq[19] = 999;
    for (int k = 0; k < 19; k++) g().myeq[k] = 0;
    put(242, 320.0, 384.0, 9, 11);   // sword, digit 4
    player_contacts(g());
    // Each piece of equipment sets one decimal place of MC_EQUIP: the sword the 10^4 place
    // (10000), and the blue charm the 10^9 place, so both together give 1000010000, still within
    // int.
    EXPECT_EQ(g().mycd[MC_EQUIP], 10000);
    EXPECT_EQ(g().myeq[0], 242);
    put(247, 320.0, 384.0, 9, 11);   // blue charm, digit 9
    player_contacts(g());
    EXPECT_EQ(g().mycd[MC_EQUIP], 1000010000);
    EXPECT_EQ(g().myeq[0], 247);
    EXPECT_EQ(g().myeq[1], 242);
    // A piece already owned is removed and logged with the power-up sound, but changes neither the
    // word nor the row.
    int s = put(242, 320.0, 384.0, 9, 11);   // owned already
    player_contacts(g());
    EXPECT_EQ(g().esw[s], 0);
    EXPECT_EQ(g().mycd[MC_EQUIP], 1000010000);
    EXPECT_EQ(g().myeq[0], 247);
    EXPECT_EQ(g().myeq[2], 0);
    EXPECT_EQ(g().s_get_n, 3);
    EXPECT_EQ(g().s_get[2], 242);
    EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_POWER_UP, SE_POWER_UP, SE_POWER_UP}));
    // With all MYEQ_N slots full, a new piece goes to the front and the rest shift back one, so
    // the last entry falls off.
    for (int k = 0; k < MYEQ_N; k++) g().myeq[k] = k + 1;
    put(238, 320.0, 384.0, 10, 10);
    player_contacts(g());
    EXPECT_EQ(g().myeq[0], 238);
    EXPECT_EQ(g().myeq[1], 1);
    EXPECT_EQ(g().myeq[19], 19);  // the oldest entry (20) is lost
}

TEST_F(Contacts, LevelRewards) {
    struct Case {
        // CF_LEVELS keeps three-digit counters side by side: class 290 counts in the lowest three
        // digits, 291 in the next three and 292 in the digits above.
        int cls, cf, cf_before, cf_after, word, before, after;
    } cases[] = {
        {290, CF_LEVELS, 2003001, 2003002, MC_LIFE, 5, 6},
        {290, CF_LEVELS, 2003999, 2003999, MC_LIFE, 99, 99},
        {290, CF_LEVELS, 2003998, 2003999, MC_LIFE, 98, 99},
        {291, CF_LEVELS, 2998001, 2999001, MC_BOMBS, 96, 99},
        {292, CF_LEVELS, 998003001, 999003001, MC_ROPES, 97, 99},
        {291, CF_LEVELS, 2003001, 2004001, MC_BOMBS, 5, 8},
        {291, CF_LEVELS, 2999001, 2999001, MC_BOMBS, 98, 99},
        {292, CF_LEVELS, 2003001, 3003001, MC_ROPES, 5, 8},
        {292, CF_LEVELS, 999003001, 999003001, MC_ROPES, 5, 8},
        {292, CF_LEVELS, 2147000000, 2147000000, MC_ROPES, 5, 8},  // would pass the int range
    };
    // A counter at 999 stops, but the reward is still given (ropes go from 5 to 8 at 999003001).
    // 2147000000 is left alone because adding 1000000 would pass the int range. Lives cap at 99,
    // and bombs and ropes cap at 99 after adding 3.
    for (const Case& c : cases) {
        fresh();
        g().cfig[c.cf] = c.cf_before;
        g().mycd[c.word] = c.before;
        g().mycd[MC_EXP] = 60;
        put(c.cls, 320.0, 384.0, 10, 10);
        player_contacts(g());
        SCOPED_TRACE(testing::Message() << c.cls << " from " << c.cf_before);
        EXPECT_EQ(g().cfig[c.cf], c.cf_after);
        EXPECT_EQ(g().mycd[c.word], c.after);
        // Each reward clears MC_EXP from 60 to 0.
        EXPECT_EQ(g().mycd[MC_EXP], 0);
        EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({SE_POWER_UP}));
    }
}

TEST_F(Contacts, PowerRewardSetsThePower) {
    struct Case {
        // stage is passed to fresh(), and level is the CF_POWER_EXP value.
        int stage, debug, level, power_before, level_after, power_after;
    } cases[] = {
        {-998, 0, 5, 700, 6, 160},     // a main between-floor room: the level, even when lower
        {-850, 0, 5, 100, 6, 300},     // a chaos floor's between-floor room
        {-801, 0, 5, 100, 6, 300},
        {-900, 0, 5, 100, 6, 300},
        {-901, 0, 5, 100, 6, 160},
        {-800, 0, 5, 100, 6, 160},
        {-850, 1, 5, 100, 6, 999},
        {-998, 0, 1999, 100, 1999, 999},  // the level stays at 999, the power at most 999
        {-998, 0, 95, 100, 96, 999},
        {-998, 0, 998, 100, 999, 999},
        {-998, 0, 89, 100, 90, 999},      // 90 levels give exactly 1000: held at 999
        {-998, 0, 88, 100, 89, 990},
    };
    // Class 293 raises the level by one up to 999 and leaves a higher level as it is. In stage
    // -998 it sets power to 100 + 10 x level: level 6 gives 160 even from 700, 89 gives 990, and
    // 90 gives 1000, held at 999. Stages -801 to -900 give 300 at level 6, and debug mode gives
    // 999.
    for (const Case& c : cases) {
        fresh(c.stage);
        g().debug_mode = c.debug;
        g().cfig[CF_POWER_EXP] = c.level;
        g().mycd[MC_POWER] = c.power_before;
        g().mycd[MC_EXP] = 3;
        put(293, 320.0, 384.0, 10, 10);
        player_contacts(g());
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " level " << c.level);
        EXPECT_EQ(g().cfig[CF_POWER_EXP], c.level_after);
        EXPECT_EQ(g().mycd[MC_POWER], c.power_after);
        EXPECT_EQ(g().mycd[MC_EXP], 0);
    }
}

TEST_F(Contacts, PowerPickupCaps) {
    struct Case {
        // Class 233 adds 10 power, and 234 adds 1 with the score sound. On stages 0 to 199 the
        // result is then held at a cap even when it was above it: 100 + 10 x level on 0 to 99 (150
        // at level 5, 999 at level 95) and 300 on 100 to 199. Other stages are not held, and debug
        // mode fills power to 999.
        int cls, stage, debug, level, before, after, se;
    } cases[] = {
        {233, 1, 0, 5, 145, 150, SE_POWER_UP},     // level 5: at most 150
        {234, 1, 0, 5, 100, 101, SE_SCORE_ITEM},
        {233, 0, 0, 5, 300, 150, SE_POWER_UP},     // held even when above
        {233, 99, 0, 95, 995, 999, SE_POWER_UP},   // the level's power is at most 999
        {233, 101, 0, 5, 295, 300, SE_POWER_UP},   // chaos floors: 300
        {234, 199, 0, 5, 200, 201, SE_SCORE_ITEM},
        {233, 199, 0, 5, 295, 300, SE_POWER_UP},   // the last chaos id is held too
        {233, STAGE_PRACTICE, 0, 5, 995, 1005, SE_POWER_UP},  // not held
        {233, 700, 0, 5, 995, 1005, SE_POWER_UP},             // test play of a user map
        {233, -850, 0, 5, 400, 410, SE_POWER_UP},
        {234, -10, 1, 5, 10, 999, SE_SCORE_ITEM},  // debug mode: full
        {233, 100, 0, 5, 295, 300, SE_POWER_UP},
        {233, 200, 0, 5, 995, 1005, SE_POWER_UP},
        {233, -1, 0, 5, 995, 1005, SE_POWER_UP},
        {233, 1, 0, 5, 140, 150, SE_POWER_UP},     // reaches the cap exactly
        {233, 101, 0, 5, 290, 300, SE_POWER_UP},
    };
    for (const Case& c : cases) {
        fresh(c.stage);
        g().debug_mode = c.debug;
        g().cfig[CF_POWER_EXP] = c.level;
        g().mycd[MC_POWER] = c.before;
        put(c.cls, 320.0, 384.0, 8, 8);
        player_contacts(g());
        SCOPED_TRACE(testing::Message() << c.cls << " stage " << c.stage);
        EXPECT_EQ(g().mycd[MC_POWER], c.after);
        // The power pickups do not change the level.
        EXPECT_EQ(g().cfig[CF_POWER_EXP], c.level);
        EXPECT_EQ(fmt_sounds(sounds()), fmt_sounds({c.se}));
    }
}

// Real frames: falling onto a walker standing on the floor stomps it, and
// the bounce carries the player up.
TEST_F(Contacts, FallingOntoACreatureInRealFrames) {
    fresh(1);
    floor_row(13);
    // The walker's top is 394 - 6 = 388, so the stomp leaves the player at 388 - 14 = 374, the
    // same 14 px as in StompingACreature.
    int s = put(1, 320.0, 394.0, 8, 6);
    g().econd[s][EC_HP] = 2;
    g().my_y = 340.0;
    g().mysp_y = 3.0;
    int f = 0;
    // Frames run until the hit or for at most 20, so a stomp that never comes fails the checks
    // below instead of looping on.
    for (; f < 20 && g().econd[s][EC_HIT] == 0; f++) player_update(g());
    EXPECT_EQ(g().econd[s][EC_HIT], 1);
    EXPECT_EQ(g().econd[s][EC_HP], 1);
    EXPECT_EQ(g().my_y, 374.0);
    EXPECT_EQ(g().mysp_y, -6.0);
    expect_unharmed();
    // One more frame at speed -6 carries the player up.
    player_update(g());
    EXPECT_LT(g().my_y, 374.0);
}

// Real frames: the door state skips the object contacts.
TEST_F(Contacts, NoContactsInTheDoor) {
    fresh(1);
    g().mycd[MC_STATE] = 2010;
    g().myac_y = 0.0;
    // Both a coin and a shot overlap the player; after the frame the coin is still there (esw 1)
    // and no life is lost.
    int s = put(200, 320.0, 384.0, 3, 3);
    put(561, 324.0, 384.0, 3, 3, -2.0, 0.0);
    player_update(g());
    EXPECT_EQ(g().esw[s], 1);
    expect_unharmed();
}

}  // namespace
