// The real sky in a real image: Orion's figure runs through Orion's stars, in the catalogue's
// year and carried to another, and the celestial equator is the one lime line.

#include "chart/chart_view.h"
#include "chart/painter.h"
#include "chart/qt_chart_canvas.h"

#include "core/chart_year.h"
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>

namespace {

constexpr int kW = 986, kH = 694;
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kLime = qRgb(0, 255, 0);

std::size_t StarIndex(const SceneFixture& f, const std::string& nameLine)
{
    for (std::size_t k = 0; k < f.catalogues.starNames.size(); ++k)
        if (f.catalogues.starNames[k] == nameLine)
            return k;
    ADD_FAILURE() << "no star " << nameLine;
    return 0;
}

// True when the pixel or one of its eight neighbours has the colour.
bool ColourAtOrBeside(const QImage& image, const ProjectedPoint& p, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q(p.x + dx, p.y + dy);
            if (image.rect().contains(q) && image.pixel(q) == colour)
                return true;
        }
    return false;
}

TEST(SkyPicture, OrionsFigureRunsThroughBetelgeuseAndRigel)
{
    SceneFixture f;
    LoadStartupCatalogues(f.catalogues);
    const std::size_t betelgeuse = StarIndex(f, "Ori Alpha,Beteigeuze");
    const std::size_t rigel = StarIndex(f, "Ori Beta,Rigel");
    for (const int year : {0, 1600, -8000}) { // 0: precession off
        f.state = ChartState{};
        f.state.precessionOn = year != 0;
        f.state.chartYear = year;
        BuildChartStarTable(f.catalogues.starPositionText, f.state.precessionOn, year, f.stars);
        // Centred between the two stars.
        f.state.centreRa = (f.stars[betelgeuse].ra + f.stars[rigel].ra) / 2 / kDeg;
        f.state.centreDec = (f.stars[betelgeuse].dec + f.stars[rigel].dec) / 2 / kDeg;
        f.state.zoom = 2.0;
        f.state.showConstellationLines = true;
        f.state.magLimit = -5.0; // no star dots over the figure
        const QImage image = PaintChartImage(f.scene(), kW, kH);
        ChartView view;
        view.build(f.state, kW, kH);
        for (const std::size_t star : {betelgeuse, rigel}) {
            const ProjectedPoint p = view.project(f.stars[star].ra, f.stars[star].dec);
            ASSERT_TRUE(view.isInsideSurface(p));
            EXPECT_TRUE(ColourAtOrBeside(image, p, kRed)) << "year " << year << " star " << star << " at " << p.x << ", " << p.y;
        }
        // The red is the figure's: without it the same view has none.
        f.state.showConstellationLines = false;
        const QImage without = PaintChartImage(f.scene(), kW, kH);
        for (const std::size_t star : {betelgeuse, rigel})
            EXPECT_FALSE(ColourAtOrBeside(without, view.project(f.stars[star].ra, f.stars[star].dec), kRed));
    }
}

TEST(SkyPicture, TheEquatorIsTheOnlyLimeLineAndCrossesTheChart)
{
    SceneFixture f;
    LoadStartupCatalogues(f.catalogues);
    BuildStarTable(f.catalogues.starPositionText, f.stars);
    f.state.showGrid = true;
    f.state.showConstellationLines = true;
    f.state.centreRa = 84;
    const QImage image = PaintChartImage(f.scene(), kW, kH);
    int onEquator = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (image.pixel(x, y) == kLime) {
                ASSERT_EQ(y, kH / 2) << "lime off the equator at " << x;
                ++onEquator;
            }
    EXPECT_GT(onEquator, kW * 4 / 10) << "dotted: three pixels of six";
    EXPECT_LT(onEquator, kW * 6 / 10);
}

} // namespace
