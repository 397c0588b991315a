#pragma once
// Step 5 of the painter: the ecliptic as the curve declination = 23 deg * sin(right ascension),
// 121 points 3 deg apart from 0 to 360 deg (the last closes the curve), in yellow through the
// PathTracer. Drawn for the catalogue's equinox whatever the chart year. Leaves the pen yellow.

class ChartCanvas;
class ChartView;

void DrawEclipticLayer(ChartCanvas& canvas, const ChartView& view);
