#pragma once
// The chart surface over QPainter: draws into an off-screen QImage
// (Format_ARGB32_Premultiplied). Chart coordinates are logical pixels; with a device pixel
// ratio above 1 the image has width * ratio by height * ratio device pixels and the chart is
// drawn at that full resolution.
//
// Pixels, lines and the filled interior of rectangles are written straight into the image
// (exact pixels, no antialiasing); lines are cut to the surface before they are walked (line_walker.h),
// setting exactly the pixels the whole line would set there. Ellipses, text and symbols go
// through QPainter, ellipse outlines without antialiasing, text from glyphs shaped once per
// text. Two shortcuts give exactly what QPainter would draw in place: a small filled disc of
// one colour is copied from the shape QPainter drew once for its size, and at a ratio of 1 a
// symbol's opaque pixels are copied as they are. Every font name is drawn with the chart's
// font (chart_fonts.h). A fresh surface is black until something is drawn.
//
// One surface may serve paint after paint (restart): it keeps its image memory, its fonts and
// the shaped form of every text it has drawn, so a repaint neither maps and faults in a new
// image nor shapes the same labels again.

#include "chart/chart_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QtChartCanvas final : public ChartCanvas {
public:
    // width and height in chart (logical) pixels; a ratio of 0 or less counts as 1.
    QtChartCanvas(int width, int height, qreal devicePixelRatio = 1.0);
    ~QtChartCanvas() override;
    QtChartCanvas(const QtChartCanvas&) = delete;
    QtChartCanvas& operator=(const QtChartCanvas&) = delete;

    // Makes this a fresh surface of that size and ratio again: the canvas state of a new
    // surface, every pixel black. The image memory is reused when the size and ratio stay and
    // no copy of the last picture is still held; otherwise a new image is made.
    void restart(int width, int height, qreal devicePixelRatio = 1.0);

    int width() const override { return width_; }
    int height() const override { return height_; }
    qreal devicePixelRatio() const { return dpr_; }

    // Finishes what is being drawn and gives the picture; it carries the device pixel ratio.
    // Drawing may go on afterwards (a copy taken before then keeps its own pixels).
    const QImage& image();
    // The same, after `finish` has changed the finished picture in place (night colours, a
    // date stamp): it works on the surface's own pixels, so nothing is copied; the next
    // restart clears them as usual.
    const QImage& image(const std::function<void(QImage&)>& finish);

    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void setPixel(int x, int y, Rgb colour) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    int textHeight() override { return currentFont().metrics.height(); }
    void drawPattern(int x, int y, const PixelPattern& pattern) override;
    void fillDisc(double x, double y, double radius, Rgb fill, Rgb rim) override;
    void fillPolygons(const std::vector<CanvasRing>& rings, Rgb colour) override;
    // The levels filled (smoothed) into a picture of their own, kept with its version, which is
    // laid over the surface: while the version stays, a paint lays the kept picture again.
    void fillPolygonLevels(const std::vector<std::vector<CanvasRing>>& levels, const std::vector<Rgb>& colours,
                           std::uint64_t version) override;

protected:
    void drawLine(int x1, int y1, int x2, int y2) override;

