#include "chart/grid_layer.h"

#include "chart/chart_canvas.h"
#include "chart/chart_view.h"

namespace {
constexpr double kDegToRad = 0.017453292519943295769;
}

void DrawGridLayer(ChartCanvas& canvas, const ChartView& view)
{
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.setFillStyle(FillStyle::Clear);
    canvas.setFontColour(colours::white);
    PathTracer tracer;

    for (int k = 0; k <= 24; ++k) {
        const double ra = k * 15 * kDegToRad;
        canvas.setPenColour(colours::grey);
        tracer.start(canvas, view);
        for (int dec = 80; dec >= -80; dec -= 5)
            tracer.addPoint(ra, dec * kDegToRad);
    }

    for (int dec = 75; dec >= -75; dec -= 15) {
        canvas.setPenColour(dec == 0 ? colours::lime : colours::grey);
        tracer.start(canvas, view);
        for (int k = 0; k <= 24; ++k)
            tracer.addPoint(k * 15 * kDegToRad, dec * kDegToRad);
    }
}
