#include "chart/vector_canvas.h"

#include "chart/chart_fonts.h"
#include "chart/label_colour.h"
#include "chart/milky_way_layer.h"
#include "chart/night_colour.h"
#include "chart/qt_colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>

VectorChartCanvas::VectorChartCanvas(QPainter& painter, int width, int height, ColourMap colourMap, ColourMap textColourMap)
    : painter_(painter), width_(std::max(0, width)), height_(std::max(0, height)), colourMap_(std::move(colourMap)),
      textColourMap_(std::move(textColourMap))
{
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setClipRect(QRectF(0, 0, width_, height_));
}

VectorChartCanvas::~VectorChartCanvas()
{
    flushPixels();
}

void VectorChartCanvas::flushPixels()
{
    if (pendingAt_.empty())
        return;
    // In row order, each colour's runs of neighbours in a row, a run as one stroke through the
    // middle of the row.
    std::sort(pendingAt_.begin(), pendingAt_.end());
    const auto width = static_cast<std::uint32_t>(width_);
    struct Run {
        std::uint32_t start = 0, length = 0;
    };
    std::vector<QPainterPath> paths(pendingColours_.size());
    std::vector<Run> runs(pendingColours_.size());
    const auto close = [&](std::size_t colour) {
        Run& run = runs[colour];
        if (run.length == 0)
            return;
        const double x = run.start % width, y = run.start / width + 0.5;
        paths[colour].moveTo(x, y);
        paths[colour].lineTo(x + run.length, y);
        run.length = 0;
    };
    for (const std::uint32_t at : pendingAt_) {
        const std::size_t colour = pendingColourAt_[at] - 1u;
        pendingColourAt_[at] = 0;
        Run& run = runs[colour];
        if (run.length != 0 && run.start + run.length == at && at % width != 0) {
            ++run.length;
            continue;
        }
        close(colour);
        run.start = at;
        run.length = 1;
    }
    for (std::size_t colour = 0; colour < pendingColours_.size(); ++colour) {
        close(colour);
        painter_.setPen(QPen(ToQColor(pendingColours_[colour]), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(paths[colour]);
    }
    pendingAt_.clear();
    pendingColours_.clear();
    pendingColour_ = 0;
}

void VectorChartCanvas::usePen(Rgb colour, PenStyle style)
{
    // One chart pixel wide, square ends; a dotted pen draws 3 pixels and leaves 3 out.
    QPen pen(ToQColor(mapped(colour)), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (style == PenStyle::Dotted)
        pen.setDashPattern({3.0, 3.0});
    painter_.setPen(pen);
}

void VectorChartCanvas::useBrush()
{
    if (state_.fillStyle == FillStyle::Solid)
        painter_.setBrush(ToQColor(mapped(state_.fillColour)));
    else
        painter_.setBrush(Qt::NoBrush);
}

QFont VectorChartCanvas::currentFont() const
{
    return ChartFont(state_.fontName, state_.fontSize);
}

void VectorChartCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    flushPixels();
    if (x1 == x2 && y1 == y2)
        return;
    usePen(state_.penColour, state_.penStyle);
    painter_.setRenderHint(QPainter::Antialiasing, state_.smoothLines);
    // Through the middle of the pixels the raster surface would set.
    painter_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void VectorChartCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    flushPixels();
    if (!NormaliseBox(x1, y1, x2, y2))
        return;
    usePen(state_.penColour, PenStyle::Solid);
    useBrush();
    painter_.drawRect(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
}

void VectorChartCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    flushPixels();
    if (!NormaliseBox(x1, y1, x2, y2))
        return;
    usePen(state_.penColour, state_.penStyle);
    useBrush();
    painter_.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
}

void VectorChartCanvas::fillDisc(double x, double y, double radius, Rgb fill, Rgb rim)
{
    flushPixels();
    if (!DiscCanBeDrawn(x, y, radius))
        return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(QPen(ToQColor(mapped(rim)), kDiscRimWidth));
    painter_.setBrush(ToQColor(mapped(fill)));
    painter_.drawEllipse(QPointF(x, y), radius + 0.5 * kDiscRimWidth, radius + 0.5 * kDiscRimWidth);
    painter_.restore();
}

void VectorChartCanvas::fillPolygons(const std::vector<CanvasRing>& rings, Rgb colour)
{
    flushPixels();
    const QPainterPath path = RingsPath(rings);
    if (path.isEmpty())
        return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(mapped(colour)));
    painter_.drawPath(path);
    painter_.restore();
}

void VectorChartCanvas::setPixel(int x, int y, Rgb colour)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return; // clipped away
    // A surface too large to keep a colour for each of its pixels takes each pixel at once.
    constexpr std::size_t kMostGatheredPixels = std::size_t{1} << 24;
    const std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (pixels > kMostGatheredPixels) {
        painter_.fillRect(QRectF(x, y, 1, 1), ToQColor(mapped(colour)));
        return;
    }
    const Rgb drawn = mapped(colour);
    if (pendingColour_ >= pendingColours_.size() || pendingColours_[pendingColour_] != drawn) {
        pendingColour_ = 0;
        while (pendingColour_ < pendingColours_.size() && pendingColours_[pendingColour_] != drawn)
            ++pendingColour_;
        if (pendingColour_ == pendingColours_.size()) {
            if (pendingColours_.size() == kMostPendingColours) {
                flushPixels();
                pendingColour_ = 0;
            }
            pendingColours_.push_back(drawn);
        }
    }
    if (pendingColourAt_.size() != pixels)
        pendingColourAt_.assign(pixels, 0);
    const auto at = static_cast<std::uint32_t>(y) * static_cast<std::uint32_t>(width_) + static_cast<std::uint32_t>(x);
    if (pendingColourAt_[at] == 0)
        pendingAt_.push_back(at);
    // A pixel set again before anything else is drawn takes its last colour.
    pendingColourAt_[at] = static_cast<std::uint16_t>(pendingColour_ + 1);
}

