#pragma once
// The one program-wide record of the chart: what the commands change and the painter reads.
// A plain struct with no Qt, so the painter and the tests can use it directly.

#include "core/observer.h"
#include "core/vocabulary.h"

#include <array>
#include <cstdint>

struct ChartState {
    // View centre in degrees, neither reduced nor clamped; the projection accepts any value.
    double centreRa = 0.0;
    double centreDec = 0.0;
    double zoom = 1.25;             // 0.5 .. 11.6375; the sky disc has radius viewSize * zoom pixels

    // Stars
    double magLimit = 6.0;          // exclusive: a star at exactly this magnitude is not drawn
    double starSizeDivisor = 5.0;   // 1 .. 19 in whole steps; smaller draws larger dots
    bool colouredStars = true;
    bool fineDrawing = false;       // stars as smooth discs sized by brightness ("Feine Darstellung")
    std::uint8_t starLabelMode = 0; // 0 none, 1 proper names, 2 Greek letters
    bool showStarInfo = true;       // record drawn stars for the click information
    bool faintStars = false;        // the faint stars to 10.5 mag ("Schwache Sterne")

    // Layers
    bool showConstellationLines = false;
    bool showBoundaries = false;
    std::uint8_t constellationNameMode = 0; // 0 none, 1 Latin, 2 German, 3 abbreviation
    bool showGrid = false;
    bool showEcliptic = false;
    bool showZodiac = false;
    bool showEquinox = false;
    bool showMilkyWay = false;      // the Milky Way's band, below everything else
    std::array<bool, kObjectClassCount> objectClassShown{}; // indexed by ObjectClass: objectClassShown[IndexOf(c)]
    // The NGC and IC objects in the deep-sky layer, at their true size where they are large
    // enough; the layer then takes its own magnitude limit (exclusive, like the stars').
    bool showNgcIc = false;
    double deepSkyMagLimit = 10.0;
    // The comets and asteroids of the built-in elements, each kind to its own magnitude limit
    // (inclusive): "Kleinplaneten bis Größe", "Kometen".
    bool showAsteroids = false;
    double asteroidMagLimit = 10.0;
    bool showComets = false;
    double cometMagLimit = 12.0;

    // Chart date (calendar date; the clock's time of day is added when the instant is taken)
    std::uint16_t dateYear = 2000;
    std::uint16_t dateMonth = 1;
    std::uint16_t dateDay = 1;

    // Time animation
    double timeOffset = 0.0;        // days added to the chart date and clock time
    double timeStep = 0.25;         // days per tick, always 2^(stepIndex - 1)
    std::int32_t stepIndex = -1;    // -10 .. 7
    double timeDirection = 1.0;     // +1 or -1
    bool animating = false;
    std::int32_t followTarget = 0;  // FollowTargetNumber of a FollowTarget: 0 nothing, else the follow box's item index + 1

    // Precession of the catalogue positions
    std::int32_t chartYear = 1600;
    bool precessionOn = false;
    bool yearAnimationDown = false;

    // Which models place the bodies of the solar system: the exact places of the Sun, the Moon
    // and the planets when set (the default), the simple models of "Vereinfachte Bahnen" when
    // not; read by BodyOnChart (core/body_place.h).
    bool precisePositions = true;

    bool sidePanelVisible = false;

    // The object the search found last, marked with a ring on the chart (whatever layers are
    // on) while the view stays centred where the search put it: a pan, a drag, another centring
    // or a new search ends the mark; zooming and everything else keeps it. Degrees, chart frame.
    struct FoundMark {
        bool on = false;
        double raDegrees = 0.0;     // the object
        double decDegrees = 0.0;
        double centreRa = 0.0;      // the centre the search set
        double centreDec = 0.0;
    } foundMark;

    // The observer's location and what the chart makes of it; unused until a location is set.
    ObserverSettings observer;

    // Where a connected telescope mount points, as it last reported: its apparent place of date
    // (the true equator and equinox of jdUt, the instant of the report), carried into the chart's
    // frame when drawn. Off while no mount is connected.
    struct MountMark {
        bool on = false;
        double raDateHours = 0.0;
        double decDateDegrees = 0.0;
        double jdUt = 0.0;
    } mount;
};

// The magnitude limit the deep-sky layer draws to: its own with the NGC and IC objects on, the
// stars' otherwise.
inline double DeepSkyMagLimit(const ChartState& state)
{
    return state.showNgcIc ? state.deepSkyMagLimit : state.magLimit;
}
