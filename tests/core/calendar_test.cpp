// Calendar dates and Julian Dates, across the calendar reform and before JD 0.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/calendar.h"

namespace {

struct DateCase {
    int year, month, day;
    double jd;
};

TEST(JulianDayFromDate, ReformAndEpochs)
{
    const std::vector<DateCase> cases = {
        {2000, 1, 1, 2451544.5},   {1582, 10, 15, 2299160.5}, {1582, 10, 4, 2299159.5},
        {1900, 3, 1, 2415079.5},   {1900, 2, 28, 2415078.5},  {-4712, 1, 1, -0.5},
        {1858, 11, 17, 2400000.5}, {9999, 12, 31, 5373483.5}, {1, 1, 1, 1721423.5},
        {-4713, 12, 31, -1.5},     {-4713, 1, 1, -365.5},     {-10000, 3, 1, -1931382.5},
    };
    for (const DateCase& c : cases)
        EXPECT_DOUBLE_EQ(JulianDayFromDate(c.year, c.month, c.day), c.jd) << c.year << "-" << c.month << "-" << c.day;
}

struct InstantCase {
    double jd;
    int year, month, day;
};

TEST(DateFromJulianDay, DayBoundariesReformAndNegativeDates)
{
    const std::vector<InstantCase> cases = {
        {2451544.5, 2000, 1, 1},   {2451545.0, 2000, 1, 1},     {2451544.49, 1999, 12, 31},
        {2415079.5, 1900, 3, 1},   {2415079.4, 1900, 2, 28},    {2299160.5, 1582, 10, 15},
        {2299160.49, 1582, 10, 4}, {0.0, -4712, 1, 1},          {-0.5, -4712, 1, 1},
        {-0.51, -4713, 12, 31},    {-1.0, -4713, 12, 31},       {-365.5, -4713, 1, 1},
        {-366.0, -4714, 12, 31},   {-1931382.5, -10000, 3, 1},  {-1931382.6, -10000, 2, 29},
    };
    for (const InstantCase& c : cases) {
        int year = 0, month = 0, day = 0;
        DateFromJulianDay(c.jd, year, month, day);
        SCOPED_TRACE(testing::Message() << "JD " << c.jd);
        EXPECT_EQ(year, c.year);
        EXPECT_EQ(month, c.month);
        EXPECT_EQ(day, c.day);
    }
}

int DaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month != 2) return kDays[month - 1];
    const bool gregorian = year > 1582;
    const bool leap = gregorian ? (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) : (year % 4 == 0);
    return leap ? 29 : 28;
}

TEST(DateFromJulianDay, EveryDayFromMinus10000To9999RoundTrips)
{
    // Walk day by day and check that the dates follow the calendar without gaps, and that each
    // date converts back to its Julian Date; every instant of the day gives that day.
    int year = -10000, month = 1, day = 1;
    const double first = JulianDayFromDate(year, month, day);
    const double last = JulianDayFromDate(9999, 12, 31);
    for (double jd = first; jd <= last; jd += 1.0) {
        int y, m, d;
        DateFromJulianDay(jd + 0.75, y, m, d);
        if (y != year || m != month || d != day || JulianDayFromDate(y, m, d) != jd) {
            ADD_FAILURE() << "JD " << jd << ": got " << y << "-" << m << "-" << d << ", expected " << year << "-"
                          << month << "-" << day;
            return;
        }
        // Next calendar day (the reform skips from 4 to 15 October 1582).
        if (year == 1582 && month == 10 && day == 4) {
            day = 15;
        } else if (++day > DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    EXPECT_EQ(year, 10000);
}

TEST(DateFromJulianDay, HugeAndNonFiniteInstantsGiveDefinedDates)
{
    int y1, m1, d1, y2, m2, d2;
    DateFromJulianDay(1e300, y1, m1, d1);
    DateFromJulianDay(1e11, y2, m2, d2);
    EXPECT_EQ(y1, y2);
    EXPECT_EQ(m1, m2);
    EXPECT_EQ(d1, d2);
    DateFromJulianDay(-HUGE_VAL, y1, m1, d1);
    DateFromJulianDay(-1e11, y2, m2, d2);
    EXPECT_EQ(y1, y2);
    EXPECT_LT(y1, -270000000);
    DateFromJulianDay(std::nan(""), y1, m1, d1);
    EXPECT_EQ(y1, -4712);
    EXPECT_EQ(m1, 1);
    EXPECT_EQ(d1, 1);
}

}  // namespace
