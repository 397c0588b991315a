// "Jetzt" is the present instant as the chosen place's zone shows it, whatever the computer's
// own zone; and "Heute Nacht" is the night the chart instant falls in, the same night the
// information boxes take, their times the page's.
#include "tests/support/window_fixture.h"

#include "core/body_place.h"
#include "core/calendar.h"
#include "core/places.h"

#include <QDateEdit>
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeEdit>
#include <QTimeZone>
#include <QToolButton>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// The computer's zone for one case (TZ, which the C library and Qt's local time read afresh),
// and the one before it again afterwards.
class ComputerZone {
public:
    explicit ComputerZone(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), before_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ComputerZone()
    {
        if (had_)
            qputenv("TZ", before_);
        else
            qunsetenv("TZ");
        tzset();
    }
    ComputerZone(const ComputerZone&) = delete;
    ComputerZone& operator=(const ComputerZone&) = delete;

private:
    bool had_;
    QByteArray before_;
};

// An instant of UT as the computer's clock gives it: in the computer's own zone.
QDateTime ComputerClockAt(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()).toLocalTime();
}

double UtJulianDate(int year, int month, int day, int hour, int minute)
{
    return JulianDayFromDate(year, month, day) + (hour + minute / 60.0) / 24.0;
}

class PresentTest : public WindowTest {
protected:
    // The place of the list by that name, confirmed (with it the zone time).
    void choosePlace(const char* name) { form->setObserver(PlaceLocation(PlaceIndexByName(name))); }
    // The clock at that UT instant, and "Jetzt" pressed after the chart was set elsewhere.
    void pressNowAt(int year, int month, int day, int hour, int minute)
    {
        const QDateTime now = ComputerClockAt(year, month, day, hour, minute);
        form->setClockSource([now] { return now; });
        child<QDateEdit>("dateField")->setDate(QDate(2001, 6, 15));
        child<QTimeEdit>("timeField")->setTime(QTime(15, 45));
        ASSERT_TRUE(form->timeIsSet());
        child<QToolButton>("nowButton")->click();
        ASSERT_FALSE(form->timeIsSet());
    }
};

