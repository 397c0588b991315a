#include "chart/frame_layer.h"

#include "chart/chart_canvas.h"
#include "chart/chart_view.h"


void DrawFrame(ChartCanvas& canvas, const ChartView& view, const ChartState& state)
{
    canvas.setFillColour(colours::black);
    canvas.setPenColour(colours::white);
    canvas.rectangle(-1, -1, view.width() + 1, view.height() + 1);
    canvas.setFillStyle(FillStyle::Clear);
    if (state.zoom < 1.5) {
        // Corners rounded like every projected pixel.
        canvas.ellipse(RoundToPixel(view.centreX - view.radius), RoundToPixel(view.centreY - view.radius),
                       RoundToPixel(view.centreX + view.radius), RoundToPixel(view.centreY + view.radius));
    }
    canvas.setPenColour(colours::black);
    canvas.setFontColour(colours::white);
}
