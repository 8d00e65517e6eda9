// Drawing in headless mode, checked on the rendered pixels.
// quads.bmp is 8 x 8: red | green over blue | black, 4 x 4 each.
#include "support/platform_fixtures.h"
#include <cmath>
#include <cstdio>

namespace {

// Colours are written as 0xRRGGBB, the form PixelIs compares against; BACK is what PackColor(50,
// 50, 50) gives, since 50 is 0x32 in each channel.
const uint32_t RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff, BLACK = 0, WHITE = 0xffffff;
const uint32_t BACK = 0x323232;  // the grey the tests draw on

class DrawTest : public HeadlessPlatformTest {
protected:
    void SetUp() override {
        HeadlessPlatformTest::SetUp();
        quads = load("quads.bmp");
    }
    // Grey rather than the cleared black lets a test tell a transparent pixel, which reads BACK,
    // from a drawn black one.
    void grey_background() { DrawRectangle(0, 0, 640, 480, PackColor(50, 50, 50), 1); }
    // The centres of the four 4 x 4 quarters of an 8 x 8 picture at (x, y):
    // top left, top right, bottom right, bottom left.
    void expect_quarters(int x, int y, const uint32_t (&colors)[4]) {
        // Offsets 2 and 6 are the middles of the pixel runs 0..3 and 4..7. Going round clockwise
        // from top left means a quarter turn moves each colour one place along the list, and the
        // rotation cases rely on that.
        const int cx[4] = {2, 6, 6, 2}, cy[4] = {2, 2, 6, 6};
        for (int i = 0; i < 4; i++) EXPECT_TRUE(PixelIs(x + cx[i], y + cy[i], colors[i])) << "quarter " << i;
    }
    int quads = -1;
};

// quads.bmp has no alpha, so its black bottom-right quarter shows the grey. In alpha.png, opaque
// black stays black and clear white leaves the grey. Half white over 50 gives about (255 + 50) / 2
// = 152.5, which is 0x98 within a tolerance of 3.
TEST_F(DrawTest, BlackIsTransparentOnlyInImagesWithoutAlpha) {
    grey_background();
    DrawImage(10, 10, quads, 1);
    expect_quarters(10, 10, {RED, GREEN, BACK, BLUE});
    int alpha = load("alpha.png");  // opaque black, clear white, half white
    DrawImage(100, 100, alpha, 1);
    EXPECT_TRUE(PixelIs(100, 100, BLACK));
    EXPECT_TRUE(PixelIs(101, 100, BACK));
    EXPECT_TRUE(PixelIs(102, 100, 0x989898, 3));
}

// Pixel (1, 1) lies in the red quarter. Mode 0 ignores the strength. Mode 1 clamps it to 0..255,
// so over black 260 gives 255, -5 gives 0 and 128 gives 128. Mode 2 adds red times strength / 255:
// over 90, a strength of 100 gives 190, 255 stops at 255 and -1 adds nothing.
TEST_F(DrawTest, BlendStrengthIsClampedAndAdditiveAdds) {
    struct Case {
        int mode, strength, first_red, red;
    } cases[] = {
        {0, 0, 0, 255},    {1, 260, 0, 255},  {1, -5, 0, 0},     {1, 128, 0, 128},
        {2, 300, 0, 255},  {2, -1, 90, 90},   {2, 255, 90, 255}, {2, 100, 90, 90 + 100},
    };
    for (const Case& c : cases) {
        ClearDrawTarget();
        // Plain full-strength drawing is set again so the previous case's mode cannot alter the
        // background rectangle.
        SetBlending(0, 255);
        DrawRectangle(0, 0, 8, 8, PackColor(c.first_red, 0, 0), 1);
        SetBlending(c.mode, c.strength);
        DrawImage(0, 0, quads, 1);
        EXPECT_TRUE(PixelIs(1, 1, (uint32_t)c.red << 16)) << c.mode << " " << c.strength;
    }
}

// The first draw is plain. In additive mode the mirrored copy then puts green on red at (1, 1) and
// red on green at (5, 1), both giving yellow. The two rectangles add (100, 0, 40) and (100, 20,
// 40) over black to (200, 20, 80), which is 0xc81450.
TEST_F(DrawTest, AdditiveAddsImagesAndRectangles) {
    DrawImage(0, 0, quads, 1);
    SetBlending(2, 255);
    DrawImageMirrored(0, 0, quads, 1);  // green over red, red over green
    DrawRectangle(20, 0, 30, 10, PackColor(100, 0, 40), 1);
    DrawRectangle(20, 0, 30, 10, PackColor(100, 20, 40), 1);
    EXPECT_TRUE(PixelIs(1, 1, 0xffff00));
    EXPECT_TRUE(PixelIs(5, 1, 0xffff00));
    EXPECT_TRUE(PixelIs(25, 5, 0xc81450));
}

// The tint is clamped per channel to 128, 255 and 0 and then multiplies. 200 * 128 / 255 is about
// 100 (0x64), 200 stays 200 (0xc8) and blue drops to 0. A tint of 255 everywhere leaves the grey
// unchanged.
TEST_F(DrawTest, TintMultipliesImagesAndRectanglesAndIsClamped) {
    int grey = load("grey.bmp");  // 200, 200, 200
    SetDrawTint(128, 300, -4);
    DrawImage(0, 0, grey, 1);
    DrawRectangle(10, 0, 14, 4, PackColor(200, 200, 200), 1);
    EXPECT_TRUE(PixelIs(1, 1, 0x64c800));
    EXPECT_TRUE(PixelIs(11, 1, 0x64c800));
    SetDrawTint(255, 255, 255);
    DrawImage(20, 0, grey, 1);
    EXPECT_TRUE(PixelIs(21, 1, 0xc8c8c8));
}

// Positive angles turn clockwise: after a quarter turn the top-left quarter holds what was bottom
// left (BLUE), and -π/2 turns the other way.
TEST_F(DrawTest, RotationTurnsClockwiseAboutTheCentre) {
    struct Case {
        double angle;
        uint32_t quarters[4];
    } cases[] = {
        {0.0, {RED, GREEN, BACK, BLUE}},
        {M_PI / 2, {BLUE, RED, GREEN, BACK}},
        {M_PI, {BACK, BLUE, RED, GREEN}},
        {-M_PI / 2, {GREEN, BACK, BLUE, RED}},
    };
    for (const Case& c : cases) {
        grey_background();
        // The point given is the picture's centre, so an unscaled 8 x 8 picture at (100, 100)
        // covers 96..103 and the quarters are read from (96, 96).
        DrawImageRotoZoom(100, 100, 1.0, c.angle, quads, 1, 0);
        SCOPED_TRACE(c.angle);
        expect_quarters(96, 96, c.quarters);
    }
}

// Scale 2 makes a 16 x 16 picture about (100, 100), covering 92..107. Red fills 92..99, green
// fills 100..107, and 91 and 108 stay black.
TEST_F(DrawTest, RotoZoomScalesAboutTheCentre) {
    DrawImageRotoZoom(100, 100, 2.0, 0.0, quads, 1, 0);
    EXPECT_TRUE(PixelIs(92, 92, RED));
    EXPECT_TRUE(PixelIs(99, 99, RED));
    EXPECT_TRUE(PixelIs(100, 92, GREEN));
    EXPECT_TRUE(PixelIs(107, 92, GREEN));
    EXPECT_TRUE(PixelIs(91, 92, BLACK));
    EXPECT_TRUE(PixelIs(108, 92, BLACK));
}

TEST_F(DrawTest, MirroredDrawsFlipLeftToRightInPlace) {
    grey_background();
    DrawImageMirrored(10, 10, quads, 1);
    expect_quarters(10, 10, {GREEN, RED, BLUE, BACK});
    EXPECT_TRUE(PixelIs(9, 11, BACK));
    EXPECT_TRUE(PixelIs(18, 11, BACK));
}

// The arguments are the target corner, the source corner, the width and height, the handle, and
// last the mirror switch. The third draw takes the black bottom-right quarter, which draws
// nothing.
TEST_F(DrawTest, ImagePartDrawsARectangleMirroredOrNot) {
    grey_background();
    DrawImagePart(10, 10, 0, 0, 8, 4, quads, 1, 0);
    DrawImagePart(30, 10, 0, 0, 8, 4, quads, 1, 1);
    DrawImagePart(50, 10, 4, 4, 4, 4, quads, 1, 0);
    EXPECT_TRUE(PixelIs(11, 11, RED));
    EXPECT_TRUE(PixelIs(16, 11, GREEN));
    EXPECT_TRUE(PixelIs(11, 15, BACK));  // only the top half was drawn
    EXPECT_TRUE(PixelIs(31, 11, GREEN));
    EXPECT_TRUE(PixelIs(36, 11, RED));
    EXPECT_TRUE(PixelIs(51, 11, BACK));  // the black quarter is transparent
}

TEST_F(DrawTest, ImagePartWithoutWidthOrHeightDrawsNothing) {
    const int sizes[][2] = {{0, 4}, {8, 0}, {-3, 4}, {8, -1}, {0, 0}};
    for (const auto& s : sizes) DrawImagePart(0, 0, 0, 0, s[0], s[1], quads, 1, 0);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) ASSERT_TRUE(PixelIs(x, y, BLACK, 0));
}

