#include "core/apparent_place.h"

#include "astro/angle_constants.h"
#include "astro/angles.h"
#include "astro/exact_places.h"
#include "astro/rotation.h"
#include "core/body_place.h"
#include "core/observer.h"

#include <cmath>

namespace {
double HoursOf(double raDegrees)
{
    double ra = std::fmod(raDegrees, 360.0);
    if (ra < 0.0) ra += 360.0;
    const double hours = ra / kDegreesPerHour;
    return hours >= 24.0 ? 0.0 : hours;
}

// The rotation from J2000.0 to the chart's frame, kept for the frame it was made for.
const RotationMatrix& ChartMatrix(const ChartState& state)
{
    thread_local bool made = false;
    thread_local bool madeForPrecession = false;
    thread_local int madeForYear = 0;
    thread_local RotationMatrix matrix{};
    if (!made || madeForPrecession != state.precessionOn || (state.precessionOn && madeForYear != state.chartYear)) {
        matrix = J2000ToChartMatrix(state);
        madeForPrecession = state.precessionOn;
        madeForYear = state.chartYear;
        made = true;
    }
    return matrix;
}

void Turn(const RotationMatrix& m, double& raDegrees, double& decDegrees)
{
    double x, y, z, r;
    PolarToCartesian(1.0, decDegrees, raDegrees, x, y, z);
    ApplyMatrix(m, x, y, z);
    CartesianToPolar(x, y, z, r, decDegrees, raDegrees);
}
} // namespace

void ChartToApparent(const ChartState& state, double jdUt, double raChartHours, double decChartDegrees,
                     double& raDateHours, double& decDateDegrees)
{
    const RotationMatrix& m = ChartMatrix(state);
    const RotationMatrix back{m.a11, m.a21, m.a31, m.a12, m.a22, m.a32, m.a13, m.a23, m.a33};
    double ra = raChartHours * kDegreesPerHour, dec = decChartDegrees;
    Turn(back, ra, dec);
    double raDate, decDate;
    ApparentFromAstrometric(ra, dec, TerrestrialTimeOf(jdUt), raDate, decDate);
    raDateHours = HoursOf(raDate);
    decDateDegrees = decDate;
}

void ApparentToChart(const ChartState& state, double jdUt, double raDateHours, double decDateDegrees,
                     double& raChartHours, double& decChartDegrees)
{
    double ra, dec;
    AstrometricFromApparent(raDateHours * kDegreesPerHour, decDateDegrees, TerrestrialTimeOf(jdUt), ra, dec);
    Turn(ChartMatrix(state), ra, dec);
    raChartHours = HoursOf(ra);
    decChartDegrees = dec;
}

bool BodyApparentPlace(const ChartState& state, Body body, double jdUt, double& raDateHours, double& decDateDegrees)
{
    double raChart, decChart;
    if (!BodyOnChart(state, body, jdUt, raChart, decChart))
        return false;
    ChartToApparent(state, jdUt, raChart, decChart, raDateHours, decDateDegrees);
    return true;
}

void ApparentHorizontal(const ObserverSettings& observer, double jdUt, double raDateHours, double decDateDegrees,
                        double& altitudeDegrees, double& azimuthDegrees)
{
    double lst = std::fmod(GreenwichApparentSiderealDegrees(jdUt, TerrestrialTimeOf(jdUt)) + observer.longitude, 360.0);
    if (lst < 0.0) lst += 360.0;
    HorizontalPosition(lst, observer.latitude, raDateHours * kDegreesPerHour, decDateDegrees, altitudeDegrees,
                       azimuthDegrees);
}

void ChartPointHorizontal(const ChartState& state, double jdUt, double raDegrees, double decDegrees,
                          double& altitudeDegrees, double& azimuthDegrees)
{
    // The chart's point as the sky shows it at the instant: its apparent place of date.
    double raDateHours, decDate;
    ChartToApparent(state, jdUt, raDegrees / kDegreesPerHour, decDegrees, raDateHours, decDate);
    ApparentHorizontal(state.observer, jdUt, raDateHours, decDate, altitudeDegrees, azimuthDegrees);
}
