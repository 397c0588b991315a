#pragma once
// The commands that change only the chart's state: zoom, pan, the star limit and size, labels
// and layer switches. Each is a plain function of the state that says what it changed, so the
// window knows whether to repaint and whether its controls must show the state anew. No Qt.

#include "core/chart_state.h"

// What a command changed.
enum class Change {
    Nothing,  // the state is as it was: no repaint
    Chart,    // the chart must be painted again
    Controls, // the chart, and the controls that show the state (check marks, the class list)
};

// The bounds of the zoom, for the commands and the start option --zoom.
constexpr double kZoomMin = 0.5;
constexpr double kZoomMax = 11.6375;

// Zoom by a factor of 1.25 up to kZoomMax, or down to kZoomMin (Nothing at the limit).
Change ZoomIn(ChartState& state);
Change ZoomOut(ChartState& state);
// The centre 10 degrees to a side: right ascension down (left) or up (right), declination down or up.
Change PanLeft(ChartState& state);
Change PanRight(ChartState& state);
Change PanDown(ChartState& state);
Change PanUp(ChartState& state);
// Back to the start view: centre 0h/0°, zoom 1.25.
Change ShowStartView(ChartState& state);
// The faintest magnitude of the faint stars.
constexpr double kFaintStarMagLimit = 10.5;

// The limiting magnitude one step fainter (no limit; with the faint stars on, not beyond
// kFaintStarMagLimit unless it was already), or one brighter (not below 0).
Change ShowFainterStars(ChartState& state);
Change ShowOnlyBrighterStars(ChartState& state);
// Larger or smaller star dots: the size divisor one down (not below 1) or up (not above 19).
Change EnlargeStars(ChartState& state);
Change ShrinkStars(ChartState& state);
// The star labels: names or Greek letters, each a switch that turns the other off.
Change ToggleStarNames(ChartState& state);
Change ToggleStarDesignations(ChartState& state);
Change ToggleColouredStars(ChartState& state);
Change ToggleConstellationLines(ChartState& state);
Change ToggleBoundaries(ChartState& state);
// None, Latin, German, abbreviation, and round again.
Change CycleConstellationNames(ChartState& state);
Change ToggleGrid(ChartState& state);
Change ToggleEcliptic(ChartState& state);
Change ToggleZodiac(ChartState& state);
Change ToggleEquinox(ChartState& state);
Change ToggleMilkyWay(ChartState& state);
// The NGC and IC objects in the deep-sky layer, with the layer's own magnitude limit; switching
// them on switches the deep-sky objects on too.
Change ToggleNgcIc(ChartState& state);
// The deep-sky layer's own limit, one step of 2 magnitudes fainter, after the faintest
// (kDeepSkyLimitHighest) back to the brightest (kDeepSkyLimitLowest): 10 (at start), 12, 14,
// 8, 10, ... The menu item shows the limit: Change::Controls.
constexpr double kDeepSkyLimitLowest = 8.0;
constexpr double kDeepSkyLimitHighest = 14.0;
Change CycleDeepSkyLimit(ChartState& state);
Change ToggleStarInfo(ChartState& state);
// The faint stars to kFaintStarMagLimit ("Schwache Sterne"): on and off; the limit stays.
Change ToggleFaintStars(ChartState& state);
// Stars as smooth discs sized by brightness, or as the plain dots.
Change ToggleFineDrawing(ChartState& state);
// Every body of the object-class list but the Moon, each switched from what it shows now.
Change TogglePlanets(ChartState& state);
// What the check mark of "Planeten" shows: whether any planet is drawn (Mercury .. Neptune,
// Pluto or Ceres), so that it is ticked while planets stand on the chart however they were
// switched on (the class list, --show planeten, the command itself).
bool PlanetsShown(const ChartState& state);
// The simple models of the bodies ("Vereinfachte Bahnen") instead of their exact places, and
// back.
Change ToggleSimpleOrbits(ChartState& state);
