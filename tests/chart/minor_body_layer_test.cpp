// The comets' and asteroids' layer on the recording canvas: what it draws where, the tails'
// direction and length, the limits, and the canvas given back.
#include "chart/chart_view.h"
#include "chart/minor_body_layer.h"
#include "core/minor_body_sky.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

struct Fixture {
    MinorBodyRecord asteroid, comet;
    ChartState state;
    ChartView view;
    Fixture()
    {
        asteroid.kind = MinorBodyKind::Asteroid;
        asteroid.number = 4;
        comet.kind = MinorBodyKind::Comet;
        state.centreRa = 0.0;
        state.centreDec = 0.0;
        state.zoom = 1.25;
        state.showAsteroids = true;
        state.showComets = true;
        view.build(state, 800, 600);
    }
    MinorBodyOnChart At(const MinorBodyRecord& record, double ra, double dec, double magnitude, double tailRa,
                        double tailDec) const
    {
        MinorBodyOnChart b;
        b.record = &record;
        b.raDegrees = ra;
        b.decDegrees = dec;
        b.magnitude = magnitude;
        b.tailRaDegrees = tailRa;
        b.tailDecDegrees = tailDec;
        return b;
    }
};

TEST(MinorBodyLayer, DrawsAsteroidsAsRingsWhereTheyStand)
{
    Fixture f;
    RecordingCanvas canvas(800, 600);
    DrawMinorBodyLayer(canvas, f.view, f.state, {f.At(f.asteroid, 10.0, 5.0, 8.0, 10.0, 5.0)});
    const auto rings = canvas.callsOf(CanvasOp::Ellipse);
    ASSERT_EQ(rings.size(), 1u);
    const ProjectedPoint p = f.view.project(10.0 * kRad, 5.0 * kRad);
    EXPECT_EQ((rings[0].x1 + rings[0].x2 - 1) / 2, p.x);
    EXPECT_EQ((rings[0].y1 + rings[0].y2 - 1) / 2, p.y);
    EXPECT_EQ(rings[0].state.fillStyle, FillStyle::Clear);
    EXPECT_TRUE(canvas.callsOf(CanvasOp::LineTo).empty());
}

// The tail leaves the head towards its end on the sky (north up, right ascension growing to
// the left), held to 6 .. 40 pixels; a tail seen nearly end-on, its end within a pixel of the
// head, still shows which way it points.
TEST(MinorBodyLayer, CometTailPointsToItsEndAndKeepsItsLengthInBounds)
{
    Fixture f;
    struct Case {
        double tailRa, tailDec;  // the tail's end on the sky
        double drawnLength;  // 0: the projected length of the tail's end
        double directionX, directionY;  // on the chart
    };
    const Case cases[] = {
        {0.0, 0.001, 6.0, 0.0, -1.0},   // nearly end-on: the shortest tail, pointing north
        {0.0, 2.0, 0.0, 0.0, -1.0},     // two degrees: its projected length
        {0.0, 10.0, 40.0, 0.0, -1.0},   // far: held to the longest
        {-10.0, 0.0, 40.0, 1.0, 0.0},   // towards smaller right ascension: to the right
        {350.0, 0.0, 40.0, 1.0, 0.0},   // the same across 0h
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas(800, 600);
        DrawMinorBodyLayer(canvas, f.view, f.state, {f.At(f.comet, 0.0, 0.0, 9.0, c.tailRa, c.tailDec)});
        const auto lines = canvas.callsOf(CanvasOp::LineTo);
        ASSERT_EQ(lines.size(), 2u) << c.tailRa << " " << c.tailDec;
        const ProjectedPoint head = f.view.project(0.0, 0.0);
        EXPECT_EQ(lines[0].x1, head.x);
        EXPECT_EQ(lines[0].y1, head.y);
        const double dx = lines[0].x2 - head.x, dy = lines[0].y2 - head.y;
        const ProjectedPoint end = f.view.project(c.tailRa * kRad, c.tailDec * kRad);
        const double expected = c.drawnLength > 0.0 ? c.drawnLength : std::hypot(end.x - head.x, end.y - head.y);
        if (c.drawnLength == 0.0) {
            EXPECT_GT(expected, 6.0);
            EXPECT_LT(expected, 40.0);
        }
        EXPECT_NEAR(std::hypot(dx, dy), expected, 1.0) << c.tailRa << " " << c.tailDec;
        EXPECT_NEAR(dx / std::hypot(dx, dy), c.directionX, 0.05) << c.tailRa << " " << c.tailDec;
        EXPECT_NEAR(dy / std::hypot(dx, dy), c.directionY, 0.05) << c.tailRa << " " << c.tailDec;
    }
    // A tail exactly end-on (its end on the head) draws the head alone.
    RecordingCanvas canvas(800, 600);
    DrawMinorBodyLayer(canvas, f.view, f.state, {f.At(f.comet, 0.0, 0.0, 9.0, 0.0, 0.0)});
    EXPECT_EQ(canvas.callsOf(CanvasOp::Ellipse).size(), 1u);
    EXPECT_TRUE(canvas.callsOf(CanvasOp::LineTo).empty());
}

TEST(MinorBodyLayer, DrawsNothingBeyondTheLimitsTheSwitchesOrTheHorizon)
{
    Fixture f;
    struct Case {
        bool asteroids, comets;
        double magnitude;
        double ra;
        int ellipses;
    };
    const Case cases[] = {
        {true, true, 8.0, 0.0, 2},    {true, true, 10.5, 0.0, 1},  // the asteroid beyond its limit of 10
        {false, true, 8.0, 0.0, 1},   {true, false, 8.0, 0.0, 1},  {false, false, 8.0, 0.0, 0},
        {true, true, 8.0, 180.0, 0},  // on the far side of the sky
        {true, true, std::nan(""), 0.0, 0},
    };
    for (const Case& c : cases) {
        ChartState state = f.state;
        state.showAsteroids = c.asteroids;
        state.showComets = c.comets;
        state.asteroidMagLimit = 10.0;
        state.cometMagLimit = 12.0;
        RecordingCanvas canvas(800, 600);
        DrawMinorBodyLayer(canvas, f.view, state,
                           {f.At(f.asteroid, c.ra + 3.0, 0.0, c.magnitude, c.ra + 3.0, 0.0),
                            f.At(f.comet, c.ra, 2.0, c.magnitude, c.ra, 3.0)});
        EXPECT_EQ(static_cast<int>(canvas.callsOf(CanvasOp::Ellipse).size()), c.ellipses)
            << c.asteroids << c.comets << " " << c.magnitude << " " << c.ra;
    }
}

TEST(MinorBodyLayer, GivesTheCanvasBack)
{
    Fixture f;
    RecordingCanvas canvas(800, 600);
    canvas.setPenColour(Rgb{1, 2, 3});
    canvas.setFillStyle(FillStyle::Clear);
    canvas.moveTo(7, 9);
    DrawMinorBodyLayer(canvas, f.view, f.state,
                       {f.At(f.comet, 0.0, 0.0, 9.0, 0.0, 1.0), f.At(f.asteroid, 5.0, 0.0, 8.0, 5.0, 0.0)});
    EXPECT_EQ(canvas.state().penColour, (Rgb{1, 2, 3}));
    EXPECT_EQ(canvas.state().fillStyle, FillStyle::Clear);
    EXPECT_EQ(canvas.state().posX, 7);
    EXPECT_EQ(canvas.state().posY, 9);
}

} // namespace
