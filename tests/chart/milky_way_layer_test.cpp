// The Milky Way layer: drawn first after the frame and only when switched on, leaving the
// canvas as it found it; its outline on the chart, whatever part of the band lies behind the
// sphere; the even-odd fill of the surfaces.

#include "astro/precession.h"
#include "chart/chart_view.h"
#include "chart/frame_layer.h"
#include "chart/milky_way_layer.h"
#include "chart/painter.h"

#include "tests/support/recording_canvas.h"
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr int kW = 986, kH = 694;

bool Inside(const std::vector<CanvasRing>& rings, double px, double py)
{
    bool inside = false;
    for (const CanvasRing& ring : rings)
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
            if ((ring[j].y <= py) != (ring[i].y <= py) &&
                px < ring[j].x + (py - ring[j].y) * (ring[i].x - ring[j].x) / (ring[i].y - ring[j].y))
                inside = !inside;
    return inside;
}

// A surface of plain pixels that fills by the base class's rule.
class PixelCanvas final : public ChartCanvas {
public:
    PixelCanvas(int w, int h) : w_(w), h_(h), pixels_(static_cast<std::size_t>(w * h), '.') {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void rectangle(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void setPixel(int x, int y, Rgb) override { pixels_[static_cast<std::size_t>(y * w_ + x)] = '#'; }
    void textOut(int, int, const std::string&) override {}
    int textWidth(const std::string&) override { return 0; }
    std::string row(int y) const { return pixels_.substr(static_cast<std::size_t>(y * w_), static_cast<std::size_t>(w_)); }

protected:
    void drawLine(int, int, int, int) override {}

private:
    int w_, h_;
    std::string pixels_;
};

bool SameRing(const CanvasRing& a, const CanvasRing& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

SceneFixture SceneWithStars()
{
    SceneFixture f;
    f.addStar(StarAt(310.358, 45.280, 1.25), "Cyg Alpha,Deneb");
    f.addStar(StarAt(279.234, 38.784, 0.03), "Lyr Alpha,Wega");
    f.state.centreRa = 300.0;
    f.state.centreDec = 40.0;
    f.state.showGrid = f.state.showConstellationLines = true;
    return f;
}

} // namespace

TEST(MilkyWayLayer, IsDrawnRightAfterTheFrameOnlyWhenOnAndChangesNothingElse)
{
    SceneFixture f = SceneWithStars();
    RecordingCanvas off(kW, kH);
    PaintChart(off, f.scene());
    f.state.showMilkyWay = true;
    RecordingCanvas on(kW, kH);
    PaintChart(on, f.scene());

    RecordingCanvas frameOnly(kW, kH);
    ChartView view;
    view.build(f.state, kW, kH);
    DrawFrame(frameOnly, view, f.state);
    const std::size_t frameCalls = frameOnly.calls().size();

    EXPECT_TRUE(off.callsOf(CanvasOp::FillPolygons).empty());
    // With it on: the frame's calls, one fill a level from the faintest, then the rest as before,
    // each with the canvas state it had before.
    const std::vector<CanvasCall>& a = off.calls();
    const std::vector<CanvasCall>& b = on.calls();
    // The levels with a ring on the surface (here every level but the brightest, which lies
    // wholly off it).
    std::vector<int> levels;
    const auto inView = MilkyWayOutlineInView(view, f.state, BuiltInMilkyWay());
    for (int level = 1; level <= kMilkyWayLevels; ++level)
        if (!inView[static_cast<std::size_t>(level - 1)].empty())
            levels.push_back(level);
    EXPECT_GE(levels.size(), static_cast<std::size_t>(kMilkyWayLevels - 1));
    ASSERT_EQ(b.size(), a.size() + levels.size());
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const CanvasCall& fill = b[frameCalls + k];
        ASSERT_EQ(fill.op, CanvasOp::FillPolygons);
        EXPECT_EQ(fill.colour, MilkyWayColour(levels[k]));
        EXPECT_FALSE(fill.rings.empty());
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const CanvasCall& c = b[i < frameCalls ? i : i + levels.size()];
        SCOPED_TRACE(i);
        ASSERT_EQ(c.op, a[i].op);
        EXPECT_EQ(c.x1, a[i].x1);
        EXPECT_EQ(c.y1, a[i].y1);
        EXPECT_EQ(c.x2, a[i].x2);
        EXPECT_EQ(c.y2, a[i].y2);
        EXPECT_EQ(c.text, a[i].text);
        EXPECT_EQ(c.state.penColour, a[i].state.penColour);
        EXPECT_EQ(c.state.fillColour, a[i].state.fillColour);
        EXPECT_EQ(c.state.fillStyle, a[i].state.fillStyle);
        EXPECT_EQ(c.state.fontColour, a[i].state.fontColour);
    }
}

TEST(MilkyWayLayer, TheChartCentreLiesInTheLevelsOfItsPlaceWhateverLiesBehind)
{
    struct Case {
        const char* place;
        double raDeg, decDeg;
        int levelsInside; // the centre lies in levels 1 .. levelsInside, in none above
    };
    // Deneb in the band; eta Carinae (SIMBAD) in the brightest star clouds; the galactic poles
    // (IAU 1958, J2000: 12h 51m 26.3s +27° 07′ 42″ and the point opposite) in none.
    const Case cases[] = {
        {"Deneb", 310.358, 45.280, 2},
        {"eta Carinae", 161.265, -59.685, kMilkyWayLevels},
        {"north galactic pole", 192.859, 27.128, 0},
        {"south galactic pole", 12.859, -27.128, 0},
    };
    for (const double zoom : {0.5, 1.25, 4.0})
        for (const bool precessed : {false, true})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.place) + " zoom " + std::to_string(zoom) + (precessed ? " year 1800" : ""));
                ChartState s;
                s.zoom = zoom;
                s.precessionOn = precessed;
                s.chartYear = 1800;
                // With precession on, the chart's frame is that of 1800: the place is carried there too.
                double ra = c.raDeg * kDeg, dec = c.decDeg * kDeg;
                if (precessed)
                    PrecessToChartYear(dec, ra, s.chartYear);
                s.centreRa = ra / kDeg;
                s.centreDec = dec / kDeg;
                ChartView view;
                view.build(s, kW, kH);
                const auto levels = MilkyWayOutlineOnChart(view, s, BuiltInMilkyWay());
                ASSERT_EQ(levels.size(), static_cast<std::size_t>(kMilkyWayLevels));
                for (int level = 1; level <= kMilkyWayLevels; ++level)
                    EXPECT_EQ(Inside(levels[static_cast<std::size_t>(level - 1)], view.centreX + 0.5, view.centreY + 0.5),
                              level <= c.levelsInside)
                        << "level " << level;
            }
}

