// The faint stars' layer on the recording canvas: which stars it draws, that it marks them as the
// star layer marks the catalogue's stars (with and without precession), and where the painter
// puts the layer and its entries.

#include "chart/faint_star_layer.h"

#include "astro/precession.h"
#include "chart/chart_view.h"
#include "chart/star_layer.h"
#include "core/faint_star_info.h"
#include "core/star_cells.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>
#include <string>
#include <vector>

namespace {

FaintStar FaintAt(double raDegrees, double decDegrees, double mag, int colourClass = 6)
{
    const double ra = raDegrees * kDeg, dec = decDegrees * kDeg;
    FaintStar s;
    s.ra = static_cast<float>(ra);
    s.dec = static_cast<float>(dec);
    s.x = static_cast<float>(std::cos(dec) * std::cos(ra));
    s.y = static_cast<float>(std::cos(dec) * std::sin(ra));
    s.z = static_cast<float>(std::sin(dec));
    s.mag = static_cast<float>(mag);
    s.colourClass = static_cast<std::uint8_t>(colourClass);
    return s;
}

FaintStarSky SkyOf(std::vector<FaintStar> stars)
{
    FaintStarSky sky;
    sky.build(std::move(stars));
    return sky;
}

TEST(FaintStarLayer, DrawsTheStarsBrighterThanTheLimitOnTheVisibleSideInsideTheSurface)
{
    struct Case { const char* what; double limit, zoom, ra, dec, mag; bool drawn; };
    const Case cases[] = {
        {"near the centre", 10.5, 1.25, 10, 0, 9.0, true},
        {"at the limit (exclusive)", 10.0, 1.25, 10, 0, 10.0, false},
        {"just brighter than the limit", 10.0, 1.25, 10, 0, 9.95, true},
        {"behind the horizon", 10.5, 0.5, 120, 0, 9.0, false},
        {"on the sky but off the surface", 10.5, 4.0, 40, 0, 9.0, false},
        {"across 0h from the centre", 10.5, 4.0, 359, 1, 9.0, true},
    };
    for (const Case& c : cases) {
        ChartState state;
        state.faintStars = true;
        state.magLimit = c.limit;
        state.zoom = c.zoom;
        const FaintStarSky sky = SkyOf({FaintAt(c.ra, c.dec, c.mag)});
        RecordingCanvas canvas(986, 694);
        ChartView view;
        view.build(state, 986, 694);
        std::vector<FaintStarDrawn> drawn;
        DrawFaintStarLayer(canvas, view, state, sky, drawn);
        EXPECT_EQ(canvas.drawingCalls().size(), c.drawn ? 1u : 0u) << c.what;
        ASSERT_EQ(drawn.size(), c.drawn ? 1u : 0u) << c.what;
        if (c.drawn) {
            const CanvasCall call = canvas.drawingCalls()[0];
            EXPECT_EQ(drawn[0].x, call.x1) << c.what;
            EXPECT_EQ(drawn[0].y, call.y1) << c.what;
            EXPECT_EQ(drawn[0].index, 0u) << c.what;
            DrawnLabelList list;
            AddFaintStarEntries(drawn, list);
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(list.entries()[0],
                      std::to_string(call.x1) + "\t" + std::to_string(call.y1) + "\t" + FaintStarEntryName(0))
                << c.what;
        }
    }
}

TEST(FaintStarLayer, MarksItsStarsAsTheStarLayerDoesWithAndWithoutPrecession)
{
    // The same stars as faint stars and as catalogue stars: the same calls, pixel for pixel and
    // colour for colour, dots and fine discs, at the catalogue's equinox and carried to 1600.
    const double places[][3] = {{3.1, 24.3, 9.2}, {3.2, 22.0, 7.1}, {2.9, 25.9, 10.4}, {3.05, 23.2, 3.4}, {2.8, 24.8, 6.0}};
    for (const bool fine : {false, true}) {
        for (const bool precess : {false, true}) {
            SceneFixture f;
            f.state.faintStars = true;
            f.state.magLimit = 10.5;
            f.state.zoom = 3.0;
            f.state.centreRa = 3.0 * 15.0;
            f.state.centreDec = 24.0;
            f.state.fineDrawing = fine;
            f.state.precessionOn = precess;
            f.state.chartYear = 1600;
            std::vector<FaintStar> faint;
            for (const auto& p : places) {
                faint.push_back(FaintAt(p[0] * 15.0, p[1], p[2]));
                StarRecord star;
                star.ra = static_cast<double>(faint.back().ra);
                star.dec = static_cast<double>(faint.back().dec);
                star.mag = static_cast<double>(faint.back().mag);
                star.colourClass = 6;
                if (precess)
                    PrecessToChartYear(star.dec, star.ra, f.state.chartYear);
                f.addStar(star, "Xxx Test");
            }
            const FaintStarSky sky = SkyOf(faint);
            ChartView view;
            view.build(f.state, 986, 694);
            RecordingCanvas faintCanvas(986, 694), starCanvas(986, 694);
            std::vector<FaintStarDrawn> drawn;
            DrawFaintStarLayer(faintCanvas, view, f.state, sky, drawn);
            DrawStarLayer(starCanvas, view, f.state, f.stars, f.catalogues.starNames, f.drawn);
            const auto a = faintCanvas.drawingCalls(), b = starCanvas.drawingCalls();
            ASSERT_EQ(a.size(), 5u) << "fine " << fine << " precess " << precess;
            ASSERT_EQ(b.size(), 5u);
            for (std::size_t k = 0; k < a.size(); ++k) {
                // The faint layer visits its cells in filed order, the star layer its table's; the
                // faint star's colour is its class's faded by its magnitude.
                bool matched = false;
                for (std::size_t j = 0; j < b.size(); ++j) {
                    const CanvasCall& other = b[j];
                    const Rgb faded = FaintStarColour(6, static_cast<double>(faint[j].mag), true);
                    matched |= other.op == a[k].op && other.x1 == a[k].x1 && other.y1 == a[k].y1 &&
                               other.x2 == a[k].x2 && other.y2 == a[k].y2 && other.discRadius == a[k].discRadius &&
                               faded == a[k].state.penColour;
                }
                EXPECT_TRUE(matched) << "call " << k << " fine " << fine << " precess " << precess;
            }
        }
    }
}

TEST(FaintStarLayer, ThePainterDrawsItUnderTheCatalogueStarsAndListsItsStarsAfterThem)
{
    SceneFixture f;
    f.state.magLimit = 10.5;
    f.state.zoom = 2.0; // no horizon circle
    f.addStar(StarAt(10, 0, 2.0), "Xxx Bright");
    const FaintStarSky sky = SkyOf({FaintAt(12, 1, 9.0), FaintAt(8, -1, 9.5)});
    for (const bool on : {false, true}) {
        f.state.faintStars = on;
        RecordingCanvas canvas(986, 694);
        ChartScene scene = f.scene();
        scene.faintStars = &sky;
        PaintChart(canvas, scene);
        std::uint32_t index = 0;
        ASSERT_EQ(f.drawn.size(), on ? 3u : 1u);
        EXPECT_NE(f.drawn.entries()[0].find("Xxx Bright"), std::string::npos);
        for (std::size_t k = 1; k < f.drawn.size(); ++k) {
            const std::string& entry = f.drawn.entries()[k];
            EXPECT_TRUE(ReadFaintStarEntryName(entry.substr(entry.rfind('\t') + 1), index)) << entry;
        }
        if (on) {
            // The faint stars' single pixels come before the bright star's disc.
            const int faintPixel = canvas.indexOf([](const CanvasCall& c) { return c.op == CanvasOp::SetPixel; });
            const int brightDisc = canvas.indexOf([](const CanvasCall& c) { return c.op == CanvasOp::Ellipse; });
            EXPECT_GE(faintPixel, 0);
            EXPECT_LT(faintPixel, brightDisc);
        }
    }
}

// The colour by magnitude: the class's own down to 6, then a shade less colour and light each
// half magnitude down to 10.5 (the channel values worked out by hand from the rule: the grey of
// the colour's luma, 0.299 R + 0.587 G + 0.114 B, with 1 - 0.7 t of the difference to it kept,
// times 1 - 0.45 t of the light, t the shade / 9).
TEST(FaintStarLayer, FadesTheColourOfItsStarsWithTheirMagnitude)
{
    struct Case { int colourClass; double mag; bool coloured; Rgb expected; };
    const Case cases[] = {
        {6, 5.0, true, StarColour(6)},      // brighter than 6: as the class
        {6, 6.49, true, StarColour(6)},     // still the first shade
        {3, 10.5, true, {140, 140, 140}},   // white, last shade: 255 x 0.55
        {7, 10.5, true, {71, 29, 29}},      // red: luma 76.2; (76.2 + 178.8 x 0.3) x 0.55, 76.2 x 0.7 x 0.55
        {7, 12.0, true, {71, 29, 29}},      // no further than the last shade
        {7, 8.0, false, {204, 204, 204}},   // without coloured stars white, shade 4: 255 x 0.8
        {1, std::nan(""), true, StarColour(1)}, // no magnitude: the class's colour
    };
    for (const Case& c : cases) {
        const Rgb got = FaintStarColour(c.colourClass, c.mag, c.coloured);
        EXPECT_EQ(got, c.expected) << "class " << c.colourClass << " mag " << c.mag << ": " << int(got.r) << ","
                                   << int(got.g) << "," << int(got.b);
    }
    // Fainter never lighter nor more colourful, for every class.
    for (int colourClass = 1; colourClass <= 8; ++colourClass) {
        int lastLight = 3 * 255 + 1, lastSpread = 256;
        for (double mag = 5.0; mag <= 11.0; mag += 0.25) {
            const Rgb c = FaintStarColour(colourClass, mag, true);
            const int light = c.r + c.g + c.b;
            const int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
            EXPECT_LE(light, lastLight) << colourClass << " " << mag;
            EXPECT_LE(spread, lastSpread) << colourClass << " " << mag;
            lastLight = light;
            lastSpread = spread;
        }
    }
}

// Each cell's stars filed brightest first, a paint stops at the first star too faint: what it
// draws and lists is what a look at every star of the sky finds (brighter than the limit, in
// front, inside the surface), for several limits and views; the brighter of two stars on one
// pixel is drawn last and listed first.
TEST(FaintStarLayer, StopsAtTheLimitInEachCellAndDrawsWhatALookAtEveryStarFinds)
{
    std::mt19937 random(105);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<FaintStar> given;
    for (int k = 0; k < 20000; ++k)
        given.push_back(FaintAt(360.0 * unit(random), std::asin(2.0 * unit(random) - 1.0) / kDeg, 6.0 + 4.5 * unit(random),
                                1 + k % 8));
    // Two stars on one spot, the fainter given first.
    given.push_back(FaintAt(20.0, 10.0, 9.8, 7));
    given.push_back(FaintAt(20.0, 10.0, 7.2, 2));
    const FaintStarSky sky = SkyOf(given);
    struct View { double ra, dec, zoom, limit; };
    const View views[] = {{20, 10, 0.5, 10.5}, {20, 10, 0.5, 6.0}, {20, 10, 4, 8.0}, {300, -60, 2, 9.9}, {0, 89, 1.25, 10.5}};
    for (const View& v : views) {
        SCOPED_TRACE(testing::Message() << v.ra << " / " << v.dec << " zoom " << v.zoom << " limit " << v.limit);
        ChartState state;
        state.faintStars = true;
        state.centreRa = v.ra;
        state.centreDec = v.dec;
        state.zoom = v.zoom;
        state.magLimit = v.limit;
        ChartView view;
        view.build(state, 986, 694);
        RecordingCanvas canvas(986, 694);
        std::vector<FaintStarDrawn> drawn;
        DrawFaintStarLayer(canvas, view, state, sky, drawn);
        std::vector<std::tuple<int, int, std::uint32_t>> got, expected;
        for (const FaintStarDrawn& d : drawn)
            got.emplace_back(d.x, d.y, d.index);
        for (std::uint32_t k = 0; k < sky.stars.size(); ++k) {
            const FaintStar& star = sky.stars[k];
            SkyPoint p;
            p.x = star.x, p.y = star.y, p.z = star.z, p.ra = star.ra, p.dec = star.dec;
            const ProjectedPoint q = view.project(p);
            if (star.mag < static_cast<float>(v.limit) && ChartView::isVisible(q) && view.isInsideSurface(q))
                expected.emplace_back(q.x, q.y, k);
        }
        EXPECT_EQ(canvas.drawingCalls().size(), expected.size());
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected);
        if (v.zoom == 0.5 && v.limit > 10.0) {
            // The two on one spot: the brighter (class 2) listed first and drawn over the fainter.
            std::vector<FaintStarDrawn> pair;
            for (const FaintStarDrawn& d : drawn)
                if (sky.stars[d.index].dec == given[20000].dec && sky.stars[d.index].ra == given[20000].ra)
                    pair.push_back(d);
            ASSERT_EQ(pair.size(), 2u);
            EXPECT_EQ(sky.stars[pair[0].index].colourClass, 2);
            Rgb last{};
            for (const CanvasCall& c : canvas.drawingCalls())
                if (c.x1 == pair[0].x && c.y1 == pair[0].y)
                    last = c.colour;
            EXPECT_EQ(last, FaintStarColour(2, 7.2, true));
        }
    }
}

} // namespace
