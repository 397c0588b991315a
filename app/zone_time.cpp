#include "app/zone_time.h"

#include "core/calendar.h"

#include <cmath>

namespace {
constexpr qint64 kJulianDateOfUnixEpoch = 2440588; // 1970-01-01 12:00 UT is JD 2440588.0
} // namespace

QTimeZone ZoneOf(const ObserverSettings& observer)
{
    if (observer.zoneId.empty())
        return QTimeZone::systemTimeZone();
    return QTimeZone(QByteArray::fromStdString(observer.zoneId));
}

int UtcOffsetMinutesAt(const QTimeZone& zone, QDate day, QTime time)
{
    if (!zone.isValid() || !day.isValid() || !time.isValid())
        return 0;
    // The wall-clock reading taken as if it were UT; the zone's offsets a day before and after
    // are the ones on either side of any change near it.
    const QDateTime wall(day, time, QTimeZone::utc());
    const int before = zone.offsetFromUtc(wall.addDays(-1));
    const int after = zone.offsetFromUtc(wall.addDays(1));
    for (const int offset : {before, after})
        if (zone.offsetFromUtc(wall.addSecs(-offset)) == offset)
            return offset / 60;
    return before / 60; // skipped by the change: the clock reads as before it
}

QDateTime ZoneDateTime(double jd, const QTimeZone& zone)
{
    const double days = jd - kJulianDateOfUnixEpoch + 0.5;
    const qint64 ms = static_cast<qint64>(std::llround(days * 86400000.0));
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toTimeZone(zone.isValid() ? zone : QTimeZone::utc());
}

double LocalNoonJulianDate(QDate day, const QTimeZone& zone)
{
    // A QDate's Julian Day Number is the Julian Date of its noon UT, whatever calendar names it;
    // the noon itself is core's, which the information boxes take too.
    CalendarDate date;
    DateFromJulianDay(static_cast<double>(day.toJulianDay()), date.year, date.month, date.day);
    return ZoneNoonJulianDate(date, ZoneOffsetsOf(zone));
}

ZoneOffsetAt ZoneOffsetsOf(const QTimeZone& zone)
{
    if (!zone.isValid())
        return FixedZoneOffset(0);
    return [zone](double jdUt) {
        const double days = jdUt - kJulianDateOfUnixEpoch + 0.5;
        if (!std::isfinite(days) || std::abs(days) > 1e8)
            return 0;
        const qint64 ms = static_cast<qint64>(std::llround(days * 86400000.0));
        return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc())) / 60;
    };
}

ZoneReading PresentInChartZone(const QDateTime& now, const ObserverSettings& observer)
{
    if (!observer.located)
        return {now.date(), now.time(), 0};
    const QTimeZone zone = ZoneOf(observer);
    const QDateTime there = observer.trueTime && zone.isValid() ? now.toTimeZone(zone) : now.toUTC();
    return {there.date(), there.time(), there.offsetFromUtc() / 60};
}
