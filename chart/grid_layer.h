#pragma once
// Step 10 of the painter: the dotted grid of right ascension and declination for the
// catalogue's equinox. 25 grey meridians every 15 deg (the last repeats the first) from
// declination +80 to -80 deg in 5-deg steps, and 11 parallels every 15 deg from +75 to -75 deg,
// each a closed polygon of 24 chords; the celestial equator lime, every other line grey.
// Sets the fill clear and the font colour white; leaves the pen dotted.

class ChartCanvas;
class ChartView;

void DrawGridLayer(ChartCanvas& canvas, const ChartView& view);
