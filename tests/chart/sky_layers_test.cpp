// The sky layers on the recording canvas: the painter's order, what each layer draws with
// which pen, fill and font, and the settings each leaves for the next; the break rule of the
// point lists, the horizon, the zodiac names, the deep-sky names' colour, precession.

#include "chart/label_colour.h"
#include "chart/chart_view.h"
#include "chart/boundary_layer.h"
#include "chart/constellation_name_layer.h"
#include "chart/deep_sky_layer.h"
#include "chart/ecliptic_layer.h"
#include "chart/equinox_layer.h"
#include "chart/figure_line_layer.h"
#include "chart/grid_layer.h"
#include "chart/painter.h"
#include "core/sky_positions.h"
#include "core/body_place.h"
#include "core/calendar.h"
#include "chart/zodiac_layer.h"

#include "astro/precession.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kW = 986, kH = 694;

RecordingCanvas Paint(SceneFixture& f)
{
    RecordingCanvas canvas(kW, kH);
    PaintChart(canvas, f.scene());
    return canvas;
}

ChartView ViewAt(double raDeg, double decDeg, double zoom = 1.25)
{
    ChartState s;
    s.centreRa = raDeg;
    s.centreDec = decDeg;
    s.zoom = zoom;
    ChartView v;
    v.build(s, kW, kH);
    return v;
}

std::string Num(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10f", v);
    return buf;
}

// The moves and lines of a recording as "M x,y" and "L x,y-x,y".
std::vector<std::string> Path(const RecordingCanvas& canvas)
{
    std::vector<std::string> out;
    for (const CanvasCall& c : canvas.calls()) {
        if (c.op == CanvasOp::MoveTo)
            out.push_back("M " + std::to_string(c.x1) + "," + std::to_string(c.y1));
        else if (c.op == CanvasOp::LineTo)
            out.push_back("L " + std::to_string(c.x1) + "," + std::to_string(c.y1) + "-" + std::to_string(c.x2) + "," +
                          std::to_string(c.y2));
    }
    return out;
}

int CodePoints(const std::string& utf8)
{
    int n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string At(const ProjectedPoint& p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// A small sky for the whole painter: one of everything near the centre (0, 0).
void FillSmallSky(SceneFixture& f)
{
    f.catalogues.constellationBoundaries = {"0.05", "0.05", "0.10", "0.05", "0", "0"};
    f.catalogues.constellationLines = {"0.02", "-0.02", "0.04", "-0.06"};
    f.catalogues.constellationList = {"Orion", "Orion", "Ori", "0.03", "0.02"};
    f.catalogues.deepSkyList = {"M 42", "3", "4.0", "2.0", "-3.0"};
    f.addStar(StarAt(1, 1, 3.0, 6), "Xxx Alpha,Probestern");
}

void EveryLayerOn(ChartState& s)
{
    s.showBoundaries = s.showConstellationLines = s.showEcliptic = s.showZodiac = true;
    s.showGrid = s.showEquinox = true;
    s.constellationNameMode = 1;
    s.objectClassShown[IndexOf(ObjectClass::DeepSky)] = s.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)] = true;
    s.starLabelMode = 1;
}

TEST(SkyLayers, PainterDrawsEveryLayerInItsOrderAndTheEquinoxLast)
{
    SceneFixture f;
    FillSmallSky(f);
    EveryLayerOn(f.state);
    f.state.zoom = 0.5; // the whole hemisphere: every zodiac sign in front shows
    const RecordingCanvas canvas = Paint(f);
    const auto first = [&](const char* what, std::function<bool(const CanvasCall&)> is) {
        const int i = canvas.indexOf(is);
        EXPECT_GE(i, 0) << what;
        return i;
    };
    const auto line = [](Rgb pen, PenStyle style) {
        return [=](const CanvasCall& c) {
            return c.op == CanvasOp::LineTo && c.state.penColour == pen && c.state.penStyle == style;
        };
    };
    const auto text = [](const char* font, int size, Rgb colour) {
        return [=](const CanvasCall& c) {
            return c.op == CanvasOp::TextOut && c.state.fontName == font && c.state.fontSize == size &&
                   c.state.fontColour == colour;
        };
    };
    const std::vector<int> order = {
        first("frame", [](const CanvasCall& c) { return c.op == CanvasOp::Rectangle; }),
        first("boundaries", line(colours::blue, PenStyle::Solid)),
        first("figure lines", line(colours::red, PenStyle::Solid)),
        first("star", [](const CanvasCall& c) { return c.op == CanvasOp::Ellipse && c.state.fillStyle == FillStyle::Solid; }),
        first("ecliptic", line(colours::yellow, PenStyle::Solid)),
        first("zodiac", text("Wingdings", 20, colours::blue)),
        first("constellation names", text("Verdana", 8, colours::yellow)),
        first("deep sky", [](const CanvasCall& c) { return c.op == CanvasOp::DrawSymbol; }),
        first("grid", line(colours::grey, PenStyle::Dotted)),
        first("equinox", text("Wingdings", 16, colours::white)),
    };
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1], order[i]) << "step " << i;
    const auto drawing = canvas.drawingCalls();
    ASSERT_FALSE(drawing.empty());
    EXPECT_EQ(drawing.back().text, "^");
    EXPECT_EQ(drawing.back().state.fontName, "Wingdings");
}

