#pragma once
// The faint stars' layer, drawn under the star layer while the faint stars are on: every faint
// star brighter than the magnitude limit that stands on the visible hemisphere and inside the
// surface, marked as the star layer marks its stars (DrawStarMark), without labels.

#include "core/chart_state.h"

#include <string>
#include <vector>

class ChartCanvas;
class ChartView;
struct FaintStarSky;

// Draws the layer, visiting only the sky cells that can hold a star on the surface (the cost
// grows with the stars in view, not with the catalogue). While precession is on the stars are
// carried to the chart year as the star table's are. With state.showStarInfo set, appends one
// entry per star drawn to `drawn`, in the filed order of the stars: "x<TAB>y<TAB>" and the
// star's FaintStarEntryName. Leaves the pen and fill colour of the last star drawn.
void DrawFaintStarLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state, const FaintStarSky& sky,
                        std::vector<std::string>& drawn);
