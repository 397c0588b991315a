#include "core/tonight.h"

#include "astro/angle_constants.h"
#include "astro/exact_places.h"
#include "core/observer.h"
#include "core/vocabulary.h"

#include <iterator>

#include <algorithm>
#include <cmath>
#include <memory>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr int kSteps = 144;             // ten-minute steps over the night
constexpr double kStep = 1.0 / kSteps;  // days
constexpr int kHalvings = 24;           // ten minutes / 2^24: well below a second
constexpr int kNodesPerDay = 8;         // exact places three hours apart
constexpr double kNodeSpacing = 1.0 / kNodesPerDay;
constexpr double kSlopeStep = 30.0 / 86400.0; // half the span the slope of the last step is taken over

constexpr double kSunHorizon = -50.0 / 60.0;
constexpr double kRefraction = 34.0 / 60.0;
constexpr double kPlanetHorizon = -34.0 / 60.0;
constexpr double kDarkSun = -12.0;
constexpr double kVisibleAltitude = 5.0;

// A body's exact place of date at an instant (right ascension and declination, degrees) and
// the altitude it rises and sets at then (degrees).
using ExactFn = std::function<void(double jd, double& ra, double& dec, double& horizon)>;

// The Moon's exact place of date and its horizon altitude from the distance of that one place.
void MoonOfDate(double jdUt, double& raDegrees, double& decDegrees, double& horizon);

// A body's place along the night (and the day after, when asked), from its exact places at
// nodes three hours apart: between them a cubic through the four nearest nodes. The Moon, the
// fastest, leaves the cubic by less than 0.01 arc seconds, the Sun and the planets by far less.
// The Moon's horizon altitude, which follows its distance, is kept the same way.
class PlaceTrack {
public:
    PlaceTrack(ExactFn exact, double startJdUt) : exact_(std::move(exact)), first_(startJdUt - kNodeSpacing)
    {
        extendTo(startJdUt + 1.0);
    }

    // Nodes far enough for instants up to jd (and a little beyond, for the last halving's slope).
    void extendTo(double jd)
    {
        const int needed = static_cast<int>(std::ceil((jd - first_) / kNodeSpacing)) + 2;
        while (static_cast<int>(ra_.size()) < needed) {
            const double t = first_ + static_cast<double>(ra_.size()) * kNodeSpacing;
            double ra = 0.0, dec = 0.0, horizon = 0.0;
            exact_(t, ra, dec, horizon);
            if (!ra_.empty()) // one turn unwrapped: no body of the night moves 180 deg in three hours
                ra += 360.0 * std::nearbyint((ra_.back() - ra) / 360.0);
            ra_.push_back(ra);
            dec_.push_back(dec);
            horizon_.push_back(horizon);
        }
    }

    void at(double jd, double& ra, double& dec) const
    {
        double w[4];
        const int k = weights(jd, w);
        ra = w[0] * ra_[k - 1] + w[1] * ra_[k] + w[2] * ra_[k + 1] + w[3] * ra_[k + 2];
        dec = w[0] * dec_[k - 1] + w[1] * dec_[k] + w[2] * dec_[k + 1] + w[3] * dec_[k + 2];
    }
    double horizonAt(double jd) const
    {
        double w[4];
        const int k = weights(jd, w);
        return w[0] * horizon_[k - 1] + w[1] * horizon_[k] + w[2] * horizon_[k + 1] + w[3] * horizon_[k + 2];
    }

    const ExactFn& exact() const { return exact_; }

private:
    // The Lagrange weights of the four nodes k-1 .. k+2 around jd (k the node at or before it).
    int weights(double jd, double w[4]) const
    {
        const double x = (jd - first_) / kNodeSpacing;
        const int last = static_cast<int>(ra_.size()) - 3;
        const int k = std::clamp(static_cast<int>(std::floor(x)), 1, std::max(1, last));
        const double u = x - k; // 0 at node k, 1 at node k + 1
        w[0] = -u * (u - 1.0) * (u - 2.0) / 6.0;
        w[1] = (u + 1.0) * (u - 1.0) * (u - 2.0) / 2.0;
        w[2] = -(u + 1.0) * u * (u - 2.0) / 2.0;
        w[3] = (u + 1.0) * u * (u - 1.0) / 6.0;
        return k;
    }

    ExactFn exact_;
    double first_;
    std::vector<double> ra_, dec_, horizon_;
};

struct Sky {
    double latitude;
    double longitude;

