// The settings file: every kept value goes through the text and back, a refused value keeps its
// start value and is named, and a text that is not a settings file of this version is refused
// as a whole.
#include "core/kept_settings.h"

#include "core/vocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Every kept value away from its start value.
KeptSettings AnEvening()
{
    ChartState s;
    s.centreRa = 83.8221;
    s.centreDec = -5.391111;
    s.zoom = 4.8828125;
    s.sidePanelVisible = true;
    s.magLimit = 8.0;
    s.starSizeDivisor = 3.0;
    s.colouredStars = false;
    s.fineDrawing = true;
    s.starLabelMode = 2;
    s.showStarInfo = false;
    s.faintStars = true;
    s.showConstellationLines = true;
    s.showBoundaries = true;
    s.constellationNameMode = 3;
    s.showGrid = true;
    s.showEcliptic = true;
    s.showZodiac = true;
    s.showEquinox = true;
    s.showMilkyWay = true;
    s.showNgcIc = true;
    s.deepSkyMagLimit = 14.0;
    s.precisePositions = false;
    s.chartYear = -1200;
    s.precessionOn = true;
    for (std::size_t i = 0; i < kObjectClassCount; i += 2)
        s.objectClassShown[i] = true;
    s.observer.located = true;
    s.observer.placeName = "München";
    s.observer.zoneId = "Europe/Berlin";
    s.observer.latitude = 48.14;
    s.observer.longitude = 11.58;
    s.observer.trueTime = true;
    s.observer.showHorizon = true;
    s.observer.followZenith = true;
    return KeepSettingsOf(s, Language::English, true, true);
}

// The text with the line of `key` ("zoom = ...") replaced by `line`.
std::string WithLine(std::string text, const std::string& key, const std::string& line)
{
    const std::size_t at = text.find("\n" + key + " = ");
    EXPECT_NE(at, std::string::npos) << key;
    const std::size_t end = text.find('\n', at + 1);
    return text.replace(at + 1, end - at - 1, line);
}
} // namespace

TEST(KeptSettings, EveryKeptValueGoesThroughTheTextAndBack)
{
    const KeptSettings evening = AnEvening();
    const SettingsReading reading = ReadSettingsText(SettingsText(evening));
    ASSERT_TRUE(reading.usable) << reading.problem;
    EXPECT_TRUE(reading.fellBack.empty()) << reading.fellBack.front();
    EXPECT_TRUE(SameKeptValues(reading.settings, evening));
    // Not only the same as far as the text can tell: the record itself.
    ChartState restored;
    ApplyKeptSettings(reading.settings, restored);
    const ChartState& s = evening.state;
    EXPECT_EQ(restored.centreRa, s.centreRa);
    EXPECT_EQ(restored.centreDec, s.centreDec);
    EXPECT_EQ(restored.zoom, s.zoom);
    EXPECT_EQ(restored.magLimit, s.magLimit);
    EXPECT_EQ(restored.starSizeDivisor, s.starSizeDivisor);
    EXPECT_EQ(restored.starLabelMode, s.starLabelMode);
    EXPECT_EQ(restored.constellationNameMode, s.constellationNameMode);
    EXPECT_EQ(restored.objectClassShown, s.objectClassShown);
    EXPECT_EQ(restored.deepSkyMagLimit, s.deepSkyMagLimit);
    EXPECT_EQ(restored.chartYear, s.chartYear);
    EXPECT_TRUE(restored.precessionOn);
    EXPECT_FALSE(restored.precisePositions);
    EXPECT_TRUE(restored.showMilkyWay && restored.showNgcIc && restored.faintStars && restored.fineDrawing);
    EXPECT_EQ(restored.observer.placeName, "München");
    EXPECT_EQ(restored.observer.zoneId, "Europe/Berlin");
    EXPECT_EQ(restored.observer.latitude, 48.14);
    EXPECT_EQ(restored.observer.longitude, 11.58);
    EXPECT_TRUE(restored.observer.located && restored.observer.trueTime && restored.observer.showHorizon
                && restored.observer.followZenith);
    EXPECT_EQ(reading.settings.language, Language::English);
    EXPECT_TRUE(reading.settings.nightMode);
    EXPECT_TRUE(reading.settings.followPointer);
    EXPECT_TRUE(reading.settings.yearShown);
}

