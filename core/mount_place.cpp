#include "core/mount_place.h"

#include "astro/angle_constants.h"
#include "astro/angles.h"
#include "astro/exact_places.h"
#include "astro/rotation.h"
#include "core/angle_text.h"
#include "core/body_place.h"
#include "core/observer.h"
#include "core/wording.h"

#include <cmath>
#include <optional>

namespace {
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;

double HoursInDay(double raDegrees)
{
    double ra = std::fmod(raDegrees, 360.0);
    if (ra < 0.0) ra += 360.0;
    const double hours = ra / kDegreesPerHour;
    return hours >= 24.0 ? 0.0 : hours;
}

// The rotation DateToChart applies at jdUt, read off the images of the three axes: the way the
// bodies and the stars go (CarryToChartFrame), so that the reticle sits on the star it was sent to.
RotationMatrix ChartRotationOfDate(const ChartState& state, double jdUt)
{
    const double t = (jdUt - kJ2000) / kDaysPerCentury;
    double column[3][3];
    const double axes[3][2] = {{0.0, 0.0}, {0.0, 90.0}, {90.0, 0.0}}; // (dec, ra) of x, y, z
    for (int i = 0; i < 3; ++i) {
        double ra = axes[i][1], dec = axes[i][0];
        CarryToChartFrame(state, t, ra, dec);
        PolarToCartesian(1.0, dec, ra, column[i][0], column[i][1], column[i][2]);
    }
    return {column[0][0], column[1][0], column[2][0], column[0][1], column[1][1], column[2][1],
            column[0][2], column[1][2], column[2][2]};
}

void Rotate(const RotationMatrix& m, double raHours, double decDegrees, double& raOutHours, double& decOutDegrees)
{
    double x, y, z;
    PolarToCartesian(1.0, decDegrees, raHours * kDegreesPerHour, x, y, z);
    ApplyMatrix(m, x, y, z);
    double r, ra;
    CartesianToPolar(x, y, z, r, decOutDegrees, ra);
    raOutHours = HoursInDay(ra);
}
} // namespace

void DateToChart(const ChartState& state, double jdUt, double raDateHours, double decDateDegrees,
                 double& raChartHours, double& decChartDegrees)
{
    Rotate(ChartRotationOfDate(state, jdUt), raDateHours, decDateDegrees, raChartHours, decChartDegrees);
}

void ChartToDate(const ChartState& state, double jdUt, double raChartHours, double decChartDegrees,
                 double& raDateHours, double& decDateDegrees)
{
    const RotationMatrix m = ChartRotationOfDate(state, jdUt);
    const RotationMatrix back{m.a11, m.a21, m.a31, m.a12, m.a22, m.a32, m.a13, m.a23, m.a33};
    Rotate(back, raChartHours, decChartDegrees, raDateHours, decDateDegrees);
}

bool BodyPlaceOfDate(const ChartState& state, Body body, double jdUt, double& raDateHours, double& decDateDegrees)
{
    static constexpr std::pair<Body, ExactBody> kExact[] = {
        {Body::Sun, ExactBody::Sun},         {Body::Moon, ExactBody::Moon},     {Body::Mercury, ExactBody::Mercury},
        {Body::Venus, ExactBody::Venus},     {Body::Mars, ExactBody::Mars},     {Body::Jupiter, ExactBody::Jupiter},
        {Body::Saturn, ExactBody::Saturn},   {Body::Uranus, ExactBody::Uranus}, {Body::Neptune, ExactBody::Neptune}};
    for (const auto& [b, exact] : kExact) {
        if (b != body)
            continue;
        EarthPlace place;
        place.latitudeDegrees = state.observer.latitude;
        place.eastLongitudeDegrees = state.observer.longitude;
        double ra, dec, distance;
        ExactPlace(exact, TerrestrialTimeOf(jdUt), ExactFrame::TrueOfDate, state.observer.located ? &place : nullptr,
                   ra, dec, distance);
        raDateHours = HoursInDay(ra);
        decDateDegrees = dec;
        return true;
    }
    double raChart, decChart;
    if (!BodyOnChart(state, body, jdUt, raChart, decChart))
        return false;
    ChartToDate(state, jdUt, raChart, decChart, raDateHours, decDateDegrees);
    return true;
}

double AltitudeOfDate(const ObserverSettings& observer, double jdUt, double raDateHours, double decDateDegrees)
{
    double altitude, azimuth;
    HorizontalPosition(LocalMeanSiderealTime(jdUt, observer.longitude), observer.latitude,
                       raDateHours * kDegreesPerHour, decDateDegrees, altitude, azimuth);
    return altitude;
}

bool TargetBelowHorizon(const ObserverSettings& observer, double jdUt, double raDateHours, double decDateDegrees)
{
    return observer.located && AltitudeOfDate(observer, jdUt, raDateHours, decDateDegrees) < 0.0;
}

std::string BelowHorizonQuestion(const std::string& targetName, double altitudeDegrees)
{
    const long whole = std::lround(altitudeDegrees);
    return Filled(Wording("Telescope", "„%1“ steht unter dem Horizont (Höhe %2°). Trotzdem schwenken?"),
                  {targetName, std::to_string(whole)});
}

std::string BelowHorizonQuestion(const std::string& targetName, double altitudeDegrees, const std::string& nowClock)
{
    const long whole = std::lround(altitudeDegrees);
    return Filled(Wording("Telescope", "„%1“ steht jetzt, %3, unter dem Horizont (Höhe %2°). Trotzdem schwenken?"),
                  {targetName, std::to_string(whole), nowClock});
}

bool PossibleMountPlace(double raDateHours, double decDateDegrees)
{
    return std::isfinite(raDateHours) && std::isfinite(decDateDegrees) && raDateHours >= 0.0 && raDateHours <= 24.0
           && decDateDegrees >= -90.0 && decDateDegrees <= 90.0;
}

std::string MountStatusText(const ObserverSettings& observer, double jdUt, double raDateHours,
                            double decDateDegrees, const std::string& reply)
{
    std::string text = Filled(Wording("Telescope", "Teleskop: %1, %2"), {FormatHours(raDateHours), FormatDegrees(decDateDegrees)});
    if (observer.located) {
        double altitude, azimuth;
        HorizontalPosition(LocalMeanSiderealTime(jdUt, observer.longitude), observer.latitude,
                           raDateHours * kDegreesPerHour, decDateDegrees, altitude, azimuth);
        long az = std::lround(azimuth);
        if (az == 360) az = 0;
        text += Filled(Wording("Telescope", ", Höhe %1°, Azimut %2°"), {std::to_string(std::lround(altitude)), std::to_string(az)});
    }
    if (!reply.empty())
        text += " – " + reply;
    return text;
}
