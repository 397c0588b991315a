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

#include <cmath>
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
                // The faint layer visits its cells in filed order, the star layer its table's.
                bool matched = false;
                for (const CanvasCall& other : b)
                    matched |= other.op == a[k].op && other.x1 == a[k].x1 && other.y1 == a[k].y1 &&
                               other.x2 == a[k].x2 && other.y2 == a[k].y2 && other.discRadius == a[k].discRadius &&
                               other.state.penColour == a[k].state.penColour;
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

} // namespace
