#include "core/ephemeris.h"

#include "astro/angle_constants.h"
#include "astro/exact_places.h"
#include "astro/precession.h"
#include "core/angle_text.h"
#include "core/apparent_place.h"
#include "core/body_geometry.h"
#include "core/body_place.h"
#include "core/calendar.h"
#include "core/observer.h"
#include "core/search_coordinates.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

double OneTurnDegrees(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// The row asks the rest of the program four things; each question goes through one of these,
// the function the window uses for the same thing.

// Where the chart draws the target: a body by BodyOnChart; a star, a deep-sky object, a
// constellation's middle and a coordinate at their place on the catalogue's equinox, carried
// to the chart year as the star table is while precession is on.
void ChartPlaceOf(const ChartState& state, const SearchHit& target, double jdUt, double& raHours, double& decDegrees)
{
    if (target.kind == SearchKind::Body) {
        BodyOnChart(state, target.body, jdUt, raHours, decDegrees);
        return;
    }
    raHours = target.raHours;
    decDegrees = target.decDegrees;
    if (!state.precessionOn)
        return;
    double decRadians = decDegrees * kRadiansPerDegree;
    double raRadians = raHours * kRadiansPerHour;
    PrecessToChartYear(decRadians, raRadians, state.chartYear);
    raHours = OneTurnDegrees(raRadians * kDegreesPerRadian) / kDegreesPerHour;
    decDegrees = decRadians * kDegreesPerRadian;
}

// The apparent place of date (degrees), as the telescope is sent it: a body's from its one
// place, everything else from the place the chart draws it at.
void ApparentPlaceOf(const ChartState& state, const SearchHit& target, double jdUt, double& raDegrees,
                     double& decDegrees)
{
    double raHours = 0.0;
    if (target.kind == SearchKind::Body) {
        BodyApparentPlace(state, target.body, jdUt, raHours, decDegrees);
    } else {
        double chartRaHours = 0.0, chartDecDegrees = 0.0;
        ChartPlaceOf(state, target, jdUt, chartRaHours, chartDecDegrees);
        ChartToApparent(state, jdUt, chartRaHours, chartDecDegrees, raHours, decDegrees);
    }
    raDegrees = raHours * kDegreesPerHour;
}

// Altitude and azimuth as the information box gives them, from the place the chart draws.
void HorizonPlaceOf(const ChartState& state, const InfoInstant& when, double chartRaDegrees, double chartDecDegrees,
                    double& altitudeDegrees, double& azimuthDegrees)
{
    ChartPointHorizontal(state, when.jdUt, chartRaDegrees, chartDecDegrees, altitudeDegrees, azimuthDegrees);
}

// Tonight's events as the information box gives them.
BodyEvents NightEventsOf(const ChartState& state, const SearchHit& target, const InfoInstant& when,
                         double chartRaDegrees, double chartDecDegrees)
{
    return EventsTonight(state, when, chartRaDegrees, chartDecDegrees,
                         target.kind == SearchKind::Body ? std::optional<Body>(target.body) : std::nullopt);
}

// A coordinate part holds digits, signs, points, blanks and the unit signs of hours, degrees,
// minutes and seconds only: a name with a comma is no coordinate.
bool LooksLikeAngle(const std::string& text)
{
    static const char* const kUnits[] = {"°", "′", "″"};
    bool digit = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
            ++i;
            continue;
        }
        if (std::string("+-.:hmsd'\" ").find(c) != std::string::npos) {
            ++i;
            continue;
        }
        bool unit = false;
        for (const char* sign : kUnits) {
            const std::string s(sign);
            if (text.compare(i, s.size(), s) == 0) {
                i += s.size();
                unit = true;
                break;
            }
        }
        if (!unit)
            return false;
    }
    return digit;
}

std::string Fixed(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string FixedOrNone(const std::optional<double>& value, int decimals)
{
    return value && std::isfinite(*value) ? Fixed(*value, decimals) : "-";
}

// Whole seconds of the day of an instant in a zone, and its day as a Julian Day number.
void ZoneSeconds(double jdUt, int utcOffsetMinutes, double& dayJd, long& seconds)
{
    const double local = jdUt + 0.5 + utcOffsetMinutes / 1440.0;
    dayJd = std::floor(local);
    seconds = std::lround((local - dayJd) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        dayJd += 1.0;
    }
}

std::string ClockText(long seconds)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buffer;
}

std::string ZoneClockOrNone(const std::optional<double>& jdUt, int utcOffsetMinutes)
{
    if (!jdUt)
        return "-";
    double day = 0.0;
    long seconds = 0;
    ZoneSeconds(*jdUt, utcOffsetMinutes, day, seconds);
    return ClockText(seconds);
}
} // namespace

