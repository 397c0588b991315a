#include "chart/moon_pluto_ceres_layer.h"

#include "astro/ceres.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "chart/planet_layer.h"
#include "core/calendar.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = 0.017453292519943295769;
constexpr double kHourToRad = 0.26179938779914943654;
} // namespace

int MoonPhaseStep(double moonRaRad, double sunLongitudeRad)
{
    const double step = std::nearbyint(4.0 * (moonRaRad - sunLongitudeRad) / kPi);
    // -8 .. 8 for angles of one turn; anything else is held so the cast stays defined.
    return step == step ? static_cast<int>(std::fmax(-1.0e6, std::fmin(1.0e6, step))) : 0;
}

int MoonPhasePicture(int phaseStep)
{
    return 1460 + ((phaseStep % 8) + 8) % 8;
}

void DrawMoonPlutoCeresLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state, double jd)
{
    if (state.objectClassShown[8]) {
        PlanetEphemeris earth;
        PlanetPosition("Erde", jd, earth);
        double sunLongitude = (earth.helioLongitude + 180.0) * kDegToRad;
        if (sunLongitude > 2.0 * kPi)
            sunLongitude -= 2.0 * kPi;
        double raDeg = 0.0, decDeg = 0.0;
        MoonPosition(jd, raDeg, decDeg);
        const double ra = raDeg * kDegToRad;
        const BodyMarks marks{MoonPhasePicture(MoonPhaseStep(ra, sunLongitude)), -7, -7, 4, 4};
        DrawBody(canvas, view, ra, decDeg * kDegToRad, marks, "Mond");
    }
    if (state.objectClassShown[9]) {
        int year = 0, month = 0, day = 0;
        DateFromJulianDay(jd, year, month, day);
        double raDeg = 0.0, decDeg = 0.0;
        PlutoRaDec(day, month, year, raDeg, decDeg);
        DrawBody(canvas, view, raDeg * kDegToRad, decDeg * kDegToRad, PlanetMarks(9), "Pluto");
    }
    if (state.objectClassShown[10]) {
        double raHours = 0.0, decDeg = 0.0;
        CeresPosition(jd, raHours, decDeg);
        DrawBody(canvas, view, raHours * kHourToRad, decDeg * kDegToRad, PlanetMarks(10), "Ceres");
    }
}