TEST(SkyLayers, SettingsEachLayerLeaves)
{
    const ChartView view = ViewAt(0, 0, 0.5);
    SkyPath path = ReadSkyPath({"0.1", "0.1", "0.2", "0.1"});
    std::vector<ConstellationLabel> labels = ReadConstellationLabels({"Orion", "Orion", "Ori", "0.1", "0.1"});

    RecordingCanvas c1(kW, kH);
    c1.setPenStyle(PenStyle::Dotted);
    DrawBoundaryLayer(c1, view, path);
    EXPECT_EQ(c1.callsOf(CanvasOp::LineTo).at(0).state.penColour, colours::blue);
    EXPECT_EQ(c1.state().penColour, colours::black) << "boundaries leave a black pen";
    EXPECT_EQ(c1.state().penStyle, PenStyle::Solid) << "and a solid one";

    RecordingCanvas c2(kW, kH);
    DrawFigureLineLayer(c2, view, path);
    EXPECT_EQ(c2.state().penColour, colours::red);

    RecordingCanvas c3(kW, kH);
    c3.setFontColour(colours::lime);
    c3.setFillColour(colours::white);
    DrawConstellationNameLayer(c3, view, 1, labels);
    ASSERT_EQ(c3.texts(), std::vector<std::string>{"Orion"});
    EXPECT_EQ(c3.callsOf(CanvasOp::TextOut)[0].state.fontColour, colours::yellow);
    EXPECT_EQ(c3.state().fontColour, colours::lime) << "the font colour comes back";
    EXPECT_EQ(c3.state().fillStyle, FillStyle::Clear);

    RecordingCanvas c4(kW, kH);
    DrawZodiacLayer(c4, view, 0);
    EXPECT_EQ(c4.state().fontName, "Verdana");
    EXPECT_EQ(c4.state().fontSize, 8);
    EXPECT_EQ(c4.state().fontColour, colours::blue);
    EXPECT_EQ(c4.state().fillStyle, FillStyle::Clear);

    RecordingCanvas c5(kW, kH);
    c5.setFontColour(colours::red);
    DrawGridLayer(c5, view);
    EXPECT_EQ(c5.state().penStyle, PenStyle::Dotted);
    EXPECT_EQ(c5.state().fillStyle, FillStyle::Clear);
    EXPECT_EQ(c5.state().fontColour, colours::white);

    RecordingCanvas c6(kW, kH);
    DrawEquinoxLayer(c6, view);
    EXPECT_EQ(c6.state().fontName, "Verdana");
    EXPECT_EQ(c6.state().fontSize, 10);
    EXPECT_EQ(c6.state().fillStyle, FillStyle::Clear);
}

