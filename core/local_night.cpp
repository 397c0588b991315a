#include "core/local_night.h"

#include "core/calendar.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr double kMinutesPerDay = 1440.0;

CalendarDate DateOfJulianDay(double jd)
{
    CalendarDate date;
    DateFromJulianDay(jd, date.year, date.month, date.day);
    return date;
}

CalendarDate DayAfter(const CalendarDate& day, int days)
{
    return DateOfJulianDay(JulianDayFromDate(day.year, day.month, day.day) + days);
}
} // namespace

ZoneOffsetAt FixedZoneOffset(int minutes)
{
    return [minutes](double) { return minutes; };
}

double ZoneNoonJulianDate(const CalendarDate& day, const ZoneOffsetAt& zoneOffsetAt)
{
    // 12:00 of the zone's clock read as if it were UT; the offsets a day before and a day after
    // are the ones on either side of any change near it, and the right one is the offset the
    // zone has at the instant it gives.
    const double noonAsUt = JulianDayFromDate(day.year, day.month, day.day) + 0.5;
    if (!zoneOffsetAt)
        return noonAsUt;
    const int before = zoneOffsetAt(noonAsUt - 1.0);
    const int after = zoneOffsetAt(noonAsUt + 1.0);
    for (const int offset : {before, after})
        if (zoneOffsetAt(noonAsUt - offset / kMinutesPerDay) == offset)
            return noonAsUt - offset / kMinutesPerDay;
    return noonAsUt - before / kMinutesPerDay;
}

LocalNight NightOfEvening(const CalendarDate& evening, const ZoneOffsetAt& zoneOffsetAt)
{
    LocalNight night;
    night.evening = evening;
    night.morning = DayAfter(evening, 1);
    night.startJdUt = ZoneNoonJulianDate(night.evening, zoneOffsetAt);
    night.endJdUt = ZoneNoonJulianDate(night.morning, zoneOffsetAt);
    return night;
}

LocalNight NightOfInstant(double jdUt, const ZoneOffsetAt& zoneOffsetAt)
{
    if (!std::isfinite(jdUt))
        jdUt = 0.0;
    const int offset = zoneOffsetAt ? zoneOffsetAt(jdUt) : 0;
    // The zone's date at the instant; before its noon the night began on the day before.
    const CalendarDate today = DateOfJulianDay(jdUt + offset / kMinutesPerDay);
    LocalNight night = NightOfEvening(today, zoneOffsetAt);
    if (jdUt < night.startJdUt)
        night = NightOfEvening(DayAfter(today, -1), zoneOffsetAt);
    else if (jdUt >= night.endJdUt) // only where a zone's clock jumped by a day
        night = NightOfEvening(night.morning, zoneOffsetAt);
    return night;
}

std::string ZoneClockText(const std::optional<double>& jdUt, const ZoneOffsetAt& zoneOffsetAt)
{
    if (!jdUt || !std::isfinite(*jdUt))
        return "—";
    const int offset = zoneOffsetAt ? zoneOffsetAt(*jdUt) : 0;
    const double days = *jdUt + 0.5 + offset / kMinutesPerDay;
    const long minutes = std::lround((days - std::floor(days)) * kMinutesPerDay) % 1440;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", minutes / 60, minutes % 60);
    return buffer;
}
