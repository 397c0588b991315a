#include "core/time_model.h"

#include "astro/angle_constants.h"
#include "astro/planets.h"
#include "core/body_place.h"
#include "core/calendar.h"
#include "core/chart_instant.h"
#include "core/observer.h"
#include "core/vocabulary.h"
#include "core/wording.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace {
const std::array<const char*, 18> kStepLabels = {
    WORDING_NOOP("TimeModel", "1 Minute"),
    WORDING_NOOP("TimeModel", "2 Minuten"),
    WORDING_NOOP("TimeModel", "5 Minuten"),
    WORDING_NOOP("TimeModel", "10 Minuten"),
    WORDING_NOOP("TimeModel", "20 Minuten"),
    WORDING_NOOP("TimeModel", "45 Minuten"),
    WORDING_NOOP("TimeModel", "90 Minuten"),
    WORDING_NOOP("TimeModel", "3 Stunden"),
    WORDING_NOOP("TimeModel", "6 Stunden"),
    WORDING_NOOP("TimeModel", "12 Stunden"),
    WORDING_NOOP("TimeModel", "1 Tag"),
    WORDING_NOOP("TimeModel", "2 Tage"),
    WORDING_NOOP("TimeModel", "4 Tage"),
    WORDING_NOOP("TimeModel", "1 Woche"),
    WORDING_NOOP("TimeModel", "2 Wochen"),
    WORDING_NOOP("TimeModel", "1 Monat"),
    WORDING_NOOP("TimeModel", "2 Monate"),
    WORDING_NOOP("TimeModel", "4 Monate")};

double earthLongitude(double jd)
{
    PlanetEphemeris earth;
    PlanetPosition(BodyName(Body::Earth), jd, earth);
    return earth.helioLongitude;
}
} // namespace

std::string StepLabel(int stepIndex)
{
    if (stepIndex < -10 || stepIndex > 7)
        return {};
    return Wording("TimeModel", kStepLabels[static_cast<std::size_t>(stepIndex + 10)]);
}

bool StepFaster(ChartState& state)
{
    if (state.stepIndex >= 7)
        return false;
    state.timeStep *= 2.0;
    ++state.stepIndex;
    return true;
}

bool StepSlower(ChartState& state)
{
    if (state.stepIndex <= -10)
        return false;
    state.timeStep /= 2.0;
    --state.stepIndex;
    return true;
}

double AdvanceAnimation(ChartState& state, int hour, int minute, int utcOffsetMinutes)
{
    state.timeOffset += state.timeDirection * state.timeStep;
    const double jd = ChartInstantAt(state, hour, minute, utcOffsetMinutes);
    if (state.observer.located && state.observer.followZenith)
        ZenithInChart(state, jd, state.centreRa, state.centreDec);
    else
        FollowCentre(state, state.followTarget, jd, state.centreRa, state.centreDec);
    return jd;
}

std::string DateStampText(double jd)
{
    int year = 0, month = 0, day = 0;
    DateFromJulianDay(jd, year, month, day);
    return " " + std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year) + " ";
}

void FollowCentre(int followTarget, double jd, double& ra, double& dec)
{
    ChartState simpleModels;
    simpleModels.precisePositions = false;
    FollowCentre(simpleModels, followTarget, jd, ra, dec);
}

void FollowCentre(const ChartState& state, int followTarget, double jd, double& ra, double& dec)
{
    const FollowTarget target = FollowTargetOfNumber(followTarget);
    switch (target) {
    case FollowTarget::Sun:
        SunOnChart(state, jd, ra, dec);
        break;
    case FollowTarget::AntiSun:
        SunOnChart(state, jd, ra, dec);
        ra = ra < 180.0 ? ra + 180.0 : ra - 180.0;
        dec = -dec;
        break;
    case FollowTarget::Mercury: case FollowTarget::Venus: case FollowTarget::Mars: case FollowTarget::Jupiter:
    case FollowTarget::Saturn: case FollowTarget::Uranus: case FollowTarget::Neptune:
    case FollowTarget::Pluto: case FollowTarget::Ceres: case FollowTarget::Moon: {
        double raHours = 0.0;
        BodyOnChart(state, *BodyFollowed(target), jd, raHours, dec);
        ra = raHours * kDegreesPerHour;
        break;
    }
    case FollowTarget::NorthPole:
        ra = earthLongitude(jd);
        dec = 90.0;
        break;
    case FollowTarget::SouthPole:
        ra = earthLongitude(jd);
        dec = -90.0;
        break;
    case FollowTarget::TurningAxis:
        ra += 0.2;
        break;
    case FollowTarget::Nothing:
    case FollowTarget::StandingStill:
        break;
    }
}

int ReadWholeNumber(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* digits = begin;
    if (digits != end && (*digits == '+' || *digits == '-'))
        ++digits;
    if (digits == end)
        return 0; // empty, or a sign alone
    for (const char* p = digits; p != end; ++p)
        if (*p < '0' || *p > '9')
            return 0;
    // from_chars takes a minus but no plus; it refuses a number beyond the range of int.
    int value = 0;
    const auto result = std::from_chars(*begin == '+' ? begin + 1 : begin, end, value);
    if (result.ec != std::errc() || result.ptr != end)
        return 0;
    return value;
}

int NextAnimationYear(const std::string& yearText, bool& yearAnimationDown)
{
    const long long year = static_cast<long long>(ReadWholeNumber(yearText)) + (yearAnimationDown ? -5 : 5);
    // Beyond the range the next steps lead back into it. From any year within the range this
    // is the same as turning round; a year typed far outside it is walked back, not left to
    // swing between two years for ever.
    if (year > 20000)
        yearAnimationDown = true;
    else if (year < -20000)
        yearAnimationDown = false;
    if (year > INT_MAX)
        return INT_MAX;
    if (year < INT_MIN)
        return INT_MIN;
    return static_cast<int>(year);
}
