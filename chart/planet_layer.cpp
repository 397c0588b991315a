#include "chart/planet_layer.h"

#include "astro/angle_constants.h"
#include "chart/chart_canvas.h"
#include "chart/chart_labels.h"
#include "chart/chart_view.h"
#include "chart/symbols.h"
#include "core/body_place.h"
#include "core/chart_instant.h"

#include <algorithm>

BodyMarks PlanetMarks(Body body)
{
    switch (body) {
    case Body::Venus: return {1172, -4, -4, 4, 4};
    case Body::Mars: return {1174, -4, -4, 4, 4};
    case Body::Jupiter: return {1175, -4, -4, 4, 4};
    case Body::Saturn: return {1176, -9, -4, 4, 4};  // 18 pixels wide with its ring
    case Body::Uranus: return {1177, -4, -4, 4, 4};
    case Body::Neptune: return {1178, -4, -4, 4, 4};
    case Body::Sun: return {1160, -8, -9, 8, 8};     // 17 x 17
    default: return {1171, -4, -4, 4, 4};            // Mercury, Pluto, Ceres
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

double DrawPlanetLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state,
                       const std::function<double()>& chartInstant, ChartLabels* labels)
{
    // A scene without a clock (a test, a benchmark) is drawn at 0 h of the chart date.
    const double jd = chartInstant ? chartInstant() : ChartInstantAt(state, 0, 0);
    const auto draw = [&](Body body) {
        if (!state.objectClassShown[IndexOf(*ObjectClassOf(body))])
            return;
        double raHours = 0.0, decDegrees = 0.0;
        BodyOnChart(state, body, jd, raHours, decDegrees);
        DrawBody(canvas, view, raHours * kRadiansPerHour, decDegrees * kRadiansPerDegree, PlanetMarks(body),
                 BodyShownName(body).c_str(), labels);
    };
    for (Body body : kPlanets)
        draw(body);
    draw(Body::Sun);
    return jd;
}
