#pragma once
// The comets and asteroids: asteroids as small open rings, comets as a dot with a short tail
// pointing away from the Sun, each kind to its own magnitude limit. The places come from the
// scene (made before the paint, core/minor_body_sky.h); this layer only draws them.

#include "core/chart_state.h"

#include <vector>

class ChartCanvas;
class ChartView;
struct MinorBodyOnChart;

// The tail's length on the chart in pixels: its projected length held to 6 .. 40 pixels, so a
// comet far away still shows which way its tail points and one close by does not cross the chart.
constexpr int kShortestTailPixels = 6;
constexpr int kLongestTailPixels = 40;

// Draws every body that MinorBodyShown lets through and whose place is strictly visible. Every
// canvas setting it changes is given back.
void DrawMinorBodyLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state,
                        const std::vector<MinorBodyOnChart>& bodies);
