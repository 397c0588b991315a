// The QImage surface's shortcuts, each against the slow way it replaces: lines clipped to the
// surface set the pixels of the whole line, dotted ones in the same phase; discs copied from a
// stored shape and symbols copied pixel by pixel are what QPainter draws; an outline round the
// whole surface is skipped; a surface kept from paint to paint shows what a fresh one shows.

#include "chart/qt_chart_canvas.h"

#include "chart/chart_fonts.h"
#include "chart/painter.h"
#include "chart/symbols.h"
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr QRgb kBlackPixel = 0xFF000000u;

// The pixels of the whole line from (x1, y1) towards (x2, y2), end pixel left out, as the
// plain all-octant integer walk sets them (every pixel of a dotted line's step i with
// i mod 6 < 3), kept where they fall on a width x height surface.
std::set<std::pair<int, int>> WalkedPixels(int x1, int y1, int x2, int y2, bool dotted, int width, int height)
{
    std::set<std::pair<int, int>> out;
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int x = x1, y = y1, err = dx - dy;
    for (int i = 0; i < std::max(dx, dy); ++i) {
        if ((!dotted || i % 6 < 3) && x >= 0 && y >= 0 && x < width && y < height)
            out.insert({x, y});
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
    return out;
}

std::set<std::pair<int, int>> LitPixels(const QImage& image)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kBlackPixel)
                out.insert({x, y});
    return out;
}

TEST(QtSurfaceShortcuts, ClippedLinesSetThePixelsOfTheWholeLine)
{
    std::mt19937 random(7);
    const auto coordinate = [&](int far) { return std::uniform_int_distribution<int>(-far, far)(random); };
    const int width = 37, height = 23;
    int crossing = 0;
    for (int i = 0; i < 2040; ++i) {
        const int far = i < 1000 ? 60 : (i < 2000 ? 3000 : 1000000); // the last few as far as a pixel goes
        const int x1 = coordinate(far) + width / 2, y1 = coordinate(far) + height / 2;
        // Many lines aimed through the surface, so that most cross it.
        const int x2 = i % 2 ? coordinate(far) + width / 2 : 2 * (width / 2) - x1 + coordinate(8);
        const int y2 = i % 2 ? coordinate(far) + height / 2 : 2 * (height / 2) - y1 + coordinate(8);
        const bool dotted = i % 3 == 0;
        QtChartCanvas canvas(width, height);
        canvas.setPenColour(colours::white);
        canvas.setPenStyle(dotted ? PenStyle::Dotted : PenStyle::Solid);
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
        const auto expected = WalkedPixels(x1, y1, x2, y2, dotted, width, height);
        crossing += !expected.empty();
        ASSERT_EQ(LitPixels(canvas.image()), expected)
            << (dotted ? "dotted " : "") << "line " << x1 << "," << y1 << " - " << x2 << "," << y2;
    }
    EXPECT_GT(crossing, 1000);
}

TEST(QtSurfaceShortcuts, LineFromFarOutsideKeepsItsDottedPhase)
{
    // 1000003 steps from x = -1000000: the surface's first pixel is step 1000000, 1000000 mod 6 = 4.
    QtChartCanvas canvas(12, 1);
    canvas.setPenColour(colours::white);
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.moveTo(-1000000, 0);
    canvas.lineTo(12, 0);
    std::string row;
    for (int x = 0; x < 12; ++x)
        row += canvas.image().pixel(x, 0) == kBlackPixel ? '.' : '#';
    EXPECT_EQ(row, "..###...###.");
}

TEST(QtSurfaceShortcuts, DiscsAreWhatQPainterDraws)
{
    const Rgb colour{255, 127, 0};
    for (const int r : {2, 3, 4, 7, 10}) {
        for (const auto& [cx, cy] : std::vector<std::pair<int, int>>{{20, 20}, {1, 1}, {38, 30}, {-1, 15}, {20, 32}}) {
            QtChartCanvas canvas(40, 32);
            canvas.setPenColour(colour);
            canvas.setFillColour(colour);
            canvas.ellipse(cx - r, cy - r, cx + r, cy + r);

            QImage expected(40, 32, QImage::Format_ARGB32_Premultiplied);
            expected.fill(kBlackPixel);
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QColor(colour.r, colour.g, colour.b));
            p.setBrush(QColor(colour.r, colour.g, colour.b));
            p.drawEllipse(QRect(cx - r, cy - r, 2 * r - 1, 2 * r - 1));
            p.end();
            ASSERT_EQ(canvas.image(), expected) << "r " << r << " at " << cx << ", " << cy;
        }
    }
}

