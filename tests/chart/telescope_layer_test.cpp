// The reticle where a connected mount points, in a real image: on the chart's point the
// mount's place of date comes to, in the catalogue's frame and a chart year's alike.
#include "chart/night_colour.h"
#include "chart/qt_chart_canvas.h"
#include "chart/telescope_layer.h"
#include "core/mount_place.h"
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

namespace {

const QRgb kOrange = qRgb(kReticleColour.r, kReticleColour.g, kReticleColour.b);

// A chart centred on Betelgeuse's catalogue place with every layer off, and a mount reporting
// the place of date of the chart's centre at jd.
SceneFixture MountOnTheCentre(bool precessionOn, int chartYear, double jd)
{
    SceneFixture f;
    f.state.centreRa = 88.79;
    f.state.centreDec = 7.41;
    f.state.precessionOn = precessionOn;
    f.state.chartYear = chartYear;
    double ra, dec;
    ChartToDate(f.state, jd, f.state.centreRa / 15.0, f.state.centreDec, ra, dec);
    f.state.mount = {true, ra, dec, jd};
    return f;
}

TEST(TelescopeLayer, ACircleWithCrossHairsOnTheMountsPlaceInEveryFrame)
{
    struct Case {
        bool precessionOn;
        int chartYear;
        double jd;
    };
    const Case cases[] = {{false, 1600, 2461027.5}, {true, 1600, 2461027.5}, {true, -2000, 2451545.0}};
    for (const Case& c : cases) {
        SceneFixture f = MountOnTheCentre(c.precessionOn, c.chartYear, c.jd);
        const QImage image = PaintChartImage(f.scene(), 400, 300);
        const int cx = f.geometry.centreX, cy = f.geometry.centreY;
        int ring = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != kOrange)
                    continue;
                const double d = std::hypot(x - cx, y - cy);
                const bool onRing = std::abs(d - kReticleRadius) <= 1.5;
                const bool onHair = (x == cx || y == cy) && d >= kReticleGap && d <= kReticleReach + 1;
                EXPECT_TRUE(onRing || onHair) << x << ", " << y << " year " << c.chartYear;
                ring += onRing;
            }
        EXPECT_GT(ring, 50) << c.chartYear;
        for (const auto& [x, y] : {std::pair{cx, cy - kReticleReach + 1}, {cx, cy + kReticleReach - 1},
                                   {cx - kReticleReach + 1, cy}, {cx + kReticleReach - 1, cy}})
            EXPECT_EQ(image.pixel(x, y), kOrange) << x << ", " << y << " year " << c.chartYear;
        EXPECT_NE(image.pixel(cx, cy), kOrange); // the middle stays open for the star
    }
}

TEST(TelescopeLayer, NothingWithoutAMountOrOnTheFarSide)
{
    SceneFixture f = MountOnTheCentre(false, 1600, 2461027.5);
    f.state.mount.on = false;
    const QImage none = PaintChartImage(f.scene(), 400, 300);
    f = MountOnTheCentre(false, 1600, 2461027.5);
    f.state.mount.raDateHours += 12.0; // the opposite side of the sky
    f.state.mount.decDateDegrees = -f.state.mount.decDateDegrees;
    const QImage farSide = PaintChartImage(f.scene(), 400, 300);
    for (const QImage* image : {&none, &farSide})
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x)
                ASSERT_NE(image->pixel(x, y), kOrange) << x << ", " << y;
    // Night mode turns the reticle red like the rest of the chart.
    const Rgb night = NightColour(kReticleColour);
    EXPECT_GT(night.r, 100);
    EXPECT_EQ(night.g, 0);
    EXPECT_EQ(night.b, 0);
}
} // namespace
