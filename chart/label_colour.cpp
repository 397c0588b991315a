#include "chart/label_colour.h"

#include "chart/night_colour.h"

#include <array>
#include <cmath>

namespace {
// The sRGB transfer curve undone, for each of the 256 values of a channel.
double Linear(std::uint8_t channel)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double c = v / 255.0;
            t[static_cast<std::size_t>(v)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table[channel];
}

// The colour a fraction `t` (0 to 1) of the way to `target`, to the nearest step.
Rgb Mixed(Rgb colour, Rgb target, double t)
{
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
    };
    return {channel(colour.r, target.r), channel(colour.g, target.g), channel(colour.b, target.b)};
}

// The first of the steps 0, 1/64 .. 1 towards `target` that reads. Mixing towards white (or
// black) only raises (or lowers) every channel, so the contrast grows with the step and a
// halving search finds the first.
template <typename Readable>
Rgb FirstReadable(Rgb colour, Rgb target, Readable readable)
{
    constexpr int kSteps = 64;
    const auto at = [&](int step) { return Mixed(colour, target, static_cast<double>(step) / kSteps); };
    if (readable(colour))
        return colour;
    int low = 0, high = kSteps; // low does not read, high (the target itself) does
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (readable(at(middle)) ? high : low) = middle;
    }
    return at(high);
}
} // namespace

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

Rgb LabelOnDarkSky(Rgb colour)
{
    return FirstReadable(colour, colours::white, [](Rgb c) {
        return ContrastRatio(c, colours::black) >= kLabelContrast
            && ContrastRatio(NightColour(c), colours::black) >= kNightLabelContrast;
    });
}

Rgb LabelOnPaper(Rgb colour)
{
    return FirstReadable(colour, colours::black, [](Rgb c) { return ContrastRatio(c, colours::white) >= kLabelContrast; });
}
