#include "chart/deep_sky_layer.h"

#include "chart/chart_canvas.h"
#include "chart/chart_labels.h"
#include "chart/chart_view.h"
#include "chart/deep_sky_shape.h"
#include "chart/symbols.h"
#include "core/shown_names.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr double kNameReach = 400.0; // pixels: beyond the longest name drawn

// The room the names of the NGC and IC objects have taken on the surface, in blocks of a few
// pixels: a name is written only where no name written before it lies within a block of it, so
// that where the objects crowd, the names stay readable instead of running into each other.
class NameRoom {
public:
    NameRoom(int width, int height)
        : columns_(std::max(0, (width + kBlock - 1) / kBlock)), rows_(std::max(0, (height + kBlock - 1) / kBlock)),
          taken_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0)
    {
    }

    // Whether the box (x, y, width, height) reaches the surface and meets no name taken, with a
    // block of room round it; if so, it is taken.
    bool take(int x, int y, int width, int height)
    {
        const int left = std::max(0, Block(x) - 1), right = std::min(columns_ - 1, Block(x + width) + 1);
        const int top = std::max(0, Block(y) - 1), bottom = std::min(rows_ - 1, Block(y + height) + 1);
        if (left > right || top > bottom)
            return false;
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                if (taken_[Index(row, column)] != 0)
                    return false;
        for (int row = std::max(0, Block(y)); row <= std::min(rows_ - 1, Block(y + height)); ++row)
            for (int column = std::max(0, Block(x)); column <= std::min(columns_ - 1, Block(x + width)); ++column)
                taken_[Index(row, column)] = 1;
        return true;
    }

private:
    static constexpr int kBlock = 4;
    static int Block(int pixel) { return pixel >= 0 ? pixel / kBlock : -1 - (-1 - pixel) / kBlock; }
    std::size_t Index(int row, int column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    int columns_, rows_;
    std::vector<unsigned char> taken_;
};
} // namespace

std::optional<Symbol> DeepSkySymbol(int typeCode)
{
    switch (typeCode) {
    case 1: return Symbol::Galaxy;
    case 2: return Symbol::GlobularCluster;
    case 3: return Symbol::Nebula;
    case 4: return Symbol::OpenCluster;
    default: return std::nullopt;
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
    // With the NGC and IC objects on, the plain drawing writes a name only where it can be read;
    // the fine drawing places its names clear of each other anyway.
    const bool spaceNames = trueSize && showNames && labels == nullptr;
    NameRoom room(spaceNames ? canvas.width() : 0, spaceNames ? canvas.height() : 0);
    const int nameHeight = spaceNames ? canvas.textHeight() : 0;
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
        const PixelPattern* picture = nullptr;
        if (shape) {
            DrawDeepSkyShape(canvas, view, object);
        } else if (const std::optional<Symbol> symbol = DeepSkySymbol(object.type)) {
            canvas.drawSymbol(p.x - 4, p.y - 4, *symbol);
            picture = SymbolPattern(*symbol);
        }
        int owner = -1;
        if (showNames) {
            if (fineDrawing)
                canvas.setFontColour(DeepSkyLabelColour(object.type));
            if (labels != nullptr)
                owner = labels->add(canvas, LabelKind::DeepSky, object.mag, p.x + 0.5, p.y + 0.5, 4.5, 1.0, ShownDeepSkyName(object.name));
            else if (!spaceNames)
                canvas.textOut(p.x + 4, p.y + 4, ShownDeepSkyName(object.name));
            else if (const std::string name = ShownDeepSkyName(object.name);
                     room.take(p.x + 4, p.y + 4, canvas.textWidth(name), nameHeight))
                canvas.textOut(p.x + 4, p.y + 4, name);
        }
        if (labels != nullptr) {
            if (picture != nullptr)
                labels->addMarker(p.x - 4, p.y - 4, p.x - 4 + picture->width, p.y - 4 + picture->height, false, owner);
        }
    }
    canvas.setFontColour(fontColour);
}
