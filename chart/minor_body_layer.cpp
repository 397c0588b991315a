#include "chart/minor_body_layer.h"

#include "astro/angle_constants.h"
#include "chart/chart_canvas.h"
#include "chart/chart_view.h"
#include "core/minor_body_sky.h"

#include <cmath>

namespace {
constexpr Rgb kAsteroidColour{255, 200, 120};
constexpr Rgb kCometColour{150, 230, 255};

void DrawComet(ChartCanvas& canvas, const ChartView& view, const MinorBodyOnChart& body, const ProjectedPoint& head)
{
    canvas.setPenColour(kCometColour);
    canvas.setFillColour(kCometColour);
    canvas.ellipse(head.x - 2, head.y - 2, head.x + 3, head.y + 3);
    // The direction from a point at least a degree out along the tail (a tail seen nearly end-on
    // projects within a pixel of the head), the length from the tail's own end.
    const double dRa = std::remainder(body.tailRaDegrees - body.raDegrees, 360.0);
    const double dDec = body.tailDecDegrees - body.decDegrees;
    const double reach = std::hypot(dRa * std::cos(body.decDegrees * kRadiansPerDegree), dDec);
    if (!(reach > 0.0)) return;  // no tail to show
    const double out = std::fmax(1.0, reach) / reach;
    const ProjectedPoint end = view.project(body.tailRaDegrees * kRadiansPerDegree, body.tailDecDegrees * kRadiansPerDegree);
    const ProjectedPoint far = view.project((body.raDegrees + dRa * out) * kRadiansPerDegree,
                                           (body.decDegrees + dDec * out) * kRadiansPerDegree);
    double dx = far.x - head.x, dy = far.y - head.y;
    const double farLength = std::hypot(dx, dy);
    if (!ChartView::isVisible(far) || !(farLength > 0.0)) return;
    const double length = ChartView::isVisible(end) ? std::hypot(end.x - head.x, end.y - head.y) : farLength;
    const double drawn = std::fmax(kShortestTailPixels, std::fmin(kLongestTailPixels, length));
    dx *= drawn / farLength;
    dy *= drawn / farLength;
    canvas.moveTo(head.x, head.y);
    canvas.lineTo(head.x + static_cast<int>(std::lround(dx)), head.y + static_cast<int>(std::lround(dy)));
    // A second, shorter stroke beside the first widens the tail near the head.
    const double side = 1.0 / drawn;
    canvas.moveTo(head.x + static_cast<int>(std::lround(-dy * side)), head.y + static_cast<int>(std::lround(dx * side)));
    canvas.lineTo(head.x + static_cast<int>(std::lround(dx * 0.6)), head.y + static_cast<int>(std::lround(dy * 0.6)));
}
} // namespace

void DrawMinorBodyLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state,
                        const std::vector<MinorBodyOnChart>& bodies)
{
    if (!state.showAsteroids && !state.showComets) return;
    const CanvasState kept = canvas.state();
    canvas.setPenStyle(PenStyle::Solid);
    for (const MinorBodyOnChart& body : bodies) {
        if (body.record == nullptr || !MinorBodyShown(state, *body.record, body.magnitude)) continue;
        const ProjectedPoint p = view.project(body.raDegrees * kRadiansPerDegree, body.decDegrees * kRadiansPerDegree);
        if (!ChartView::isStrictlyVisible(p)) continue;
        if (body.record->kind == MinorBodyKind::Comet) {
            DrawComet(canvas, view, body, p);
        } else {
            canvas.setPenColour(kAsteroidColour);
            canvas.setFillStyle(FillStyle::Clear);
            canvas.ellipse(p.x - 2, p.y - 2, p.x + 3, p.y + 3);
        }
    }
    RestorePenFillAndPosition(canvas, kept);
}