// The box (x1, y1)-(x2, y2) covers x1..x2-1 and y1..y2-1, so (10, 10)-(20, 15) lights 10..19 by
// 10..14. Fill 0 draws only the outline, so (35, 12) stays black.
TEST_F(DrawTest, RectanglesExcludeTheirRightAndBottomEdges) {
    DrawRectangle(10, 10, 20, 15, WHITE, 1);
    DrawRectangle(30, 10, 40, 15, WHITE, 0);
    DrawRectangle(50, 10, 50, 15, WHITE, 1);  // no width: nothing
    const struct {
        int x, y;
        uint32_t rgb;
    } probes[] = {
        {10, 10, WHITE}, {19, 14, WHITE}, {20, 14, BLACK}, {19, 15, BLACK}, {9, 10, BLACK},
        {30, 10, WHITE}, {39, 14, WHITE}, {40, 12, BLACK}, {35, 15, BLACK}, {35, 12, BLACK},
        {50, 12, BLACK},
    };
    for (const auto& p : probes) EXPECT_TRUE(PixelIs(p.x, p.y, p.rgb, 0));
}

// Two presents leave the rectangle in place. CaptureDrawTarget returns 0, and drawing the copy
// back after a clear restores the blue.
TEST_F(DrawTest, BackBufferSurvivesPresentAndCaptureCopiesIt) {
    DrawRectangle(10, 10, 20, 20, PackColor(0, 0, 255), 1);
    PresentFrame();
    PresentFrame();
    EXPECT_TRUE(PixelIs(15, 15, BLUE, 0));
    int copy = CreateOffscreenImage(640, 480, 0);
    ASSERT_GE(copy, 0);
    EXPECT_EQ(CaptureDrawTarget(0, 0, 640, 480, copy, 1), 0);
    ClearDrawTarget();
    EXPECT_TRUE(PixelIs(15, 15, BLACK, 0));
    DrawImage(0, 0, copy, 1);
    EXPECT_TRUE(PixelIs(15, 15, BLUE, 0));
    EXPECT_TRUE(PixelIs(20, 20, BLACK, 0));
}

