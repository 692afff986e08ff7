/*
 * Checks the conversions between script types and the writing and reading of numbers and dates as
 * text. The first test needs the fixture to catch reports; the others call the text functions
 * directly.
 */
#include "plugins/script/conversion.h"
#include "plugins/script/value_text.h"
#include "tests/plugins/script/machine_fixture.h"

#include <cmath>

namespace {

using ScriptValues = MachineFixture;

// Columns follow the order of `sources`. A long of 300 keeps its low byte as a char, 300 - 256 =
// 44, whereas a resource of 256 becomes 1, not its low byte 0. The text " 12.5e1x" gives 12 as a
// long, which stops at the point, but 125 as a float, which also reads the exponent.
TEST_F(ScriptValues, ConvertBetweenEveryPairOfTypesOrFail)
{
    using enum VMType;
    const VMValue sources[] = {VMValue::Long(300), VMValue::Float(-2.7), VMValue::String(" 12.5e1x"), VMValue(Date, 9),
                               VMValue::Char(65),  VMValue(Binary, 256), VMValue(Resource, 256)};
    constexpr std::string_view A = "error: while testing", B = "error: Can't convert rval to string";
    const struct {
        VMType type;
        std::string_view results[7];
    } rows[] = {
        {Long, {"300", "-2", "12", "9", "65", "256", "256"}}, {Float, {"300", "-2.7", "125", A, "65", A, A}},
        {String, {"300", "-2.70", " 12.5e1x", A, "A", A, A}}, {Date, {"300", B, B, "9", "65", B, B}},
        {Char, {"44", "-2", "12", A, "65", A, "1"}},          {Binary, {"300", B, B, B, B, "256", "256"}},
        {Resource, {"300", B, B, B, B, "256", "256"}},
    };
    for (const auto& row : rows) {
        for (size_t i = 0; i < std::size(sources); ++i) {
            // The conversion changes its argument in place, so it works on a copy and the source
            // stays intact for the next row.
            VMValue value = sources[i];
            const std::string report = ReportOf([&] { ConvertValue(value, row.type, "while testing"); });
            if (row.results[i].starts_with("error"))
                EXPECT_TRUE(Mentions(report, row.results[i])) << Describe(sources[i]);
            else
                EXPECT_EQ(Describe(value), std::string(TypeName(row.type)).append(" ").append(row.results[i]));
        }
    }
}

TEST(ScriptText, WritesNumbersAndDates)
{
    // A value that rounds to zero loses its minus sign. The large number keeps 40 digits and then
    // has zeros: 2 to the power of 140 ends in 123776, and the 776 is cut off without rounding.
    const std::pair<double, std::string> cases[] = {
        {1.5, "1.50"},      {-1.5, "-1.50"},
        {-2.346, "-2.35"},  {-0.004, "0.00"},
        {0.005, "0.01"},    {99.999, "100.00"},
        {INFINITY, "+INF"}, {-INFINITY, "-INF"},
        {NAN, "+NAN"},      {0x1p140, "1393796574908163946345982392040522594123000.00"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(FormatFloat(number), text);
    // The last argument chooses between cutting and rounding; a half is rounded away from zero.
    EXPECT_EQ(FormatNumber(2.789, 1, false), "2.7");
    EXPECT_EQ(FormatNumber(-2.5, 0, true), "-3");

    // The month count is 205 * 12 + 2 from January 1800, which is March 2005. The day is stored
    // from 0, so 8 means the 9th, and the lowest three bits count steps of 8 seconds: 5 gives 40.
    const uint32_t date = (205 * 12 + 2) << 19 | 8 << 14 | 17 << 9 | 4 << 3 | 5;
    EXPECT_EQ(FormatDate(date, "DD/MM/YYYY hh:mm:ss"), "09/03/2005 17:04:40");
    EXPECT_EQ(FormatDate(date, "YY"), "05");
}

// "inf", "nan" and "0x10" are listed because `strtod` would accept them, while a script's number
// has to be plain decimal.
TEST(ScriptText, ReadsOnlyALeadingDecimalNumber)
{
    EXPECT_EQ(LeadingLong("\t-12abc"), -12);
    EXPECT_EQ(LeadingLong("abc"), 0);
    for (const char* text : {"", "inf", "nan", "0x10", "- 1"})
        EXPECT_EQ(LeadingFloat(text), 0) << text;
}

}  // namespace
