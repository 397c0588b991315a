#include "core/search_names.h"

#include <array>
#include <cstring>

namespace {

struct GreekSpelling {
    const char* spelling;  // folded
    const char* name;      // as the star catalogue writes it
};

// Every spelling of the 24 letters: the catalogue's German word, the English and Latin words,
// the three-letter abbreviations of the Yale Bright Star Catalogue (5th edition, Hoffleit and
// Warren 1991: alf bet gam del eps zet eta tet iot kap lam mu. nu. ksi omi pi. rho sig tau ups
// phi chi psi ome, without their points) and the small letter in UTF-8 (U+03B1 .. U+03C9, final sigma too).
constexpr GreekSpelling kGreekSpellings[] = {
    {"alpha", "Alpha"}, {"alf", "Alpha"}, {"\xCE\xB1", "Alpha"},
    {"beta", "Beta"}, {"bet", "Beta"}, {"\xCE\xB2", "Beta"},
    {"gamma", "Gamma"}, {"gam", "Gamma"}, {"\xCE\xB3", "Gamma"},
    {"delta", "Delta"}, {"del", "Delta"}, {"\xCE\xB4", "Delta"},
    {"epsilon", "Epsilon"}, {"eps", "Epsilon"}, {"\xCE\xB5", "Epsilon"},
    {"zeta", "Zeta"}, {"zet", "Zeta"}, {"\xCE\xB6", "Zeta"},
    {"eta", "Eta"}, {"\xCE\xB7", "Eta"},
    {"theta", "Theta"}, {"tet", "Theta"}, {"\xCE\xB8", "Theta"},
    {"iota", "Iota"}, {"iot", "Iota"}, {"jota", "Iota"}, {"\xCE\xB9", "Iota"},
    {"kappa", "Kappa"}, {"kap", "Kappa"}, {"\xCE\xBA", "Kappa"},
    {"lambda", "Lambda"}, {"lam", "Lambda"}, {"\xCE\xBB", "Lambda"},
    {"my", "My"}, {"mu", "My"}, {"\xCE\xBC", "My"},
    {"ny", "Ny"}, {"nu", "Ny"}, {"\xCE\xBD", "Ny"},
    {"xi", "Xi"}, {"ksi", "Xi"}, {"\xCE\xBE", "Xi"},
    {"omikron", "Omikron"}, {"omicron", "Omikron"}, {"omi", "Omikron"}, {"\xCE\xBF", "Omikron"},
    {"pi", "Pi"}, {"\xCF\x80", "Pi"},
    {"rho", "Rho"}, {"\xCF\x81", "Rho"},
    {"sigma", "Sigma"}, {"sig", "Sigma"}, {"\xCF\x83", "Sigma"}, {"\xCF\x82", "Sigma"},
    {"tau", "Tau"}, {"\xCF\x84", "Tau"},
    {"ypsilon", "Ypsilon"}, {"upsilon", "Ypsilon"}, {"ups", "Ypsilon"}, {"\xCF\x85", "Ypsilon"},
    {"phi", "Phi"}, {"\xCF\x86", "Phi"}, {"\xCF\x95", "Phi"},
    {"chi", "Chi"}, {"\xCF\x87", "Chi"},
    {"psi", "Psi"}, {"\xCF\x88", "Psi"},
    {"omega", "Omega"}, {"ome", "Omega"}, {"\xCF\x89", "Omega"},
};

struct Genitive {
    const char* abbreviation;
    const char* genitive;
};

// The IAU's 88 constellations with the genitives of their Latin names, as the IAU lists them
// (Transactions of the IAU, vol. I, 1922; spelling of the IAU constellation page).
constexpr Genitive kGenitives[] = {
    {"And", "Andromedae"}, {"Ant", "Antliae"}, {"Aps", "Apodis"}, {"Aqr", "Aquarii"},
    {"Aql", "Aquilae"}, {"Ara", "Arae"}, {"Ari", "Arietis"}, {"Aur", "Aurigae"},
    {"Boo", "Bootis"}, {"Cae", "Caeli"}, {"Cam", "Camelopardalis"}, {"Cnc", "Cancri"},
    {"CVn", "Canum Venaticorum"}, {"CMa", "Canis Majoris"}, {"CMi", "Canis Minoris"},
    {"Cap", "Capricorni"}, {"Car", "Carinae"}, {"Cas", "Cassiopeiae"}, {"Cen", "Centauri"},
    {"Cep", "Cephei"}, {"Cet", "Ceti"}, {"Cha", "Chamaeleontis"}, {"Cir", "Circini"},
    {"Col", "Columbae"}, {"Com", "Comae Berenices"}, {"CrA", "Coronae Australis"},
    {"CrB", "Coronae Borealis"}, {"Crv", "Corvi"}, {"Crt", "Crateris"}, {"Cru", "Crucis"},
    {"Cyg", "Cygni"}, {"Del", "Delphini"}, {"Dor", "Doradus"}, {"Dra", "Draconis"},
    {"Equ", "Equulei"}, {"Eri", "Eridani"}, {"For", "Fornacis"}, {"Gem", "Geminorum"},
    {"Gru", "Gruis"}, {"Her", "Herculis"}, {"Hor", "Horologii"}, {"Hya", "Hydrae"},
    {"Hyi", "Hydri"}, {"Ind", "Indi"}, {"Lac", "Lacertae"}, {"Leo", "Leonis"},
    {"LMi", "Leonis Minoris"}, {"Lep", "Leporis"}, {"Lib", "Librae"}, {"Lup", "Lupi"},
    {"Lyn", "Lyncis"}, {"Lyr", "Lyrae"}, {"Men", "Mensae"}, {"Mic", "Microscopii"},
    {"Mon", "Monocerotis"}, {"Mus", "Muscae"}, {"Nor", "Normae"}, {"Oct", "Octantis"},
    {"Oph", "Ophiuchi"}, {"Ori", "Orionis"}, {"Pav", "Pavonis"}, {"Peg", "Pegasi"},
    {"Per", "Persei"}, {"Phe", "Phoenicis"}, {"Pic", "Pictoris"}, {"Psc", "Piscium"},
    {"PsA", "Piscis Austrini"}, {"Pup", "Puppis"}, {"Pyx", "Pyxidis"}, {"Ret", "Reticuli"},
    {"Sge", "Sagittae"}, {"Sgr", "Sagittarii"}, {"Sco", "Scorpii"}, {"Scl", "Sculptoris"},
    {"Sct", "Scuti"}, {"Ser", "Serpentis"}, {"Sex", "Sextantis"}, {"Tau", "Tauri"},
    {"Tel", "Telescopii"}, {"Tri", "Trianguli"}, {"TrA", "Trianguli Australis"},
    {"Tuc", "Tucanae"}, {"UMa", "Ursae Majoris"}, {"UMi", "Ursae Minoris"}, {"Vel", "Velorum"},
    {"Vir", "Virginis"}, {"Vol", "Volantis"}, {"Vul", "Vulpeculae"},
};

// The NGC and IC numbers of the Messier objects (M 40, a double star, and M 45, the Pleiades,
// have none; M 102 is taken as NGC 5866), as the SEDS Messier catalogue cross-identifies them
// and as d3-celestial 0.7.35's messier.json, the source of the deep-sky catalogue, gives them
// (NGC 5194/5 for M 51, NGC 650/1 for M 76), and the NGC objects the catalogue holds under
// their bare number. The English names follow that file's "alt" names where it has one.
constexpr SearchAlias kDeepSkyAliases[] = {
    {"NGC 1952", "M 1"}, {"NGC 7089", "M 2"}, {"NGC 5272", "M 3"}, {"NGC 6121", "M 4"},
    {"NGC 5904", "M 5"}, {"NGC 6405", "M 6"}, {"NGC 6475", "M 7"}, {"NGC 6523", "M 8"},
    {"NGC 6333", "M 9"}, {"NGC 6254", "M 10"}, {"NGC 6705", "M 11"}, {"NGC 6218", "M 12"},
    {"NGC 6205", "M 13"}, {"NGC 6402", "M 14"}, {"NGC 7078", "M 15"}, {"NGC 6611", "M 16"},
    {"NGC 6618", "M 17"}, {"NGC 6613", "M 18"}, {"NGC 6273", "M 19"}, {"NGC 6514", "M 20"},
    {"NGC 6531", "M 21"}, {"NGC 6656", "M 22"}, {"NGC 6494", "M 23"}, {"IC 4715", "M 24"},
    {"IC 4725", "M 25"}, {"NGC 6694", "M 26"}, {"NGC 6853", "M 27"}, {"NGC 6626", "M 28"},
    {"NGC 6913", "M 29"}, {"NGC 7099", "M 30"}, {"NGC 224", "M 31"}, {"NGC 221", "M 32"},
    {"NGC 598", "M 33"}, {"NGC 1039", "M 34"}, {"NGC 2168", "M 35"}, {"NGC 1960", "M 36"},
    {"NGC 2099", "M 37"}, {"NGC 1912", "M 38"}, {"NGC 7092", "M 39"}, {"NGC 2287", "M 41"},
    {"NGC 1976", "M 42"}, {"NGC 1982", "M 43"}, {"NGC 2632", "M 44"}, {"NGC 2437", "M 46"},
    {"NGC 2422", "M 47"}, {"NGC 2548", "M 48"}, {"NGC 4472", "M 49"}, {"NGC 2323", "M 50"},
    {"NGC 5194", "M 51"}, {"NGC 7654", "M 52"}, {"NGC 5024", "M 53"}, {"NGC 6715", "M 54"},
    {"NGC 6809", "M 55"}, {"NGC 6779", "M 56"}, {"NGC 6720", "M 57"}, {"NGC 4579", "M 58"},
    {"NGC 4621", "M 59"}, {"NGC 4649", "M 60"}, {"NGC 4303", "M 61"}, {"NGC 6266", "M 62"},
    {"NGC 5055", "M 63"}, {"NGC 4826", "M 64"}, {"NGC 3623", "M 65"}, {"NGC 3627", "M 66"},
    {"NGC 2682", "M 67"}, {"NGC 4590", "M 68"}, {"NGC 6637", "M 69"}, {"NGC 6681", "M 70"},
    {"NGC 6838", "M 71"}, {"NGC 6981", "M 72"}, {"NGC 6994", "M 73"}, {"NGC 628", "M 74"},
    {"NGC 6864", "M 75"}, {"NGC 650", "M 76"}, {"NGC 1068", "M 77"}, {"NGC 2068", "M 78"},
    {"NGC 1904", "M 79"}, {"NGC 6093", "M 80"}, {"NGC 3031", "M 81"}, {"NGC 3034", "M 82"},
    {"NGC 5236", "M 83"}, {"NGC 4374", "M 84"}, {"NGC 4382", "M 85"}, {"NGC 4406", "M 86"},
    {"NGC 4486", "M 87"}, {"NGC 4501", "M 88"}, {"NGC 4552", "M 89"}, {"NGC 4569", "M 90"},
    {"NGC 4548", "M 91"}, {"NGC 6341", "M 92"}, {"NGC 2447", "M 93"}, {"NGC 4736", "M 94"},
    {"NGC 3351", "M 95"}, {"NGC 3368", "M 96"}, {"NGC 3587", "M 97"}, {"NGC 4192", "M 98"},
    {"NGC 4254", "M 99"}, {"NGC 4321", "M 100"}, {"NGC 5457", "M 101"}, {"NGC 5866", "M 102"},
    {"NGC 581", "M 103"}, {"NGC 4594", "M 104"}, {"NGC 3379", "M 105"}, {"NGC 4258", "M 106"},
    {"NGC 6171", "M 107"}, {"NGC 3556", "M 108"}, {"NGC 3992", "M 109"}, {"NGC 205", "M 110"},
    {"NGC 104", "104"}, {"NGC 55", "55"}, {"NGC 292", "KMW"}, {"NGC 869", "869"},
    {"NGC 884", "884"}, {"NGC 3372", "3372"}, {"NGC 5139", "5139"}, {"NGC 6960", "6960"},
    {"NGC 1499", "1499"}, {"NGC 2237", "2237"}, {"Melotte 25", "Me 25"}, {"Mel 25", "Me 25"},
    {"Melotte 22", "M 45"}, {"Mel 22", "M 45"}, {"NGC 5195", "M 51"}, {"NGC 651", "M 76"},
    {"Winnecke 4", "M 40"},
    // Common names, German then English.
    {"Krebsnebel", "M 1"}, {"Crab Nebula", "M 1"},
    {"Lagunennebel", "M 8"}, {"Lagoon Nebula", "M 8"},
    {"Wildentenhaufen", "M 11"}, {"Wild Duck Cluster", "M 11"},
    {"Herkuleshaufen", "M 13"}, {"Hercules Cluster", "M 13"},
    {"Adlernebel", "M 16"}, {"Eagle Nebula", "M 16"},
    {"Omeganebel", "M 17"}, {"Schwanennebel", "M 17"}, {"Omega Nebula", "M 17"}, {"Swan Nebula", "M 17"},
    {"Trifidnebel", "M 20"}, {"Trifid Nebula", "M 20"},
    {"Hantelnebel", "M 27"}, {"Dumbbell Nebula", "M 27"},
    {"Andromedanebel", "M 31"}, {"Andromedagalaxie", "M 31"}, {"Andromeda Galaxy", "M 31"},
    {"Dreiecksnebel", "M 33"}, {"Dreiecksgalaxie", "M 33"}, {"Triangulum Galaxy", "M 33"},
    {"Orionnebel", "M 42"}, {"Großer Orionnebel", "M 42"}, {"Orion Nebula", "M 42"},
    {"Mairans Nebel", "M 43"},
    {"Praesepe", "M 44"}, {"Krippe", "M 44"}, {"Beehive Cluster", "M 44"},
    {"Plejaden", "M 45"}, {"Siebengestirn", "M 45"}, {"Pleiades", "M 45"},
    {"Whirlpoolgalaxie", "M 51"}, {"Strudelgalaxie", "M 51"}, {"Whirlpool Galaxy", "M 51"},
    {"Ringnebel", "M 57"}, {"Ring Nebula", "M 57"},
    {"Sonnenblumengalaxie", "M 63"}, {"Sunflower Galaxy", "M 63"},
    {"Blackeye-Galaxie", "M 64"}, {"Blackeye Galaxy", "M 64"}, {"Black Eye Galaxy", "M 64"},
    {"Kleine Sagittarius-Sternwolke", "M 24"}, {"Sagittarius Star Cloud", "M 24"},
    {"Cetus A", "M 77"}, {"Virgo A", "M 87"}, {"Jungfrau A", "M 87"},
    {"Katzenaugengalaxie", "M 94"}, {"Cat's Eye Galaxy", "M 94"},
    {"Spindelgalaxie", "M 102"}, {"Spindle Galaxy", "M 102"},
    {"Kleiner Hantelnebel", "M 76"}, {"Little Dumbbell Nebula", "M 76"},
    {"Bodes Galaxie", "M 81"}, {"Bode's Galaxy", "M 81"},
    {"Zigarrengalaxie", "M 82"}, {"Cigar Galaxy", "M 82"},
    {"Südliche Feuerradgalaxie", "M 83"}, {"Southern Pinwheel Galaxy", "M 83"},
    {"Eulennebel", "M 97"}, {"Owl Nebula", "M 97"},
    {"Feuerradgalaxie", "M 101"}, {"Pinwheel Galaxy", "M 101"},
    {"Sombrerogalaxie", "M 104"}, {"Sombrero Galaxy", "M 104"},
    {"Schmetterlingshaufen", "M 6"}, {"Butterfly Cluster", "M 6"},
    {"Ptolemäus-Haufen", "M 7"}, {"Ptolemy Cluster", "M 7"},
    {"Hyaden", "Me 25"}, {"Hyades", "Me 25"},
    {"47 Tucanae", "104"},
    {"Kleine Magellansche Wolke", "KMW"}, {"Small Magellanic Cloud", "KMW"}, {"SMC", "KMW"},
    {"Große Magellansche Wolke", "GMW"}, {"Large Magellanic Cloud", "GMW"}, {"LMC", "GMW"},
    {"h Persei", "869"}, {"Chi Persei", "884"},
    {"Doppelsternhaufen", "869"}, {"Double Cluster", "869"},
    {"Carinanebel", "3372"}, {"Eta-Carinae-Nebel", "3372"}, {"Carina Nebula", "3372"},
    {"Omega Centauri", "5139"},
    {"Cirrusnebel", "6960"}, {"Schleiernebel", "6960"}, {"Veil Nebula", "6960"},
    {"Kaliforniennebel", "1499"}, {"Kalifornien-Nebel", "1499"}, {"California Nebula", "1499"},
    {"Rosettennebel", "2237"}, {"Rosette Nebula", "2237"},
};

// The IAU names (IAU Working Group on Star Names, catalogue of star names) and the customary
// English names of the stars the catalogue names in German.
constexpr SearchAlias kStarAliases[] = {
    {"Arcturus", "Arktur"}, {"Vega", "Wega"}, {"Capella", "Kapella"}, {"Procyon", "Prokyon"},
    {"Betelgeuse", "Beteigeuze"}, {"Altair", "Atair"}, {"Castor", "Kastor"},
    {"Polaris", "Polarstern"}, {"Nordstern", "Polarstern"}, {"North Star", "Polarstern"},
    {"Alcyone", "Alkyone"}, {"Alcor", "Alkor"}, {"Electra", "Elektra"},
    {"Garnet Star", "Granatstern"}, {"Kapteyn's Star", "Kapteyns Stern"},
    {"Barnard's Star", "Barnards Pfeilstern"}, {"Luyten's Star", "Luytens Stern"},
    {"Van Maanen's Star", "Van Maanens Stern"}, {"Teegarden's Star", "Teegardens Stern"},
    {"Hundsstern", "Sirius"}, {"Dog Star", "Sirius"},
};
} // namespace

