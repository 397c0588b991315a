// Whole paints into real images: stars in their colours at their projected pixels, black
// everywhere else, and the horizon circle of the smallest zoom.

#include "chart/chart_view.h"
#include "chart/painter.h"
#include "chart/qt_chart_canvas.h"
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

constexpr QRgb kBlackPixel = 0xFF000000u;

QRgb Pixel(Rgb c)
{
    return qRgb(c.r, c.g, c.b);
}

TEST(ChartPicture, StarsInTheirColoursOnBlack)
{
    SceneFixture f;
    f.addStar(StarAt(10, 0, 5.0, 6), "Xxx Faint");  // a pixel at (342, 347)
    f.addStar(StarAt(0, 10, 1.0, 2), "Xxx Bright"); // a disc of radius 2 round (493, 196)
    f.addStar(StarAt(100, 0, 1.0, 7), "Xxx Behind"); // behind the horizon
    const QImage image = PaintChartImage(f.scene(), 986, 694);
    ASSERT_EQ(image.size(), QSize(986, 694));

    EXPECT_EQ(image.pixel(342, 347), qRgb(255, 127, 0));
    for (const QPoint inner : {QPoint(492, 195), QPoint(493, 195), QPoint(492, 196), QPoint(493, 196)})
        EXPECT_EQ(image.pixel(inner), qRgb(192, 255, 255));
    const QRect disc(491, 194, 4, 4);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if ((x == 342 && y == 347) || disc.contains(x, y))
                continue;
            ASSERT_EQ(image.pixel(x, y), kBlackPixel) << x << ", " << y;
        }
}

TEST(ChartPicture, HorizonCircleAtTheSmallestZoomTouchesTheShorterSides)
{
    SceneFixture f;
    f.state.zoom = 0.5; // radius 347: the box (146, 0) - (840, 694)
    const QImage image = PaintChartImage(f.scene(), 986, 694);
    const QRgb white = Pixel(colours::white);
    EXPECT_EQ(image.pixel(493, 0), white);
    EXPECT_EQ(image.pixel(493, 693), white);
    EXPECT_EQ(image.pixel(146, 347), white);
    EXPECT_EQ(image.pixel(839, 347), white);
    EXPECT_EQ(image.pixel(145, 347), kBlackPixel);
    EXPECT_EQ(image.pixel(840, 347), kBlackPixel);
    EXPECT_EQ(image.pixel(493, 347), kBlackPixel);
    EXPECT_EQ(image.pixel(0, 0), kBlackPixel) << "the frame's outline lies outside";
    EXPECT_EQ(image.pixel(985, 693), kBlackPixel);
}

// The real catalogue: Orion centred on Betelgeuse shows it red in the middle and Rigel
// blue-white where the projection puts it.
TEST(ChartPicture, OrionInItsColours)
{
    SceneFixture f;
    LoadStartupCatalogues(f.catalogues);
    BuildStarTable(f.catalogues.starPositionText, f.stars);
    const auto star = [&f](const std::string& nameLine) {
        for (std::size_t k = 0; k < f.catalogues.starNames.size(); ++k)
            if (f.catalogues.starNames[k] == nameLine)
                return f.stars.at(k);
        ADD_FAILURE() << "no star " << nameLine;
        return StarRecord{};
    };
    const StarRecord betelgeuse = star("Ori Alpha,Beteigeuze");
    const StarRecord rigel = star("Ori Beta,Rigel");
    f.state.centreRa = betelgeuse.ra / kDeg;
    f.state.centreDec = betelgeuse.dec / kDeg;
    const QImage image = PaintChartImage(f.scene(), 986, 694);

    EXPECT_EQ(image.pixel(493, 347), qRgb(255, 0, 0)) << "Betelgeuse, class M";
    ChartView view;
    view.build(f.state, 986, 694);
    const ProjectedPoint p = view.project(rigel.ra, rigel.dec);
    EXPECT_GT(p.y, 347) << "Rigel stands below Betelgeuse";
    EXPECT_GT(p.x, 493) << "and to its right";
    EXPECT_EQ(image.pixel(p.x, p.y), qRgb(192, 255, 255)) << "Rigel, class B";
}

TEST(ChartPicture, HighDpiPaintKeepsChartCoordinates)
{
    SceneFixture f;
    f.addStar(StarAt(10, 0, 5.0, 6), "Xxx Faint");
    const QImage image = PaintChartImage(f.scene(), 986, 694, 2.0);
    ASSERT_EQ(image.size(), QSize(1972, 1388));
    EXPECT_EQ(f.geometry.centreX, 493);
    for (const QPoint device : {QPoint(684, 694), QPoint(685, 695)})
        EXPECT_EQ(image.pixel(device), qRgb(255, 127, 0));
    EXPECT_EQ(image.pixel(686, 694), kBlackPixel);
}

} // namespace
