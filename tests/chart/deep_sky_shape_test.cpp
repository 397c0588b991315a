// The NGC and IC objects on the recording canvas: galaxies as ellipses of their axes turned by
// their position angle from the chart's north, clusters as circles, nebulae dotted, small ones
// as today's symbols; the layer's own magnitude limit; with the objects off, today's drawing.

#include "catalogue/ngc_ic.h"
#include "chart/chart_view.h"
#include "chart/deep_sky_layer.h"
#include "chart/deep_sky_shape.h"
#include "chart/painter.h"
#include "core/sky_positions.h"

#include "tests/support/recording_canvas.h"
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kW = 986, kH = 694;
constexpr double kPi = 3.14159265358979323846;

ChartView ViewAt(double raDeg, double decDeg, double zoom)
{
    ChartState s;
    s.centreRa = raDeg;
    s.centreDec = decDeg;
    s.zoom = zoom;
    ChartView v;
    v.build(s, kW, kH);
    return v;
}

DeepSkyObject Object(int type, double raDeg, double decDeg, double major, double minor, double angle)
{
    DeepSkyObject o;
    o.name = "X";
    o.type = type;
    o.mag = 5.0;
    o.point = MakeSkyPoint(raDeg * kDeg, decDeg * kDeg);
    o.majorArcmin = major;
    o.minorArcmin = minor;
    o.positionAngle = angle;
    return o;
}

struct Outline {
    std::vector<double> x, y; // the starting pixel of each drawn side, pixel centres
};

Outline OutlineOf(const RecordingCanvas& canvas)
{
    Outline o;
    for (const CanvasCall& c : canvas.callsOf(CanvasOp::LineTo)) {
        o.x.push_back(c.x1 + 0.5);
        o.y.push_back(c.y1 + 0.5);
    }
    return o;
}

// The longest chord of the outline: its length in pixels and its direction, as an angle from the
// given "north" direction on the chart (dx, dy) turned towards the given "east" direction.
void LongestChord(const Outline& o, double northX, double northY, double eastX, double eastY, double& length,
                  double& angleDeg)
{
    length = 0.0;
    std::size_t a = 0, b = 0;
    for (std::size_t i = 0; i < o.x.size(); ++i)
        for (std::size_t j = i + 1; j < o.x.size(); ++j) {
            const double d = std::hypot(o.x[i] - o.x[j], o.y[i] - o.y[j]);
            if (d > length) {
                length = d;
                a = i;
                b = j;
            }
        }
    const double dx = o.x[b] - o.x[a], dy = o.y[b] - o.y[a];
    angleDeg = std::atan2(dx * eastX + dy * eastY, dx * northX + dy * northY) / kDeg;
    angleDeg -= 180.0 * std::floor(angleDeg / 180.0); // an axis has no sense: 0 <= angle < 180
}

} // namespace

