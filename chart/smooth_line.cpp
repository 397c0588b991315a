#include "chart/smooth_line.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

void SmoothLineOnPixels(std::uint32_t* pixels, std::ptrdiff_t stride, int deviceWidth, int deviceHeight, int ratio,
                        int x1, int y1, int x2, int y2, Rgb colour, bool dotted)
{
    if (pixels == nullptr || ratio < 1 || deviceWidth <= 0 || deviceHeight <= 0)
        return;
    const long long n = ratio;
    const bool steep = std::llabs(static_cast<long long>(y2) - y1) > std::llabs(static_cast<long long>(x2) - x1);
    // A dotted pen counts its steps from the line's first point, as the plain line does.
    const long long start = steep ? y1 : x1;
    double a1 = steep ? y1 : x1, b1 = steep ? x1 : y1, a2 = steep ? y2 : x2, b2 = steep ? x2 : y2;
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const double slope = a2 > a1 ? (b2 - b1) / (a2 - a1) : 0.0;
    const long long along = steep ? deviceHeight : deviceWidth;
    const long long across = steep ? deviceWidth : deviceHeight;
    const long long first = std::max(static_cast<long long>(a1) * n, 0LL);
    const long long last = std::min((static_cast<long long>(a2) + 1) * n - 1, along - 1);
    const auto light = [&](long long a, long long j, double cover) {
        if (j < 0 || j >= across || cover <= 0.0)
            return;
        const long long x = steep ? j : a, y = steep ? a : j;
        std::uint32_t& pixel = pixels[y * stride + x];
        pixel = BlendOpaque(pixel, colour, cover);
    };
    for (long long a = first; a <= last; ++a) {
        if (dotted && std::llabs(a / n - start) % kDotPeriod >= kDotOn)
            continue;
        // The band's near edge across, in device pixels, at the middle of this step: the course
        // through the chart pixels' centres less half the band (at ratio 1 the step's chart
        // coordinate is the step itself, so the line shares each step between the two pixels it
        // passes, each lit by the share it gets).
        const double middle = (static_cast<double>(a) + 0.5) / static_cast<double>(n) - 0.5;
        const double low = (b1 + slope * (middle - a1)) * static_cast<double>(n);
        const double lower = std::floor(low);
        if (lower < -static_cast<double>(n) || lower >= static_cast<double>(across))
            continue;
        const double share = low - lower;
        const auto j = static_cast<long long>(lower);
        // The band, n device pixels wide, covers the first pixel to 1 - share, the whole ones
        // after it, and the last to share.
        light(a, j, 1.0 - share);
        for (long long k = 1; k < n; ++k)
            light(a, j + k, 1.0);
        light(a, j + n, share);
    }
}
