#pragma once
// Which night an instant belongs to at a place: a night runs from 12:00 of the place's zone
// time to 12:00 of the next day, so 07:00 belongs to the night that began the noon before and
// 13:00 to the one that begins that noon. The page "Heute Nacht", the information boxes and the
// ephemeris all take their night from NightOfInstant. No Qt: the zone is a function that says
// how far its clock is ahead of UT at an instant.

#include "core/typed_date.h"

#include <functional>
#include <optional>
#include <string>

// Minutes the zone's clock is ahead of UT at the instant jdUt (Julian Date, UT): east positive,
// daylight saving included.
using ZoneOffsetAt = std::function<int(double jdUt)>;

// A zone whose clock is always `minutes` ahead of UT.
ZoneOffsetAt FixedZoneOffset(int minutes);

struct LocalNight {
    double startJdUt = 0.0; // 12:00 zone time of the evening's day (Julian Date, UT)
    double endJdUt = 0.0;   // 12:00 zone time of the next day: 24 hours later, 23 or 25 across a change of the clocks
    CalendarDate evening;   // the evening's date, in the program's calendar (Julian before 15 October 1582)
    CalendarDate morning;   // the morning's date, the next day
};

// The night the instant jdUt falls in: startJdUt <= jdUt < endJdUt. An instant at 12:00 sharp
// begins the new night.
LocalNight NightOfInstant(double jdUt, const ZoneOffsetAt& zoneOffsetAt);

// The night that begins at 12:00 zone time of `evening` (a date of the program's calendar).
LocalNight NightOfEvening(const CalendarDate& evening, const ZoneOffsetAt& zoneOffsetAt);

// Julian Date (UT) of 12:00 zone time on that day. Should the clocks skip 12:00 (no zone does
// today), the offset before the change counts; should they show it twice, the first time.
double ZoneNoonJulianDate(const CalendarDate& day, const ZoneOffsetAt& zoneOffsetAt);

// An instant as the zone's clock shows it, "HH:MM" to the nearest minute with the zone's offset
// at that instant; "—" for none.
std::string ZoneClockText(const std::optional<double>& jdUt, const ZoneOffsetAt& zoneOffsetAt);
