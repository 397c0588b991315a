#include "chart/night_colour.h"

unsigned Luma(unsigned r, unsigned g, unsigned b)
{
    return (299 * r + 587 * g + 114 * b + 500) / 1000;
}

Rgb NightColour(Rgb colour)
{
    return {static_cast<std::uint8_t>(Luma(colour.r, colour.g, colour.b)), 0, 0};
}

std::uint32_t NightArgb(std::uint32_t argb)
{
    return (argb & 0xFF000000u) | (Luma((argb >> 16) & 0xFFu, (argb >> 8) & 0xFFu, argb & 0xFFu) << 16);
}