TEST(MilkyWayLayer, NothingOfItLiesBeyondTheHorizonCircle)
{
    ChartState s;
    s.centreRa = 266.4; // the galactic centre, where the band crosses the chart from edge to edge
    s.centreDec = -28.9;
    s.zoom = 0.5;
    ChartView view;
    view.build(s, kW, kH);
    for (const auto& rings : MilkyWayOutlineOnChart(view, s, BuiltInMilkyWay()))
        for (const CanvasRing& ring : rings)
            for (const CanvasPoint& p : ring) {
                const double dx = p.x - (view.centreX + 0.5), dy = p.y - (view.centreY + 0.5);
                ASSERT_LE(dx * dx + dy * dy, view.radius * view.radius * (1.0 + 1e-9));
            }
}

TEST(CanvasPolygonFill, FillsThePixelsWhoseCentresLieInsideByTheEvenOddRule)
{
    PixelCanvas canvas(8, 6);
    // A square 1..7 x 0..5 with a hole 3..5 x 1..4, and a ring of two points that adds nothing.
    canvas.fillPolygons({{{1, 0}, {7, 0}, {7, 5}, {1, 5}}, {{3, 1}, {5, 1}, {5, 4}, {3, 4}}, {{0, 0}, {8, 6}}},
                        colours::white);
    const char* const expected[] = {".######.", ".##..##.", ".##..##.", ".##..##.", ".######.", "........"};
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(canvas.row(y), expected[y]) << "row " << y;
}

