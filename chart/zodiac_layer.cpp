#include "chart/zodiac_layer.h"

#include "astro/angle_constants.h"
#include "chart/chart_canvas.h"
#include "chart/chart_labels.h"
#include "chart/chart_view.h"
#include "core/wording.h"

#include <cmath>
#include <string>

const std::array<ZodiacSign, 12> ZodiacTable{{
    {'^', WORDING_NOOP("Tierkreis", "Widder"), 1.5},
    {'_', WORDING_NOOP("Tierkreis", "Stier"), 1.5},
    {'`', WORDING_NOOP("Tierkreis", "Zwillinge"), 1.5},
    {'a', WORDING_NOOP("Tierkreis", "Krebs"), 1.5},
    {'b', WORDING_NOOP("Tierkreis", "Löwe"), 1.5},
    {'c', WORDING_NOOP("Tierkreis", "Jungfrau"), 1.5},
    {'d', WORDING_NOOP("Tierkreis", "Waage"), 1.5},
    {'e', WORDING_NOOP("Tierkreis", "Skorpion"), 1.17},
    {'f', WORDING_NOOP("Tierkreis", "Schütze"), 1.5},
    {'g', WORDING_NOOP("Tierkreis", "Steinbock"), 1.3},
    {'h', WORDING_NOOP("Tierkreis", "Wassermann"), 1.2},
    {'i', WORDING_NOOP("Tierkreis", "Fische"), 1.5},
}};

void ZodiacSignPosition(int i, double& raDegrees, double& decDegrees)
{
    raDegrees = (i + ZodiacTable[static_cast<std::size_t>(i)].offset) * 30.0;
    decDegrees = 23.0 * std::sin(raDegrees * kRadiansPerDegree) + 5.0;
}

void DrawZodiacLayer(ChartCanvas& canvas, const ChartView& view, int constellationNameMode, bool fineDrawing,
                     ChartLabels* labels)
{
    canvas.setFillStyle(FillStyle::Clear);
    canvas.setFontColour(fineDrawing ? kZodiacFineColour : colours::blue);
    canvas.setFontSize(20);
    for (int i = 0; i < 12; ++i) {
        double ra = 0.0, dec = 0.0;
        ZodiacSignPosition(i, ra, dec);
        const ProjectedPoint p = view.project(ra * kRadiansPerDegree, dec * kRadiansPerDegree);
        if (!ChartView::isVisible(p))
            continue;
        const ZodiacSign& sign = ZodiacTable[static_cast<std::size_t>(i)];
        const std::string glyph(1, sign.character);
        canvas.setFontName("Wingdings");
        canvas.setFontSize(20);
        if (labels != nullptr)
            labels->addInPlace(canvas, LabelKind::ZodiacSign, p.x, p.y, glyph);
        else
            canvas.textOut(p.x, p.y, glyph);
        const int w = canvas.textWidth(glyph);
        canvas.setFontName("Verdana");
        canvas.setFontSize(10);
        if (constellationNameMode == 0) {
            // Centred under the glyph, whose width also stands for its height.
            if (labels != nullptr)
                labels->add(canvas, LabelKind::ZodiacName, 0.0, p.x + 0.5 * w, p.y + 0.5 * w, 0.5 * w, 2.0, Wording("Tierkreis", sign.name));
            else
                canvas.textOut(p.x + w / 2 - canvas.textWidth(Wording("Tierkreis", sign.name)) / 2, p.y + w + 2,
                               Wording("Tierkreis", sign.name));
        }
    }
    canvas.setFontName("Verdana");
    canvas.setFontSize(8);
}
