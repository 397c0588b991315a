// The QImage surface: exact pixels of rectangles, lines and dots, text placement and fill,
// the fonts standing in for "Symbol" and "Wingdings", symbol pictures, and high-DPI images.

#include "chart/qt_chart_canvas.h"

#include "chart/chart_fonts.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr QRgb kBlackPixel = 0xFF000000u;

QRgb Pixel(Rgb c)
{
    return qRgb(c.r, c.g, c.b);
}

// The pixels of an image as rows of '#' (the colour asked for) and '.' (anything else).
std::string Art(const QImage& image, QRgb colour)
{
    std::string out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            out += image.pixel(x, y) == colour ? '#' : '.';
        out += '\n';
    }
    return out;
}

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // inclusive
    int count = 0;
};

// The box and number of the pixels that differ from black.
Box LitPixels(const QImage& image)
{
    Box b;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kBlackPixel) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
    return b;
}

TEST(QtChartCanvas, FreshSurfaceIsBlackArgbPremultipliedOfTheGivenSize)
{
    QtChartCanvas canvas(7, 5);
    const QImage& image = canvas.image();
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.size(), QSize(7, 5));
    EXPECT_EQ(LitPixels(image).count, 0);
}

TEST(QtChartCanvas, RectangleRightAndBottomEdgesAreExclusive)
{
    QtChartCanvas canvas(8, 7);
    canvas.setPenColour(colours::white);
    canvas.setFillColour(kRed);
    canvas.rectangle(1, 1, 6, 5);
    const QImage& image = canvas.image();
    EXPECT_EQ(Art(image, Pixel(colours::white)),
              "........\n"
              ".#####..\n"
              ".#...#..\n"
              ".#...#..\n"
              ".#####..\n"
              "........\n"
              "........\n");
    EXPECT_EQ(Art(image, Pixel(kRed)),
              "........\n"
              "........\n"
              "..###...\n"
              "..###...\n"
              "........\n"
              "........\n"
              "........\n");
}

TEST(QtChartCanvas, RectangleWithClearFillLeavesTheInterior)
{
    QtChartCanvas canvas(6, 6);
    canvas.setFillColour(kRed);
    canvas.rectangle(0, 0, 6, 6);
    canvas.setPenColour(colours::white);
    canvas.setFillStyle(FillStyle::Clear);
    canvas.rectangle(1, 1, 5, 5);
    EXPECT_EQ(canvas.image().pixel(2, 2), Pixel(kRed));
    EXPECT_EQ(canvas.image().pixel(1, 1), Pixel(colours::white));
}

TEST(QtChartCanvas, FrameRectangleCoversTheSurfaceAndItsOutlineStaysOutside)
{
    QtChartCanvas canvas(9, 4);
    canvas.setFillColour(colours::blue);
    canvas.setPenColour(colours::white);
    canvas.rectangle(-1, -1, 10, 5);
    EXPECT_EQ(Art(canvas.image(), Pixel(colours::blue)), 
              "#########\n#########\n#########\n#########\n");
}

TEST(QtChartCanvas, LineToLeavesOutTheEndPixelAndMovesOn)
{
    QtChartCanvas canvas(8, 5);
    canvas.setPenColour(colours::white);
    canvas.moveTo(1, 1);
    canvas.lineTo(6, 1);
    canvas.lineTo(6, 4);
    EXPECT_EQ(Art(canvas.image(), Pixel(colours::white)),
              "........\n"
              ".######.\n"
              "......#.\n"
              "......#.\n"
              "........\n");
    EXPECT_EQ(canvas.state().posX, 6);
    EXPECT_EQ(canvas.state().posY, 4);
}

TEST(QtChartCanvas, DiagonalAndSteepLinesStepOnePixelPerRow)
{
    QtChartCanvas canvas(5, 5);
    canvas.setPenColour(colours::white);
    canvas.moveTo(4, 0);
    canvas.lineTo(0, 4);
    EXPECT_EQ(Art(canvas.image(), Pixel(colours::white)),
              "....#\n"
              "...#.\n"
              "..#..\n"
              ".#...\n"
              ".....\n");
}

TEST(QtChartCanvas, DottedPenDrawsThreeLeavesThree)
{
    QtChartCanvas canvas(14, 1);
    canvas.setPenColour(colours::white);
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.moveTo(0, 0);
    canvas.lineTo(14, 0);
    EXPECT_EQ(Art(canvas.image(), Pixel(colours::white)), "###...###...##\n");
}