// Centre at right ascension 270 deg, where the equator point (4.68620904, 0) lies in front.
TEST(SkyLayers, OnlyAPairOfTwoExactZerosBreaksTheLine)
{
    const ChartView view = ViewAt(270, 0);
    const std::string a = At(view.project(4.6, 0.1)), b = At(view.project(4.68620904, 0.0)),
                      c = At(view.project(4.75, -0.1));
    struct Case { const char* what; std::vector<std::string> values; std::vector<std::string> path; };
    const Case cases[] = {
        {"an equator point is a point", {"4.6", "0.1", "4.68620904", "0", "4.75", "-0.1"},
         {"M " + a, "L " + a + "-" + b, "L " + b + "-" + c}},
        {"0 / 0 breaks", {"4.6", "0.1", "0", "0", "4.75", "-0.1"}, {"M " + a, "M " + c}},
        {"so does the padded zero", {"4.6", "0.1", "0.00000000", "0.00000000", "4.75", "-0.1"}, {"M " + a, "M " + c}},
        {"a value without its partner is left", {"4.6", "0.1", "4.75", "-0.1", "4.68620904"},
         {"M " + a, "L " + a + "-" + c}},
    };
    for (const Case& k : cases) {
        RecordingCanvas canvas(kW, kH);
        DrawFigureLineLayer(canvas, view, ReadSkyPath(k.values));
        EXPECT_EQ(Path(canvas), k.path) << k.what;
    }
    // A zero declination at right ascension 0 is an ordinary point too.
    const SkyPath onAxis = ReadSkyPath({"0", "0.5", "0.5", "0"});
    ASSERT_EQ(onAxis.size(), 2u);
    EXPECT_FALSE(onAxis[0].breaksPath);
    EXPECT_FALSE(onAxis[1].breaksPath);
}

TEST(SkyLayers, ALineFromBehindTheHorizonIsDrawnOneToBehindIsNot)
{
    const ChartView view = ViewAt(0, 0);
    const double deg = kDeg;
    const SkyPath path = ReadSkyPath({Num(100 * deg), "0", Num(80 * deg), "0", Num(100 * deg), Num(1 * deg)});
    RecordingCanvas canvas(kW, kH);
    DrawBoundaryLayer(canvas, view, path);
    const std::string hidden = At(view.project(100 * deg, 0)), front = At(view.project(80 * deg, 0)),
                      hidden2 = At(view.project(100 * deg, 1 * deg));
    EXPECT_EQ(Path(canvas), (std::vector<std::string>{"M " + hidden, "L " + hidden + "-" + front, "M " + hidden2}));
}

TEST(SkyLayers, ConstellationNamesByModeInCatalogueOrderBesideTheirPoints)
{
    const std::vector<std::string> lines = {
        "Andromeda", "Andromeda", "And", "0.1", "0.2",
        "Antlia", "Luftpumpe", "Ant", "6.0", "-0.1",
        "Sagittarius", "Sch\xFCtze", "Sgr", "0.2", "-0.3",
        "Cut", "off", // an incomplete record at the end is not read
    };
    const std::vector<ConstellationLabel> labels = ReadConstellationLabels(lines);
    ASSERT_EQ(labels.size(), 3u);
    const ChartView view = ViewAt(0, 0);
    struct Case { int mode; std::vector<std::string> texts; };
    const Case cases[] = {
        {0, {}},
        {1, {"Andromeda", "Antlia", "Sagittarius"}},
        {2, {"Andromeda", "Luftpumpe", "Schütze"}},
        {3, {"And", "Ant", "Sgr"}},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas(kW, kH);
        DrawConstellationNameLayer(canvas, view, c.mode, labels);
        EXPECT_EQ(canvas.texts(), c.texts) << "mode " << c.mode;
        if (c.mode == 1) {
            const ProjectedPoint p = view.project(0.1, 0.2);
            const CanvasCall call = canvas.callsOf(CanvasOp::TextOut).at(0);
            EXPECT_EQ(call.x1, p.x + 4);
            EXPECT_EQ(call.y1, p.y + 4);
            EXPECT_EQ(call.state.fontSize, 8);
        }
    }
}

