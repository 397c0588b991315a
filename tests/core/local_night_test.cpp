// Which night an instant belongs to: from 12:00 of the place's zone time to 12:00 of the next
// day, before and after midnight, before and after noon, in zones east and west of Greenwich,
// north and south, and on the days the clocks change; and the zone's clock of an event on
// either side of a change.
#include "core/calendar.h"
#include "core/local_night.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Julian Date of a UT date and time.
double Ut(int year, int month, int day, int hour, int minute)
{
    return JulianDayFromDate(year, month, day) + (hour + minute / 60.0) / 24.0;
}

// A zone from its offsets of 2026 and the instants (UT) its clocks change, as published:
// - Central Europe (Germany): the European summer-time directive 2000/84/EC, articles 2 and 3:
//   summer time from 1:00 UT on the last Sunday in March to 1:00 UT on the last Sunday in
//   October, CET = UT + 1 h, CEST = UT + 2 h; in 2026 on 29 March and 25 October.
// - New South Wales (Sydney): the Standard Time Act 1987 (NSW), as the NSW Government's
//   "Daylight saving time" page gives it: daylight time ends on the first Sunday in April at
//   3:00 AEDT and begins on the first Sunday in October at 2:00 AEST, AEST = UT + 10 h, AEDT =
//   UT + 11 h; in 2026 on 5 April (16:00 UT on the 4th) and 4 October (16:00 UT on the 3rd).
// - The eastern United States (New York): the Energy Policy Act of 2005, section 110: daylight
//   time from 2:00 local time on the second Sunday in March to 2:00 on the first Sunday in
//   November, EST = UT - 5 h, EDT = UT - 4 h; in 2026 on 8 March (7:00 UT) and 1 November
//   (6:00 UT).
struct Change {
    double jdUt;
    int offsetAfter;
};
ZoneOffsetAt ZoneOf2026(int offsetBefore, std::vector<Change> changes)
{
    return [offsetBefore, changes](double jd) {
        int offset = offsetBefore;
        for (const Change& c : changes)
            if (jd >= c.jdUt)
                offset = c.offsetAfter;
        return offset;
    };
}
const ZoneOffsetAt kGermany = ZoneOf2026(60, {{Ut(2026, 3, 29, 1, 0), 120}, {Ut(2026, 10, 25, 1, 0), 60}});
const ZoneOffsetAt kSydney = ZoneOf2026(660, {{Ut(2026, 4, 4, 16, 0), 600}, {Ut(2026, 10, 3, 16, 0), 660}});
const ZoneOffsetAt kNewYork = ZoneOf2026(-300, {{Ut(2026, 3, 8, 7, 0), -240}, {Ut(2026, 11, 1, 6, 0), -300}});