// The zones' offsets and changes as published: the European summer-time directive 2000/84/EC
// (summer time from 1:00 UT on the last Sunday in March to 1:00 UT on the last Sunday in
// October: 29 March and 25 October 2026; CET UT + 1 h, CEST UT + 2 h); New South Wales'
// Standard Time Act 1987 (AEDT UT + 11 h until 3:00 AEDT on the first Sunday in April, 5 April
// 2026); the US Energy Policy Act of 2005 (EST UT - 5 h in December).
TEST_F(PresentTest, JetztIsThePresentInThePlacesZoneWhateverTheComputersZone)
{
    struct Case {
        const char* computer; // TZ of the computer
        const char* place;
        int year, month, day, hour, minute; // the present, UT
        const char* status;                 // the status line's time
        QDate shownDay;                     // the date field: the place's date
    };
    const Case cases[] = {
        // A machine on UT with München chosen, 07:00 UT in December: 8:00 CET.
        {"UTC", "München", 2026, 12, 17, 7, 0, "Zeit 8:00 (7:00 UT)", QDate(2026, 12, 17)},
        {"America/New_York", "München", 2026, 12, 17, 7, 0, "Zeit 8:00 (7:00 UT)", QDate(2026, 12, 17)},
        {"Asia/Tokyo", "München", 2026, 12, 17, 7, 0, "Zeit 8:00 (7:00 UT)", QDate(2026, 12, 17)},
        // West of Greenwich, the computer a day ahead: the place's evening before.
        {"Asia/Tokyo", "New York", 2026, 12, 17, 3, 30, "Zeit 22:30 (3:30 UT)", QDate(2026, 12, 16)},
        // East of the computer by ten hours: the place's next morning.
        {"Europe/Berlin", "Sydney", 2026, 12, 16, 20, 15, "Zeit 7:15 (20:15 UT)", QDate(2026, 12, 17)},
        // München's clocks go forward at 1:00 UT on 29 March 2026 ...
        {"America/New_York", "München", 2026, 3, 29, 0, 30, "Zeit 1:30 (0:30 UT)", QDate(2026, 3, 29)},
        {"America/New_York", "München", 2026, 3, 29, 1, 30, "Zeit 3:30 (1:30 UT)", QDate(2026, 3, 29)},
        // ... and back at 1:00 UT on 25 October: 2:30 twice, an hour apart.
        {"Australia/Sydney", "München", 2026, 10, 25, 0, 30, "Zeit 2:30 (0:30 UT)", QDate(2026, 10, 25)},
        {"Australia/Sydney", "München", 2026, 10, 25, 1, 30, "Zeit 2:30 (1:30 UT)", QDate(2026, 10, 25)},
        // Sydney's go back at 16:00 UT on 4 April 2026 (3:00 AEDT on the 5th): 2:30 twice.
        {"Europe/Berlin", "Sydney", 2026, 4, 4, 15, 30, "Zeit 2:30 (15:30 UT)", QDate(2026, 4, 5)},
        {"Europe/Berlin", "Sydney", 2026, 4, 4, 16, 30, "Zeit 2:30 (16:30 UT)", QDate(2026, 4, 5)},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.computer) + ", " + c.place + ", " + std::to_string(c.month) + "/" +
                                 std::to_string(c.day) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute) + " UT";
        const ComputerZone computer(c.computer);
        // The case means something only where the computer's zone took effect.
        ASSERT_EQ(QDateTime(QDate(2026, 1, 15), QTime(12, 0)).offsetFromUtc(),
                  QTimeZone(c.computer).offsetFromUtc(QDateTime(QDate(2026, 1, 15), QTime(12, 0), QTimeZone::utc())))
            << what;
        choosePlace(c.place);
        pressNowAt(c.year, c.month, c.day, c.hour, c.minute);
        EXPECT_TRUE(form->statusLineText().contains(c.status)) << what << ": " << form->statusLineText().toStdString();
        EXPECT_EQ(child<QDateEdit>("dateField")->date(), c.shownDay) << what;
        EXPECT_NEAR(form->chartInstantNow(), UtJulianDate(c.year, c.month, c.day, c.hour, c.minute), 1e-9) << what;
        form->setObserver(ObserverSettings());
    }
}

// Without zone time the place's times are UT: "Jetzt" is the present in UT, not the computer's
// clock.
TEST_F(PresentTest, WithoutZoneTimeJetztIsThePresentInUt)
{
    const ComputerZone computer("Asia/Tokyo");
    choosePlace("München");
    action("toggleTrueTime")->trigger();
    ASSERT_FALSE(state().observer.trueTime);
    pressNowAt(2026, 12, 17, 20, 10); // 5:10 on the 18th in Tokyo
    EXPECT_TRUE(form->statusLineText().contains("Zeit 20:10 UT")) << form->statusLineText().toStdString();
    EXPECT_EQ(child<QDateEdit>("dateField")->date(), QDate(2026, 12, 17));
    EXPECT_NEAR(form->chartInstantNow(), UtJulianDate(2026, 12, 17, 20, 10), 1e-9);
}

// ---------------------------------------------------------------------------------------------

class TonightTest : public PresentTest {
protected:
    void SetUp() override
    {
        PresentTest::SetUp();
        form->setInfoBoxShower([this](const QString& text, const QPoint&) { shownText = text; });
        form->showTonightPage();
    }

    // The box of a body at the chart instant: the chart centred on it, only it shown.
    QString boxOf(Body body)
    {
        state().objectClassShown.fill(false);
        state().objectClassShown[IndexOf(*ObjectClassOf(body))] = true;
        double raHours = 0.0, dec = 0.0;
        BodyOnChart(state(), body, form->chartInstantNow(), raHours, dec);
        state().centreRa = raHours * 15.0;
        state().centreDec = dec;
        form->repaintChart();
        shownText.clear();
        const ViewGeometry& g = form->viewGeometry();
        form->pressOnChart(Qt::LeftButton, g.centreX, g.centreY);
        form->releaseOnChart(Qt::LeftButton);
        return shownText;
    }

