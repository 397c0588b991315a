#pragma once
// The painter: draws the whole chart, layer by layer, onto a ChartCanvas.

#include "core/chart_state.h"
#include "catalogue/catalogues.h"
#include "chart/chart_view.h"

#include <functional>

class ChartCanvas;
class DrawnLabelList;
class SkyCache;

// What one paint reads and the two things of the program it writes.
struct ChartScene {
    ChartScene(const ChartState& state, const StarTable& stars, const CatalogueLists& catalogues,
               DrawnLabelList& drawnLabels, ViewGeometry& geometry)
        : state(state), stars(stars), catalogues(catalogues), drawnLabels(drawnLabels), geometry(geometry)
    {
    }

    const ChartState& state;
    const StarTable& stars;            // positions as drawn (already precessed when that is on)
    const CatalogueLists& catalogues;  // starNames and the lists of the later layers
    DrawnLabelList& drawnLabels;       // written: the stars drawn, while showStarInfo is set
    ViewGeometry& geometry;            // written: centre and view size of this paint

    // The Julian Date of the chart instant. The solar-system step asks for it once per paint,
    // so that every body of one paint stands at the same instant.
    std::function<double()> chartInstant;

    // The catalogue positions of the sky layers kept from one paint to the next (optional:
    // without it every paint reads and precesses them afresh, with the same result).
    SkyCache* skyCache = nullptr;
};

// Draws the chart onto the canvas, whose size is the size of the chart. The canvas must be
// fresh (its initial state); every layer inherits the settings the layers before it left.
void PaintChart(ChartCanvas& canvas, const ChartScene& scene);
