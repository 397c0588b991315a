#include "chart/night_mode.h"

#include <QImage>

#include <array>

namespace {
// Luma in thousandths of each channel, summed, then taken to the nearest whole level.
unsigned luma(unsigned r, unsigned g, unsigned b)
{
    return (299 * r + 587 * g + 114 * b + 500) / 1000;
}
} // namespace

Rgb NightColour(Rgb colour)
{
    return {static_cast<std::uint8_t>(luma(colour.r, colour.g, colour.b)), 0, 0};
}

void ApplyNightColours(QImage& image)
{
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // The luma of each channel value, so each pixel costs three lookups and two additions.
    static const auto weights = [] {
        std::array<std::array<unsigned, 256>, 3> w{};
        for (unsigned v = 0; v < 256; ++v) {
            w[0][v] = 299 * v;
            w[1][v] = 587 * v;
            w[2][v] = 114 * v;
        }
        return w;
    }();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const unsigned level = (weights[0][qRed(p)] + weights[1][qGreen(p)] + weights[2][qBlue(p)] + 500) / 1000;
            line[x] = (p & 0xFF000000u) | (level << 16);
        }
    }
}
