#include "chart/deep_sky_layer.h"

#include "chart/chart_canvas.h"
#include "chart/chart_labels.h"
#include "chart/chart_view.h"
#include "chart/deep_sky_shape.h"
#include "chart/symbols.h"
#include "core/shown_names.h"

namespace {
constexpr double kNameReach = 400.0; // pixels: beyond the longest name drawn
} // namespace

int DeepSkySymbol(int typeCode)
{
    switch (typeCode) {
    case 1: return 1153;
    case 2: return 1152;
    case 3: return 1151;
    case 4: return 1150;
    default: return 0;
    }
}

Rgb DeepSkyLabelColour(int typeCode)
{
    switch (typeCode) {
    case 1: return {255, 220, 100};
    case 2: return {255, 170, 110};
    case 3: return {120, 230, 160};
    case 4: return {150, 190, 255};
    default: return {200, 200, 200};
    }
}

void DrawDeepSkyLayer(ChartCanvas& canvas, const ChartView& view, double magLimit, bool showNames,
                      const std::vector<DeepSkyObject>& objects, bool fineDrawing, ChartLabels* labels,
                      bool trueSize)
{
    const Rgb fontColour = canvas.state().fontColour;
    for (const DeepSkyObject& object : objects) {
        if (!(DeepSkyLimitMag(object) < magLimit))
            continue;
        const ProjectedPoint p = view.project(object.point);
        if (!ChartView::isStrictlyVisible(p))
            continue;
        const double majorPixels = trueSize ? MajorAxisPixels(view, object) : 0.0;
        // With the NGC and IC objects, those whose outline, symbol and name cannot reach the
        // surface are passed over (a name starts 4 pixels right of its object and is far
        // shorter than kNameReach).
        if (trueSize && (p.x + 0.5 * majorPixels < -kNameReach || p.x - 0.5 * majorPixels > canvas.width() + 8 ||
                         p.y + 0.5 * majorPixels < -kNameReach || p.y - 0.5 * majorPixels > canvas.height() + 8))
            continue;
        const bool shape = majorPixels >= kShapeMinPixels;
        const int symbol = shape ? 0 : DeepSkySymbol(object.type);
        if (shape)
            DrawDeepSkyShape(canvas, view, object);
        else if (symbol != 0)
            canvas.drawSymbol(p.x - 4, p.y - 4, symbol);
        int owner = -1;
        if (showNames) {
            if (fineDrawing)
                canvas.setFontColour(DeepSkyLabelColour(object.type));
            if (labels != nullptr)
                owner = labels->add(canvas, LabelKind::DeepSky, object.mag, p.x + 0.5, p.y + 0.5, 4.5, 1.0, ShownDeepSkyName(object.name));
            else
                canvas.textOut(p.x + 4, p.y + 4, ShownDeepSkyName(object.name));
        }
        if (labels != nullptr) {
            if (const PixelPattern* picture = SymbolPattern(symbol))
                labels->addMarker(p.x - 4, p.y - 4, p.x - 4 + picture->width, p.y - 4 + picture->height, false, owner);
        }
    }
    canvas.setFontColour(fontColour);
}
