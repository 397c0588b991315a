#pragma once
// The faint stars in the list of drawn stars and in the information box. No Qt; texts UTF-8.

#include "catalogue/faint_stars.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What the drawn-star list holds for a faint star in place of a name line: a control character
// that no catalogue line holds (the compiler forbids them), then the star's index in the filed
// faint stars (FaintStarSky::stars) in a few characters.
std::string FaintStarEntryName(std::uint32_t index);
// The same written to `out`, which has room for kFaintStarEntryNameMax characters; gives the
// number written.
constexpr std::size_t kFaintStarEntryNameMax = 7;
std::size_t WriteFaintStarEntryName(std::uint32_t index, char* out);

// The index of a faint star's entry name; false for anything else (a star's name line).
bool ReadFaintStarEntryName(const std::string& nameLine, std::uint32_t& index);

// The information text of a faint star, lines as in StarInfoText (a line feed and a carriage
// return between them): its catalogue number "HIP n", or "Tycho-Stern" for a star the source
// gives no number; no name is made up. Then its visual magnitude, B - V, its position on the
// catalogue's frame and the frame; with placeOfDateAt (a Julian Date, UT: the exact mode) a line
// more gives the place of date at that instant.
std::string FaintStarInfoText(const FaintStar& star, std::optional<double> placeOfDateAt = std::nullopt);
