#include "astro/apparent_place.h"

#include "astro/angle_constants.h"

#include <erfa.h>

namespace {
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerJulianCentury = 36525.0;
constexpr double kMjdZero = 2400000.5;
} // namespace

void ApparentPlaceOfDate(double& raDegrees, double& decDegrees, double frameCenturies, double jdTt, bool starlight)
{
    // The mean place of the frame's equinox back to the geocentric frame of J2000.0: the
    // transposed bias-precession matrix of that epoch.
    double frame[3][3];
    eraPmat06(kJ2000, frameCenturies * kDaysPerJulianCentury, frame);
    double mean[3], j2000[3];
    eraS2c(raDegrees * kRadiansPerDegree, decDegrees * kRadiansPerDegree, mean);
    eraTrxp(frame, mean, j2000);
    double ra = 0.0, dec = 0.0;
    if (starlight) {
        double raJ2000 = 0.0, decJ2000 = 0.0, equationOfOrigins = 0.0;
        eraC2s(j2000, &raJ2000, &decJ2000);
        // The intermediate place (CIRS) and the equation of the origins, whose difference is the
        // right ascension from the true equinox.
        eraAtci13(raJ2000, decJ2000, 0.0, 0.0, 0.0, 0.0, kMjdZero, jdTt - kMjdZero, &ra, &dec, &equationOfOrigins);
        ra = eraAnp(ra - equationOfOrigins);
    } else {
        double toDate[3][3], ofDate[3];
        eraPnm06a(kMjdZero, jdTt - kMjdZero, toDate);
        eraRxp(toDate, j2000, ofDate);
        eraC2s(ofDate, &ra, &dec);
        ra = eraAnp(ra);
    }
    raDegrees = ra * kDegreesPerRadian;
    decDegrees = dec * kDegreesPerRadian;
}
