// The running of time without a window: the speed steps, the follow targets, one animation
// tick's advance and the date stamp, also for instants before JD 0.
#include "core/calendar.h"
#include "core/chart_instant.h"
#include "core/body_place.h"
#include "core/time_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(SpeedSteps, LabelsAndBothEndsOfTheTable)
{
    const char* const labels[18] = {"1 Minute", "2 Minuten", "5 Minuten", "10 Minuten", "20 Minuten", "45 Minuten",
                                    "90 Minuten", "3 Stunden", "6 Stunden", "12 Stunden", "1 Tag", "2 Tage",
                                    "4 Tage", "1 Woche", "2 Wochen", "1 Monat", "2 Monate", "4 Monate"};
    for (int i = -10; i <= 7; ++i)
        EXPECT_EQ(StepLabel(i), labels[i + 10]) << i;
    EXPECT_EQ(StepLabel(-11), "");
    EXPECT_EQ(StepLabel(8), "");

    // From the start step up: eight steps reach "4 Monate" at 64 days, a ninth changes nothing.
    ChartState state;
    ASSERT_EQ(state.stepIndex, -1);
    ASSERT_EQ(state.timeStep, 0.25);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(StepFaster(state));
        EXPECT_EQ(state.timeStep, std::ldexp(1.0, state.stepIndex - 1)) << state.stepIndex;
    }
    EXPECT_EQ(state.stepIndex, 7);
    EXPECT_EQ(state.timeStep, 64.0);
    EXPECT_FALSE(StepFaster(state));
    EXPECT_EQ(state.stepIndex, 7);
    EXPECT_EQ(state.timeStep, 64.0);

    // From the start step down: nine steps reach "1 Minute" at 1/2048 day, a tenth changes nothing.
    state = ChartState();
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(StepSlower(state));
    EXPECT_EQ(state.stepIndex, -10);
    EXPECT_EQ(state.timeStep, 1.0 / 2048.0);
    EXPECT_FALSE(StepSlower(state));
    EXPECT_EQ(state.stepIndex, -10);
    EXPECT_EQ(state.timeStep, 1.0 / 2048.0);
}

