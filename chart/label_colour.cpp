#include "chart/label_colour.h"

#include "chart/night_colour.h"

#include <cmath>

namespace {
double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour a fraction `t` (0 to 1) of the way to `target`, to the nearest step.
Rgb Mixed(Rgb colour, Rgb target, double t)
{
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
    };
    return {channel(colour.r, target.r), channel(colour.g, target.g), channel(colour.b, target.b)};
}

template <typename Readable>
Rgb FirstReadable(Rgb colour, Rgb target, Readable readable)
{
    constexpr int kSteps = 64;
    for (int step = 0; step < kSteps; ++step) {
        const Rgb mixed = Mixed(colour, target, static_cast<double>(step) / kSteps);
        if (readable(mixed))
            return mixed;
    }
    return target;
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
