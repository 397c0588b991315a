#include "app/start_options.h"

#include "app/date_field.h"
#include "app/language.h"
#include "astro/angle_constants.h"
#include "core/chart_commands.h"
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

namespace {
// A number option: read as a decimal with a point (or a whole number), checked against its range,
// put into the options; `wanted` is what the message says is wanted.
struct NumberOption {
    QCommandLineOption Options::*option;
    double low, high;
    bool whole;
    const char* wanted;
    void (*store)(StartOptions& read, double value);
};

const NumberOption kNumberOptions[] = {
    {&Options::scale, 0.25, 8, false, QT_TRANSLATE_NOOP("StartOptions", "eine Zahl von 0.25 bis 8"),
     [](StartOptions& read, double value) { read.scale = value; }},
    {&Options::zoom, kZoomMin, kZoomMax, false, QT_TRANSLATE_NOOP("StartOptions", "eine Zahl von 0.5 bis 11.6375"),
     [](StartOptions& read, double value) { read.zoom = value; }},
    {&Options::mag, 0, 30, false, QT_TRANSLATE_NOOP("StartOptions", "eine Größenklasse von 0 bis 30"),
     [](StartOptions& read, double value) { read.magLimit = value; }},
    {&Options::year, -20000, 20000, true, QT_TRANSLATE_NOOP("StartOptions", "ein ganzes Jahr von -20000 bis 20000"),
     [](StartOptions& read, double value) { read.year = static_cast<int>(value); }},
};

// The layer keys of --show, for the messages.
QString AllLayerKeys()
{
    QStringList all;
    for (const auto& k : LayerKeys())
        all << k.first;
    return all.join(", ");
}

// Each option with a value read by a function of its own: empty when the value is good (and
// put into `read`), else the message. The options are read in this order, so one read later
// may rely on one read before (--zone, --centre zenit and --show horizont on --ort).
using ValueReader = QString (*)(const QString& value, StartOptions& read);

QString ReadSize(const QString& value, StartOptions& read)
{
    static const QRegularExpression form("^\\s*(\\d{1,5})\\s*[xX×]\\s*(\\d{1,5})\\s*$");
    const QRegularExpressionMatch m = form.match(value);
    const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (w < 16 || h < 16 || w > 20000 || h > 20000)
        return rangeError("size", value, QT_TRANSLATE_NOOP("StartOptions", "Breite x Höhe, je 16 bis 20000 Bildpunkte, z. B. 986x694"));
    read.width = w;
    read.height = h;
    return {};
}

QString ReadDate(const QString& value, StartOptions& read)
{
    // The program's calendar: Julian up to 4 October 1582, Gregorian from the 15th.
    CalendarDate d;
    if (!ReadIsoDate(value.toStdString(), d))
        return rangeError("date", value,
                          QT_TRANSLATE_NOOP("StartOptions", "ein Datum JJJJ-MM-TT der Jahre 1 bis 9999 (bis 4. Oktober 1582 julianisch, "
                          "ab 15. Oktober 1582 gregorianisch)"));
    read.date = DayOfCalendarDate(d);
    return {};
}

QString ReadTime(const QString& value, StartOptions& read)
{
    const QTime t = QTime::fromString(value.trimmed(), "H:mm");
    if (!t.isValid())
        return rangeError("time", value, QT_TRANSLATE_NOOP("StartOptions", "eine Uhrzeit HH:MM von 00:00 bis 23:59"));
    read.time = t;
    return {};
}

QString ReadPlace(const QString& typed, StartOptions& read)
{
    const QString value = typed.trimmed();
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
        return rangeError("ort", typed,
                          QT_TRANSLATE_NOOP("StartOptions", "Breite (-90 bis 90) und Länge (-180 bis 180, Ost positiv) in Grad, z. B. "
                          "52.52,13.40, oder ein Ort der Liste, z. B. Berlin"));
    }
    return {};
}

QString ReadZone(const QString& value, StartOptions& read)
{
    const QByteArray id = value.trimmed().toLatin1();
    if (!read.observer)
        return Said("StartOptions", "--zone gilt nur zusammen mit --ort.");
    // Every id the zone database resolves, its aliases (Etc/UTC, US/Eastern, Asia/Calcutta)
    // included; the list of available ids names only the canonical ones.
    if (id.isEmpty() || !QTimeZone(id).isValid())
        return rangeError("zone", value, QT_TRANSLATE_NOOP("StartOptions", "eine Zeitzone wie Europe/Berlin"));
    read.observer->zoneId = id.toStdString();
    return {};
}

QString ReadCentre(const QString& value, StartOptions& read)
{
    if (value.trimmed().compare("zenit", Qt::CaseInsensitive) == 0) {
        if (!read.observer)
            return Said("StartOptions", "--centre zenit braucht einen Beobachtungsort (--ort).");
        read.centreOnZenith = true;
        return {};
    }
    double ra = 0, dec = 0;
    if (!readNumberPair(value, 0, 24, ra, -90, 90, dec))
        return rangeError("centre", value,
                          QT_TRANSLATE_NOOP("StartOptions", "Rektaszension in Stunden (0 bis 24) und Deklination in Grad (-90 bis 90), z. B. 5.5,-5"));
    read.centreRaHours = ra;
    read.centreDecDegrees = dec;
    return {};
}

