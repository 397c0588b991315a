#include "app/start_options.h"

#include "app/date_field.h"
#include "app/language.h"
#include "astro/angle_constants.h"
#include "core/places.h"
#include "core/typed_date.h"
#include "core/vocabulary.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace {
struct Options {
    QCommandLineOption help{{"h", "help"}, ""};
    QCommandLineOption version{"version", ""};
    QCommandLineOption render{"render", "", "DATEI"};
    QCommandLineOption size{"size", "", "BxH"};
    QCommandLineOption scale{"scale", "", "S"};
    QCommandLineOption date{"date", "", "JJJJ-MM-TT"};
    QCommandLineOption time{"time", "", "HH:MM"};
    QCommandLineOption centre{"centre", "", "RA,DEC"};
    QCommandLineOption zoom{"zoom", "", "Z"};
    QCommandLineOption mag{"mag", "", "M"};
    QCommandLineOption year{{"year", "jahr"}, "", "J"};
    QCommandLineOption show{"show", "", "LISTE"};
    QCommandLineOption paper{"paper", ""};
    QCommandLineOption caption{"caption", ""};
    QCommandLineOption fine{"fein", ""};
    QCommandLineOption precise{"genau", ""};
    QCommandLineOption simpleOrbits{"vereinfacht", ""};
    QCommandLineOption deep{"tief", ""};
    QCommandLineOption place{"ort", "", "B,L"};
    QCommandLineOption zone{"zone", "", "ZONE"};
    QCommandLineOption language{"sprache", "", "de|en"};
    QCommandLineOption ephemeris{"ephemeride", ""};
    // Settings kept between runs (app/settings_store).
    QCommandLineOption withoutSettings{"ohne-einstellungen", ""};
    QCommandLineOption withSettings{"einstellungen", ""};
};

// A finite decimal number with a point, whatever the locale; false for anything else.
bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

// A number from low to high.
bool readNumberIn(const QString& text, double low, double high, double& value)
{
    return readNumber(text, value) && value >= low && value <= high;
}

// Two numbers separated by a comma, each within its range.
bool readNumberPair(const QString& text, double lowA, double highA, double& a, double lowB, double highB, double& b)
{
    const QStringList parts = text.split(',');
    return parts.size() == 2 && readNumberIn(parts[0], lowA, highA, a) && readNumberIn(parts[1], lowB, highB, b);
}

QString rangeError(const QString& option, const QString& value, const char* wanted)
{
    return QString("--%1 %2: %3").arg(option, value, Said("StartOptions", wanted));
}
} // namespace

QString GermanParserError(const QString& errorText)
{
    // QCommandLineParser's reasons, one pattern each (Qt 6); the option they name is kept.
    static const QRegularExpression unknown("^Unknown options?:? '?(.*?)'?\\.?$");
    static const QRegularExpression missing("^Missing value after '(.*)'\\.?$");
    static const QRegularExpression unexpected("^Unexpected value after '(.*)'\\.?$");
    QRegularExpressionMatch m;
    if ((m = unknown.match(errorText)).hasMatch())
        return Said("StartOptions", "Unbekannte Option: %1").arg(m.captured(1));
    if ((m = missing.match(errorText)).hasMatch())
        return Said("StartOptions", "Nach %1 fehlt der Wert.").arg(m.captured(1));
    if ((m = unexpected.match(errorText)).hasMatch())
        return Said("StartOptions", "%1 nimmt keinen Wert an.").arg(m.captured(1));
    return Said("StartOptions", "Die Argumente sind nicht lesbar.");
}

bool ReadArguments(int argc, const char* const* argv, QStringList& arguments, QString& message)
{
    arguments.clear();
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString text = QString::fromLocal8Bit(bytes);
        // Bytes that are no text in the locale's encoding would come back as other bytes: a file
        // name among them would name another file.
        if (text.toLocal8Bit() != bytes) {
            message = Said("StartOptions", "Das Argument „%1“ enthält Bytes, die in der Zeichenkodierung der Umgebung "
                                           "kein Text sind; eine Datei dieses Namens kann nicht geschrieben werden.")
                          .arg(text);
            return false;
        }
        arguments << text;
    }
    return true;
}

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
        "  --vereinfacht       Sonne, Mond und Planeten nach den einfachen Bahnmodellen\n"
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