TEST(DeepSkyShapes, AGalaxyIsTheEllipseOfItsAxesTurnedByItsAngleFromNorth)
{
    // Axes and angles: M 31 as the built-in catalogue has it (189.1' x 61.7', 45 deg; RC3,
    // de Vaucouleurs et al. 1991, gives D25 190' x 62'); NGC 891, RC3: 13.5' x 2.5', PA 22 deg.
    // The chart's north at the object is where a point two degrees north of it lands, its east a
    // quarter turn to the left of that; the longest chord must lie at the
    // position angle from north towards east, the ellipse as long as the axis on the chart.
    struct Case {
        const char* name;
        double ra, dec, major, minor, angle;
        double centreRa, centreDec, zoom;
        double lengthTolerance, angleTolerance;
    };
    const Case cases[] = {
        {"M 31 centred", 10.6847, 41.2690, 189.1, 61.7, 45.0, 10.6847, 41.2690, 6.0, 2.0, 1.0},
        {"NGC 891 centred", 35.6392, 42.3491, 13.5, 2.5, 22.0, 35.6392, 42.3491, 11.6375, 2.0, 4.0},
        // Beside the pole, off centre: the chart's north at the object leans 20 degrees.
        {"beside the pole", 10.0, 84.0, 120.0, 30.0, 30.0, 30.0, 84.5, 6.0, 2.0, 1.5},
        {"east-west", 150.0, -30.0, 120.0, 20.0, 90.0, 150.0, -30.0, 6.0, 2.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartView view = ViewAt(c.centreRa, c.centreDec, c.zoom);
        const DeepSkyObject galaxy = Object(1, c.ra, c.dec, c.major, c.minor, c.angle);
        RecordingCanvas canvas(kW, kH);
        canvas.setPenColour({1, 2, 3});
        DrawDeepSkyLayer(canvas, view, 10.0, false, {galaxy}, false, nullptr, true);
        EXPECT_TRUE(canvas.callsOf(CanvasOp::DrawSymbol).empty());
        const std::vector<CanvasCall> lines = canvas.callsOf(CanvasOp::LineTo);
        ASSERT_EQ(lines.size(), 48u);
        for (const CanvasCall& line : lines) {
            EXPECT_EQ(line.state.penStyle, PenStyle::Solid);
            EXPECT_EQ(line.state.penColour, DeepSkyLabelColour(1));
        }
        EXPECT_EQ(canvas.state().penColour, (Rgb{1, 2, 3})) << "the pen is given back";

        const ProjectedPoint centre = view.project(c.ra * kDeg, c.dec * kDeg);
        const ProjectedPoint north = view.project(c.ra * kDeg, (c.dec + 2.0) * kDeg);
        const double nx = north.x - centre.x, ny = north.y - centre.y, n = std::hypot(nx, ny);
        // East a quarter turn from north, to the left of it as the chart shows the sky.
        const double ex = ny, ey = -nx, e = n;
        double length = 0.0, angle = 0.0;
        LongestChord(OutlineOf(canvas), nx / n, ny / n, ex / e, ey / e, length, angle);
        // At the chart centre an arc minute spans radius * (pi / 10800) pixels; two degrees off
        // centre the projection shortens the axes by a thousandth at most.
        const double expected = view.radius * c.major * kPi / 10800.0;
        EXPECT_NEAR(length, expected, c.lengthTolerance);
        if (c.centreRa == c.ra && c.centreDec == c.dec) {
            // The widest extent across the major axis is the minor axis.
            const Outline o = OutlineOf(canvas);
            const double ux = std::sin(c.angle * kDeg) * ex / e + std::cos(c.angle * kDeg) * nx / n;
            const double uy = std::sin(c.angle * kDeg) * ey / e + std::cos(c.angle * kDeg) * ny / n;
            double lo = 1e9, hi = -1e9;
            for (std::size_t k = 0; k < o.x.size(); ++k) {
                const double across = -(o.x[k] - centre.x) * uy + (o.y[k] - centre.y) * ux;
                lo = std::min(lo, across);
                hi = std::max(hi, across);
            }
            EXPECT_NEAR(hi - lo, view.radius * c.minor * kPi / 10800.0, c.lengthTolerance);
        }
        EXPECT_NEAR(std::remainder(angle - c.angle, 180.0), 0.0, c.angleTolerance);
    }
}

TEST(DeepSkyShapes, ClustersAreCirclesNebulaeDottedAndSmallObjectsKeepTheirSymbols)
{
    const ChartView view = ViewAt(60.0, 20.0, 6.0);
    struct Case {
        int type;
        double major, minor, angle;
        bool shape;
        PenStyle pen;
        std::optional<Symbol> symbol; // none: the outline
    };
    const Case cases[] = {
        {4, 60.0, 20.0, 30.0, true, PenStyle::Solid, std::nullopt},  // open cluster: a circle of the major axis
        {2, 20.0, 0.0, 0.0, true, PenStyle::Solid, std::nullopt},    // globular cluster
        {3, 40.0, 10.0, 120.0, true, PenStyle::Dotted, std::nullopt}, // nebula: dotted ellipse
        {1, 0.5, 0.3, 10.0, false, PenStyle::Solid, Symbol::Galaxy}, // a small galaxy: its symbol
        {3, 0.0, 0.0, 0.0, false, PenStyle::Solid, Symbol::Nebula},  // no size: its symbol
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const DeepSkyObject o = Object(c.type, 60.0, 20.0, c.major, c.minor, c.angle);
        EXPECT_EQ(MajorAxisPixels(view, o) >= kShapeMinPixels, c.shape);
        RecordingCanvas canvas(kW, kH);
        DrawDeepSkyLayer(canvas, view, 10.0, false, {o}, false, nullptr, true);
        const std::vector<CanvasCall> symbols = canvas.callsOf(CanvasOp::DrawSymbol);
        const std::vector<CanvasCall> lines = canvas.callsOf(CanvasOp::LineTo);
        if (!c.shape) {
            ASSERT_EQ(symbols.size(), 1u);
            EXPECT_EQ(symbols[0].symbol, *c.symbol);
            EXPECT_TRUE(lines.empty());
            continue;
        }
        EXPECT_TRUE(symbols.empty());
        ASSERT_EQ(lines.size(), 48u);
        EXPECT_EQ(lines[0].state.penStyle, c.pen);
        EXPECT_EQ(canvas.state().penStyle, PenStyle::Solid) << "the pen style is given back";
        if (c.type == 2 || c.type == 4) {
            const ProjectedPoint centre = view.project(60.0 * kDeg, 20.0 * kDeg);
            const double radius = 0.5 * view.radius * c.major * kPi / 10800.0;
            for (const CanvasCall& line : lines)
                EXPECT_NEAR(std::hypot(line.x1 - centre.x, line.y1 - centre.y), radius, 1.0);
        }
    }
    // Without true sizes (the NGC and IC objects off) every object keeps its symbol.
    RecordingCanvas plain(kW, kH);
    DrawDeepSkyLayer(plain, view, 10.0, false, {Object(4, 60.0, 20.0, 60.0, 60.0, 0.0)}, false, nullptr, false);
    EXPECT_EQ(plain.callsOf(CanvasOp::DrawSymbol).size(), 1u);
    EXPECT_TRUE(plain.callsOf(CanvasOp::LineTo).empty());
}

TEST(DeepSkyShapes, ThePainterDrawsTheNgcIcObjectsToTheirOwnLimitAndTodaysListWithoutThem)
{
    // The Virgo cluster of galaxies at zoom 4: with the NGC and IC objects on, the names drawn
    // are those of the built-in list brighter than the deep-sky limit on the near side of the
    // sky, every one whose place is on the surface among them; the stars' limit does not count. Off, the chart is what it was (today's list to
    // the stars' limit), whatever the deep-sky limit.
    SceneFixture f;
    f.catalogues.deepSkyList = {"M 87", "1", "8.6", "187.7059", "12.3911"};
    f.state.centreRa = 187.0;
    f.state.centreDec = 12.0;
    f.state.zoom = 4.0;
    f.state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = true;
    f.state.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)] = true;
    const auto paint = [&f] {
        RecordingCanvas canvas(kW, kH);
        PaintChart(canvas, f.scene());
        return canvas;
    };
    f.state.magLimit = 9.0;
    const RecordingCanvas before = paint();
    EXPECT_EQ(before.texts(), std::vector<std::string>({"M 87"}));
    f.state.deepSkyMagLimit = 14.0;
    EXPECT_EQ(paint().calls().size(), before.calls().size()) << "the deep-sky limit alone changes nothing";

    const std::vector<DeepSkyObject> all = ReadNgcIcObjects(BuiltInNgcIcLines());
    const ChartView view = ViewAt(187.0, 12.0, 4.0);
    f.state.showNgcIc = true;
    for (double limit : {8.0, 10.0, 12.0}) {
        SCOPED_TRACE(limit);
        f.state.deepSkyMagLimit = limit;
        f.state.magLimit = 20.0 - limit; // the stars' limit does not count
        std::set<std::string> may, must;
        std::map<std::string, ProjectedPoint> at;
        for (const DeepSkyObject& o : all) {
            const ProjectedPoint p = view.project(o.point);
            if (DeepSkyLimitMag(o) < limit && ChartView::isStrictlyVisible(p)) {
                may.insert(o.name);
                at[o.name] = p;
                if (view.isInsideSurface(p))
                    must.insert(o.name);
            }
        }
        const RecordingCanvas painted = paint();
        std::multiset<std::string> drawn;
        for (const std::string& text : painted.texts())
            drawn.insert(text);
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), drawn.size()) << "each name once";
        EXPECT_TRUE(std::includes(may.begin(), may.end(), drawn.begin(), drawn.end()));
        // Every name on the surface is written, or left out where a name written already lies
        // within a few pixels of its place (6 pixels a character on this canvas, 13 a line).
        const std::vector<CanvasCall> written = painted.callsOf(CanvasOp::TextOut);
        for (const std::string& name : must) {
            if (drawn.count(name) != 0)
                continue;
            const int x = at[name].x + 4, y = at[name].y + 4, width = 6 * static_cast<int>(name.size());
            bool crowded = false;
            for (const CanvasCall& w : written)
                crowded = crowded || (w.x1 < x + width + 12 && x < w.x1 + 6 * static_cast<int>(w.text.size()) + 12 &&
                                      w.y1 < y + 13 + 12 && y < w.y1 + 13 + 12);
            EXPECT_TRUE(crowded) << name << " left out with room for it";
        }
        if (limit > 11.0) {
            EXPECT_GT(must.size(), 50u) << "the cluster's galaxies";
        }
        // The Virgo cluster's NGC galaxies come in from 10th magnitude: NGC 4438 (V 10.17 in the
        // catalogue) needs 12, M 87 (8.6) shows from 10.
        EXPECT_EQ(drawn.count("M 87"), limit > 8.6 ? 1u : 0u);
        EXPECT_EQ(may.count("4438"), limit > 10.17 ? 1u : 0u);
    }
}

