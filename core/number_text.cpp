#include "core/number_text.h"

#include "core/wording.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string DecimalText(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 12), std::isfinite(value) ? value : 0.0);
    std::string s = text;
    if (ShownLanguage() == Language::German)
        std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string RightAscensionText(double hours)
{
    long seconds = std::isfinite(hours) ? std::lround(std::fmod(hours, 24.0) * 3600.0) : 0;
    seconds %= 86400;
    if (seconds < 0)
        seconds += 86400;
    char text[32];
    std::snprintf(text, sizeof text, "%ldh%02ldm%02lds", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}
