// The coordinate grid line by line on the recording canvas: which meridians and parallels it
// draws, where each one begins and ends, which of them is lime, and what it leaves out (no line
// at the poles, no parallel at +-80 deg).
//
// Seen from a centre on the celestial equator the orthographic projection is simple enough to
// write down directly: a point (ra, dec) lands at x = centreX + R cos(dec) sin(centreRa - ra),
// y = centreY - R sin(dec), and lies in front while cos(dec) cos(ra - centreRa) >= 0. Every
// vertex the grid draws is checked against that, to within the one pixel of rounding.

#include "chart/grid_layer.h"

#include "chart/chart_view.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kW = 986, kH = 694;
constexpr double kZoom = 1.25;
constexpr double kDeg = 0.017453292519943295769;

struct SkyVertex {
    double ra, dec; // degrees
};

struct GridLine {
    std::string name;
    std::vector<SkyVertex> vertices;
    Rgb colour;
};

// The grid as it is meant to be: 25 meridians every 15 deg of right ascension (the 25th runs
// over the first again), each from declination +80 down to -80 deg in 5-deg steps, then the
// parallels every 15 deg from +75 to -75 deg, each closed by its 25th vertex, the equator lime.
std::vector<GridLine> ExpectedGrid()
{
    std::vector<GridLine> lines;
    for (int k = 0; k <= 24; ++k) {
        GridLine meridian{"meridian " + std::to_string(15 * k) + " deg", {}, colours::grey};
        for (int dec = 80; dec >= -80; dec -= 5)
            meridian.vertices.push_back({15.0 * k, static_cast<double>(dec)});
        lines.push_back(meridian);
    }
    for (const int dec : {75, 60, 45, 30, 15, 0, -15, -30, -45, -60, -75}) {
        GridLine parallel{"parallel " + std::to_string(dec) + " deg", {}, dec == 0 ? colours::lime : colours::grey};
        for (int k = 0; k <= 24; ++k)
            parallel.vertices.push_back({15.0 * k, static_cast<double>(dec)});
        lines.push_back(parallel);
    }
    return lines;
}

// The vertex of a move or a line: where the pen ends up.
struct DrawnVertex {
    bool drawn; // a line to it, rather than a move
    int x, y;
    Rgb colour;
    PenStyle style;
};

std::vector<DrawnVertex> DrawnVertices(const RecordingCanvas& canvas)
{
    std::vector<DrawnVertex> out;
    for (const CanvasCall& c : canvas.calls()) {
        if (c.op == CanvasOp::MoveTo)
            out.push_back({false, c.x1, c.y1, c.state.penColour, c.state.penStyle});
        else if (c.op == CanvasOp::LineTo)
            out.push_back({true, c.x2, c.y2, c.state.penColour, c.state.penStyle});
    }
    return out;
}

RecordingCanvas DrawGridCentredAt(double centreRa)
{
    ChartState s;
    s.centreRa = centreRa;
    s.centreDec = 0.0;
    s.zoom = kZoom;
    ChartView view;
    view.build(s, kW, kH);
    RecordingCanvas canvas(kW, kH);
    DrawGridLayer(canvas, view);
    return canvas;
}

TEST(GridLines, EveryMeridianAndParallelLiesWhereItsCoordinatesSay)
{
    const std::vector<GridLine> expected = ExpectedGrid();
    std::size_t expectedVertices = 0;
    for (const GridLine& line : expected)
        expectedVertices += line.vertices.size();

    const double r = kH * kZoom, cx = kW / 2, cy = kH / 2;
    for (const double centreRa : {0.0, 180.0}) {
        const RecordingCanvas canvas = DrawGridCentredAt(centreRa);
        const std::vector<DrawnVertex> drawn = DrawnVertices(canvas);
        ASSERT_EQ(drawn.size(), expectedVertices) << "25 meridians of 33 vertices and 11 parallels of 25";
        std::size_t n = 0;
        for (const GridLine& line : expected) {
            for (std::size_t i = 0; i < line.vertices.size(); ++i, ++n) {
                const SkyVertex v = line.vertices[i];
                const DrawnVertex& d = drawn[n];
                const double x = cx + r * std::cos(v.dec * kDeg) * std::sin((centreRa - v.ra) * kDeg);
                const double y = cy - r * std::sin(v.dec * kDeg);
                const std::string where = line.name + ", vertex " + std::to_string(i) + " (" + std::to_string(v.ra) +
                                          ", " + std::to_string(v.dec) + "), centre " + std::to_string(centreRa);
                EXPECT_LE(std::fabs(d.x - x), 1.0) << where;
                EXPECT_LE(std::fabs(d.y - y), 1.0) << where;
                EXPECT_EQ(d.colour, line.colour) << where;
                EXPECT_EQ(d.style, PenStyle::Dotted) << where;
                // Each line starts with a move; after that a vertex in front is drawn to and one
                // behind is only moved to. Vertices on the rim itself are left to the tracer's tests.
                const double inFront = std::cos(v.dec * kDeg) * std::cos((v.ra - centreRa) * kDeg);
                if (i == 0) {
                    EXPECT_FALSE(d.drawn) << where;
                } else if (std::fabs(inFront) > 1e-9) {
                    EXPECT_EQ(d.drawn, inFront > 0) << where;
                }
            }
        }
    }
}

