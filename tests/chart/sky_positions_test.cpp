// Positions made once and kept: the precession matrix of a year reused for many points, the
// precessed catalogue lists and star table, and the unit vectors that spare the projection its
// sines and cosines. Each must give bit for bit (or pixel for pixel) what the plain call gives.

#include "chart/chart_view.h"
#include "chart/sky_catalogue.h"

#include "astro/precession.h"
#include "core/chart_year.h"

#include <string>
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

const int kYears[] = {INT_MIN, -1000000, -20005, -20000, -1, 0, 1, 1600, 1999, 2000, 2004, 2005, 20000, 20005,
                      999999999, INT_MAX};

struct RaDec { double ra, dec; };
const RaDec kPoints[] = {
    {0.0, 0.0}, {4.68620904, 0.0}, {0.1, 1.5707963267948966}, {3.0, -1.5707963267948966}, {6.283185307179586, 0.3},
    {-0.5, 0.2}, {12.0, -0.7}, {1.2345678901, 0.9876543210}, {5.9999, -1.2}, {2.0, 1e-300},
};

TEST(SkyPositions, OneMatrixPerYearGivesWhatEveryCallGives)
{
    for (const int year : kYears) {
        const RotationMatrix matrix = ChartYearPrecessionMatrix(year);
        for (const RaDec& p : kPoints) {
            double dec = p.dec, ra = p.ra;
            PrecessToChartYear(dec, ra, year);
            const SkyPoint kept = PrecessedSkyPoint(MakeSkyPoint(p.ra, p.dec), matrix);
            EXPECT_TRUE(SameBits(kept.ra, ra) && SameBits(kept.dec, dec))
                << "year " << year << " point " << p.ra << ", " << p.dec;
            EXPECT_TRUE(std::isfinite(ra) && std::isfinite(dec)) << "year " << year;
            EXPECT_GE(ra, 0.0);
            EXPECT_LT(ra, 2.0 * 3.14159265358979323846);
        }
    }
}

// Both ways of making the star table of a year (afresh, and from the text read once) give every
// star exactly where PrecessToChartYear puts it alone.
TEST(SkyPositions, StarTableOfAYearIsEveryStarPrecessedAlone)
{
    CatalogueLists lists;
    LoadStartupCatalogues(lists);
    StarTable plainTable;
    BuildStarTable(lists.starPositionText, plainTable);
    StarTableBuilder builder;
    struct Step { bool precession; int year; };
    for (const Step s : {Step{true, 1600}, Step{true, -20000}, Step{false, 1600}, Step{true, 20000}, Step{true, 0},
                         Step{true, INT_MAX}, Step{false, INT_MAX}}) {
        StarTable fresh, kept;
        BuildChartStarTable(lists.starPositionText, s.precession, s.year, fresh);
        builder.rebuild(lists.starPositionText, s.precession, s.year, kept);
        ASSERT_EQ(fresh.size(), plainTable.size());
        ASSERT_EQ(kept.size(), plainTable.size());
        for (std::size_t k = 0; k < plainTable.size(); ++k) {
            double dec = plainTable[k].dec, ra = plainTable[k].ra;
            if (s.precession)
                PrecessToChartYear(dec, ra, s.year);
            for (const StarTable* t : {&fresh, &kept}) {
                ASSERT_TRUE(SameBits((*t)[k].ra, ra) && SameBits((*t)[k].dec, dec))
                    << "year " << s.year << " star " << k << (t == &kept ? " (kept text)" : " (afresh)");
                ASSERT_EQ((*t)[k].mag, plainTable[k].mag);
                ASSERT_EQ((*t)[k].colourClass, plainTable[k].colourClass);
            }
            ASSERT_TRUE(std::isfinite(ra) && std::isfinite(dec));
        }
    }
    // Another text is read anew.
    const std::vector<std::string> one = {"0.5", "0.25", "1.5", "3"};
    StarTable kept;
    builder.rebuild(one, false, 0, kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].ra, 0.5);
}

TEST(SkyPositions, KeptListsArePrecessedPointByPointForEveryYear)
{
    CatalogueLists lists;
    LoadStartupCatalogues(lists);
    SkyCache cache;
    ChartState state;
    for (const int year : {1600, 1605, -20000, INT_MIN}) {
        state.precessionOn = true;
        state.chartYear = year;
        const SkyPath& boundaries = cache.boundaries(lists, state);
        const SkyPath raw = ReadSkyPath(lists.constellationBoundaries);
        ASSERT_EQ(boundaries.size(), raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            ASSERT_EQ(boundaries[i].breaksPath, raw[i].breaksPath);
            if (raw[i].breaksPath)
                continue;
            double dec = raw[i].point.dec, ra = raw[i].point.ra;
            PrecessToChartYear(dec, ra, year);
            ASSERT_TRUE(SameBits(boundaries[i].point.ra, ra) && SameBits(boundaries[i].point.dec, dec)) << year << " " << i;
        }
        const auto& objects = cache.deepSky(lists, state);
        const auto rawObjects = ReadDeepSkyObjects(lists.deepSkyList);
        ASSERT_EQ(objects.size(), rawObjects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            double dec = rawObjects[i].point.dec, ra = rawObjects[i].point.ra;
            PrecessToChartYear(dec, ra, year);
            ASSERT_TRUE(SameBits(objects[i].point.ra, ra) && SameBits(objects[i].point.dec, dec)) << year << " " << i;
        }
        const auto& labels = cache.constellations(lists, state);
        ASSERT_EQ(labels.size(), lists.constellationList.size() / 5);
    }
    state.precessionOn = false;
    const auto& figures = cache.figureLines(lists, state);
    const SkyPath raw = ReadSkyPath(lists.constellationLines);
    ASSERT_EQ(figures.size(), raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i)
        ASSERT_TRUE(SameBits(figures[i].point.ra, raw[i].point.ra) && SameBits(figures[i].point.dec, raw[i].point.dec));
}