TEST(QtChartCanvas, LinesAndPixelsOffTheSurfaceAreClipped)
{
    QtChartCanvas canvas(4, 3);
    canvas.setPenColour(colours::white);
    canvas.moveTo(-3000, 1);
    canvas.lineTo(3000, 1);
    canvas.setPixel(-1, 0, colours::white);
    canvas.setPixel(4, 0, colours::white);
    canvas.setPixel(0, 3, colours::white);
    canvas.moveTo(-10, -10);
    canvas.lineTo(-10, 100);
    EXPECT_EQ(Art(canvas.image(), Pixel(colours::white)), "....\n####\n....\n");
}

TEST(QtChartCanvas, EllipseFillsItsBoxWithoutTheRightAndBottomEdge)
{
    for (const int r : {2, 3, 8}) {
        QtChartCanvas canvas(24, 24);
        canvas.setPenColour(kRed);
        canvas.setFillColour(kRed);
        canvas.ellipse(10 - r, 10 - r, 10 + r, 10 + r);
        const Box b = LitPixels(canvas.image());
        EXPECT_EQ(b.left, 10 - r) << r;
        EXPECT_EQ(b.top, 10 - r) << r;
        EXPECT_EQ(b.right, 10 + r - 1) << r;
        EXPECT_EQ(b.bottom, 10 + r - 1) << r;
        EXPECT_EQ(canvas.image().pixel(10, 10), Pixel(kRed)) << r;
        EXPECT_EQ(canvas.image().pixel(9, 9), Pixel(kRed)) << r;
    }
}

TEST(QtChartCanvas, PolygonFillTakesThePixelsWhoseCentresLieInsideByTheEvenOddRule)
{
    QtChartCanvas canvas(8, 6);
    canvas.setPenColour(colours::white);
    canvas.setFillColour(colours::white);
    // A square 1..7 x 0..5 with a hole 3..5 x 1..4 (the pattern the base class gives too).
    canvas.fillPolygons({{{1, 0}, {7, 0}, {7, 5}, {1, 5}}, {{3, 1}, {5, 1}, {5, 4}, {3, 4}}}, kRed);
    EXPECT_EQ(Art(canvas.image(), Pixel(kRed)), ".######.\n.##..##.\n.##..##.\n.##..##.\n.######.\n........\n");
    // The pen and fill in force are the canvas's again afterwards.
    canvas.ellipse(3, 1, 5, 4);
    EXPECT_EQ(canvas.image().pixel(3, 2), Pixel(colours::white));
    EXPECT_EQ(canvas.image().pixel(1, 1), Pixel(kRed));
}

// Edges through a pixel give it the part of the colour the area covers, so a slanted or curved
// outline (the Milky Way's) shows no steps; pixels wholly inside take the colour itself.
TEST(QtChartCanvas, PolygonFillSmoothsTheEdgesThatCutThroughPixels)
{
    struct Case {
        const char* what;
        CanvasRing ring;
        int x, y;
        int lowest, highest; // red channel
    };
    const Case cases[] = {
        {"wholly inside", {{0.5, 0}, {6, 0}, {6, 4}, {0.5, 4}}, 3, 2, 255, 255},
        {"half covered by an upright edge", {{0.5, 0}, {6, 0}, {6, 4}, {0.5, 4}}, 0, 2, 118, 138},
        {"a quarter by two edges", {{0.5, 0.5}, {6, 0.5}, {6, 4}, {0.5, 4}}, 0, 0, 54, 74},
        {"half by a diagonal through its corners", {{0, 0}, {6, 0}, {0, 6}}, 5, 0, 118, 138},
        {"outside", {{0.5, 0}, {6, 0}, {6, 4}, {0.5, 4}}, 7, 2, 0, 0},
    };
    for (const Case& c : cases) {
        QtChartCanvas canvas(8, 6);
        canvas.fillPolygons({c.ring}, kRed);
        const QRgb p = canvas.image().pixel(c.x, c.y);
        EXPECT_GE(qRed(p), c.lowest) << c.what;
        EXPECT_LE(qRed(p), c.highest) << c.what;
        EXPECT_EQ(qGreen(p), 0) << c.what;
        EXPECT_EQ(qAlpha(p), 255) << c.what;
    }
}

