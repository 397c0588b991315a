#include "chart/qt_chart_canvas.h"

#include "chart/line_walker.h"
#include "chart/painter.h"
#include "chart/qt_colour.h"
#include "chart/smooth_line.h"

#include <QColor>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr unsigned kBlack = 0xFF000000u;
} // namespace

QtChartCanvas::QtChartCanvas(int width, int height, qreal devicePixelRatio)
{
    restart(width, height, devicePixelRatio);
}

QtChartCanvas::~QtChartCanvas() = default;

void QtChartCanvas::restart(int width, int height, qreal devicePixelRatio)
{
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
    painterPenValid_ = painterBrushValid_ = false;
    writable_ = false;
    bits_ = nullptr;

    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    if (ratio != dpr_) {
        // Glyphs are shaped for the resolution they are drawn at.
        for (auto& font : fonts_)
            font->texts.clear();
    }
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    dpr_ = ratio;
    unitRatio_ = dpr_ == 1.0;
    wholeRatio_ = (dpr_ >= 1.0 && dpr_ <= 16.0 && dpr_ == std::floor(dpr_)) ? static_cast<int>(dpr_) : 0;
    const int deviceWidth = static_cast<int>(std::ceil(width_ * dpr_));
    const int deviceHeight = static_cast<int>(std::ceil(height_ * dpr_));
    if (deviceWidth <= 0 || deviceHeight <= 0) {
        image_ = QImage();
    } else if (image_.isNull() || image_.width() != deviceWidth || image_.height() != deviceHeight ||
               !image_.isDetached()) {
        // A copy of the last picture still held keeps that image; this surface takes a new one.
        image_ = QImage(deviceWidth, deviceHeight, QImage::Format_ARGB32_Premultiplied);
    }
    if (!image_.isNull())
        image_.setDevicePixelRatio(dpr_);
    pristine_ = true; // the first full-surface fill, or else the first drawing, clears it
    state_ = CanvasState{};
}

void QtChartCanvas::prepare()
{
    if (writable_)
        return;
    if (image_.isNull())
        return;
    // bits() detaches from any copy handed out by image(), so drawing never reaches that copy.
    bits_ = image_.bits();
    stride_ = image_.bytesPerLine();
    writable_ = true;
    if (pristine_) {
        image_.fill(kBlack);
        pristine_ = false;
    }
}

const QImage& QtChartCanvas::image()
{
    prepare();
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
    painterPenValid_ = painterBrushValid_ = false;
    writable_ = false;
    bits_ = nullptr;
    return image_;
}

const QImage& QtChartCanvas::image(const std::function<void(QImage&)>& finish)
{
    image();
    // Nothing drawn has been handed out since restart, so the image is this surface's alone
    // and changing it detaches nothing.
    if (finish && !image_.isNull())
        finish(image_);
    return image_;
}

QPainter& QtChartCanvas::painter(bool smooth)
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        painterSmooth_ = false;
        painterPenValid_ = painterBrushValid_ = false;
    }
    if (painterSmooth_ != smooth) {
        painter_->setRenderHint(QPainter::Antialiasing, smooth);
        painterSmooth_ = smooth;
    }
    return *painter_;
}

void QtChartCanvas::applyPainterPen(Rgb colour, PenStyle style)
{
    if (painterPenValid_ && painterPenColour_ == colour && painterPenStyle_ == style)
        return;
    QPen pen(ToQColor(colour));
    pen.setWidth(1);
    if (style == PenStyle::Dotted)
        pen.setDashPattern({qreal(kDotOn), qreal(kDotPeriod - kDotOn)});
    painter_->setPen(pen);
    painterPenValid_ = true;
    painterPenColour_ = colour;
    painterPenStyle_ = style;
}

void QtChartCanvas::applyPainterBrush()
{
    const bool solid = state_.fillStyle == FillStyle::Solid;
    if (painterBrushValid_ && painterBrushSolid_ == solid && (!solid || painterBrushColour_ == state_.fillColour))
        return;
    if (solid)
        painter_->setBrush(ToQColor(state_.fillColour));
    else
        painter_->setBrush(Qt::NoBrush);
    painterBrushValid_ = true;
    painterBrushSolid_ = solid;
    painterBrushColour_ = state_.fillColour;
}

void QtChartCanvas::fillLogical(int x1, int y1, int x2, int y2, unsigned argb)
{
    if (bits_ == nullptr)
        return;
    int dx1, dy1, dx2, dy2;
    if (unitRatio_) {
        dx1 = x1, dy1 = y1, dx2 = x2, dy2 = y2;
    } else {
        dx1 = static_cast<int>(std::floor(x1 * dpr_));
        dy1 = static_cast<int>(std::floor(y1 * dpr_));
        dx2 = static_cast<int>(std::floor(x2 * dpr_));
        dy2 = static_cast<int>(std::floor(y2 * dpr_));
        // At a fractional ratio the last chart column and row also own the device pixels
        // that stick out past width * ratio and height * ratio.
        if (x2 >= width_)
            dx2 = image_.width();
        if (y2 >= height_)
            dy2 = image_.height();
    }
    dx1 = std::max(dx1, 0);
    dy1 = std::max(dy1, 0);
    dx2 = std::min(dx2, image_.width());
    dy2 = std::min(dy2, image_.height());
    if (dx1 >= dx2 || dy1 >= dy2)
        return;
    if (dx1 == 0 && dy1 == 0 && dx2 == image_.width() && dy2 == image_.height()) {
        image_.fill(argb);
        bits_ = image_.bits();
        return;
    }
    for (int y = dy1; y < dy2; ++y) {
        auto* line = reinterpret_cast<unsigned*>(bits_ + static_cast<qsizetype>(y) * stride_);
        std::fill(line + dx1, line + dx2, argb);
    }
}

