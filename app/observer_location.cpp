#include "app/observer_location.h"

#include "core/angle_text.h"
#include "core/places.h"

#include <cmath>

namespace {
constexpr qint64 kJulianDateOfUnixEpoch = 2440588; // 1970-01-01 12:00 UT is JD 2440588.0
} // namespace

ObserverLocation PlaceLocation(int placeIndex)
{
    ObserverLocation location;
    const auto& places = Places();
    if (placeIndex < 0 || placeIndex >= static_cast<int>(places.size()))
        return location;
    const Place& place = places[static_cast<std::size_t>(placeIndex)];
    location.located = true;
    location.name = QString::fromUtf8(place.name);
    location.latitude = place.latitude;
    location.longitude = place.longitude;
    location.zone = QTimeZone(QByteArray(place.zone));
    return location;
}

ObserverLocation SuggestedLocation(const QByteArray& systemZoneId)
{
    ObserverLocation location = PlaceLocation(SuggestedPlaceIndex(systemZoneId.toStdString()));
    location.located = false; // a suggestion until the user confirms it
    return location;
}

QString LocationLabel(const ObserverLocation& location)
{
    if (!location.name.isEmpty())
        return location.name;
    return QString("%1 %2, %3 %4")
        .arg(QString::fromStdString(FormatDegrees(std::fabs(location.latitude))), location.latitude < 0 ? "S" : "N",
             QString::fromStdString(FormatDegrees(std::fabs(location.longitude))), location.longitude < 0 ? "W" : "O");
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
