#include "core/deep_sky_facts.h"

#include "core/wording.h"

#include <array>

namespace {
struct Row {
    const char* name;
    const char* type;         // the source's class code, see kindOf
    double major, minor;      // arc minutes
    std::vector<const char*> names; // NGC or IC number and English names
    const char* german = nullptr;   // the German name, where it has one
};

// Sizes, class codes, NGC/IC numbers and names of the Messier objects from d3-celestial 0.7.35
// (Olaf Frohn, BSD-3-Clause), data/messier.json, German names from its data/dsonames.json; the
// other objects from its data/dsos.14.json and dsonames.json, the Hyades' size (5.5 deg) and the
// Veil's, Rosette's and Magellanic Clouds' German names added here.
const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        {"M 1", "snr", 6, 4, {"NGC 1952", "Crab Nebula"}, "Krabben-Nebel"},
        {"M 2", "gc", 13, 13, {"NGC 7089"}},
        {"M 3", "gc", 16, 16, {"NGC 5272"}},
        {"M 4", "gc", 26, 26, {"NGC 6121", "Crab Globular Cluster"}, "Krebs-Kugelsternhaufen"},
        {"M 5", "gc", 17, 17, {"NGC 5904", "Rose Cluster"}, "Rosenhaufen"},
        {"M 6", "oc", 15, 15, {"NGC 6405", "Butterfly Cluster"}, "Schmetterling-Haufen"},
        {"M 7", "oc", 80, 80, {"NGC 6475", "Ptolemy's Cluster"}, "Ptolemäus-Haufen"},
        {"M 8", "sfr", 90, 40, {"NGC 6523", "Lagoon Nebula"}, "Lagunen-Nebel"},
        {"M 9", "gc", 9, 9, {"NGC 6333"}},
        {"M 10", "gc", 15, 15, {"NGC 6254"}},
        {"M 11", "oc", 14, 14, {"NGC 6705", "Wild Duck Cluster"}, "Wilde Enten-Cluster"},
        {"M 12", "gc", 14, 14, {"NGC 6218", "Gumball Globular Cluster"}, "Gummiball-Kugelsternhaufen"},
        {"M 13", "gc", 17, 17, {"NGC 6205", "Great Hercules Cluster"}, "Großer Sternhaufen im Herkules"},
        {"M 14", "gc", 12, 12, {"NGC 6402"}},
        {"M 15", "gc", 12, 12, {"NGC 7078", "Pegasus Cluster"}, "Pegasus-Haufen"},
        {"M 16", "sfr", 7, 7, {"NGC 6611", "Eagle Nebula"}, "Adler-Nebel"},
        {"M 17", "sfr", 46, 37, {"NGC 6618", "Omega Nebula"}, "Omega-Nebel"},
        {"M 18", "oc", 9, 9, {"NGC 6613", "Black Swan Cluster"}, "Schwarzer Schwan-Haufen"},
        {"M 19", "gc", 14, 14, {"NGC 6273"}},
        {"M 20", "sfr", 29, 27, {"NGC 6514", "Trifid Nebula"}, "Trifid-Nebel"},
        {"M 21", "oc", 13, 13, {"NGC 6531", "Webb's Cross"}, "Webbs Kreuz"},
        {"M 22", "gc", 24, 24, {"NGC 6656", "Great Sagittarius Cluster"}, "Großer Sagittarius-Haufen"},
        {"M 23", "oc", 27, 27, {"NGC 6494"}},
        {"M 24", "pos", 90, 90, {"Small Sagittarius Star Cloud"}, "Kleine Sagittarius-Sternwolke"},
        {"M 25", "oc", 32, 32, {"IC 4725"}},
        {"M 26", "oc", 15, 15, {"NGC 6694"}},
        {"M 27", "pn", 8, 4, {"NGC 6853", "Dumbbell Nebula"}, "Hantel-Nebel"},
        {"M 28", "gc", 11, 11, {"NGC 6626"}},
        {"M 29", "oc", 7, 7, {"NGC 6913", "Cooling Tower"}, "Kühlturm"},
        {"M 30", "gc", 11, 11, {"NGC 7099", "Jellyfish Cluster"}, "Quallen-Haufen"},
        {"M 31", "s", 190, 60, {"NGC 224", "Andromeda"}, "Andromeda-Galaxie"},
        {"M 32", "e", 9, 7, {"NGC 221"}},
        {"M 33", "s", 71, 42, {"NGC 598", "Triangulum"}, "Dreiecksgalaxie"},
        {"M 34", "oc", 35, 35, {"NGC 1039", "Spiral Cluster"}, "Spiral-Haufen"},
        {"M 35", "oc", 28, 28, {"NGC 2168", "Shoe-Buckle Cluster"}, "Schuhschnallen-Haufen"},
        {"M 36", "oc", 12, 12, {"NGC 1960", "Pinwheel Cluster"}, "Feuerrad-Haufen"},
        {"M 37", "oc", 24, 24, {"NGC 2099", "January Salt-and-Pepper Cluster"}, "Jänner-Salz-und-Pfeffer-Haufen"},
        {"M 38", "oc", 21, 21, {"NGC 1912", "Starfish Cluster"}, "Seestern-Haufen"},
        {"M 39", "oc", 32, 32, {"NGC 7092"}},
        {"M 40", "pos", 0, 0, {"WN 4", "Winnecke 4"}},
        {"M 41", "oc", 38, 38, {"NGC 2287", "Little Beehive Cluster"}, "Kleiner Bienenkorb-Haufen"},
        {"M 42", "sfr", 66, 60, {"NGC 1976", "Orion Nebula"}, "Orion-Nebel"},
        {"M 43", "sfr", 20, 15, {"NGC 1982", "de Mairan's Nebula"}, "de Mairans Nebel"},
        {"M 44", "oc", 95, 95, {"NGC 2632", "Praesepe"}, "Krippe"},
        {"M 45", "oc", 110, 110, {"Pleiades"}, "Plejaden"},
        {"M 46", "oc", 27, 27, {"NGC 2437"}},
        {"M 47", "oc", 30, 30, {"NGC 2422"}},
        {"M 48", "oc", 54, 54, {"NGC 2548"}},
        {"M 49", "e", 10, 8, {"NGC 4472"}},
        {"M 50", "oc", 16, 16, {"NGC 2323", "Heart-Shaped Cluster"}, "Herzförmiger Haufen"},
        {"M 51", "s", 11, 8, {"NGC 5194/5", "Whirlpool"}},
        {"M 52", "oc", 13, 13, {"NGC 7654", "Cassiopeia Salt-and-Pepper Cluster"}, "Cassiopeia-Salz-und-Pfeffer-Haufen"},
        {"M 53", "gc", 13, 13, {"NGC 5024"}},
        {"M 54", "gc", 9, 9, {"NGC 6715"}},
        {"M 55", "gc", 19, 19, {"NGC 6809", "Specter Cluster"}, "Gespenst-Haufen"},
        {"M 56", "gc", 7, 7, {"NGC 6779"}},
        {"M 57", "pn", 1, 1, {"NGC 6720", "Ring Nebula"}, "Ring-Nebel"},
        {"M 58", "s", 6, 5, {"NGC 4579"}},
        {"M 59", "e", 5, 4, {"NGC 4621"}},
        {"M 60", "e", 7, 6, {"NGC 4649"}},
        {"M 61", "s", 7, 6, {"NGC 4303", "Swelling Spiral Galaxy"}, "Anschwellende Spiralgalaxie"},
        {"M 62", "gc", 14, 14, {"NGC 6266", "Flickering Globular Cluster"}, "Flimmernder Kugelsternhaufen"},
        {"M 63", "s", 13, 7, {"NGC 5055", "Sunflower Galaxy"}, "Sonnenblumen-Galaxie"},
        {"M 64", "s", 10, 5, {"NGC 4826", "Blackeye Galaxy"}, "Blaues Auge-Galaxie"},
        {"M 65", "s", 10, 3, {"NGC 3623", "Leo Triplet"}, "Leo Triplett"},
        {"M 66", "s", 9, 4, {"NGC 3627", "Leo Triplet"}, "Leo Triplett"},
        {"M 67", "oc", 30, 30, {"NGC 2682", "Golden-Eye Cluster"}, "Golden-Eye-Haufen"},
        {"M 68", "gc", 12, 12, {"NGC 4590"}},
        {"M 69", "gc", 7, 7, {"NGC 6637"}},
        {"M 70", "gc", 8, 8, {"NGC 6681"}},
        {"M 71", "gc", 7, 7, {"NGC 6838", "Angelfish Cluster"}, "Anglerfisch-Haufen"},
        {"M 72", "gc", 6, 6, {"NGC 6981"}},
        {"M 73", "pos", 0, 0, {"NGC 6994"}},
        {"M 74", "s", 11, 10, {"NGC 628", "Phantom Galaxy"}, "Phantom-Galaxie"},
        {"M 75", "gc", 6, 6, {"NGC 6864"}},
        {"M 76", "pn", 2, 1, {"NGC 650/1", "Little Dumbbell Nebula"}},
        {"M 77", "s", 7, 6, {"NGC 1068", "Cetus A"}},
        {"M 78", "rn", 8, 6, {"NGC 2068", "Casper the Friendly Ghost Nebula"}, "Casper, der freundliche Geist-Nebel"},
        {"M 79", "gc", 9, 9, {"NGC 1904"}},
        {"M 80", "gc", 9, 9, {"NGC 6093"}},
        {"M 81", "s", 27, 14, {"NGC 3031", "Bode's Galaxy"}, "Bodes Galaxie"},
        {"M 82", "i", 11, 4, {"NGC 3034", "Cigar Galaxy"}, "Zigarrengalaxie"},
        {"M 83", "s", 13, 12, {"NGC 5236", "Southern Pinwheel"}, "Südliche Feuerrad-Galaxie"},
        {"M 84", "e", 7, 6, {"NGC 4374", "Markarian's Chain"}, "Markarjansche Kette"},
        {"M 85", "e", 7, 5, {"NGC 4382"}},
        {"M 86", "e", 9, 6, {"NGC 4406", "Faust V051"}},
        {"M 87", "e", 8, 7, {"NGC 4486", "Virgo A"}, "Virgo-Galaxie"},
        {"M 88", "s", 7, 4, {"NGC 4501"}},
        {"M 89", "e", 5, 5, {"NGC 4552"}},
        {"M 90", "s", 10, 5, {"NGC 4569"}},
        {"M 91", "s", 5, 4, {"NGC 4548"}},
        {"M 92", "gc", 11, 11, {"NGC 6341"}},
        {"M 93", "oc", 22, 22, {"NGC 2447", "Butterfly Cluster"}, "Schmetterling-Haufen"},
        {"M 94", "s", 11, 9, {"NGC 4736", "Cat’s Eye Galaxy"}, "Crocs Auge-Galaxie"},
        {"M 95", "s", 3, 3, {"NGC 3351"}},
        {"M 96", "s", 8, 5, {"NGC 3368"}},
        {"M 97", "pn", 3, 3, {"NGC 3587", "Owl Nebula"}, "Eulen-Nebel"},
        {"M 98", "s", 10, 3, {"NGC 4192"}},
        {"M 99", "s", 5, 5, {"NGC 4254", "Virgo Cluster Pinwheel"}, "Virgohaufen-Feuerrad"},
        {"M 100", "s", 7, 6, {"NGC 4321", "Blowdryer Galaxy"}, "Haarföhn-Galaxie"},
        {"M 101", "s", 29, 27, {"NGC 5457", "Pinwheel"}, "Pinwheel-Galaxie"},
        {"M 102", "s", 5, 2, {"NGC 5866", "Spindle"}, "Spindel-Galaxie"},
        {"M 103", "oc", 6, 6, {"NGC 581"}},
        {"M 104", "s", 9, 4, {"NGC 4594", "Sombrero"}, "Sombrero-Galaxie"},
        {"M 105", "e", 5, 5, {"NGC 3379"}},
        {"M 106", "s", 19, 7, {"NGC 4258"}},
        {"M 107", "gc", 10, 10, {"NGC 6171", "The Crucifix Cluster"}, "Kruzifix-Haufen"},
        {"M 108", "s", 9, 2, {"NGC 3556", "Surfboard Galaxy"}, "Surfboard-Galaxie"},
        {"M 109", "s", 8, 5, {"NGC 3992", "Vacuum Cleaner Galaxy"}, "Staubsauger-Galaxie"},
        {"M 110", "e", 22, 11, {"NGC 205"}},
        {"Me 25", "oc", 330, 330, {"Mel 25", "Hyades"}, "Hyaden"},
        {"104", "gc", 30.9, 12.4, {"NGC 104", "47 Tuc"}},
        {"55", "s", 32.4, 5.6, {"NGC 55", "String of Pearls"}, "Perlenschnur"},
        {"KMW", "i", 309, 204, {"NGC 292", "SMC", "Small Magellanic Cloud"}, "Kleine Magellansche Wolke"},
        {"GMW", "s", 645, 550, {"LMC", "Large Magellanic Cloud"}, "Große Magellansche Wolke"},
        {"869", "oc", 30, 30, {"NGC 869", "h Persei"}},
        {"884", "oc", 30, 30, {"NGC 884", "χ Persei"}},
        {"3372", "bn", 120, 120, {"NGC 3372", "η Car Nebula"}, "η-Carinae-Nebel"},
        {"5139", "gc", 55, 55, {"NGC 5139", "ω Cen", "Omega Centauri"}},
        {"6960", "snr", 210, 160, {"NGC 6960", "Veil Nebula"}, "Cirrusnebel"},
        {"1499", "bn", 160, 40, {"NGC 1499", "California Nebula"}, "Kalifornien-Nebel"},
        {"2237", "bn", 80, 60, {"NGC 2237", "Rosette Nebula"}, "Rosetten-Nebel"},
    };
    return table;
}

