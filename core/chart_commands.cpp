#include "core/chart_commands.h"

#include "core/vocabulary.h"

#include <algorithm>

namespace {

constexpr double kZoomStep = 1.25;
constexpr double kPanStepDegrees = 10.0;

Change ChartIf(bool changed)
{
    return changed ? Change::Chart : Change::Nothing;
}

Change Flip(bool& flag)
{
    flag = !flag;
    return Change::Controls;
}

} // namespace

Change ZoomIn(ChartState& state)
{
    const double old = state.zoom;
    state.zoom = std::min(state.zoom * kZoomStep, kZoomMax);
    return ChartIf(state.zoom != old);
}

Change ZoomOut(ChartState& state)
{
    const double old = state.zoom;
    state.zoom = state.zoom / kZoomStep;
    if (state.zoom < kZoomMin)
        state.zoom = kZoomMin;
    return ChartIf(state.zoom != old);
}

Change PanLeft(ChartState& state)
{
    state.centreRa -= kPanStepDegrees;
    return Change::Chart;
}

Change PanRight(ChartState& state)
{
    state.centreRa += kPanStepDegrees;
    return Change::Chart;
}

Change PanDown(ChartState& state)
{
    state.centreDec -= kPanStepDegrees;
    return Change::Chart;
}

Change PanUp(ChartState& state)
{
    state.centreDec += kPanStepDegrees;
    return Change::Chart;
}

Change ShowStartView(ChartState& state)
{
    const ChartState before = state;
    state.centreRa = 0.0;
    state.centreDec = 0.0;
    state.zoom = 1.25;
    return ChartIf(state.centreRa != before.centreRa || state.centreDec != before.centreDec || state.zoom != before.zoom);
}

Change ShowFainterStars(ChartState& state)
{
    // With the faint stars on, the limit goes on to their faintest, and no further.
    const double old = state.magLimit;
    state.magLimit += 1.0;
    if (state.faintStars && state.magLimit > kFaintStarMagLimit)
        state.magLimit = std::max(old, kFaintStarMagLimit);
    return Change::Chart;
}

Change ShowOnlyBrighterStars(ChartState& state)
{
    state.magLimit -= 1.0;
    if (state.magLimit < 0.0)
        state.magLimit = 0.0;
    return Change::Chart;
}

Change EnlargeStars(ChartState& state)
{
    const double old = state.starSizeDivisor;
    state.starSizeDivisor = std::max(1.0, state.starSizeDivisor - 1.0);
    return ChartIf(state.starSizeDivisor != old);
}

Change ShrinkStars(ChartState& state)
{
    const double old = state.starSizeDivisor;
    state.starSizeDivisor = std::min(19.0, state.starSizeDivisor + 1.0);
    return ChartIf(state.starSizeDivisor != old);
}

Change ToggleStarNames(ChartState& state)
{
    state.starLabelMode = state.starLabelMode == 1 ? 0 : 1;
    return Change::Controls;
}

Change ToggleStarDesignations(ChartState& state)
{
    state.starLabelMode = state.starLabelMode == 2 ? 0 : 2;
    return Change::Controls;
}

Change ToggleColouredStars(ChartState& state) { return Flip(state.colouredStars); }
Change ToggleConstellationLines(ChartState& state) { return Flip(state.showConstellationLines); }
Change ToggleBoundaries(ChartState& state) { return Flip(state.showBoundaries); }

Change CycleConstellationNames(ChartState& state)
{
    state.constellationNameMode = static_cast<std::uint8_t>(state.constellationNameMode >= 3 ? 0 : state.constellationNameMode + 1);
    return Change::Controls;
}

Change ToggleGrid(ChartState& state) { return Flip(state.showGrid); }
Change ToggleEcliptic(ChartState& state) { return Flip(state.showEcliptic); }
Change ToggleZodiac(ChartState& state) { return Flip(state.showZodiac); }
Change ToggleEquinox(ChartState& state) { return Flip(state.showEquinox); }
Change ToggleMilkyWay(ChartState& state) { return Flip(state.showMilkyWay); }
Change ToggleNgcIc(ChartState& state)
{
    // Switched on, the objects show at once: the deep-sky class comes on with them.
    state.showNgcIc = !state.showNgcIc;
    if (state.showNgcIc)
        state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = true;
    return Change::Controls;
}

Change CycleDeepSkyLimit(ChartState& state)
{
    state.deepSkyMagLimit += 2.0;
    if (state.deepSkyMagLimit > kDeepSkyLimitHighest)
        state.deepSkyMagLimit = kDeepSkyLimitLowest;
    return Change::Controls;
}
Change ToggleStarInfo(ChartState& state) { return Flip(state.showStarInfo); }
Change ToggleFaintStars(ChartState& state) { return Flip(state.faintStars); }
Change ToggleFineDrawing(ChartState& state) { return Flip(state.fineDrawing); }

Change ToggleSimpleOrbits(ChartState& state) { return Flip(state.precisePositions); }

bool PlanetsShown(const ChartState& state)
{
    for (const ObjectClass body : {ObjectClass::Mercury, ObjectClass::Venus, ObjectClass::Mars, ObjectClass::Jupiter,
                                   ObjectClass::Saturn, ObjectClass::Uranus, ObjectClass::Neptune, ObjectClass::Pluto,
                                   ObjectClass::Ceres}) {
        if (state.objectClassShown[IndexOf(body)])
            return true;
    }
    return false;
}

Change TogglePlanets(ChartState& state)
{
    for (const ObjectClass body : {ObjectClass::Mercury, ObjectClass::Venus, ObjectClass::Mars, ObjectClass::Jupiter,
                                   ObjectClass::Saturn, ObjectClass::Uranus, ObjectClass::Neptune, ObjectClass::Sun,
                                   ObjectClass::Pluto, ObjectClass::Ceres})
        state.objectClassShown[IndexOf(body)] = !state.objectClassShown[IndexOf(body)];
    return Change::Controls;
}
