// The year field and its animation step, without a window: what a text reads as, and how the
// animation turns beyond +-20000.

#include "core/time_model.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(YearField, ReadsAWholeNumberOrElseZero)
{
    struct Case { const char* text; int year; };
    const Case cases[] = {
        {"1600", 1600}, {"-5", -5}, {"+5", 5}, {"0", 0}, {"-0", 0}, {"00012", 12}, {"-20005", -20005},
        {"", 0}, {"-", 0}, {"+", 0}, {"abc", 0}, {"12a", 0}, {"a12", 0}, {" 12", 0}, {"12 ", 0},
        {"1.5", 0}, {"1e3", 0}, {"0x10", 0}, {"+-5", 0}, {"-+5", 0}, {"--5", 0}, {"\xD9\xA3", 0}, // Arabic three
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        // Beyond the range of int a number is no year the chart can be drawn for: 0.
        {"2147483648", 0}, {"-2147483649", 0}, {"1234567890123456789012345678901234567890", 0},
        {"-1234567890123456789012345678901234567890", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadWholeNumber(c.text), c.year) << '"' << c.text << '"';
}

TEST(YearAnimation, StepsByFiveAndTurnsBeyondTwentyThousand)
{
    struct Case { const char* text; bool down; int year; bool downAfter; };
    const Case cases[] = {
        {"1600", false, 1605, false},
        {"19995", false, 20000, false},
        {"20000", false, 20005, true},   // beyond: the year stays, the direction turns
        {"20005", true, 20000, true},
        {"-19995", true, -20000, true},
        {"-20000", true, -20005, false},
        {"-20005", false, -20000, false},
        {"abc", false, 5, false},        // letters read as 0
        {"abc", true, -5, true},
        // Typed far beyond the range: the steps turn towards it and stay turned until back in
        // it (turning at every step would swing between two years for ever).
        {"99999", false, 100004, true},
        {"99999", true, 99994, true},
        {"-99999", false, -99994, false},
        {"-99999", true, -100004, false},
        {"2147483647", false, INT_MAX, true}, // held at the end of the range, no overflow
        {"-2147483648", true, INT_MIN, false},
    };
    for (const Case& c : cases) {
        bool down = c.down;
        EXPECT_EQ(NextAnimationYear(c.text, down), c.year) << c.text;
        EXPECT_EQ(down, c.downAfter) << c.text;
    }
}

TEST(YearAnimation, FromSixteenHundredTheTurnComesAfter3681Steps)
{
    std::string text = "1600";
    bool down = false;
    int steps = 0;
    while (!down) {
        text = std::to_string(NextAnimationYear(text, down));
        ++steps;
        ASSERT_LT(steps, 5000);
    }
    EXPECT_EQ(steps, 3681);
    EXPECT_EQ(text, "20005");
    text = std::to_string(NextAnimationYear(text, down));
    EXPECT_EQ(text, "20000");
}

} // namespace