// Centre declination 1.08 deg and a point 90 deg south on the same meridian: cosDistance
// comes out as exactly 0 in double arithmetic.
TEST(SkyLayers, ANameOrObjectExactlyOnTheHorizonIsNotDrawn)
{
    const ChartView view = ViewAt(0, 1.08);
    const double onHorizon = (1.08 - 90.0) * kDeg;
    ASSERT_EQ(view.project(0.0, onHorizon).cosDistance, 0.0) << "the premise of this test";
    const double inFront = std::nextafter(onHorizon, 1.0);
    ASSERT_GT(view.project(0.0, inFront).cosDistance, 0.0);

    std::vector<ConstellationLabel> labels(2);
    labels[0].latin = "Horizon";
    labels[0].point = MakeSkyPoint(0.0, onHorizon);
    labels[1].latin = "Front";
    labels[1].point = MakeSkyPoint(0.0, inFront);
    RecordingCanvas names(kW, kH);
    DrawConstellationNameLayer(names, view, 1, labels);
    EXPECT_EQ(names.texts(), std::vector<std::string>{"Front"});

    std::vector<DeepSkyObject> objects(2);
    objects[0] = DeepSkyObject{"Horizon", 4, 1.0, MakeSkyPoint(0.0, onHorizon)};
    objects[1] = DeepSkyObject{"Front", 4, 1.0, MakeSkyPoint(0.0, inFront)};
    RecordingCanvas deepSky(kW, kH);
    DrawDeepSkyLayer(deepSky, view, 6.0, true, objects);
    EXPECT_EQ(deepSky.texts(), std::vector<std::string>{"Front"});
    EXPECT_EQ(deepSky.callsOf(CanvasOp::DrawSymbol).size(), 1u);
}

TEST(SkyLayers, EclipticIsA121PointSineCurveInYellow)
{
    struct Case { double centreRa, centreDec; };
    for (const Case c : {Case{90, 23}, Case{270, -23}}) {
        const ChartView view = ViewAt(c.centreRa, c.centreDec);
        RecordingCanvas canvas(kW, kH);
        DrawEclipticLayer(canvas, view);
        EXPECT_EQ(Path(canvas).size(), 121u);
        // The curve's extreme passes through the centre pixel (or next to it, by rounding).
        int nearest = 1 << 30;
        for (const CanvasCall& call : canvas.calls())
            if (call.op == CanvasOp::MoveTo || call.op == CanvasOp::LineTo) {
                const int x = call.op == CanvasOp::MoveTo ? call.x1 : call.x2;
                const int y = call.op == CanvasOp::MoveTo ? call.y1 : call.y2;
                nearest = std::min(nearest, std::abs(x - kW / 2) + std::abs(y - kH / 2));
            }
        EXPECT_LE(nearest, 1) << c.centreRa;
        for (const CanvasCall& call : canvas.callsOf(CanvasOp::LineTo))
            EXPECT_EQ(call.state.penColour, colours::yellow);
    }
}

// The pixel distance from the canvas centre to the nearest drawn line segment.
double CentreToLines(const RecordingCanvas& canvas)
{
    double nearest = 1e9;
    for (const CanvasCall& call : canvas.callsOf(CanvasOp::LineTo)) {
        const double ax = call.x1 - kW / 2.0, ay = call.y1 - kH / 2.0;
        const double bx = call.x2 - kW / 2.0, by = call.y2 - kH / 2.0;
        const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
        const double t = length2 > 0.0 ? std::clamp(-(ax * dx + ay * dy) / length2, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, std::hypot(ax + t * dx, ay + t * dy));
    }
    return nearest;
}

