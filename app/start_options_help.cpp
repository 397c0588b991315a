// The help text of the start options (--help) and the layer keys of --show it lists.
#include "app/start_options.h"

#include "app/language.h"
#include "core/vocabulary.h"

const std::vector<std::pair<const char*, const char*>>& LayerKeys()
{
    static const std::vector<std::pair<const char*, const char*>> keys{
        {"sternnamen", QT_TRANSLATE_NOOP("StartOptions", "Sternnamen")},
        {"bezeichnungen", QT_TRANSLATE_NOOP("StartOptions", "griechische Buchstaben der Sterne")},
        {"linien", QT_TRANSLATE_NOOP("StartOptions", "Sternbildlinien")},
        {"grenzen", QT_TRANSLATE_NOOP("StartOptions", "Sternbildgrenzen")},
        {"namen", QT_TRANSLATE_NOOP("StartOptions", "Sternbildnamen lateinisch")},
        {"deutsch", QT_TRANSLATE_NOOP("StartOptions", "Sternbildnamen deutsch")},
        {"kuerzel", QT_TRANSLATE_NOOP("StartOptions", "Sternbildnamen abgekürzt")},
        {"netz", QT_TRANSLATE_NOOP("StartOptions", "Koordinatennetz")},
        {"ekliptik", QT_TRANSLATE_NOOP("StartOptions", "Ekliptik")},
        {"tierkreis", QT_TRANSLATE_NOOP("StartOptions", "Tierkreiszeichen")},
        {"fruehlingspunkt", QT_TRANSLATE_NOOP("StartOptions", "Frühlingspunkt")},
        {"milchstrasse", QT_TRANSLATE_NOOP("StartOptions", "Milchstraße")},
        {"ngc", QT_TRANSLATE_NOOP("StartOptions", "NGC- und IC-Objekte")},
        {"nebel", QT_TRANSLATE_NOOP("StartOptions", "Nebel und Haufen")},
        {"nebelnamen", QT_TRANSLATE_NOOP("StartOptions", "Nebel und Haufen mit Bezeichnung")},
        {"planeten", QT_TRANSLATE_NOOP("StartOptions", "Merkur bis Neptun")},
        {"sonne", BodyName(Body::Sun)},
        {"mond", BodyName(Body::Moon)},
        {"pluto", BodyName(Body::Pluto)},
        {"ceres", BodyName(Body::Ceres)},
        {"weiss", QT_TRANSLATE_NOOP("StartOptions", "alle Sterne weiß")},
        {"horizont", QT_TRANSLATE_NOOP("StartOptions", "Horizont, Himmelsrichtungen und Zenit (mit --ort)")},
    };
    return keys;
}

