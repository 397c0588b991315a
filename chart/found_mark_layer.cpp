#include "chart/found_mark_layer.h"

#include "astro/angle_constants.h"
#include "chart/chart_canvas.h"
#include "chart/chart_view.h"
#include "core/chart_state.h"

bool FoundMarkShown(const ChartState& state)
{
    const ChartState::FoundMark& mark = state.foundMark;
    return mark.on && mark.centreRa == state.centreRa && mark.centreDec == state.centreDec;
}

void DrawFoundMarkLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state)
{
    if (!FoundMarkShown(state))
        return;
    const ProjectedPoint p =
        view.project(state.foundMark.raDegrees * kRadiansPerDegree, state.foundMark.decDegrees * kRadiansPerDegree);
    if (!ChartView::isVisible(p))
        return;
    const CanvasState kept = canvas.state();
    canvas.setPenColour(colours::lime);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setFillStyle(FillStyle::Clear);
    const int r = kFoundMarkRadius, s = kFoundMarkStroke;
    canvas.ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
    const int strokes[4][4] = {{p.x, p.y - r - s, p.x, p.y - r}, {p.x, p.y + r + 1, p.x, p.y + r + s + 1},
                               {p.x - r - s, p.y, p.x - r, p.y}, {p.x + r + 1, p.y, p.x + r + s + 1, p.y}};
    for (const auto& line : strokes) {
        canvas.moveTo(line[0], line[1]);
        canvas.lineTo(line[2], line[3]);
    }
    RestorePenFillAndPosition(canvas, kept);
}
