#include "chart/qt_chart_canvas.h"

#include "chart/chart_fonts.h"
#include "chart/line_walker.h"
#include "chart/painter.h"
#include "chart/qt_colour.h"
#include "chart/smooth_line.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr unsigned kBlack = 0xFF000000u;

unsigned Argb(Rgb c)
{
    return 0xFF000000u | (unsigned(c.r) << 16) | (unsigned(c.g) << 8) | unsigned(c.b);
}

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

QtChartCanvas::FontEntry& QtChartCanvas::currentFont()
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
    fonts_.push_back(std::make_unique<FontEntry>(FontEntry{state_.fontName, state_.fontSize, font, metrics, {}}));
    lastFont_ = fonts_.back().get();
    return *lastFont_;
}

QtChartCanvas::ShapedText& QtChartCanvas::shapedText(FontEntry& font, const std::string& text)
{
    // The chart's texts come from its catalogues and tables, a few hundred per font; a text
    // that changes with every frame (a date) must not let the store grow without bound.
    constexpr std::size_t kMaxTextsPerFont = 4096;
    auto found = font.texts.find(text);
    if (found != font.texts.end())
        return found->second;
    if (font.texts.size() >= kMaxTextsPerFont)
        font.texts.clear();
    ShapedText shaped;
    shaped.glyphs = ChartGlyphText(font.name, text);
    shaped.width = font.metrics.horizontalAdvance(shaped.glyphs);
    return font.texts.emplace(text, std::move(shaped)).first->second;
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
    const unsigned argb = Argb(state_.penColour);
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
    if (unitRatio_) {
        smoothLine(x1, y1, x2, y2, state_.penColour, state_.penStyle == PenStyle::Dotted);
        return;
    }
    if (wholeRatio_ > 1) {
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

void QtChartCanvas::smoothLine(int x1, int y1, int x2, int y2, Rgb colour, bool dotted)
{
    // Along the longer axis one step per pixel; across it the line's exact course shares each
    // step between the two pixels it passes, each lit by the share it gets.
    const bool steep = std::abs(static_cast<long long>(y2) - y1) > std::abs(static_cast<long long>(x2) - x1);
    // A dotted pen counts its steps from the line's first point, as the plain line does.
    const long long start = steep ? y1 : x1;
    double a1 = steep ? y1 : x1, b1 = steep ? x1 : y1, a2 = steep ? y2 : x2, b2 = steep ? x2 : y2;
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const double slope = a2 > a1 ? (b2 - b1) / (a2 - a1) : 0.0;
    const int along = steep ? height_ : width_;
    const int across = steep ? width_ : height_;
    const int first = static_cast<int>(std::max(a1, 0.0));
    const int last = static_cast<int>(std::min(a2, along - 1.0));
    for (int a = first; a <= last; ++a) {
        if (dotted && std::llabs(a - start) % kDotPeriod >= kDotOn)
            continue;
        const double b = b1 + slope * (a - a1);
        const double lower = std::floor(b);
        if (lower < -1.0 || lower >= across)
            continue;
        const double share = b - lower;
        const int low = static_cast<int>(lower);
        for (const auto& [at, cover] : {std::pair{low, 1.0 - share}, std::pair{low + 1, share}}) {
            if (at < 0 || at >= across || cover <= 0.0)
                continue;
            const int x = steep ? at : a, y = steep ? a : at;
            unsigned* pixel = reinterpret_cast<unsigned*>(bits_ + static_cast<qsizetype>(y) * stride_) + x;
            *pixel = BlendOpaque(*pixel, colour, cover);
        }
    }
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
    if (!NormaliseBox(x1, y1, x2, y2))
        return;
    prepare();
    if (bits_ == nullptr)
        return;
    const bool solidFill = state_.fillStyle == FillStyle::Solid;
    // An outline round the whole surface (the horizon circle when zoomed in) leaves no pixel on it.
    if (!solidFill && surfaceInsideEllipse(x1, y1, x2, y2))
        return;
    // A small disc of one colour (a star): its pixels as QPainter set them once for that size.
    constexpr int kMaxCopiedDisc = 64;
    if (unitRatio_ && solidFill && state_.penStyle == PenStyle::Solid && state_.penColour == state_.fillColour &&
        x2 - x1 <= kMaxCopiedDisc && y2 - y1 <= kMaxCopiedDisc) {
        const unsigned argb = Argb(state_.fillColour);
        for (const QPoint& d : discPixels(x2 - x1, y2 - y1))
            plot(x1 + d.x(), y1 + d.y(), argb);
        return;
    }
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

void QtChartCanvas::fillPolygons(const std::vector<CanvasRing>& rings, Rgb colour)
{
    const QPainterPath path = RingsPath(rings);
    if (path.isEmpty())
        return;
    prepare();
    if (bits_ == nullptr)
        return;
    // Smoothed: a pixel on the edge takes the colour by the part of it the area covers.
    QPainter& p = painter(true);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(colour));
    p.drawPath(path);
    painterPenValid_ = painterBrushValid_ = false;
}

void QtChartCanvas::fillPolygonLevels(const std::vector<std::vector<CanvasRing>>& levels,
                                      const std::vector<Rgb>& colours, std::uint64_t version)
{
    prepare();
    if (bits_ == nullptr)
        return;
    if (version == 0 || version != keptLevelsVersion_ || keptLevels_.size() != image_.size() ||
        keptLevels_.devicePixelRatio() != image_.devicePixelRatio()) {
        keptLevelsVersion_ = 0;
        keptLevels_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
        if (keptLevels_.isNull())
            return;
        keptLevels_.setDevicePixelRatio(image_.devicePixelRatio());
        keptLevels_.fill(0u);
        QRectF box;
        {
            QPainter p(&keptLevels_);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            for (std::size_t k = 0; k < levels.size() && k < colours.size(); ++k) {
                const QPainterPath path = RingsPath(levels[k]);
                if (path.isEmpty())
                    continue;
                p.setBrush(ToQColor(colours[k]));
                p.drawPath(path);
                box |= path.boundingRect();
            }
        }
        // Whole chart pixels round the levels, on the surface.
        keptLevelsBox_ = QRectF(QPointF(std::floor(box.left()) - 1, std::floor(box.top()) - 1),
                                QPointF(std::ceil(box.right()) + 1, std::ceil(box.bottom()) + 1))
                             .intersected(QRectF(0, 0, width(), height()));
        keptLevelsVersion_ = version;
    }
    if (keptLevelsBox_.isEmpty())
        return;
    const qreal ratio = keptLevels_.devicePixelRatio();
    QPainter& p = painter(false);
    p.drawImage(keptLevelsBox_, keptLevels_,
                QRectF(keptLevelsBox_.topLeft() * ratio, keptLevelsBox_.size() * ratio));
}

const std::vector<QPoint>& QtChartCanvas::discPixels(int boxWidth, int boxHeight)
{
    auto found = discs_.find({boxWidth, boxHeight});
    if (found != discs_.end())
        return found->second;
    // Drawn once at an offset of 1, with the same calls as in place; QPainter's aliased
    // ellipses move with whole-pixel offsets unchanged.
    QImage scratch(boxWidth + 2, boxHeight + 2, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(0u);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(QColor(255, 255, 255));
        pen.setWidth(1);
        p.setPen(pen);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QRect(1, 1, boxWidth - 1, boxHeight - 1));
    }
    std::vector<QPoint> pixels;
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x)
            if (qAlpha(scratch.pixel(x, y)) != 0)
                pixels.emplace_back(x - 1, y - 1);
    return discs_.emplace(std::make_pair(boxWidth, boxHeight), std::move(pixels)).first->second;
}

