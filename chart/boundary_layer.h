#pragma once
// Step 2 of the painter: the constellation boundaries in blue, as polylines through the
// PathTracer. Leaves a solid black pen.

#include "chart/sky_catalogue.h"

class ChartCanvas;
class ChartView;

void DrawBoundaryLayer(ChartCanvas& canvas, const ChartView& view, const SkyPath& boundaries);