// The edge cases one by one, each as the place where it shows on the chart centred at (0, 0).
TEST(GridLines, TheMeridiansStopTenDegreesShortOfThePolesAndOnlyTheEquatorIsLime)
{
    const RecordingCanvas canvas = DrawGridCentredAt(0.0);
    const std::vector<DrawnVertex> drawn = DrawnVertices(canvas);
    ASSERT_EQ(drawn.size(), 25u * 33u + 11u * 25u);
    const double r = kH * kZoom;
    const int cy = kH / 2;
    const int north80 = static_cast<int>(std::lround(cy - r * std::sin(80 * kDeg)));
    const int south80 = static_cast<int>(std::lround(cy + r * std::sin(80 * kDeg)));

    // Every meridian runs from +80 deg to -80 deg: its first and last vertices lie on those
    // rows, and no vertex of the whole grid lies nearer a pole.
    for (int k = 0; k <= 24; ++k) {
        const DrawnVertex& first = drawn[static_cast<std::size_t>(33 * k)];
        const DrawnVertex& last = drawn[static_cast<std::size_t>(33 * k + 32)];
        EXPECT_NEAR(first.y, north80, 1) << "meridian " << k;
        EXPECT_NEAR(last.y, south80, 1) << "meridian " << k;
    }
    for (const DrawnVertex& d : drawn) {
        EXPECT_GE(d.y, north80 - 1);
        EXPECT_LE(d.y, south80 + 1);
    }
    // The 25th meridian repeats the first, vertex by vertex.
    for (int i = 0; i < 33; ++i) {
        EXPECT_EQ(drawn[static_cast<std::size_t>(24 * 33 + i)].x, drawn[static_cast<std::size_t>(i)].x) << i;
        EXPECT_EQ(drawn[static_cast<std::size_t>(24 * 33 + i)].y, drawn[static_cast<std::size_t>(i)].y) << i;
    }

    // The parallels: one row each, at +-75, 60, 45, 30, 15 and 0 deg; none at +-80 or +-90.
    // Each closes on its first vertex.
    const std::size_t parallels = 25u * 33u;
    std::vector<int> rows;
    for (int j = 0; j < 11; ++j) {
        const std::size_t first = parallels + static_cast<std::size_t>(25 * j);
        rows.push_back(drawn[first].y);
        for (int k = 0; k < 25; ++k)
            EXPECT_EQ(drawn[first + static_cast<std::size_t>(k)].y, drawn[first].y) << "parallel " << j << " is level";
        EXPECT_EQ(drawn[first + 24].x, drawn[first].x) << "parallel " << j << " is closed";
    }
    std::vector<int> expectedRows;
    for (const int dec : {75, 60, 45, 30, 15, 0, -15, -30, -45, -60, -75})
        expectedRows.push_back(static_cast<int>(std::lround(cy - r * std::sin(dec * kDeg))));
    for (int j = 0; j < 11; ++j)
        EXPECT_NEAR(rows[static_cast<std::size_t>(j)], expectedRows[static_cast<std::size_t>(j)], 1) << "parallel " << j;
    for (const int row : rows) {
        EXPECT_GT(std::abs(row - north80), 5) << "no parallel at +80 deg";
        EXPECT_GT(std::abs(row - south80), 5) << "no parallel at -80 deg";
    }

    // Lime only on the equator: the sixth parallel, on the centre row.
    for (std::size_t n = 0; n < drawn.size(); ++n) {
        const bool onEquator = n >= parallels + 5 * 25 && n < parallels + 6 * 25;
        EXPECT_EQ(drawn[n].colour, onEquator ? colours::lime : colours::grey) << n;
        if (onEquator) {
            EXPECT_EQ(drawn[n].y, cy);
        }
    }
}

} // namespace