bool QtChartCanvas::surfaceInsideEllipse(int x1, int y1, int x2, int y2) const
{
    // The outline stays within a pixel or so of the ideal ellipse of the box; an ellipse 3
    // pixels smaller on each semi-axis lies inside every pixel of it. When all four corners of
    // the surface lie inside that smaller ellipse, so does the whole (convex) surface.
    constexpr double kMargin = 3.0;
    const double cx = (double(x1) + double(x2) - 1.0) / 2.0, cy = (double(y1) + double(y2) - 1.0) / 2.0;
    const double a = (double(x2) - double(x1) - 1.0) / 2.0 - kMargin;
    const double b = (double(y2) - double(y1) - 1.0) / 2.0 - kMargin;
    if (a <= 0.0 || b <= 0.0)
        return false;
    for (const double px : {0.0, double(width_)})
        for (const double py : {0.0, double(height_)}) {
            const double u = (px - cx) / a, v = (py - cy) / b;
            if (!(u * u + v * v < 1.0))
                return false;
        }
    return true;
}

void QtChartCanvas::fillDisc(double x, double y, double radius, Rgb fill, Rgb rim)
{
    if (!DiscCanBeDrawn(x, y, radius))
        return;
    prepare();
    if (bits_ == nullptr)
        return;
    if (wholeRatio_ > 0 && radius < 64.0) {
        // Each device pixel takes the share of it that the ring and then the disc cover, measured
        // by the distance of its centre from the disc's centre (a smooth edge one device pixel
        // wide); at a whole ratio n the disc is n times the size in device pixels.
        const int n = wholeRatio_;
        const double cx = x * n, cy = y * n, inner = radius * n, outer = (radius + kDiscRimWidth) * n;
        const int left = std::max(0, static_cast<int>(std::floor(cx - outer - 0.5)));
        const int right = std::min(width_ * n - 1, static_cast<int>(std::ceil(cx + outer + 0.5)));
        const int top = std::max(0, static_cast<int>(std::floor(cy - outer - 0.5)));
        const int bottom = std::min(height_ * n - 1, static_cast<int>(std::ceil(cy + outer + 0.5)));
        for (int py = top; py <= bottom; ++py) {
            auto* row = reinterpret_cast<unsigned*>(bits_ + static_cast<qsizetype>(py) * stride_);
            for (int px = left; px <= right; ++px) {
                const double dx = px + 0.5 - cx, dy = py + 0.5 - cy;
                const double d = std::sqrt(dx * dx + dy * dy);
                const double ring = std::clamp(outer + 0.5 - d, 0.0, 1.0);
                if (ring <= 0.0)
                    continue;
                const double disc = std::clamp(inner + 0.5 - d, 0.0, 1.0);
                row[px] = BlendOpaque(BlendOpaque(row[px], rim, ring), fill, disc);
            }
        }
        return;
    }
    QPainter& p = painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(ToQColor(rim), kDiscRimWidth));
    p.setBrush(ToQColor(fill));
    p.drawEllipse(QPointF(x, y), radius + 0.5 * kDiscRimWidth, radius + 0.5 * kDiscRimWidth);
    p.restore();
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
    FontEntry& f = currentFont();
    ShapedText& t = shapedText(f, text);
    if (state_.fillStyle == FillStyle::Solid)
        fillLogical(x, y, x + t.width, y + f.metrics.height(), Argb(state_.fillColour));
    if (!t.shaped) {
        // The glyphs and places QPainter::drawText would find for this text, found once.
        QTextLayout layout(t.glyphs, f.font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(1e6); // one line, however long the text
        layout.endLayout();
        t.runs = layout.glyphRuns();
        t.origin = QPointF(0.0, f.metrics.ascent() - (line.isValid() ? line.ascent() : 0.0));
        t.shaped = true;
    }
    QPainter& p = painter();
    applyPainterPen(state_.fontColour, PenStyle::Solid);
    const QPointF at = QPointF(x, y) + t.origin;
    for (const QGlyphRun& run : t.runs)
        p.drawGlyphRun(at, run);
}

int QtChartCanvas::textWidth(const std::string& text)
{
    return shapedText(currentFont(), text).width;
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
