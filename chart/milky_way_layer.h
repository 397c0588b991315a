#pragma once
// The first layer after the frame (when switched on): the Milky Way as a faint band, each
// brightness level of its outline filled over the one before, the brighter levels lighter.

#include "catalogue/milky_way.h"
#include "chart/chart_canvas.h"

#include <cstdint>
#include <vector>

class ChartView;
struct ChartState;

// The fill of a level (1 the faintest .. kMilkyWayLevels): a faint grey-blue on the black sky,
// lighter for the brighter levels. Levels outside that range take the nearest one's colour.
Rgb MilkyWayColour(int level);

// The paper form of those colours (PaperColour): light greys, darker for the brighter levels,
// so that the band reads on white as it does on black. Whether `colour` is one of them is
// answered in `isMilkyWay`.
Rgb MilkyWayPaperColour(Rgb colour, bool& isMilkyWay);

// The chart's outline of each level: the rings of that level as they fall on the chart, each
// closed along the horizon circle where it passes behind the sphere, so that the even-odd fill
// of the rings covers the level's part of the near hemisphere. Element k is level k + 1.
// With the state's precession on, the outline is carried to the chart year.
std::vector<std::vector<CanvasRing>> MilkyWayOutlineOnChart(const ChartView& view, const ChartState& state,
                                                            const std::vector<MilkyWayRing>& rings);

// The same outline with the rings that cover no pixel of the surface left out, kept from the
// last call (per thread) and given again while the view, the surface and the chart year stay
// as they were: a resting view projects nothing. The reference holds until the next call.
// `version`, when given, receives a number that changes whenever the outline is made anew.
const std::vector<std::vector<CanvasRing>>& MilkyWayOutlineInView(const ChartView& view, const ChartState& state,
                                                                  const std::vector<MilkyWayRing>& rings,
                                                                  std::uint64_t* version = nullptr);

// Fills the levels of the outline in view, faintest first (fillPolygonLevels, with the
// outline's version, so a surface may lay its kept picture of them again). Leaves the canvas
// state as it was.
void DrawMilkyWayLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state,
                       const std::vector<MilkyWayRing>& rings);