std::string EphemerisObjectName(const SearchHit& target)
{
    if (target.designation.empty())
        return target.label;
    if (target.commonName.empty() || target.commonName == target.designation)
        return target.designation;
    return target.designation + " (" + target.commonName + ")";
}

const char* EphemerisHeader()
{
    return "object\tra_h\tdec_deg\tra_date_h\tdec_date_deg\talt_deg\taz_deg\tmag\tdistance_au\trise\ttransit\tset\tinstant";
}

std::optional<SearchHit> EphemerisTargetOf(const SkySearch& search, const std::string& name)
{
    const std::size_t comma = name.find(',');
    if (comma != std::string::npos && name.find(',', comma + 1) == std::string::npos) {
        const std::string ra = name.substr(0, comma), dec = name.substr(comma + 1);
        if (LooksLikeAngle(ra) && LooksLikeAngle(dec)) {
            const TypedCoordinates read = ReadTypedCoordinates(ra, dec);
            if (!read.ok)
                return std::nullopt;
            SearchHit hit;
            hit.kind = SearchKind::Star; // a fixed point, placed as a star is
            hit.raHours = read.raHours >= 24.0 ? 0.0 : read.raHours;
            hit.decDegrees = read.decDegrees;
            hit.label = FormatHours(hit.raHours) + " " + FormatDegrees(hit.decDegrees);
            return hit;
        }
    }
    const std::vector<SearchHit> hits = search.hitsFor(name, 1);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

EphemerisRow EphemerisRowOf(const ChartState& state, const SearchHit& target, const InfoInstant& when)
{
    EphemerisRow row;
    row.object = EphemerisObjectName(target);
    row.jdUt = when.jdUt;
    row.utcOffsetMinutes = when.utcOffsetMinutes;
    ChartPlaceOf(state, target, when.jdUt, row.raHours, row.decDegrees);
    double raOfDate = 0.0, decOfDate = 0.0;
    ApparentPlaceOf(state, target, when.jdUt, raOfDate, decOfDate);
    row.raOfDateHours = OneTurnDegrees(raOfDate) / kDegreesPerHour;
    row.decOfDateDegrees = decOfDate;
    if (target.kind == SearchKind::Body) {
        const BodyGeometry geometry = BodyGeometryAt(state, target.body, when.jdUt);
        row.magnitude = geometry.magnitude;
        row.distanceAu = geometry.earthDistanceAu;
    } else {
        row.magnitude = target.magnitude;
    }
    if (!state.observer.located)
        return row;
    const double chartRa = row.raHours * kDegreesPerHour;
    double altitude = 0.0, azimuth = 0.0;
    HorizonPlaceOf(state, when, chartRa, row.decDegrees, altitude, azimuth);
    row.altitudeDegrees = altitude;
    row.azimuthDegrees = azimuth;
    const BodyEvents events = NightEventsOf(state, target, when, chartRa, row.decDegrees);
    row.riseJdUt = events.rise;
    row.transitJdUt = events.transit;
    row.setJdUt = events.set;
    return row;
}

std::string EphemerisLine(const EphemerisRow& row)
{
    std::string object = row.object;
    for (char& c : object)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    const std::string columns[] = {object,
                                   Fixed(row.raHours, 6),
                                   Fixed(row.decDegrees, 5),
                                   Fixed(row.raOfDateHours, 6),
                                   Fixed(row.decOfDateDegrees, 5),
                                   FixedOrNone(row.altitudeDegrees, 5),
                                   FixedOrNone(row.azimuthDegrees, 5),
                                   FixedOrNone(row.magnitude, 2),
                                   FixedOrNone(row.distanceAu, 8),
                                   ZoneClockOrNone(row.riseJdUt, row.utcOffsetMinutes),
                                   ZoneClockOrNone(row.transitJdUt, row.utcOffsetMinutes),
                                   ZoneClockOrNone(row.setJdUt, row.utcOffsetMinutes),
                                   IsoInstantText(row.jdUt, row.utcOffsetMinutes)};
    std::string line;
    for (const std::string& column : columns)
        line += (line.empty() ? "" : "\t") + column;
    return line;
}

std::string IsoInstantText(double jdUt, int utcOffsetMinutes)
{
    double day = 0.0;
    long seconds = 0;
    ZoneSeconds(jdUt, utcOffsetMinutes, day, seconds);
    int year = 0, month = 0, dayOfMonth = 0;
    DateFromJulianDay(day, year, month, dayOfMonth);
    const int offset = std::abs(utcOffsetMinutes);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%04d-%02d-%02dT%s%c%02d:%02d", year < 0 ? "-" : "", std::abs(year), month,
                  dayOfMonth, ClockText(seconds).c_str(), utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return buffer;
}
