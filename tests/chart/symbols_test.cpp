// The symbol pictures as pixel patterns: read from their text art through the palette, their
// sizes and looks, and how a surface draws a pattern when it has no way of its own.
#include "chart/symbols.h"

#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

TEST(Symbols, ArtIsRectangularAndUsesOnlyThePalette)
{
    for (const SymbolArt& art : SymbolArtTable()) {
        ASSERT_FALSE(art.rows.empty()) << static_cast<int>(art.symbol);
        const std::size_t width = std::strlen(art.rows[0]);
        for (const char* row : art.rows) {
            EXPECT_EQ(std::strlen(row), width) << static_cast<int>(art.symbol);
            for (const char* p = row; *p; ++p) {
                unsigned argb = 0;
                EXPECT_TRUE(SymbolPaletteColour(*p, argb)) << static_cast<int>(art.symbol) << ": '" << *p << "'";
            }
        }
    }
}

TEST(Symbols, PaletteGivesOpaqueColoursAndBlackIsTransparent)
{
    struct Case {
        char key;
        std::uint32_t argb;
    };
    const Case cases[] = {
        {'.', 0x00000000u}, {'W', 0xFFFFFFFFu}, {'Y', 0xFFFFFF00u}, {'s', 0xFFC0C0C0u},
        {'G', 0xFF808080u}, {'R', 0xFFFF0000u}, {'t', 0xFF008080u}, {'o', 0xFF808000u},
    };
    for (const Case& c : cases) {
        unsigned argb = 1;
        EXPECT_TRUE(SymbolPaletteColour(c.key, argb)) << c.key;
        EXPECT_EQ(argb, c.argb) << c.key;
    }
    unsigned argb = 0;
    EXPECT_FALSE(SymbolPaletteColour('x', argb));
}

TEST(Symbols, PatternIsTheArtPixelByPixel)
{
    for (const SymbolArt& art : SymbolArtTable()) {
        const PixelPattern* pattern = SymbolPattern(art.symbol);
        ASSERT_NE(pattern, nullptr) << static_cast<int>(art.symbol);
        ASSERT_EQ(pattern->height, static_cast<int>(art.rows.size())) << static_cast<int>(art.symbol);
        ASSERT_EQ(pattern->width, static_cast<int>(std::strlen(art.rows[0]))) << static_cast<int>(art.symbol);
        ASSERT_EQ(pattern->pixels.size(), static_cast<std::size_t>(pattern->width * pattern->height));
        for (int y = 0; y < pattern->height; ++y)
            for (int x = 0; x < pattern->width; ++x) {
                unsigned argb = 0;
                SymbolPaletteColour(art.rows[static_cast<std::size_t>(y)][x], argb);
                EXPECT_EQ(pattern->at(x, y), argb) << static_cast<int>(art.symbol) << " at " << x << "," << y;
            }
    }
    EXPECT_EQ(SymbolArtTable().size(), kSymbolCount) << "a picture for every symbol";
    EXPECT_EQ(SymbolPattern(static_cast<Symbol>(4711)), nullptr);
}

TEST(Symbols, GalaxyIsYellow)
{
    const PixelPattern* galaxy = SymbolPattern(Symbol::Galaxy);
    ASSERT_NE(galaxy, nullptr);
    ASSERT_EQ(galaxy->width, 11);
    ASSERT_EQ(galaxy->height, 4);
    EXPECT_EQ(galaxy->at(0, 0), 0xFFFFFF00u);
    EXPECT_EQ(galaxy->at(1, 0) >> 24, 0u);
}

// The white pixels of the columns [fromX, toX).
int WhitePixels(const PixelPattern& pattern, int fromX, int toX)
{
    int n = 0;
    for (int y = 0; y < pattern.height; ++y)
        for (int x = fromX; x < toX; ++x)
            n += pattern.at(x, y) == kWhite;
    return n;
}

