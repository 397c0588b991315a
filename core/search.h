#pragma once
// Finding objects by what people type: the bodies, the stars by proper name (German, IAU,
// English), Bayer letter and Flamsteed number, the constellations by Latin and German name,
// IAU abbreviation and genitive, the deep-sky objects by Messier, NGC and IC number and by their
// common German and English names. A match ignores case, accents and blanks between letters and
// digits. No Qt; UTF-8.

#include "catalogue/catalogues.h"
#include "core/search_key.h"
#include "core/vocabulary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class SearchKind : std::uint8_t { Body, Star, Constellation, DeepSky };

// The kind of object a hit is, in the language in use ("Stern", "Sternbild", "Körper des
// Sonnensystems", "Deep-Sky-Objekt").
std::string SearchKindText(SearchKind kind);

// One object the search finds and the place the chart centres on.
struct SearchHit {
    std::string label;          // what the list shows: "Beteigeuze", "M 42 (Orionnebel)", "Orion (Sternbild)"
    SearchKind kind = SearchKind::Star;
    Body body = Body::Sun;      // a body moves: the caller places it at the instant it shows
    double raHours = 0.0;       // stars, constellations, deep-sky: catalogue position (mean
    double decDegrees = 0.0;    // equator and equinox 2004.0, as the fields read it)
    std::optional<double> magnitude; // a star's or deep-sky object's catalogue magnitude
    // Stars and deep-sky objects: the designation ("α Ori", "HD 39801", "M 31", "NGC 7000") and
    // the common name where there is one ("Beteigeuze", "Andromeda-Galaxie"), whatever the
    // label shows; empty for the rest.
    std::string designation;
    std::string commonName;
};

// The search over the whole catalogue, built once from the catalogue lists; what each query
// costs is a pass over the prepared keys. A constellation is centred on the middle of its
// figure (ConstellationFigureMiddle), a star and a deep-sky object on its catalogue position.
class SkySearch {
public:
    explicit SkySearch(const CatalogueLists& lists);
    // The same, and the NGC and IC objects of that list (ten lines an object, today's deep-sky
    // objects first; those are not repeated) by their label ("NGC 891", "IC 434") and each of
    // their other names and numbers ("C 23", "Helix Nebula").
    SkySearch(const CatalogueLists& lists, const std::vector<std::string>& ngcIcLines);

    // The objects the query finds, best first, at most `maxHits`: a name or designation equal to
    // the query, then one that begins with it, then one with a word that begins with it, then
    // one that contains it; within each, bodies, stars (in catalogue order, the brighter first),
    // constellations, deep-sky objects. Nothing for a query without letters or digits.
    std::vector<SearchHit> hitsFor(const std::string& query, std::size_t maxHits) const;

    // A typed designation in the catalogue's own form, or the key as it stands where it is
    // none: a Greek letter in any spelling ("alf", "α", "Alpha") or a Flamsteed number, then a
    // constellation by IAU abbreviation, Latin name or Latin genitive, or the beginning of one
    // of those names with at least three letters ("Ori", "Orion", "Orionis", "Orio"), becomes
    // "alpha ori" or "58 ori"; a digit after the letter stays ("alpha 1 cen"). `key` is a
    // SearchKey.
    std::string designationOf(const std::string& key) const;

    std::size_t keyCount() const { return keys_.size(); }

private:
    struct Entry {
        SearchHit hit;
        std::vector<std::string> labels; // labels[0] is hit.label; a key may show another
    };
    struct Key {
        std::string text;          // a SearchKey
        std::uint32_t entry = 0;
        std::uint16_t label = 0;   // index into the entry's labels
    };
    void addEntry(const SearchHit& hit);
    void addKey(const std::string& text, const std::string& label);
    void addBodies();
    void addStars(const CatalogueLists& lists);
    void addConstellations(const CatalogueLists& lists);
    void addDeepSky(const CatalogueLists& lists);
    void addNgcIc(const CatalogueLists& lists, const std::vector<std::string>& ngcIcLines);

    std::vector<Entry> entries_;
    std::vector<Key> keys_;
    // Each constellation's names as keys (abbreviation, Latin name, genitive) and its
    // abbreviation as a key, for reading designations.
    std::vector<std::pair<std::string, std::string>> constellationNames_;
};
