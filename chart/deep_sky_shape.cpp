#include "chart/deep_sky_shape.h"

#include "chart/chart_canvas.h"
#include "chart/deep_sky_layer.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerArcmin = kPi / (180.0 * 60.0);
constexpr int kOutlinePoints = 48;

bool IsCluster(int type) { return type == 2 || type == 4; }
} // namespace

double MajorAxisPixels(const ChartView& view, const DeepSkyObject& object)
{
    return view.radius * object.majorArcmin * kRadiansPerArcmin;
}

std::vector<ProjectedPoint> DeepSkyOutline(const ChartView& view, const DeepSkyObject& object, int count)
{
    const double ra = object.point.ra, dec = object.point.dec;
    const double cosRa = std::cos(ra), sinRa = std::sin(ra), cosDec = std::cos(dec), sinDec = std::sin(dec);
    // The centre, and the directions to north and to east there (unit vectors).
    const double c[3] = {cosDec * cosRa, cosDec * sinRa, sinDec};
    const double north[3] = {-sinDec * cosRa, -sinDec * sinRa, cosDec};
    const double east[3] = {-sinRa, cosRa, 0.0};
    const double angle = IsCluster(object.type) ? 0.0 : object.positionAngle * kPi / 180.0;
    double major[3], minor[3];
    for (int i = 0; i < 3; ++i) {
        major[i] = north[i] * std::cos(angle) + east[i] * std::sin(angle);
        minor[i] = -north[i] * std::sin(angle) + east[i] * std::cos(angle);
    }
    const double a = 0.5 * object.majorArcmin * kRadiansPerArcmin;
    const double b = IsCluster(object.type) || object.minorArcmin <= 0.0 ? a : 0.5 * object.minorArcmin * kRadiansPerArcmin;
    std::vector<ProjectedPoint> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const double t = 2.0 * kPi * k / count;
        const double u = a * std::cos(t), v = b * std::sin(t);
        const double r = std::hypot(u, v);
        double p[3];
        for (int i = 0; i < 3; ++i) {
            const double w = u * major[i] + v * minor[i];
            p[i] = c[i] * std::cos(r) + (r > 0.0 ? w / r * std::sin(r) : 0.0);
        }
        points.push_back(view.project(std::atan2(p[1], p[0]), std::asin(std::fmax(-1.0, std::fmin(1.0, p[2])))));
    }
    return points;
}

void DrawDeepSkyShape(ChartCanvas& canvas, const ChartView& view, const DeepSkyObject& object)
{
    const CanvasState before = canvas.state();
    canvas.setPenColour(DeepSkyLabelColour(object.type));
    canvas.setPenStyle(object.type == 3 ? PenStyle::Dotted : PenStyle::Solid);
    const std::vector<ProjectedPoint> points = DeepSkyOutline(view, object, kOutlinePoints);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const ProjectedPoint& from = points[k];
        const ProjectedPoint& to = points[(k + 1) % points.size()];
        if (!ChartView::isStrictlyVisible(from) || !ChartView::isStrictlyVisible(to))
            continue;
        canvas.moveTo(from.x, from.y);
        canvas.lineTo(to.x, to.y);
    }
    canvas.setPenColour(before.penColour);
    canvas.setPenStyle(before.penStyle);
    canvas.moveTo(before.posX, before.posY);
}