// The cells are 4 x 4, two across and two down, numbered row by row: red, green, blue, then black,
// which draws as BACK. Because each cell is 4 px wide, x = 10k + 4 is already past it. The 4 x 4
// size of the cut is checked as w * 100 + h = 404.
TEST_F(DrawTest, CellsAreCutRowByRowAndCutsShareTheSource) {
    int cells[4];
    ASSERT_EQ(LoadImageCells(platform_fixture("quads.bmp").c_str(), 4, 2, 2, 4, 4, cells, 0), 0);
    const uint32_t expect[4] = {RED, GREEN, BLUE, BACK};
    grey_background();
    for (int k = 0; k < 4; k++) {
        DrawImage(10 * k, 0, cells[k], 1);
        EXPECT_TRUE(PixelIs(10 * k + 1, 1, expect[k])) << "cell " << k;
        EXPECT_TRUE(PixelIs(10 * k + 4, 1, BACK)) << "cell " << k;
    }
    int cut = CutSubImage(4, 0, 4, 4, quads);
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(cut, &w, &h), 0);
    EXPECT_EQ(w * 100 + h, 404);
    DrawImage(0, 20, cut, 1);
    EXPECT_TRUE(PixelIs(1, 21, GREEN));
}

// A failed cell load writes -1 into every output slot, replacing the 7s.
TEST_F(DrawTest, FailedLoadsGiveMinusOne) {
    int cells[3] = {7, 7, 7};
    EXPECT_EQ(LoadImageCells("no/such.bmp", 3, 3, 1, 4, 4, cells, 0), -1);
    for (int c : cells) EXPECT_EQ(c, -1);
    EXPECT_EQ(LoadImageFile("no/such.png", 0), -1);
    EXPECT_EQ(CutSubImage(0, 0, 4, 4, -1), -1);
    EXPECT_EQ(GetImageSize(-1, nullptr, nullptr), -1);
}

