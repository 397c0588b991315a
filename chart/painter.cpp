#include "chart/painter.h"

#include "chart/boundary_layer.h"
#include "chart/chart_canvas.h"
#include "chart/chart_labels.h"
#include "chart/chart_view.h"
#include "core/body_place.h"
#include "core/chart_instant.h"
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

namespace {
// What every step of one paint reads: the surface, the view built for it, the scene, the kept
// sky positions (or those of this paint alone) and, in the fine drawing, the names gathered.
struct Paint {
    ChartCanvas& canvas;
    const ChartView& view;
    const ChartScene& scene;
    const ChartState& state;
    SkyCache& sky;
    bool paintOnly; // no positions kept from paint to paint
    ChartLabels* labels;
};

// Steps 1 to 3: the frame, the Milky Way, the constellation boundaries and figure lines.
void PaintBackground(const Paint& p)
{
    const ChartState& state = p.state;
    // 1. Frame: black background, horizon circle below zoom 1.5.
    DrawFrame(p.canvas, p.view, state);
    // 1a. The Milky Way, under everything else (leaves the canvas state as it was).
    if (state.showMilkyWay)
        DrawMilkyWayLayer(p.canvas, p.view, state, BuiltInMilkyWay());
    // 2. Constellation boundaries (blue; leave a solid black pen).
    if (state.showBoundaries)
        DrawBoundaryLayer(p.canvas, p.view, p.sky.boundaries(state), &p.sky.boundaryRuns(state));
    // 3. Constellation figure lines (red, left red).
    if (state.showConstellationLines)
        DrawFigureLineLayer(p.canvas, p.view, p.sky.figureLines(state), &p.sky.figureLineRuns(state));
}

// Steps 3a and 4: the faint stars and the catalogue's stars, and the list of drawn stars.
void PaintStars(const Paint& p)
{
    const ChartState& state = p.state;
    const ChartScene& scene = p.scene;
    // 3a. The faint stars, under the catalogue's stars; listed after them among the drawn stars,
    //     so that a press near a bright star finds the bright one.
    //     Their list is kept as pixels and indices; its memory is that of the last paint's list.
    std::vector<FaintStarDrawn> faintDrawn;
    if (state.showStarInfo)
        faintDrawn = scene.drawnLabels.replaceFaintStars({});
    faintDrawn.clear();
    if (state.faintStars && scene.faintStars != nullptr)
        DrawFaintStarLayer(p.canvas, p.view, state, *scene.faintStars, faintDrawn);

    // 4. Stars, always; they also refill the list of drawn stars. A paint with positions kept
    //    from paint to paint files the stars' unit vectors once; a single paint projects only
    //    the stars within reach of the centre's declination instead (the same pixels).
    const std::vector<SkyPoint>* starPoints = p.paintOnly ? nullptr : &p.sky.starPoints(scene.stars);
    DrawStarLayer(p.canvas, p.view, state, scene.stars, scene.catalogues.starNames, scene.drawnLabels, starPoints,
                  p.paintOnly ? nullptr : &p.sky.starSketches(), p.labels);
    if (state.showStarInfo)
        scene.drawnLabels.replaceFaintStars(std::move(faintDrawn));
}

// Steps 5 to 8: the ecliptic, the zodiac, the constellation names and the deep-sky objects.
void PaintLinesAndNames(const Paint& p)
{
    const ChartState& state = p.state;
    // 5. Ecliptic (yellow pen).
    if (state.showEcliptic)
        DrawEclipticLayer(p.canvas, p.view, state);
    // 6. Zodiac signs and their names (leave "Verdana" 8 and a blue font colour).
    if (state.showZodiac)
        DrawZodiacLayer(p.canvas, p.view, state.constellationNameMode, state.fineDrawing, p.labels);
    // 7. Constellation names (yellow, the font colour restored afterwards).
    if (state.constellationNameMode >= 1 && state.constellationNameMode <= 3)
        DrawConstellationNameLayer(p.canvas, p.view, state.constellationNameMode, p.sky.constellations(state), p.labels);
    // 8. Deep-sky objects, on a clear fill.
    if (state.objectClassShown[IndexOf(ObjectClass::DeepSky)]) {
        p.canvas.setFillStyle(FillStyle::Clear);
        // With the NGC and IC objects: their list (today's objects first), their own limit and
        // the large ones at their true size.
        DrawDeepSkyLayer(p.canvas, p.view, DeepSkyMagLimit(state),
                         state.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)],
                         state.showNgcIc ? p.sky.ngcIc(state) : p.sky.deepSky(state), state.fineDrawing, p.labels,
                         state.showNgcIc);
    }
}

