#pragma once
// A chart colour and a set of rings as Qt takes them.

#include "chart/chart_canvas.h"

#include <QColor>
#include <QPainterPath>

#include <vector>

// An opaque pixel 0xffRRGGBB of the colour.
inline unsigned OpaqueArgb(Rgb c)
{
    return 0xFF000000u | (unsigned(c.r) << 16) | (unsigned(c.g) << 8) | unsigned(c.b);
}

inline QColor ToQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The rings (of three points or more) as one path filled by the even-odd rule.
inline QPainterPath RingsPath(const std::vector<CanvasRing>& rings)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const CanvasRing& ring : rings) {
        if (ring.size() < 3)
            continue;
        path.moveTo(ring.front().x, ring.front().y);
        for (std::size_t i = 1; i < ring.size(); ++i)
            path.lineTo(ring[i].x, ring[i].y);
        path.closeSubpath();
    }
    return path;
}
