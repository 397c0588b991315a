#include "chart/equinox_layer.h"

#include "chart/chart_canvas.h"
#include "chart/chart_view.h"

void DrawEquinoxLayer(ChartCanvas& canvas, const ChartView& view)
{
    canvas.setFillStyle(FillStyle::Clear);
    const ProjectedPoint p = view.project(0.0, 0.0);
    if (!ChartView::isVisible(p))
        return;
    canvas.setFontName("Wingdings");
    canvas.setFontSize(16);
    canvas.textOut(p.x - 27, p.y + 5, "^");
    canvas.setFontName("Verdana");
    canvas.setFontSize(10);
}
