#include "core/body_place.h"

#include "astro/angle_constants.h"
#include "astro/angles.h"
#include "astro/ceres.h"
#include "astro/exact_places.h"
#include "astro/moon.h"
#include "astro/obliquity.h"
#include "astro/planets.h"
#include "astro/precession.h"
#include "astro/rotation.h"
#include "core/calendar.h"

#include <cmath>
#include <optional>

namespace {
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
// The Besselian epoch 1950.0, the equinox of Ceres's elements.
constexpr double kB1950 = 2433282.4235;
// The catalogue's equinox 2004.0 in Julian centuries from J2000.0, as the star table counts it.
constexpr double kCatalogueCenturies = 0.04;

double CenturiesOf(double jd) { return (jd - kJ2000) / kDaysPerCentury; }

// Right ascension in [0, 360) from any angle.
double OneTurn(double degrees)
{
    double ra = std::fmod(degrees, 360.0);
    if (ra < 0.0) ra += 360.0;
    return ra >= 360.0 ? 0.0 : ra;
}
// The precession matrices, each kept for the last value it was made for (by value, per thread):
// a paint carries every body from the same few frames to the same year.
const RotationMatrix& ToCatalogueMatrix(double frameCenturies)
{
    thread_local double madeFor = std::nan("");
    thread_local RotationMatrix matrix{};
    if (!(frameCenturies == madeFor)) {
        matrix = EquatorialPrecessionMatrix(frameCenturies, kCatalogueCenturies);
        madeFor = frameCenturies;
    }
    return matrix;
}

const RotationMatrix& ToChartYearMatrix(int chartYear)
{
    thread_local bool made = false;
    thread_local int madeFor = 0;
    thread_local RotationMatrix matrix{};
    if (!made || chartYear != madeFor) {
        matrix = ChartYearPrecessionMatrix(chartYear);
        madeFor = chartYear;
        made = true;
    }
    return matrix;
}
} // namespace

void CarryToChartFrame(const ChartState& state, double frameCenturies, double& raDegrees, double& decDegrees)
{
    double x, y, z;
    PolarToCartesian(1.0, decDegrees, raDegrees, x, y, z);
    ApplyMatrix(ToCatalogueMatrix(frameCenturies), x, y, z);
    double r;
    CartesianToPolar(x, y, z, r, decDegrees, raDegrees);
    if (state.precessionOn) {
        double decRad = decDegrees * kRadiansPerDegree, raRad = raDegrees * kRadiansPerDegree;
        ApplyChartYearPrecession(ToChartYearMatrix(state.chartYear), decRad, raRad);  // as PrecessToChartYear
        decDegrees = decRad * kDegreesPerRadian;
        raDegrees = raRad * kDegreesPerRadian;
    }
    raDegrees = OneTurn(raDegrees);
}

bool BodyModelPlace(Body body, double jdUt, double& raDegrees, double& decDegrees, double& frameCenturies)
{
    switch (body) {
    case Body::Sun: {
        PlanetEphemeris earth;
        PlanetPosition(BodyName(Body::Earth), jdUt, earth);
        // The Sun's longitude on the equinox of the date (the model's shift to J2000.0 taken
        // back), on the ecliptic of the date, turned to the equator by the obliquity of the date.
        const double t = CenturiesOf(jdUt);
        double x, y, z;
        PolarToCartesian(1.0, 0.0, earth.helioLongitude + 180.0 - PlanetModelPrecession(jdUt), x, y, z);
        EclipticToEquatorial(t, x, y, z);
        double r;
        CartesianToPolar(x, y, z, r, decDegrees, raDegrees);
        frameCenturies = t;
        break;
    }
    case Body::Mercury: case Body::Venus: case Body::Mars: case Body::Jupiter:
    case Body::Saturn: case Body::Uranus: case Body::Neptune: {
        PlanetEphemeris planet;
        PlanetPosition(BodyName(body), jdUt, planet);
        raDegrees = RaHoursOf(planet) * kDegreesPerHour;
        decDegrees = DecDegreesOf(planet);
        frameCenturies = 0.0;
        break;
    }
    case Body::Pluto: {
        int year = 0, month = 0, day = 0;
        DateFromJulianDay(jdUt, year, month, day);
        PlutoRaDec(day, month, year, raDegrees, decDegrees);
        frameCenturies = 0.0;
        break;
    }
    case Body::Moon:
        MoonPosition(jdUt, raDegrees, decDegrees);
        frameCenturies = CenturiesOf(jdUt);
        break;
    case Body::Ceres: {
        double raHours = 0.0;
        CeresPosition(jdUt, raHours, decDegrees);
        raDegrees = raHours * kDegreesPerHour;
        frameCenturies = CenturiesOf(kB1950);
        break;
    }
    case Body::Earth:
        return false;
    }
    raDegrees = OneTurn(raDegrees);
    return true;
}

std::optional<ExactBody> ExactBodyOf(Body body)
{
    switch (body) {
    case Body::Sun: return ExactBody::Sun;
    case Body::Moon: return ExactBody::Moon;
    case Body::Mercury: return ExactBody::Mercury;
    case Body::Venus: return ExactBody::Venus;
    case Body::Mars: return ExactBody::Mars;
    case Body::Jupiter: return ExactBody::Jupiter;
    case Body::Saturn: return ExactBody::Saturn;
    case Body::Uranus: return ExactBody::Uranus;
    case Body::Neptune: return ExactBody::Neptune;
    case Body::Earth: case Body::Pluto: case Body::Ceres: break;
    }
    return std::nullopt;
}

