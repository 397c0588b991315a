#pragma once
// The comets and asteroids on the chart: each built-in body's place at the chart instant,
// carried into the frame the stars are drawn in, with its brightness and, for a comet, where
// its tail points. Computed into the scene before the paint and kept while the instant and the
// frame rest, as the planets' places are. No Qt.

#include "astro/conic_orbit.h"
#include "catalogue/minor_bodies.h"
#include "core/chart_state.h"

#include <vector>

// The orbit of a record: a comet's elements as they are; an asteroid's mean anomaly at its epoch
// turned into a time of perihelion (ConicFromMeanAnomaly).
ConicElements OrbitOf(const MinorBodyRecord& record);

// One body as the chart shows it at one instant.
struct MinorBodyOnChart {
    const MinorBodyRecord* record = nullptr;
    double raDegrees = 0.0;      // chart frame (as BodyOnChart), 0 <= ra < 360
    double decDegrees = 0.0;
    double magnitude = 0.0;      // H, G or M1, K1 at the instant
    double sunDistanceAu = 0.0;
    double earthDistanceAu = 0.0;
    double phaseAngleDegrees = 0.0;
    double elongationDegrees = 0.0;
    // A comet's tail: the direction, in the chart frame, of the point that lies tailLengthAu
    // from the head straight away from the Sun. The length follows the Sun's distance
    // (0.1 AU / r, at most 0.5 AU), so a comet near the Sun shows a long tail and one far out
    // a short one; for an asteroid the head's place.
    double tailRaDegrees = 0.0;
    double tailDecDegrees = 0.0;
};

// The place of one body at the instant jdUt (Universal Time; Terrestrial Time by Delta T): its
// astrometric place (astro/minor_place.h: J2000.0, light time, no annual aberration, as the
// planets' precise places) carried into the chart's frame by J2000ToChartMatrix. False, with
// `out` unchanged, where the orbit cannot be solved.
bool MinorBodyPlace(const ChartState& state, const MinorBodyRecord& record, double jdUt, MinorBodyOnChart& out);

// Whether the chart draws a body of that magnitude: asteroids while state.showAsteroids and no
// fainter than state.asteroidMagLimit, comets while state.showComets and no fainter than
// state.cometMagLimit.
bool MinorBodyShown(const ChartState& state, const MinorBodyRecord& record, double magnitude);

// The places of a list of bodies, made for one instant and one frame and kept until either
// changes (the frame: the precession's switch and chart year).
class MinorBodySky {
public:
    explicit MinorBodySky(const std::vector<MinorBodyRecord>& bodies) : bodies_(bodies) {}
    // Every body whose orbit could be solved, in the list's order, at jdUt in the chart's frame.
    const std::vector<MinorBodyOnChart>& placesAt(const ChartState& state, double jdUt);

private:
    const std::vector<MinorBodyRecord>& bodies_;
    std::vector<MinorBodyOnChart> places_;
    bool made_ = false;
    double madeForJd_ = 0.0;
    bool madeForPrecession_ = false;
    int madeForYear_ = 0;
};
