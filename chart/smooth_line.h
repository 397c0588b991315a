#pragma once
// Smooth lines and blends straight into a picture's pixels (0xffRRGGBB, opaque), for the image
// surface of the fine drawing. No Qt: the pixels are plain 32-bit words.

#include "chart/chart_canvas.h"

#include <cstddef>
#include <cstdint>

// A dotted pen draws 3 chart pixels, leaves 3 out, and starts afresh with every line.
constexpr int kDotOn = 3;
constexpr int kDotPeriod = 6;

// An opaque pixel (0xffRRGGBB) covered to the share `cover` (0 .. 1) by an opaque colour.
inline std::uint32_t BlendOpaque(std::uint32_t pixel, Rgb colour, double cover)
{
    if (cover <= 0.0)
        return pixel;
    const auto mix = [cover](std::uint32_t under, std::uint32_t over) {
        return static_cast<std::uint32_t>(over * cover + under * (1.0 - cover) + 0.5); // to nearest, both at least 0
    };
    const std::uint32_t r = mix((pixel >> 16) & 0xffu, colour.r);
    const std::uint32_t g = mix((pixel >> 8) & 0xffu, colour.g);
    const std::uint32_t b = mix(pixel & 0xffu, colour.b);
    return 0xff000000u | (r << 16) | (g << 8) | b;
}

// A smooth line one chart pixel wide from chart pixel (x1, y1) to (x2, y2), both included, on a
// picture of `ratio` device pixels per chart pixel (a whole number, 1 or more) whose rows of
// `deviceWidth` pixels lie `stride` pixels apart. Along the longer axis one step per device
// pixel; across it each device pixel is lit by the share of it the line's band (ratio device
// pixels wide, centred on the line through the chart pixels' centres) covers. At ratio 1 that is
// the line's exact course sharing each step between the two pixels it passes. A dotted line
// lights the chart pixels of the dotted pen's steps, counted from its first point. The one smooth
// line of the image surface, at every whole ratio.
void SmoothLineOnPixels(std::uint32_t* pixels, std::ptrdiff_t stride, int deviceWidth, int deviceHeight, int ratio,
                        int x1, int y1, int x2, int y2, Rgb colour, bool dotted);
