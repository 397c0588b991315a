#pragma once
// The object list of the side panel without its window: which entries it holds and where each
// entry stands. No Qt; texts UTF-8 (catalogue text is converted from Windows-1252 here).

#include "core/vocabulary.h"

#include <array>
#include <string>
#include <vector>

// The nine bodies of the list: Mercury to Neptune, the Sun and the Moon.
constexpr std::array<Body, 9> kObjectListBodies = {Body::Mercury, Body::Venus,  Body::Mars,
                                                   Body::Jupiter, Body::Saturn, Body::Uranus,
                                                   Body::Neptune, Body::Sun,    Body::Moon};
// A body's entry in the list: its German name with the leading blank that sorts it before the
// stars (" Mond").
std::string ObjectListEntry(Body body);

// The star names of the list, in catalogue order: for each name line with a comma, the text
// after the first comma (at most 250 characters) when it begins with an upper-case letter A-Z.
// Duplicates are kept.
std::vector<std::string> ObjectListStarNames(const std::vector<std::string>& starNames);

// Right ascension (hours, 0 <= ra < 24) and declination (degrees) of a body at the instant jd:
// "Merkur" .. "Neptun", "Sonne", "Mond" (no leading blank). The place is where the chart draws
// the body with the simple models ("Vereinfachte Bahnen") and precession off (BodyOnChart): on
// the mean equator and equinox 2004.0, the frame
// of the catalogue positions the list gives for its stars, so that centring on the fields
// carries a body to the chart year just as it carries a star. Any other name leaves both values
// unchanged.
void BodyCoordinates(const std::string& name, double jd, double& raHours, double& decDegrees);

struct ChartState;
// The same with the models the chart uses (BodyOnCatalogueFrame): the exact places while
// state.precisePositions (the Moon topocentric for a located observer), still on the catalogue's
// frame 2004.0.
void BodyCoordinates(const ChartState& state, const std::string& name, double jd, double& raHours,
                     double& decDegrees);

// What the list says of the frame of the coordinates it gives for an entry (raHours, decDegrees
// on the catalogue's frame, at the instant jd): "Äquinoktium 2004,0", and in the exact mode a
// second line with the place of date: a body's apparent place (name: "Sonne", "Mond", "Merkur"
// .. "Neptun"), or for any other entry its place carried by the precession to the date.
std::string ObjectListFrameText(const ChartState& state, const std::string& name, double raHours, double decDegrees,
                                double jd);

// The catalogue position of the first star whose name after the comma equals `entry`, read
// from the star-position text (never from a precessed table): right ascension in hours,
// declination in degrees. False, with both values unchanged, when no line matches.
bool StarCoordinates(const std::string& entry, const std::vector<std::string>& starNames,
                     const std::vector<std::string>& starPositionText, double& raHours, double& decDegrees);
