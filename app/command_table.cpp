#include "app/command_table.h"

#include "app/main_window.h"
#include "core/minor_body_commands.h"
#include "core/vocabulary.h"

#include <QCoreApplication>
#include <QHash>
#include <QMessageBox>
#include <QSet>
#include <QStringList>

#include <functional>
#include <string>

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
    static const std::vector<const char*> titles{
        QT_TRANSLATE_NOOP("Commands", "Datei"), QT_TRANSLATE_NOOP("Commands", "Sternkarte"),
        QT_TRANSLATE_NOOP("Commands", "Einstellungen"), QT_TRANSLATE_NOOP("Commands", "Teleskop"),
        QT_TRANSLATE_NOOP("Commands", "Hilfe")};
    return titles;
}

const std::vector<Command>& CommandTable()
{
    using F = MainWindow;
    static const std::vector<Command> table{
        // name, handler, menu, caption, button, hint, shortcuts, check mark, command of the state, what the mark shows
        {"toggleTimeAnimation", &F::toggleTimeAnimation, "Datei", QT_TRANSLATE_NOOP("Commands", "Simulation"), "timeAnimationButton", QT_TRANSLATE_NOOP("Commands", "Start und Stop der Animation"), keys({Qt::Key_F2}), CheckMark::Off, nullptr, [](const F& w) { return w.chartState().animating; }},
        {"reverseTime", &F::reverseTime, "Datei", QT_TRANSLATE_NOOP("Commands", "Zeitlauf umkehren"), "reverseTimeButton", QT_TRANSLATE_NOOP("Commands", "Zeitlauf umkehren"), {}, CheckMark::None},
        {"increaseSpeed", &F::increaseSpeed, "Datei", QT_TRANSLATE_NOOP("Commands", "Geschwindigkeit erhöhen"), "fasterButton", QT_TRANSLATE_NOOP("Commands", "Geschwindigkeit ändern"), {}, CheckMark::None},
        {"decreaseSpeed", &F::decreaseSpeed, "Datei", QT_TRANSLATE_NOOP("Commands", "Geschwindigkeit verringern"), "slowerButton", QT_TRANSLATE_NOOP("Commands", "Geschwindigkeit ändern"), {}, CheckMark::None},
        // Settings kept between runs (settings_commands.cpp); in this menu, since every letter of
        // "Einstellungen" is an access key already.
        separator("Datei"),
        {"toggleKeepSettings", &F::toggleKeepSettings, "Datei", QT_TRANSLATE_NOOP("Commands", "Einstellungen merken"), nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.keepsSettings(); }},
        {"resetToStartValues", &F::resetToStartValues, "Datei", QT_TRANSLATE_NOOP("Commands", "Auf Anfangswerte zurücksetzen"), nullptr, nullptr, {}, CheckMark::None},
        separator("Datei"),
        {"quit", &F::quit, "Datei", QT_TRANSLATE_NOOP("Commands", "Beenden"), nullptr, nullptr, keys({Qt::Key_Escape}), CheckMark::None},

        {"saveChart", &F::saveChart, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "Speichern"), "saveButton", QT_TRANSLATE_NOOP("Commands", "Abbildung speichern"), keys({Qt::CTRL | Qt::Key_S}), CheckMark::None},
        {"copyChart", &F::copyChart, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "Kopieren"), "copyButton", QT_TRANSLATE_NOOP("Commands", "Abbildung kopieren"), keys({Qt::CTRL | Qt::Key_C}), CheckMark::None},
        {"printChart", &F::printChart, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "Drucken"), "printButton", QT_TRANSLATE_NOOP("Commands", "Abbildung drucken"), keys({Qt::CTRL | Qt::Key_P}), CheckMark::None},
        separator("Sternkarte"),
        {"zoomIn", nullptr, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "Ausschnitt verkleinern"), "zoomInButton", QT_TRANSLATE_NOOP("Commands", "Ausschnitt verkleinern"), keys({Qt::Key_Plus, Qt::KeypadModifier | Qt::Key_Plus}), CheckMark::None, ZoomIn},
        {"zoomOut", nullptr, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "Ausschnitt vergrößern"), "zoomOutButton", QT_TRANSLATE_NOOP("Commands", "Ausschnitt vergrößern"), keys({Qt::Key_Minus, Qt::KeypadModifier | Qt::Key_Minus}), CheckMark::None, ZoomOut},
        {"panLeft", nullptr, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "nach links"), "panLeftButton", QT_TRANSLATE_NOOP("Commands", "Karte nach links bewegen"), keys({Qt::Key_Left}), CheckMark::None, PanLeft},
        {"panRight", nullptr, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "nach rechts"), "panRightButton", QT_TRANSLATE_NOOP("Commands", "Karte nach rechts bewegen"), keys({Qt::Key_Right}), CheckMark::None, PanRight},
        {"panDown", nullptr, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "nach unten"), "panDownButton", QT_TRANSLATE_NOOP("Commands", "Karte nach unten bewegen"), keys({Qt::Key_Down}), CheckMark::None, PanDown},
        {"panUp", nullptr, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "nach oben"), "panUpButton", QT_TRANSLATE_NOOP("Commands", "Karte nach oben bewegen"), keys({Qt::Key_Up}), CheckMark::None, PanUp},
        separator("Sternkarte"),
        {"showStartView", nullptr, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "Startansicht"), nullptr, nullptr, keys({Qt::Key_Home}), CheckMark::None, ShowStartView},
        {"centreOnZenith", &F::centreOnZenith, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "Zenit in die Mitte"), nullptr, nullptr, keys({Qt::Key_Z}), CheckMark::None},
        {"toggleFollowZenith", &F::toggleFollowZenith, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "Zenit folgen"), nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.chartState().observer.located && w.chartState().observer.followZenith; }},
        separator("Sternkarte"),
        {"showBodiesPage", &F::showBodiesPage, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "Seite Himmelskörper"), nullptr, nullptr, keys({Qt::Key_F3}), CheckMark::None},
        {"findObject", &F::findObject, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "Objekt suchen …"), nullptr, nullptr, keys({Qt::CTRL | Qt::Key_F}), CheckMark::None},
        {"showTonightPage", &F::showTonightPage, "Sternkarte", QT_TRANSLATE_NOOP("Commands", "Seite Heute Nacht"), nullptr, nullptr, keys({Qt::Key_F4}), CheckMark::None},

        {"toggleSidePanel", &F::toggleSidePanel, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Planetenliste"), "sidePanelButton", nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.chartState().sidePanelVisible; }},
        {"togglePlanets", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Planeten"), "planetsButton", QT_TRANSLATE_NOOP("Commands", "Planeten"), {}, CheckMark::Off, TogglePlanets, [](const F& w) { return PlanetsShown(w.chartState()); }},
        {"toggleEcliptic", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Ekliptik"), "eclipticButton", QT_TRANSLATE_NOOP("Commands", "Ekliptik"), {}, CheckMark::Off, ToggleEcliptic, [](const F& w) { return w.chartState().showEcliptic; }},
        separator("Einstellungen"),
        {"toggleColouredStars", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "farbige Sterne"), nullptr, nullptr, {}, CheckMark::On, ToggleColouredStars, [](const F& w) { return w.chartState().colouredStars; }},
        {"toggleStarNames", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Sternnamen"), "starNamesButton", QT_TRANSLATE_NOOP("Commands", "Sternnamen"), {}, CheckMark::Off, ToggleStarNames, [](const F& w) { return w.chartState().starLabelMode == 1; }},
        {"toggleStarDesignations", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Sternbezeichnung"), nullptr, nullptr, {}, CheckMark::Off, ToggleStarDesignations, [](const F& w) { return w.chartState().starLabelMode == 2; }},
        {"toggleStarInfo", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Sterninformationen anzeigen"), nullptr, nullptr, {}, CheckMark::On, ToggleStarInfo, [](const F& w) { return w.chartState().showStarInfo; }},
        {"toggleFaintStars", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Schwache Sterne"), nullptr, nullptr, {}, CheckMark::Off, ToggleFaintStars, [](const F& w) { return w.chartState().faintStars; }},
        separator("Einstellungen"),
        {"cycleConstellationNames", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Sternbildnamen"), "constellationNamesButton", QT_TRANSLATE_NOOP("Commands", "Sternbildnamen"), {}, CheckMark::Off, CycleConstellationNames, [](const F& w) { return w.chartState().constellationNameMode != 0; }},
        {"toggleConstellationLines", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Sternbildlinien"), "constellationLinesButton", QT_TRANSLATE_NOOP("Commands", "Sternbildlinien"), {}, CheckMark::Off, ToggleConstellationLines, [](const F& w) { return w.chartState().showConstellationLines; }},
        {"toggleBoundaries", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Sternbildgrenzen"), "boundariesButton", QT_TRANSLATE_NOOP("Commands", "Sternbildgrenzen"), {}, CheckMark::Off, ToggleBoundaries, [](const F& w) { return w.chartState().showBoundaries; }},
        {"toggleEquinox", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Frühlingspunkt"), nullptr, nullptr, {}, CheckMark::Off, ToggleEquinox, [](const F& w) { return w.chartState().showEquinox; }},
        {"toggleZodiac", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Tierkreiszeichen"), nullptr, nullptr, {}, CheckMark::Off, ToggleZodiac, [](const F& w) { return w.chartState().showZodiac; }},
        {"toggleMilkyWay", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Milchstraße"), nullptr, nullptr, {}, CheckMark::Off, ToggleMilkyWay, [](const F& w) { return w.chartState().showMilkyWay; }},
        {"toggleNgcIc", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "NGC- und IC-Objekte"), nullptr, nullptr, {}, CheckMark::Off, ToggleNgcIc, [](const F& w) { return w.chartState().showNgcIc; }},
        {"toggleGrid", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Koordinatennetz"), "gridButton", QT_TRANSLATE_NOOP("Commands", "Koordinatennetz"), {}, CheckMark::Off, ToggleGrid, [](const F& w) { return w.chartState().showGrid; }},
        separator("Einstellungen"),
        {"showFainterStars", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "schwächere Sterne"), nullptr, nullptr, keys({Qt::Key_PageUp}), CheckMark::None, ShowFainterStars},
        {"showOnlyBrighterStars", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "hellere Sterne"), nullptr, nullptr, keys({Qt::Key_PageDown}), CheckMark::None, ShowOnlyBrighterStars},
        // The caption follows the limit (MainWindow::syncCheckMarks); at start it is 10.
        {"cycleDeepSkyLimit", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Deep-Sky bis Größe 10"), nullptr, nullptr, {}, CheckMark::None, CycleDeepSkyLimit},
        // The caption follows the limit like the deep-sky one's; at start the asteroids are off.
        {"cycleAsteroidLimit", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Kleinplaneten bis Größe 8"), nullptr, nullptr, {}, CheckMark::Off, CycleAsteroidLimit, [](const F& w) { return w.chartState().showAsteroids; }},
        {"toggleComets", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Kometen"), nullptr, nullptr, {}, CheckMark::Off, ToggleComets, [](const F& w) { return w.chartState().showComets; }},
        {"enlargeStars", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Sterne größer zeichnen"), nullptr, nullptr, {}, CheckMark::None, EnlargeStars},
        {"shrinkStars", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Sterne kleiner zeichnen"), nullptr, nullptr, {}, CheckMark::None, ShrinkStars},
        separator("Einstellungen"),
        {"toggleFollowPointer", &F::toggleFollowPointer, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Karte folgt dem Zeiger"), nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.followsPointer(); }},
        {"toggleFineDrawing", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Feine Darstellung"), nullptr, nullptr, {}, CheckMark::Off, ToggleFineDrawing, [](const F& w) { return w.chartState().fineDrawing; }},
        {"toggleSimpleOrbits", nullptr, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Vereinfachte Bahnen"), nullptr, nullptr, {}, CheckMark::Off, ToggleSimpleOrbits, [](const F& w) { return !w.chartState().precisePositions; }},
        {"toggleNightMode", &F::toggleNightMode, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Nachtmodus"), nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.nightMode(); }},
        separator("Einstellungen"),
        {"chooseObserver", &F::chooseObserver, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Beobachtungsort …"), nullptr, nullptr, {}, CheckMark::None},
        {"toggleTrueTime", &F::toggleTrueTime, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Weltzeit aus Zeitzone"), nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.chartState().observer.located && w.chartState().observer.trueTime; }},
        {"toggleHorizon", &F::toggleHorizon, "Einstellungen", QT_TRANSLATE_NOOP("Commands", "Horizont"), nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.chartState().observer.located && w.chartState().observer.showHorizon; }},

        {"connectTelescope", &F::connectTelescope, "Teleskop", QT_TRANSLATE_NOOP("Commands", "Verbinden …"), nullptr, nullptr, {}, CheckMark::None},
        {"disconnectTelescope", &F::disconnectTelescope, "Teleskop", QT_TRANSLATE_NOOP("Commands", "Trennen"), nullptr, nullptr, {}, CheckMark::None},
        separator("Teleskop"),
        {"toggleFollowMount", &F::toggleFollowMount, "Teleskop", QT_TRANSLATE_NOOP("Commands", "Teleskop folgen"), nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.followsMount(); }},
        {"slewToFoundObject", &F::slewToFoundObject, "Teleskop", QT_TRANSLATE_NOOP("Commands", "Zum Suchergebnis schwenken"), nullptr, nullptr, {}, CheckMark::None},
        {"slewToShownObject", &F::slewToShownObject, "Teleskop", QT_TRANSLATE_NOOP("Commands", "Zum gezeigten Objekt schwenken"), nullptr, nullptr, {}, CheckMark::None},
        {"haltTelescope", &F::haltTelescope, "Teleskop", QT_TRANSLATE_NOOP("Commands", "Halt"), nullptr, nullptr, keys({Qt::Key_Space}), CheckMark::None},

        {"showKeyList", &F::showKeyList, "Hilfe", QT_TRANSLATE_NOOP("Commands", "Tastenkürzel"), nullptr, nullptr, keys({Qt::Key_F1}), CheckMark::None},
        {"showAbout", &F::showAbout, "Hilfe", QT_TRANSLATE_NOOP("Commands", "Über Sternkarte"), nullptr, nullptr, {}, CheckMark::None},

        // Toolbar only: the year animation beside the year field.
        {"toggleYearAnimation", &F::toggleYearAnimation, nullptr, nullptr, "yearAnimationButton", QT_TRANSLATE_NOOP("Commands", "Start und Stop der Jahresanimation"), {}, CheckMark::None},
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

QString CommandText(const char* german)
{
    return german == nullptr ? QString() : QCoreApplication::translate("Commands", german);
}

const Command* CommandByName(const QString& objectName)
{
    for (const Command& c : CommandTable()) {
        if (std::string(c.name) != "-" && objectName == QLatin1String(c.name))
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

QString WithAccessKey(const QString& caption, QChar key)
{
    QString text = caption;
    text.replace("&", "&&");
    if (key.isNull())
        return text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            ++i; // a doubled "&" of the caption
            continue;
        }
        if (text[i].toCaseFolded() == key.toCaseFolded()) {
            text.insert(i, '&');
            return text;
        }
    }
    return text;
}

QChar AccessKeyOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text[i + 1];
        ++i;
    }
    return {};
}

QStringList WithAccessKeys(const QStringList& captions)
{
    // Each caption's candidates are its letters and digits in order, case folded. Captions are
    // taken in order and each gets its first free candidate; where none is free, a caption above
    // gives up its key for a later candidate of its own if that frees one (an augmenting path of
    // a bipartite matching), so as many captions as possible get a key.
    std::vector<QList<QChar>> candidates;
    for (const QString& caption : captions) {
        QList<QChar> own;
        for (const QChar c : caption)
            if (c.isLetterOrNumber() && !own.contains(c.toCaseFolded()))
                own << c.toCaseFolded();
        candidates.push_back(own);
    }
    QHash<QChar, int> holder; // key -> caption
    std::vector<QChar> key(static_cast<std::size_t>(captions.size()));
    std::function<bool(int, QSet<QChar>&)> place = [&](int i, QSet<QChar>& seen) {
        const QList<QChar>& own = candidates[static_cast<std::size_t>(i)];
        for (const QChar c : own) { // a free key first
            if (!holder.contains(c)) {
                holder[c] = i;
                key[static_cast<std::size_t>(i)] = c;
                return true;
            }
        }
        for (const QChar c : own) { // then one whose holder can move on
            if (seen.contains(c))
                continue;
            seen.insert(c);
            if (place(holder[c], seen)) {
                holder[c] = i;
                key[static_cast<std::size_t>(i)] = c;
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        QSet<QChar> seen;
        place(i, seen);
    }
    QStringList texts;
    for (qsizetype i = 0; i < captions.size(); ++i)
        texts << WithAccessKey(captions[i], key[static_cast<std::size_t>(i)]);
    return texts;
}

QString KeyListText()
{
    // One row of a two-column table per key: a tab between key and caption lines up only by
    // chance in a proportional font, the table's columns always do.
    QStringList rows;
    const auto row = [&rows](const QString& keys, const QString& meaning) {
        rows << "<tr><td style=\"padding-right:12px\">" + keys.toHtmlEscaped() + "</td><td>" + meaning.toHtmlEscaped() + "</td></tr>";
    };
    for (const Command& c : CommandTable()) {
        if (c.shortcuts.isEmpty() || c.caption == nullptr)
            continue;
        QStringList keys;
        for (const QKeySequence& key : c.shortcuts)
            if (!keys.contains(key.toString(QKeySequence::NativeText)))
                keys << key.toString(QKeySequence::NativeText);
        row(keys.join(" / "), CommandText(c.caption));
    }
    row(QCoreApplication::translate("Commands", "Mausrad"),
        QCoreApplication::translate("Commands", "Ausschnitt verkleinern / vergrößern"));
    row(QCoreApplication::translate("Commands", "Ziehen mit der Maus"),
        QCoreApplication::translate("Commands", "Karte bewegen"));
    row(QCoreApplication::translate("Commands", "Klick auf einen Stern, Planeten oder Nebel"),
        QCoreApplication::translate("Commands", "Informationen"));
    row(QCoreApplication::translate("Commands", "Alt + unterstrichener Buchstabe"),
        QCoreApplication::translate("Commands", "Menü öffnen"));
    row(QCoreApplication::translate("Commands", "Tab"), QCoreApplication::translate("Commands", "zu den Knöpfen und Feldern"));
    return "<table cellspacing=\"2\">" + rows.join("") + "</table>";
}

void MainWindow::showKeyList()
{
    QMessageBox box(QMessageBox::NoIcon, CommandText("Tastenkürzel"), KeyListText(), QMessageBox::Ok, this);
    box.setObjectName("KeyList");
    box.setTextFormat(Qt::RichText);
    box.exec();
}
