#pragma once
// The faint stars' layer, drawn under the star layer while the faint stars are on: every faint
// star brighter than the magnitude limit that stands on the visible hemisphere and inside the
// surface, marked as the star layer marks its stars (DrawStarMark), without labels.

#include "core/chart_state.h"

#include <cstdint>
#include <vector>

class ChartCanvas;
class ChartView;
class DrawnLabelList;
struct FaintStarSky;

// A faint star drawn: its pixel and its index in FaintStarSky::stars.
struct FaintStarDrawn {
    int x = 0, y = 0;
    std::uint32_t index = 0;
};

// Draws the layer, visiting only the sky cells that can hold a star on the surface (the cost
// grows with the stars in view, not with the catalogue). While precession is on the stars are
// carried to the chart year as the star table's are. With state.showStarInfo set, appends
// every star drawn to `drawn`, in the filed order of the stars. Leaves the pen and fill colour
// of the last star drawn.
void DrawFaintStarLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state, const FaintStarSky& sky,
                        std::vector<FaintStarDrawn>& drawn);

// Appends the stars drawn to the list of drawn stars, each as "x<TAB>y<TAB>" and its
// FaintStarEntryName, in their order.
void AddFaintStarEntries(const std::vector<FaintStarDrawn>& drawn, DrawnLabelList& list);