// With the exact places the ecliptic is the mean ecliptic of the chart's frame, and the exactly
// placed Sun stands on it, in the catalogue's frame and in a chart year's; the default curve
// (23 deg * sin ra) misses it by up to 0.7 deg away from the equinoxes and solstices. At the
// top zoom a pixel is about 26".
TEST(SkyLayers, TheExactSunStandsOnTheExactModesEcliptic)
{
    struct Case { int year, month, day; bool precessionOn; int chartYear; };
    const Case cases[] = {{2026, 5, 5, false, 0}, {2004, 11, 8, false, 0}, {1610, 8, 1, true, 1610}, {2026, 2, 3, true, 2026}};
    for (const Case& c : cases) {
        ChartState state;
        state.precisePositions = true;
        state.precessionOn = c.precessionOn;
        state.chartYear = c.chartYear;
        double raHours = 0.0, dec = 0.0;
        ASSERT_TRUE(BodyOnChart(state, "Sonne", JulianDayFromDate(c.year, c.month, c.day), raHours, dec));
        ChartState viewState = state;
        viewState.centreRa = raHours * 15.0;
        viewState.centreDec = dec;
        viewState.zoom = 11.6375;
        ChartView view;
        view.build(viewState, kW, kH);
        RecordingCanvas exact(kW, kH);
        DrawEclipticLayer(exact, view, state);
        EXPECT_LT(CentreToLines(exact), 2.0) << c.year << "-" << c.month << "-" << c.day;
        RecordingCanvas plain(kW, kH);
        ChartState defaultMode = state;
        defaultMode.precisePositions = false;
        DrawEclipticLayer(plain, view, defaultMode);
        EXPECT_GT(CentreToLines(plain), 20.0) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(SkyLayers, ZodiacGlyphsWithTheirNamesCentredBelowUntilConstellationNamesShow)
{
    const ChartView view = ViewAt(180, 0, 0.5);
    for (int nameMode : {0, 2}) {
        RecordingCanvas canvas(kW, kH, 6);
        DrawZodiacLayer(canvas, view, nameMode);
        std::vector<std::string> expected;
        std::size_t glyphs = 0;
        for (int i = 0; i < 12; ++i) {
            double ra = 0, dec = 0;
            ZodiacSignPosition(i, ra, dec);
            const ProjectedPoint p = view.project(ra * kDeg, dec * kDeg);
            if (!ChartView::isVisible(p))
                continue;
            ++glyphs;
            const ZodiacSign& sign = ZodiacTable[static_cast<std::size_t>(i)];
            expected.push_back(std::string(1, sign.character) + " " + At(p));
            if (nameMode == 0) {
                const int w = 6, nameWidth = 6 * CodePoints(sign.name);
                expected.push_back(std::string(sign.name) + " " + std::to_string(p.x + w / 2 - nameWidth / 2) + "," +
                                   std::to_string(p.y + w + 2));
            }
        }
        EXPECT_GE(glyphs, 5u) << "the half of the zodiac in front";
        EXPECT_LT(glyphs, 12u) << "and not the half behind";
        std::vector<std::string> drawn;
        for (const CanvasCall& call : canvas.callsOf(CanvasOp::TextOut)) {
            drawn.push_back(call.text + " " + std::to_string(call.x1) + "," + std::to_string(call.y1));
            EXPECT_EQ(call.state.fontColour, colours::blue);
            EXPECT_EQ(call.state.fillStyle, FillStyle::Clear);
            const bool glyph = call.text.size() == 1;
            EXPECT_EQ(call.state.fontName, glyph ? "Wingdings" : "Verdana") << call.text;
            EXPECT_EQ(call.state.fontSize, glyph ? 20 : 10) << call.text;
        }
        EXPECT_EQ(drawn, expected) << "name mode " << nameMode;
    }
    EXPECT_STREQ(ZodiacTable[4].name, "Löwe");
    double ra = 0, dec = 0;
    ZodiacSignPosition(7, ra, dec);
    EXPECT_NEAR(ra, 245.1, 1e-12);
    EXPECT_NEAR(dec, -15.86, 0.005);
}

TEST(SkyLayers, GridMeridiansAndParallelsWithTheOnlyLimeLineOnTheEquator)
{
    const ChartView view = ViewAt(0, 0, 0.5);
    RecordingCanvas canvas(kW, kH);
    DrawGridLayer(canvas, view);
    EXPECT_EQ(Path(canvas).size(), 25u * 33u + 11u * 25u);
    int lime = 0;
    for (const CanvasCall& call : canvas.callsOf(CanvasOp::LineTo)) {
        EXPECT_EQ(call.state.penStyle, PenStyle::Dotted);
        ASSERT_TRUE(call.state.penColour == colours::grey || call.state.penColour == colours::lime);
        if (call.state.penColour == colours::lime) {
            ++lime;
            EXPECT_EQ(call.y1, kH / 2) << "the equator runs through the centre";
            EXPECT_EQ(call.y2, kH / 2);
        }
    }
    EXPECT_GE(lime, 12) << "the equator's chords in front";
}

TEST(SkyLayers, VernalEquinoxBelowLeftOfItsPointInTheFontColourInForce)
{
    struct Case { double centreRa; bool drawn; int x, y; };
    const Case cases[] = {
        {0, true, kW / 2 - 27, kH / 2 + 5},
        {90, true, 1360 - 27, kH / 2 + 5}, // on the horizon: the right rim, 493 + 867.5 to even
        {180, false, 0, 0},
    };
    for (const Case& c : cases) {
        const ChartView view = ViewAt(c.centreRa, 0);
        RecordingCanvas canvas(kW, kH);
        canvas.setFontColour(colours::lime);
        DrawEquinoxLayer(canvas, view);
        const auto texts = canvas.callsOf(CanvasOp::TextOut);
        ASSERT_EQ(texts.size(), c.drawn ? 1u : 0u) << c.centreRa;
        if (!c.drawn)
            continue;
        EXPECT_EQ(texts[0].x1, c.x) << c.centreRa;
        EXPECT_EQ(texts[0].y1, c.y) << c.centreRa;
        EXPECT_EQ(texts[0].text, "^");
        EXPECT_EQ(texts[0].state.fontName, "Wingdings");
        EXPECT_EQ(texts[0].state.fontSize, 16);
        EXPECT_EQ(texts[0].state.fontColour, colours::lime);
    }
}

TEST(SkyLayers, DeepSkySymbolsNamesAndTheMagnitudeLimit)
{
    SceneFixture f;
    f.catalogues.deepSkyList = {
        "Gal", "1", "5.0", "1.0", "1.0",  //
        "Glob", "2", "5.0", "2.0", "1.0", //
        "Neb", "3", "5.0", "3.0", "1.0",  //
        "Open", "4", "5.0", "4.0", "1.0", //
        "Odd", "7", "5.0", "5.0", "1.0",  // no symbol, still named
        "Limit", "4", "6.0", "6.0", "1.0", // exactly the limit: hidden
        "Back", "4", "1.0", "180.0", "0.0", // behind the horizon
    };
    const ChartView view = ViewAt(0, 0);
    struct Case { bool objects, names; std::vector<Symbol> symbols; std::vector<std::string> texts; };
    const Case cases[] = {
        {true, true, {Symbol::Galaxy, Symbol::GlobularCluster, Symbol::Nebula, Symbol::OpenCluster}, {"Gal", "Glob", "Neb", "Open", "Odd"}},
        {true, false, {Symbol::Galaxy, Symbol::GlobularCluster, Symbol::Nebula, Symbol::OpenCluster}, {}},
        {false, true, {}, {}}, // names alone draw nothing
    };
    for (const Case& c : cases) {
        f.state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = c.objects;
        f.state.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)] = c.names;
        const RecordingCanvas canvas = Paint(f);
        std::vector<Symbol> symbols;
        for (const CanvasCall& call : canvas.callsOf(CanvasOp::DrawSymbol)) {
            symbols.push_back(call.symbol);
            const int k = static_cast<int>(symbols.size());
            const ProjectedPoint p = view.project(k * kDeg, 1.0 * kDeg);
            EXPECT_EQ(call.x1, p.x - 4);
            EXPECT_EQ(call.y1, p.y - 4);
        }
        EXPECT_EQ(symbols, c.symbols);
        EXPECT_EQ(canvas.texts(), c.texts);
        if (!c.texts.empty()) {
            const ProjectedPoint p = view.project(1 * kDeg, 1 * kDeg);
            const CanvasCall first = canvas.callsOf(CanvasOp::TextOut)[0];
            EXPECT_EQ(first.x1, p.x + 4);
            EXPECT_EQ(first.y1, p.y + 4);
            EXPECT_EQ(first.state.fillStyle, FillStyle::Clear);
        }
    }
    f.state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = true;
    f.state.magLimit = 6.01;
    EXPECT_EQ(Paint(f).callsOf(CanvasOp::DrawSymbol).size(), 5u) << "above the limit it shows";
}

