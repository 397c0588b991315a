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
    using F = TForm31;
    static const std::vector<Command> table{
        // name, handler, menu, caption, button, hint, shortcuts, check mark
        {"S20C", &F::S20C, "Datei", "Simulation", "S20", "Start und Stop der Animation", keys({Qt::Key_F2}), CheckMark::Off},
        {"S29C", &F::S29C, "Datei", "Zeitlauf umkehren", "S29", "Zeitlauf umkehren", {}, CheckMark::None},
        {"S22C", &F::S22C, "Datei", "Geschwindigkeit erhöhen", "Rx1Up", "Geschwindigkeit ändern", {}, CheckMark::None},
        {"S21C", &F::S21C, "Datei", "Geschwindigkeit verringern", "Rx1Down", "Geschwindigkeit ändern", {}, CheckMark::None},
        separator("Datei"),
        {"S1C", &F::S1C, "Datei", "Beenden", nullptr, nullptr, keys({Qt::Key_Escape}), CheckMark::None},

        {"SaveC", &F::SaveC, "Sternkarte", "Speichern", "S19", "Abbildung speichern", keys({Qt::CTRL | Qt::Key_S}), CheckMark::None},
        {"CopyC", &F::CopyC, "Sternkarte", "Kopieren", "S18", "Abbildung kopieren", keys({Qt::CTRL | Qt::Key_C}), CheckMark::None},
        {"PrintC", &F::PrintC, "Sternkarte", "Drucken", "S3", "Abbildung drucken", keys({Qt::CTRL | Qt::Key_P}), CheckMark::None},
        separator("Sternkarte"),
        {"S16C", &F::S16C, "Sternkarte", "Ausschnitt verkleinern", "S16", "Ausschnitt verkleinern", keys({Qt::Key_Plus, Qt::KeypadModifier | Qt::Key_Plus}), CheckMark::None},
        {"S17C", &F::S17C, "Sternkarte", "Ausschnitt vergrößern", "S17", "Ausschnitt vergrößern", keys({Qt::Key_Minus, Qt::KeypadModifier | Qt::Key_Minus}), CheckMark::None},
        {"S23C", &F::S23C, "Sternkarte", "nach links", "S23", "Karte nach links bewegen", keys({Qt::Key_Left}), CheckMark::None},
        {"S24C", &F::S24C, "Sternkarte", "nach rechts", "S24", "Karte nach rechts bewegen", keys({Qt::Key_Right}), CheckMark::None},
        {"S26C", &F::S26C, "Sternkarte", "nach unten", "S26", "Karte nach unten bewegen", keys({Qt::Key_Down}), CheckMark::None},
        {"S27C", &F::S27C, "Sternkarte", "nach oben", "S27", "Karte nach oben bewegen", keys({Qt::Key_Up}), CheckMark::None},
        separator("Sternkarte"),
        {"StartViewC", &F::StartViewC, "Sternkarte", "Startansicht", nullptr, nullptr, keys({Qt::Key_Home}), CheckMark::None},
        {"ZenithC", &F::ZenithC, "Sternkarte", "Zenit in die Mitte", nullptr, nullptr, keys({Qt::Key_Z}), CheckMark::None},
        {"FollowZenithC", &F::FollowZenithC, "Sternkarte", "Zenit folgen", nullptr, nullptr, {}, CheckMark::Off},

        {"S4C", &F::S4C, "Einstellungen", "Planetenliste", "S11", nullptr, {}, CheckMark::Off},
        {"S31C", &F::S31C, "Einstellungen", "Planeten", "S31", "Planeten", {}, CheckMark::Off},
        {"S15C", &F::S15C, "Einstellungen", "Ekliptik", "S15", "Ekliptik", {}, CheckMark::Off},
        separator("Einstellungen"),
        {"S6C", &F::S6C, "Einstellungen", "farbige Sterne", nullptr, nullptr, {}, CheckMark::On},
        {"S7C", &F::S7C, "Einstellungen", "Sternnamen", "S7", "Sternnamen", {}, CheckMark::Off},
        {"S12C", &F::S12C, "Einstellungen", "Sternbezeichnung", nullptr, nullptr, {}, CheckMark::Off},
        {"M35Click", &F::M35Click, "Einstellungen", "Sterninformationen anzeigen", nullptr, nullptr, {}, CheckMark::On},
        separator("Einstellungen"),
        {"S25C", &F::S25C, "Einstellungen", "Sternbildnamen", "S25", "Sternbildnamen", {}, CheckMark::Off},
        {"S5C", &F::S5C, "Einstellungen", "Sternbildlinien", "S5", "Sternbildlinien", {}, CheckMark::Off},
        {"S14C", &F::S14C, "Einstellungen", "Sternbildgrenzen", "S14", "Sternbildgrenzen", {}, CheckMark::Off},
        {"M7Click", &F::M7Click, "Einstellungen", "Frühlingspunkt", nullptr, nullptr, {}, CheckMark::Off},
        {"M38Click", &F::M38Click, "Einstellungen", "Tierkreiszeichen", nullptr, nullptr, {}, CheckMark::Off},
        {"S13C", &F::S13C, "Einstellungen", "Koordinatennetz", "S13", "Koordinatennetz", {}, CheckMark::Off},
        separator("Einstellungen"),
        {"S8C", &F::S8C, "Einstellungen", "schwächere Sterne", nullptr, nullptr, keys({Qt::Key_PageUp}), CheckMark::None},
        {"S9C", &F::S9C, "Einstellungen", "hellere Sterne", nullptr, nullptr, keys({Qt::Key_PageDown}), CheckMark::None},
        {"S10C", &F::S10C, "Einstellungen", "Sterne größer zeichnen", nullptr, nullptr, {}, CheckMark::None},
        {"S11C", &F::S11C, "Einstellungen", "Sterne kleiner zeichnen", nullptr, nullptr, {}, CheckMark::None},
        separator("Einstellungen"),
        {"FollowPointerC", &F::FollowPointerC, "Einstellungen", "Karte folgt dem Zeiger", nullptr, nullptr, {}, CheckMark::Off},
        {"NightModeC", &F::NightModeC, "Einstellungen", "Nachtmodus", nullptr, nullptr, {}, CheckMark::Off},
        separator("Einstellungen"),
        {"ObserverC", &F::ObserverC, "Einstellungen", "Beobachtungsort …", nullptr, nullptr, {}, CheckMark::None},
        {"TrueTimeC", &F::TrueTimeC, "Einstellungen", "Weltzeit aus Zeitzone", nullptr, nullptr, {}, CheckMark::Off},
        {"HorizonC", &F::HorizonC, "Einstellungen", "Horizont", nullptr, nullptr, {}, CheckMark::Off},

        {"KeyListC", &F::KeyListC, "Hilfe", "Tastenkürzel", nullptr, nullptr, {}, CheckMark::None},
        {"AboutC", &F::AboutC, "Hilfe", "Über Sternkarte", nullptr, nullptr, {}, CheckMark::None},

        // Toolbar only: the year animation beside the year field.
        {"S4Click", &F::S4Click, nullptr, nullptr, "S4", "Start und Stop der Animation", {}, CheckMark::None},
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
