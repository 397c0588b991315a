#pragma once
// The angle constants of the whole program: pi and its multiples, the factors between
// radians, degrees, hours of right ascension and arc seconds, and the astronomical unit. Each is the double nearest to the
// exact value. A model that works with its own rounded values (a series printed with 2 pi to ten
// digits, say) keeps them next to its formulas, with a comment, so that its results stay its own.
// Accuracy: each the double nearest to the exact value (no test needed beyond the digits).

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 6.28318530717958647693;       // one turn in radians
constexpr double kHalfPi = 1.57079632679489661923;      // a right angle in radians

constexpr double kRadiansPerDegree = 0.0174532925199432957692;
constexpr double kDegreesPerRadian = 57.2957795130823208768;
constexpr double kRadiansPerHour = 0.261799387799149436539;  // an hour of right ascension
constexpr double kHoursPerRadian = 3.81971863420548805845;
constexpr double kDegreesPerHour = 15.0;

constexpr double kArcsecondsPerDegree = 3600.0;
constexpr double kArcsecondsPerTurn = 1296000.0;

// The astronomical unit in kilometres (IAU 2012, resolution B2: exactly 149 597 870 700 m), the
// one copy of it for every distance the program converts.
constexpr double kKilometresPerAu = 149597870.7;
