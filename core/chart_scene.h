#pragma once
// What one paint of the chart reads, and the two things of the program it writes. Built by the
// ChartDocument for the window, the export and the headless render alike; read by PaintChart.
// No Qt.

#include "catalogue/catalogues.h"
#include "core/chart_state.h"
#include "core/sky_point.h"

#include <functional>
#include <vector>

class DrawnLabelList;
class SkyCache;
struct FaintStarSky;
struct MinorBodyOnChart;

// What one paint reads and the two things of the program it writes.
struct ChartScene {
    ChartScene(const ChartState& state, const StarTable& stars, const CatalogueLists& catalogues,
               DrawnLabelList& drawnLabels, ViewGeometry& geometry)
        : state(state), stars(stars), catalogues(catalogues), drawnLabels(drawnLabels), geometry(geometry)
    {
    }

    const ChartState& state;
    const StarTable& stars;            // positions as drawn (already precessed when that is on)
    const CatalogueLists& catalogues;  // starNames and the lists of the later layers
    DrawnLabelList& drawnLabels;       // written: the stars drawn, while showStarInfo is set
    ViewGeometry& geometry;            // written: centre and view size of this paint

    // The Julian Date of the chart instant. The solar-system step asks for it once per paint,
    // so that every body of one paint stands at the same instant.
    std::function<double()> chartInstant;

    // The catalogue positions of the sky layers kept from one paint to the next (optional:
    // without it every paint reads and precesses them afresh, with the same result). Used only
    // when it is the cache of `catalogues`.
    SkyCache* skyCache = nullptr;

    // The faint stars, filed (BuiltInFaintStarSky), given while state.faintStars is on.
    const FaintStarSky* faintStars = nullptr;

    // The comets' and asteroids' places at the chart instant, made before the paint while
    // state.showAsteroids or state.showComets is on (core/minor_body_sky.h).
    const std::vector<MinorBodyOnChart>* minorBodies = nullptr;
};

