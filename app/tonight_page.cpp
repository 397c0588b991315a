#include "app/tonight_page.h"

#include "app/date_field.h"
#include "core/vocabulary.h"

#include <QCoreApplication>
#include <cmath>

namespace {
// The context of this file's texts in the translation.
struct TonightPage {
    Q_DECLARE_TR_FUNCTIONS(TonightPage)
};

QString row(const QString& label, const QString& value)
{
    return QString("<tr><td>%1</td><td align=\"right\">&nbsp;%2</td></tr>").arg(label, value);
}

// The day in the program's calendar, "T.M." and "T.M.JJJJ".
QString dayAndMonth(QDate day)
{
    const CalendarDate d = CalendarDateOfDay(day);
    return QString("%1.%2.").arg(d.day).arg(d.month);
}

QString fullDate(QDate day)
{
    const CalendarDate d = CalendarDateOfDay(day);
    return QString("%1.%2.%3").arg(d.day).arg(d.month).arg(d.year, 4, 10, QChar('0'));
}
} // namespace

QString ZoneTimeText(const std::optional<double>& jd, const QTimeZone& zone)
{
    if (!jd)
        return QString::fromUtf8("—");
    return ZoneDateTime(*jd + 30.0 / 86400.0, zone).toString("HH:mm");
}

QString TonightPageText(const ObserverSettings& observer, QDate day)
{
    const NightEvents night = NightAt(LocalNoonJulianDate(day, ZoneOf(observer)), observer.latitude, observer.longitude);
    return TonightPageText(night, observer, day);
}

QString TonightPageText(const NightEvents& night, const ObserverSettings& observer, QDate day)
{
    const QTimeZone zone = ZoneOf(observer);
    auto time = [&zone](const std::optional<double>& jd) { return ZoneTimeText(jd, zone); };
    // An event of the night, or else the one just past its end with its date: "07:45 (18.12.)".
    auto timeOrAfter = [&](const std::optional<double>& inNight, const std::optional<double>& after) {
        if (inNight || !after)
            return time(inNight);
        return QString("%1 (%2)").arg(time(after), dayAndMonth(ZoneDateTime(*after + 30.0 / 86400.0, zone).date()));
    };

    const QString place = QString::fromStdString(LocationLabel(observer));
    QString text = TonightPage::tr("<p><b>%1</b><br>Nacht vom %2 zum %3<br>Zeiten in %4</p>")
                       .arg(place.toHtmlEscaped(), dayAndMonth(day), fullDate(day.addDays(1)),
                            QString::fromLatin1(zone.id()));

    text += TonightPage::tr("<p><b>Sonne</b><table width=\"100%\" cellspacing=\"0\">");
    if (night.sun.alwaysUp)
        text += TonightPage::tr("<tr><td colspan=\"2\">Die Sonne geht nicht unter.</td></tr>");
    else if (night.sun.alwaysDown)
        text += TonightPage::tr("<tr><td colspan=\"2\">Die Sonne geht nicht auf.</td></tr>");
    const QString indent = "&nbsp;&nbsp;&nbsp;";
    text += row(TonightPage::tr("Untergang"), timeOrAfter(night.sunset, night.sun.setAfter));
    text += TonightPage::tr("<tr><td colspan=\"2\">Ende der Dämmerung:</td></tr>");
    text += row(indent + TonightPage::tr("bürgerlich (−6°)"), time(night.civilDusk));
    text += row(indent + TonightPage::tr("nautisch (−12°)"), time(night.nauticalDusk));
    text += row(indent + TonightPage::tr("astronomisch (−18°)"), time(night.astronomicalDusk));
    text += TonightPage::tr("<tr><td colspan=\"2\">Beginn der Dämmerung:</td></tr>");
    text += row(indent + TonightPage::tr("astronomisch"), time(night.astronomicalDawn));
    text += row(indent + TonightPage::tr("nautisch"), time(night.nauticalDawn));
    text += row(indent + TonightPage::tr("bürgerlich"), time(night.civilDawn));
    text += row(TonightPage::tr("Aufgang"), timeOrAfter(night.sunrise, night.sun.riseAfter));
    text += "</table></p>";

    text += TonightPage::tr("<p><b>Mond</b>, zu %1&nbsp;% beleuchtet<table width=\"100%\" cellspacing=\"0\">")
                .arg(std::lround(night.moonIlluminated * 100.0));
    if (night.moon.alwaysUp)
        text += TonightPage::tr("<tr><td colspan=\"2\">Der Mond geht in dieser Nacht nicht unter.</td></tr>");
    if (night.moon.alwaysDown) {
        text += TonightPage::tr("<tr><td colspan=\"2\">Der Mond geht in dieser Nacht nicht auf.</td></tr>");
    } else {
        text += row(TonightPage::tr("Aufgang"), timeOrAfter(night.moon.rise, night.moon.riseAfter));
        text += row(TonightPage::tr("Höchststand"), time(night.moon.transit));
        text += row(TonightPage::tr("Untergang"), timeOrAfter(night.moon.set, night.moon.setAfter));
    }
    text += "</table></p>";

    text += TonightPage::tr("<p><b>Planeten</b><table width=\"100%\" cellspacing=\"0\">"
            "<tr><td></td><td align=\"right\">Aufg.</td><td align=\"right\">Kulm.</td><td align=\"right\">Unterg.</td>"
            "<td align=\"right\">dunkel</td></tr>");
    for (int p = 0; p < 7; ++p) {
        const BodyEvents& e = night.planets[static_cast<std::size_t>(p)];
        QString times;
        if (e.alwaysDown)
            times = TonightPage::tr("<td colspan=\"3\" align=\"right\">&nbsp;geht nicht auf</td>");
        else if (e.alwaysUp)
            times = TonightPage::tr("<td colspan=\"3\" align=\"right\">&nbsp;geht nicht unter, Kulm. %1</td>").arg(time(e.transit));
        else
            times = QString("<td align=\"right\">&nbsp;%1</td><td align=\"right\">&nbsp;%2</td><td align=\"right\">&nbsp;%3</td>")
                        .arg(timeOrAfter(e.rise, e.riseAfter), time(e.transit), timeOrAfter(e.set, e.setAfter));
        text += QString("<tr><td>%1</td>%2<td align=\"right\">&nbsp;%3</td></tr>")
                    .arg(QString::fromStdString(BodyShownName(kPlanets[static_cast<std::size_t>(p)])), times,
                         night.planetVisible[static_cast<std::size_t>(p)] ? TonightPage::tr("ja") : QString("–"));
    }
    text += "</table>";
    text += night.hasDarkness ? TonightPage::tr("„dunkel“: mindestens 5° hoch, während die Sonne mehr als 12° unter dem "
                                        "Horizont steht.")
                              : TonightPage::tr("Die Sonne sinkt in dieser Nacht nicht 12° unter den Horizont: keine "
                                        "dunkle Nacht.");
    text += "</p>";

    text += TonightPage::tr("<p><small>Zeiten aus den genauen Örtern von Sonne, Mond und Planeten (ERFA, mit Lichtlaufzeit, "
            "Aberration und ΔT; Refraktion 34′, Halbmesser von Sonne und Mond, Parallaxe des Mondes). Sie "
            "stimmen auf etwa eine Minute. Ein Ereignis kurz nach dem Ende der Nacht steht mit seinem "
            "Datum.</small></p>");
    return text;
}
