#include "chart/moon_pluto_ceres_layer.h"

#include "astro/angle_constants.h"
#include "astro/ceres.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "chart/planet_layer.h"
#include "core/body_place.h"

#include <cmath>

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

void DrawMoonPlutoCeresLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state, double jd,
                             ChartLabels* labels)
{
    if (state.objectClassShown[IndexOf(ObjectClass::Moon)]) {
        // The phase compares the lunar model's own right ascension with the Sun's longitude; the
        // picture stands at the Moon's one place (BodyOnChart), in either mode.
        PlanetEphemeris earth;
        PlanetPosition(BodyName(Body::Earth), jd, earth);
        double sunLongitude = (earth.helioLongitude + 180.0) * kRadiansPerDegree;
        if (sunLongitude > kTwoPi)
            sunLongitude -= kTwoPi;
        double modelRa = 0.0, modelDec = 0.0, frame = 0.0;
        BodyModelPlace(Body::Moon, jd, modelRa, modelDec, frame);
        const BodyMarks marks{MoonPhasePicture(MoonPhaseStep(modelRa * kRadiansPerDegree, sunLongitude)), -7, -7, 4, 4};
        double raHours = 0.0, decDeg = 0.0;
        BodyOnChart(state, Body::Moon, jd, raHours, decDeg);
        DrawBody(canvas, view, raHours * kRadiansPerHour, decDeg * kRadiansPerDegree, marks, BodyShownName(Body::Moon).c_str(), labels);
    }
    for (Body body : {Body::Pluto, Body::Ceres}) {
        if (!state.objectClassShown[IndexOf(*ObjectClassOf(body))])
            continue;
        double raHours = 0.0, decDeg = 0.0;
        BodyOnChart(state, body, jd, raHours, decDeg);
        DrawBody(canvas, view, raHours * kRadiansPerHour, decDeg * kRadiansPerDegree, PlanetMarks(body), BodyShownName(body).c_str(), labels);
    }
}
