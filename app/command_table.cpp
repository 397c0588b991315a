#include "app/command_table.h"

#include "app/main_window.h"

#include <QStringList>

namespace {
Command separator(const char* menu)
{
    return {"-", nullptr, menu, nullptr, nullptr, nullptr, {}, CheckMark::None};
}

QList<QKeySequence> keys(std::initializer_list<QKeyCombination> codes)
{
    QList<QKeySequence> list;
    for (QKeyCombination code : codes)
        list << QKeySequence(code);
    return list;
}
} // namespace

const std::vector<const char*>& MenuTitles()
{
    static const std::vector<const char*> titles{"Datei", "Sternkarte", "Einstellungen", "Hilfe"};
    return titles;
}

const std::vector<Command>& CommandTable()
{
    using F = MainWindow;
    static const std::vector<Command> table{
        // name, handler, menu, caption, button, hint, shortcuts, check mark
        {"toggleTimeAnimation", &F::toggleTimeAnimation, "Datei", "Simulation", "timeAnimationButton", "Start und Stop der Animation", keys({Qt::Key_F2}), CheckMark::Off},
        {"reverseTime", &F::reverseTime, "Datei", "Zeitlauf umkehren", "reverseTimeButton", "Zeitlauf umkehren", {}, CheckMark::None},
        {"increaseSpeed", &F::increaseSpeed, "Datei", "Geschwindigkeit erhöhen", "fasterButton", "Geschwindigkeit ändern", {}, CheckMark::None},
        {"decreaseSpeed", &F::decreaseSpeed, "Datei", "Geschwindigkeit verringern", "slowerButton", "Geschwindigkeit ändern", {}, CheckMark::None},
        separator("Datei"),
        {"quit", &F::quit, "Datei", "Beenden", nullptr, nullptr, keys({Qt::Key_Escape}), CheckMark::None},

        {"saveChart", &F::saveChart, "Sternkarte", "Speichern", "saveButton", "Abbildung speichern", keys({Qt::CTRL | Qt::Key_S}), CheckMark::None},
        {"copyChart", &F::copyChart, "Sternkarte", "Kopieren", "copyButton", "Abbildung kopieren", keys({Qt::CTRL | Qt::Key_C}), CheckMark::None},
        {"printChart", &F::printChart, "Sternkarte", "Drucken", "printButton", "Abbildung drucken", keys({Qt::CTRL | Qt::Key_P}), CheckMark::None},
        separator("Sternkarte"),
        {"zoomIn", &F::zoomIn, "Sternkarte", "Ausschnitt verkleinern", "zoomInButton", "Ausschnitt verkleinern", keys({Qt::Key_Plus, Qt::KeypadModifier | Qt::Key_Plus}), CheckMark::None},
        {"zoomOut", &F::zoomOut, "Sternkarte", "Ausschnitt vergrößern", "zoomOutButton", "Ausschnitt vergrößern", keys({Qt::Key_Minus, Qt::KeypadModifier | Qt::Key_Minus}), CheckMark::None},
        {"panLeft", &F::panLeft, "Sternkarte", "nach links", "panLeftButton", "Karte nach links bewegen", keys({Qt::Key_Left}), CheckMark::None},
        {"panRight", &F::panRight, "Sternkarte", "nach rechts", "panRightButton", "Karte nach rechts bewegen", keys({Qt::Key_Right}), CheckMark::None},
        {"panDown", &F::panDown, "Sternkarte", "nach unten", "panDownButton", "Karte nach unten bewegen", keys({Qt::Key_Down}), CheckMark::None},
        {"panUp", &F::panUp, "Sternkarte", "nach oben", "panUpButton", "Karte nach oben bewegen", keys({Qt::Key_Up}), CheckMark::None},
        separator("Sternkarte"),
        {"showStartView", &F::showStartView, "Sternkarte", "Startansicht", nullptr, nullptr, keys({Qt::Key_Home}), CheckMark::None},
        {"centreOnZenith", &F::centreOnZenith, "Sternkarte", "Zenit in die Mitte", nullptr, nullptr, keys({Qt::Key_Z}), CheckMark::None},
        {"toggleFollowZenith", &F::toggleFollowZenith, "Sternkarte", "Zenit folgen", nullptr, nullptr, {}, CheckMark::Off},

        {"toggleSidePanel", &F::toggleSidePanel, "Einstellungen", "Planetenliste", "sidePanelButton", nullptr, {}, CheckMark::Off},
        {"togglePlanets", &F::togglePlanets, "Einstellungen", "Planeten", "planetsButton", "Planeten", {}, CheckMark::Off},
        {"toggleEcliptic", &F::toggleEcliptic, "Einstellungen", "Ekliptik", "eclipticButton", "Ekliptik", {}, CheckMark::Off},
        separator("Einstellungen"),
        {"toggleColouredStars", &F::toggleColouredStars, "Einstellungen", "farbige Sterne", nullptr, nullptr, {}, CheckMark::On},
        {"toggleStarNames", &F::toggleStarNames, "Einstellungen", "Sternnamen", "starNamesButton", "Sternnamen", {}, CheckMark::Off},
        {"toggleStarDesignations", &F::toggleStarDesignations, "Einstellungen", "Sternbezeichnung", nullptr, nullptr, {}, CheckMark::Off},
        {"toggleStarInfo", &F::toggleStarInfo, "Einstellungen", "Sterninformationen anzeigen", nullptr, nullptr, {}, CheckMark::On},
        separator("Einstellungen"),
        {"cycleConstellationNames", &F::cycleConstellationNames, "Einstellungen", "Sternbildnamen", "constellationNamesButton", "Sternbildnamen", {}, CheckMark::Off},
        {"toggleConstellationLines", &F::toggleConstellationLines, "Einstellungen", "Sternbildlinien", "constellationLinesButton", "Sternbildlinien", {}, CheckMark::Off},
        {"toggleBoundaries", &F::toggleBoundaries, "Einstellungen", "Sternbildgrenzen", "boundariesButton", "Sternbildgrenzen", {}, CheckMark::Off},
        {"toggleEquinox", &F::toggleEquinox, "Einstellungen", "Frühlingspunkt", nullptr, nullptr, {}, CheckMark::Off},
        {"toggleZodiac", &F::toggleZodiac, "Einstellungen", "Tierkreiszeichen", nullptr, nullptr, {}, CheckMark::Off},
        {"toggleGrid", &F::toggleGrid, "Einstellungen", "Koordinatennetz", "gridButton", "Koordinatennetz", {}, CheckMark::Off},
        separator("Einstellungen"),
        {"showFainterStars", &F::showFainterStars, "Einstellungen", "schwächere Sterne", nullptr, nullptr, keys({Qt::Key_PageUp}), CheckMark::None},
        {"showOnlyBrighterStars", &F::showOnlyBrighterStars, "Einstellungen", "hellere Sterne", nullptr, nullptr, keys({Qt::Key_PageDown}), CheckMark::None},
        {"enlargeStars", &F::enlargeStars, "Einstellungen", "Sterne größer zeichnen", nullptr, nullptr, {}, CheckMark::None},
        {"shrinkStars", &F::shrinkStars, "Einstellungen", "Sterne kleiner zeichnen", nullptr, nullptr, {}, CheckMark::None},
        separator("Einstellungen"),
        {"toggleFollowPointer", &F::toggleFollowPointer, "Einstellungen", "Karte folgt dem Zeiger", nullptr, nullptr, {}, CheckMark::Off},
        {"toggleNightMode", &F::toggleNightMode, "Einstellungen", "Nachtmodus", nullptr, nullptr, {}, CheckMark::Off},
        separator("Einstellungen"),
        {"chooseObserver", &F::chooseObserver, "Einstellungen", "Beobachtungsort …", nullptr, nullptr, {}, CheckMark::None},
        {"toggleTrueTime", &F::toggleTrueTime, "Einstellungen", "Weltzeit aus Zeitzone", nullptr, nullptr, {}, CheckMark::Off},
        {"toggleHorizon", &F::toggleHorizon, "Einstellungen", "Horizont", nullptr, nullptr, {}, CheckMark::Off},

        {"showKeyList", &F::showKeyList, "Hilfe", "Tastenkürzel", nullptr, nullptr, {}, CheckMark::None},
        {"showAbout", &F::showAbout, "Hilfe", "Über Sternkarte", nullptr, nullptr, {}, CheckMark::None},

        // Toolbar only: the year animation beside the year field.
        {"toggleYearAnimation", &F::toggleYearAnimation, nullptr, nullptr, "yearAnimationButton", "Start und Stop der Animation", {}, CheckMark::None},
    };
    return table;
}