TEST(BodyPictures, SizesAndLooks)
{
    struct Size {
        Symbol symbol;
        int width, height;
    };
    const Size sizes[] = {{Symbol::Sun, 17, 17}, {Symbol::SmallPlanet, 8, 8}, {Symbol::Venus, 8, 8}, {Symbol::Mars, 8, 8}, {Symbol::Jupiter, 8, 8},
                          {Symbol::Saturn, 18, 8},  {Symbol::Uranus, 8, 8}, {Symbol::Neptune, 8, 8}};
    for (const Size& s : sizes) {
        const PixelPattern* p = SymbolPattern(s.symbol);
        ASSERT_NE(p, nullptr) << static_cast<int>(s.symbol);
        EXPECT_EQ(p->width, s.width) << static_cast<int>(s.symbol);
        EXPECT_EQ(p->height, s.height) << static_cast<int>(s.symbol);
    }

    const PixelPattern& sun = *SymbolPattern(Symbol::Sun);
    EXPECT_EQ(sun.at(8, 8), 0xFFC0C0C0u) << "a light grey core";
    const int rays[][2] = {{8, 0}, {16, 8}, {2, 2}, {14, 14}};
    for (const auto& ray : rays)
        EXPECT_EQ(sun.at(ray[0], ray[1]), 0xFFFFFF00u) << "a yellow ray at " << ray[0] << "," << ray[1];
    EXPECT_EQ(sun.at(0, 0) >> 24, 0u);

    // The Moon: new is an outline, full is a disc; lit on the right while waxing (1 to 3), on
    // the left while waning (5 to 7), the lit part growing towards full and shrinking after.
    std::vector<int> lit;
    for (int k = 0; k < 8; ++k) {
        const PixelPattern* moon = SymbolPattern(MoonPhaseSymbol(k));
        ASSERT_NE(moon, nullptr) << k;
        ASSERT_EQ(moon->width, 15) << k;
        ASSERT_EQ(moon->height, 15) << k;
        const int left = WhitePixels(*moon, 0, 7), right = WhitePixels(*moon, 8, 15);
        if (k >= 1 && k <= 3) {
            EXPECT_GT(right, left) << k;
        } else if (k >= 5) {
            EXPECT_GT(left, right) << k;
        } else {
            EXPECT_EQ(left, right) << k;
        }
        lit.push_back(left + right);
        EXPECT_EQ(moon->at(7, 0), kWhite) << "the outline, phase " << k;
    }
    EXPECT_EQ(SymbolPattern(Symbol::NewMoon)->at(7, 7) >> 24, 0u) << "the new Moon lets the sky through";
    EXPECT_EQ(SymbolPattern(Symbol::FullMoon)->at(7, 7), kWhite);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_GT(lit[static_cast<std::size_t>(k)], lit[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_EQ(lit[static_cast<std::size_t>(k)], lit[static_cast<std::size_t>((8 - k) % 8)]) << "mirror of " << k;
    }
}

TEST(Symbols, SurfaceWithoutItsOwnWaySetsEveryOpaquePixelInItsColour)
{
    // 3 x 2: red, clear, white / clear, clear, grey.
    const PixelPattern pattern{3, 2, {0xFFFF0000u, 0u, 0xFFFFFFFFu, 0u, 0u, 0xFF808080u}};
    RecordingCanvas canvas(20, 20);
    canvas.ChartCanvas::drawPattern(4, 7, pattern);
    const std::vector<CanvasCall> calls = canvas.drawingCalls();
    ASSERT_EQ(calls.size(), 3u);
    struct Expected {
        int x, y;
        Rgb colour;
    };
    const Expected expected[] = {{4, 7, colours::red}, {6, 7, colours::white}, {6, 8, colours::grey}};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].op, CanvasOp::SetPixel) << i;
        EXPECT_EQ(calls[i].x1, expected[i].x) << i;
        EXPECT_EQ(calls[i].y1, expected[i].y) << i;
        EXPECT_TRUE(calls[i].colour == expected[i].colour) << i;
    }
}

TEST(Symbols, SymbolByNumberDrawsItsPatternAtThePoint)
{
    // A surface that keeps the base class's drawSymbol and sees which pattern arrives where.
    struct PatternWatcher final : ChartCanvas {
        int width() const override { return 100; }
        int height() const override { return 100; }
        void rectangle(int, int, int, int) override {}
        void ellipse(int, int, int, int) override {}
        void setPixel(int, int, Rgb) override {}
        void textOut(int, int, const std::string&) override {}
        int textWidth(const std::string&) override { return 0; }
        void drawPattern(int x, int y, const PixelPattern& pattern) override { seen.push_back({x, y, &pattern}); }
        void drawLine(int, int, int, int) override {}
        struct Seen {
            int x, y;
            const PixelPattern* pattern;
        };
        std::vector<Seen> seen;
    } canvas;
    canvas.drawSymbol(3, 5, Symbol::Nebula);
    canvas.drawSymbol(0, 0, static_cast<Symbol>(4711)); // no such picture: nothing
    ASSERT_EQ(canvas.seen.size(), 1u);
    EXPECT_EQ(canvas.seen[0].x, 3);
    EXPECT_EQ(canvas.seen[0].y, 5);
    EXPECT_EQ(canvas.seen[0].pattern, SymbolPattern(Symbol::Nebula));
}

} // namespace