const char* kindOf(std::string_view code)
{
    struct Kind {
        const char* code;
        const char* german;
    };
    static constexpr std::array<Kind, 13> kinds = {{
        {"gc", WORDING_NOOP("DeepSky", "Kugelsternhaufen")},
        {"oc", WORDING_NOOP("DeepSky", "Offener Sternhaufen")},
        {"pn", WORDING_NOOP("DeepSky", "Planetarischer Nebel")},
        {"snr", WORDING_NOOP("DeepSky", "Supernovaüberrest")},
        {"sfr", WORDING_NOOP("DeepSky", "Sternentstehungsgebiet")},
        {"bn", WORDING_NOOP("DeepSky", "Emissionsnebel")},
        {"en", WORDING_NOOP("DeepSky", "Emissionsnebel")},
        {"rn", WORDING_NOOP("DeepSky", "Reflexionsnebel")},
        {"s", WORDING_NOOP("DeepSky", "Spiralgalaxie")},
        {"e", WORDING_NOOP("DeepSky", "Elliptische Galaxie")},
        {"i", WORDING_NOOP("DeepSky", "Irreguläre Galaxie")},
        {"s0", WORDING_NOOP("DeepSky", "Linsenförmige Galaxie")},
        {"pos", WORDING_NOOP("DeepSky", "Sternwolke oder Asterismus")},
    }};
    for (const Kind& kind : kinds)
        if (code == kind.code)
            return kind.german;
    return WORDING_NOOP("DeepSky", "Objekt");
}