TEST(QtChartCanvas, EllipseWithClearFillIsAnOutlineWithoutAntialiasing)
{
    QtChartCanvas canvas(40, 40);
    canvas.setPenColour(colours::white);
    canvas.setFillStyle(FillStyle::Clear);
    canvas.ellipse(5, 5, 35, 35);
    const QImage& image = canvas.image();
    EXPECT_EQ(image.pixel(20, 20), kBlackPixel);
    EXPECT_EQ(image.pixel(5, 20), Pixel(colours::white));
    EXPECT_EQ(image.pixel(34, 20), Pixel(colours::white));
    EXPECT_EQ(image.pixel(35, 20), kBlackPixel);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(p == kBlackPixel || p == Pixel(colours::white)) << x << ", " << y;
        }
}

TEST(QtChartCanvas, TextHasItsTopLeftCornerAtThePoint)
{
    QtChartCanvas canvas(60, 40);
    canvas.setFontColour(colours::white);
    canvas.setFillStyle(FillStyle::Clear);
    canvas.textOut(10, 20, "H");
    const Box b = LitPixels(canvas.image());
    ASSERT_GT(b.count, 0);
    // The cap height of an 11-pixel font starts a little below the top of the text box.
    EXPECT_GE(b.left, 10);
    EXPECT_LE(b.left, 12);
    EXPECT_GE(b.top, 20);
    EXPECT_LE(b.top, 23);
    EXPECT_LE(b.bottom, 20 + 11);
    EXPECT_LE(b.right, 10 + canvas.textWidth("H"));
}

TEST(QtChartCanvas, SolidFillFillsTheTextBoxClearFillLeavesTheBackground)
{
    for (const FillStyle fill : {FillStyle::Solid, FillStyle::Clear}) {
        QtChartCanvas canvas(60, 40);
        canvas.setFillColour(colours::blue);
        canvas.setFillStyle(fill);
        canvas.setFontColour(colours::white);
        canvas.textOut(10, 10, "._");
        const QImage& image = canvas.image();
        const QRgb expected = fill == FillStyle::Solid ? Pixel(colours::blue) : kBlackPixel;
        EXPECT_EQ(image.pixel(10, 10), expected) << "top-left of the box";
        EXPECT_EQ(image.pixel(9, 10), kBlackPixel);
        EXPECT_EQ(image.pixel(10, 9), kBlackPixel);
        EXPECT_EQ(image.pixel(10 + canvas.textWidth("._"), 10), kBlackPixel) << "right of the box";
    }
}

TEST(ChartFonts, PointsBecomePixelsAsOnA96DpiScreen)
{
    struct Case { int points, pixels; };
    for (const Case c : {Case{8, 11}, Case{10, 13}, Case{16, 21}, Case{20, 27}})
        EXPECT_EQ(ChartFontPixelSize(c.points), c.pixels) << c.points;
}

// The text drawn in one font name, as an image.
QImage TextImage(const std::string& fontName, int points, const std::string& utf8)
{
    QtChartCanvas canvas(48, 40);
    canvas.setFontName(fontName);
    canvas.setFontSize(points);
    canvas.setFontColour(colours::white);
    canvas.setFillStyle(FillStyle::Clear);
    canvas.textOut(4, 4, utf8);
    return canvas.image().copy();
}

TEST(ChartFonts, SymbolAndWingdingsDrawTheGlyphsTheyStandFor)
{
    struct Case { const char* font; const char* text; const char* glyph; };
    const Case cases[] = {
        {"Symbol", "a", "\u03B1"},   // alpha
        {"Symbol", "c", "\u03C7"},   // chi
        {"Symbol", "j", "\u03D5"},   // the open phi
        {"Symbol", "q", "\u03B8"},   // theta
        {"Symbol", "v", "\u03D6"},   // the pi symbol
        {"Symbol", "z", "\u03B6"},   // zeta
        {"Wingdings", "^", "\u2648"}, // Aries
        {"Wingdings", "i", "\u2653"}, // Pisces
    };
    const QImage missing = TextImage("Verdana", 16, "\uE000"); // private use: no glyph
    for (const Case& c : cases) {
        const QImage drawn = TextImage(c.font, 16, c.text);
        EXPECT_EQ(drawn, TextImage("Verdana", 16, c.glyph)) << c.font << " " << c.text;
        EXPECT_NE(drawn, TextImage("Verdana", 16, c.text)) << c.font << " " << c.text;
        EXPECT_NE(drawn, missing) << c.font << " " << c.text << ": the built-in font lacks the glyph";
        EXPECT_GT(LitPixels(drawn).count, 0);
    }
    EXPECT_EQ(ChartGlyphText("Symbol", "A1 "), QString("A1 ")) << "only a-z are Greek";
    EXPECT_EQ(ChartGlyphText("Wingdings", "]j"), QString("]j")) << "only 94-105 are signs";
}