StartCommand ParseStartOptions(const QStringList& arguments, StartOptions& options, QString& message)
{
    Options o;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({o.help, o.version, o.render, o.size, o.scale, o.date, o.time, o.centre, o.zoom, o.mag, o.year,
                       o.show, o.paper, o.caption, o.fine, o.precise, o.simpleOrbits, o.deep, o.place, o.zone, o.language,
                       o.ephemeris});
    parser.addOptions({o.withoutSettings, o.withSettings});
    if (!parser.parse(arguments)) {
        message = GermanParserError(parser.errorText());
        // The parser names an unknown option without its dashes: name it as it was typed.
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().first();
            for (const QString& argument : arguments.mid(1)) {
                const QString typed = argument.section('=', 0, 0);
                if (typed.startsWith('-') && QStringView(typed).mid(typed.startsWith("--") ? 2 : 1) == name) {
                    message = Said("StartOptions", "Unbekannte Option: %1").arg(typed);
                    break;
                }
            }
        }
        return StartCommand::Error;
    }
    if (parser.isSet(o.help))
        return StartCommand::Help;
    if (parser.isSet(o.version))
        return StartCommand::Version;
    if (parser.isSet(o.ephemeris)) {
        if (parser.isSet(o.render)) {
            message = Said("StartOptions", "--ephemeride und --render schließen einander aus.");
            return StartCommand::Error;
        }
        if (parser.positionalArguments().isEmpty()) {
            message = Said("StartOptions", "--ephemeride: es fehlt der Name eines Objekts, z. B. sternkarte --ephemeride Saturn \"M 31\".");
            return StartCommand::Error;
        }
    } else if (!parser.positionalArguments().isEmpty()) {
        message = Said("StartOptions", "Unerwartetes Argument: %1").arg(parser.positionalArguments().first());
        return StartCommand::Error;
    }
    for (const QCommandLineOption* option : {&o.render, &o.size, &o.scale, &o.date, &o.time, &o.centre, &o.zoom,
                                             &o.mag, &o.year, &o.show, &o.place, &o.zone, &o.language}) {
        if (parser.values(*option).size() > 1) {
            message = Said("StartOptions", "--%1 ist mehrfach angegeben.").arg(option->names().first());
            return StartCommand::Error;
        }
    }

    StartOptions read;
    read.renderFile = parser.value(o.render);
    if (parser.isSet(o.render) && read.renderFile.isEmpty()) {
        message = Said("StartOptions", "--render: der Dateiname fehlt.");
        return StartCommand::Error;
    }
    if (parser.isSet(o.size)) {
        static const QRegularExpression form("^\\s*(\\d{1,5})\\s*[xX×]\\s*(\\d{1,5})\\s*$");
        const QRegularExpressionMatch m = form.match(parser.value(o.size));
        const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
        const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (w < 16 || h < 16 || w > 20000 || h > 20000) {
            message = rangeError("size", parser.value(o.size), QT_TRANSLATE_NOOP("StartOptions", "Breite x Höhe, je 16 bis 20000 Bildpunkte, z. B. 986x694"));
            return StartCommand::Error;
        }
        read.width = w;
        read.height = h;
    }
    if (parser.isSet(o.scale)) {
        double s = 0;
        if (!readNumberIn(parser.value(o.scale), 0.25, 8, s)) {
            message = rangeError("scale", parser.value(o.scale), QT_TRANSLATE_NOOP("StartOptions", "eine Zahl von 0.25 bis 8"));
            return StartCommand::Error;
        }
        read.scale = s;
    }
    if (parser.isSet(o.date)) {
        // The program's calendar: Julian up to 4 October 1582, Gregorian from the 15th.
        CalendarDate d;
        if (!ReadIsoDate(parser.value(o.date).toStdString(), d)) {
            message = rangeError("date", parser.value(o.date),
                                 QT_TRANSLATE_NOOP("StartOptions", "ein Datum JJJJ-MM-TT der Jahre 1 bis 9999 (bis 4. Oktober 1582 julianisch, "
                                 "ab 15. Oktober 1582 gregorianisch)"));
            return StartCommand::Error;
        }
        read.date = DayOfCalendarDate(d);
    }
    if (parser.isSet(o.time)) {
        const QTime t = QTime::fromString(parser.value(o.time).trimmed(), "H:mm");
        if (!t.isValid()) {
            message = rangeError("time", parser.value(o.time), QT_TRANSLATE_NOOP("StartOptions", "eine Uhrzeit HH:MM von 00:00 bis 23:59"));
            return StartCommand::Error;
        }
        read.time = t;
    }
    if (parser.isSet(o.place)) {
        const QString value = parser.value(o.place).trimmed();
        double lat = 0, lon = 0;
        const int placeIndex = PlaceIndexByName(value.toStdString());
        if (placeIndex >= 0) {
            read.observer = PlaceLocation(placeIndex);
        } else if (readNumberPair(value, -90, 90, lat, -180, 180, lon)) {
            ObserverSettings location;
            location.located = true;
            location.latitude = lat;
            location.longitude = lon;
            read.observer = location;
        } else {
            message = rangeError("ort", parser.value(o.place),
                                 QT_TRANSLATE_NOOP("StartOptions", "Breite (-90 bis 90) und Länge (-180 bis 180, Ost positiv) in Grad, z. B. "
                                 "52.52,13.40, oder ein Ort der Liste, z. B. Berlin"));
            return StartCommand::Error;
        }
    }
    if (parser.isSet(o.zone)) {
        const QByteArray id = parser.value(o.zone).trimmed().toLatin1();
        if (!read.observer) {
            message = Said("StartOptions", "--zone gilt nur zusammen mit --ort.");
            return StartCommand::Error;
        }
        // Every id the zone database resolves, its aliases (Etc/UTC, US/Eastern, Asia/Calcutta)
        // included; the list of available ids names only the canonical ones.
        if (id.isEmpty() || !QTimeZone(id).isValid()) {
            message = rangeError("zone", parser.value(o.zone), QT_TRANSLATE_NOOP("StartOptions", "eine Zeitzone wie Europe/Berlin"));
            return StartCommand::Error;
        }
        read.observer->zoneId = id.toStdString();
    }
    if (parser.isSet(o.centre) && parser.value(o.centre).trimmed().compare("zenit", Qt::CaseInsensitive) == 0) {
        if (!read.observer) {
            message = Said("StartOptions", "--centre zenit braucht einen Beobachtungsort (--ort).");
            return StartCommand::Error;
        }
        read.centreOnZenith = true;
    } else if (parser.isSet(o.centre)) {
        double ra = 0, dec = 0;
        if (!readNumberPair(parser.value(o.centre), 0, 24, ra, -90, 90, dec)) {
            message = rangeError("centre", parser.value(o.centre),
                                 QT_TRANSLATE_NOOP("StartOptions", "Rektaszension in Stunden (0 bis 24) und Deklination in Grad (-90 bis 90), z. B. 5.5,-5"));
            return StartCommand::Error;
        }
        read.centreRaHours = ra;
        read.centreDecDegrees = dec;
    }
    if (parser.isSet(o.zoom)) {
        double z = 0;
        if (!readNumberIn(parser.value(o.zoom), 0.5, 11.6375, z)) {
            message = rangeError("zoom", parser.value(o.zoom), QT_TRANSLATE_NOOP("StartOptions", "eine Zahl von 0.5 bis 11.6375"));
            return StartCommand::Error;
        }
        read.zoom = z;
    }
    if (parser.isSet(o.mag)) {
        double m = 0;
        if (!readNumberIn(parser.value(o.mag), 0, 30, m)) {
            message = rangeError("mag", parser.value(o.mag), QT_TRANSLATE_NOOP("StartOptions", "eine Größenklasse von 0 bis 30"));
            return StartCommand::Error;
        }
        read.magLimit = m;
    }
    if (parser.isSet(o.year)) {
        bool ok = false;
        const int y = parser.value(o.year).trimmed().toInt(&ok);
        if (!ok || y < -20000 || y > 20000) {
            message = rangeError("year", parser.value(o.year), QT_TRANSLATE_NOOP("StartOptions", "ein ganzes Jahr von -20000 bis 20000"));
            return StartCommand::Error;
        }
        read.year = y;
    }
    if (parser.isSet(o.show)) {
        QStringList keys;
        for (const QString& part : parser.value(o.show).split(',', Qt::SkipEmptyParts)) {
            const QString key = part.trimmed().toLower();
            if (key.isEmpty())
                continue;
            const bool known = std::any_of(LayerKeys().begin(), LayerKeys().end(),
                                           [&](const auto& k) { return key == QLatin1String(k.first); });
            if (!known) {
                message = Said("StartOptions", "--show: unbekannte Ebene „%1“; möglich sind: %2").arg(part.trimmed(), [] {
                    QStringList all;
                    for (const auto& k : LayerKeys())
                        all << k.first;
                    return all.join(", ");
                }());
                return StartCommand::Error;
            }
            if (key == "horizont" && !read.observer) {
                message = Said("StartOptions", "--show horizont braucht einen Beobachtungsort (--ort).");
                return StartCommand::Error;
            }
            keys << key;
        }
        if (keys.isEmpty()) { // "" or ",,,": no layer named, which is a slip, not "show nothing"
            message = Said("StartOptions", "--show: keine Ebene angegeben; möglich sind: %1").arg([] {
                QStringList all;
                for (const auto& k : LayerKeys())
                    all << k.first;
                return all.join(", ");
            }());
            return StartCommand::Error;
        }
        read.show = keys;
    }
    read.paper = parser.isSet(o.paper);
    read.caption = parser.isSet(o.caption);
    read.fine = parser.isSet(o.fine);
    read.precise = parser.isSet(o.precise);
    read.simpleOrbits = parser.isSet(o.simpleOrbits);
    read.deep = parser.isSet(o.deep);
    read.ephemeris = parser.isSet(o.ephemeris);
    if (read.ephemeris)
        read.ephemerisNames = parser.positionalArguments();
    read.withoutSettings = parser.isSet(o.withoutSettings);
    read.withSettings = parser.isSet(o.withSettings);
    options = read;
    return StartCommand::Run;
}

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
