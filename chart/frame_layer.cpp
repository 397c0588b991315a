#include "chart/frame_layer.h"

#include "chart/chart_canvas.h"
#include "chart/chart_view.h"

#include <cmath>

void DrawFrame(ChartCanvas& canvas, const ChartView& view, const ChartState& state)
{
    canvas.setFillColour(colours::black);
    canvas.setPenColour(colours::white);
    canvas.rectangle(-1, -1, view.width() + 1, view.height() + 1);
    canvas.setFillStyle(FillStyle::Clear);
    if (state.zoom < 1.5) {
        // Corners to nearest, halves to even, like every projected pixel.
        const auto px = [](double v) { return static_cast<int>(std::nearbyint(v)); };
        canvas.ellipse(px(view.centreX - view.radius), px(view.centreY - view.radius),
                       px(view.centreX + view.radius), px(view.centreY + view.radius));
    }
    canvas.setPenColour(colours::black);
    canvas.setFontColour(colours::white);
}
