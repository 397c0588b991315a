#include "chart/chart_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "chart/symbols.h"

void ChartCanvas::drawSymbol(int x, int y, Symbol symbol)
{
    if (const PixelPattern* pattern = SymbolPattern(symbol))
        drawPattern(x, y, *pattern);
}

void ChartCanvas::drawPattern(int x, int y, const PixelPattern& pattern)
{
    for (int row = 0; row < pattern.height; ++row)
        for (int column = 0; column < pattern.width; ++column) {
            const std::uint32_t argb = pattern.at(column, row);
            if ((argb >> 24) != 0)
                setPixel(x + column, y + row,
                         {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                          static_cast<std::uint8_t>(argb)});
        }
}

int ChartCanvas::textHeight()
{
    const double pixels = state_.fontSize * 96.0 / 72.0;
    return static_cast<int>(std::ceil(std::max(0.0, pixels) * 1.164));
}

void ChartCanvas::fillDisc(double x, double y, double radius, Rgb fill, Rgb)
{
    if (!DiscCanBeDrawn(x, y, radius))
        return;
    const int left = static_cast<int>(std::floor(x - radius)), right = static_cast<int>(std::ceil(x + radius));
    const int top = static_cast<int>(std::floor(y - radius)), bottom = static_cast<int>(std::ceil(y + radius));
    for (int py = std::max(top, 0); py <= std::min(bottom, height() - 1); ++py)
        for (int px = std::max(left, 0); px <= std::min(right, width() - 1); ++px) {
            const double dx = px + 0.5 - x, dy = py + 0.5 - y;
            if (dx * dx + dy * dy <= radius * radius)
                setPixel(px, py, fill);
        }
}

void ChartCanvas::fillPolygonLevels(const std::vector<std::vector<CanvasRing>>& levels, const std::vector<Rgb>& colours,
                                    std::uint64_t)
{
    for (std::size_t k = 0; k < levels.size() && k < colours.size(); ++k)
        if (!levels[k].empty())
            fillPolygons(levels[k], colours[k]);
}

void ChartCanvas::fillPolygons(const std::vector<CanvasRing>& rings, Rgb colour)
{
    // For each row, where its centre line crosses the edges; between the first and second
    // crossing, the third and fourth and so on lies the area. An edge counts for the rows whose
    // centres lie in [its upper end, its lower end), so a vertex on a centre line counts once.
    std::vector<double> crossings;
    for (int py = 0; py < height(); ++py) {
        const double cy = py + 0.5;
        crossings.clear();
        for (const CanvasRing& ring : rings) {
            if (ring.size() < 3)
                continue;
            double x = 0.0;
            for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
                if (EdgeCrossesRow(ring[j], ring[i], cy, x))
                    crossings.push_back(x);
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // The pixels whose centres lie in [left, right).
            const double left = std::max(crossings[k] - 0.5, -1.0);
            const double right = std::min(crossings[k + 1] - 0.5, static_cast<double>(width()));
            for (int px = static_cast<int>(std::ceil(left)); px < right; ++px)
                if (px >= 0 && px < width())
                    setPixel(px, py, colour);
        }
    }
}
