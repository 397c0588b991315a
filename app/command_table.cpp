#include "app/command_table.h"

#include "app/main_window.h"
#include "core/vocabulary.h"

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
    static const std::vector<const char*> titles{"Datei", "Sternkarte", "Einstellungen", "Teleskop", "Hilfe"};
    return titles;
}

const std::vector<Command>& CommandTable()
{
    using F = MainWindow;
    static const std::vector<Command> table{
        // name, handler, menu, caption, button, hint, shortcuts, check mark, command of the state, what the mark shows
        {"toggleTimeAnimation", &F::toggleTimeAnimation, "Datei", "Simulation", "timeAnimationButton", "Start und Stop der Animation", keys({Qt::Key_F2}), CheckMark::Off, nullptr, [](const F& w) { return w.chartState().animating; }},
        {"reverseTime", &F::reverseTime, "Datei", "Zeitlauf umkehren", "reverseTimeButton", "Zeitlauf umkehren", {}, CheckMark::None},
        {"increaseSpeed", &F::increaseSpeed, "Datei", "Geschwindigkeit erhöhen", "fasterButton", "Geschwindigkeit ändern", {}, CheckMark::None},
        {"decreaseSpeed", &F::decreaseSpeed, "Datei", "Geschwindigkeit verringern", "slowerButton", "Geschwindigkeit ändern", {}, CheckMark::None},
        separator("Datei"),
        {"quit", &F::quit, "Datei", "Beenden", nullptr, nullptr, keys({Qt::Key_Escape}), CheckMark::None},

        {"saveChart", &F::saveChart, "Sternkarte", "Speichern", "saveButton", "Abbildung speichern", keys({Qt::CTRL | Qt::Key_S}), CheckMark::None},
        {"copyChart", &F::copyChart, "Sternkarte", "Kopieren", "copyButton", "Abbildung kopieren", keys({Qt::CTRL | Qt::Key_C}), CheckMark::None},
        {"printChart", &F::printChart, "Sternkarte", "Drucken", "printButton", "Abbildung drucken", keys({Qt::CTRL | Qt::Key_P}), CheckMark::None},
        separator("Sternkarte"),
        {"zoomIn", nullptr, "Sternkarte", "Ausschnitt verkleinern", "zoomInButton", "Ausschnitt verkleinern", keys({Qt::Key_Plus, Qt::KeypadModifier | Qt::Key_Plus}), CheckMark::None, ZoomIn},
        {"zoomOut", nullptr, "Sternkarte", "Ausschnitt vergrößern", "zoomOutButton", "Ausschnitt vergrößern", keys({Qt::Key_Minus, Qt::KeypadModifier | Qt::Key_Minus}), CheckMark::None, ZoomOut},
        {"panLeft", nullptr, "Sternkarte", "nach links", "panLeftButton", "Karte nach links bewegen", keys({Qt::Key_Left}), CheckMark::None, PanLeft},
        {"panRight", nullptr, "Sternkarte", "nach rechts", "panRightButton", "Karte nach rechts bewegen", keys({Qt::Key_Right}), CheckMark::None, PanRight},
        {"panDown", nullptr, "Sternkarte", "nach unten", "panDownButton", "Karte nach unten bewegen", keys({Qt::Key_Down}), CheckMark::None, PanDown},
        {"panUp", nullptr, "Sternkarte", "nach oben", "panUpButton", "Karte nach oben bewegen", keys({Qt::Key_Up}), CheckMark::None, PanUp},
        separator("Sternkarte"),
        {"showStartView", nullptr, "Sternkarte", "Startansicht", nullptr, nullptr, keys({Qt::Key_Home}), CheckMark::None, ShowStartView},
        {"centreOnZenith", &F::centreOnZenith, "Sternkarte", "Zenit in die Mitte", nullptr, nullptr, keys({Qt::Key_Z}), CheckMark::None},
        {"toggleFollowZenith", &F::toggleFollowZenith, "Sternkarte", "Zenit folgen", nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.chartState().observer.located && w.chartState().observer.followZenith; }},

        {"toggleSidePanel", &F::toggleSidePanel, "Einstellungen", "Planetenliste", "sidePanelButton", nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.chartState().sidePanelVisible; }},
        {"togglePlanets", nullptr, "Einstellungen", "Planeten", "planetsButton", "Planeten", {}, CheckMark::Off, TogglePlanets, [](const F& w) { return w.chartState().objectClassShown[IndexOf(ObjectClass::Ceres)]; }},
        {"toggleEcliptic", nullptr, "Einstellungen", "Ekliptik", "eclipticButton", "Ekliptik", {}, CheckMark::Off, ToggleEcliptic, [](const F& w) { return w.chartState().showEcliptic; }},
        separator("Einstellungen"),
        {"toggleColouredStars", nullptr, "Einstellungen", "farbige Sterne", nullptr, nullptr, {}, CheckMark::On, ToggleColouredStars, [](const F& w) { return w.chartState().colouredStars; }},
        {"toggleStarNames", nullptr, "Einstellungen", "Sternnamen", "starNamesButton", "Sternnamen", {}, CheckMark::Off, ToggleStarNames, [](const F& w) { return w.chartState().starLabelMode == 1; }},
        {"toggleStarDesignations", nullptr, "Einstellungen", "Sternbezeichnung", nullptr, nullptr, {}, CheckMark::Off, ToggleStarDesignations, [](const F& w) { return w.chartState().starLabelMode == 2; }},
        {"toggleStarInfo", nullptr, "Einstellungen", "Sterninformationen anzeigen", nullptr, nullptr, {}, CheckMark::On, ToggleStarInfo, [](const F& w) { return w.chartState().showStarInfo; }},
        {"toggleFaintStars", nullptr, "Einstellungen", "Schwache Sterne", nullptr, nullptr, {}, CheckMark::Off, ToggleFaintStars, [](const F& w) { return w.chartState().faintStars; }},
        separator("Einstellungen"),
        {"cycleConstellationNames", nullptr, "Einstellungen", "Sternbildnamen", "constellationNamesButton", "Sternbildnamen", {}, CheckMark::Off, CycleConstellationNames, [](const F& w) { return w.chartState().constellationNameMode != 0; }},
        {"toggleConstellationLines", nullptr, "Einstellungen", "Sternbildlinien", "constellationLinesButton", "Sternbildlinien", {}, CheckMark::Off, ToggleConstellationLines, [](const F& w) { return w.chartState().showConstellationLines; }},
        {"toggleBoundaries", nullptr, "Einstellungen", "Sternbildgrenzen", "boundariesButton", "Sternbildgrenzen", {}, CheckMark::Off, ToggleBoundaries, [](const F& w) { return w.chartState().showBoundaries; }},
        {"toggleEquinox", nullptr, "Einstellungen", "Frühlingspunkt", nullptr, nullptr, {}, CheckMark::Off, ToggleEquinox, [](const F& w) { return w.chartState().showEquinox; }},
        {"toggleZodiac", nullptr, "Einstellungen", "Tierkreiszeichen", nullptr, nullptr, {}, CheckMark::Off, ToggleZodiac, [](const F& w) { return w.chartState().showZodiac; }},
        {"toggleMilkyWay", nullptr, "Einstellungen", "Milchstraße", nullptr, nullptr, {}, CheckMark::Off, ToggleMilkyWay, [](const F& w) { return w.chartState().showMilkyWay; }},
        {"toggleNgcIc", nullptr, "Einstellungen", "NGC- und IC-Objekte", nullptr, nullptr, {}, CheckMark::Off, ToggleNgcIc, [](const F& w) { return w.chartState().showNgcIc; }},
        {"toggleGrid", nullptr, "Einstellungen", "Koordinatennetz", "gridButton", "Koordinatennetz", {}, CheckMark::Off, ToggleGrid, [](const F& w) { return w.chartState().showGrid; }},
        separator("Einstellungen"),
        {"showFainterStars", nullptr, "Einstellungen", "schwächere Sterne", nullptr, nullptr, keys({Qt::Key_PageUp}), CheckMark::None, ShowFainterStars},
        {"showOnlyBrighterStars", nullptr, "Einstellungen", "hellere Sterne", nullptr, nullptr, keys({Qt::Key_PageDown}), CheckMark::None, ShowOnlyBrighterStars},
        // The caption follows the limit (MainWindow::syncCheckMarks); at start it is 10.
        {"cycleDeepSkyLimit", nullptr, "Einstellungen", "Deep-Sky bis Größe 10", nullptr, nullptr, {}, CheckMark::None, CycleDeepSkyLimit},
        {"enlargeStars", nullptr, "Einstellungen", "Sterne größer zeichnen", nullptr, nullptr, {}, CheckMark::None, EnlargeStars},
        {"shrinkStars", nullptr, "Einstellungen", "Sterne kleiner zeichnen", nullptr, nullptr, {}, CheckMark::None, ShrinkStars},
        separator("Einstellungen"),
        {"toggleFollowPointer", &F::toggleFollowPointer, "Einstellungen", "Karte folgt dem Zeiger", nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.followsPointer(); }},
        {"toggleFineDrawing", nullptr, "Einstellungen", "Feine Darstellung", nullptr, nullptr, {}, CheckMark::Off, ToggleFineDrawing, [](const F& w) { return w.chartState().fineDrawing; }},
        {"togglePrecisePositions", nullptr, "Einstellungen", "Genaue Örter", nullptr, nullptr, {}, CheckMark::Off, [](ChartState& s) { s.precisePositions = !s.precisePositions; return Change::Controls; }, [](const F& w) { return w.chartState().precisePositions; }},
        {"toggleNightMode", &F::toggleNightMode, "Einstellungen", "Nachtmodus", nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.nightMode(); }},
        separator("Einstellungen"),
        {"chooseObserver", &F::chooseObserver, "Einstellungen", "Beobachtungsort …", nullptr, nullptr, {}, CheckMark::None},
        {"toggleTrueTime", &F::toggleTrueTime, "Einstellungen", "Weltzeit aus Zeitzone", nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.chartState().observer.located && w.chartState().observer.trueTime; }},
        {"toggleHorizon", &F::toggleHorizon, "Einstellungen", "Horizont", nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.chartState().observer.located && w.chartState().observer.showHorizon; }},

        {"connectTelescope", &F::connectTelescope, "Teleskop", "Verbinden …", nullptr, nullptr, {}, CheckMark::None},
        {"disconnectTelescope", &F::disconnectTelescope, "Teleskop", "Trennen", nullptr, nullptr, {}, CheckMark::None},
        separator("Teleskop"),
        {"toggleFollowMount", &F::toggleFollowMount, "Teleskop", "Teleskop folgen", nullptr, nullptr, {}, CheckMark::Off, nullptr, [](const F& w) { return w.followsMount(); }},
        {"slewToFoundObject", &F::slewToFoundObject, "Teleskop", "Zum Suchergebnis schwenken", nullptr, nullptr, {}, CheckMark::None},
        {"slewToShownObject", &F::slewToShownObject, "Teleskop", "Zum gezeigten Objekt schwenken", nullptr, nullptr, {}, CheckMark::None},
        {"haltTelescope", &F::haltTelescope, "Teleskop", "Halt", nullptr, nullptr, keys({Qt::Key_Space}), CheckMark::None},

        {"showKeyList", &F::showKeyList, "Hilfe", "Tastenkürzel", nullptr, nullptr, {}, CheckMark::None},
        {"showAbout", &F::showAbout, "Hilfe", "Über Sternkarte", nullptr, nullptr, {}, CheckMark::None},

        // Toolbar only: the year animation beside the year field.
        {"toggleYearAnimation", &F::toggleYearAnimation, nullptr, nullptr, "yearAnimationButton", "Start und Stop der Jahresanimation", {}, CheckMark::None},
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
        row(keys.join(" / "), QString::fromUtf8(c.caption));
    }
    row("Mausrad", QString::fromUtf8("Ausschnitt verkleinern / vergrößern"));
    row("Ziehen mit der Maus", "Karte bewegen");
    row("Klick auf einen Stern, Planeten oder Nebel", "Informationen");
    row("Alt + unterstrichener Buchstabe", QString::fromUtf8("Menü öffnen"));
    row("Tab", QString::fromUtf8("zu den Knöpfen und Feldern"));
    return "<table cellspacing=\"2\">" + rows.join("") + "</table>";
}

void MainWindow::showKeyList()
{
    QMessageBox box(QMessageBox::NoIcon, "Tastenkürzel", KeyListText(), QMessageBox::Ok, this);
    box.setObjectName("KeyList");
    box.setTextFormat(Qt::RichText);
    box.exec();
}