TEST(SkyLayers, DeepSkyNamesTakeTheColourTheEarlierLayersLeft)
{
    constexpr Rgb kOrange{255, 127, 0};
    struct Case { const char* what; bool zodiac; int starLabels; int constellationNames; Rgb colour; };
    const Case cases[] = {
        {"zodiac on", true, 1, 0, colours::blue},
        {"zodiac and constellation names on", true, 1, 3, colours::blue},
        {"last star label", false, 1, 0, kOrange},
        {"last star label, names restore it", false, 1, 2, kOrange},
        {"no label at all", false, 0, 0, colours::white},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        f.catalogues.deepSkyList = {"M 42", "3", "4.0", "2.0", "-3.0"};
        f.catalogues.constellationList = {"Orion", "Orion", "Ori", "0.03", "0.02"};
        f.addStar(StarAt(5, 5, 3.0, 2), "Xxx Alpha,Erster");  // blue-white
        f.addStar(StarAt(6, 6, 3.0, 6), "Xxx Beta,Zweiter");  // orange, labelled last
        f.state.showZodiac = c.zodiac;
        f.state.starLabelMode = static_cast<std::uint8_t>(c.starLabels);
        f.state.constellationNameMode = static_cast<std::uint8_t>(c.constellationNames);
        f.state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = f.state.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)] = true;
        const RecordingCanvas canvas = Paint(f);
        const int i = canvas.indexOf([](const CanvasCall& call) { return call.op == CanvasOp::TextOut && call.text == "M 42"; });
        ASSERT_GE(i, 0) << c.what;
        EXPECT_EQ(canvas.calls()[static_cast<std::size_t>(i)].state.fontColour, c.colour) << c.what;
    }
}