namespace {

bool ExactModelPlace(const ChartState& state, Body body, double jdUt, double& raDegrees, double& decDegrees,
                     double& frameCenturies)
{
    const double jdTt = TerrestrialTimeOf(jdUt);
    frameCenturies = 0.0;
    if (body == Body::Pluto) {
        PlutoRaDecAt(jdTt, raDegrees, decDegrees);
        raDegrees = OneTurn(raDegrees);
        return true;
    }
    const std::optional<ExactBody> exact = ExactBodyOf(body);
    if (!exact)
        return false;
    EarthPlace place;
    place.latitudeDegrees = state.observer.latitude;
    place.eastLongitudeDegrees = state.observer.longitude;
    double distance;
    AstrometricPlace(*exact, jdTt, state.observer.located ? &place : nullptr, raDegrees, decDegrees, distance);
    return true;
}

bool PlaceBeforeCarry(const ChartState& state, Body body, double jdUt, double& raDegrees, double& decDegrees,
                      double& frameCenturies)
{
    if (state.precisePositions && ExactModelPlace(state, body, jdUt, raDegrees, decDegrees, frameCenturies))
        return true;
    return BodyModelPlace(body, jdUt, raDegrees, decDegrees, frameCenturies);
}

} // namespace

bool BodyOnChart(const ChartState& state, Body body, double jdUt, double& raHours, double& decDegrees)
{
    double ra, dec, frame;
    if (!PlaceBeforeCarry(state, body, jdUt, ra, dec, frame))
        return false;
    CarryToChartFrame(state, frame, ra, dec);
    raHours = ra / kDegreesPerHour;
    if (raHours >= 24.0) raHours = 0.0;
    decDegrees = dec;
    return true;
}

bool BodyOnChart(const ChartState& state, const std::string& body, double jdUt, double& raHours, double& decDegrees)
{
    const std::optional<Body> named = BodyNamed(body);
    return named && BodyOnChart(state, *named, jdUt, raHours, decDegrees);
}

void SunOnChart(const ChartState& state, double jdUt, double& raDegrees, double& decDegrees)
{
    double frame;
    PlaceBeforeCarry(state, Body::Sun, jdUt, raDegrees, decDegrees, frame);
    CarryToChartFrame(state, frame, raDegrees, decDegrees);
}

bool BodyOnCatalogueFrame(const ChartState& state, Body body, double jdUt, double& raHours, double& decDegrees)
{
    ChartState catalogueFrame = state;
    catalogueFrame.precessionOn = false;
    return BodyOnChart(catalogueFrame, body, jdUt, raHours, decDegrees);
}

RotationMatrix J2000ToChartMatrix(const ChartState& state)
{
    // The images of the three axes under the carry from J2000.0 (a rotation), as columns.
    double column[3][3];
    const double axes[3][2] = {{0.0, 0.0}, {0.0, 90.0}, {90.0, 0.0}}; // (dec, ra) of x, y, z
    for (int i = 0; i < 3; ++i) {
        double ra = axes[i][1], dec = axes[i][0];
        CarryToChartFrame(state, 0.0, ra, dec);
        PolarToCartesian(1.0, dec, ra, column[i][0], column[i][1], column[i][2]);
    }
    return {column[0][0], column[1][0], column[2][0], column[0][1], column[1][1], column[2][1],
            column[0][2], column[1][2], column[2][2]};
}

int MoonPhaseStep(double moonRaRad, double sunLongitudeRad)
{
    const double step = std::nearbyint(4.0 * (moonRaRad - sunLongitudeRad) / kPi);
    // -8 .. 8 for angles of one turn; anything else is held so the cast stays defined.
    return step == step ? static_cast<int>(std::fmax(-1.0e6, std::fmin(1.0e6, step))) : 0;
}

SolarSystemPlaces SolarSystemPlacesAt(const ChartState& state, double jd)
{
    SolarSystemPlaces places;
    places.jd = jd;
    for (std::size_t b = 0; b < kBodyCount; ++b) {
        const Body body = static_cast<Body>(b);
        const std::optional<ObjectClass> shownAs = ObjectClassOf(body);
        if (!shownAs || !state.objectClassShown[IndexOf(*shownAs)])
            continue;
        SolarSystemPlaces::Place& place = places.bodies[b];
        place.shown = BodyOnChart(state, body, jd, place.raHours, place.decDegrees);
    }
    if (places.of(Body::Moon).shown) {
        PlanetEphemeris earth;
        PlanetPosition(BodyName(Body::Earth), jd, earth);
        double sunLongitude = (earth.helioLongitude + 180.0) * kRadiansPerDegree;
        if (sunLongitude > kTwoPi)
            sunLongitude -= kTwoPi;
        double modelRa = 0.0, modelDec = 0.0, frame = 0.0;
        BodyModelPlace(Body::Moon, jd, modelRa, modelDec, frame);
        places.moonPhaseStep = MoonPhaseStep(modelRa * kRadiansPerDegree, sunLongitude);
    }
    return places;
}
