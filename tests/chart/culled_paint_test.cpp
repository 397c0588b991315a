// The layers pass over what cannot reach the surface (stars beyond the view's reach, runs of
// boundary and figure points off the surface); the picture must be exactly the one drawn from
// every point. Both are painted side by side for a table of views: the start view, the poles
// and a centre beyond one, right ascension 0h/24h from either side and from many turns, the
// smallest and the largest zoom, precession to far years, odd sizes and device pixel ratios,
// small views across a pole and on the corner of the sky cells the stars are filed in.

#include "chart/boundary_layer.h"
#include "chart/chart_view.h"
#include "core/drawn_label_list.h"
#include "chart/figure_line_layer.h"
#include "chart/frame_layer.h"
#include "chart/milky_way_layer.h"
#include "chart/qt_chart_canvas.h"
#include "core/sky_positions.h"
#include "chart/star_layer.h"

#include "core/chart_year.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct View {
    double ra, dec, zoom;
    int year; // 0: precession off
    int width, height;
    double ratio;
};

const View kViews[] = {
    {0, 0, 1.25, 0, 986, 694, 1},        // the start view
    {0, 0, 1.25, 2000, 986, 694, 2},     // the same with precession on, at ratio 2
    {0, 90, 3, 0, 986, 694, 1},          // north pole
    {123, -90, 6, 0, 700, 900, 1},       // south pole, portrait
    {200, 88.5, 11.6375, 1600, 986, 694, 1},
    {10, -89, 0.5, -13000, 986, 694, 1}, // smallest zoom near the pole, far in the past
    {359.95, 12, 4, 0, 986, 694, 1},     // just west of 0h
    {0.03, -20, 8, 0, 986, 694, 1},      // just east of it
    {-0.4, 35, 2, 3000, 640, 480, 1},    // a negative centre, year 3000
    {720.2, 5, 11.6375, 0, 986, 694, 1}, // two whole turns on, largest zoom
    {84, 0, 11.6375, 2000, 300, 200, 1.5},
    {270, 66.5, 1.5, 1600, 1200, 500, 1},
    {45, 100, 2, 0, 500, 500, 1},        // a centre beyond the pole
    {180, -30, 0.5, 0, 986, 694, 1},     // the whole hemisphere on the surface
    {30, 86, 6, 0, 986, 694, 1},         // a small view across the north pole
    {250, -87.5, 11.6375, 2000, 986, 694, 2}, // the smallest view across the south pole
    {75, 25, 11.6375, 0, 986, 694, 1},   // centred on a corner of the sky cells
    {0, -60, 8, 1600, 986, 694, 1},      // 0h far south, precessed
};

struct Painted {
    QImage image;
    std::vector<std::string> drawn;
};

// Frame, boundaries, figures and stars (with the star list kept), with or without the runs and
// the stars' unit vectors that let the layers pass over what lies off the surface.
Painted Paint(SceneFixture& f, const View& v, bool culled)
{
    f.state = ChartState{};
    f.state.centreRa = v.ra;
    f.state.centreDec = v.dec;
    f.state.zoom = v.zoom;
    f.state.precessionOn = v.year != 0;
    f.state.chartYear = v.year;
    f.state.showStarInfo = true;
    f.state.magLimit = 7.0;
    BuildChartStarTable(f.catalogues.starPositionText, f.state.precessionOn, v.year, f.stars);
    SkyCache sky(f.catalogues);
    ChartView view;
    QtChartCanvas canvas(v.width, v.height, v.ratio);
    view.build(f.state, canvas.width(), canvas.height());
    DrawFrame(canvas, view, f.state);
    const SkyPath& boundaries = sky.boundaries(f.state);
    DrawBoundaryLayer(canvas, view, boundaries, culled ? &sky.boundaryRuns(f.state) : nullptr);
    const SkyPath& figures = sky.figureLines(f.state);
    DrawFigureLineLayer(canvas, view, figures, culled ? &sky.figureLineRuns(f.state) : nullptr);
    DrawnLabelList drawn;
    const std::vector<SkyPoint>* points = culled ? &sky.starPoints(f.stars) : nullptr;
    DrawStarLayer(canvas, view, f.state, f.stars, f.catalogues.starNames, drawn, points,
                  culled ? &sky.starSketches() : nullptr);
    Painted out;
    out.image = canvas.image().copy();
    out.drawn = drawn.entries();
    return out;
}

