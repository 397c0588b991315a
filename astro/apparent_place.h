#pragma once
// The apparent place of date of a point of the sky given by its mean place: what the almanacs
// list for a star, the place on the true equator and equinox of the instant. The routines of
// ERFA do the work (IAU 2006 precession, IAU 2000A nutation, the annual aberration and the
// Sun's light deflection of eraAtci13).

// Carries a mean place into the apparent place of date.
//   raDegrees, decDegrees  in: the mean place on the equator and equinox of frameCenturies
//                          (Julian centuries of TT from J2000.0: 0 for J2000.0, 0.04 for the
//                          catalogue's 2004.0); out: right ascension 0 <= ra < 360 and
//                          declination on the true equator and equinox of jdTt, degrees
//   jdTt                   the instant, Terrestrial Time Julian Date
//   starlight              true: the light of a star or a far object, with the annual
//                          aberration and the light deflection by the Sun; false: a place that
//                          carries them already (a body's model), turned by precession and
//                          nutation alone
// Proper motion and parallax are the caller's: the place is taken as it stands at jdTt.
// Accuracy: the IAU models themselves, far below 0.01"; Meeus's example 23.a (theta Persei,
// 2028 November 13.19 TD) is met within 0.1".
void ApparentPlaceOfDate(double& raDegrees, double& decDegrees, double frameCenturies, double jdTt, bool starlight);
