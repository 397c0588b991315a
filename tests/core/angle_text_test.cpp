// The text form of angles: writing degrees and hours, and reading typed text back.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/angle_text.h"

namespace {

const std::string kDeg = "\xC2\xB0";  // the degree sign in UTF-8

struct FormatCase {
    double x;
    std::string degrees;  // FormatDegrees(x)
};

TEST(FormatDegrees, PublishedExamplesAndCarries)
{
    const std::vector<FormatCase> cases = {
        {12.5, "12" + kDeg + "30'0\""},
        {-0.5, "-0" + kDeg + "30'0\""},           // the sign stays when the degrees are 0
        {-14.9008, "-14" + kDeg + "54'3\""},
        {10.99999, "11" + kDeg + "0'0\""},        // 59.964" carries into minutes and degrees
        {0.0, "0" + kDeg + "0'0\""},
        {-0.0, "0" + kDeg + "0'0\""},
        {0.03125, "0" + kDeg + "1'52\""},         // exactly 52.5": halves go to the even second
        {0.09375, "0" + kDeg + "5'38\""},         // exactly 37.5"
        {359.9999999, "360" + kDeg + "0'0\""},
        {1e20, "100000000000000000000" + kDeg + "0'0\""},
        {std::nan(""), "0" + kDeg + "0'0\""},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(FormatDegrees(c.x), c.degrees) << "x=" << c.x;
}

TEST(FormatHours, PublishedExamples)
{
    EXPECT_EQ(FormatHours(17.34375), "17h20'38\"");
    EXPECT_EQ(FormatHours(25.333333), "25h20'0\"");
    EXPECT_EQ(FormatHours(-3.25), "-3h15'0\"");
    EXPECT_EQ(FormatHours(23.99999), "24h0'0\"");
}

struct ParseCase {
    std::string text;
    double expected;
};

TEST(ParseAngle, PublishedExamples)
{
    const std::vector<ParseCase> cases = {
        {"12" + kDeg + "30'15", 12.5041667},
        {"12" + kDeg + "30'15\"", 12.5041667},
        {"12 30 15", 12.5041667},
        {"12:30:15", 12.5041667},
        {"12h30'15", 12.5041667},
        {"12h30'15\"", 12.5041667},
        {"-0" + kDeg + "30'0", -0.5},
        {"-0" + kDeg + "30'0\"", -0.5},
        {"12", 12.0},
        {"12.5", 12.5},
        {"12,5", 12.0833333},  // the comma separates: 12 and 5 sixtieths
        {"", 0.0},
    };
    for (const ParseCase& c : cases) EXPECT_NEAR(ParseAngle(c.text), c.expected, 5e-8) << "\"" << c.text << "\"";
}

TEST(ParseAngle, MalformedAndTruncatedText)
{
    const std::vector<ParseCase> cases = {
        // Decimal numbers: the well-formed start counts; nothing well-formed gives 0.
        {" 12.5", 12.5},
        {"+12.5", 12.5},
        {"-.5", -0.5},
        {"1.5e2", 150.0},
        {"1.5e", 1.5},
        {"12.5.7", 12.5},
        {"12.5abc", 12.5},
        {".", 0.0},
        {"abc.", 0.0},
        {"+-1.5", 0.0},
        {"nan.0", 0.0},
        {"inf.0", 0.0},
        {"1e999.", 0.0},
        // Whole numbers: a sign inside the first run ends the number.
        {"1-2", 1.0},
        {"12+30", 12.0},
        {"+12 30", 12.5},
        {"--5", 5.0},  // the leading sign, then a first number of -5
        {"-", 0.0},
        {"abc", 0.0},
        {"12 x 30", 12.0},
        // Text ending inside or right after a separator.
        {"12" + kDeg, 12.0},
        {"12" + kDeg + "30", 12.5},
        {"12\xC2", 12.0},          // half a degree sign at the end
        {"12\xC2\xB0" "30\xC2", 12.5},
        {"12\xB0" "30'", 12.5},    // a Windows-1252 degree sign separates as well
        {"1:2:3:4", 1.0 + 2.0 / 60.0 + 3.0 / 3600.0},
        {std::string(400, '9'), 0.0},  // too large for a double
    };
    for (const ParseCase& c : cases) EXPECT_NEAR(ParseAngle(c.text), c.expected, 1e-12) << "\"" << c.text << "\"";
}

TEST(ParseAngle, SkipsOneCharacterNotOneByte)
{
    // With a byte skip the second byte of the degree sign would end the minutes' run empty.
    EXPECT_NEAR(ParseAngle("12" + kDeg + "30'15"), 12.0 + 30.0 / 60.0 + 15.0 / 3600.0, 1e-12);
    EXPECT_NEAR(ParseAngle("5\xE2\x80\xB2" "30"), 5.5, 1e-12);  // a three-byte prime sign
}

TEST(ParseAngle, ReadsTheWrittenFormBackToTheWholeSecond)
{
    for (double x = -400.0; x <= 400.0; x += 0.0137) {
        const double sign = x < 0.0 ? -1.0 : 1.0;
        const double rounded = sign * std::nearbyint(std::fabs(x) * 3600.0) / 3600.0;
        EXPECT_NEAR(ParseAngle(FormatDegrees(x)), rounded, 1e-9) << FormatDegrees(x);
        EXPECT_NEAR(ParseAngle(FormatHours(x / 15.0)), sign * std::nearbyint(std::fabs(x / 15.0) * 3600.0) / 3600.0,
                    1e-9)
            << FormatHours(x / 15.0);
    }
}

}  // namespace