TEST(ChartFonts, EveryNameIsDrawnWithTheBuiltInFont)
{
    EXPECT_EQ(ChartFont("Verdana", 8).family(), ChartFontFamily());
    EXPECT_EQ(ChartFont("Symbol", 8).family(), ChartFontFamily());
    EXPECT_EQ(ChartFont("Wingdings", 16).pixelSize(), 21);
    EXPECT_TRUE(ChartFontFamily().startsWith("DejaVu Sans"));
}

TEST(Symbols, BlackIsTransparentAndTheTopLeftCornerIsAtThePoint)
{
    QtChartCanvas canvas(14, 12);
    canvas.setFillColour(kRed);
    canvas.rectangle(-1, -1, 15, 13);
    canvas.drawSymbol(2, 1, Symbol::Nebula); // the nebula diamond, 7 x 7
    canvas.drawSymbol(0, 0, static_cast<Symbol>(4711)); // no such picture: nothing
    EXPECT_EQ(Art(canvas.image(), Pixel(colours::white)),
              "..............\n"
              ".....#........\n"
              "....#.#.......\n"
              "...#...#......\n"
              "..#.....#.....\n"
              "...#...#......\n"
              "....#.#.......\n"
              ".....#........\n"
              "..............\n"
              "..............\n"
              "..............\n"
              "..............\n");
    EXPECT_EQ(canvas.image().pixel(5, 4), Pixel(kRed)) << "inside the diamond the background shows";
}

TEST(QtChartCanvas, HighDpiDrawsEveryChartPixelAsRatioByRatioDevicePixels)
{
    QtChartCanvas canvas(10, 8, 2.0);
    canvas.setPixel(3, 2, colours::white);
    canvas.setPenColour(kRed);
    canvas.moveTo(0, 6);
    canvas.lineTo(3, 6);
    const QImage& image = canvas.image();
    EXPECT_EQ(image.size(), QSize(20, 16));
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 2.0);
    const std::string white = Art(image, Pixel(colours::white));
    EXPECT_EQ(white.substr(21 * 4, 21 * 2), "......##............\n......##............\n");
    EXPECT_EQ(Art(image, Pixel(kRed)).substr(21 * 12, 21 * 2), "######..............\n######..............\n");
}

TEST(QtChartCanvas, AtAnyRatioAFullRowOfChartPixelsCoversItsDeviceRowsWithoutGaps)
{
    for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
        QtChartCanvas canvas(10, 3, ratio);
        for (int x = 0; x < 10; ++x)
            canvas.setPixel(x, 1, colours::white);
        const QImage& image = canvas.image();
        const int top = static_cast<int>(std::floor(ratio)), bottom = static_cast<int>(std::floor(2 * ratio));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y) == Pixel(colours::white), y >= top && y < bottom)
                    << "ratio " << ratio << " at " << x << ", " << y;
    }
}