// In the fine drawing the zodiac is drawn in a light blue and every deep-sky name in the colour
// of its kind, whatever the layers before left; afterwards the font colour is what it was.
TEST(SkyLayers, FineDrawingGivesTheZodiacAndTheDeepSkyNamesReadableColours)
{
    struct Case { int type; Rgb colour; };
    const Case kinds[] = {{1, {255, 220, 100}}, {2, {255, 170, 110}}, {3, {120, 230, 160}}, {4, {150, 190, 255}},
                          {0, {200, 200, 200}}, {7, {200, 200, 200}}};
    for (const Case& c : kinds)
        EXPECT_EQ(DeepSkyLabelColour(c.type), c.colour) << c.type;

    SceneFixture f;
    f.catalogues.deepSkyList = {"M 31", "1", "3.4", "10.7", "41.3", "M 42", "3", "4.0", "83.8", "-5.4"};
    f.state.centreRa = 40;
    f.state.zoom = 0.5;
    f.state.showZodiac = true;
    f.state.showGrid = true;
    f.state.fineDrawing = true;
    f.state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = f.state.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)] = true;
    const RecordingCanvas canvas = Paint(f);
    std::size_t zodiacTexts = 0;
    for (const CanvasCall& call : canvas.callsOf(CanvasOp::TextOut)) {
        if (call.text == "M 31")
            EXPECT_EQ(call.state.fontColour, DeepSkyLabelColour(1));
        else if (call.text == "M 42")
            EXPECT_EQ(call.state.fontColour, DeepSkyLabelColour(3));
        else if (call.state.fontColour == kZodiacFineColour || call.state.fontColour == LabelOnDarkSky(kZodiacFineColour))
            ++zodiacTexts; // its colour, or that colour made readable on the black sky
    }
    EXPECT_GT(zodiacTexts, 0u);
    // Every line of the fine drawing is smoothed; the plain drawing smooths none.
    EXPECT_FALSE(canvas.callsOf(CanvasOp::LineTo).empty());
    EXPECT_EQ(canvas.indexOf([](const CanvasCall& call) { return call.op == CanvasOp::LineTo && !call.state.smoothLines; }), -1);
    f.state.fineDrawing = false;
    const RecordingCanvas plain = Paint(f);
    EXPECT_EQ(plain.indexOf([](const CanvasCall& call) { return call.state.smoothLines; }), -1);
    EXPECT_EQ(canvas.indexOf([](const CanvasCall& call) { return call.op == CanvasOp::TextOut && call.state.fontColour == colours::blue; }), -1);
}

TEST(SkyLayers, DeepSkySymbolForEachTypeCode)
{
    EXPECT_EQ(DeepSkySymbol(1), Symbol::Galaxy);
    EXPECT_EQ(DeepSkySymbol(2), Symbol::GlobularCluster);
    EXPECT_EQ(DeepSkySymbol(3), Symbol::Nebula);
    EXPECT_EQ(DeepSkySymbol(4), Symbol::OpenCluster);
    EXPECT_FALSE(DeepSkySymbol(0));
    EXPECT_FALSE(DeepSkySymbol(5));
    const auto objects = ReadDeepSkyObjects({"M 1", " 3", "8.4", "83.6852", "22.0192", "X", "x", "1", "2", "3", "tail"});
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].type, 3);
    EXPECT_EQ(objects[1].type, 0) << "a type line without a number";
    EXPECT_DOUBLE_EQ(objects[0].point.ra, 83.6852 * kDeg);
}

