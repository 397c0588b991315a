// How the start options set the chart state.
#include "app/start_options.h"

#include "app/date_field.h"
#include "astro/angle_constants.h"
#include "core/vocabulary.h"

void ApplyStartOptions(const StartOptions& options, ChartState& state)
{
    if (options.kept) // the kept settings first: the options given override them
        ApplyKeptSettings(*options.kept, state);
    if (options.centreRaHours)
        state.centreRa = *options.centreRaHours * kDegreesPerHour;
    if (options.centreDecDegrees)
        state.centreDec = *options.centreDecDegrees;
    if (options.zoom)
        state.zoom = *options.zoom;
    if (options.magLimit)
        state.magLimit = *options.magLimit;
    if (options.date) {
        const CalendarDate d = CalendarDateOfDay(*options.date);
        state.dateYear = static_cast<std::uint16_t>(d.year);
        state.dateMonth = static_cast<std::uint16_t>(d.month);
        state.dateDay = static_cast<std::uint16_t>(d.day);
    }
    if (options.fine)
        state.fineDrawing = true;
    if (options.simpleOrbits)
        state.precisePositions = false;
    if (options.deep)
        state.faintStars = true;
    if (options.year) {
        state.chartYear = *options.year;
        state.precessionOn = true;
    }
    if (options.observer && options.observer->located) {
        SetObserverPlace(state.observer, *options.observer);
        state.observer.trueTime = true;
    }
    if (!options.show)
        return;
    const ChartState start;
    state.starLabelMode = start.starLabelMode;
    state.colouredStars = start.colouredStars;
    state.showConstellationLines = state.showBoundaries = state.showGrid = false;
    state.showEcliptic = state.showZodiac = state.showEquinox = state.showMilkyWay = state.showNgcIc = false;
    state.constellationNameMode = 0;
    state.objectClassShown = {};
    state.observer.showHorizon = false;
    for (const QString& key : *options.show) {
        if (key == "sternnamen") state.starLabelMode = 1;
        else if (key == "bezeichnungen") state.starLabelMode = 2;
        else if (key == "linien") state.showConstellationLines = true;
        else if (key == "grenzen") state.showBoundaries = true;
        else if (key == "namen") state.constellationNameMode = 1;
        else if (key == "deutsch") state.constellationNameMode = 2;
        else if (key == "kuerzel") state.constellationNameMode = 3;
        else if (key == "netz") state.showGrid = true;
        else if (key == "ekliptik") state.showEcliptic = true;
        else if (key == "tierkreis") state.showZodiac = true;
        else if (key == "fruehlingspunkt") state.showEquinox = true;
        else if (key == "milchstrasse") state.showMilkyWay = true;
        else if (key == "ngc")
            state.showNgcIc = state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = true;
        else if (key == "nebel") state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = true;
        else if (key == "nebelnamen")
            state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = state.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)] = true;
        else if (key == "planeten") for (Body planet : kPlanets) state.objectClassShown[IndexOf(*ObjectClassOf(planet))] = true;
        else if (key == "sonne") state.objectClassShown[IndexOf(ObjectClass::Sun)] = true;
        else if (key == "mond") state.objectClassShown[IndexOf(ObjectClass::Moon)] = true;
        else if (key == "pluto") state.objectClassShown[IndexOf(ObjectClass::Pluto)] = true;
        else if (key == "ceres") state.objectClassShown[IndexOf(ObjectClass::Ceres)] = true;
        else if (key == "weiss") state.colouredStars = false;
        else if (key == "horizont") state.observer.showHorizon = state.observer.located;
    }
}
