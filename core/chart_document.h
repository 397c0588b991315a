#pragma once
// The chart as one document: the state of the chart, the catalogues (read once at start and
// never changed afterwards), the star table of the chart year, the stars the last paint drew,
// the sky positions kept between paints, the search over the whole catalogue, the star details
// and the clock the chart instant is read from. The window, the export and the headless render
// all paint from the scene it builds. No Qt.

#include "catalogue/catalogues.h"
#include "core/chart_scene.h"
#include "core/chart_state.h"
#include "core/chart_year.h"
#include "core/drawn_label_list.h"
#include "core/minor_body_sky.h"
#include "core/search.h"
#include "core/sky_point.h"
#include "core/sky_positions.h"

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

// The clock as the chart instant reads it: the hour and minute of the clock (seconds never
// count) and the minutes its zone is ahead of UT then (0: the clock's time is UT).
struct ClockReading {
    int hour = 0;
    int minute = 0;
    int utcOffsetMinutes = 0;
};

class ChartDocument {
public:
    // Reads every catalogue of `streams`; throws CatalogueError when one cannot be read.
    explicit ChartDocument(const std::vector<EmbeddedStream>& streams);
    ChartDocument(const ChartDocument&) = delete;
    ChartDocument& operator=(const ChartDocument&) = delete;

    ChartState& state() { return state_; }
    const ChartState& state() const { return state_; }
    const std::vector<EmbeddedStream>& streams() const { return streams_; }
    const CatalogueLists& catalogues() const { return catalogues_; }

    // The star table as the chart draws it: at the catalogue's equinox, or carried to the chart
    // year while precession is on. Made again only when the year or the switch has changed.
    const StarTable& stars();

    DrawnLabelList& drawnLabels() { return drawnLabels_; }
    const DrawnLabelList& drawnLabels() const { return drawnLabels_; }
    const ViewGeometry& viewGeometry() const { return geometry_; }
    // The deep-sky objects as the chart draws them (the kept positions of the sky layers): the
    // NGC and IC list while those are on.
    const std::vector<DeepSkyObject>& deepSky()
    {
        return state_.showNgcIc ? skyCache_.ngcIc(state_) : skyCache_.deepSky(state_);
    }

    // The NGC and IC catalogue's lines, inflated on the first call (for the search).
    static const std::vector<std::string>& ngcIcLines();

    // The search over the whole catalogue with the NGC and IC objects, made once. The first
    // call waits for a build that startSearchBuild began, or builds it here when none began.
    // A failed build (CatalogueError) is thrown here, and the next call tries again.
    const SkySearch& search();
    // Begins building the search on a thread of its own, so that it is ready before the first
    // key; nothing when it is built or being built. It reads only the catalogues, which never
    // change, and the NGC and IC lines.
    void startSearchBuild();
    // Whether the search is made (the build has ended, or search() made it).
    bool searchReady() const;

    // The star-details catalogue's lines (nine a star, as StarInfoText reads them), inflated on
    // the first call and kept. Throws CatalogueError when it cannot be read; the next call tries
    // again.
    const std::vector<std::string>& starDetails();

    // Where the chart instant reads the clock; by default noon UT (a window sets the real clock).
    using Clock = std::function<ClockReading()>;
    void setClock(Clock clock) { clock_ = std::move(clock); }
    ClockReading clock() const { return clock_(); }
    // The chart instant for the clock now (ChartInstantAt).
    double chartInstantNow() const;

    // What a paint reads: this document's state, stars, catalogues and kept positions, and the
    // chart instant from its clock.
    ChartScene scene();

private:
    std::vector<EmbeddedStream> streams_;
    const CatalogueLists catalogues_;
    ChartState state_;
    const StarTableBuilder starTableBuilder_;
    StarTable stars_;
    bool starsPrecessed_ = false; // what stars_ was made for
    int starsYear_ = 0;
    DrawnLabelList drawnLabels_;
    ViewGeometry geometry_;
    SkyCache skyCache_;
    Clock clock_;
    std::vector<std::string> starDetails_;
    bool starDetailsRead_ = false;
    std::unique_ptr<const SkySearch> search_;
    std::unique_ptr<MinorBodySky> minorBodySky_; // the comets' and asteroids' kept places
    // The build begun by startSearchBuild, until search() takes its result. Last, so that it is
    // destroyed (waiting for the build) before the catalogues the build reads.
    std::future<std::unique_ptr<const SkySearch>> searchBuild_;
};
