#include "chart/constellation_name_layer.h"

#include "chart/chart_canvas.h"
#include "chart/chart_labels.h"
#include "chart/chart_view.h"
#include "core/wording.h"

void DrawConstellationNameLayer(ChartCanvas& canvas, const ChartView& view, int nameMode,
                                const std::vector<ConstellationLabel>& labels, ChartLabels* placed)
{
    if (nameMode < 1 || nameMode > 3)
        return;
    const Rgb previous = canvas.state().fontColour;
    canvas.setFontColour(colours::yellow);
    canvas.setFillStyle(FillStyle::Clear);
    for (const ConstellationLabel& label : labels) {
        const ProjectedPoint p = view.project(label.point);
        if (!ChartView::isStrictlyVisible(p))
            continue;
        // English has no names of its own for the constellations: the Latin ones stand for them.
        const bool german = nameMode == 2 && ShownLanguage() == Language::German;
        const std::string& name = nameMode == 1 || (nameMode == 2 && !german) ? label.latin
                                : nameMode == 2                               ? label.german
                                                                              : label.abbreviation;
        if (placed != nullptr)
            placed->add(canvas, LabelKind::Constellation, 0.0, p.x, p.y, 0.0, 4.0, name);
        else
            canvas.textOut(p.x + 4, p.y + 4, name);
    }
    canvas.setFontColour(previous);
}
