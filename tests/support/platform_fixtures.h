// Shared set-up of the platform tests: a headless session per test and the
// paths of the small fixture files under tests/data/platform/.
#pragma once
#include "platform/headless.h"
#include "platform/platform.h"
#include <gtest/gtest.h>
#include <string>

std::string platform_fixture(const char* name);

// Pixel helpers: 0xAARRGGBB split into its colour channels.
inline int red_of(uint32_t p) { return (int)((p >> 16) & 0xff); }
inline int green_of(uint32_t p) { return (int)((p >> 8) & 0xff); }
inline int blue_of(uint32_t p) { return (int)(p & 0xff); }
inline uint32_t rgb_of(uint32_t p) { return p & 0xffffff; }

// A headless session, opened before each test and closed after it, with the
// call log on.
class HeadlessPlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads a fixture image; the test fails when it does not load.
    int load(const char* name);
};

// The pixel at (x, y) is the colour 0xRRGGBB, each channel within `slack`.
::testing::AssertionResult PixelIs(int x, int y, uint32_t rgb, int slack = 2);
