#include "chart/telescope_layer.h"

#include "astro/angle_constants.h"
#include "chart/chart_view.h"
#include "core/chart_state.h"
#include "core/mount_place.h"

bool ReticlePixel(const ChartView& view, const ChartState& state, int& x, int& y)
{
    if (!state.mount.on)
        return false;
    double raHours, decDegrees;
    DateToChart(state, state.mount.jdUt, state.mount.raDateHours, state.mount.decDateDegrees, raHours, decDegrees);
    const ProjectedPoint p = view.project(raHours * kDegreesPerHour * kRadiansPerDegree, decDegrees * kRadiansPerDegree);
    if (!ChartView::isVisible(p))
        return false;
    x = p.x;
    y = p.y;
    return true;
}

void DrawTelescopeLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state)
{
    int x = 0, y = 0;
    if (!ReticlePixel(view, state, x, y))
        return;
    const CanvasState kept = canvas.state();
    canvas.setPenColour(kReticleColour);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setFillStyle(FillStyle::Clear);
    const int r = kReticleRadius, g = kReticleGap, e = kReticleReach;
    canvas.ellipse(x - r, y - r, x + r + 1, y + r + 1);
    const int hairs[4][4] = {{x, y - e, x, y - g}, {x, y + g + 1, x, y + e + 1}, {x - e, y, x - g, y}, {x + g + 1, y, x + e + 1, y}};
    for (const auto& line : hairs) {
        canvas.moveTo(line[0], line[1]);
        canvas.lineTo(line[2], line[3]);
    }
    RestorePenFillAndPosition(canvas, kept);
}