// The horizon circle of the start view lies wholly outside a 986 x 694 surface: skipping it
// gives the pixels QPainter would have given, none.
TEST(QtSurfaceShortcuts, OutlineRoundTheWholeSurfaceLeavesItBlack)
{
    struct Case { int x1, y1, x2, y2; };
    for (const Case c : {Case{-374, -520, 1360, 1214}, Case{-30, -150, 1016, 844}, Case{-8, -8, 994, 702}}) {
        QtChartCanvas canvas(986, 694);
        canvas.setPenColour(colours::white);
        canvas.setFillStyle(FillStyle::Clear);
        canvas.ellipse(c.x1, c.y1, c.x2, c.y2);

        // The same outline on a surface large enough to hold it, cut to the chart's part.
        const int margin = 600;
        QtChartCanvas large(986 + 2 * margin, 694 + 2 * margin);
        large.setPenColour(colours::white);
        large.setFillStyle(FillStyle::Clear);
        large.ellipse(c.x1 + margin, c.y1 + margin, c.x2 + margin, c.y2 + margin);
        const QImage cut = large.image().copy(margin, margin, 986, 694);
        EXPECT_EQ(canvas.image(), cut) << c.x1 << ", " << c.y1;
        EXPECT_GT(LitPixels(large.image()).size(), 1000u) << "the outline itself is drawn";
    }
}

// Each symbol pixel for pixel: the rows top to bottom, the columns set in each row.
TEST(QtSurfaceShortcuts, DeepSkySymbolsPixelForPixel)
{
    struct Picture { Symbol symbol; int width, height; QRgb colour; std::vector<std::vector<int>> rows; };
    const QRgb white = qRgb(255, 255, 255), yellow = qRgb(255, 255, 0);
    const Picture symbols[] = {
        {Symbol::Galaxy, 11, 4, yellow, {{0, 4, 5, 6, 7, 8, 9}, {0, 3, 4, 5, 6, 10}, {0, 3, 4, 5, 6, 10}, {1, 2, 3, 4, 5, 6, 9, 10}}},
        {Symbol::GlobularCluster, 9, 9, white, {{3, 5}, {1, 7}, {}, {0, 4, 8}, {3, 4, 5}, {0, 4, 8}, {}, {1, 7}, {3, 5}}},
        {Symbol::Nebula, 7, 7, white, {{3}, {2, 4}, {1, 5}, {0, 6}, {1, 5}, {2, 4}, {3}}},
        {Symbol::OpenCluster, 9, 9, white, {{3, 5}, {1, 7}, {}, {0, 8}, {}, {0, 8}, {}, {1, 7}, {3, 5}}},
    };
    for (const Picture& s : symbols) {
        // Drawn onto red at (5, 6): the pattern in its colour, red everywhere else.
        QtChartCanvas canvas(24, 24);
        canvas.setFillColour(colours::red);
        canvas.rectangle(-1, -1, 25, 25);
        canvas.drawSymbol(5, 6, s.symbol);
        QtChartCanvas sharp(24, 24, 2.0); // and through QPainter at a ratio of 2
        sharp.setFillColour(colours::red);
        sharp.rectangle(-1, -1, 25, 25);
        sharp.drawSymbol(5, 6, s.symbol);
        const PixelPattern* pattern = SymbolPattern(s.symbol);
        ASSERT_NE(pattern, nullptr) << static_cast<int>(s.symbol);
        EXPECT_EQ(pattern->width, s.width) << static_cast<int>(s.symbol);
        EXPECT_EQ(pattern->height, s.height) << static_cast<int>(s.symbol);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const int sx = x - 5, sy = y - 6;
                bool set = false;
                if (sx >= 0 && sy >= 0 && sx < s.width && sy < s.height)
                    for (int column : s.rows[static_cast<std::size_t>(sy)])
                        set = set || column == sx;
                const QRgb expected = set ? s.colour : qRgb(255, 0, 0);
                ASSERT_EQ(canvas.image().pixel(x, y), expected) << static_cast<int>(s.symbol) << " at " << sx << ", " << sy;
                ASSERT_EQ(sharp.image().pixel(2 * x + 1, 2 * y + 1), expected) << static_cast<int>(s.symbol) << " at ratio 2";
            }
    }
}

