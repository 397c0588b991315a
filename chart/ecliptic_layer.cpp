#include "chart/ecliptic_layer.h"

#include "chart/chart_canvas.h"
#include "chart/chart_view.h"

#include <cmath>

namespace {
constexpr double kDegToRad = 0.017453292519943295769;
}

void DrawEclipticLayer(ChartCanvas& canvas, const ChartView& view)
{
    canvas.setPenColour(colours::yellow);
    PathTracer tracer;
    tracer.start(canvas, view);
    for (int longitude = 0; longitude <= 360; longitude += 3) {
        const double ra = longitude * kDegToRad;
        tracer.addPoint(ra, 23.0 * std::sin(ra) * kDegToRad);
    }
}