// The outline in view is the whole outline less the rings that lie wholly off the surface, the
// same whether it is made afresh or kept from the paint before: views visited in turn, some
// twice, with a change of size, of chart year and of the rings themselves in between.
TEST(MilkyWayLayer, TheOutlineInViewIsTheWholeOutlineLessTheRingsOffTheSurfaceKeptOrNot)
{
    struct View {
        double ra, dec, zoom;
        int year; // 0: precession off
        int width, height;
    };
    const View views[] = {
        {266.4, -28.9, 0.5, 0, kW, kH},   {266.4, -28.9, 4.0, 0, kW, kH},    {266.4, -28.9, 4.0, 0, kW, kH},
        {300.0, 40.0, 11.6, 0, kW, kH},   {300.0, 40.0, 11.6, 0, 300, 200},  {300.0, 40.0, 11.6, 1600, 300, 200},
        {56.75, 24.1, 2.0, 0, kW, kH},    {192.9, 27.1, 1.25, 0, kW, kH},    {266.4, -28.9, 0.5, 0, kW, kH},
    };
    std::vector<MilkyWayRing> fewer = BuiltInMilkyWay();
    fewer.pop_back();
    const std::vector<MilkyWayRing>* const other = &fewer;
    for (const View& v : views) {
        for (const std::vector<MilkyWayRing>* rings : {&BuiltInMilkyWay(), other, &BuiltInMilkyWay()}) {
            SCOPED_TRACE(testing::Message() << v.ra << " / " << v.dec << " zoom " << v.zoom << " year " << v.year
                                            << " " << v.width << " x " << v.height << " rings " << rings->size());
            ChartState s;
            s.centreRa = v.ra;
            s.centreDec = v.dec;
            s.zoom = v.zoom;
            s.precessionOn = v.year != 0;
            s.chartYear = v.year;
            ChartView view;
            view.build(s, v.width, v.height);
            const auto whole = MilkyWayOutlineOnChart(view, s, *rings);
            const auto inView = MilkyWayOutlineInView(view, s, *rings);
            ASSERT_EQ(inView.size(), whole.size());
            std::size_t left = 0, kept = 0;
            for (std::size_t level = 0; level < whole.size(); ++level) {
                std::size_t next = 0;
                for (const CanvasRing& ring : whole[level]) {
                    if (next < inView[level].size() && SameRing(inView[level][next], ring)) {
                        ++next;
                        ++kept;
                        continue;
                    }
                    ++left;
                    // A ring left out lies wholly beyond one side of the surface.
                    bool beyond[4] = {true, true, true, true};
                    for (const CanvasPoint& p : ring) {
                        beyond[0] = beyond[0] && p.x < 0.0;
                        beyond[1] = beyond[1] && p.y < 0.0;
                        beyond[2] = beyond[2] && p.x > v.width;
                        beyond[3] = beyond[3] && p.y > v.height;
                    }
                    EXPECT_TRUE(ring.size() < 3 || beyond[0] || beyond[1] || beyond[2] || beyond[3])
                        << "level " << level + 1;
                }
                EXPECT_EQ(next, inView[level].size()) << "level " << level + 1 << ": rings not of the whole outline";
            }
            EXPECT_GT(kept, 0u);
            if (v.zoom >= 4.0) {
                EXPECT_GT(left, 0u) << "a close view leaves rings out";
            }
        }
    }
}
