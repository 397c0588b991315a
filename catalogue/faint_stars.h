#pragma once
// The faint stars built into the program: the Hipparcos and Tycho stars to magnitude 10.5 that
// the star catalogue does not hold, as a binary record stream read only when they are first
// asked for (the option is off at start). No Qt here.

#include <cstdint>
#include <string_view>
#include <vector>

// One faint star at the mean equator and equinox 2004.0: its unit vector (x = cos dec cos ra,
// y = cos dec sin ra, z = sin dec) and its right ascension (0 <= ra < 2 pi) and declination in
// radians, all in single precision (a few hundredths of an arc second); visual magnitude, the
// colour index B - V, the colour class 1..8 from B - V, and its Hipparcos number (0 for a
// Tycho star, which the source gives no number).
struct FaintStar {
    float x = 1.0f, y = 0.0f, z = 0.0f;
    float ra = 0.0f, dec = 0.0f;
    float mag = 0.0f;
    float bv = 0.0f;
    std::uint32_t hip = 0;
    std::uint8_t colourClass = 0;
};

// Reads the record stream (layout in tools/catalogue_compiler/faint_stars.py): "SKFS", version 1,
// the count, then the columns right ascension (u32 steps of 2 pi / 2^32, each the difference to
// the star before), declination (i32 steps of pi / 2^32), magnitude index (V = index / 20 - 2),
// B - V index (B - V = index / 32 - 0.5), colour class and Hipparcos number (u32), all
// little-endian. The stars keep the stream's order. Throws CatalogueError (naming "faintstars")
// when the stream does not have this layout or its length does not match its count.
std::vector<FaintStar> ReadFaintStars(std::string_view data);

// Inflates and reads the built-in faint stars. Throws CatalogueError when the stream cannot be
// inflated or read.
std::vector<FaintStar> LoadFaintStars();