QString StartOptionsHelp()
{
    QString text = Said("StartOptions",
        "Aufruf: sternkarte [Optionen]\n"
        "\n"
        "Ohne --render öffnet sich das Fenster mit den angegebenen Startwerten.\n"
        "\n"
        "Optionen:\n"
        "  --render DATEI      Karte ohne Fenster in eine Datei schreiben (.png, .svg, .pdf)\n"
        "  --size BxH          Größe der Karte in Bildpunkten, je 16 bis 20000 (Vorgabe 986x694)\n"
        "  --scale S           PNG mit S Bildpunkten je Kartenpunkt, 0.25 bis 8 (Vorgabe 1); ein PNG\n"
        "                      hat höchstens 100 Millionen Bildpunkte, z. B. 10000x10000\n"
        "  --date JJJJ-MM-TT   Datum der Karte, Jahr 1 bis 9999 (Vorgabe heute)\n"
        "  --time HH:MM        Uhrzeit für Sonne, Mond und Planeten (Vorgabe jetzt)\n"
        "  --centre RA,DEC     Mitte der Karte: Rektaszension in Stunden, Deklination in Grad,\n"
        "                      als Dezimalzahlen mit Punkt, z. B. 5.5,-5; zenit: der Zenit (mit --ort)\n"
        "  --zoom Z            Vergrößerung, 0.5 bis 11.6375 (Vorgabe 1.25)\n"
        "  --mag M             schwächste gezeigte Größenklasse, ab 0 (Vorgabe 6)\n"
        "  --year J, --jahr J  alle Katalogörter auf das Jahr J präzessieren, -20000 bis 20000\n"
        "  --show LISTE        gezeigte Ebenen, durch Kommas getrennt (siehe unten)\n"
        "  --paper             papierfreundlich: weißer Himmel, schwarze Sterne und Linien\n"
        "  --caption           Beschriftung über der Karte: Datum, Uhrzeit, Mitte, Jahr der Örter\n"
        "  --fein              feine Darstellung: Sterne als glatte Scheiben nach ihrer Helligkeit\n"
        "  --vereinfacht       vereinfachte Bahnen: Sonne, Mond und Planeten nach den einfachen\n"
        "                      Modellen statt nach den genauen Örtern (Vorgabe)\n"
        "  --tief              schwache Sterne: Hipparcos- und Tycho-Sterne bis 10,5 mag\n"
        "  --ort B,L           Beobachtungsort: Breite und Länge in Grad, Nord und Ost positiv, z. B.\n"
        "                      52.52,13.40, oder ein Ort der Liste, z. B. Berlin; die Uhrzeit gilt\n"
        "                      dann als Zeit der Zeitzone des Ortes\n"
        "  --zone ZONE         Zeitzone des Ortes, z. B. Europe/Berlin (Vorgabe: die des Ortes der\n"
        "                      Liste, sonst die des Rechners)\n"
        "  --ephemeride NAMEN  ohne Fenster je Objekt eine Zeile mit Tabulatoren ausgeben: Stern,\n"
        "                      Körper, Nebel, Sternbild oder Koordinate RA,DEC (z. B. 5.5,-5), je\n"
        "                      Argument ein Objekt, Namen mit Leerzeichen in Anführungszeichen\n"
        "                      (\"M 31\"); mit --date, --time, --ort, --zone, --jahr, --vereinfacht.\n"
        "                      Spalten: object, ra_h und dec_deg (Ort der Karte), ra_date_h und\n"
        "                      dec_date_deg (scheinbarer Ort des Datums), alt_deg und az_deg (Höhe,\n"
        "                      Azimut von Nord über Ost; mit --ort), mag, distance_au (AE), rise,\n"
        "                      transit, set (heute Nacht, Zonenzeit HH:MM:SS; mit --ort), instant\n"
        "                      (ISO 8601); Stunden mit 6, Grad mit 5, mag mit 2, AE mit 8\n"
        "                      Nachkommastellen, - wo nichts bekannt ist. Status 1, wenn ein Name\n"
        "                      unbekannt ist (die übrigen Zeilen erscheinen)\n"
        "  --version           Versionsnummer ausgeben\n"
        "  --sprache de|en     Sprache der Texte: de Deutsch (Vorgabe), en Englisch; auch über die\n"
        "                      Umgebungsvariable STERNKARTE_SPRACHE\n"
        "  -h, --help          diese Hilfe\n"
        "\n"
        "Ebenen für --show:\n");
    for (const auto& [key, meaning] : LayerKeys())
        text += QString("  %1%2\n").arg(QString::fromUtf8(key).leftJustified(18), BodyNamed(meaning) ? QString::fromStdString(BodyShownName(*BodyNamed(meaning))) : Said("StartOptions", meaning));
    text += Said("StartOptions", "\nBeispiel: sternkarte --render karte.svg --show linien,grenzen,namen --date 2004-10-29 "
                                 "--time 21:00 --centre 5.5,0\n");
    text += Said("StartOptions", "          sternkarte --ephemeride Saturn Mond \"M 31\" --ort München --date 2026-12-17 "
                                 "--time 21:00\n");
    text += Said("StartOptions", "\nGemerkte Einstellungen (Datei → Einstellungen merken):\n"
                                 "  --ohne-einstellungen  mit den Anfangswerten beginnen, nichts lesen oder schreiben\n"
                                 "  --einstellungen     mit --render oder --ephemeride: von den gemerkten Einstellungen\n"
                                 "                      ausgehen (nur lesen)\n");
    return text;
}
