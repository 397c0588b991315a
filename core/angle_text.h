#pragma once
// The text form of angles: degrees or hours, minutes and seconds (no Qt; UTF-8 text).

#include <string>

// x in degrees as "-12°30'15\"": whole degrees, the degree sign, whole minutes, "'", seconds
// rounded to the nearest whole second (halves to even), '"'; "-" leads every negative value,
// also when the whole degrees are 0. No padding. A non-finite x is written as 0°0'0".
std::string FormatDegrees(double x);

// The same for x in hours, with "h" as the unit sign: "17h20'38\"".
std::string FormatHours(double x);

// Reads an angle typed by the user, in the unit of the text (degrees or hours):
// - empty text: 0;
// - text with a point: a plain decimal number (leading blanks, sign, digits, point, digits,
//   exponent), read with the C locale; the longest well-formed number at the start is taken
//   and the rest ignored; no number there, or one out of the range of double, gives 0;
// - otherwise up to three whole numbers separated by one character each (a unit sign, a
//   blank, a colon; one UTF-8 character, so "°" counts once): a leading "-" makes the whole
//   value negative; the first number may carry a sign of its own, and if its run of digits
//   and signs is not a well-formed integer, its longest well-formed start is taken.
//   Result = sign * (first + second / 60 + third / 3600); missing numbers count as 0.
double ParseAngle(const std::string& text);
