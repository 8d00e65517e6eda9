// The headless player's pad scripts: counts and bits as written, keys, comments.
#include "play.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(PadScript, CountsAndBitsAreDecimalOrHex) {
    struct Case {
        const char* line;
        int count, bits;
        bool esc, p;
    } cases[] = {
        {"5 16", 5, 16, false, false},
        {"5 0x10", 5, 0x10, false, false},
        {"5 0X4f", 5, 0x4f, false, false},
        {"5 016", 5, 16, false, false},   // a leading zero is still decimal
        {"08 0", 8, 0, false, false},
        {"3 0 esc", 3, 0, true, false},
        {"3 0x40 p esc # both keys", 3, 0x40, true, true},
    };
    for (const Case& c : cases) {
        std::vector<PadStep> steps;
        std::string error;
        ASSERT_TRUE(parse_pad_script(c.line, steps, error)) << c.line << ": " << error;
        ASSERT_EQ(steps.size(), 1u) << c.line;
        EXPECT_EQ(steps[0].count, c.count) << c.line;
        EXPECT_EQ(steps[0].bits, c.bits) << c.line;
        EXPECT_EQ(steps[0].esc, c.esc) << c.line;
        EXPECT_EQ(steps[0].p, c.p) << c.line;
    }
}

TEST(PadScript, BadLinesNameTheirNumber) {
    for (const char* text : {"1 0\n2 x\n", "1 0\n2 0x\n", "1 0\n-2 0\n", "1 0\n2 0 q\n", "1 0\n2\n"}) {
        std::vector<PadStep> steps;
        std::string error;
        EXPECT_FALSE(parse_pad_script(text, steps, error)) << text;
        EXPECT_NE(error.find("line 2"), std::string::npos) << text << ": " << error;
    }
    std::vector<PadStep> steps;
    std::string error;
    EXPECT_TRUE(parse_pad_script("# only a comment\n\n  \n", steps, error));
    EXPECT_TRUE(steps.empty());
}

}  // namespace
