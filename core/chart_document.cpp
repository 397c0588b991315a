#include "core/chart_document.h"

#include "catalogue/ngc_ic.h"
#include "catalogue/minor_bodies.h"

#include "core/chart_instant.h"
#include "core/star_cells.h"

#include <chrono>

namespace {

CatalogueLists ReadCatalogues(const std::vector<EmbeddedStream>& streams)
{
    CatalogueLists lists;
    LoadStartupCatalogues(lists, streams);
    return lists;
}

} // namespace

ChartDocument::ChartDocument(const std::vector<EmbeddedStream>& streams)
    : streams_(streams),
      catalogues_(ReadCatalogues(streams_)),
      starTableBuilder_(catalogues_.starPositionText),
      skyCache_(catalogues_),
      clock_([] { return ClockReading{12, 0, 0}; })
{
    starTableBuilder_.rebuild(false, 0, stars_);
}

const StarTable& ChartDocument::stars()
{
    const bool precessed = state_.precessionOn;
    if (precessed != starsPrecessed_ || (precessed && state_.chartYear != starsYear_)) {
        starTableBuilder_.rebuild(precessed, state_.chartYear, stars_);
        starsPrecessed_ = precessed;
        starsYear_ = state_.chartYear;
    }
    return stars_;
}

double ChartDocument::chartInstantNow() const
{
    const ClockReading now = clock_();
    return ChartInstantAt(state_, now.hour, now.minute, now.utcOffsetMinutes);
}

ChartScene ChartDocument::scene()
{
    ChartScene scene(state_, stars(), catalogues_, drawnLabels_, geometry_);
    scene.skyCache = &skyCache_;
    scene.chartInstant = [this] { return chartInstantNow(); };
    if (state_.faintStars)
        scene.faintStars = &BuiltInFaintStarSky(); // the first time: inflated and filed here
    if (state_.showAsteroids || state_.showComets) {
        if (!minorBodySky_)
            minorBodySky_ = std::make_unique<MinorBodySky>(BuiltInMinorBodies()); // read here the first time
        scene.minorBodies = &minorBodySky_->placesAt(state_, chartInstantNow());
    }
    return scene;
}

const std::vector<std::string>& ChartDocument::ngcIcLines()
{
    return BuiltInNgcIcLines();
}

const SkySearch& ChartDocument::search()
{
    if (!search_) {
        if (searchBuild_.valid())
            search_ = searchBuild_.get(); // the future is empty afterwards, also when it throws
        else
            search_ = std::make_unique<const SkySearch>(catalogues_, ngcIcLines());
    }
    return *search_;
}

void ChartDocument::startSearchBuild()
{
    if (search_ || searchBuild_.valid())
        return;
    searchBuild_ = std::async(std::launch::async, [&lists = catalogues_] {
        return std::make_unique<const SkySearch>(lists, ngcIcLines());
    });
}

bool ChartDocument::searchReady() const
{
    return search_
        || (searchBuild_.valid() && searchBuild_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

const std::vector<std::string>& ChartDocument::starDetails()
{
    if (!starDetailsRead_) {
        std::vector<std::string> details;
        LoadCatalogue(details, "star6", streams_);
        starDetails_ = std::move(details);
        starDetailsRead_ = true;
    }
    return starDetails_;
}
