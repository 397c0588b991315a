#pragma once
// The faint stars' layer, drawn under the star layer while the faint stars are on: every faint
// star brighter than the magnitude limit that stands on the visible hemisphere and inside the
// surface, marked as the star layer marks its stars (DrawStarMark), without labels.

#include "chart/chart_canvas.h"
#include "core/chart_state.h"
#include "core/drawn_label_list.h"

#include <cstdint>
#include <vector>

class ChartCanvas;
class ChartView;
struct FaintStarSky;

// A faint star drawn: its pixel and its index in FaintStarSky::stars.
using FaintStarDrawn = DrawnFaintStar;

// The colour of a faint star: its class's colour (white without coloured stars), losing colour
// and light with each half magnitude fainter than 6 down to 10.5, so that the bright stars lead
// the eye; a few shades in all.
Rgb FaintStarColour(int colourClass, double magnitude, bool coloured);

// Draws the layer, visiting only the sky cells that can hold a star on the surface and in each
// only its stars brighter than the limit (the cost grows with the stars shown, not with the
// catalogue). The stars are marked as DrawStarMark marks them, in FaintStarColour. While
// precession is on the stars are carried to the chart year as the star table's are. With
// state.showStarInfo set, appends every star drawn to `drawn`: cell after cell, each cell's
// brightest first (within a cell the stars are drawn faintest first, so the brighter one of a
// shared pixel stays on top). Leaves the pen and fill colour of the last star drawn.
void DrawFaintStarLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state, const FaintStarSky& sky,
                        std::vector<FaintStarDrawn>& drawn);

// Appends the stars drawn to the list of drawn stars, each as "x<TAB>y<TAB>" and its
// FaintStarEntryName, in their order.
void AddFaintStarEntries(const std::vector<FaintStarDrawn>& drawn, DrawnLabelList& list);
