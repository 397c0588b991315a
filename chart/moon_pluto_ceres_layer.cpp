#include "chart/moon_pluto_ceres_layer.h"

#include "chart/planet_layer.h"
#include "chart/symbols.h"

void DrawMoonPlutoCeresLayer(ChartCanvas& canvas, const ChartView& view, const SolarSystemPlaces& places,
                             ChartLabels* labels)
{
    DrawBodyAtItsPlace(canvas, view, places, Body::Moon, BodyMarks{MoonPhaseSymbol(places.moonPhaseStep), -7, -7, 4, 4},
                       labels);
    for (Body body : {Body::Pluto, Body::Ceres})
        DrawBodyAtItsPlace(canvas, view, places, body, PlanetMarks(body), labels);
}
