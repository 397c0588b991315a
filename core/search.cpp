#include "core/search.h"
#include "core/search_middle.h"

#include "core/deep_sky_facts.h"
#include "core/shown_names.h"
#include "core/wording.h"

#include "astro/angle_constants.h"
#include "catalogue/star_identifiers.h"
#include "core/case_fold.h"
#include "core/star_cells.h"
#include "core/search_names.h"

#include <algorithm>
#include <array>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool hasDigit(const std::string& text)
{
    for (char c : text)
        if (isDigit(c))
            return true;
    return false;
}

bool allDigits(const std::string& word)
{
    if (word.empty())
        return false;
    for (char c : word)
        if (!isDigit(c))
            return false;
    return true;
}

std::vector<std::string> words(const std::string& key)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < key.size()) {
        std::size_t end = key.find(' ', start);
        if (end == std::string::npos)
            end = key.size();
        if (end > start)
            out.push_back(key.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// How well a key answers a query: 0 equal, 1 begins with it, 2 a word begins with it,
// 3 contains it, kNoMatch not at all.
constexpr std::uint8_t kNoMatch = 255;

std::uint8_t matchRank(const std::string& key, const std::string& query)
{
    std::size_t pos = key.find(query);
    if (pos == std::string::npos)
        return kNoMatch;
    if (pos == 0)
        return key.size() == query.size() ? 0 : 1;
    for (; pos != std::string::npos; pos = key.find(query, pos + 1))
        if (key[pos - 1] == ' ')
            return 2;
    return 3;
}

// English names of the bodies; the German ones are BodyName's.
struct BodyEnglish {
    Body body;
    const char* english;
};
constexpr BodyEnglish kBodies[] = {
    {Body::Mercury, "Mercury"}, {Body::Venus, "Venus"},     {Body::Mars, "Mars"},
    {Body::Jupiter, "Jupiter"}, {Body::Saturn, "Saturn"},   {Body::Uranus, "Uranus"},
    {Body::Neptune, "Neptune"}, {Body::Sun, "Sun"},         {Body::Moon, "Moon"},
    {Body::Pluto, "Pluto"},     {Body::Ceres, "Ceres"},
};
} // namespace

SkySearch::SkySearch(const CatalogueLists& lists)
{
    addBodies();
    addStars(lists);
    addConstellations(lists);
    addDeepSky(lists);
}

SkySearch::SkySearch(const CatalogueLists& lists, const std::vector<std::string>& ngcIcLines) : SkySearch(lists)
{
    addNgcIc(lists, ngcIcLines);
}

void SkySearch::addEntry(const SearchHit& hit)
{
    entries_.push_back({hit, {hit.label}});
}

void SkySearch::addKey(const std::string& text, const std::string& label)
{
    Entry& entry = entries_.back();
    std::size_t index = 0;
    while (index < entry.labels.size() && entry.labels[index] != label)
        ++index;
    if (index == entry.labels.size())
        entry.labels.push_back(label);
    const std::string key = SearchKey(text);
    if (!key.empty())
        keys_.push_back({key, static_cast<std::uint32_t>(entries_.size() - 1), static_cast<std::uint16_t>(index)});
}

void SkySearch::addBodies()
{
    for (const BodyEnglish& b : kBodies) {
        SearchHit hit;
        hit.label = BodyShownName(b.body);
        hit.kind = SearchKind::Body;
        hit.body = b.body;
        addEntry(hit);
        addKey(BodyName(b.body), hit.label);
        addKey(b.english, hit.label);
    }
}

void SkySearch::addStars(const CatalogueLists& lists)
{
    std::size_t aliasCount = 0;
    const SearchAlias* aliases = StarAliases(aliasCount);
    // The stars' Flamsteed, Hipparcos and HD numbers, one line a star, where the lists are the
    // built-in star catalogue (a list of another length has none).
    const std::vector<std::string>* identifiers = nullptr;
    try {
        const std::vector<std::string>& builtIn = BuiltInStarIdentifierLines();
        if (builtIn.size() == lists.starNames.size() && !builtIn.empty()
            && ParseStarIdentifiers(builtIn.front()).nameLine == lists.starNames.front())
            identifiers = &builtIn;
    } catch (const CatalogueError&) {
    }
    for (std::size_t k = 0; k < lists.starNames.size() && 4 * k + 1 < lists.starPositionText.size(); ++k) {
        const std::string line = Cp1252ToUtf8(lists.starNames[k]);
        const std::size_t comma = line.find(',');
        const std::string designationPart = line.substr(0, comma);
        const std::string afterComma = comma == std::string::npos ? std::string() : line.substr(comma + 1);
        // "Ori Alpha": the abbreviation, then the letter or number ("Alpha", "Pi2", "3", "GJ 1").
        const std::size_t blank = designationPart.find(' ');
        const std::string abbreviation = designationPart.substr(0, blank);
        std::string letter = blank == std::string::npos ? std::string() : designationPart.substr(blank + 1);
        while (!letter.empty() && letter.back() == ' ')
            letter.pop_back();
        // A component letter goes after the constellation: "Cyg 61 A" is "61 Cyg A".
        std::string component;
        if (const std::size_t space = letter.find(' ');
            space != std::string::npos && space + 2 == letter.size() && letter.back() >= 'A' && letter.back() <= 'Z') {
            component = letter.substr(space);
            letter.erase(space);
        }
        const std::string designation = letter.empty() ? std::string() : letter + " " + abbreviation + component;
        const bool named = !afterComma.empty() && afterComma[0] >= 'A' && afterComma[0] <= 'Z';
        const std::string name = named ? afterComma.substr(0, 250) : std::string();
        std::string hdNumber;
        if (afterComma.rfind("(HD ", 0) == 0 && afterComma.back() == ')')
            hdNumber = afterComma.substr(1, afterComma.size() - 2);

        // Shown in the language in use; found under the catalogue's spelling, too.
        const std::string shownName = ShownStarName(name);
        const std::string shownDesignation = ShownStarNameLine(designation);

        const std::vector<std::string> numbers =
            identifiers != nullptr ? ParseStarIdentifiers(Cp1252ToUtf8((*identifiers)[k])).numbers : std::vector<std::string>{};
        SearchHit hit;
        hit.label = named ? shownName : !designation.empty() ? shownDesignation : hdNumber;
        if (hit.label.empty() && !numbers.empty())
            hit.label = numbers.front();
        if (hit.label.empty())
            continue;
        hit.kind = SearchKind::Star;
        hit.raHours = ParseCatalogueNumber(lists.starPositionText[4 * k]) * kHoursPerRadian;
        hit.decDegrees = ParseCatalogueNumber(lists.starPositionText[4 * k + 1]) * kDegreesPerRadian;
        hit.designation = !designation.empty() ? shownDesignation : hdNumber;
        hit.commonName = named ? shownName : std::string();
        if (4 * k + 2 < lists.starPositionText.size())
            hit.magnitude = ParseCatalogueNumber(lists.starPositionText[4 * k + 2]);
        addEntry(hit);
        if (named) {
            addKey(name, shownName);
            for (std::size_t a = 0; a < aliasCount; ++a)
                if (name == aliases[a].name)
                    addKey(aliases[a].alias,
                           aliases[a].alias == shownName ? shownName : shownName + " (" + aliases[a].alias + ")");
        }
        if (!designation.empty()) {
            const std::string shown = named ? shownName + " (" + shownDesignation + ")" : shownDesignation;
            addKey(designation, shown);
            // "Alpha1 Cen" is also "Alpha Cen".
            std::string bare = letter;
            while (!bare.empty() && isDigit(bare.back()))
                bare.pop_back();
            if (bare != letter && !GreekLetterCatalogueName(SearchKey(bare)).empty())
                addKey(bare + " " + abbreviation, shown);
        }
        if (!hdNumber.empty())
            addKey(hdNumber, named || !designation.empty() ? hit.label + " (" + hdNumber + ")" : hdNumber);
        for (const std::string& number : numbers)
            if (number != hdNumber && number != designation)
                addKey(number, number == hit.label ? number : hit.label + " (" + number + ")");
    }
}

void SkySearch::addConstellations(const CatalogueLists& lists)
{
    const std::vector<ConstellationMiddle> middles = ConstellationFigureMiddles(lists);
    const std::vector<std::string>& c = lists.constellationList;
    for (std::size_t j = 0; 5 * j + 4 < c.size(); ++j) {
        const std::string latin = Cp1252ToUtf8(c[5 * j]);
        const std::string german = Cp1252ToUtf8(c[5 * j + 1]);
        const std::string abbreviation = Cp1252ToUtf8(c[5 * j + 2]);
        const std::string genitive(ConstellationGenitive(abbreviation));
        SearchHit hit;
        const std::string constellation = Wording("Search", " (Sternbild)");
        hit.label = (ShownLanguage() == Language::German ? german : latin) + constellation;
        hit.kind = SearchKind::Constellation;
        hit.raHours = middles[j].raHours;
        hit.decDegrees = middles[j].decDegrees;
        addEntry(hit);
        // German first: where both names match alike ("Phönix", "Phoenix") the German one shows.
        addKey(german, hit.label);
        addKey(latin, latin + constellation);
        addKey(abbreviation, hit.label);
        if (!genitive.empty())
            addKey(genitive, latin + constellation);
        const std::string abbreviationKey = SearchKey(abbreviation);
        for (const std::string& name : {abbreviation, latin, genitive})
            if (!name.empty())
                constellationNames_.emplace_back(SearchKey(name), abbreviationKey);
    }
}

void SkySearch::addDeepSky(const CatalogueLists& lists)
{
    std::size_t aliasCount = 0;
    const SearchAlias* aliases = DeepSkyAliases(aliasCount);
    const std::vector<std::string>& d = lists.deepSkyList;
    for (std::size_t j = 0; 5 * j + 4 < d.size(); ++j) {
        const std::string name = Cp1252ToUtf8(d[5 * j]);
        SearchHit hit;
        // The objects the catalogue keeps under their bare NGC number show it as such.
        hit.label = allDigits(name) ? "NGC " + name : ShownDeepSkyName(name);
        hit.kind = SearchKind::DeepSky;
        hit.raHours = ParseCatalogueNumber(d[5 * j + 3]) / kDegreesPerHour;
        hit.decDegrees = ParseCatalogueNumber(d[5 * j + 4]);
        hit.magnitude = ParseCatalogueNumber(d[5 * j + 2]);
        hit.designation = hit.label;
        if (DeepSkyFacts facts; DeepSkyFactsOf(name, facts))
            for (const std::string& other : facts.otherNames)
                if (!hasDigit(other))
                    hit.commonName = other; // the last: in German the German name
        addEntry(hit);
        addKey(hit.label, hit.label);
        if (hit.label != name)
            addKey(name, hit.label);
        // In English a common name found in any language shows the English one.
        const std::string_view english = ShownLanguage() == Language::English ? EnglishDeepSkyName(name) : std::string_view();
        for (std::size_t a = 0; a < aliasCount; ++a) {
            if (name != aliases[a].name || SearchKey(aliases[a].alias) == SearchKey(hit.label))
                continue;
            const std::string alias = aliases[a].alias;
            const bool designation = alias.rfind("NGC ", 0) == 0 || alias.rfind("IC ", 0) == 0 || alias.rfind("Mel", 0) == 0;
            const std::string shown = english.empty() || designation ? alias : std::string(english);
            addKey(alias, SearchKey(shown) == SearchKey(hit.label) ? hit.label : hit.label + " (" + shown + ")");
        }
    }
}

void SkySearch::addNgcIc(const CatalogueLists& lists, const std::vector<std::string>& n)
{
    std::vector<std::string> today;
    for (std::size_t j = 0; 5 * j + 4 < lists.deepSkyList.size(); ++j)
        today.push_back(lists.deepSkyList[5 * j]);
    for (std::size_t j = 0; 10 * j + 9 < n.size(); ++j) {
        if (std::find(today.begin(), today.end(), n[10 * j]) != today.end())
            continue;
        const std::string name = Cp1252ToUtf8(n[10 * j]);
        SearchHit hit;
        hit.label = allDigits(name) ? "NGC " + name : name;
        hit.kind = SearchKind::DeepSky;
        hit.raHours = ParseCatalogueNumber(n[10 * j + 3]) / kDegreesPerHour;
        hit.decDegrees = ParseCatalogueNumber(n[10 * j + 4]);
        hit.magnitude = ParseCatalogueNumber(n[10 * j + 2]);
        hit.designation = hit.label;
        addEntry(hit);
        addKey(hit.label, hit.label);
        const std::string others = Cp1252ToUtf8(n[10 * j + 9]);
        for (std::size_t begin = 0; begin < others.size();) {
            std::size_t end = others.find(';', begin);
            if (end == std::string::npos)
                end = others.size();
            const std::string alias = others.substr(begin, end - begin);
            if (!alias.empty() && SearchKey(alias) != SearchKey(hit.label))
                addKey(alias, hit.label + " (" + alias + ")");
            if (entries_.back().hit.commonName.empty() && !hasDigit(alias))
                entries_.back().hit.commonName = alias; // the first name that is no number
            begin = end + 1;
        }
    }
}

std::string SkySearch::designationOf(const std::string& key) const
{
    const std::vector<std::string> w = words(key);
    if (w.size() < 2)
        return key;
    std::string letter;
    std::size_t next = 1;
    const std::string_view greek = GreekLetterCatalogueName(w[0]);
    if (!greek.empty()) {
        letter = SearchKey(std::string(greek));
        if (w.size() > 2 && allDigits(w[1])) {
            letter += " " + w[1];
            next = 2;
        }
    } else if (allDigits(w[0])) {
        letter = w[0];
    } else {
        return key;
    }
    std::string rest;
    for (std::size_t i = next; i < w.size(); ++i)
        rest += (rest.empty() ? "" : " ") + w[i];
    for (const auto& [name, abbreviation] : constellationNames_)
        if (name == rest)
            return letter + " " + abbreviation;
    if (rest.size() >= 3)
        for (const auto& [name, abbreviation] : constellationNames_)
            if (name.compare(0, rest.size(), rest) == 0)
                return letter + " " + abbreviation;
    return letter + " " + rest;
}

std::vector<SearchHit> SkySearch::hitsFor(const std::string& query, std::size_t maxHits) const
{
    std::vector<SearchHit> hits;
    const std::string key = SearchKey(query);
    if (key.empty() || maxHits == 0)
        return hits;
    const std::string designation = designationOf(key);
    const bool twoForms = designation != key;

    std::vector<std::uint8_t> rank(entries_.size(), kNoMatch);
    std::vector<std::uint16_t> label(entries_.size(), 0);
    for (const Key& k : keys_) {
        std::uint8_t r = matchRank(k.text, key);
        if (twoForms && r != 0) {
            const std::uint8_t byDesignation = matchRank(k.text, designation);
            if (byDesignation < r)
                r = byDesignation;
        }
        if (r < rank[k.entry]) {
            rank[k.entry] = r;
            label[k.entry] = k.label;
        }
    }
    std::array<std::vector<std::uint32_t>, 4> byRank;
    for (std::uint32_t e = 0; e < entries_.size(); ++e)
        if (rank[e] != kNoMatch)
            byRank[rank[e]].push_back(e);
    // "HIP 39337" that no star of the catalogue carries: a faint star, found by its number alone.
    if (byRank[0].empty() && key.rfind("hip ", 0) == 0 && key.size() <= 12
        && key.find_first_not_of("0123456789", 4) == std::string::npos && key.size() > 4) {
        const std::uint32_t hip = static_cast<std::uint32_t>(std::stoul(key.substr(4)));
        try {
            for (const FaintStar& star : BuiltInFaintStarSky().stars)
                if (star.hip == hip) {
                    SearchHit hit;
                    hit.label = "HIP " + std::to_string(hip);
                    hit.kind = SearchKind::Star;
                    hit.raHours = star.ra * kHoursPerRadian;
                    hit.decDegrees = star.dec * kDegreesPerRadian;
                    hits.push_back(hit);
                    break;
                }
        } catch (const CatalogueError&) {
        }
    }
    for (const std::vector<std::uint32_t>& group : byRank)
        for (std::uint32_t e : group) {
            if (hits.size() == maxHits)
                return hits;
            hits.push_back(entries_[e].hit);
            hits.back().label = entries_[e].labels[label[e]];
        }
    return hits;
}

std::string SearchKindText(SearchKind kind)
{
    switch (kind) {
    case SearchKind::Body: return Wording("Search", "Körper des Sonnensystems");
    case SearchKind::Star: return Wording("Search", "Stern");
    case SearchKind::Constellation: return Wording("Search", "Sternbild");
    case SearchKind::DeepSky: return Wording("Search", "Deep-Sky-Objekt");
    }
    return {};
}
