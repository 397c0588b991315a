// The Modified Julian Date of calendar dates, across the calendar reform.

#include <gtest/gtest.h>

#include <vector>

#include "astro/julian_date.h"

namespace {

struct MjdCase {
    int day, month, year;
    double hour;
    double expected;
};

TEST(ModifiedJulianDate, EpochsLeapDayAndCalendarReform)
{
    const std::vector<MjdCase> cases = {
        {1, 1, 2000, 12, 51544.5},      // J2000.0
        {17, 11, 1858, 0, 0.0},         // the MJD epoch
        {1, 1, -4712, 12, -2400000.5},  // JD 0
        {28, 2, 2000, 0, 51602.0},      // 2000 is a leap year ...
        {1, 3, 2000, 0, 51604.0},
        {28, 2, 1900, 0, 15078.0},      // ... 1900 is not
        {1, 3, 1900, 0, 15079.0},
        {4, 10, 1582, 0, -100841.0},    // last Julian date
        {15, 10, 1582, 0, -100840.0},   // first Gregorian date: no gap
        {5, 10, 1582, 0, -100850.0},    // a date that never was: Gregorian rule
        {14, 10, 1582, 0, -100841.0},
        {29, 2, 1500, 0, -131009.0},    // Julian leap day in a century year
        {1, 3, 1500, 0, -131008.0},
        {31, 12, 9999, 18, 2973483.75},
    };
    for (const MjdCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year << " " << c.hour << " h");
        EXPECT_DOUBLE_EQ(ModifiedJulianDate(c.day, c.month, c.year, c.hour), c.expected);
    }
}

}  // namespace