    double altitude(double ra, double dec, double jd) const
    {
        double alt, az;
        HorizontalPosition(LocalMeanSiderealTime(jd, longitude), latitude, ra, dec, alt, az);
        return alt;
    }
    // Hour angle in degrees, -180 < h <= 180.
    double hourAngle(double ra, double jd) const
    {
        double h = std::fmod(LocalMeanSiderealTime(jd, longitude) - ra, 360.0);
        if (h > 180.0)
            h -= 360.0;
        if (h <= -180.0)
            h += 360.0;
        return h;
    }
};

// One body seen from one place: its altitude and hour angle from the track, for sampling and
// halving, and from its exact place, for the last step of each event.
struct BodyAtPlace {
    const Sky& sky;
    const PlaceTrack& track;

    double altitude(double jd) const
    {
        double ra, dec;
        track.at(jd, ra, dec);
        return sky.altitude(ra, dec, jd);
    }
    double hourAngle(double jd) const
    {
        double ra, dec;
        track.at(jd, ra, dec);
        return sky.hourAngle(ra, jd);
    }
    // The altitude and the horizon altitude, from the exact place.
    double exactAltitude(double jd, double& horizon) const
    {
        double ra, dec;
        track.exact()(jd, ra, dec, horizon);
        return sky.altitude(ra, dec, jd);
    }
    double exactHourAngle(double jd) const
    {
        double ra, dec, horizon;
        track.exact()(jd, ra, dec, horizon);
        return sky.hourAngle(ra, jd);
    }
};

// The altitudes of the ten-minute samples from `start` on, and the horizon altitude at each.
struct Samples {
    double start;
    std::vector<double> altitude;
    std::vector<double> horizon;
};

Samples sample(const BodyAtPlace& body, double start)
{
    Samples s{start, std::vector<double>(kSteps + 1), std::vector<double>(kSteps + 1)};
    for (int i = 0; i <= kSteps; ++i) {
        const double t = start + i * kStep;
        s.altitude[i] = body.altitude(t);
        s.horizon[i] = body.track.horizonAt(t);
    }
    return s;
}

// The instant in [t0, t1] where f changes sign (f(t0) < 0 <= f(t1), or the other way round),
// by halving the interval.
double narrow(const std::function<double(double)>& f, double t0, double t1)
{
    const bool risingAtEnd = f(t1) >= 0.0;
    for (int i = 0; i < kHalvings; ++i) {
        const double mid = 0.5 * (t0 + t1);
        if ((f(mid) >= 0.0) == risingAtEnd)
            t1 = mid;
        else
            t0 = mid;
    }
    return 0.5 * (t0 + t1);
}

// The zero of `exact` near t, the zero of `tracked`: one step along the tracked slope from
// the exact value at t. The two functions differ by far less than their change in a second,
// so one step leaves the zero of the exact one to a small fraction of a second.
double polish(const std::function<double(double)>& tracked, const std::function<double(double)>& exact, double t)
{
    const double slope = (tracked(t + kSlopeStep) - tracked(t - kSlopeStep)) / (2.0 * kSlopeStep);
    const double shift = exact(t) / slope;
    return std::isfinite(shift) && std::abs(shift) < kStep ? t - shift : t;
}

// First crossing of the horizon altitude (a fixed `limit`, or the body's own horizon when none
// is given), upwards or downwards, between the samples.
std::optional<double> crossing(const Samples& s, const BodyAtPlace& body, bool upwards,
                               std::optional<double> limit = std::nullopt)
{
    const auto below = [&](int i) { return s.altitude[i] < (limit ? *limit : s.horizon[i]); };
    for (int i = 0; i < kSteps; ++i) {
        const bool below0 = below(i);
        const bool below1 = below(i + 1);
        if (below0 == below1 || below0 != upwards)
            continue;
        const auto tracked = [&](double jd) { return body.altitude(jd) - (limit ? *limit : body.track.horizonAt(jd)); };
        const auto exact = [&](double jd) {
            double horizon = 0.0;
            const double altitude = body.exactAltitude(jd, horizon);
            return altitude - (limit ? *limit : horizon);
        };
        return polish(tracked, exact, narrow(tracked, s.start + i * kStep, s.start + (i + 1) * kStep));
    }
    return std::nullopt;
}

