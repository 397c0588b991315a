#pragma once
// Above everything: the reticle where a connected telescope mount points (ChartState::mount),
// its place of date carried into the chart's frame. A circle of kReticleRadius pixels with four
// cross hairs from kReticleGap to kReticleReach pixels from the middle, which stays open for
// the star the mount is on; in a colour of its own (night mode turns it red with the rest). The
// pen colour and style and the fill are given back afterwards.

#include "chart/chart_canvas.h"

class ChartView;
struct ChartState;

constexpr int kReticleRadius = 14;  // pixels
constexpr int kReticleGap = 5;      // pixels from the middle where the cross hairs begin
constexpr int kReticleReach = 22;   // pixels from the middle where they end
constexpr Rgb kReticleColour{255, 128, 0};  // orange, unlike every other mark of the chart

// Where the reticle's middle is drawn; false while no mount is on or its place is not drawn.
bool ReticlePixel(const ChartView& view, const ChartState& state, int& x, int& y);

void DrawTelescopeLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state);