// At a whole ratio n a chart pixel is exactly its n x n square of device pixels, so lines and
// pixels drawn at ratio n must give the ratio-1 picture scaled up n times, device pixel for
// device pixel: a sweep of solid and dotted lines of every slope and length, many reaching past
// the edges, single pixels on and off the surface, and one-pixel-wide boxes.
TEST(QtChartCanvas, AtAWholeRatioLinesAndPixelsAreTheUnitPictureScaledUp)
{
    constexpr int kW = 37, kH = 23;
    const auto draw = [](QtChartCanvas& c) {
        unsigned seed = 7u;
        const auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
        };
        const Rgb palette[] = {kRed, colours::white, colours::blue, colours::yellow};
        for (int k = 0; k < 400; ++k) {
            c.setPenColour(palette[k % 4]);
            c.setPenStyle(k % 3 == 0 ? PenStyle::Dotted : PenStyle::Solid);
            c.moveTo(next(kW + 30) - 15, next(kH + 30) - 15);
            c.lineTo(next(kW + 30) - 15, next(kH + 30) - 15);
        }
        for (int k = 0; k < 100; ++k)
            c.setPixel(next(kW + 4) - 2, next(kH + 4) - 2, palette[k % 4]);
        c.setPenStyle(PenStyle::Solid);
        c.setFillStyle(FillStyle::Clear);
        c.rectangle(kW - 1, 0, kW + 3, kH); // one pixel wide on the surface
        c.rectangle(2, 3, 9, 11);
    };
    QtChartCanvas unit(kW, kH, 1.0);
    draw(unit);
    const QImage reference = unit.image();
    for (const int n : {2, 3, 4}) {
        QtChartCanvas canvas(kW, kH, n);
        draw(canvas);
        const QImage& image = canvas.image();
        ASSERT_EQ(image.size(), QSize(kW * n, kH * n));
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += image.pixel(x, y) != reference.pixel(x / n, y / n);
        EXPECT_EQ(differing, 0) << "ratio " << n;
    }
}

TEST(QtChartCanvas, HighDpiTextAndDiscsUseTheFullResolution)
{
    QtChartCanvas normal(40, 30);
    QtChartCanvas sharp(40, 30, 2.0);
    for (QtChartCanvas* c : {&normal, &sharp}) {
        c->setFontColour(colours::white);
        c->setFillStyle(FillStyle::Clear);
        c->textOut(5, 5, "e");
        c->setPenColour(kRed);
        c->setFillColour(kRed);
        c->ellipse(20, 10, 36, 26);
    }
    EXPECT_EQ(normal.textWidth("e"), sharp.textWidth("e")) << "chart coordinates stay logical";
    const Box text1 = LitPixels(normal.image().copy(0, 0, 20, 30));
    const Box text2 = LitPixels(sharp.image().copy(0, 0, 40, 60));
    EXPECT_NEAR(text2.top, 2 * text1.top, 2);
    EXPECT_NEAR(text2.bottom - text2.top, 2 * (text1.bottom - text1.top), 3);
    EXPECT_GT(text2.count, 3 * text1.count) << "the glyph is drawn with four times the pixels";
    // The disc keeps to the device pixels of its chart box [20, 36) x [10, 26).
    const Box disc = LitPixels(sharp.image().copy(36, 16, 40, 40));
    EXPECT_EQ(disc.left + 36, 40);
    EXPECT_EQ(disc.top + 16, 20);
    EXPECT_EQ(disc.right + 36, 71);
    EXPECT_EQ(disc.bottom + 16, 51);
}

// The fine drawing's disc at a whole device ratio n is the same disc in n times the device
// pixels: its lit box n times as wide and high round n times its centre, the middle in the fill.
TEST(QtChartCanvas, DiscKeepsItsChartSizeAtEveryWholeRatio)
{
    QtChartCanvas unit(40, 40);
    unit.fillDisc(20.5, 20.5, 6.0, colours::white, colours::black);
    const Box one = LitPixels(unit.image());
    for (const int n : {2, 3}) {
        QtChartCanvas canvas(40, 40, n);
        canvas.fillDisc(20.5, 20.5, 6.0, colours::white, colours::black);
        const QImage& image = canvas.image();
        const Box box = LitPixels(image);
        EXPECT_NEAR(box.right - box.left + 1, n * (one.right - one.left + 1), n) << "ratio " << n;
        EXPECT_NEAR(box.bottom - box.top + 1, n * (one.bottom - one.top + 1), n) << "ratio " << n;
        EXPECT_NEAR(0.5 * (box.left + box.right + 1), 20.5 * n, 0.5) << "ratio " << n;
        EXPECT_EQ(image.pixel(20 * n, 20 * n), qRgb(255, 255, 255)) << "ratio " << n;
    }
}