BodyEvents eventsOf(const Samples& samples, const Sky& sky, PlaceTrack& track)
{
    const double start = samples.start;
    const BodyAtPlace body{sky, track};
    BodyEvents events;
    events.rise = crossing(samples, body, true);
    events.set = crossing(samples, body, false);
    if (!events.rise && !events.set) {
        events.alwaysUp = samples.altitude.front() >= samples.horizon.front();
        events.alwaysDown = !events.alwaysUp;
    }
    // Upper culmination: the hour angle passes 0 from east to west, above the horizon altitude.
    double previous = body.hourAngle(start);
    for (int i = 1; i <= kSteps && !events.alwaysDown; ++i) {
        const double t = start + i * kStep;
        const double h = body.hourAngle(t);
        if (previous < 0.0 && h >= 0.0 && h - previous < 180.0) {
            const auto tracked = [&](double jd) { return body.hourAngle(jd); };
            const auto exact = [&](double jd) { return body.exactHourAngle(jd); };
            const double transit = polish(tracked, exact, narrow(tracked, t - kStep, t));
            if (body.altitude(transit) >= track.horizonAt(transit))
                events.transit = transit;
            break;
        }
        previous = h;
    }
    // A body that rises or sets in the night but misses the other event: the first one within
    // the day after the night's end.
    if ((events.rise || events.set) && !(events.rise && events.set)) {
        const double next = start + kSteps * kStep;
        track.extendTo(next + 1.0);
        const Samples later = sample(body, next);
        if (!events.rise)
            events.riseAfter = crossing(later, body, true);
        if (!events.set)
            events.setAfter = crossing(later, body, false);
    }
    return events;
}

// The exact place of date of a body of the night (the Sun, the Moon, Mercury .. Neptune) and
// its horizon altitude.
ExactFn ExactPlaceOf(Body body)
{
    if (body == Body::Moon)
        return MoonOfDate;
    const double horizon = body == Body::Sun ? kSunHorizon : kPlanetHorizon;
    if (body == Body::Sun)
        return [horizon](double jd, double& ra, double& dec, double& h) {
            SunEquatorialOfDate(jd, ra, dec);
            h = horizon;
        };
    return [body, horizon](double jd, double& ra, double& dec, double& h) {
        BodyEquatorialOfDate(body, jd, ra, dec);
        h = horizon;
    };
}

// The tracks of the Sun, the Moon and the planets, kept for the last nights asked (per thread):
// the page "Heute Nacht" and every information box of the same night share them, wherever the
// observer stands (the places are geocentric).
std::shared_ptr<PlaceTrack> TrackOf(Body body, double startJdUt)
{
    struct Kept {
        Body body;
        double start;
        std::shared_ptr<PlaceTrack> track;
    };
    constexpr std::size_t kKeptTracks = 40; // four nights of every body
    thread_local std::vector<Kept> kept;
    for (const Kept& k : kept)
        if (k.body == body && k.start == startJdUt)
            return k.track;
    if (kept.size() >= kKeptTracks)
        kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(kKeptTracks / 2));
    kept.push_back({body, startJdUt, std::make_shared<PlaceTrack>(ExactPlaceOf(body), startJdUt)});
    return kept.back().track;
}
} // namespace

void SunEquatorialOfDate(double jdUt, double& raDegrees, double& decDegrees)
{
    double distance;
    ExactPlace(ExactBody::Sun, TerrestrialTimeOf(jdUt), ExactFrame::MeanOfDate, nullptr, raDegrees, decDegrees, distance);
}

void BodyEquatorialOfDate(Body body, double jdUt, double& raDegrees, double& decDegrees)
{
    static constexpr ExactBody kExact[] = {ExactBody::Mercury, ExactBody::Venus, ExactBody::Mars, ExactBody::Jupiter,
                                           ExactBody::Saturn, ExactBody::Uranus, ExactBody::Neptune};
    static_assert(std::size(kExact) == kPlanets.size());
    ExactBody exact = ExactBody::Moon;
    for (std::size_t p = 0; p < kPlanets.size(); ++p)
        if (body == kPlanets[p])
            exact = kExact[p];
    double distance;
    ExactPlace(exact, TerrestrialTimeOf(jdUt), ExactFrame::MeanOfDate, nullptr, raDegrees, decDegrees, distance);
}