// Text drawn from glyphs shaped once is what QPainter::drawText draws, at every font name, size
// and ratio, the first time and again from the store.
TEST(QtSurfaceShortcuts, StoredTextIsWhatDrawTextDraws)
{
    const char* texts[] = {"Beteigeuze", "Canis Minor", "Schütze", "M 45", "a<b>&c", "^", "e", "Wassermann ist lang"};
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        for (const char* font : {"Verdana", "Symbol", "Wingdings"}) {
            for (const int points : {8, 10, 16, 20}) {
                QtChartCanvas canvas(240, 40, ratio);
                canvas.setFontName(font);
                canvas.setFontSize(points);
                canvas.setFontColour(colours::yellow);
                canvas.setFillStyle(FillStyle::Clear);
                for (const char* text : texts) {
                    const QFont qfont = ChartFont(font, points);
                    for (int pass = 0; pass < 2; ++pass) {
                        canvas.setFillColour(colours::black); // black again
                        canvas.setPenColour(colours::black);
                        canvas.rectangle(-1, -1, 241, 41);
                        canvas.setFillStyle(FillStyle::Clear);
                        canvas.textOut(7, 9, text);
                        QImage expected(canvas.image().size(), QImage::Format_ARGB32_Premultiplied);
                        expected.setDevicePixelRatio(ratio);
                        expected.fill(kBlackPixel);
                        QPainter p(&expected);
                        p.setRenderHint(QPainter::TextAntialiasing, true);
                        p.setFont(qfont);
                        p.setPen(QColor(255, 255, 0));
                        p.drawText(QPoint(7, 9 + QFontMetrics(qfont).ascent()), ChartGlyphText(font, text));
                        p.end();
                        ASSERT_TRUE(canvas.image() == expected)
                            << font << " " << points << " pt at ratio " << ratio << ": " << text << " pass " << pass;
                    }
                }
            }
        }
    }
}

SceneFixture RealSky()
{
    SceneFixture f;
    LoadStartupCatalogues(f.catalogues);
    BuildStarTable(f.catalogues.starPositionText, f.stars);
    return f;
}

void EveryLayerOn(ChartState& s)
{
    s.showBoundaries = s.showConstellationLines = s.showEcliptic = s.showZodiac = true;
    s.showGrid = s.showEquinox = true;
    s.constellationNameMode = 2;
    s.objectClassShown[IndexOf(ObjectClass::DeepSky)] = s.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)] = true;
    s.starLabelMode = 1;
}

// Paint after paint into one kept surface, with texts shaped once and stored, gives the images
// a fresh surface gives, whatever the previous paint left; at ratio 1 and 2, and at a change of size.
TEST(QtSurfaceShortcuts, KeptSurfaceShowsWhatAFreshSurfaceShows)
{
    SceneFixture f = RealSky();
    struct Paint { double ra, dec, zoom; bool layers; int width, height; qreal ratio; };
    const Paint paints[] = {
        {84, -2, 1.25, true, 400, 300, 1.0},  {84, -2, 1.25, false, 400, 300, 1.0}, {0, 0, 0.5, true, 400, 300, 1.0},
        {250, 40, 3.0, true, 400, 300, 1.0},  {250, 40, 3.0, true, 301, 199, 1.0},  {84, -2, 1.25, true, 200, 150, 2.0},
        {84, -2, 1.25, true, 200, 150, 2.0},  {10, 80, 1.25, true, 200, 150, 1.0},
    };
    QtChartCanvas kept(0, 0);
    for (const Paint& p : paints) {
        f.state = ChartState{};
        if (p.layers)
            EveryLayerOn(f.state);
        f.state.centreRa = p.ra;
        f.state.centreDec = p.dec;
        f.state.zoom = p.zoom;
        const QImage fresh = PaintChartImage(f.scene(), p.width, p.height, p.ratio);
        const QImage& reused = PaintChartImage(kept, f.scene(), p.width, p.height, p.ratio);
        ASSERT_EQ(reused.size(), fresh.size());
        EXPECT_DOUBLE_EQ(reused.devicePixelRatio(), p.ratio);
        EXPECT_TRUE(reused == fresh) << p.ra << " " << p.dec << " " << p.width << " ratio " << p.ratio;
    }
}

TEST(QtSurfaceShortcuts, RestartedSurfaceIsFreshAndACopyHeldKeepsItsPicture)
{
    QtChartCanvas canvas(6, 4);
    canvas.setPenColour(colours::red);
    canvas.setFontSize(20);
    canvas.setPixel(1, 1, colours::white);
    const QImage held = canvas.image(); // a copy still held when the next paint starts
    const uchar* firstMemory = held.constBits();
    canvas.restart(6, 4);
    EXPECT_EQ(canvas.state().penColour, colours::black);
    EXPECT_EQ(canvas.state().fontSize, 8);
    EXPECT_EQ(canvas.state().fillColour, colours::white);
    EXPECT_EQ(LitPixels(canvas.image()).size(), 0u) << "black again";
    EXPECT_EQ(held.pixel(1, 1), qRgb(255, 255, 255)) << "the held copy keeps its pixels";
    EXPECT_NE(canvas.image().constBits(), firstMemory);

    // Without a copy held, the same memory serves the next paint.
    const uchar* memory = canvas.image().constBits();
    canvas.setPixel(2, 2, colours::white);
    canvas.restart(6, 4);
    EXPECT_EQ(canvas.image().constBits(), memory);
    EXPECT_EQ(LitPixels(canvas.image()).size(), 0u);
    canvas.restart(7, 4);
    EXPECT_EQ(canvas.image().size(), QSize(7, 4));
}

} // namespace
