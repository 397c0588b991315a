#include "chart/chart_view.h"

#include "chart/chart_canvas.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kDegToRad = 0.017453292519943295769;
} // namespace

int RoundToPixel(double v)
{
    // nearbyint rounds in the default mode: to nearest, halves to even. NaN stays at the centre.
    const double r = std::nearbyint(v);
    return r == r ? static_cast<int>(std::clamp(r, -1.0e6, 1.0e6)) : 0;
}

void ChartView::build(const ChartState& state, int width, int height)
{
    width_ = width;
    height_ = height;
    centreX = width / 2;
    centreY = height / 2;
    viewSize = std::min(width, height);
    radius = viewSize * state.zoom;
    // The centre's right ascension is not bounded (following "Achse fest" adds to it on every
    // tick); the exact remainder of a whole number of turns keeps the radians as precise as
    // for the same direction within one turn.
    centreRaRad = std::fmod(state.centreRa, 360.0) * kDegToRad;
    centreDecRad = state.centreDec * kDegToRad;
    sinCentreDec = std::sin(centreDecRad);
    cosCentreDec = std::cos(centreDecRad);
}

ProjectedPoint ChartView::project(double raRad, double decRad) const
{
    const double delta = centreRaRad - raRad;
    const double sinDec = std::sin(decRad);
    const double cosDec = std::cos(decRad);
    const double cosDelta = std::cos(delta);
    ProjectedPoint p;
    p.cosDistance = sinDec * sinCentreDec + cosCentreDec * cosDec * cosDelta;
    const double xf = radius * cosDec * std::sin(delta) + centreX;
    // sin(centreDec - dec) expanded, with the sines and cosines already at hand.
    const double sinDecDiff = sinCentreDec * cosDec - cosCentreDec * sinDec;
    const double yf = radius * (sinDecDiff - (1.0 - cosDelta) * cosDec * sinCentreDec) + centreY;
    p.x = RoundToPixel(xf);
    p.y = RoundToPixel(yf);
    return p;
}

void PathTracer::start(ChartCanvas& canvas, const ChartView& view)
{
    canvas_ = &canvas;
    view_ = &view;
    penUp_ = true;
}

void PathTracer::addPoint(double raRad, double decRad)
{
    const ProjectedPoint p = view_->project(raRad, decRad);
    if (!ChartView::isVisible(p))
        penUp_ = true;
    if (penUp_) {
        canvas_->moveTo(p.x, p.y);
        penUp_ = false;
    } else {
        canvas_->lineTo(p.x, p.y);
    }
}
