// What the telescope is sent to for a chosen object: bodies by their one place, catalogue places
// in the catalogue's frame whatever the chart year, drawn places in the chart's frame; each
// against a published apparent place of date, with the precession on and off.
#include "core/telescope_target.h"

#include "core/body_place.h"
#include "astro/exact_places.h"

#include "tests/support/sky_angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

ChartState Chart(bool precessionOn, int year)
{
    ChartState state;
    state.precessionOn = precessionOn;
    state.chartYear = year;
    return state;
}

TEST(TelescopeTarget, EachKindOfObjectReachesItsPublishedPlaceOfDate)
{
    // J. Meeus, Astronomical Algorithms, 2nd ed. (1998), examples 21.b and 23.a: theta Persei,
    // its J2000.0 place with the proper motion to the date applied, and its apparent place of
    // 2028 November 13.19 TD.
    const double starJd = 2462088.69 - 70.0 / 86400.0;
    const double raJ2000 = Hours(2, 44, 12.975), decJ2000 = Degrees(49, 13, 39.90);
    const double raStarDate = Hours(2, 46, 14.390), decStarDate = Degrees(49, 21, 7.45);
    // The star as the catalogue holds it: carried from J2000.0 to the catalogue's 2004.0.
    double raCatalogue = raJ2000 * 15.0, decCatalogue = decJ2000;
    CarryToChartFrame(ChartState(), 0.0, raCatalogue, decCatalogue);
    raCatalogue /= 15.0;
    // The same book, example 33.a: Venus on 1992 December 20.0 TD, apparent 21h 04m 41.454s,
    // -18 deg 53' 16.84"; Universal Time is TD less Delta T.
    const double venusJd = 2448976.5 - DeltaTSeconds(1992.97) / 86400.0;
    const double raVenus = Hours(21, 4, 41.454), decVenus = -Degrees(18, 53, 16.84);

    struct Case {
        const char* what;
        ChartState state;
        TelescopeTarget target;
        double jd, raHours, decDegrees, toleranceArcsec;
    };
    const Case cases[] = {
        // A search result or an object-list entry is a catalogue place: the chart year does not
        // enter, be the precession on or off (taken in the chart year's frame, 1900 would put the
        // mount some 1.4 degrees off).
        {"catalogue place, precession off", Chart(false, 1900), TelescopeTarget::OfCataloguePlace(raCatalogue, decCatalogue),
         starJd, raStarDate, decStarDate, 0.5},
        {"catalogue place, precession on, 1900", Chart(true, 1900),
         TelescopeTarget::OfCataloguePlace(raCatalogue, decCatalogue), starJd, raStarDate, decStarDate, 0.5},
        {"catalogue place, precession on, 2028", Chart(true, 2028),
         TelescopeTarget::OfCataloguePlace(raCatalogue, decCatalogue), starJd, raStarDate, decStarDate, 0.5},
        // A drawn star is in the chart's frame: the chart year's while the precession is on.
        {"drawn place, precession on, 2000", Chart(true, 2000), TelescopeTarget::OfChartPlace(raJ2000, decJ2000), starJd,
         raStarDate, decStarDate, 0.5},
        {"drawn place, precession off", Chart(false, 2000), TelescopeTarget::OfChartPlace(raCatalogue, decCatalogue),
         starJd, raStarDate, decStarDate, 0.5},
        // A body is its one place, the same in every frame of the chart.
        {"Venus, precession off", Chart(false, 1600), TelescopeTarget::OfBody(Body::Venus), venusJd, raVenus, decVenus, 5.0},
        {"Venus, precession on, 1992", Chart(true, 1992), TelescopeTarget::OfBody(Body::Venus), venusJd, raVenus, decVenus,
         5.0},
        {"Venus, precession on, 1200", Chart(true, 1200), TelescopeTarget::OfBody(Body::Venus), venusJd, raVenus, decVenus,
         5.0},
    };
    for (const Case& c : cases) {
        const std::optional<PlaceOfDate> place = TelescopePlaceOfDate(c.state, c.target, c.jd);
        ASSERT_TRUE(place.has_value()) << c.what;
        EXPECT_LT(SeparationArcsec(place->raHours, place->decDegrees, c.raHours, c.decDegrees), c.toleranceArcsec)
            << c.what;
    }
    // The Earth is no target.
    EXPECT_FALSE(TelescopePlaceOfDate(Chart(true, 2000), TelescopeTarget::OfBody(Body::Earth), venusJd).has_value());
}

} // namespace
