#pragma once
// Step 3 of the painter: the constellation figures, lines joining a constellation's stars,
// in red through the PathTracer, over the boundaries. Leaves the pen red.

#include "chart/sky_catalogue.h"

class ChartCanvas;
class ChartView;

void DrawFigureLineLayer(ChartCanvas& canvas, const ChartView& view, const SkyPath& figureLines);