std::string_view GreekLetterCatalogueName(std::string_view foldedWord)
{
    for (const GreekSpelling& g : kGreekSpellings)
        if (foldedWord == g.spelling)
            return g.name;
    return {};
}

std::string_view ConstellationGenitive(std::string_view abbreviation)
{
    for (const Genitive& g : kGenitives)
        if (abbreviation == g.abbreviation)
            return g.genitive;
    return {};
}

const SearchAlias* DeepSkyAliases(std::size_t& count)
{
    count = std::size(kDeepSkyAliases);
    return kDeepSkyAliases;
}

const SearchAlias* StarAliases(std::size_t& count)
{
    count = std::size(kStarAliases);
    return kStarAliases;
}

std::string_view EnglishDeepSkyName(std::string_view catalogueName)
{
    // The customary English names of the objects the aliases above name in German too.
    static constexpr SearchAlias kEnglish[] = {
        {"Crab Nebula", "M 1"}, {"Lagoon Nebula", "M 8"}, {"Wild Duck Cluster", "M 11"},
        {"Hercules Cluster", "M 13"}, {"Eagle Nebula", "M 16"}, {"Omega Nebula", "M 17"},
        {"Trifid Nebula", "M 20"}, {"Sagittarius Star Cloud", "M 24"}, {"Dumbbell Nebula", "M 27"},
        {"Andromeda Galaxy", "M 31"}, {"Triangulum Galaxy", "M 33"}, {"Orion Nebula", "M 42"},
        {"De Mairan's Nebula", "M 43"}, {"Beehive Cluster", "M 44"}, {"Pleiades", "M 45"},
        {"Whirlpool Galaxy", "M 51"}, {"Ring Nebula", "M 57"}, {"Sunflower Galaxy", "M 63"},
        {"Black Eye Galaxy", "M 64"}, {"Butterfly Cluster", "M 6"}, {"Ptolemy Cluster", "M 7"},
        {"Little Dumbbell Nebula", "M 76"}, {"Cetus A", "M 77"}, {"Bode's Galaxy", "M 81"},
        {"Cigar Galaxy", "M 82"}, {"Southern Pinwheel Galaxy", "M 83"}, {"Virgo A", "M 87"},
        {"Cat's Eye Galaxy", "M 94"}, {"Owl Nebula", "M 97"}, {"Pinwheel Galaxy", "M 101"},
        {"Spindle Galaxy", "M 102"}, {"Sombrero Galaxy", "M 104"}, {"Hyades", "Me 25"},
        {"47 Tucanae", "104"}, {"Small Magellanic Cloud", "KMW"}, {"Large Magellanic Cloud", "GMW"},
        {"Double Cluster", "869"}, {"Carina Nebula", "3372"}, {"Omega Centauri", "5139"},
        {"Veil Nebula", "6960"}, {"California Nebula", "1499"}, {"Rosette Nebula", "2237"},
    };
    for (const SearchAlias& a : kEnglish)
        if (catalogueName == a.name)
            return a.alias;
    return {};
}
