#pragma once
// What is left of German in a text shown in English: the umlauts and ß, German words from a
// list of those the program uses (and German compound names of nebulae, clusters, galaxies and
// clouds), and the German decimal comma. The command line's own words (the option names such as --ort,
// the --show keys such as "sternnamen", and "zenit" as the value of --centre) are the program's
// interface in every language and are taken out first.
#include "app/start_options.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QStringList GermanLeftIn(QString text)
{
    text.remove('&');
    // What the user typed, echoed after its option before the colon ("--centre 25,0:").
    static const QRegularExpression echoed("--?[a-z][a-z-]*\\s+\\S+:");
    text.replace(echoed, " ");
    static const QRegularExpression option("(^|[\\s(,])--?[a-z][a-z-]*");
    text.replace(option, " ");
    for (const auto& [key, meaning] : LayerKeys())
        text.replace(QRegularExpression(QString("\\b%1\\b").arg(key)), " ");
    text.replace(QRegularExpression("\\bzenit\\b"), " ");
    static const QRegularExpression umlaut("[äöüÄÖÜß]");
    static const QRegularExpression words(
        "\\b(der|die|das|den|dem|und|nicht|ein|eine|einen|ist|mit|von|für|oder|bis|zu|auf|im|nach|vor|"
        "Stern|Sterne|Karte|Datum|Uhrzeit|Uhr|Sonne|Mond|Ort|Heute|Nacht|Datei|Hilfe|Einstellungen|"
        "Beenden|Speichern|Drucken|Kopieren|Suchen|Objekte|Zeit|Bitte|Breite|Zeitzone|Aufgang|"
        "Untergang|Entfernung|Sternbild|Nebel|Haufen|Merkur|Neptun|Erde|Beobachtungsort|Jahr|Jetzt|"
        "Mitte|Zeiger|Zenit|Wega|Arktur|Kapella|Prokyon|Atair|Kastor|Polarstern|Beteigeuze|My|Ny|"
        "Omikron|Ypsilon|Art|Widder|Stier|Krebs|Jungfrau|Waage|Skorpion|Fische|Minute|Minuten|"
        "Stunden|Tag|Tage|Woche|Wochen|Monat|Monate|unbekannt|Gelesen|Abbrechen|Zentrieren|Planeten|"
        "Ekliptik|Horizont|Nachtmodus|dunkel|Aufg|Kulm|Unterg|Kein|AE|KMW|GMW|Vorgabe|Optionen|"
        "Aufruf|Beispiel|Ebenen|Bildpunkte|Bildpunkten|erwartet|fehlt|Gegensonne|Himmelsnordpol|"
        "beleuchtet|Durchmesser|Phasenwinkel|Kulmination|ja|SB|Lj|Objekt|Welches|Schwenken|Zeige|Taste|"
        "\\w+(nebel|haufen|galaxie|wolke))\\b");
    // A decimal comma between digits ("6,0 mag", "Zoom 0,80"); not a pair of numbers written with
    // points ("52.52,13.40", "5.5,0").
    static const QRegularExpression decimalComma("(?<![\\d.])\\d+,\\d+(?![\\d.])");
    QStringList found;
    for (auto it = umlaut.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    for (auto it = words.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    for (auto it = decimalComma.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return found;
}
