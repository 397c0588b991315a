#include "chart/horizon_layer.h"

#include "astro/angle_constants.h"
#include "chart/chart_labels.h"
#include "chart/chart_view.h"
#include "core/observer.h"
#include "core/wording.h"

#include <cmath>

namespace {

// The point at altitude and azimuth, in the chart's coordinates (radians).
void chartPoint(const RotationMatrix& toChart, double lst, double latitude, double altitude, double azimuth,
                double& raRad, double& decRad)
{
    double ra = 0.0, dec = 0.0;
    EquatorialPosition(lst, latitude, altitude, azimuth, ra, dec);
    double x = std::cos(dec * kRadiansPerDegree) * std::cos(ra * kRadiansPerDegree);
    double y = std::cos(dec * kRadiansPerDegree) * std::sin(ra * kRadiansPerDegree);
    double z = std::sin(dec * kRadiansPerDegree);
    ApplyMatrix(toChart, x, y, z);
    raRad = std::atan2(y, x);
    decRad = std::atan2(z, std::hypot(x, y));
}
} // namespace

void DrawHorizonLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state, double jdUt,
                      ChartLabels* labels)
{
    if (!state.observer.located)
        return;
    const CanvasState saved = canvas.state();
    const double lst = LocalMeanSiderealTime(jdUt, state.observer.longitude);
    const double latitude = state.observer.latitude;
    const RotationMatrix toChart = DateToChartMatrix(state, jdUt);

    canvas.setPenColour(kHorizonColour);
    canvas.setPenStyle(PenStyle::Solid);
    PathTracer tracer;
    tracer.start(canvas, view);
    for (int az = 0; az <= 360; az += 2) {
        double ra = 0.0, dec = 0.0;
        chartPoint(toChart, lst, latitude, 0.0, az, ra, dec);
        tracer.addPoint(ra, dec);
    }

    // The cardinal points: each letter on a black box, its centre 12 pixels from its point on
    // the horizon toward the sky above it (toward the point 10 deg higher), so it stays readable
    // where the horizon runs along the rim of the sky disc. A point exactly on the rim (the
    // chart centred on the zenith) counts as visible.
    canvas.setFontName("Verdana");
    canvas.setFontSize(12);
    canvas.setFontColour(kHorizonColour);
    canvas.setFillColour(colours::black);
    const std::string letters[4] = {Wording("Himmelsrichtungen", "N"), Wording("Himmelsrichtungen", "O"),
                                    Wording("Himmelsrichtungen", "S"), Wording("Himmelsrichtungen", "W")};
    for (int i = 0; i < 4; ++i) {
        double ra = 0.0, dec = 0.0;
        chartPoint(toChart, lst, latitude, 0.0, 90.0 * i, ra, dec);
        const ProjectedPoint p = view.project(ra, dec);
        if (!(p.cosDistance > -1e-9))
            continue;
        chartPoint(toChart, lst, latitude, 10.0, 90.0 * i, ra, dec);
        const ProjectedPoint up = view.project(ra, dec);
        const double dx = up.x - p.x, dy = up.y - p.y, length = std::hypot(dx, dy);
        const int cx = length > 0.0 ? p.x + RoundToPixel(12.0 * dx / length) : p.x;
        const int cy = length > 0.0 ? p.y + RoundToPixel(12.0 * dy / length) : p.y;
        const int w = canvas.textWidth(letters[i]);
        if (labels != nullptr)
            labels->addInPlace(canvas, LabelKind::Fixed, cx - w / 2, cy - 9, letters[i]);
        else
            canvas.textOut(cx - w / 2, cy - 9, letters[i]);
    }

    // The zenith: a cross of 13 pixels and its name.
    double ra = 0.0, dec = 0.0;
    chartPoint(toChart, lst, latitude, 90.0, 0.0, ra, dec);
    const ProjectedPoint z = view.project(ra, dec);
    if (ChartView::isVisible(z)) {
        canvas.moveTo(z.x - 6, z.y);
        canvas.lineTo(z.x + 7, z.y);
        canvas.moveTo(z.x, z.y - 6);
        canvas.lineTo(z.x, z.y + 7);
        canvas.setFontSize(8);
        canvas.setFillStyle(FillStyle::Clear);
        if (labels != nullptr)
            labels->addInPlace(canvas, LabelKind::Fixed, z.x + 5, z.y + 3, Wording("Himmelsrichtungen", "Zenit"));
        else
            canvas.textOut(z.x + 5, z.y + 3, Wording("Himmelsrichtungen", "Zenit"));
    }

    canvas.setPenColour(saved.penColour);
    canvas.setPenStyle(saved.penStyle);
    canvas.setFillColour(saved.fillColour);
    canvas.setFillStyle(saved.fillStyle);
    canvas.setFontName(saved.fontName);
    canvas.setFontSize(saved.fontSize);
    canvas.setFontColour(saved.fontColour);
    canvas.moveTo(saved.posX, saved.posY);
}