std::string DateText(const CalendarDate& d)
{
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

TEST(NightOfInstant, TheNightRunsFromNoonToNoonOfThePlacesZone)
{
    struct Case {
        const char* what;
        const ZoneOffsetAt* zone;
        double instant;            // UT
        const char* evening;       // the night's first date
        const char* morning;       // and its second
        double start, end;         // 12:00 zone time of the two, UT
    };
    const Case cases[] = {
        // Central Europe in winter, UT + 1 h.
        {"Germany 17.12. 07:00 CET, after midnight", &kGermany, Ut(2026, 12, 17, 6, 0), "16.12.2026", "17.12.2026",
         Ut(2026, 12, 16, 11, 0), Ut(2026, 12, 17, 11, 0)},
        {"Germany 17.12. 00:00 CET, midnight", &kGermany, Ut(2026, 12, 16, 23, 0), "16.12.2026", "17.12.2026",
         Ut(2026, 12, 16, 11, 0), Ut(2026, 12, 17, 11, 0)},
        {"Germany 16.12. 23:59 CET, before midnight", &kGermany, Ut(2026, 12, 16, 22, 59), "16.12.2026", "17.12.2026",
         Ut(2026, 12, 16, 11, 0), Ut(2026, 12, 17, 11, 0)},
        {"Germany 17.12. 11:59 CET, before noon", &kGermany, Ut(2026, 12, 17, 10, 59), "16.12.2026", "17.12.2026",
         Ut(2026, 12, 16, 11, 0), Ut(2026, 12, 17, 11, 0)},
        {"Germany 17.12. 12:00 CET, noon", &kGermany, Ut(2026, 12, 17, 11, 0), "17.12.2026", "18.12.2026",
         Ut(2026, 12, 17, 11, 0), Ut(2026, 12, 18, 11, 0)},
        {"Germany 31.12. 13:00 CET, into the new year", &kGermany, Ut(2026, 12, 31, 12, 0), "31.12.2026", "1.1.2027",
         Ut(2026, 12, 31, 11, 0), Ut(2027, 1, 1, 11, 0)},
        // The clocks go forward in the night of 28/29 March: a night of 23 hours.
        {"Germany 29.3. 07:00 CEST", &kGermany, Ut(2026, 3, 29, 5, 0), "28.3.2026", "29.3.2026", Ut(2026, 3, 28, 11, 0),
         Ut(2026, 3, 29, 10, 0)},
        {"Germany 29.3. 12:00 CEST", &kGermany, Ut(2026, 3, 29, 10, 0), "29.3.2026", "30.3.2026", Ut(2026, 3, 29, 10, 0),
         Ut(2026, 3, 30, 10, 0)},
        {"Germany 29.3. 11:30 CEST", &kGermany, Ut(2026, 3, 29, 9, 30), "28.3.2026", "29.3.2026", Ut(2026, 3, 28, 11, 0),
         Ut(2026, 3, 29, 10, 0)},
        // Back in the night of 24/25 October: 25 hours, the two 2:30 both in it.
        {"Germany 25.10. first 02:30 (CEST)", &kGermany, Ut(2026, 10, 25, 0, 30), "24.10.2026", "25.10.2026",
         Ut(2026, 10, 24, 10, 0), Ut(2026, 10, 25, 11, 0)},
        {"Germany 25.10. 11:30 CET", &kGermany, Ut(2026, 10, 25, 10, 30), "24.10.2026", "25.10.2026",
         Ut(2026, 10, 24, 10, 0), Ut(2026, 10, 25, 11, 0)},
        // Sydney, the southern summer, UT + 11 h: its evening is Europe's morning.
        {"Sydney 17.12. 07:00 AEDT", &kSydney, Ut(2026, 12, 16, 20, 0), "16.12.2026", "17.12.2026",
         Ut(2026, 12, 16, 1, 0), Ut(2026, 12, 17, 1, 0)},
        {"Sydney 17.12. 12:00 AEDT", &kSydney, Ut(2026, 12, 17, 1, 0), "17.12.2026", "18.12.2026", Ut(2026, 12, 17, 1, 0),
         Ut(2026, 12, 18, 1, 0)},
        // Its clocks go back in the night of 4/5 April: 25 hours.
        {"Sydney 5.4. 07:00 AEST", &kSydney, Ut(2026, 4, 4, 21, 0), "4.4.2026", "5.4.2026", Ut(2026, 4, 4, 1, 0),
         Ut(2026, 4, 5, 2, 0)},
        // New York, west of Greenwich, UT - 5 h: the UT date is already the next one.
        {"New York 16.12. 23:59 EST", &kNewYork, Ut(2026, 12, 17, 4, 59), "16.12.2026", "17.12.2026",
         Ut(2026, 12, 16, 17, 0), Ut(2026, 12, 17, 17, 0)},
        {"New York 17.12. 07:00 EST", &kNewYork, Ut(2026, 12, 17, 12, 0), "16.12.2026", "17.12.2026",
         Ut(2026, 12, 16, 17, 0), Ut(2026, 12, 17, 17, 0)},
        // Forward on 8 March: 23 hours.
        {"New York 8.3. 08:00 EDT", &kNewYork, Ut(2026, 3, 8, 12, 0), "7.3.2026", "8.3.2026", Ut(2026, 3, 7, 17, 0),
         Ut(2026, 3, 8, 16, 0)},
    };
    const double oneSecond = 1.0 / 86400.0;
    for (const Case& c : cases) {
        const LocalNight night = NightOfInstant(c.instant, *c.zone);
        EXPECT_EQ(DateText(night.evening), c.evening) << c.what;
        EXPECT_EQ(DateText(night.morning), c.morning) << c.what;
        EXPECT_NEAR(night.startJdUt, c.start, oneSecond) << c.what;
        EXPECT_NEAR(night.endJdUt, c.end, oneSecond) << c.what;
        EXPECT_LE(night.startJdUt, c.instant) << c.what;
        EXPECT_LT(c.instant, night.endJdUt) << c.what;
        // The night named by its evening is the same night.
        const LocalNight named = NightOfEvening(night.evening, *c.zone);
        EXPECT_EQ(named.startJdUt, night.startJdUt) << c.what;
        EXPECT_EQ(named.endJdUt, night.endJdUt) << c.what;
    }
}

// The nights of the program's calendar before the reform: the night of 4 October 1582 ends on
// the 15th (Gregorian), as the page names it.
TEST(NightOfInstant, NamesItsDatesInTheProgramsCalendar)
{
    const ZoneOffsetAt ut = FixedZoneOffset(0);
    const LocalNight reform = NightOfInstant(JulianDayFromDate(1582, 10, 4) + 0.9, ut);
    EXPECT_EQ(DateText(reform.evening), "4.10.1582");
    EXPECT_EQ(DateText(reform.morning), "15.10.1582");
    EXPECT_EQ(reform.endJdUt - reform.startJdUt, 1.0);
    const LocalNight leap = NightOfInstant(JulianDayFromDate(1500, 3, 1) + 0.25, ut);
    EXPECT_EQ(DateText(leap.evening), "29.2.1500"); // a Julian leap day
}

// An event's time in the box is the zone's clock at that event: across the change the
// offset changes with it.
TEST(ZoneClockText, TakesTheZonesOffsetAtTheEvent)
{
    struct Case {
        double instant;
        const ZoneOffsetAt* zone;
        const char* shown;
    };
    const Case cases[] = {
        {Ut(2026, 10, 25, 0, 30), &kGermany, "02:30"}, // still CEST
        {Ut(2026, 10, 25, 1, 30), &kGermany, "02:30"}, // CET again: the second 2:30
        {Ut(2026, 10, 25, 6, 40), &kGermany, "07:40"},
        {Ut(2026, 3, 29, 0, 59), &kGermany, "01:59"},
        {Ut(2026, 3, 29, 1, 0), &kGermany, "03:00"},
        {Ut(2026, 4, 4, 20, 0), &kSydney, "06:00"},
        {Ut(2026, 12, 17, 4, 59), &kNewYork, "23:59"},
        {Ut(2026, 12, 17, 4, 59) + 29.0 / 86400.0, &kNewYork, "23:59"}, // to the nearest minute
        {Ut(2026, 12, 17, 4, 59) + 31.0 / 86400.0, &kNewYork, "00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneClockText(c.instant, *c.zone), c.shown) << c.shown;
    EXPECT_EQ(ZoneClockText(std::nullopt, kGermany), "—");
}

} // namespace