TEST(SkyPositions, CompiledCataloguesHoldWholePairsAndRecords)
{
    CatalogueLists lists;
    LoadStartupCatalogues(lists);
    EXPECT_EQ(lists.constellationBoundaries.size() % 2, 0u);
    EXPECT_EQ(lists.constellationLines.size() % 2, 0u);
    EXPECT_EQ(ReadConstellationLabels(lists.constellationList).size(), 89u);
    const auto objects = ReadDeepSkyObjects(lists.deepSkyList);
    EXPECT_EQ(objects.size(), 122u);
    for (const DeepSkyObject& o : objects)
        EXPECT_TRUE(o.type >= 1 && o.type <= 4) << o.name;
    const SkyPath figures = ReadSkyPath(lists.constellationLines);
    std::size_t breaks = 0;
    for (const SkyPathPoint& p : figures)
        breaks += p.breaksPath;
    EXPECT_EQ(breaks, 150u) << "one break after each of the figure polylines";
}

// The unit-vector projection lands every star on the pixel of the formula, with the same
// visibility, over many views (any centre, every zoom, odd surfaces) and the exact halves.
TEST(SkyPositions, UnitVectorsProjectToTheFormulasPixels)
{
    CatalogueLists lists;
    LoadStartupCatalogues(lists);
    StarTable stars;
    BuildStarTable(lists.starPositionText, stars);
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<SkyPoint> points;
    for (const StarRecord& s : stars)
        points.push_back(MakeSkyPoint(s.ra, s.dec));
    for (int i = 0; i < 2000; ++i)
        points.push_back(MakeSkyPoint(unit(random) * 40.0 - 20.0, (unit(random) - 0.5) * 3.2));
    for (int deg = 0; deg <= 360; deg += 15) // the grid's points, whole degrees
        for (int dec = -90; dec <= 90; dec += 5)
            points.push_back(MakeSkyPoint(deg * kDeg, dec * kDeg));
    // Precessed points carry the turned vector, not one made from their angles.
    const SkyPath figures = ReadSkyPath(lists.constellationLines);
    for (const int year : {1600, -20000}) {
        for (const SkyPathPoint& p : Precessed(figures, ChartYearPrecessionMatrix(year)))
            if (!p.breaksPath)
                points.push_back(p.point);
    }

    std::size_t compared = 0;
    for (int v = 0; v < 250; ++v) {
        ChartState state;
        if (v < 8) { // centres on whole degrees, where exact halves and horizons happen
            state.centreRa = 90.0 * v;
            state.centreDec = v % 2 == 0 ? 0.0 : 90.0;
        } else {
            state.centreRa = unit(random) * 1440.0 - 720.0;
            state.centreDec = unit(random) * 240.0 - 120.0;
        }
        state.zoom = 0.5 + unit(random) * 11.1375;
        const int width = 200 + static_cast<int>(unit(random) * 2400);
        const int height = 200 + static_cast<int>(unit(random) * 1300);
        ChartView view;
        view.build(state, width, height);
        for (const SkyPoint& p : points) {
            const ProjectedPoint fast = view.project(p);
            const ProjectedPoint formula = view.project(p.ra, p.dec);
            ASSERT_EQ(fast.x, formula.x) << "view " << v << " point " << p.ra << ", " << p.dec;
            ASSERT_EQ(fast.y, formula.y) << "view " << v << " point " << p.ra << ", " << p.dec;
            ASSERT_EQ(ChartView::isVisible(fast), ChartView::isVisible(formula)) << "view " << v;
            ASSERT_EQ(ChartView::isStrictlyVisible(fast), ChartView::isStrictlyVisible(formula)) << "view " << v;
            ++compared;
        }
    }
    EXPECT_GT(compared, 1000000u);

    // The exact half of the start view: 90 deg on the equator lies at -374.5, which goes to -374.
    ChartView start;
    start.build(ChartState{}, 986, 694);
    const ProjectedPoint half = start.project(MakeSkyPoint(90 * kDeg, 0.0));
    EXPECT_EQ(half.x, -374);
    EXPECT_GT(half.cosDistance, 0.0);
}

TEST(SkyPositions, StarUnitVectorsFollowTheTable)
{
    SkyCache cache;
    StarTable stars = {StarAt(10, 20, 1.0), StarAt(30, -40, 2.0)};
    const auto check = [&] {
        const std::vector<SkyPoint>& points = cache.starPoints(stars);
        ASSERT_EQ(points.size(), stars.size());
        for (std::size_t k = 0; k < stars.size(); ++k) {
            const SkyPoint expected = MakeSkyPoint(stars[k].ra, stars[k].dec);
            EXPECT_TRUE(SameBits(points[k].x, expected.x) && SameBits(points[k].y, expected.y) &&
                        SameBits(points[k].z, expected.z)) << k;
        }
    };
    check();
    stars[1].ra += 1e-15; // a new year moves every star a little
    check();
    stars.push_back(StarAt(0, 0, 3.0));
    check();
    stars.resize(1);
    check();
}

} // namespace
