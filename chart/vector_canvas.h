#pragma once
// The chart surface over a QPainter on any paint device: SVG, PDF, the printer, or an image.
// Lines, outlines, dots and text stay vectors and real text; a pixel symbol becomes one small
// square per pixel, so it stays crisp at any size; dotted lines stay dotted. Single pixels (the
// faint stars' dots) are gathered and written as one path per colour, a stroke along each run
// of neighbouring pixels of a row, before anything else is drawn over them. One chart pixel is
// one unit of the painter's coordinates, so a scaled painter scales the whole chart.
// Everything is clipped to the surface; a text whose box lies wholly outside it is left out.
//
// A colour map turns every colour the layers ask for into the one drawn (the paper form of
// the chart, for instance); by default colours are drawn as they are. Texts may have a map of
// their own (PaperTextColour on paper); without one they take the colour map.

#include "chart/chart_canvas.h"

#include <QFont>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QPainter;

class VectorChartCanvas final : public ChartCanvas {
public:
    using ColourMap = std::function<Rgb(Rgb)>;

    // The painter must be active on its device; width and height in chart pixels.
    VectorChartCanvas(QPainter& painter, int width, int height, ColourMap colourMap = {}, ColourMap textColourMap = {});
    // Writes the pixels gathered; the painter must still be active.
    ~VectorChartCanvas() override;
    VectorChartCanvas(const VectorChartCanvas&) = delete;
    VectorChartCanvas& operator=(const VectorChartCanvas&) = delete;

    // Writes the single pixels gathered so far (every other drawing call does this first).
    void flushPixels();

    int width() const override { return width_; }
    int height() const override { return height_; }

    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void setPixel(int x, int y, Rgb colour) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    int textHeight() override;
    void drawPattern(int x, int y, const PixelPattern& pattern) override;
    void fillDisc(double x, double y, double radius, Rgb fill, Rgb rim) override;
    void fillPolygons(const std::vector<CanvasRing>& rings, Rgb colour) override;

protected:
    void drawLine(int x1, int y1, int x2, int y2) override;

private:
    Rgb mapped(Rgb colour) const { return colourMap_ ? colourMap_(colour) : colour; }
    void usePen(Rgb colour, PenStyle style);
    void useBrush();
    QFont currentFont() const;

    QPainter& painter_;
    int width_;
    int height_;
    ColourMap colourMap_;
    ColourMap textColourMap_;
    // The pixels set since the last drawing of anything else: the colours (as drawn), the colour
    // of each surface pixel (its index + 1; 0 for none; made on the first pixel) and the pixels
    // taken. A pixel set again takes its last colour, as it would drawn at once.
    static constexpr std::size_t kMostPendingColours = 65535;
    std::vector<Rgb> pendingColours_;
    std::vector<std::uint16_t> pendingColourAt_;
    std::vector<std::uint32_t> pendingAt_;
    std::size_t pendingColour_ = 0;
};

// The chart on paper: a white sky with black stars and lines; the colours that mean something
// on their own (the blue boundaries, the red figures, the lime equator, the yellow of the
// ecliptic and of the names, darkened to read on white) are kept.
Rgb PaperColour(Rgb colour);

// A text's colour on paper: its PaperColour, darkened where needed to read on white
// (LabelOnPaper).
Rgb PaperTextColour(Rgb colour);