TEST(KeptSettings, TheStartValuesGoThroughTooAndEachValueCounts)
{
    const KeptSettings start;
    const SettingsReading reading = ReadSettingsText(SettingsText(start));
    ASSERT_TRUE(reading.usable);
    EXPECT_TRUE(SameKeptValues(reading.settings, start));
    // Every single change is seen by the comparison (none of the evening's values is ignored).
    EXPECT_FALSE(SameKeptValues(start, AnEvening()));
    KeptSettings oneOff = start;
    oneOff.state.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)] = true;
    EXPECT_FALSE(SameKeptValues(start, oneOff));
}

TEST(KeptSettings, ApplyingLeavesTheDateAndTheAnimationAlone)
{
    ChartState state;
    state.dateYear = 2026;
    state.dateMonth = 12;
    state.dateDay = 17;
    state.animating = true;
    state.stepIndex = 3;
    ApplyKeptSettings(AnEvening(), state);
    EXPECT_EQ(state.dateYear, 2026);
    EXPECT_EQ(state.dateDay, 17);
    EXPECT_TRUE(state.animating);
    EXPECT_EQ(state.stepIndex, 3);
    EXPECT_EQ(state.zoom, AnEvening().state.zoom);
}

TEST(KeptSettings, ARefusedValueKeepsItsStartValueAndIsNamed)
{
    const std::string text = SettingsText(AnEvening());
    const ChartState start;
    struct Case {
        const char* key;
        std::string line;
        const char* named;
    };
    const std::vector<Case> cases{
        {"zoom", "zoom = nan", "Ansicht.zoom"},
        {"zoom", "zoom = inf", "Ansicht.zoom"},
        {"zoom", "zoom = 12", "Ansicht.zoom"},          // beyond the largest zoom
        {"zoom", "zoom = 0.49", "Ansicht.zoom"},
        {"zoom", "zoom = 1,5", "Ansicht.zoom"},         // a comma is no decimal point here
        {"zoom", "zoom = ", "Ansicht.zoom"},
        {"mitte_ra", "mitte_ra = 1e400", "Ansicht.mitte_ra"},
        {"grenze", "grenze = -1", "Sterne.grenze"},
        {"groesse", "groesse = 2.5", "Sterne.groesse"},  // whole steps only
        {"groesse", "groesse = 20", "Sterne.groesse"},
        {"beschriftung", "beschriftung = 3", "Sterne.beschriftung"},
        {"sternbildnamen", "sternbildnamen = -1", "Ebenen.sternbildnamen"},
        {"netz", "netz = 1", "Ebenen.netz"},            // truth is "ja" or "nein"
        {"netz", "netz = Ja", "Ebenen.netz"},
        {"jahr", "jahr = 99999999999999999999", "Jahr.jahr"},
        {"breite", "breite = 90.5", "Ort.breite"},
        {"laenge", "laenge = -181", "Ort.laenge"},
        {"zone", "zone = ../../etc/passwd", "Ort.zone"},
        {"zone", "zone = Europe Berlin", "Ort.zone"},
        {"name", "name = " + std::string(201, 'x'), "Ort.name"},
        {"sprache", "sprache = fr", "Programm.sprache"},
        {"mond", "mond = vielleicht", "Objekte.mond"},
    };
    for (const Case& c : cases) {
        const SettingsReading reading = ReadSettingsText(WithLine(text, c.key, c.line));
        ASSERT_TRUE(reading.usable) << c.line;
        ASSERT_EQ(reading.fellBack, std::vector<std::string>{c.named}) << c.line;
        // That one value is the start value; the others are the evening's: the same as the
        // evening's text with the start values' line in its place.
        const std::string startText = SettingsText(KeptSettings());
        const std::size_t at = startText.find("\n" + std::string(c.key) + " = ");
        const std::string startLine = startText.substr(at + 1, startText.find('\n', at + 1) - at - 1);
        EXPECT_TRUE(SameKeptValues(reading.settings, ReadSettingsText(WithLine(text, c.key, startLine)).settings))
            << c.line;
        EXPECT_FALSE(SameKeptValues(reading.settings, AnEvening())) << c.line;
    }
    // Checked value by value for two of them.
    const SettingsReading zoom = ReadSettingsText(WithLine(text, "zoom", "zoom = nan"));
    EXPECT_EQ(zoom.settings.state.zoom, start.zoom);
    EXPECT_EQ(zoom.settings.state.magLimit, 8.0);
    const SettingsReading language = ReadSettingsText(WithLine(text, "sprache", "sprache = fr"));
    EXPECT_EQ(language.settings.language, Language::German);
    EXPECT_TRUE(language.settings.nightMode);
}