// A smoothed line at a whole ratio n lights the n x n device squares of the chart pixels it runs
// through: a level line exactly the rows and columns of its chart pixels, a dotted one three
// chart pixels of every six; a slanting one keeps to the band of the same line at ratio 1.
TEST(QtChartCanvas, SmoothLinesAtAWholeRatioKeepToTheirChartPixels)
{
    for (const int n : {2, 3}) {
        for (const bool dotted : {false, true}) {
            QtChartCanvas canvas(30, 20, n);
            canvas.setSmoothLines(true);
            canvas.setPenColour(colours::white);
            canvas.setPenStyle(dotted ? PenStyle::Dotted : PenStyle::Solid);
            canvas.moveTo(2, 5);
            canvas.lineTo(20, 5);
            const QImage& image = canvas.image();
            const Box box = LitPixels(image);
            EXPECT_EQ(box.left, 2 * n);
            EXPECT_EQ(box.top, 5 * n);
            EXPECT_EQ(box.bottom, 6 * n - 1);
            EXPECT_EQ(box.right, 21 * n - 1) << "ratio " << n;
            // Solid: 19 chart pixels; dotted: steps 0-2, 6-8, 12-14 and 18 of the 19 (x 2-4, 8-10,
            // 14-16, 20).
            EXPECT_EQ(box.count, (dotted ? 10 : 19) * n * n) << "ratio " << n;
            EXPECT_EQ(image.pixel(2 * n, 5 * n), qRgb(255, 255, 255));
        }
        QtChartCanvas unit(30, 20), scaled(30, 20, n);
        for (QtChartCanvas* c : {&unit, &scaled}) {
            c->setSmoothLines(true);
            c->setPenColour(colours::white);
            c->moveTo(1, 2);
            c->lineTo(27, 15);
        }
        const Box one = LitPixels(unit.image()), many = LitPixels(scaled.image());
        EXPECT_NEAR(many.left, n * one.left, n);
        EXPECT_NEAR(many.right + 1, n * (one.right + 1), n);
        EXPECT_NEAR(many.top, n * one.top, n);
        EXPECT_NEAR(many.bottom + 1, n * (one.bottom + 1), n);
    }
}

TEST(QtChartCanvas, DrawingAfterTakingTheImageLeavesTheTakenCopyAlone)
{
    QtChartCanvas canvas(4, 4);
    const QImage first = canvas.image();
    canvas.setPixel(1, 1, colours::white);
    EXPECT_EQ(first.pixel(1, 1), kBlackPixel);
    EXPECT_EQ(canvas.image().pixel(1, 1), Pixel(colours::white));
}

TEST(QtChartCanvas, ZeroSizedSurfaceDrawsNothing)
{
    QtChartCanvas canvas(0, 0);
    canvas.rectangle(-1, -1, 1, 1);
    canvas.ellipse(0, 0, 5, 5);
    canvas.textOut(0, 0, "x");
    canvas.setPixel(0, 0, colours::white);
    canvas.drawSymbol(0, 0, Symbol::OpenCluster);
    EXPECT_TRUE(canvas.image().isNull());
}

} // namespace

// A disc on the image surface is smooth: the centre in the fill colour, a dark ring outside it,
// edge pixels between, and the drawing state untouched.
TEST(QtChartCanvas, DiscIsSmoothWithADarkRing)
{
    QtChartCanvas canvas(40, 40);
    canvas.setPenColour(colours::red);
    canvas.fillDisc(20.5, 20.5, 6.0, colours::white, colours::black);
    const QImage image = canvas.image();
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(20, 10), qRgb(0, 0, 0)); // beyond disc and ring
    // Along the row through the centre the brightness falls from white to black over the edge,
    // with at least one pixel in between.
    bool between = false;
    for (int x = 24; x <= 28; ++x) {
        const int g = qGray(image.pixel(x, 20));
        between = between || (g > 0 && g < 255);
    }
    EXPECT_TRUE(between);
    EXPECT_EQ(canvas.state().penColour, colours::red);
}

// A smoothed line sets pixels between the pen's colour and the background beside its course; the
// plain line sets only whole pixels of the pen's colour.
TEST(QtChartCanvas, SmoothLinesHaveSoftEdges)
{
    for (const bool smooth : {false, true}) {
        QtChartCanvas canvas(40, 40);
        canvas.setPenColour(colours::white);
        canvas.setSmoothLines(smooth);
        canvas.moveTo(2, 3);
        canvas.lineTo(37, 20);
        const QImage image = canvas.image();
        bool between = false, lit = false;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const int g = qGray(image.pixel(x, y));
                between = between || (g > 0 && g < 255);
                lit = lit || g > 0;
            }
        EXPECT_TRUE(lit) << smooth;
        EXPECT_EQ(between, smooth);
    }
}
