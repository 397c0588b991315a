#pragma once
// Numbers as the program shows them in its boxes and its status line, in the language in use: a
// decimal comma in German, a decimal point in English; and right ascension in its short
// astronomical form. No Qt; UTF-8.

#include <string>

// `value` with `decimals` places (0 to 12), rounded as printf rounds, with the shown language's
// decimal sign; a value that is not finite is written as 0.
std::string DecimalText(double value, int decimals);

// A right ascension in hours as hours, minutes and seconds with the minutes and seconds in two
// digits ("0h32m05s"), rounded to the whole second and taken into 0h00m00s .. 23h59m59s.
std::string RightAscensionText(double hours);
