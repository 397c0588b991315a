#pragma once
// The abstract drawing surface of the chart. The painter and its layers draw only through it,
// so the same code paints into a QImage for the window and into a recorder for the tests.
//
// The drawing state (pen, fill, font, drawing position) lives here in the base class; the
// operations are virtual and draw with the state in force when they are called.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    friend constexpr bool operator!=(Rgb a, Rgb b) { return !(a == b); }
};

// The named colours of the chart.
namespace colours {
constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb red{255, 0, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb yellow{255, 255, 0};
constexpr Rgb lime{0, 255, 0};
constexpr Rgb grey{128, 128, 128};
} // namespace colours

// Orders the corners of a box (x1, y1)-(x2, y2); false when the box covers no pixel.
inline bool NormaliseBox(int& x1, int& y1, int& x2, int& y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    return x2 - x1 >= 1 && y2 - y1 >= 1;
}

// The chart's built-in pictures (their pixels are in symbols.cpp): the four deep-sky kinds, the
// Sun, the planets (Mercury's small grey disc also for Pluto and Ceres) and the Moon's eight
// phases from new round to the waning crescent.
enum class Symbol {
    OpenCluster, Nebula, GlobularCluster, Galaxy,
    Sun, SmallPlanet, Venus, Mars, Jupiter, Saturn, Uranus, Neptune,
    NewMoon, WaxingCrescent, FirstQuarter, WaxingGibbous, FullMoon, WaningGibbous, LastQuarter, WaningCrescent,
};
constexpr std::size_t kSymbolCount = 20;

// A small picture (the chart's symbols): width x height pixels as 0xAARRGGBB, top row first,
// every pixel either opaque or 0 (fully transparent).
struct PixelPattern {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A point of a filled area, in chart pixels (a pixel's centre is at its coordinates + 0.5).
struct CanvasPoint {
    double x = 0.0, y = 0.0;
};
// A closed outline: the last point joins the first.
using CanvasRing = std::vector<CanvasPoint>;

// Where the edge from a to b crosses the horizontal line at height y, for the even-odd rule: an
// edge counts when y lies in [its upper end, its lower end), so a vertex on the line counts once.
inline bool EdgeCrossesRow(const CanvasPoint& a, const CanvasPoint& b, double y, double& x)
{
    if ((a.y <= y) == (b.y <= y))
        return false;
    x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
    return true;
}

enum class PenStyle { Solid, Dotted };
enum class FillStyle { Solid, Clear };

struct CanvasState {
    Rgb penColour = colours::black;
    PenStyle penStyle = PenStyle::Solid;
    Rgb fillColour = colours::white;
    FillStyle fillStyle = FillStyle::Solid;
    std::string fontName = "Verdana";
    int fontSize = 8; // points
    Rgb fontColour = colours::black;
    int posX = 0, posY = 0; // drawing position
    bool smoothLines = false; // lines smoothed at their edges (the fine drawing) where the surface can
};

// The width of the dark ring round a disc (fillDisc), in chart pixels.
constexpr double kDiscRimWidth = 0.8;

// Whether a disc of that centre and radius is one a surface draws: a radius above 0 and not
// beyond any surface, a centre of numbers.
inline bool DiscCanBeDrawn(double x, double y, double radius)
{
    return radius > 0.0 && radius <= 1e4 && std::isfinite(x) && std::isfinite(y);
}

class ChartCanvas {
public:
    virtual ~ChartCanvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    const CanvasState& state() const { return state_; }

    void setPenColour(Rgb c) { state_.penColour = c; }
    void setPenStyle(PenStyle s) { state_.penStyle = s; }
    // Setting the fill colour also makes a clear fill solid again.
    void setFillColour(Rgb c) { state_.fillColour = c; state_.fillStyle = FillStyle::Solid; }
    void setFillStyle(FillStyle s) { state_.fillStyle = s; }
    void setFontName(const std::string& name) { state_.fontName = name; }
    void setFontSize(int points) { state_.fontSize = points; }
    void setFontColour(Rgb c) { state_.fontColour = c; }
    void setSmoothLines(bool smooth) { state_.smoothLines = smooth; }

    // Outline in the pen colour, interior filled unless the fill is clear; right and bottom exclusive.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    // The ellipse inscribed in the box, outline and fill as for the rectangle.
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void moveTo(int x, int y) { state_.posX = x; state_.posY = y; }
    // A line in the pen colour and style from the drawing position to (x, y), end pixel excluded;
    // the drawing position moves to (x, y).
    void lineTo(int x, int y)
    {
        drawLine(state_.posX, state_.posY, x, y);
        state_.posX = x;
        state_.posY = y;
    }
    virtual void setPixel(int x, int y, Rgb colour) = 0;
    // Text with its top-left corner at (x, y); UTF-8. A solid fill fills the text's box.
    virtual void textOut(int x, int y, const std::string& text) = 0;
    virtual int textWidth(const std::string& text) = 0;
    // The height of a line of text in the current font and size, in chart pixels. By default the
    // line of the built-in font (DejaVu Sans: ascent and descent together 1.164 of its pixel
    // size) at 96 pixels per inch, rounded up.
    virtual int textHeight();
    // A built-in picture (symbols.h), top-left at (x, y): its pattern drawn with drawPattern;
    // nothing for a value outside the enumeration.
    virtual void drawSymbol(int x, int y, Symbol symbol);
    // The opaque pixels of the pattern with its top-left corner at (x, y); the transparent ones
    // leave the surface as it was. By default one setPixel per opaque pixel.
    virtual void drawPattern(int x, int y, const PixelPattern& pattern);
    // A disc centred on (x, y) (chart pixels; a pixel's centre is at its coordinates + 0.5) of
    // that radius in `fill`, edged by a thin ring in `rim`, both smoothed at their edges where
    // the surface can; the drawing state stays as it was. By default the pixels whose centres lie
    // within the disc, in `fill`, without ring or smoothing.
    virtual void fillDisc(double x, double y, double radius, Rgb fill, Rgb rim);
    // The area of the rings taken together filled in `colour`, without an outline, by the
    // even-odd rule (a ring that lies within another cuts a hole in it); a ring of fewer than
    // three points adds nothing. The drawing state stays as it was. By default the pixels whose
    // centres lie in the area, in `colour`, row by row.
    virtual void fillPolygons(const std::vector<CanvasRing>& rings, Rgb colour);
    // Areas filled one over the other, level k (when it has rings) in colours[k], as
    // fillPolygons fills each in turn. `version` names these levels: a surface may keep what it
    // made of them and use it again while the version and the surface's size stay the same
    // (version 0 is never kept). By default each level is filled with fillPolygons.
    virtual void fillPolygonLevels(const std::vector<std::vector<CanvasRing>>& levels, const std::vector<Rgb>& colours,
                                   std::uint64_t version);

protected:
    // Draws the line of lineTo; the drawing position is moved by lineTo itself.
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;

    CanvasState state_;
};

// Puts back the pen, the fill and the drawing position a mark drawn over the chart changed
// (what canvas.state() gave before it).
inline void RestorePenFillAndPosition(ChartCanvas& canvas, const CanvasState& kept)
{
    canvas.setPenColour(kept.penColour);
    canvas.setPenStyle(kept.penStyle);
    if (kept.fillStyle == FillStyle::Solid)
        canvas.setFillColour(kept.fillColour);
    canvas.setFillStyle(kept.fillStyle);
    canvas.moveTo(kept.posX, kept.posY);
}