private:
    // A text as the font shows it: its characters, its width and, once drawn, its glyphs.
    struct ShapedText {
        QString glyphs;
        int width = 0;
        bool shaped = false;
        QList<QGlyphRun> runs;
        QPointF origin; // from the text's top-left corner to the glyphs' origin
    };
    struct FontEntry {
        std::string name;
        int points;
        QFont font;
        QFontMetrics metrics;
        std::unordered_map<std::string, ShapedText> texts;
    };

    // Makes the image writable and gives it its black start if nothing has been drawn yet.
    void prepare();
    // The painter over the image, with edges smoothed (antialiasing) or not.
    QPainter& painter(bool smooth = false);
    FontEntry& currentFont();
    ShapedText& shapedText(FontEntry& font, const std::string& text);
    // The pixels of a filled disc of that box size (pen and fill of one colour) relative to the
    // box's top-left corner, as QPainter draws it; ratio 1 only.
    const std::vector<QPoint>& discPixels(int boxWidth, int boxHeight);
    // True when an ellipse outline of that box misses the surface entirely: the surface lies
    // well inside it.
    bool surfaceInsideEllipse(int x1, int y1, int x2, int y2) const;
    // Fills the device pixels of the logical rectangle [x1, x2) x [y1, y2), clipped to the image.
    void fillLogical(int x1, int y1, int x2, int y2, unsigned argb);
    void plot(int x, int y, unsigned argb)
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return;
        if (unitRatio_)
            reinterpret_cast<unsigned*>(bits_ + static_cast<qsizetype>(y) * stride_)[x] = argb;
        else if (wholeRatio_ == 2)
            plotSquare2(x, y, argb);
        else if (wholeRatio_ > 0)
            plotSquare(x, y, argb);
        else
            fillLogical(x, y, x + 1, y + 1, argb);
    }
    // At a whole ratio n a chart pixel is the n x n square of device pixels from (n x, n y),
    // always inside the image (which is exactly n width by n height): what fillLogical fills
    // for it, without its rounding and clipping.
    void plotSquare2(int x, int y, unsigned argb)
    {
        auto* row = reinterpret_cast<unsigned*>(bits_ + static_cast<qsizetype>(2 * y) * stride_) + 2 * x;
        row[0] = row[1] = argb;
        row = reinterpret_cast<unsigned*>(reinterpret_cast<uchar*>(row) + stride_);
        row[0] = row[1] = argb;
    }
    void plotSquare(int x, int y, unsigned argb)
    {
        for (int r = 0; r < wholeRatio_; ++r) {
            auto* row = reinterpret_cast<unsigned*>(bits_ + static_cast<qsizetype>(wholeRatio_ * y + r) * stride_) +
                        wholeRatio_ * x;
            std::fill(row, row + wholeRatio_, argb);
        }
    }
    // Rasterises the line from (x1, y1) towards (x2, y2) without its end pixel in the pen's
    // colour and style.
    void rasterLine(int x1, int y1, int x2, int y2);
    void applyPainterPen(Rgb colour, PenStyle style);
    void applyPainterBrush();

    int width_ = 0;
    int height_ = 0;
    qreal dpr_ = 1.0;
    bool unitRatio_ = true;
    int wholeRatio_ = 1; // the ratio when it is a whole number (up to 16), else 0
    QImage image_;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    bool pristine_ = true; // nothing drawn yet: the image memory is still undefined
    bool writable_ = false;

    std::unique_ptr<QPainter> painter_;
    // What the QPainter currently has, so unchanged settings are not set again.
    bool painterSmooth_ = false;
    bool painterPenValid_ = false;
    Rgb painterPenColour_;
    PenStyle painterPenStyle_ = PenStyle::Solid;
    bool painterBrushValid_ = false;
    bool painterBrushSolid_ = false;
    Rgb painterBrushColour_;

    std::vector<std::unique_ptr<FontEntry>> fonts_;
    FontEntry* lastFont_ = nullptr;
    std::map<std::pair<int, int>, std::vector<QPoint>> discs_;
    // fillPolygonLevels' picture (transparent where no level lies), its version and the box
    // of chart pixels its levels reach.
    QImage keptLevels_;
    std::uint64_t keptLevelsVersion_ = 0;
    QRectF keptLevelsBox_;
};

struct ChartScene;

// The off-screen paint: a fresh surface of width x height chart pixels at the device pixel
// ratio, the whole chart drawn into it by PaintChart, and the finished picture to copy in one piece.
QImage PaintChartImage(const ChartScene& scene, int width, int height, qreal devicePixelRatio = 1.0);

// The same paint into a surface kept from paint to paint (restarted first). The picture stays
// valid until the surface draws again; let go of any copy before the next paint, or that paint
// makes itself a new image.
const QImage& PaintChartImage(QtChartCanvas& surface, const ChartScene& scene, int width, int height,
                              qreal devicePixelRatio = 1.0);

// The same, with `finish` applied to the finished picture on the surface before it is handed
// out (QtChartCanvas::image(finish)): what a copy of the picture changed afterwards would
// show, without the copy.
const QImage& PaintChartImage(QtChartCanvas& surface, const ChartScene& scene, int width, int height,
                              qreal devicePixelRatio, const std::function<void(QImage&)>& finish);