// Three handles times five calls give 15 log lines. Entry 2 is the rotated draw and entry 3 the
// part draw, each with its arguments.
TEST_F(DrawTest, UnknownHandlesDrawNothingButAreLogged) {
    const int handles[] = {-1, 9999, -77};
    HeadlessLogClear();
    for (int h : handles) {
        DrawImage(0, 0, h, 1);
        DrawImageMirrored(0, 0, h, 1);
        DrawImageRotoZoom(4, 4, 1.0, 0.5, h, 1, 0);
        DrawImagePart(0, 0, 0, 0, 8, 8, h, 1, 1);
        CaptureDrawTarget(0, 0, 640, 480, h, 1);
    }
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) ASSERT_TRUE(PixelIs(x, y, BLACK, 0));
    ASSERT_EQ(HeadlessLog().size(), 15u);
    EXPECT_EQ(HeadlessLog()[0], "DrawImage 0 0 h=-1");
    EXPECT_EQ(HeadlessLog()[2], "DrawImageRotoZoom 4 4 scale=1.0000 angle=0.5000 h=-1 mirror=0");
    EXPECT_EQ(HeadlessLog()[3], "DrawImagePart 0 0 0 0 8 8 h=-1 mirror=1");
}

// The log keeps the values passed rather than clamped ones (strength 300). It writes colours in
// hex, so PackColor(255, 16, 1) appears as ff1001, and records text after formatting.
TEST_F(DrawTest, LogRecordsEveryDrawAndStateCall) {
    HeadlessLogClear();
    SetBlending(1, 300);
    SetDrawTint(1, 2, 3);
    DrawImage(10, 20, quads, 1);
    DrawRectangle(1, 2, 3, 4, PackColor(255, 16, 1), 1);
    DrawTextFormatted(5, 6, PackColor(255, 255, 255), "%d点", 12);
    ClearDrawTarget();
    PresentFrame();
    const std::vector<std::string> expect = {
        "SetBlending 1 300",
        "SetDrawTint 1 2 3",
        "DrawImage 10 20 h=" + std::to_string(quads),
        "DrawRectangle 1 2 3 4 col=ff1001 fill=1",
        "DrawText 5 6 col=ffffff 12点",
        "ClearDrawTarget",
        "PresentFrame",
    };
    EXPECT_EQ(HeadlessLog(), expect);
}

TEST_F(DrawTest, SavesTheBackBufferAsPng) {
    DrawImageRotoZoom(320, 240, 20.0, 0.3, quads, 1, 0);
    DrawTextFormatted(10, 10, PackColor(255, 255, 0), "星巡 %s", "test");
    std::string path = ::testing::TempDir() + "platform_draw.png";
    ASSERT_TRUE(HeadlessSavePng(path.c_str()));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char sig[4] = {};
    EXPECT_EQ(std::fread(sig, 1, 4, f), 4u);
    std::fclose(f);
    // A PNG file begins with byte 0x89 followed by 'P', 'N', 'G', so 'P' at byte 1 shows a PNG was
    // written.
    EXPECT_EQ(sig[1], 'P');
}

}  // namespace