// The line is cut to the surface before it is walked (line_walker.h); the dotted pattern is
// counted from the line's first pixel, as if the whole line had been walked.
void QtChartCanvas::rasterLine(int x1, int y1, int x2, int y2)
{
    const unsigned argb = OpaqueArgb(state_.penColour);
    if (state_.penStyle == PenStyle::Dotted) {
        WalkLine(x1, y1, x2, y2, width_, height_, [&](int x, int y, long long step) {
            if (step % kDotPeriod < kDotOn)
                plot(x, y, argb);
        });
    } else {
        WalkLine(x1, y1, x2, y2, width_, height_, [&](int x, int y, long long) { plot(x, y, argb); });
    }
}

void QtChartCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    prepare();
    if (bits_ == nullptr)
        return;
    if (!state_.smoothLines) {
        rasterLine(x1, y1, x2, y2);
        return;
    }
    if (wholeRatio_ >= 1) {
        SmoothLineOnPixels(reinterpret_cast<std::uint32_t*>(bits_), stride_ / 4, width_ * wholeRatio_,
                           height_ * wholeRatio_, wholeRatio_, x1, y1, x2, y2, state_.penColour,
                           state_.penStyle == PenStyle::Dotted);
        return;
    }
    // Through the middle of the pixels the plain line would set, one chart pixel wide.
    QPainter& p = painter(true);
    applyPainterPen(state_.penColour, state_.penStyle);
    p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void QtChartCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (!NormaliseBox(x1, y1, x2, y2))
        return;
    // A solid interior that covers the whole surface is the first thing of most paints: it
    // replaces the black start rather than painting over it.
    const bool solid = state_.fillStyle == FillStyle::Solid;
    bool interiorDone = false;
    if (pristine_ && solid && x1 + 1 <= 0 && y1 + 1 <= 0 && x2 - 1 >= width_ && y2 - 1 >= height_ &&
        !image_.isNull()) {
        image_.fill(OpaqueArgb(state_.fillColour));
        pristine_ = false;
        interiorDone = true;
    }
    prepare();
    if (bits_ == nullptr)
        return;
    if (solid && !interiorDone)
        fillLogical(x1 + 1, y1 + 1, x2 - 1, y2 - 1, OpaqueArgb(state_.fillColour));
    // The outline runs round the outermost pixels of the box [x1, x2) x [y1, y2).
    const int r = x2 - 1, b = y2 - 1;
    if (r == x1 || b == y1) {
        fillLogical(x1, y1, x2, y2, OpaqueArgb(state_.penColour)); // a box one pixel wide is all outline
        return;
    }
    rasterLine(x1, y1, r, y1);
    rasterLine(r, y1, r, b);
    rasterLine(r, b, x1, b);
    rasterLine(x1, b, x1, y1);
}

void QtChartCanvas::setPixel(int x, int y, Rgb colour)
{
    prepare();
    if (bits_ != nullptr)
        plot(x, y, OpaqueArgb(colour));
}

void QtChartCanvas::drawPattern(int x, int y, const PixelPattern& pattern)
{
    prepare();
    if (bits_ == nullptr || pattern.width <= 0 || pattern.height <= 0)
        return;
    if (!unitRatio_) {
        // The pattern's pixels (opaque or 0) are valid premultiplied ARGB as they are: the image
        // only looks at them.
        const QImage picture(reinterpret_cast<const uchar*>(pattern.pixels.data()), pattern.width, pattern.height,
                             pattern.width * 4, QImage::Format_ARGB32_Premultiplied);
        painter().drawImage(QPoint(x, y), picture);
        return;
    }
    // Every pixel of a pattern is opaque or fully transparent, so drawing it over the chart
    // comes down to copying its opaque pixels.
    for (int sy = 0; sy < pattern.height; ++sy)
        for (int sx = 0; sx < pattern.width; ++sx) {
            const unsigned argb = pattern.at(sx, sy);
            if ((argb >> 24) != 0)
                plot(x + sx, y + sy, argb);
        }
}

QImage PaintChartImage(const ChartScene& scene, int width, int height, qreal devicePixelRatio)
{
    QtChartCanvas canvas(width, height, devicePixelRatio);
    PaintChart(canvas, scene);
    return canvas.image();
}

const QImage& PaintChartImage(QtChartCanvas& surface, const ChartScene& scene, int width, int height,
                              qreal devicePixelRatio)
{
    surface.restart(width, height, devicePixelRatio);
    PaintChart(surface, scene);
    return surface.image();
}

const QImage& PaintChartImage(QtChartCanvas& surface, const ChartScene& scene, int width, int height,
                              qreal devicePixelRatio, const std::function<void(QImage&)>& finish)
{
    surface.restart(width, height, devicePixelRatio);
    PaintChart(surface, scene);
    return surface.image(finish);
}
