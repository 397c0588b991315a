#include "chart/planet_layer.h"

#include "astro/planets.h"
#include "chart/chart_canvas.h"
#include "chart/chart_view.h"
#include "core/chart_instant.h"

#include <cmath>

namespace {
constexpr double kDegToRad = 0.017453292519943295769;
constexpr double kHourToRad = 0.26179938779914943654;
// 23.45 degrees in radians: the obliquity the Sun's place is drawn with.
constexpr double kSunObliquity = 0.4092797095926702858;

const char* const kPlanetKeys[7] = {"Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"};
} // namespace

BodyMarks PlanetMarks(int objectClass)
{
    switch (objectClass) {
    case 1: return {1172, -4, -4, 4, 4};  // Venus
    case 2: return {1174, -4, -4, 4, 4};  // Mars
    case 3: return {1175, -4, -4, 4, 4};  // Jupiter
    case 4: return {1176, -9, -4, 4, 4};  // Saturn, 18 pixels wide with its ring
    case 5: return {1177, -4, -4, 4, 4};  // Uranus
    case 6: return {1178, -4, -4, 4, 4};  // Neptune
    case 7: return {1160, -8, -9, 8, 8};  // the Sun, 17 x 17
    default: return {1171, -4, -4, 4, 4}; // Mercury, Pluto, Ceres
    }
}

void DrawBody(ChartCanvas& canvas, const ChartView& view, double raRad, double decRad, const BodyMarks& marks,
              const char* label)
{
    const ProjectedPoint p = view.project(raRad, decRad);
    if (!ChartView::isStrictlyVisible(p))
        return;
    canvas.drawSymbol(p.x + marks.pictureDx, p.y + marks.pictureDy, marks.picture);
    canvas.setFillStyle(FillStyle::Clear);
    canvas.textOut(p.x + marks.labelDx, p.y + marks.labelDy, label);
}

double DrawPlanetLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state,
                       const std::function<double()>& chartInstant)
{
    // A scene without a clock (a test, a benchmark) is drawn at 0 h of the chart date.
    const double jd = chartInstant ? chartInstant() : ChartInstantAt(state, 0, 0);
    for (int i = 0; i < 7; ++i) {
        if (!state.objectClassShown[static_cast<std::size_t>(i)])
            continue;
        PlanetEphemeris planet;
        PlanetPosition(kPlanetKeys[i], jd, planet);
        const double ra = (planet.raHours + planet.raMinutes / 60.0) * kHourToRad;
        const double dec = (planet.decDegrees + planet.decMinutes / 60.0) * kDegToRad;
        DrawBody(canvas, view, ra, dec, PlanetMarks(i), kPlanetKeys[i]);
    }
    if (state.objectClassShown[7]) {
        PlanetEphemeris earth;
        PlanetPosition("Erde", jd, earth);
        const double lambda = (earth.helioLongitude + 180.0) * kDegToRad; // not reduced to one turn
        DrawBody(canvas, view, lambda, kSunObliquity * std::sin(lambda), PlanetMarks(7), "Sonne");
    }
    return jd;
}
