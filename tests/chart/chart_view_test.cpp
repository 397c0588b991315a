// The projection: known pixels of the start view and of a pole-centred view, rounding of exact
// halves, the mirrored far hemisphere, the surface tests and the pen-up rule of PathTracer.

#include "chart/chart_view.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

ChartView ViewOf(double centreRa, double centreDec, double zoom, int width = 986, int height = 694)
{
    ChartState state;
    state.centreRa = centreRa;
    state.centreDec = centreDec;
    state.zoom = zoom;
    ChartView view;
    view.build(state, width, height);
    return view;
}

TEST(ChartViewBuild, StartViewGeometry)
{
    const ChartView view = ViewOf(0, 0, 1.25);
    EXPECT_EQ(view.centreX, 493);
    EXPECT_EQ(view.centreY, 347);
    EXPECT_EQ(view.viewSize, 694);
    EXPECT_DOUBLE_EQ(view.radius, 867.5);
}

TEST(ChartViewBuild, ViewSizeIsTheShorterSide)
{
    struct Case { int width, height, viewSize, centreX, centreY; };
    for (const Case c : {Case{986, 694, 694, 493, 347}, Case{301, 800, 301, 150, 400}, Case{0, 10, 0, 0, 5}}) {
        const ChartView view = ViewOf(0, 0, 2.0, c.width, c.height);
        EXPECT_EQ(view.viewSize, c.viewSize) << c.width << " x " << c.height;
        EXPECT_EQ(view.centreX, c.centreX);
        EXPECT_EQ(view.centreY, c.centreY);
        EXPECT_DOUBLE_EQ(view.radius, 2.0 * c.viewSize);
    }
}

struct ProjectionCase {
    const char* what;
    double centreRa, centreDec; // degrees, zoom 1.25 on 986 x 694
    double ra, dec;             // degrees
    int x, y;
    bool visible;
};

TEST(ChartViewProject, KnownPixels)
{
    const ProjectionCase cases[] = {
        {"10 deg east of the centre", 0, 0, 10, 0, 342, 347, true},
        {"10 deg north of the centre", 0, 0, 0, 10, 493, 196, true},
        // xf is -374.5 exactly; the half goes to the even neighbour, and cos(pi/2) in floating
        // point is a tiny positive number, so the point counts as visible.
        {"on the horizon, exact half", 0, 0, 90, 0, -374, 347, true},
        {"far hemisphere, mirrored onto the disc", 0, 0, 100, 0, -361, 347, false},
        {"pole view, ra 0 below", 0, 90, 0, 80, 493, 498, true},
        {"pole view, ra 90 left", 0, 90, 90, 80, 342, 347, true},
        {"pole view, ra 180 above", 0, 90, 180, 80, 493, 196, true},
        {"pole view, ra 270 right", 0, 90, 270, 80, 644, 347, true},
    };
    for (const ProjectionCase& c : cases) {
        const ChartView view = ViewOf(c.centreRa, c.centreDec, 1.25);
        const ProjectedPoint p = view.project(c.ra * kDeg, c.dec * kDeg);
        EXPECT_EQ(p.x, c.x) << c.what;
        EXPECT_EQ(p.y, c.y) << c.what;
        EXPECT_EQ(ChartView::isVisible(p), c.visible) << c.what;
    }
}

TEST(ChartViewProject, CosDistance)
{
    const ChartView view = ViewOf(0, 0, 1.25);
    EXPECT_NEAR(view.project(10 * kDeg, 0).cosDistance, 0.9848, 1e-4);
    EXPECT_NEAR(view.project(100 * kDeg, 0).cosDistance, -0.1736, 1e-4);
    const ProjectedPoint horizon = view.project(90 * kDeg, 0);
    EXPECT_GT(horizon.cosDistance, 0.0);
    EXPECT_LT(horizon.cosDistance, 1e-15);
}

TEST(ChartViewVisibility, HorizonCountsForIsVisibleOnly)
{
    for (const double cosDistance : {-1e-12, 0.0, 1e-12}) {
        ProjectedPoint p;
        p.cosDistance = cosDistance;
        EXPECT_EQ(ChartView::isVisible(p), cosDistance >= 0.0) << cosDistance;
        EXPECT_EQ(ChartView::isStrictlyVisible(p), cosDistance > 0.0) << cosDistance;
    }
}

TEST(ChartViewVisibility, SurfaceTestIsStrictOnBothSides)
{
    const ChartView view = ViewOf(0, 0, 1.25); // 986 x 694
    struct Case { int x, y; bool inside; };
    for (const Case c : {Case{0, 100, false}, Case{1, 100, true}, Case{985, 100, true}, Case{986, 100, false},
                         Case{100, 0, false}, Case{100, 1, true}, Case{100, 693, true}, Case{100, 694, false},
                         Case{-5, -5, false}}) {
        ProjectedPoint p;
        p.x = c.x;
        p.y = c.y;
        EXPECT_EQ(view.isInsideSurface(p), c.inside) << c.x << ", " << c.y;
    }
}

TEST(PathTracer, SegmentIntoTheHiddenPartIsSkippedTheOneOutIsDrawn)
{
    const ChartView view = ViewOf(0, 0, 1.25);
    RecordingCanvas canvas(986, 694);
    PathTracer tracer;
    tracer.start(canvas, view);
    tracer.addPoint(10 * kDeg, 0);   // visible: pen down at (342, 347)
    tracer.addPoint(100 * kDeg, 0);  // hidden: moves to its mirrored pixel, nothing drawn
    tracer.addPoint(20 * kDeg, 0);   // visible: drawn from the hidden point's pixel
    tracer.addPoint(30 * kDeg, 0);   // visible: drawn on
    const auto calls = canvas.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, CanvasOp::MoveTo);
    EXPECT_EQ(calls[1].op, CanvasOp::MoveTo);
    EXPECT_EQ(calls[1].x1, -361);
    EXPECT_EQ(calls[2].op, CanvasOp::LineTo);
    EXPECT_EQ(calls[2].x1, -361);
    EXPECT_EQ(calls[2].y1, 347);
    EXPECT_EQ(calls[2].x2, view.project(20 * kDeg, 0).x);
    EXPECT_EQ(calls[3].op, CanvasOp::LineTo);
    EXPECT_EQ(calls[3].x1, calls[2].x2);
}

TEST(PathTracer, BreakLiftsThePen)
{
    const ChartView view = ViewOf(0, 0, 1.25);
    RecordingCanvas canvas(986, 694);
    PathTracer tracer;
    tracer.start(canvas, view);
    tracer.addPoint(0, 0);
    tracer.addPoint(5 * kDeg, 0);
    tracer.breakPath();
    tracer.addPoint(10 * kDeg, 0);
    tracer.addPoint(15 * kDeg, 0);
    std::vector<CanvasOp> ops;
    for (const CanvasCall& c : canvas.calls())
        ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<CanvasOp>{CanvasOp::MoveTo, CanvasOp::LineTo, CanvasOp::MoveTo, CanvasOp::LineTo}));
}

} // namespace
