#pragma once
// A chart colour as Qt takes it.

#include "chart/chart_canvas.h"

#include <QColor>

inline QColor ToQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}