const Command* CommandByCaption(const QString& caption)
{
    for (const Command& c : CommandTable()) {
        if ((c.caption != nullptr && caption == QString::fromUtf8(c.caption))
            || (c.hint != nullptr && caption == QString::fromUtf8(c.hint) && c.menu == nullptr))
            return &c;
    }
    return nullptr;
}

const Command* CommandByName(const QString& objectName)
{
    for (const Command& c : CommandTable()) {
        if (c.handler != nullptr && objectName == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

const Command* CommandByButton(const QString& buttonName)
{
    for (const Command& c : CommandTable()) {
        if (c.button != nullptr && buttonName == QLatin1String(c.button))
            return &c;
    }
    return nullptr;
}

QString KeyListText()
{
    QStringList lines;
    for (const Command& c : CommandTable()) {
        if (c.shortcuts.isEmpty() || c.caption == nullptr)
            continue;
        QStringList keys;
        for (const QKeySequence& key : c.shortcuts)
            if (!keys.contains(key.toString(QKeySequence::NativeText)))
                keys << key.toString(QKeySequence::NativeText);
        lines << keys.join(" / ") + ":\t" + QString::fromUtf8(c.caption);
    }
    lines << QString::fromUtf8("Mausrad:\tAusschnitt verkleinern / vergrößern");
    lines << QString::fromUtf8("Ziehen mit der Maus:\tKarte bewegen");
    lines << QString::fromUtf8("Klick auf einen Stern:\tSterninformationen");
    return lines.join("\n");
}
