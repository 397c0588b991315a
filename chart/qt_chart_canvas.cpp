#include "chart/qt_chart_canvas.h"

#include "chart/chart_fonts.h"
#include "chart/painter.h"
#include "chart/symbols.h"

#include <QColor>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr unsigned kBlack = 0xFF000000u;

unsigned Argb(Rgb c)
{
    return 0xFF000000u | (unsigned(c.r) << 16) | (unsigned(c.g) << 8) | unsigned(c.b);
}

QColor ToQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// A dotted pen draws 3 pixels, leaves 3 out, and starts afresh with every line.
constexpr int kDotOn = 3;
constexpr int kDotPeriod = 6;

} // namespace

QtChartCanvas::QtChartCanvas(int width, int height, qreal devicePixelRatio)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      dpr_(devicePixelRatio > 0 ? devicePixelRatio : 1.0), unitRatio_(dpr_ == 1.0)
{
    const int deviceWidth = static_cast<int>(std::ceil(width_ * dpr_));
    const int deviceHeight = static_cast<int>(std::ceil(height_ * dpr_));
    if (deviceWidth > 0 && deviceHeight > 0) {
        image_ = QImage(deviceWidth, deviceHeight, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(dpr_);
    }
}

QtChartCanvas::~QtChartCanvas() = default;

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
    painterFont_ = nullptr;
    writable_ = false;
    bits_ = nullptr;
    return image_;
}

QPainter& QtChartCanvas::painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        painterPenValid_ = painterBrushValid_ = false;
        painterFont_ = nullptr;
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

const QtChartCanvas::FontEntry& QtChartCanvas::currentFont()
{
    if (lastFont_ && lastFont_->points == state_.fontSize && lastFont_->name == state_.fontName)
        return *lastFont_;
    for (const auto& f : fonts_) {
        if (f->points == state_.fontSize && f->name == state_.fontName) {
            lastFont_ = f.get();
            return *lastFont_;
        }
    }
    QFont font = ChartFont(state_.fontName, state_.fontSize);
    QFontMetrics metrics(font);
    fonts_.push_back(std::make_unique<FontEntry>(FontEntry{state_.fontName, state_.fontSize, font, metrics}));
    lastFont_ = fonts_.back().get();
    return *lastFont_;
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

void QtChartCanvas::rasterLine(int x1, int y1, int x2, int y2)
{
    // Nothing of a line whose box lies wholly off the surface can show.
    if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= width_ && x2 >= width_) ||
        (y1 >= height_ && y2 >= height_))
        return;
    const unsigned argb = Argb(state_.penColour);
    const bool dotted = state_.penStyle == PenStyle::Dotted;
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    const int steps = std::max(dx, dy); // pixels drawn: the end pixel is left out
    int x = x1, y = y1;
    int err = dx - dy;
    for (int i = 0; i < steps; ++i) {
        if (!dotted || i % kDotPeriod < kDotOn)
            plot(x, y, argb);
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
}

void QtChartCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    prepare();
    if (bits_ != nullptr)
        rasterLine(x1, y1, x2, y2);
}

namespace {
// Orders the corners of a box; false when the box covers no pixel.
bool normaliseBox(int& x1, int& y1, int& x2, int& y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    return x2 - x1 >= 1 && y2 - y1 >= 1;
}
} // namespace

void QtChartCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (!normaliseBox(x1, y1, x2, y2))
        return;
    // A solid interior that covers the whole surface is the first thing of most paints: it
    // replaces the black start rather than painting over it.
    const bool solid = state_.fillStyle == FillStyle::Solid;
    bool interiorDone = false;
    if (pristine_ && solid && x1 + 1 <= 0 && y1 + 1 <= 0 && x2 - 1 >= width_ && y2 - 1 >= height_ &&
        !image_.isNull()) {
        image_.fill(Argb(state_.fillColour));
        pristine_ = false;
        interiorDone = true;
    }
    prepare();
    if (bits_ == nullptr)
        return;
    if (solid && !interiorDone)
        fillLogical(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Argb(state_.fillColour));
    // The outline runs round the outermost pixels of the box [x1, x2) x [y1, y2).
    const int r = x2 - 1, b = y2 - 1;
    if (r == x1 || b == y1) {
        fillLogical(x1, y1, x2, y2, Argb(state_.penColour)); // a box one pixel wide is all outline
        return;
    }
    rasterLine(x1, y1, r, y1);
    rasterLine(r, y1, r, b);
    rasterLine(r, b, x1, b);
    rasterLine(x1, b, x1, y1);
}

void QtChartCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (!normaliseBox(x1, y1, x2, y2))
        return;
    prepare();
    if (bits_ == nullptr)
        return;
    QPainter& p = painter();
    applyPainterPen(state_.penColour, state_.penStyle);
    applyPainterBrush();
    // Without antialiasing QPainter's outline of a w x h box covers w + 1 by h + 1 pixels. At
    // a higher ratio the pen (one chart pixel wide) is centred on the path, which must then run
    // through the middle of the edge pixels to keep the ellipse inside [x1, x2) x [y1, y2).
    if (unitRatio_)
        p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    else
        p.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
}

void QtChartCanvas::setPixel(int x, int y, Rgb colour)
{
    prepare();
    if (bits_ != nullptr)
        plot(x, y, Argb(colour));
}

void QtChartCanvas::textOut(int x, int y, const std::string& text)
{
    prepare();
    if (bits_ == nullptr || text.empty())
        return;
    const FontEntry& f = currentFont();
    const QString glyphs = ChartGlyphText(state_.fontName, text);
    if (state_.fillStyle == FillStyle::Solid)
        fillLogical(x, y, x + f.metrics.horizontalAdvance(glyphs), y + f.metrics.height(), Argb(state_.fillColour));
    QPainter& p = painter();
    if (painterFont_ != &f) {
        p.setFont(f.font);
        painterFont_ = &f;
    }
    applyPainterPen(state_.fontColour, PenStyle::Solid);
    p.drawText(QPoint(x, y + f.metrics.ascent()), glyphs);
}

int QtChartCanvas::textWidth(const std::string& text)
{
    return currentFont().metrics.horizontalAdvance(ChartGlyphText(state_.fontName, text));
}

void QtChartCanvas::drawSymbol(int x, int y, int resourceNumber)
{
    const QImage& symbol = SymbolImage(resourceNumber);
    prepare();
    if (bits_ == nullptr || symbol.isNull())
        return;
    painter().drawImage(QPoint(x, y), symbol);
}

QImage PaintChartImage(const ChartScene& scene, int width, int height, qreal devicePixelRatio)
{
    QtChartCanvas canvas(width, height, devicePixelRatio);
    malen(canvas, scene);
    return canvas.image();
}
