#pragma once
// Tonight at one place: sunset, twilight and sunrise, the Moon's rise, transit and set with its
// illuminated fraction, and each planet's rise, transit and set, all from the exact places
// (astro/exact_places.h: ERFA's theories with light time and aberration, Delta T from the
// Espenak-Meeus polynomials), whatever the chart draws. No Qt; instants are Julian Dates in
// Universal Time.
//
// The times come from iterating the altitude: each body's altitude is sampled every ten minutes
// over the night, and every crossing of its horizon altitude is narrowed down by halving the
// interval. The samples and the halving take the body's place from its exact places two hours
// apart, interpolated by a cubic (good to far below an arc second); the instant found is then
// taken once more from the exact place itself, so every time is that of the exact places to a
// small fraction of a second. The two-hourly places of the Sun, the Moon and the planets are
// kept for the last few nights asked, so the page and the boxes of one night share them (they
// are geocentric: any place on the Earth uses the same ones). Horizon altitudes: the
// Sun's upper limb on the horizon is -50' (34' refraction and 16' semi-diameter); the
// twilights end at -6, -12 and -18 deg; the Moon's upper limb is 0.7275 of its horizontal
// parallax less 34' of geocentric altitude (Meeus, Astronomical Algorithms, 2nd ed., ch. 15:
// parallax less refraction and its semi-diameter), following its distance; a planet rises
// at -34'. The places are good to a second of arc and the mean sidereal time to a fraction of
// a second: the times are as good as the fixed refraction makes them, well within a minute
// away from the polar circles.

#include "core/vocabulary.h"

#include <array>
#include <functional>
#include <optional>

// Rise, transit (upper culmination) and set of one body within the night, each at most once;
// none when it does not happen in the night. A transit below the horizon altitude (a body that
// stays down) counts as none. A body that rises or sets in the night but misses the other
// event has it in riseAfter or setAfter when it falls within the day after the night's end.
struct BodyEvents {
    std::optional<double> rise;
    std::optional<double> transit;
    std::optional<double> set;
    std::optional<double> riseAfter;
    std::optional<double> setAfter;
    bool alwaysUp = false;   // above its horizon altitude the whole night
    bool alwaysDown = false; // below it the whole night
};

struct NightEvents {
    // The Sun going down in the evening, and coming up in the morning.
    std::optional<double> sunset, civilDusk, nauticalDusk, astronomicalDusk;
    std::optional<double> astronomicalDawn, nauticalDawn, civilDawn, sunrise;
    BodyEvents sun;
    BodyEvents moon;
    double moonIlluminated = 0.0; // illuminated fraction of the Moon's disc, 0..1, at the night's middle
    std::array<BodyEvents, kPlanets.size()> planets; // in the order of kPlanets
    // A planet counts as visible when it stands at least 5 deg high while the Sun is more than
    // 12 deg below the horizon (the end of nautical twilight), at some time of the night.
    std::array<bool, kPlanets.size()> planetVisible{};
    bool hasDarkness = false; // the Sun gets more than 12 deg below the horizon this night
};

// The night that starts at the instant startJdUt (meant to be noon of the local date) and
// lasts one day, for the place at latitude and east longitude (degrees).
NightEvents NightAt(double startJdUt, double latitudeDegrees, double eastLongitudeDegrees);

// Rise, transit and set of the Sun, the Moon or a planet (Mercury .. Neptune) in that night:
// the very events NightAt gives for it, from the same kept places.
BodyEvents BodyEventsInNight(double startJdUt, double latitudeDegrees, double eastLongitudeDegrees, Body body);

// The Sun's geocentric right ascension (0 <= ra < 360) and declination, degrees, on the mean
// equator and equinox of the instant: its exact place (light time and aberration included).
void SunEquatorialOfDate(double jdUt, double& raDegrees, double& decDegrees);

// The Moon's and each planet's right ascension and declination on the mean equator and equinox
// of the instant: their exact geocentric places. body: the Moon or Mercury .. Neptune (any other
// body is taken as the Moon).
void BodyEquatorialOfDate(Body body, double jdUt, double& raDegrees, double& decDegrees);

// The geocentric altitude of the Moon's centre, degrees, when its upper limb rises or sets at
// jdUt: 0.7275 times its horizontal parallax less 34' of refraction (about +0.125 deg at its
// mean distance).
double MoonHorizonAltitude(double jdUt);

// The illuminated fraction of the Moon at jdUt: (1 - cos elongation) / 2, the elongation being
// the angle between the Sun and the Moon seen from the Earth's centre.
double MoonIlluminatedFraction(double jdUt);

// Rise, transit and set, within the night that starts at startJdUt, of a point whose right
// ascension and declination on the equator and equinox of date (degrees) `position` gives for
// an instant, rising and setting at the altitude NightAt takes for `horizonOf` (the Sun -50',
// the Moon by its parallax, MoonHorizonAltitude; any other body -34'; a star or a deep-sky
// object rises as a planet does): the same sampling and halving as NightAt, for one point or
// one body alone.
BodyEvents EventsInNight(double startJdUt, double latitudeDegrees, double eastLongitudeDegrees, Body horizonOf,
                         const std::function<void(double jd, double& raDegrees, double& decDegrees)>& position);