TEST(DateStamp, DayMonthYearBetweenBlanks)
{
    struct Case { double jd; const char* text; };
    const Case cases[] = {
        {2415079.6, " 1.3.1900 "},
        {2451544.4, " 31.12.1999 "},
        {2451544.5, " 1.1.2000 "},
        {-0.5, " 1.1.-4712 "},     // the first day of the Julian Period
        {-1.0, " 31.12.-4713 "},   // before JD 0: proleptic Julian calendar, year 0 = 1 BC
        {-1931382.5, " 1.3.-10000 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateStampText(c.jd), c.text) << c.jd;
}

// The follow rules at JD 2451545.0 (1 January 2000, 12 h): a body's target is where the chart
// draws it (the catalogue's frame without a state, the chart year's with precession on), the
// anti-Sun the point opposite the Sun, the poles take the Earth's heliocentric longitude (from
// the separate reference implementation of the astronomical routines).
TEST(FollowCentre, EveryTargetAtAFixedInstant)
{
    const double jd = 2451545.0;
    const double startRa = 12.5, startDec = -7.25; // where the centre was before the tick
    struct Case { int target; double ra, dec; };
    const Case cases[] = {
        {0, startRa, startDec},                                     // nothing chosen
        {13, 100.382145389324, 90.0},                               // Himmelsnordpol
        {14, 100.382145389324, -90.0},                              // Himmelssüdpol
        {15, startRa + 0.2, startDec},                              // "Achse fest"
        {16, startRa, startDec},                                    // "Zentrum unbew."
        {17, startRa, startDec},                                    // no such item
        {-1, startRa, startDec},
    };
    for (const Case& c : cases) {
        double ra = startRa, dec = startDec;
        FollowCentre(c.target, jd, ra, dec);
        EXPECT_NEAR(ra, c.ra, 1e-7) << c.target;
        EXPECT_NEAR(dec, c.dec, 1e-7) << c.target;
    }
    double ra = 0, dec = 0;
    FollowCentre(13, jd, ra, dec);
    EXPECT_EQ(dec, 90.0); // the poles are exact

    struct BodyCase { int target; Body body; };
    const BodyCase bodies[] = {{1, Body::Sun},     {3, Body::Mercury}, {4, Body::Venus},  {5, Body::Mars},
                               {6, Body::Jupiter}, {7, Body::Saturn},  {8, Body::Uranus}, {9, Body::Neptune},
                               {10, Body::Pluto},  {11, Body::Ceres},  {12, Body::Moon}};
    // In both modes; the overload without a state is the simple models' on the catalogue's frame.
    for (const bool precise : {false, true})
    for (const bool precessionOn : {false, true}) {
        ChartState state;
        state.precisePositions = precise;
        state.precessionOn = precessionOn;
        state.chartYear = 1610;
        for (const BodyCase& c : bodies) {
            double raHours = 0, bodyDec = 0;
            ASSERT_TRUE(BodyOnChart(state, c.body, jd, raHours, bodyDec));
            FollowCentre(state, c.target, jd, ra, dec);
            EXPECT_DOUBLE_EQ(ra, raHours * 15.0) << c.target;
            EXPECT_EQ(dec, bodyDec) << c.target;
            if (!precessionOn && !precise) {
                double plainRa = 0, plainDec = 0;
                FollowCentre(c.target, jd, plainRa, plainDec);
                EXPECT_EQ(plainRa, ra) << c.target;
                EXPECT_EQ(plainDec, dec) << c.target;
            }
        }
        // "Gegensonne": the point opposite the Sun, right ascensions in one turn.
        double sunRa = 0, sunDec = 0;
        FollowCentre(state, 1, jd, sunRa, sunDec);
        FollowCentre(state, 2, jd, ra, dec);
        EXPECT_NEAR(std::fabs(ra - sunRa), 180.0, 1e-9);
        EXPECT_EQ(dec, -sunDec);
        for (double instant = jd; instant < jd + 365.0; instant += 30.0) {
            FollowCentre(state, 1, instant, sunRa, sunDec);
            FollowCentre(state, 2, instant, ra, dec);
            EXPECT_GE(sunRa, 0.0);
            EXPECT_LT(sunRa, 360.0);
            EXPECT_GE(ra, 0.0);
            EXPECT_LT(ra, 360.0);
        }
    }
}

// The animation follows a body into the frame the chart is drawn in.
TEST(FollowCentre, TheAnimationFollowsABodyInTheChartYearsFrame)
{
    ChartState state;
    state.precessionOn = true;
    state.chartYear = 1610;
    state.dateYear = 1610;
    state.followTarget = FollowTargetNumber(FollowTarget::Jupiter);
    const double jd = AdvanceAnimation(state, 21, 0);
    double raHours = 0, dec = 0;
    ASSERT_TRUE(BodyOnChart(state, Body::Jupiter, jd, raHours, dec));
    EXPECT_DOUBLE_EQ(state.centreRa, raHours * 15.0);
    EXPECT_EQ(state.centreDec, dec);
}

TEST(FollowCentre, PlutoStandsAtMidnightOfTheInstantsDate)
{
    double ra0 = 0, dec0 = 0, ra1 = 0, dec1 = 0;
    FollowCentre(10, JulianDayFromDate(2004, 10, 29), ra0, dec0);
    FollowCentre(10, JulianDayFromDate(2004, 10, 29) + 23.0 / 24 + 59.0 / 1440, ra1, dec1);
    EXPECT_EQ(ra0, ra1);
    EXPECT_EQ(dec0, dec1);
    // The model's place of 0 h (260.157485084214 deg on J2000.0) moved by the 4.8 years to the
    // catalogue's equinox: about 4' east at this declination.
    EXPECT_NEAR(ra0, 260.157485084214 + 0.067, 0.01);
}

TEST(FollowCentre, EveryTargetStaysFiniteLongBeforeJdZero)
{
    // A backward run at "4 Monate" passes JD 0 after about 30000 ticks and goes on.
    for (double jd : {-0.75, -1.0e5, -3.0e6}) {
        for (int target = 1; target <= 16; ++target) {
            double ra = 10.0, dec = 20.0;
            FollowCentre(target, jd, ra, dec);
            EXPECT_TRUE(std::isfinite(ra)) << target << " at " << jd;
            EXPECT_TRUE(std::isfinite(dec)) << target << " at " << jd;
            EXPECT_LE(std::fabs(dec), 90.0) << target << " at " << jd;
        }
        const std::string stamp = DateStampText(jd);
        EXPECT_EQ(stamp.front(), ' ');
        EXPECT_EQ(stamp.back(), ' ');
        EXPECT_NE(stamp.find(".-"), std::string::npos) << stamp; // a year before 1 BC
    }
}

TEST(AnimationTick, StepsTheOffsetTakesTheInstantAndMovesTheCentre)
{
    ChartState state;
    state.dateYear = 1999;
    state.dateMonth = 12;
    state.dateDay = 31;
    state.followTarget = 13; // north pole: right ascension = the Earth's longitude
    const double day = JulianDayFromDate(1999, 12, 31);

    double jd = AdvanceAnimation(state, 12, 0);
    EXPECT_EQ(state.timeOffset, 0.25);
    EXPECT_EQ(jd, day + 0.5 + 0.25);
    EXPECT_EQ(state.centreDec, 90.0);
    const double firstRa = state.centreRa;

    // Four ticks later (one day of chart time) the pole's right ascension has moved about 1 degree.
    for (int i = 0; i < 4; ++i)
        jd = AdvanceAnimation(state, 12, 0);
    EXPECT_EQ(jd, day + 0.5 + 1.25);
    EXPECT_NEAR(state.centreRa - firstRa, 1.0, 0.05);

    // Backwards, and "Achse fest" adds 0.2 per tick whatever the step.
    state.timeDirection = -1.0;
    state.timeStep = 64.0;
    state.followTarget = 15;
    state.centreRa = 100.0;
    jd = AdvanceAnimation(state, 0, 30);
    EXPECT_EQ(state.timeOffset, 1.25 - 64.0);
    EXPECT_EQ(jd, ChartInstantAt(state, 0, 30));
    EXPECT_DOUBLE_EQ(state.centreRa, 100.2);
    EXPECT_EQ(state.centreDec, 90.0);
}

} // namespace
