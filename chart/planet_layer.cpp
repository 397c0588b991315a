#include "chart/planet_layer.h"

#include "astro/angle_constants.h"
#include "chart/chart_canvas.h"
#include "chart/chart_labels.h"
#include "chart/chart_view.h"
#include "chart/symbols.h"

#include <algorithm>

BodyMarks PlanetMarks(Body body)
{
    switch (body) {
    case Body::Venus: return {Symbol::Venus, -4, -4, 4, 4};
    case Body::Mars: return {Symbol::Mars, -4, -4, 4, 4};
    case Body::Jupiter: return {Symbol::Jupiter, -4, -4, 4, 4};
    case Body::Saturn: return {Symbol::Saturn, -9, -4, 4, 4};  // 18 pixels wide with its ring
    case Body::Uranus: return {Symbol::Uranus, -4, -4, 4, 4};
    case Body::Neptune: return {Symbol::Neptune, -4, -4, 4, 4};
    case Body::Sun: return {Symbol::Sun, -8, -9, 8, 8};          // 17 x 17
    default: return {Symbol::SmallPlanet, -4, -4, 4, 4};         // Mercury, Pluto, Ceres
    }
}

void DrawBody(ChartCanvas& canvas, const ChartView& view, double raRad, double decRad, const BodyMarks& marks,
              const char* label, ChartLabels* labels)
{
    const ProjectedPoint p = view.project(raRad, decRad);
    if (!ChartView::isStrictlyVisible(p))
        return;
    canvas.drawSymbol(p.x + marks.pictureDx, p.y + marks.pictureDy, marks.picture);
    canvas.setFillStyle(FillStyle::Clear);
    if (labels == nullptr) {
        canvas.textOut(p.x + marks.labelDx, p.y + marks.labelDy, label);
        return;
    }
    // The picture's box; the label keeps clear of it all round.
    const PixelPattern* picture = SymbolPattern(marks.picture);
    const int w = picture != nullptr ? picture->width : 1, h = picture != nullptr ? picture->height : 1;
    const double left = p.x + marks.pictureDx, top = p.y + marks.pictureDy;
    const int owner = labels->add(canvas, LabelKind::Body, 0.0, left + 0.5 * w, top + 0.5 * h, 0.5 * std::max(w, h),
                                  1.0, label);
    labels->addMarker(left, top, left + w, top + h, false, owner);
}

void DrawBodyAtItsPlace(ChartCanvas& canvas, const ChartView& view, const SolarSystemPlaces& places, Body body,
                        const BodyMarks& marks, ChartLabels* labels)
{
    const SolarSystemPlaces::Place& place = places.of(body);
    if (!place.shown)
        return;
    DrawBody(canvas, view, place.raHours * kRadiansPerHour, place.decDegrees * kRadiansPerDegree, marks,
             BodyShownName(body).c_str(), labels);
}

void DrawPlanetLayer(ChartCanvas& canvas, const ChartView& view, const SolarSystemPlaces& places, ChartLabels* labels)
{
    for (Body body : kPlanets)
        DrawBodyAtItsPlace(canvas, view, places, body, PlanetMarks(body), labels);
    DrawBodyAtItsPlace(canvas, view, places, Body::Sun, PlanetMarks(Body::Sun), labels);
}