// Step 9: the solar system, planets and Sun, then Moon, Pluto and Ceres, labels in white.
void PaintSolarSystem(const Paint& p, const SolarSystemPlaces& bodies)
{
    p.canvas.setFontColour(colours::white);
    DrawPlanetLayer(p.canvas, p.view, bodies, p.labels);
    DrawMoonPlutoCeresLayer(p.canvas, p.view, bodies, p.labels);
    if (p.scene.minorBodies != nullptr)
        DrawMinorBodyLayer(p.canvas, p.view, p.state, *p.scene.minorBodies);
}

// Step 10 onwards, over the bodies of the instant jd: the grid, the observer's horizon, the
// vernal equinox, the fine drawing's names, the found mark and the telescope's reticle.
void PaintOverlays(const Paint& p, double jd)
{
    const ChartState& state = p.state;
    // 10. Coordinate grid (dotted pen, left dotted).
    if (state.showGrid)
        DrawGridLayer(p.canvas, p.view);
    // The observer's horizon, cardinal points and zenith, for the same instant as the bodies
    // (a layer of its own: every canvas setting it changes is given back).
    if (state.observer.located && state.observer.showHorizon)
        DrawHorizonLayer(p.canvas, p.view, state, jd, p.labels);
    // 11. Vernal equinox.
    if (state.showEquinox)
        DrawEquinoxLayer(p.canvas, p.view, p.labels);
    // The fine drawing's names, placed and drawn over everything.
    if (p.labels != nullptr)
        p.labels->draw(p.canvas);
    // The object the search found, above everything (every canvas setting it changes is given back).
    DrawFoundMarkLayer(p.canvas, p.view, state);
    // Where a connected telescope points, over the found mark too.
    DrawTelescopeLayer(p.canvas, p.view, state);
}
} // namespace

void PaintChart(ChartCanvas& canvas, const ChartScene& scene, ChartLabels& names)
{
    const ChartState& state = scene.state;
    std::optional<SkyCache> paintOnly;
    if (scene.skyCache == nullptr || &scene.skyCache->catalogues() != &scene.catalogues)
        paintOnly.emplace(scene.catalogues);

    // The fine drawing smooths every line (figures, boundaries, grid, ecliptic, horizon) and
    // gathers the names of every layer, to place them clear of each other and of the stars
    // once everything else is drawn.
    canvas.setSmoothLines(state.fineDrawing);
    ChartView view;
    view.build(state, canvas.width(), canvas.height());
    scene.geometry = view.geometry();
    const Paint paint{canvas, view, scene, state, paintOnly ? *paintOnly : *scene.skyCache, paintOnly.has_value(),
                      state.fineDrawing ? &names : nullptr};
    // Every body of this paint at one chart instant, taken once (at 0 h of the chart date when
    // the scene has no clock: a test, a benchmark), and placed before anything is drawn.
    const double jd = scene.chartInstant ? scene.chartInstant() : ChartInstantAt(state, 0, 0);
    const SolarSystemPlaces bodies = SolarSystemPlacesAt(state, jd);

    PaintBackground(paint);
    PaintStars(paint);
    PaintLinesAndNames(paint);
    PaintSolarSystem(paint, bodies);
    PaintOverlays(paint, jd);
}
