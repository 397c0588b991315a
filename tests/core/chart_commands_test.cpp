#include "core/chart_commands.h"

#include "core/vocabulary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Each command from a given state: what it leaves and what it says it changed. The limits are
// those of the window: zoom 0.5 .. 11.6375 in steps of 1.25, the star-size divisor 1 .. 19, the
// magnitude limit not below 0.
TEST(ChartCommands, EachCommandChangesItsPartOfTheStateAndSaysSo)
{
    using Setup = std::function<void(ChartState&)>;
    using Check = std::function<bool(const ChartState&)>;
    struct Case {
        const char* what;
        Change (*command)(ChartState&);
        Setup before;
        Check after;
        Change change;
    };
    const auto none = [](ChartState&) {};
    const Case cases[] = {
        {"zoom in", ZoomIn, [](ChartState& s) { s.zoom = 2.0; }, [](const ChartState& s) { return s.zoom == 2.5; }, Change::Chart},
        {"zoom in to the limit", ZoomIn, [](ChartState& s) { s.zoom = 10.0; }, [](const ChartState& s) { return s.zoom == 11.6375; }, Change::Chart},
        {"zoom in at the limit", ZoomIn, [](ChartState& s) { s.zoom = 11.6375; }, [](const ChartState& s) { return s.zoom == 11.6375; }, Change::Nothing},
        {"zoom out", ZoomOut, [](ChartState& s) { s.zoom = 2.5; }, [](const ChartState& s) { return s.zoom == 2.0; }, Change::Chart},
        {"zoom out to the limit", ZoomOut, [](ChartState& s) { s.zoom = 0.6; }, [](const ChartState& s) { return s.zoom == 0.5; }, Change::Chart},
        {"zoom out at the limit", ZoomOut, [](ChartState& s) { s.zoom = 0.5; }, [](const ChartState& s) { return s.zoom == 0.5; }, Change::Nothing},
        {"pan left", PanLeft, [](ChartState& s) { s.centreRa = 5.0; }, [](const ChartState& s) { return s.centreRa == -5.0; }, Change::Chart},
        {"pan right", PanRight, [](ChartState& s) { s.centreRa = 355.0; }, [](const ChartState& s) { return s.centreRa == 365.0; }, Change::Chart},
        {"pan down", PanDown, [](ChartState& s) { s.centreDec = -85.0; }, [](const ChartState& s) { return s.centreDec == -95.0; }, Change::Chart},
        {"pan up", PanUp, none, [](const ChartState& s) { return s.centreDec == 10.0 && s.centreRa == 0.0; }, Change::Chart},
        {"start view", ShowStartView, [](ChartState& s) { s.centreRa = 40; s.centreDec = 20; s.zoom = 3; },
         [](const ChartState& s) { return s.centreRa == 0 && s.centreDec == 0 && s.zoom == 1.25; }, Change::Chart},
        {"start view from it", ShowStartView, [](ChartState& s) { s.zoom = 1.25; }, [](const ChartState& s) { return s.zoom == 1.25; }, Change::Nothing},
        {"fainter stars", ShowFainterStars, [](ChartState& s) { s.magLimit = 6.0; }, [](const ChartState& s) { return s.magLimit == 7.0; }, Change::Chart},
        {"fainter stars with the faint stars on", ShowFainterStars, [](ChartState& s) { s.faintStars = true; s.magLimit = 9.0; }, [](const ChartState& s) { return s.magLimit == 10.0; }, Change::Chart},
        {"fainter stars up to 10.5", ShowFainterStars, [](ChartState& s) { s.faintStars = true; s.magLimit = 10.0; }, [](const ChartState& s) { return s.magLimit == 10.5; }, Change::Chart},
        {"fainter stars at 10.5 stay", ShowFainterStars, [](ChartState& s) { s.faintStars = true; s.magLimit = 10.5; }, [](const ChartState& s) { return s.magLimit == 10.5; }, Change::Chart},
        {"fainter stars beyond 10.5 stay", ShowFainterStars, [](ChartState& s) { s.faintStars = true; s.magLimit = 12.0; }, [](const ChartState& s) { return s.magLimit == 12.0; }, Change::Chart},
        {"fainter stars without them past 10.5", ShowFainterStars, [](ChartState& s) { s.magLimit = 10.0; }, [](const ChartState& s) { return s.magLimit == 11.0; }, Change::Chart},
        {"faint stars on", ToggleFaintStars, [](ChartState& s) { s.magLimit = 9.0; }, [](const ChartState& s) { return s.faintStars && s.magLimit == 9.0; }, Change::Controls},
        {"faint stars off, the limit kept", ToggleFaintStars, [](ChartState& s) { s.faintStars = true; s.magLimit = 9.0; }, [](const ChartState& s) { return !s.faintStars && s.magLimit == 9.0; }, Change::Controls},
        {"brighter stars", ShowOnlyBrighterStars, [](ChartState& s) { s.magLimit = 6.0; }, [](const ChartState& s) { return s.magLimit == 5.0; }, Change::Chart},
        {"brighter stars at 0.5", ShowOnlyBrighterStars, [](ChartState& s) { s.magLimit = 0.5; }, [](const ChartState& s) { return s.magLimit == 0.0; }, Change::Chart},
        {"larger stars", EnlargeStars, [](ChartState& s) { s.starSizeDivisor = 5; }, [](const ChartState& s) { return s.starSizeDivisor == 4; }, Change::Chart},
        {"larger stars at the limit", EnlargeStars, [](ChartState& s) { s.starSizeDivisor = 1; }, [](const ChartState& s) { return s.starSizeDivisor == 1; }, Change::Nothing},
        {"smaller stars", ShrinkStars, [](ChartState& s) { s.starSizeDivisor = 18; }, [](const ChartState& s) { return s.starSizeDivisor == 19; }, Change::Chart},
        {"smaller stars at the limit", ShrinkStars, [](ChartState& s) { s.starSizeDivisor = 19; }, [](const ChartState& s) { return s.starSizeDivisor == 19; }, Change::Nothing},
        {"names on", ToggleStarNames, none, [](const ChartState& s) { return s.starLabelMode == 1; }, Change::Controls},
        {"names over letters", ToggleStarNames, [](ChartState& s) { s.starLabelMode = 2; }, [](const ChartState& s) { return s.starLabelMode == 1; }, Change::Controls},
        {"names off", ToggleStarNames, [](ChartState& s) { s.starLabelMode = 1; }, [](const ChartState& s) { return s.starLabelMode == 0; }, Change::Controls},
        {"letters over names", ToggleStarDesignations, [](ChartState& s) { s.starLabelMode = 1; }, [](const ChartState& s) { return s.starLabelMode == 2; }, Change::Controls},
        {"letters off", ToggleStarDesignations, [](ChartState& s) { s.starLabelMode = 2; }, [](const ChartState& s) { return s.starLabelMode == 0; }, Change::Controls},
        {"colours off", ToggleColouredStars, [](ChartState& s) { s.colouredStars = true; }, [](const ChartState& s) { return !s.colouredStars; }, Change::Controls},
        {"figures", ToggleConstellationLines, none, [](const ChartState& s) { return s.showConstellationLines; }, Change::Controls},
        {"boundaries", ToggleBoundaries, none, [](const ChartState& s) { return s.showBoundaries; }, Change::Controls},
        {"names Latin", CycleConstellationNames, none, [](const ChartState& s) { return s.constellationNameMode == 1; }, Change::Controls},
        {"names round", CycleConstellationNames, [](ChartState& s) { s.constellationNameMode = 3; }, [](const ChartState& s) { return s.constellationNameMode == 0; }, Change::Controls},
        {"grid", ToggleGrid, none, [](const ChartState& s) { return s.showGrid; }, Change::Controls},
        {"ecliptic", ToggleEcliptic, none, [](const ChartState& s) { return s.showEcliptic; }, Change::Controls},
        {"zodiac", ToggleZodiac, none, [](const ChartState& s) { return s.showZodiac; }, Change::Controls},
        {"equinox", ToggleEquinox, none, [](const ChartState& s) { return s.showEquinox; }, Change::Controls},
        {"Milky Way", ToggleMilkyWay, none, [](const ChartState& s) { return s.showMilkyWay; }, Change::Controls},
        {"Milky Way off", ToggleMilkyWay, [](ChartState& s) { s.showMilkyWay = true; }, [](const ChartState& s) { return !s.showMilkyWay; }, Change::Controls},
        // The NGC and IC objects bring the deep-sky objects with them; off, they leave them on.
        {"NGC and IC", ToggleNgcIc, none, [](const ChartState& s) { return s.showNgcIc && s.objectClassShown[IndexOf(ObjectClass::DeepSky)]; }, Change::Controls},
        {"NGC and IC off", ToggleNgcIc, [](ChartState& s) { s.showNgcIc = true; s.objectClassShown[IndexOf(ObjectClass::DeepSky)] = true; },
         [](const ChartState& s) { return !s.showNgcIc && s.objectClassShown[IndexOf(ObjectClass::DeepSky)]; }, Change::Controls},
        // The deep-sky limit: 10, 12, 14, then round to 8; the stars' limit stays.
        {"fainter nebulae", CycleDeepSkyLimit, none, [](const ChartState& s) { return s.deepSkyMagLimit == 12.0 && s.magLimit == 6.0; }, Change::Controls},
        {"fainter nebulae to 14", CycleDeepSkyLimit, [](ChartState& s) { s.deepSkyMagLimit = 12.0; }, [](const ChartState& s) { return s.deepSkyMagLimit == 14.0; }, Change::Controls},
        {"nebulae round to 8", CycleDeepSkyLimit, [](ChartState& s) { s.deepSkyMagLimit = 14.0; }, [](const ChartState& s) { return s.deepSkyMagLimit == 8.0; }, Change::Controls},
        {"nebulae from 8", CycleDeepSkyLimit, [](ChartState& s) { s.deepSkyMagLimit = 8.0; }, [](const ChartState& s) { return s.deepSkyMagLimit == 10.0; }, Change::Controls},
        {"star information off", ToggleStarInfo, [](ChartState& s) { s.showStarInfo = true; }, [](const ChartState& s) { return !s.showStarInfo; }, Change::Controls},
        // The simple models of the bodies, and back to the exact places (the default).
        {"simple orbits", ToggleSimpleOrbits, none, [](const ChartState& s) { return !s.precisePositions; }, Change::Controls},
        {"exact places again", ToggleSimpleOrbits, [](ChartState& s) { s.precisePositions = false; }, [](const ChartState& s) { return s.precisePositions; }, Change::Controls},
        // Every body but the Moon, each from where it stood; the deep-sky rows stay (rows in list order).
        {"planets", TogglePlanets, [](ChartState& s) { s.objectClassShown.fill(false); s.objectClassShown[IndexOf(ObjectClass::Mars)] = true; s.objectClassShown[IndexOf(ObjectClass::DeepSky)] = true; },
         [](const ChartState& s) {
             const bool expected[13] = {true, true, false, true, true, true, true, true, false, true, true, true, false};
             for (std::size_t i = 0; i < 13; ++i)
                 if (s.objectClassShown[i] != expected[i])
                     return false;
             return true;
         },
         Change::Controls},
    };
    for (const Case& c : cases) {
        ChartState state;
        c.before(state);
        const ChartState before = state;
        EXPECT_EQ(c.command(state), c.change) << c.what;
        EXPECT_TRUE(c.after(state)) << c.what;
        // Nothing else moves: the chart instant and the other switches stay.
        EXPECT_EQ(state.dateYear, before.dateYear) << c.what;
        EXPECT_EQ(state.timeOffset, before.timeOffset) << c.what;
        EXPECT_EQ(state.objectClassShown[IndexOf(ObjectClass::Moon)], before.objectClassShown[IndexOf(ObjectClass::Moon)]) << c.what;
    }
}

