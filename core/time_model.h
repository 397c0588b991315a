#pragma once
// The running of time without a window: the speed steps, what the chart centre follows, the
// date stamp of animation frames and the year field with its animation step. No Qt; texts UTF-8.

#include "core/chart_state.h"

#include <string>

// The label of a speed step, -10 .. 7: "1 Minute" .. "4 Monate" (the step of index i moves
// 2^(i - 1) days per tick). An index outside the range gives the empty text.
std::string StepLabel(int stepIndex);

// One speed step faster: timeStep doubled together with stepIndex, so that timeStep stays
// 2^(stepIndex - 1) days. False, and nothing changed, at the fastest step (7, "4 Monate").
bool StepFaster(ChartState& state);
// One speed step slower: timeStep halved with stepIndex. False, and nothing changed, at the
// slowest step (-10, "1 Minute").
bool StepSlower(ChartState& state);

// One tick of the time animation without its picture: timeOffset moves by timeDirection *
// timeStep, the chart instant is taken at the clock's hour:minute (less utcOffsetMinutes, see
// ChartInstantAt), and the centre goes where followTarget says for that instant, or to the
// zenith while a located observer follows it. Returns the instant (the date stamp shows its
// date).
double AdvanceAnimation(ChartState& state, int hour, int minute, int utcOffsetMinutes = 0);

// The date stamp of an animation frame: a blank, day.month.year without leading zeros, a blank
// (" 1.3.1900 "). Instants before JD 0 give dates of the proleptic Julian calendar, with
// astronomical year numbers (year 0 is 1 BC, -1 is 2 BC).
std::string DateStampText(double jd);

// Where the chart centre goes on a tick for the follow target, given by its number (see
// FollowTarget in core/vocabulary.h: 0 nothing, 1..16 the items of the follow box: Sonne,
// "Gegensonne", Merkur .. Neptun, Pluto, Ceres, Mond, the two celestial poles, "Achse fest",
// "Zentrum unbew."), at the instant jd, in degrees. A body's centre is where the chart draws it
// (BodyOnChart, right ascension in [0, 360)); "Gegensonne" is the point opposite the Sun; the
// poles take the Earth's heliocentric longitude as their right ascension; "Achse fest" adds 0.2
// to the right ascension, unreduced. A number outside 0..16 leaves the centre where it is.
// Without a state the chart's frame is the catalogue's (precession off) and the bodies come from
// the simple models ("Vereinfachte Bahnen").
void FollowCentre(int followTarget, double jd, double& centreRaDegrees, double& centreDecDegrees);
void FollowCentre(const ChartState& state, int followTarget, double jd, double& centreRaDegrees,
                  double& centreDecDegrees);

// The year field read as a whole number: an optional sign and decimal digits, nothing else (no
// blanks, no point). Anything else gives 0, and so does a number beyond the range of int: the
// field is then no year the chart can be drawn for, so it counts as not a whole number.
int ReadWholeNumber(const std::string& text);

// One step of the year animation: the year of the field moved by 5 towards the animation's
// direction. Beyond +-20000 the direction turns for the next step (the year itself is kept):
// 19995, 20000, 20005, 20000, 19995 ... A year typed far outside the range walks back into it.
// Years near the ends of the int range are held there rather than overflow.
int NextAnimationYear(const std::string& yearText, bool& yearAnimationDown);
