#include "core/observer.h"

#include "astro/angle_constants.h"
#include "astro/precession.h"
#include "core/angle_text.h"
#include "core/chart_state.h"
#include "core/places.h"
#include "core/wording.h"

#include <cmath>

namespace {
constexpr double kJ2000 = 2451545.0;

// x reduced to 0 <= x < 360 (a value that rounds up to 360 becomes 0).
double oneTurn(double x)
{
    double r = std::fmod(x, 360.0);
    if (r < 0.0)
        r += 360.0;
    return r >= 360.0 ? 0.0 : r;
}

void toVector(double raDegrees, double decDegrees, double& x, double& y, double& z)
{
    const double cd = std::cos(decDegrees * kRadiansPerDegree);
    x = cd * std::cos(raDegrees * kRadiansPerDegree);
    y = cd * std::sin(raDegrees * kRadiansPerDegree);
    z = std::sin(decDegrees * kRadiansPerDegree);
}

void fromVector(double x, double y, double z, double& raDegrees, double& decDegrees)
{
    raDegrees = oneTurn(std::atan2(y, x) / kRadiansPerDegree);
    decDegrees = std::atan2(z, std::hypot(x, y)) / kRadiansPerDegree;
}
} // namespace

double LocalMeanSiderealTime(double jdUt, double eastLongitudeDegrees)
{
    const double d = jdUt - kJ2000;
    const double t = d / 36525.0;
    // 360.98564736629 deg per day as 360 deg per day, of which only the day's fraction counts,
    // plus the 0.98564736629 deg the sidereal day gains: large d keep their precision.
    const double turns = 360.0 * std::fmod(d, 1.0) + 0.98564736629 * d;
    const double gmst = 280.46061837 + turns + 0.000387933 * t * t - t * t * t / 38710000.0;
    return oneTurn(gmst + eastLongitudeDegrees);
}

void HorizontalPosition(double lstDegrees, double latitudeDegrees, double raDegrees, double decDegrees,
                        double& altitudeDegrees, double& azimuthDegrees)
{
    const double h = (lstDegrees - raDegrees) * kRadiansPerDegree; // hour angle
    const double phi = latitudeDegrees * kRadiansPerDegree;
    const double delta = decDegrees * kRadiansPerDegree;
    // The point in the horizon frame: north, east, up.
    const double north = std::sin(delta) * std::cos(phi) - std::cos(delta) * std::sin(phi) * std::cos(h);
    const double east = -std::cos(delta) * std::sin(h);
    const double up = std::sin(delta) * std::sin(phi) + std::cos(delta) * std::cos(phi) * std::cos(h);
    altitudeDegrees = std::atan2(up, std::hypot(north, east)) / kRadiansPerDegree;
    azimuthDegrees = oneTurn(std::atan2(east, north) / kRadiansPerDegree);
}

void EquatorialPosition(double lstDegrees, double latitudeDegrees, double altitudeDegrees, double azimuthDegrees,
                        double& raDegrees, double& decDegrees)
{
    const double phi = latitudeDegrees * kRadiansPerDegree;
    const double a = altitudeDegrees * kRadiansPerDegree;
    const double az = azimuthDegrees * kRadiansPerDegree;
    const double north = std::cos(a) * std::cos(az);
    const double east = std::cos(a) * std::sin(az);
    const double up = std::sin(a);
    // Back to the frame of the hour angle: p toward the meridian on the equator, q toward
    // hour angle +90 deg (west), s toward the pole.
    const double p = up * std::cos(phi) - north * std::sin(phi);
    const double q = -east;
    const double s = north * std::cos(phi) + up * std::sin(phi);
    const double hourAngle = std::atan2(q, p) / kRadiansPerDegree;
    raDegrees = oneTurn(lstDegrees - hourAngle);
    decDegrees = std::atan2(s, std::hypot(p, q)) / kRadiansPerDegree;
}

double ChartEquinoxCenturies(const ChartState& state)
{
    return state.precessionOn ? (static_cast<double>(state.chartYear) - 2000.0) / 100.0 : 0.04;
}

RotationMatrix DateToChartMatrix(const ChartState& state, double jdUt)
{
    return EquatorialPrecessionMatrix((jdUt - kJ2000) / 36525.0, ChartEquinoxCenturies(state));
}

void ZenithInChart(const ChartState& state, double jdUt, double& raDegrees, double& decDegrees)
{
    double x, y, z;
    toVector(LocalMeanSiderealTime(jdUt, state.observer.longitude), state.observer.latitude, x, y, z);
    ApplyMatrix(DateToChartMatrix(state, jdUt), x, y, z);
    fromVector(x, y, z, raDegrees, decDegrees);
}

void SetObserverPlace(ObserverSettings& observer, const ObserverSettings& place)
{
    if (!place.located) {
        observer = ObserverSettings();
        return;
    }
    if (!observer.located)
        observer.trueTime = true; // a confirmed location brings the zone's time with it
    observer.located = true;
    observer.placeName = place.placeName;
    observer.zoneId = place.zoneId;
    observer.latitude = place.latitude;
    observer.longitude = place.longitude;
}

ObserverSettings PlaceLocation(int placeIndex)
{
    ObserverSettings location;
    const auto& places = Places();
    if (placeIndex < 0 || placeIndex >= static_cast<int>(places.size()))
        return location;
    const Place& place = places[static_cast<std::size_t>(placeIndex)];
    location.located = true;
    location.placeName = place.name;
    location.zoneId = place.zone;
    location.latitude = place.latitude;
    location.longitude = place.longitude;
    return location;
}

ObserverSettings SuggestedLocation(const std::string& systemZoneId)
{
    ObserverSettings location = PlaceLocation(SuggestedPlaceIndex(systemZoneId));
    location.located = false; // a suggestion until the user confirms it
    return location;
}

std::string LocationLabel(const ObserverSettings& observer)
{
    if (!observer.placeName.empty())
        return PlaceShownName(observer.placeName);
    // The letters of the compass points as the horizon writes them (English: E for east).
    return FormatDegrees(std::fabs(observer.latitude)) + " "
        + Wording("Himmelsrichtungen", observer.latitude < 0 ? "S" : "N") + ", "
        + FormatDegrees(std::fabs(observer.longitude)) + " "
        + Wording("Himmelsrichtungen", observer.longitude < 0 ? "W" : "O");
}
