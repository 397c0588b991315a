#include "app/zone_time.h"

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
    // A QDate's Julian Day Number is the Julian Date of its noon UT, whatever calendar names it.
    return static_cast<double>(day.toJulianDay()) - UtcOffsetMinutesAt(zone, day, QTime(12, 0)) / 1440.0;
}

double NightStartJulianDate(double jd, const QTimeZone& zone)
{
    const QDate day = ZoneDateTime(jd, zone).date();
    const double noon = LocalNoonJulianDate(day, zone);
    return jd < noon ? LocalNoonJulianDate(day.addDays(-1), zone) : noon;
}