TEST(CulledPaint, EveryViewIsPixelForPixelThePictureOfEveryPoint)
{
    SceneFixture f;
    LoadStartupCatalogues(f.catalogues);
    for (const View& v : kViews) {
        const std::string where = "centre " + std::to_string(v.ra) + " / " + std::to_string(v.dec) + ", zoom " +
                                  std::to_string(v.zoom) + ", year " + std::to_string(v.year) + ", " +
                                  std::to_string(v.width) + " x " + std::to_string(v.height) + " @" +
                                  std::to_string(v.ratio);
        const Painted whole = Paint(f, v, false);
        const Painted culled = Paint(f, v, true);
        ASSERT_EQ(culled.image.size(), whole.image.size()) << where;
        int differing = 0;
        for (int y = 0; y < whole.image.height(); ++y)
            for (int x = 0; x < whole.image.width(); ++x)
                differing += culled.image.pixel(x, y) != whole.image.pixel(x, y);
        EXPECT_EQ(differing, 0) << where;
        EXPECT_EQ(culled.drawn, whole.drawn) << where;
        EXPECT_FALSE(whole.drawn.empty()) << where;
    }
}

// The Milky Way passes over its rings that lie off the surface and keeps its outline while the
// view rests: the picture is the one filled from every ring, smooth edges and all, for each view
// of the table (each painted twice, the second time from the kept outline and the surface's
// kept picture of it).
TEST(CulledPaint, TheMilkyWayIsPixelForPixelThePictureOfEveryRing)
{
    for (const View& v : kViews) {
        ChartState state;
        state.centreRa = v.ra;
        state.centreDec = v.dec;
        state.zoom = v.zoom;
        state.precessionOn = v.year != 0;
        state.chartYear = v.year;
        state.showMilkyWay = true;
        QtChartCanvas whole(v.width, v.height, v.ratio);
        ChartView view;
        view.build(state, whole.width(), whole.height());
        DrawFrame(whole, view, state);
        const auto levels = MilkyWayOutlineOnChart(view, state, BuiltInMilkyWay());
        std::vector<Rgb> colours;
        for (std::size_t k = 0; k < levels.size(); ++k)
            colours.push_back(MilkyWayColour(static_cast<int>(k) + 1));
        whole.fillPolygonLevels(levels, colours, 0);
        QtChartCanvas culled(0, 0);
        for (int time = 0; time < 2; ++time) {
            culled.restart(v.width, v.height, v.ratio);
            DrawFrame(culled, view, state);
            DrawMilkyWayLayer(culled, view, state, BuiltInMilkyWay());
            EXPECT_TRUE(culled.image() == whole.image())
                << "centre " << v.ra << " / " << v.dec << ", zoom " << v.zoom << ", year " << v.year << ", paint " << time;
        }
    }
}

// Runs over a path with breaks: every point of a run, and the point before it unless a break
// comes between, lies within the run's reach of its centre, and the runs cover the path in order.
TEST(CulledPaint, RunsCoverThePathAndHoldEveryLineTheyDraw)
{
    SceneFixture f;
    LoadStartupCatalogues(f.catalogues);
    const SkyPath path = ReadSkyPath(f.catalogues.constellationBoundaries);
    const SkyPathRuns runs = MakeSkyPathRuns(path);
    ASSERT_FALSE(runs.empty());
    std::size_t next = 0;
    for (const SkyPathRun& run : runs) {
        ASSERT_EQ(run.begin, next);
        ASSERT_GT(run.end, run.begin);
        next = run.end;
        const std::size_t first =
            run.begin > 0 && !path[run.begin - 1].breaksPath && !path[run.begin].breaksPath ? run.begin - 1 : run.begin;
        for (std::size_t i = first; i < run.end; ++i) {
            if (path[i].breaksPath)
                continue;
            const SkyPoint& p = path[i].point;
            const double d = std::sqrt((p.x - run.x) * (p.x - run.x) + (p.y - run.y) * (p.y - run.y) +
                                       (p.z - run.z) * (p.z - run.z));
            EXPECT_LE(d, run.reach * (1 + 1e-12)) << "point " << i;
        }
    }
    EXPECT_EQ(next, path.size());
}

// The start view shows a small part of the sky: most boundary runs are passed over, so far fewer
// lines reach the canvas, and every line left out could not have set a pixel (the picture
// test above).
TEST(CulledPaint, TheStartViewPassesOverMostBoundaryLines)
{
    SceneFixture f;
    LoadStartupCatalogues(f.catalogues);
    SkyCache sky(f.catalogues);
    ChartView view;
    view.build(f.state, 986, 694);
    const SkyPath& path = sky.boundaries(f.state);
    RecordingCanvas whole(986, 694), culled(986, 694);
    DrawBoundaryLayer(whole, view, path);
    DrawBoundaryLayer(culled, view, path, &sky.boundaryRuns(f.state));
    const std::size_t all = whole.callsOf(CanvasOp::LineTo).size();
    const std::size_t kept = culled.callsOf(CanvasOp::LineTo).size();
    EXPECT_LT(kept * 2, all) << kept << " of " << all << " lines";
    EXPECT_GT(kept, 0u);
    EXPECT_EQ(culled.state().posX, whole.state().posX) << "the pen ends where the whole walk leaves it";
    EXPECT_EQ(culled.state().posY, whole.state().posY);
}

} // namespace