namespace {
// 0.7275 of the Moon's horizontal parallax at that distance, less the refraction.
double MoonHorizonAtDistance(double distanceAu)
{
    const double parallax = std::asin(6378.137 / (distanceAu * kKilometresPerAu)) * kDegreesPerRadian;
    return 0.7275 * parallax - kRefraction;
}

void MoonOfDate(double jdUt, double& raDegrees, double& decDegrees, double& horizon)
{
    double distanceAu;
    ExactPlace(ExactBody::Moon, TerrestrialTimeOf(jdUt), ExactFrame::MeanOfDate, nullptr, raDegrees, decDegrees, distanceAu);
    horizon = MoonHorizonAtDistance(distanceAu);
}
} // namespace

double MoonHorizonAltitude(double jdUt)
{
    double ra, dec, horizon;
    MoonOfDate(jdUt, ra, dec, horizon);
    return horizon;
}

double MoonIlluminatedFraction(double jdUt)
{
    double sunRa, sunDec, moonRa, moonDec;
    SunEquatorialOfDate(jdUt, sunRa, sunDec);
    BodyEquatorialOfDate(Body::Moon, jdUt, moonRa, moonDec);
    const double cosElongation = std::sin(sunDec * kRadiansPerDegree) * std::sin(moonDec * kRadiansPerDegree)
        + std::cos(sunDec * kRadiansPerDegree) * std::cos(moonDec * kRadiansPerDegree) * std::cos((sunRa - moonRa) * kRadiansPerDegree);
    return (1.0 - cosElongation) / 2.0;
}

NightEvents NightAt(double startJdUt, double latitudeDegrees, double eastLongitudeDegrees)
{
    const Sky sky{latitudeDegrees, eastLongitudeDegrees};
    NightEvents night;

    const std::shared_ptr<PlaceTrack> sunTrack = TrackOf(Body::Sun, startJdUt);
    const BodyAtPlace sun{sky, *sunTrack};
    const Samples sunSamples = sample(sun, startJdUt);
    night.sun = eventsOf(sunSamples, sky, *sunTrack);
    night.sunset = night.sun.set;
    night.sunrise = night.sun.rise;
    night.civilDusk = crossing(sunSamples, sun, false, -6.0);
    night.nauticalDusk = crossing(sunSamples, sun, false, -12.0);
    night.astronomicalDusk = crossing(sunSamples, sun, false, -18.0);
    night.astronomicalDawn = crossing(sunSamples, sun, true, -18.0);
    night.nauticalDawn = crossing(sunSamples, sun, true, -12.0);
    night.civilDawn = crossing(sunSamples, sun, true, -6.0);
    for (double alt : sunSamples.altitude)
        night.hasDarkness = night.hasDarkness || alt < kDarkSun;

    const std::shared_ptr<PlaceTrack> moonTrack = TrackOf(Body::Moon, startJdUt);
    night.moon = eventsOf(sample(BodyAtPlace{sky, *moonTrack}, startJdUt), sky, *moonTrack);
    night.moonIlluminated = MoonIlluminatedFraction(startJdUt + 0.5);

    for (std::size_t p = 0; p < kPlanets.size(); ++p) {
        const std::shared_ptr<PlaceTrack> track = TrackOf(kPlanets[p], startJdUt);
        const Samples samples = sample(BodyAtPlace{sky, *track}, startJdUt);
        night.planets[p] = eventsOf(samples, sky, *track);
        for (int i = 0; i <= kSteps; ++i)
            if (sunSamples.altitude[i] < kDarkSun && samples.altitude[i] >= kVisibleAltitude)
                night.planetVisible[p] = true;
    }
    return night;
}

BodyEvents BodyEventsInNight(double startJdUt, double latitudeDegrees, double eastLongitudeDegrees, Body body)
{
    const Sky sky{latitudeDegrees, eastLongitudeDegrees};
    const std::shared_ptr<PlaceTrack> track = TrackOf(body, startJdUt);
    return eventsOf(sample(BodyAtPlace{sky, *track}, startJdUt), sky, *track);
}

BodyEvents EventsInNight(double startJdUt, double latitudeDegrees, double eastLongitudeDegrees, Body horizonOf,
                         const std::function<void(double jd, double& raDegrees, double& decDegrees)>& position)
{
    const Sky sky{latitudeDegrees, eastLongitudeDegrees};
    const ExactFn exact = [&position, horizonOf](double jd, double& ra, double& dec, double& horizon) {
        position(jd, ra, dec);
        horizon = horizonOf == Body::Sun ? kSunHorizon : horizonOf == Body::Moon ? MoonHorizonAltitude(jd) : kPlanetHorizon;
    };
    PlaceTrack track(exact, startJdUt);
    return eventsOf(sample(BodyAtPlace{sky, track}, startJdUt), sky, track);
}
