#include "core/chart_document.h"

#include "core/chart_year.h"
#include "core/star_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

bool SameStars(const StarTable& a, const StarTable& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (std::memcmp(&a[k].ra, &b[k].ra, sizeof a[k].ra) != 0 || std::memcmp(&a[k].dec, &b[k].dec, sizeof a[k].dec) != 0 ||
            a[k].mag != b[k].mag)
            return false;
    return true;
}

// What a query finds, as text: each hit's label, kind and place.
std::vector<std::string> HitsOf(const SkySearch& search, const std::string& query)
{
    std::vector<std::string> hits;
    for (const SearchHit& hit : search.hitsFor(query, 50))
        hits.push_back(hit.label + " " + std::to_string(static_cast<int>(hit.kind)) + " "
                       + std::to_string(hit.raHours) + " " + std::to_string(hit.decDegrees));
    return hits;
}

} // namespace

// The document's search is made once, whether its build was begun ahead (once or again) or
// not at all, and finds what a search built afresh from the same catalogues and the NGC and IC
// lines finds: a body, a star by name and by designation, a Messier object, an NGC object of
// the larger list, a constellation.
TEST(ChartDocument, SearchIsMadeOnceAndFindsWhatAFreshSearchFinds)
{
    ChartDocument reference(EmbeddedStreams());
    const SkySearch fresh(reference.catalogues(), ChartDocument::ngcIcLines());
    const char* const queries[] = {"Mond", "Beteigeuze", "alpha ori", "m42", "NGC 891", "Grosser Baer", "a"};
    struct Way { const char* name; int startsBefore; int startsAfter; };
    for (const Way way : {Way{"built on demand", 0, 0}, Way{"begun ahead", 1, 0}, Way{"begun twice", 2, 0},
                          Way{"begun after it was made", 0, 1}}) {
        ChartDocument document(EmbeddedStreams());
        for (int n = 0; n < way.startsBefore; ++n)
            document.startSearchBuild();
        const SkySearch* first = &document.search();
        EXPECT_TRUE(document.searchReady()) << way.name;
        for (int n = 0; n < way.startsAfter; ++n)
            document.startSearchBuild();
        EXPECT_EQ(&document.search(), first) << way.name;
        EXPECT_EQ(first->keyCount(), fresh.keyCount()) << way.name;
        for (const char* query : queries) {
            const std::vector<std::string> hits = HitsOf(*first, query);
            EXPECT_FALSE(hits.empty()) << way.name << ": " << query;
            EXPECT_EQ(hits, HitsOf(fresh, query)) << way.name << ": " << query;
        }
    }
}

// A new document builds no search (it costs the start nothing) until it is asked to.
TEST(ChartDocument, SearchIsBuiltOnlyWhenAskedFor)
{
    ChartDocument document(EmbeddedStreams());
    EXPECT_FALSE(document.searchReady());
    document.startSearchBuild();
    EXPECT_GT(document.search().keyCount(), 0u);
    EXPECT_TRUE(document.searchReady());
}

// The star details are inflated once and kept, line for line the catalogue read afresh, and a
// star's box reads them.
TEST(ChartDocument, StarDetailsAreReadOnceAndGiveTheBoxesOfTheCatalogue)
{
    ChartDocument document(EmbeddedStreams());
    const std::vector<std::string>& details = document.starDetails();
    EXPECT_EQ(&document.starDetails(), &details);
    std::vector<std::string> afresh;
    LoadCatalogue(afresh, "star6", document.streams());
    ASSERT_EQ(details, afresh);
    ASSERT_EQ(details.size() % 9, 0u);
    ASSERT_GE(details.size(), 9u * 3000);
    const std::vector<std::string>& constellations = document.catalogues().constellationList;
    const std::string sirius = BuiltInStarInfoText("CMa Alpha,Sirius", details, constellations);
    EXPECT_EQ(sirius.rfind("Sirius (\xce\xb1 CMa)\n\r\xce\xb1 CMa, 9 CMa, HIP 32349, HD 48915\n\rSternbild: Gro\xc3\x9f" "er Hund\n\rM = ", 0), 0u) << sirius;
    EXPECT_EQ(sirius, StarInfoText("CMa Alpha,Sirius", constellations, document.streams())); // the kept details say the same
}

// The star table follows the chart year and its switch whatever the order of the changes,
// bit for bit what building it afresh gives.
TEST(ChartDocument, StarTableFollowsTheChartYear)
{
    ChartDocument document(EmbeddedStreams());
    ChartState& state = document.state();
    struct Step { bool precession; int year; };
    for (const Step s : {Step{false, 0}, Step{true, 1600}, Step{true, 1605}, Step{false, 1605}, Step{true, 1605},
                         Step{true, -3000}, Step{false, 2000}, Step{true, 2000}}) {
        state.precessionOn = s.precession;
        state.chartYear = s.year;
        StarTable expected;
        BuildChartStarTable(document.catalogues().starPositionText, s.precession, s.year, expected);
        ASSERT_TRUE(SameStars(document.stars(), expected)) << s.precession << " " << s.year;
    }
}

// The scene paints this document: its state, stars, catalogues, the lists it writes and its
// kept positions, at the instant of its clock. 1 January 2000 at 12:00 UT is JD 2451545.0
// (Meeus, Astronomical Algorithms, 2nd ed., chapter 7); a clock an hour ahead of UT shows 13:00.
TEST(ChartDocument, SceneIsTheDocumentsAtItsClock)
{
    ChartDocument document(EmbeddedStreams());
    ChartState& state = document.state();
    state.dateYear = 2000;
    state.dateMonth = 1;
    state.dateDay = 1;
    document.setClock([] { return ClockReading{13, 0, 60}; });
    const ChartScene scene = document.scene();
    EXPECT_EQ(&scene.state, &document.state());
    EXPECT_EQ(&scene.stars, &document.stars());
    EXPECT_EQ(&scene.catalogues, &document.catalogues());
    EXPECT_EQ(&scene.drawnLabels, &document.drawnLabels());
    EXPECT_EQ(&scene.geometry, &document.viewGeometry());
    ASSERT_NE(scene.skyCache, nullptr);
    EXPECT_EQ(&scene.skyCache->catalogues(), &document.catalogues());
    EXPECT_DOUBLE_EQ(scene.chartInstant(), 2451545.0);
    EXPECT_DOUBLE_EQ(document.chartInstantNow(), 2451545.0);
    // The clock is read at each paint, not when the scene was made.
    document.setClock([] { return ClockReading{18, 0, 0}; });
    EXPECT_DOUBLE_EQ(scene.chartInstant(), 2451545.25);
}

// A catalogue that cannot be read stops the document from being made.
TEST(ChartDocument, UnreadableCatalogueIsRefused)
{
    std::vector<EmbeddedStream> streams = EmbeddedStreams();
    ASSERT_FALSE(streams.empty());
    streams[0].size = 3;
    EXPECT_THROW(ChartDocument document(streams), CatalogueError);
}