    QString shownText;
};

// A line of the box ("Aufgang = 12:55"): its value, or "" without it.
QString BoxValue(const QString& box, const QString& label)
{
    const QRegularExpressionMatch m = QRegularExpression("\n\r" + label + " = ([^\n\r]*)").match(box);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The page's three times of a planet (rise, culmination, set) or of the Moon, as the box writes
// them: a time past the night's end, which the page gives with its date, is none in the box.
QStringList PageTimes(const QString& page, const QString& body)
{
    QString row;
    if (body == "Mond") {
        const QString table = page.section("<b>Mond</b>", 1, 1).section("</table>", 0, 0);
        for (const char* label : {"Aufgang", "Höchststand", "Untergang"}) {
            const QRegularExpressionMatch m =
                QRegularExpression(QString("<td>%1</td><td align=\"right\">&nbsp;([^<]*)</td>").arg(QString::fromUtf8(label)))
                    .match(table);
            row += (m.hasMatch() ? m.captured(1) : QString("?")) + "|";
        }
    } else {
        const QString cells = page.section(QString("<td>%1</td>").arg(body), 1, 1).section("</tr>", 0, 0);
        QRegularExpressionMatchIterator it = QRegularExpression("&nbsp;([^<]*)</td>").globalMatch(cells);
        for (int k = 0; k < 3 && it.hasNext(); ++k)
            row += it.next().captured(1) + "|";
    }
    QStringList times = row.split('|', Qt::SkipEmptyParts);
    for (QString& t : times)
        if (t.contains('('))
            t = QString::fromUtf8("—");
    return times;
}

TEST_F(TonightTest, ThePageAndTheBoxesTakeTheNightTheInstantFallsIn)
{
    struct Case {
        const char* place;
        int year, month, day, hour, minute; // the chart instant, UT
        const char* night;                  // the page's title
    };
    const Case cases[] = {
        // München, 17 December 2026: 07:00 CET is still the night of the 16th, 13:00 the 17th's.
        {"München", 2026, 12, 17, 6, 0, "Nacht vom 16.12. zum 17.12.2026"},
        {"München", 2026, 12, 17, 12, 0, "Nacht vom 17.12. zum 18.12.2026"},
        {"München", 2026, 12, 16, 22, 30, "Nacht vom 16.12. zum 17.12.2026"}, // 23:30 CET
        // The morning after the clocks went forward: 07:00 CEST on 29 March.
        {"München", 2026, 3, 29, 5, 0, "Nacht vom 28.3. zum 29.3.2026"},
        // Sydney, 07:00 AEDT on 17 December (20:00 UT on the 16th).
        {"Sydney", 2026, 12, 16, 20, 0, "Nacht vom 16.12. zum 17.12.2026"},
    };
    const ComputerZone computer("UTC");
    for (const Case& c : cases) {
        const std::string what = std::string(c.place) + " " + c.night;
        choosePlace(c.place);
        pressNowAt(c.year, c.month, c.day, c.hour, c.minute);
        const QString page = form->tonightText();
        EXPECT_TRUE(page.contains(c.night)) << what << ": " << page.left(160).toStdString();
        for (Body body : {Body::Saturn, Body::Jupiter, Body::Moon}) {
            const QString name = QString::fromUtf8(BodyName(body));
            const QString box = boxOf(body);
            ASSERT_TRUE(box.startsWith(name)) << what << " " << box.toStdString();
            const QStringList inBox = {BoxValue(box, "Aufgang"), BoxValue(box, "Kulmination"), BoxValue(box, "Untergang")};
            const QStringList onPage = PageTimes(page, name);
            if (box.contains("immer"))
                continue; // up or down the whole night: no times to compare
            EXPECT_EQ(inBox, onPage) << what << " " << name.toStdString() << "\nbox: " << box.toStdString();
        }
    }
}

} // namespace