TEST(KeptSettings, UnknownKeysCommentsAndBlanksArePassedOver)
{
    std::string text = SettingsText(AnEvening());
    text.insert(text.find("[Ansicht]"), "; a user's note\n\n[Zukunft]\nteleskope = 3\n");
    text += "[Ansicht]\nhelligkeit = 0.3\n  zoom   =   4.8828125  \r\n";
    const SettingsReading reading = ReadSettingsText(text);
    ASSERT_TRUE(reading.usable) << reading.problem;
    EXPECT_TRUE(reading.fellBack.empty());
    EXPECT_TRUE(SameKeptValues(reading.settings, AnEvening()));
}

TEST(KeptSettings, CutShortTheLostValuesAreNamedOrTheWholeIsRefused)
{
    const std::string text = SettingsText(AnEvening());
    // Cut in the middle of the zoom's line: the zoom and everything after it are missing.
    const std::size_t zoomLine = text.find("zoom = ");
    const SettingsReading midLine = ReadSettingsText(text.substr(0, zoomLine + 8));
    ASSERT_TRUE(midLine.usable);
    EXPECT_EQ(midLine.fellBack.front(), "Ansicht.zoom");
    EXPECT_EQ(midLine.settings.state.zoom, ChartState().zoom);
    EXPECT_EQ(midLine.settings.state.centreRa, AnEvening().state.centreRa);
    EXPECT_EQ(midLine.fellBack.back(), "Objekte.nebel_bezeichnung");
    // Cut at a line's end: the lines that are there are read, the rest named.
    const std::size_t lastLine = text.rfind("nebel_bezeichnung");
    const SettingsReading atLineEnd = ReadSettingsText(text.substr(0, lastLine));
    ASSERT_TRUE(atLineEnd.usable);
    EXPECT_EQ(atLineEnd.fellBack, std::vector<std::string>{"Objekte.nebel_bezeichnung"});
    // Cut before the version: nothing to go by.
    for (std::size_t length : {std::size_t{0}, std::size_t{5}, text.find("version") + 9})
        EXPECT_FALSE(ReadSettingsText(text.substr(0, length)).usable) << length;
}

TEST(KeptSettings, TextsThatAreNoSettingsOfThisVersionAreNotUsable)
{
    const std::string text = SettingsText(AnEvening());
    std::string withNul = text;
    withNul[text.find("zoom")] = '\0';
    std::string latin1 = text;
    latin1.replace(latin1.find("München"), 7, "M\xFCnchen");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"version 2", WithLine(text, "version", "version = 2")},
        {"version 0", WithLine(text, "version", "version = 0")},
        {"version text", WithLine(text, "version", "version = eins")},
        {"no version", WithLine(text, "version", "# version = 1")},
        {"a NUL", withNul},
        {"not UTF-8", latin1},
        {"a line without =", WithLine(text, "zoom", "zoom 4")},
        {"an open section", WithLine(text, "zoom", "[Ansicht")},
        {"JSON", "{\"version\": 1, \"zoom\": 2}\n"},
        {"too large", text + std::string(kSettingsTextLimit, '#')},
    };
    for (const auto& [what, bad] : cases) {
        const SettingsReading reading = ReadSettingsText(bad);
        EXPECT_FALSE(reading.usable) << what;
        EXPECT_FALSE(reading.problem.empty()) << what;
        EXPECT_TRUE(SameKeptValues(reading.settings, KeptSettings())) << what;
    }
    EXPECT_NE(ReadSettingsText(WithLine(text, "version", "version = 2")).problem.find('2'), std::string::npos);
}