void VectorChartCanvas::textOut(int x, int y, const std::string& text)
{
    flushPixels();
    if (text.empty())
        return;
    const QFont font = currentFont();
    const QFontMetricsF metrics(font, painter_.device());
    const QString glyphs = ChartGlyphText(state_.fontName, text);
    const QRectF box(x, y, metrics.horizontalAdvance(glyphs), metrics.height());
    // A name wholly outside the surface is not written: the clip would hide it, but a file
    // would still carry it as text.
    if (!box.intersects(QRectF(0, 0, width_, height_)))
        return;
    if (state_.fillStyle == FillStyle::Solid)
        painter_.fillRect(box, ToQColor(mapped(state_.fillColour)));
    painter_.setFont(font);
    painter_.setPen(ToQColor(textColourMap_ ? textColourMap_(state_.fontColour) : mapped(state_.fontColour)));
    painter_.drawText(QPointF(x, y + metrics.ascent()), glyphs);
}

int VectorChartCanvas::textWidth(const std::string& text)
{
    const QFontMetricsF metrics(currentFont(), painter_.device());
    return static_cast<int>(std::lround(metrics.horizontalAdvance(ChartGlyphText(state_.fontName, text))));
}

int VectorChartCanvas::textHeight()
{
    const QFontMetricsF metrics(currentFont(), painter_.device());
    return static_cast<int>(std::ceil(metrics.height()));
}

void VectorChartCanvas::drawPattern(int x, int y, const PixelPattern& pattern)
{
    flushPixels();
    painter_.setPen(Qt::NoPen);
    for (int row = 0; row < pattern.height; ++row) {
        for (int column = 0; column < pattern.width; ++column) {
            const std::uint32_t p = pattern.at(column, row);
            if ((p >> 24) == 0)
                continue;
            const Rgb colour{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                             static_cast<std::uint8_t>(p)};
            painter_.fillRect(QRectF(x + column, y + row, 1, 1), ToQColor(mapped(colour)));
        }
    }
}

Rgb PaperColour(Rgb colour)
{
    bool isMilkyWay = false;
    const Rgb milkyWay = MilkyWayPaperColour(colour, isMilkyWay);
    if (isMilkyWay)
        return milkyWay;
    if (colour == colours::black)
        return colours::white;
    if (colour == colours::white)
        return colours::black;
    if (colour == colours::yellow)
        return {150, 120, 0};
    if (colour == colours::lime)
        return {0, 140, 0};
    if (colour == colours::grey)
        return {110, 110, 110};
    // Pale colours (the light star classes) would vanish on white: they go dark grey.
    if (Luma(colour.r, colour.g, colour.b) > 200)
        return {60, 60, 60};
    return colour;
}

Rgb PaperTextColour(Rgb colour)
{
    return LabelOnPaper(PaperColour(colour));
}
