// From the chart back to the sky: the inverse of the projection, and the centre that keeps a
// grabbed sky point under the pointer.

#include "chart/chart_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double kDeg = 0.017453292519943295769;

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
} // namespace

TEST(UnprojectPixel, IsTheInverseOfTheProjectionOnTheNearSide)
{
    struct Case { double centreRa, centreDec, zoom, ra, dec; };
    const Case cases[] = {
        {0, 0, 1.25, 10, 5},        {83.8, -5.4, 3.05, 88.8, 7.4},  {200, 60, 0.5, 350, 80},
        {45, 89.5, 1.0, 225, 70},   {0, -90, 0.8, 120, -45},        {1e9, 20, 11.6375, 1e9 - 0.3, 20.1},
        {30, 100, 1.25, 200, 75},   {-725, -30, 2.0, -720, -32},
    };
    for (const Case& c : cases) {
        const ChartView view = ViewOf(c.centreRa, c.centreDec, c.zoom);
        const ProjectedPoint p = view.project(c.ra * kDeg, c.dec * kDeg);
        ASSERT_TRUE(ChartView::isVisible(p)) << c.ra << " " << c.dec;
        double ra = 0.0, dec = 0.0;
        ASSERT_TRUE(UnprojectPixel(view, p.x, p.y, ra, dec));
        EXPECT_GE(ra, 0.0);
        EXPECT_LT(ra, 2 * M_PI);
        // The sky point found lands on the same pixel again.
        const ProjectedPoint back = view.project(ra, dec);
        EXPECT_EQ(back.x, p.x) << c.centreRa << "/" << c.centreDec << " zoom " << c.zoom;
        EXPECT_EQ(back.y, p.y) << c.centreRa << "/" << c.centreDec << " zoom " << c.zoom;
    }

    // The centre pixel shows the centre; a pixel beyond the horizon shows nothing.
    const ChartView view = ViewOf(83.8, -5.4, 0.5);
    double ra = 0.0, dec = 0.0;
    ASSERT_TRUE(UnprojectPixel(view, view.centreX, view.centreY, ra, dec));
    EXPECT_NEAR(ra / kDeg, 83.8, 1e-9);
    EXPECT_NEAR(dec / kDeg, -5.4, 1e-9);
    EXPECT_FALSE(UnprojectPixel(view, view.centreX + view.radius + 1, view.centreY, ra, dec));
    EXPECT_FALSE(UnprojectPixel(view, 0, 0, ra, dec));
}

TEST(CentreShowingPointAt, KeepsTheGrabbedPointUnderThePointerThroughADrag)
{
    struct Case { double centreRa, centreDec, zoom; int pressX, pressY, dragX, dragY, steps; };
    const Case cases[] = {
        {0, 0, 1.25, 493, 347, 80, 0, 1},        // the drag of the complaint: 80 pixels at once
        {0, 0, 1.25, 400, 300, 80, 40, 40},      // the same drag in small steps
        {83.8, -5.4, 11.6375, 500, 350, 10, 0, 1},
        {83.8, -5.4, 11.6375, 500, 350, -250, 180, 25},
        {120, 75, 0.5, 420, 200, 30, -120, 12},  // over the north pole and beyond
        {10, -80, 0.8, 520, 420, -60, 160, 16},  // across the south pole
        {1e6, 30, 2.0, 300, 500, 250, -200, 5},
    };
    for (const Case& c : cases) {
        double centreRa = c.centreRa, centreDec = c.centreDec;
        ChartView view = ViewOf(centreRa, centreDec, c.zoom);
        double gripRa = 0.0, gripDec = 0.0;
        ASSERT_TRUE(UnprojectPixel(view, c.pressX, c.pressY, gripRa, gripDec));
        for (int step = 1; step <= c.steps; ++step) {
            const double x = c.pressX + c.dragX * step / static_cast<double>(c.steps);
            const double y = c.pressY + c.dragY * step / static_cast<double>(c.steps);
            const double lastDec = centreDec;
            ASSERT_TRUE(CentreShowingPointAt(view, gripRa, gripDec, std::round(x), std::round(y), centreRa, centreDec));
            EXPECT_LT(std::abs(centreDec - lastDec), 45.0) << "the centre jumped";
            view = ViewOf(centreRa, centreDec, c.zoom);
        }
        const ProjectedPoint p = view.project(gripRa, gripDec);
        EXPECT_TRUE(ChartView::isVisible(p));
        EXPECT_LE(std::abs(p.x - (c.pressX + c.dragX)), 1) << c.centreRa << "/" << c.centreDec << " zoom " << c.zoom;
        EXPECT_LE(std::abs(p.y - (c.pressY + c.dragY)), 1) << c.centreRa << "/" << c.centreDec << " zoom " << c.zoom;
    }
}

TEST(CentreShowingPointAt, StaysNearTheCentreItStartsFromAndRefusesPointsOffTheDisc)
{
    // A centre far along in right ascension stays there: no jump back to one turn.
    double ra = 3600.0 + 40.0, dec = 10.0;
    ChartView view = ViewOf(ra, dec, 1.25);
    double gripRa = 0.0, gripDec = 0.0;
    ASSERT_TRUE(UnprojectPixel(view, 493, 347, gripRa, gripDec));
    ASSERT_TRUE(CentreShowingPointAt(view, gripRa, gripDec, 493, 347, ra, dec));
    EXPECT_NEAR(ra, 3640.0, 1e-6);
    EXPECT_NEAR(dec, 10.0, 1e-6);

    // Zoomed out, a pointer beyond the horizon circle holds nothing: the centre waits.
    view = ViewOf(0, 0, 0.5);
    ra = 0.0;
    dec = 0.0;
    EXPECT_FALSE(CentreShowingPointAt(view, gripRa, gripDec, 5, 5, ra, dec));
    EXPECT_EQ(ra, 0.0);
    EXPECT_EQ(dec, 0.0);
}
