#pragma once
// The true size and orientation of an extended deep-sky object on the chart: the ellipse of its
// major and minor axis, turned by its position angle, laid on the sky round its centre and
// projected point by point, so that it keeps its size and its angle to north anywhere on the
// chart. No Qt.

#include "chart/chart_view.h"
#include "core/sky_positions.h"

#include <vector>

class ChartCanvas;

// Objects whose major axis spans fewer chart pixels than this keep their symbol.
constexpr double kShapeMinPixels = 10.0;

// The length of the object's major axis on the chart in pixels, as at the chart centre: the sky
// disc's radius times the axis in radians (0 for an object without a size).
double MajorAxisPixels(const ChartView& view, const DeepSkyObject& object);

// `count` points of the object's outline, evenly spaced in the ellipse's parameter and starting
// at the north-east end of the major axis (position angle measured from north through east).
// Clusters (type 2 and 4) are circles of the major axis; every other type the ellipse of both
// axes. Each point is the centre moved along a great circle by the ellipse's radius in that
// direction.
std::vector<ProjectedPoint> DeepSkyOutline(const ChartView& view, const DeepSkyObject& object, int count);

// Draws the outline as a closed line in the colour of the object's kind (DeepSkyLabelColour),
// dotted for nebulae (type 3), solid otherwise; sides with an end beyond the horizon are left
// out. The pen is restored afterwards.
void DrawDeepSkyShape(ChartCanvas& canvas, const ChartView& view, const DeepSkyObject& object);
