// Chance, the headless clock and input, text and starting the platform again.
#include "support/platform_fixtures.h"
#include <climits>

namespace {

using MiscTest = HeadlessPlatformTest;

// RandomUpTo(n) gives 0..n inclusive, and 0 for any n of 0 or less. 4000 draws over 0..3 average
// 1000 each, and 851..1149 is the accepted band. INT_MAX must not wrap to a negative.
TEST_F(MiscTest, RandomUpToCoversZeroToN) {
    const int none[] = {0, -1, -5, INT_MIN};
    for (int n : none) EXPECT_EQ(RandomUpTo(n), 0) << n;
    int counts[4] = {};
    for (int i = 0; i < 4000; i++) {
        int r = RandomUpTo(3);
        ASSERT_TRUE(r >= 0 && r <= 3) << r;
        counts[r]++;
    }
    for (int c : counts) EXPECT_TRUE(c > 850 && c < 1150) << c;
    for (int i = 0; i < 1000; i++) ASSERT_GE(RandomUpTo(INT_MAX), 0);
}

// After HeadlessSeed(1) the same eight values come again, and they also come again after closing
// and reopening.
TEST_F(MiscTest, TheSameSeedGivesTheSameDraws) {
    int first[8];
    for (int& v : first) v = RandomUpTo(1000);
    HeadlessSeed(1);
    for (int v : first) EXPECT_EQ(RandomUpTo(1000), v);
    ClosePlatform();
    ASSERT_EQ(OpenPlatform(), 0);  // a new session starts again from the seed
    for (int v : first) EXPECT_EQ(RandomUpTo(1000), v);
}

// Each PresentFrame counts one frame, and 60 frames make a second, carried through the calendar.
// 2024 has a 29 February while 2023 goes to 1 March, and 60 * 3661 frames add 1 h 1 min 1 s.
TEST_F(MiscTest, TheClockAdvancesOneSecondEverySixtyFrames) {
    struct Case {
        int start[6];
        int frames;
        int expect[6];
    } cases[] = {
        {{2024, 5, 6, 7, 8, 9}, 59, {2024, 5, 6, 7, 8, 9}},
        {{2024, 5, 6, 7, 8, 9}, 60, {2024, 5, 6, 7, 8, 10}},
        {{2023, 12, 31, 23, 59, 58}, 120, {2024, 1, 1, 0, 0, 0}},
        {{2024, 2, 28, 23, 59, 59}, 60, {2024, 2, 29, 0, 0, 0}},
        {{2023, 2, 28, 23, 59, 59}, 60, {2023, 3, 1, 0, 0, 0}},
        {{2024, 1, 1, 0, 0, 0}, 60 * 3661, {2024, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const int* s = c.start;
        HeadlessSetClock(s[0], s[1], s[2], s[3], s[4], s[5]);
        for (int f = 0; f < c.frames; f++) PresentFrame();
        int now[6];
        ReadLocalDateTime(now);
        for (int i = 0; i < 6; i++) EXPECT_EQ(now[i], c.expect[i]) << "field " << i << " of case " << s[0];
    }
}

TEST_F(MiscTest, PadKeysAndCloseComeFromTheCaller) {
    HeadlessSetPad(PAD_LEFT | PAD_1);
    HeadlessSetKey(KEY_ESC, true);
    EXPECT_EQ(ReadPadBits(0x1001), PAD_LEFT | PAD_1);
    EXPECT_EQ(IsKeyDown(KEY_ESC), 1);
    EXPECT_EQ(IsKeyDown(KEY_P), 0);
    // Key codes outside 0..255 read as up.
    EXPECT_EQ(IsKeyDown(-1) + IsKeyDown(256), 0);
    EXPECT_EQ(PumpWindowMessages(), 0);
    // Once the session is closed PumpWindowMessages returns nonzero.
    HeadlessSetClosed(true);
    EXPECT_NE(PumpWindowMessages(), 0);
    ClosePlatform();  // a closed session lets go of everything held
    ASSERT_EQ(OpenPlatform(), 0);
    EXPECT_EQ(ReadPadBits(0x1001), 0);
    EXPECT_EQ(IsKeyDown(KEY_ESC), 0);
    EXPECT_EQ(PumpWindowMessages(), 0);
}

// The number of pixels in the box (0, 0)-(w, h) that are not black.
int lit_pixels(int w, int h) {
    // The frame is 640 pixels wide and stored row by row, so (x, y) sits at y * 640 + x.
    std::vector<uint32_t> frame;
    EXPECT_TRUE(HeadlessReadFrame(frame));
    int lit = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) lit += rgb_of(frame[y * 640 + x]) != 0;
    return lit;
}

TEST_F(MiscTest, JapaneseTextDrawsAndRepeatsComeFromTheCache) {
    // Renders are counted: the same string in the same colour comes from the cache, another colour
    // is rendered anew, and an empty string returns -1.
    long before = HeadlessTextRenders();
    DrawTextFormatted(0, 0, PackColor(255, 255, 255), "%s", "星巡");
    EXPECT_GT(lit_pixels(40, 18), 40);
    // The total lit minus the lit pixels in columns 0..33 counts those at x 34 or more, so zero
    // means the text ends before column 34.
    EXPECT_EQ(lit_pixels(640, 18) - lit_pixels(34, 18), 0);  // two 16-pixel glyphs wide
    EXPECT_EQ(HeadlessTextRenders(), before + 1);
    for (int i = 0; i < 5; i++) DrawTextFormatted(0, 20, PackColor(255, 255, 255), "星巡");
    EXPECT_EQ(HeadlessTextRenders(), before + 1);
    DrawTextFormatted(0, 40, PackColor(255, 0, 0), "星巡");  // another colour is another picture
    EXPECT_EQ(HeadlessTextRenders(), before + 2);
    EXPECT_EQ(DrawTextFormatted(0, 60, PackColor(255, 255, 255), "%s", ""), -1);
}

TEST_F(MiscTest, TextFollowsTheBlendStrength) {
    SetBlending(1, 100);
    DrawTextFormatted(0, 0, PackColor(255, 255, 255), "■");
    int brightest = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) brightest = std::max(brightest, red_of(HeadlessReadPixel(x, y)));
    // White text at strength 100 should peak near 255 * 100 / 255 = 100 in red.
    EXPECT_NEAR(brightest, 100, 2);
}

// Each reopened session numbers handles from 0 and ignores the blend of 10 and tint of 0, 0, 0 set
// in the last round. It also starts with an empty log and a black target.
TEST_F(MiscTest, EverySessionStartsAfresh) {
    for (int round = 0; round < 3; round++) {
        SCOPED_TRACE(round);
        EXPECT_EQ(load("quads.bmp"), 0);  // handles count from 0 again
        DrawImage(0, 0, 0, 1);
        EXPECT_TRUE(PixelIs(1, 1, 0xff0000));  // neutral blend and tint
        SetBlending(1, 10);
        SetDrawTint(0, 0, 0);
        DrawTextFormatted(0, 20, PackColor(255, 255, 255), "round %d", round);
        EXPECT_FALSE(HeadlessLog().empty());
        ClosePlatform();
        ASSERT_EQ(OpenPlatform(), 0);
        EXPECT_TRUE(HeadlessLog().empty());
        EXPECT_TRUE(PixelIs(1, 1, 0, 0));
    }
}

}  // namespace