// The finer kinds the NGC and IC catalogue writes (the catalogue compiler's words), marked here so
// that the translation holds them: the information box shows every kind through Wording.
[[maybe_unused]] constexpr const char* kCatalogueKinds[] = {
    WORDING_NOOP("DeepSky", "Aktive Galaxie"),      WORDING_NOOP("DeepSky", "Wechselwirkende Galaxie"),
    WORDING_NOOP("DeepSky", "Radiogalaxie"),        WORDING_NOOP("DeepSky", "Quasar"),
    WORDING_NOOP("DeepSky", "Sternhaufen"),         WORDING_NOOP("DeepSky", "Sternhaufen mit Nebel"),
    WORDING_NOOP("DeepSky", "Sternassoziation"),    WORDING_NOOP("DeepSky", "Gasnebel"),
    WORDING_NOOP("DeepSky", "Supernova-Überrest"),
};
} // namespace

bool DeepSkyFactsOf(std::string_view catalogueName, DeepSkyFacts& facts)
{
    for (const Row& row : rows()) {
        if (catalogueName != row.name)
            continue;
        facts.kind = kindOf(row.type);
        facts.majorArcmin = row.major;
        facts.minorArcmin = row.minor;
        facts.otherNames.assign(row.names.begin(), row.names.end());
        if (row.german != nullptr && ShownLanguage() == Language::German)
            facts.otherNames.emplace_back(row.german);
        return true;
    }
    return false;
}

const char* DeepSkyKindOfType(int typeCode)
{
    switch (typeCode) {
    case 1: return WORDING_NOOP("DeepSky", "Galaxie");
    case 2: return WORDING_NOOP("DeepSky", "Kugelsternhaufen");
    case 3: return WORDING_NOOP("DeepSky", "Nebel");
    case 4: return WORDING_NOOP("DeepSky", "Offener Sternhaufen");
    default: return WORDING_NOOP("DeepSky", "Objekt");
    }
}
