/*
 * Gives each platform test a fresh headless session with a fixed seed and clock and the call log
 * on. It also checks single pixels of the back buffer against an expected colour.
 */
#include "support/platform_fixtures.h"

std::string platform_fixture(const char* name) {
    return std::string(TEST_DATA_DIR) + "/platform/" + name;
}

void HeadlessPlatformTest::SetUp() {
    HeadlessEnable(true);
    HeadlessSeed(1);
    HeadlessSetClock(2024, 1, 1, 0, 0, 0);
    HeadlessLogEnable(true);
    // A failed open stops SetUp here, and gtest then skips the test body.
    ASSERT_EQ(OpenPlatform(), 0);
    SelectDrawTarget(-2);
}

void HeadlessPlatformTest::TearDown() {
    ClosePlatform();
    HeadlessLogEnable(false);
}

int HeadlessPlatformTest::load(const char* name) {
    int h = LoadImageFile(platform_fixture(name).c_str(), 0);
    EXPECT_GE(h, 0) << name;
    return h;
}

::testing::AssertionResult PixelIs(int x, int y, uint32_t rgb, int slack) {
    uint32_t p = HeadlessReadPixel(x, y);
    int d[3] = {red_of(p) - red_of(rgb), green_of(p) - green_of(rgb), blue_of(p) - blue_of(rgb)};
    // Differences are signed, so a channel off by more than slack in either direction fails. For
    // example, 0x7D read for 0x80 is -3, which fails at slack 2.
    for (int v : d)
        if (v > slack || v < -slack)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                 << rgb_of(p) << ", expected " << rgb;
    return ::testing::AssertionSuccess();
}
