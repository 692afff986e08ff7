/*
 * Checks the reading of fixed-point decimals and the conversion between narrow, wide and UTF-8
 * strings.
 */
#include "engine/base/fixed.h"
#include "engine/base/strings.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseFixed, ReadsDecimalsOfAnyLength)
{
    // The unit is 65536, and what lies beyond it is cut towards zero: -0.1 is -6553.6 and becomes
    // -6553. In "1.2.3" the last point counts, giving 12.3.
    const struct {
        const char* text;
        Fixed value;
    } cases[] = {
        {"12", 0xC0000},
        {"1.5", 0x18000},
        {"-0.5", -0x8000},
        {"-0.1", -6553},
        {"1.2.3", 123 * 65536 / 10},
        {"0.70711", 46341},
        {"100.500", 0x648000},
        {"7.", 0x70000},
        {"none", 0},
        {"0.250000000000000000000000000001", 0x4000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseFixed(c.text), c.value) << c.text;
}

TEST(Strings, ConvertWithoutRegardToTheSignOfChar)
{
    // A byte above 0x7F must not spread its sign: E9 becomes 00E9. The way back keeps the low byte
    // alone.
    EXPECT_EQ(StrToWStr("a\xE9"), u"a\u00E9");
    EXPECT_EQ(WStrToStr(u"a\u01E9"), "a\xE9");
    EXPECT_EQ(ToUtf8(u"a\u00E9\u20AC"), "a\xC3\xA9\xE2\x82\xAC");
}

}  // namespace