// The check mark of "Planeten" says whether planets are drawn, however they were switched on:
// ticked with any of Mercury .. Neptune, Pluto or Ceres on, unticked with none of them (the Sun
// and the Moon alone are no planets); after the command it shows what the command did.
TEST(PlanetsCheckMark, ShowsWhetherPlanetsAreDrawn)
{
    struct Case {
        const char* what;
        std::vector<ObjectClass> shown;
        bool ticked;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"Sun and Moon only", {ObjectClass::Sun, ObjectClass::Moon}, false},
        {"the planets of --show planeten", {ObjectClass::Mercury, ObjectClass::Venus, ObjectClass::Mars, ObjectClass::Jupiter,
                                            ObjectClass::Saturn, ObjectClass::Uranus, ObjectClass::Neptune}, true},
        {"Mars from the list", {ObjectClass::Mars}, true},
        {"Ceres alone", {ObjectClass::Ceres}, true},
        {"Pluto alone", {ObjectClass::Pluto}, true},
    };
    for (const Case& c : cases) {
        ChartState state;
        for (ObjectClass shown : c.shown)
            state.objectClassShown[IndexOf(shown)] = true;
        EXPECT_EQ(PlanetsShown(state), c.ticked) << c.what;
    }
    ChartState state;
    TogglePlanets(state);
    EXPECT_TRUE(PlanetsShown(state));
    TogglePlanets(state);
    EXPECT_FALSE(PlanetsShown(state));
}
