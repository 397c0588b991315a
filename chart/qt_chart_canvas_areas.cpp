// The surface's filled areas: ellipses, the rings of an outline, the Milky Way's levels filled
// one over the other (and their picture kept while the view rests), and the smooth star discs.
#include "chart/qt_chart_canvas.h"

#include "chart/qt_colour.h"
#include "chart/smooth_line.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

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
        const unsigned argb = OpaqueArgb(state_.fillColour);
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