// With the NGC and IC objects on, the plain drawing writes a name only where it is clear of the
// names written before it (a few pixels between), and not where it lies wholly off the surface;
// the symbols are all drawn. Without
// them (the specified layer) every name is written.
TEST(DeepSkyShapes, NamesOfTheNgcAndIcObjectsAreWrittenOnlyWhereTheyCanBeRead)
{
    const ChartView view = ViewAt(187.0, 12.0, 1.0);
    const double arcminPerPixel = 10800.0 / kPi / view.radius;
    // Offsets in pixels from the first object, which keeps its name.
    struct Case {
        const char* what;
        double dx, dy;
        bool named;
    };
    const Case cases[] = {
        {"on the same spot", 0, 0, false},
        {"two pixels right", 2, 0, false},
        {"just below the name, within its room", 0, 12, false},
        {"well below the name", 0, 30, true},
        {"right of the name", 60, 0, true},
        {"left of the surface, its name too", -700, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeepSkyObject first = Object(1, 187.0, 12.0, 0.0, 0.0, 0.0);
        first.name = "NGC 4486";
        DeepSkyObject second = first;
        second.name = "NGC 4478";
        // Right ascension grows to the left on the chart.
        second.point = MakeSkyPoint((187.0 - c.dx * arcminPerPixel / 60.0 / std::cos(12.0 * kDeg)) * kDeg,
                                    (12.0 - c.dy * arcminPerPixel / 60.0) * kDeg);
        for (const bool ngcIc : {true, false}) {
            RecordingCanvas canvas(kW, kH);
            DrawDeepSkyLayer(canvas, view, 10.0, true, {first, second}, false, nullptr, ngcIc);
            const std::vector<CanvasCall> names = canvas.callsOf(CanvasOp::TextOut);
            if (!ngcIc) {
                EXPECT_EQ(names.size(), 2u) << "every name without the NGC and IC objects";
                continue;
            }
            ASSERT_GE(names.size(), 1u);
            EXPECT_EQ(names[0].text, "NGC 4486");
            EXPECT_EQ(names.size(), c.named ? 2u : 1u);
            EXPECT_EQ(canvas.callsOf(CanvasOp::DrawSymbol).size(), 2u) << "every symbol";
        }
    }
}
