#pragma once
// Finding objects by name as one types: a match ignores case and accents, and besides the
// object list's bodies and stars it finds the constellations (Latin and German names) and the
// deep-sky objects. No Qt; UTF-8.

#include "catalogue/catalogues.h"

#include <string>
#include <vector>

// The text as the search compares it: lower case, accents dropped from Latin letters
// ("Beteigeuze" and "BETEIGEUZE" fold alike, "Phönix" to "phonix"), ß as "ss".
std::string FoldForSearch(const std::string& text);

// Whether the entry contains the query, both folded; an empty query matches everything.
bool MatchesSearch(const std::string& entry, const std::string& query);

// A constellation or a deep-sky object the query finds, with the place the chart centres on:
// the constellation's label point or the object's position, as catalogued (not precessed).
struct SkyObjectHit {
    std::string label;     // what the list shows: "Orion (Sternbild)", "Schwan (Sternbild)", "M 42"
    double raHours = 0.0;
    double decDegrees = 0.0;
};

// Constellations whose Latin or German name, then deep-sky objects whose name, contains the
// query, in catalogue order; nothing for an empty query.
std::vector<SkyObjectHit> SkyObjectHits(const std::string& query, const CatalogueLists& lists);
