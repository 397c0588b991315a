#include "chart/painter.h"

#include "chart/boundary_layer.h"
#include "chart/chart_canvas.h"
#include "chart/chart_labels.h"
#include "chart/chart_view.h"
#include "core/drawn_label_list.h"
#include "core/sky_positions.h"
#include "chart/constellation_name_layer.h"
#include "chart/deep_sky_layer.h"
#include "chart/ecliptic_layer.h"
#include "chart/equinox_layer.h"
#include "chart/faint_star_layer.h"
#include "chart/figure_line_layer.h"
#include "chart/found_mark_layer.h"
#include "chart/telescope_layer.h"
#include "chart/frame_layer.h"
#include "chart/grid_layer.h"
#include "chart/milky_way_layer.h"
#include "chart/minor_body_layer.h"
#include "chart/horizon_layer.h"
#include "chart/moon_pluto_ceres_layer.h"
#include "chart/planet_layer.h"
#include "chart/star_layer.h"
#include "chart/zodiac_layer.h"

#include <optional>
#include <string>
#include <vector>

// The one place that fixes the order of the layers. Each layer is one function in its own
// file; the settings a layer leaves on the canvas (pen, fill, font) are what the next one
// starts from, so the order below is part of how the chart looks.
void PaintChart(ChartCanvas& canvas, const ChartScene& scene)
{
    ChartLabels names;
    PaintChart(canvas, scene, names);
}

void PaintChart(ChartCanvas& canvas, const ChartScene& scene, ChartLabels& names)
{
    const ChartState& state = scene.state;
    const CatalogueLists& lists = scene.catalogues;
    std::optional<SkyCache> paintOnly;
    if (scene.skyCache == nullptr || &scene.skyCache->catalogues() != &lists)
        paintOnly.emplace(lists);
    SkyCache& sky = paintOnly ? *paintOnly : *scene.skyCache;

    // The fine drawing smooths every line (figures, boundaries, grid, ecliptic, horizon) and
    // gathers the names of every layer, to place them clear of each other and of the stars
    // once everything else is drawn.
    canvas.setSmoothLines(state.fineDrawing);
    ChartLabels* const labels = state.fineDrawing ? &names : nullptr;

    ChartView view;
    view.build(state, canvas.width(), canvas.height());
    scene.geometry = view.geometry();

    // 1. Frame: black background, horizon circle below zoom 1.5.
    DrawFrame(canvas, view, state);

    // 1a. The Milky Way, under everything else (leaves the canvas state as it was).
    if (state.showMilkyWay) {
        DrawMilkyWayLayer(canvas, view, state, BuiltInMilkyWay());
    }

    // 2. Constellation boundaries (blue; leave a solid black pen).
    if (state.showBoundaries) {
        DrawBoundaryLayer(canvas, view, sky.boundaries(state), &sky.boundaryRuns(state));
    }

    // 3. Constellation figure lines (red, left red).
    if (state.showConstellationLines) {
        DrawFigureLineLayer(canvas, view, sky.figureLines(state), &sky.figureLineRuns(state));
    }

    // 3a. The faint stars, under the catalogue's stars; listed after them among the drawn stars,
    //     so that a press near a bright star finds the bright one.
    //     Their list is kept as pixels and indices; its memory is that of the last paint's list.
    std::vector<FaintStarDrawn> faintDrawn;
    if (state.showStarInfo)
        faintDrawn = scene.drawnLabels.replaceFaintStars({});
    faintDrawn.clear();
    if (state.faintStars && scene.faintStars != nullptr)
        DrawFaintStarLayer(canvas, view, state, *scene.faintStars, faintDrawn);

    // 4. Stars, always; they also refill the list of drawn stars. A paint with positions kept
    //    from paint to paint files the stars' unit vectors once; a single paint projects only
    //    the stars within reach of the centre's declination instead (the same pixels).
    const std::vector<SkyPoint>* starPoints = paintOnly ? nullptr : &sky.starPoints(scene.stars);
    DrawStarLayer(canvas, view, state, scene.stars, lists.starNames, scene.drawnLabels, starPoints,
                  paintOnly ? nullptr : &sky.starSketches(), labels);
    if (state.showStarInfo)
        scene.drawnLabels.replaceFaintStars(std::move(faintDrawn));

    // 5. Ecliptic (yellow pen).
    if (state.showEcliptic) {
        DrawEclipticLayer(canvas, view, state);
    }

    // 6. Zodiac signs and their names (leave "Verdana" 8 and a blue font colour).
    if (state.showZodiac) {
        DrawZodiacLayer(canvas, view, state.constellationNameMode, state.fineDrawing, labels);
    }

    // 7. Constellation names (yellow, the font colour restored afterwards).
    if (state.constellationNameMode >= 1 && state.constellationNameMode <= 3) {
        DrawConstellationNameLayer(canvas, view, state.constellationNameMode, sky.constellations(state), labels);
    }

    // 8. Deep-sky objects, on a clear fill.
    if (state.objectClassShown[IndexOf(ObjectClass::DeepSky)]) {
        canvas.setFillStyle(FillStyle::Clear);
        // With the NGC and IC objects: their list (today's objects first), their own limit and
        // the large ones at their true size.
        DrawDeepSkyLayer(canvas, view, DeepSkyMagLimit(state), state.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)],
                         state.showNgcIc ? sky.ngcIc(state) : sky.deepSky(state), state.fineDrawing, labels,
                         state.showNgcIc);
    }

    // 9. Solar system: planets and Sun, then Moon, Pluto and Ceres, all for one chart instant
    //    taken here (scene.chartInstant), labels in white.
    canvas.setFontColour(colours::white);
    const double jd = DrawPlanetLayer(canvas, view, state, scene.chartInstant, labels);
    DrawMoonPlutoCeresLayer(canvas, view, state, jd, labels);
    if (scene.minorBodies != nullptr)
        DrawMinorBodyLayer(canvas, view, state, *scene.minorBodies);

    // 10. Coordinate grid (dotted pen, left dotted).
    if (state.showGrid) {
        DrawGridLayer(canvas, view);
    }

    // The observer's horizon, cardinal points and zenith, for the same instant as the bodies
    // (a layer of its own: every canvas setting it changes is given back).
    if (state.observer.located && state.observer.showHorizon) {
        DrawHorizonLayer(canvas, view, state, jd, labels);
    }

    // 11. Vernal equinox.
    if (state.showEquinox) {
        DrawEquinoxLayer(canvas, view, labels);
    }

    // The fine drawing's names, placed and drawn over everything.
    if (labels != nullptr)
        labels->draw(canvas);
    // The object the search found, above everything (every canvas setting it changes is given back).
    DrawFoundMarkLayer(canvas, view, state);
    // Where a connected telescope points, over the found mark too.
    DrawTelescopeLayer(canvas, view, state);
}
