#pragma once
// The text of the star information box: the star's name line, its constellation, magnitudes,
// distance, spectral class and position, from the star-details catalogue. No Qt.

#include "catalogue/catalogues.h"

#include <optional>
#include <string>
#include <vector>

// Builds the information text for a star's name line. `details` holds the lines of the star
// details catalogue (9 lines a star), `constellations` the constellation list (5 lines each).
// Lines are separated by a line feed followed by a carriage return. Catalogue text is
// Windows-1252; the result is UTF-8. The position is the catalogue's, on its frame (the last
// line names it); with placeOfDateAt (a Julian Date, UT: the exact mode) a line more gives the
// place of date at that instant.
std::string StarInfoText(const std::string& nameLine, const std::vector<std::string>& details,
                         const std::vector<std::string>& constellations,
                         std::optional<double> placeOfDateAt = std::nullopt);

// The same for a star of the built-in catalogue, with the line of every designation below the
// title (the details kept by the document: no catalogue read).
std::string BuiltInStarInfoText(const std::string& nameLine, const std::vector<std::string>& details,
                                const std::vector<std::string>& constellations,
                                std::optional<double> placeOfDateAt = std::nullopt);

// The same, reading the details catalogue "star6" afresh from `streams` for this one request,
// with the line of every designation of the built-in star below the title.
// Throws CatalogueError when it cannot be read.
std::string StarInfoText(const std::string& nameLine, const std::vector<std::string>& constellations,
                         const std::vector<EmbeddedStream>& streams = EmbeddedStreams(),
                         std::optional<double> placeOfDateAt = std::nullopt);

// The title of a star's information box from its name line (UTF-8, in the language shown): the
// proper name with the designation in brackets ("Deneb (α Cyg)"), else the designation ("ι Cas",
// "61 Cyg A", "Ross 248"), else the catalogue number ("HD 12345", "SAO 12345"); a name line of
// another form stands as it is. `designation` receives the designation alone ("α Cyg"; empty
// when there is none).
std::string StarBoxTitle(const std::string& nameLine, std::string* designation = nullptr);

// The line of every designation below the title: the designation, then the other numbers (the
// Flamsteed number where the designation is not that already, Hipparcos and HD), separated by
// commas ("α Cyg, 50 Cyg, HIP 102098, HD 197345"); empty when there are none.
std::string StarDesignationsLine(const std::string& designation, const std::vector<std::string>& numbers);

// Finds the entry of a drawn-label list ("x<TAB>y<TAB>name line") within 4 pixels of (x, y) in
// both directions; gives the name line, or false when the entry is too far away.
bool MatchDrawnLabel(const std::string& entry, int x, int y, std::string& nameLine);