// With precession on, every point of the boundaries, figures, names and deep-sky objects is
// where PrecessToChartYear puts it.
TEST(SkyLayers, PrecessionCarriesLinesNamesAndObjectsToTheChartYear)
{
    SceneFixture f;
    FillSmallSky(f);
    f.state.showBoundaries = f.state.showConstellationLines = true;
    f.state.constellationNameMode = 3;
    f.state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = true;
    f.state.zoom = 4.0;
    const auto precessed = [](double ra, double dec, int year) {
        PrecessToChartYear(dec, ra, year);
        return std::make_pair(ra, dec);
    };
    for (const int year : {1600, -13000}) {
        f.state.precessionOn = true;
        f.state.chartYear = year;
        const auto centre = precessed(0.05, 0.05, year); // keep the small sky in view
        f.state.centreRa = centre.first / kDeg;
        f.state.centreDec = centre.second / kDeg;
        ChartView view;
        view.build(f.state, kW, kH);
        const auto at = [&](double ra, double dec) {
            const auto p = precessed(ra, dec, year);
            return At(view.project(p.first, p.second));
        };
        const RecordingCanvas canvas = Paint(f);
        const auto lines = canvas.callsOf(CanvasOp::LineTo);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(std::to_string(lines[0].x1) + "," + std::to_string(lines[0].y1), at(0.05, 0.05)) << year;
        EXPECT_EQ(std::to_string(lines[0].x2) + "," + std::to_string(lines[0].y2), at(0.10, 0.05)) << year;
        EXPECT_EQ(std::to_string(lines[1].x2) + "," + std::to_string(lines[1].y2), at(0.04, -0.06)) << year;
        const auto name = canvas.callsOf(CanvasOp::TextOut).at(0);
        const auto namePoint = precessed(0.03, 0.02, year);
        const ProjectedPoint np = view.project(namePoint.first, namePoint.second);
        EXPECT_EQ(name.x1, np.x + 4) << year;
        EXPECT_EQ(name.y1, np.y + 4) << year;
        const auto symbol = canvas.callsOf(CanvasOp::DrawSymbol).at(0);
        const auto objectPoint = precessed(2.0 * kDeg, -3.0 * kDeg, year);
        const ProjectedPoint op = view.project(objectPoint.first, objectPoint.second);
        EXPECT_EQ(symbol.x1, op.x - 4) << year;
        EXPECT_EQ(symbol.y1, op.y - 4) << year;

        f.state.precessionOn = false; // the same view without precession: the catalogue places
        EXPECT_NE(Path(Paint(f)), Path(canvas)) << year;
    }
}

// A cache kept across paints draws exactly what reading and precessing afresh draws, through
// changes of year, of precession and of the catalogue handed in.
TEST(SkyLayers, KeptSkyPositionsDrawWhatFreshOnesDraw)
{
    SceneFixture f;
    LoadStartupCatalogues(f.catalogues);
    BuildStarTable(f.catalogues.starPositionText, f.stars);
    EveryLayerOn(f.state);
    f.state.centreRa = 84;
    f.state.centreDec = -2;
    SkyCache kept(f.catalogues);
    struct Step { bool precession; int year; };
    for (const Step s : {Step{false, 1600}, Step{true, 1600}, Step{true, 1605}, Step{true, -20000}, Step{false, 1605},
                         Step{true, 1605}}) {
        f.state.precessionOn = s.precession;
        f.state.chartYear = s.year;
        RecordingCanvas fresh(kW, kH);
        PaintChart(fresh, f.scene());
        ChartScene scene = f.scene();
        scene.skyCache = &kept;
        RecordingCanvas reused(kW, kH);
        PaintChart(reused, scene);
        EXPECT_EQ(Path(reused), Path(fresh)) << s.precession << " " << s.year;
        EXPECT_EQ(reused.texts(), fresh.texts()) << s.precession << " " << s.year;
        EXPECT_EQ(reused.calls().size(), fresh.calls().size());
    }
    // Another catalogue handed to the same cache is read anew.
    SceneFixture small;
    FillSmallSky(small);
    small.state.showBoundaries = true;
    ChartScene scene = small.scene();
    scene.skyCache = &kept;
    RecordingCanvas reused(kW, kH);
    PaintChart(reused, scene);
    EXPECT_EQ(reused.callsOf(CanvasOp::LineTo).size(), 1u);
}

} // namespace
