#pragma once
// Step 1 of the painter: the black background with its white outline just outside the
// surface, and the white horizon circle while the zoom is below 1.5. Leaves the fill clear,
// the pen black and the font colour white.

#include "core/chart_state.h"

class ChartCanvas;
class ChartView;

void DrawFrame(ChartCanvas& canvas, const ChartView& view, const ChartState& state);