QString ReadNumberOption(const NumberOption& number, const QCommandLineOption& option, const QString& value,
                         StartOptions& read)
{
    double v = 0;
    bool ok = false;
    if (number.whole) {
        const int whole = value.trimmed().toInt(&ok);
        v = whole;
        ok = ok && v >= number.low && v <= number.high;
    } else {
        ok = readNumberIn(value, number.low, number.high, v);
    }
    if (!ok)
        return rangeError(option.names().first(), value, number.wanted);
    number.store(read, v);
    return {};
}

QString ReadShow(const QString& value, StartOptions& read)
{
    QStringList keys;
    for (const QString& part : value.split(',', Qt::SkipEmptyParts)) {
        const QString key = part.trimmed().toLower();
        if (key.isEmpty())
            continue;
        const bool known = std::any_of(LayerKeys().begin(), LayerKeys().end(),
                                       [&](const auto& k) { return key == QLatin1String(k.first); });
        if (!known)
            return Said("StartOptions", "--show: unbekannte Ebene „%1“; möglich sind: %2").arg(part.trimmed(), AllLayerKeys());
        if (key == "horizont" && !read.observer)
            return Said("StartOptions", "--show horizont braucht einen Beobachtungsort (--ort).");
        keys << key;
    }
    if (keys.isEmpty()) // "" or ",,,": no layer named, which is a slip, not "show nothing"
        return Said("StartOptions", "--show: keine Ebene angegeben; möglich sind: %1").arg(AllLayerKeys());
    read.show = keys;
    return {};
}

// The parser's own refusal, in the program's words; an unknown option named as it was typed.
QString ParserRefusal(const QCommandLineParser& parser, const QStringList& arguments)
{
    // The parser names an unknown option without its dashes: name it as it was typed.
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        for (const QString& argument : arguments.mid(1)) {
            const QString typed = argument.section('=', 0, 0);
            if (typed.startsWith('-') && QStringView(typed).mid(typed.startsWith("--") ? 2 : 1) == name)
                return Said("StartOptions", "Unbekannte Option: %1").arg(typed);
        }
    }
    return GermanParserError(parser.errorText());
}

// What stands on the command line besides the options: the names of --ephemeride, else nothing.
QString ArgumentsProblem(const QCommandLineParser& parser, const Options& o)
{
    if (parser.isSet(o.ephemeris)) {
        if (parser.isSet(o.render))
            return Said("StartOptions", "--ephemeride und --render schließen einander aus.");
        if (parser.positionalArguments().isEmpty())
            return Said("StartOptions", "--ephemeride: es fehlt der Name eines Objekts, z. B. sternkarte --ephemeride Saturn \"M 31\".");
    } else if (!parser.positionalArguments().isEmpty()) {
        return Said("StartOptions", "Unerwartetes Argument: %1").arg(parser.positionalArguments().first());
    }
    for (const QCommandLineOption* option : {&o.render, &o.size, &o.scale, &o.date, &o.time, &o.centre, &o.zoom,
                                             &o.mag, &o.year, &o.show, &o.place, &o.zone, &o.language}) {
        if (parser.values(*option).size() > 1)
            return Said("StartOptions", "--%1 ist mehrfach angegeben.").arg(option->names().first());
    }
    return {};
}

// The options with a value, in the order they are read; a number option (no reader) is read by
// its row of kNumberOptions.
struct ValueOption {
    QCommandLineOption Options::*option;
    ValueReader reader;
};

const ValueOption kValueOptions[] = {
    {&Options::size, ReadSize},     {&Options::scale, nullptr}, {&Options::date, ReadDate},
    {&Options::time, ReadTime},     {&Options::place, ReadPlace}, {&Options::zone, ReadZone},
    {&Options::centre, ReadCentre}, {&Options::zoom, nullptr},  {&Options::mag, nullptr},
    {&Options::year, nullptr},      {&Options::show, ReadShow},
};

QString ReadValueOption(const ValueOption& row, const QCommandLineOption& option, const QString& value, StartOptions& read)
{
    if (row.reader != nullptr)
        return row.reader(value, read);
    for (const NumberOption& number : kNumberOptions)
        if (number.option == row.option)
            return ReadNumberOption(number, option, value, read);
    return {};
}
} // namespace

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
        message = ParserRefusal(parser, arguments);
        return StartCommand::Error;
    }
    if (parser.isSet(o.help))
        return StartCommand::Help;
    if (parser.isSet(o.version))
        return StartCommand::Version;
    if (message = ArgumentsProblem(parser, o); !message.isEmpty())
        return StartCommand::Error;

    StartOptions read;
    read.renderFile = parser.value(o.render);
    if (parser.isSet(o.render) && read.renderFile.isEmpty()) {
        message = Said("StartOptions", "--render: der Dateiname fehlt.");
        return StartCommand::Error;
    }
    for (const ValueOption& row : kValueOptions) {
        const QCommandLineOption& option = o.*row.option;
        if (!parser.isSet(option))
            continue;
        if (message = ReadValueOption(row, option, parser.value(option), read); !message.isEmpty())
            return StartCommand::Error;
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
