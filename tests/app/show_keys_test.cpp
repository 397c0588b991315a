// Every layer key of --show, read from the command line and put into a chart state: each key
// turns on exactly its own switch, every other layer is off, whatever the state showed before.
#include "app/start_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// The fields of the chart state that --show decides.
struct Layers {
    std::uint8_t starLabelMode = 0;
    bool colouredStars = true;
    bool lines = false, boundaries = false, grid = false, ecliptic = false, zodiac = false, equinox = false;
    bool milkyWay = false;
    bool ngcIc = false;
    std::uint8_t constellationNameMode = 0;
    std::array<bool, kObjectClassCount> objectClassShown{};
    bool horizon = false;

    bool operator==(const Layers& o) const
    {
        return starLabelMode == o.starLabelMode && colouredStars == o.colouredStars && lines == o.lines &&
               boundaries == o.boundaries && grid == o.grid && ecliptic == o.ecliptic && zodiac == o.zodiac &&
               equinox == o.equinox && milkyWay == o.milkyWay && ngcIc == o.ngcIc && constellationNameMode == o.constellationNameMode &&
               objectClassShown == o.objectClassShown && horizon == o.horizon;
    }
};

std::ostream& operator<<(std::ostream& out, const Layers& l)
{
    out << "stars " << int(l.starLabelMode) << (l.colouredStars ? " coloured" : " white") << ", lines " << l.lines
        << ", boundaries " << l.boundaries << ", grid " << l.grid << ", ecliptic " << l.ecliptic << ", zodiac "
        << l.zodiac << ", equinox " << l.equinox << ", Milky Way " << l.milkyWay << ", NGC/IC " << l.ngcIc << ", names " << int(l.constellationNameMode) << ", classes ";
    for (bool shown : l.objectClassShown)
        out << shown;
    return out << ", horizon " << l.horizon;
}

Layers LayersOf(const ChartState& s)
{
    return {s.starLabelMode, s.colouredStars, s.showConstellationLines, s.showBoundaries, s.showGrid, s.showEcliptic,
            s.showZodiac, s.showEquinox, s.showMilkyWay, s.showNgcIc, s.constellationNameMode, s.objectClassShown, s.observer.showHorizon};
}

// A state that shows everything it can, so that a key which switches nothing off shows up.
ChartState EverythingOn()
{
    ChartState s;
    s.starLabelMode = 2;
    s.colouredStars = false;
    s.showConstellationLines = s.showBoundaries = s.showGrid = true;
    s.showEcliptic = s.showZodiac = s.showEquinox = s.showMilkyWay = s.showNgcIc = true;
    s.constellationNameMode = 3;
    s.objectClassShown.fill(true);
    s.observer.located = true;
    s.observer.showHorizon = true;
    return s;
}

TEST(ShowKeys, EachKeyTurnsOnItsOwnLayerAndEveryOtherLayerIsOff)
{
    struct Case {
        const char* key;
        std::function<void(Layers&)> expect; // applied to "everything off"
    };
    const auto classes = [](std::vector<int> shown) {
        return [shown](Layers& l) {
            for (int i : shown)
                l.objectClassShown[static_cast<std::size_t>(i)] = true;
        };
    };
    // The object classes by their row of the check list: 0..6 Merkur..Neptun, 7 Sonne, 8 Mond,
    // 9 Pluto, 10 Ceres, 11 nebulae and clusters, 12 their names.
    const Case cases[] = {
        {"sternnamen", [](Layers& l) { l.starLabelMode = 1; }},
        {"bezeichnungen", [](Layers& l) { l.starLabelMode = 2; }},
        {"linien", [](Layers& l) { l.lines = true; }},
        {"grenzen", [](Layers& l) { l.boundaries = true; }},
        {"namen", [](Layers& l) { l.constellationNameMode = 1; }},
        {"deutsch", [](Layers& l) { l.constellationNameMode = 2; }},
        {"kuerzel", [](Layers& l) { l.constellationNameMode = 3; }},
        {"netz", [](Layers& l) { l.grid = true; }},
        {"ekliptik", [](Layers& l) { l.ecliptic = true; }},
        {"tierkreis", [](Layers& l) { l.zodiac = true; }},
        {"fruehlingspunkt", [](Layers& l) { l.equinox = true; }},
        {"milchstrasse", [](Layers& l) { l.milkyWay = true; }},
        {"ngc", [](Layers& l) { l.ngcIc = true; l.objectClassShown[11] = true; }}, // with the deep-sky objects
        {"nebel", classes({11})},
        {"nebelnamen", classes({11, 12})},
        {"planeten", classes({0, 1, 2, 3, 4, 5, 6})},
        {"sonne", classes({7})},
        {"mond", classes({8})},
        {"pluto", classes({9})},
        {"ceres", classes({10})},
        {"weiss", [](Layers& l) { l.colouredStars = false; }},
        {"horizont", [](Layers& l) { l.horizon = true; }},
    };

    // The table names every key the help lists, and no other.
    std::set<std::string> listed, tabled;
    for (const auto& [key, meaning] : LayerKeys())
        listed.insert(key);
    for (const Case& c : cases)
        tabled.insert(c.key);
    EXPECT_EQ(tabled, listed);

    for (const Case& c : cases) {
        StartOptions options;
        QString message;
        // The horizon needs a place; it is given with every key and changes none of the others.
        ASSERT_EQ(ParseStartOptions({"sternkarte", "--render", "karte.png", "--ort", "52.52,13.40", "--show", c.key},
                                    options, message),
                  StartCommand::Run)
            << c.key << ": " << message.toStdString();
        ChartState state = EverythingOn();
        ApplyStartOptions(options, state);
        Layers expected;
        c.expect(expected);
        EXPECT_EQ(LayersOf(state), expected) << "--show " << c.key;
    }

    // Keys add up, in any letter case and with blanks around them.
    StartOptions options;
    QString message;
    ASSERT_EQ(ParseStartOptions({"sternkarte", "--render", "karte.png", "--show", " Netz,LINIEN , mond"}, options, message),
              StartCommand::Run)
        << message.toStdString();
    ChartState state = EverythingOn();
    ApplyStartOptions(options, state);
    Layers expected;
    expected.grid = expected.lines = true;
    expected.objectClassShown[IndexOf(ObjectClass::Moon)] = true;
    EXPECT_EQ(LayersOf(state), expected);
}

} // namespace
