// The observer on the real window: the zone's offset around the daylight-saving changes, the
// location and its dialog, the true time and its switch, the horizon, the zenith commands, the
// pointer's altitude and azimuth, the page "Heute Nacht", the command line; and without a
// location, the window exactly as before.
#include "tests/support/window_fixture.h"

#include "app/start_options.h"
#include "app/observer_dialog.h"
#include "app/tonight_page.h"
#include "app/zone_time.h"
#include "core/calendar.h"
#include "core/chart_instant.h"
#include "core/observer.h"
#include "core/places.h"
#include "core/status_line.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBox>

#include <algorithm>
#include <cmath>

namespace {

TEST(ZoneTime, OffsetAroundBothDaylightSavingChangesAndInZonesWithout)
{
    struct Case {
        const char* zone;
        QDate date;
        QTime time;
        int minutes;
    };
    const Case cases[] = {
        // Berlin, 2025: summer time from 30 March 2:00 CET (1:00 UT) to 26 October 3:00 CEST.
        {"Europe/Berlin", QDate(2025, 3, 30), QTime(1, 59), 60},
        {"Europe/Berlin", QDate(2025, 3, 30), QTime(2, 30), 60},  // skipped: read as before the change
        {"Europe/Berlin", QDate(2025, 3, 30), QTime(3, 0), 120},
        {"Europe/Berlin", QDate(2025, 7, 1), QTime(22, 0), 120},
        {"Europe/Berlin", QDate(2025, 10, 26), QTime(1, 59), 120},
        {"Europe/Berlin", QDate(2025, 10, 26), QTime(2, 30), 120}, // twice: the first, still summer time
        {"Europe/Berlin", QDate(2025, 10, 26), QTime(3, 0), 60},
        {"Europe/Berlin", QDate(2024, 12, 21), QTime(22, 0), 60},
        // Southern summer in Sydney; no daylight saving in Tokyo or in UT itself.
        {"Australia/Sydney", QDate(2025, 1, 15), QTime(21, 0), 660},
        {"Australia/Sydney", QDate(2025, 7, 15), QTime(21, 0), 600},
        {"Asia/Tokyo", QDate(2025, 1, 15), QTime(21, 0), 540},
        {"Asia/Tokyo", QDate(2025, 7, 15), QTime(21, 0), 540},
        {"UTC", QDate(2025, 7, 15), QTime(21, 0), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UtcOffsetMinutesAt(QTimeZone(c.zone), c.date, c.time), c.minutes)
            << c.zone << " " << c.date.toString(Qt::ISODate).toStdString() << " " << c.time.toString().toStdString();
    EXPECT_EQ(UtcOffsetMinutesAt(QTimeZone(), QDate(2025, 7, 15), QTime(21, 0)), 0);

    // Back from UT to the zone's clock, across the change.
    const QTimeZone berlin("Europe/Berlin");
    EXPECT_EQ(ZoneDateTime(JulianDayFromDate(2025, 3, 30) + 0.5 / 24, berlin).toString("d.M. HH:mm"), "30.3. 01:30");
    EXPECT_EQ(ZoneDateTime(JulianDayFromDate(2025, 3, 30) + 1.5 / 24, berlin).toString("d.M. HH:mm"), "30.3. 03:30");
    EXPECT_NEAR(LocalNoonJulianDate(QDate(2024, 12, 21), berlin), JulianDayFromDate(2024, 12, 21) + 11.0 / 24, 1e-9);
}

TEST(AngleField, ReadsTheProgramsAngleFormatsAndRefusesTextWithoutANumber)
{
    EXPECT_NEAR(*ReadAngleField("52°31'12\""), 52.52, 1e-9);
    EXPECT_NEAR(*ReadAngleField(" 52 31 12 "), 52.52, 1e-9);
    EXPECT_NEAR(*ReadAngleField("-33.87"), -33.87, 1e-12);
    EXPECT_NEAR(*ReadAngleField("-0°30'"), -0.5, 1e-12);
    EXPECT_FALSE(ReadAngleField(""));
    EXPECT_FALSE(ReadAngleField("Nord"));
    // A comma separates degrees and minutes, as everywhere in the program; the dialog shows
    // what it read.
    EXPECT_NEAR(*ReadAngleField("52,5"), 52 + 5 / 60.0, 1e-12);
}

class ObserverTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->setClockSource([] { return QTime(22, 0, 30); });
        QDateEdit* date = child<QDateEdit>("dateField");
        date->setDate(QDate(2024, 12, 21));
    }
    void locateInBerlin()
    {
        ObserverSettings berlin = SuggestedLocation("Europe/Berlin");
        berlin.located = true;
        form->setObserver(berlin);
    }
    double day() const { return JulianDayFromDate(2024, 12, 21); }
};

TEST_F(ObserverTest, WithoutALocationTheClockIsUniversalTimeAndTheObserversCommandsAreOff)
{
    EXPECT_FALSE(state().observer.located);
    EXPECT_EQ(form->chartInstantNow(), ChartInstantAt(state(), 22, 0));
    for (const char* name : {"toggleTrueTime", "toggleHorizon", "centreOnZenith", "toggleFollowZenith"}) {
        EXPECT_FALSE(action(name)->isEnabled()) << name;
        EXPECT_FALSE(action(name)->isChecked()) << name;
    }
    EXPECT_TRUE(action("chooseObserver")->isEnabled());

    // Z, the handlers called directly, and the pointer: nothing moves, the status line is the
    // one of a chart without an observer.
    const ChartState before = state();
    QTest::keyClick(child<QWidget>("paintBox"), Qt::Key_Z);
    form->centreOnZenith();
    form->toggleHorizon();
    form->toggleTrueTime();
    form->toggleFollowZenith();
    EXPECT_EQ(state().centreRa, before.centreRa);
    EXPECT_EQ(state().centreDec, before.centreDec);
    EXPECT_FALSE(state().observer.showHorizon || state().observer.trueTime || state().observer.followZenith);
    form->trackPointer(child<QWidget>("paintBox")->width() / 2, child<QWidget>("paintBox")->height() / 2);
    EXPECT_FALSE(form->statusLineText().contains("Höhe"));
    EXPECT_TRUE(form->statusLineText().contains("Zeiger:"));
}

TEST_F(ObserverTest, ALocationBringsTheZonesTimeWhichItsCheckMarkSwitchesOff)
{
    // The exact places are on before and after a location; "Vereinfachte Bahnen" switches to
    // the simple models and back, and a location chosen then leaves the choice alone.
    EXPECT_TRUE(state().precisePositions);
    EXPECT_FALSE(action("toggleSimpleOrbits")->isChecked());
    action("toggleSimpleOrbits")->trigger();
    EXPECT_FALSE(state().precisePositions);
    EXPECT_TRUE(action("toggleSimpleOrbits")->isChecked());
    locateInBerlin();
    EXPECT_TRUE(state().observer.located && state().observer.trueTime);
    EXPECT_TRUE(action("toggleTrueTime")->isChecked());
    EXPECT_FALSE(state().precisePositions);
    EXPECT_TRUE(action("toggleSimpleOrbits")->isChecked());
    action("toggleSimpleOrbits")->trigger();
    EXPECT_TRUE(state().precisePositions);
    EXPECT_FALSE(action("toggleSimpleOrbits")->isChecked());
    EXPECT_TRUE(action("centreOnZenith")->isEnabled());
    EXPECT_EQ(QString(action("chooseObserver")->text()).remove('&'), "Beobachtungsort: Berlin …");
    // 22:00 CET is 21:00 UT: the Moon and the planets stand where they stand at 21:00 UT.
    EXPECT_NEAR(form->chartInstantNow(), day() + 21.0 / 24, 1e-9);

    action("toggleTrueTime")->trigger();
    EXPECT_FALSE(state().observer.trueTime);
    EXPECT_FALSE(action("toggleTrueTime")->isChecked());
    EXPECT_EQ(form->chartInstantNow(), ChartInstantAt(state(), 22, 0));
    action("toggleTrueTime")->trigger();
    EXPECT_NEAR(form->chartInstantNow(), day() + 21.0 / 24, 1e-9);

    // Back to no location: everything as before.
    form->setObserver(ObserverSettings());
    EXPECT_FALSE(state().observer.located || state().observer.trueTime);
    EXPECT_EQ(form->chartInstantNow(), ChartInstantAt(state(), 22, 0));
    EXPECT_FALSE(action("centreOnZenith")->isEnabled());
    EXPECT_EQ(QString(action("chooseObserver")->text()).remove('&'), "Beobachtungsort …");
}

TEST_F(ObserverTest, ZenithToTheCentreHorizonAndThePointersAltitude)
{
    locateInBerlin();
    const int paints = form->repaintCount();
    QTest::keyClick(child<QWidget>("paintBox"), Qt::Key_Z);
    double ra = 0, dec = 0;
    ZenithInChart(state(), day() + 21.0 / 24, ra, dec);
    EXPECT_NEAR(state().centreRa, ra, 1e-9);
    EXPECT_NEAR(state().centreDec, dec, 1e-9);
    EXPECT_GT(form->repaintCount(), paints);

    action("toggleHorizon")->trigger();
    EXPECT_TRUE(state().observer.showHorizon);
    EXPECT_TRUE(action("toggleHorizon")->isChecked());

    // The pointer on the centre points at the zenith; at the top of the sky disc, due north
    // on the horizon (the chart shows north up).
    QWidget* chart = child<QWidget>("paintBox");
    const QRegularExpression horizontal("Höhe (-?)(\\d+)°(\\d+)'(\\d+)\"  Azimut (\\d+)°(\\d+)'(\\d+)\"");
    auto read = [&](double& alt, double& az) {
        const QRegularExpressionMatch m = horizontal.match(form->statusLineText());
        ASSERT_TRUE(m.hasMatch()) << form->statusLineText().toStdString();
        alt = (m.captured(1).isEmpty() ? 1 : -1) * (m.captured(2).toDouble() + m.captured(3).toDouble() / 60 + m.captured(4).toDouble() / 3600);
        az = m.captured(5).toDouble() + m.captured(6).toDouble() / 60 + m.captured(7).toDouble() / 3600;
    };
    double alt = 0, az = 0;
    form->trackPointer(chart->width() / 2, chart->height() / 2);
    read(alt, az);
    EXPECT_GT(alt, 89.8);
    state().zoom = 0.5; // the whole sky disc on the chart
    const int radius = std::min(chart->width(), chart->height()) / 2;
    form->trackPointer(chart->width() / 2, chart->height() / 2 - radius + 1);
    read(alt, az);
    EXPECT_NEAR(alt, 0.0, 8.0);
    // North up is the chart's north (the equinox 2004.0), 20 years of precession from the pole
    // of date: at the horizon that is a few tenths of a degree of azimuth.
    EXPECT_TRUE(az < 0.3 || az > 359.7) << az;
}

TEST_F(ObserverTest, FollowZenithKeepsTheZenithAtTheCentreWhileTimeRuns)
{
    locateInBerlin();
    action("toggleFollowZenith")->trigger();
    EXPECT_TRUE(state().observer.followZenith);
    form->toggleTimeAnimation();
    form->animationTick();
    form->animationTick();
    double ra = 0, dec = 0;
    ZenithInChart(state(), day() + 21.0 / 24 + state().timeOffset, ra, dec);
    EXPECT_NEAR(state().centreRa, ra, 1e-9);
    EXPECT_NEAR(state().centreDec, dec, 1e-9);
    form->toggleTimeAnimation();
}

TEST_F(ObserverTest, TheDialogConfirmsOrCancelsOrGoesBackToNoLocation)
{
    ObserverSettings asked;
    bool answer = false;
    ObserverSettings given;
    form->setObserverAsker([&](ObserverSettings& location) {
        asked = location;
        location = given;
        return answer;
    });
    given.located = true;
    given.latitude = -33.87;
    given.longitude = 151.21;
    given.zoneId = "Australia/Sydney";
    form->chooseObserver(); // cancelled
    EXPECT_FALSE(state().observer.located);

    answer = true;
    form->chooseObserver();
    EXPECT_TRUE(state().observer.located);
    EXPECT_EQ(state().observer.latitude, -33.87);
    EXPECT_EQ(state().observer.zoneId, "Australia/Sydney");
    EXPECT_EQ(form->observerZone().id(), "Australia/Sydney");
    EXPECT_EQ(QString(action("chooseObserver")->text()).remove('&'), "Beobachtungsort: 33°52'12\" S, 151°12'36\" O …");
    form->chooseObserver(); // the dialog opens on the location in force
    EXPECT_EQ(asked.latitude, -33.87);

    given = ObserverSettings(); // "Ohne Ort"
    form->chooseObserver();
    EXPECT_FALSE(state().observer.located);
}

// The zone id of --zone and of the dialog is the one record's: the window's zone time follows it
// through every change of place, and the switches stay while the place changes.
TEST_F(ObserverTest, TheWindowsZoneFollowsTheRecordsZoneId)
{
    StartOptions o;
    QString message;
    ASSERT_EQ(ParseStartOptions({"s", "--ort", "-33.87,151.21", "--zone", "Australia/Sydney", "--date", "2024-12-21",
                                 "--time", "22:00", "--show", "horizont"},
                                o, message),
              StartCommand::Run)
        << message.toStdString();
    form->applyStartOptions(o);
    EXPECT_EQ(state().observer.zoneId, "Australia/Sydney");
    EXPECT_EQ(form->observerZone().id(), "Australia/Sydney");
    EXPECT_EQ(form->utcOffsetMinutes(QTime(22, 0)), 11 * 60); // AEDT in December
    EXPECT_TRUE(state().observer.showHorizon);

    // The dialog opens on that zone and hands it back; a new place brings its own zone.
    ObserverSettings asked;
    form->setObserverAsker([&](ObserverSettings& location) {
        asked = location;
        ObserverDialog dialog(location);
        EXPECT_EQ(dialog.findChild<QComboBox*>("Zeitzone")->currentText(), "Australia/Sydney");
        location = dialog.location();
        EXPECT_EQ(location.zoneId, "Australia/Sydney");
        location = PlaceLocation(PlaceIndexByName("Berlin"));
        return true;
    });
    form->chooseObserver();
    EXPECT_EQ(asked.zoneId, "Australia/Sydney");
    EXPECT_EQ(state().observer.placeName, "Berlin");
    EXPECT_EQ(state().observer.zoneId, "Europe/Berlin");
    EXPECT_EQ(form->observerZone().id(), "Europe/Berlin");
    EXPECT_EQ(form->utcOffsetMinutes(QTime(22, 0)), 60); // CET
    EXPECT_TRUE(state().observer.showHorizon && state().observer.trueTime);

    // Back to no location: the record is empty, the zone the computer's again.
    form->setObserver(ObserverSettings());
    EXPECT_TRUE(state().observer.zoneId.empty() && state().observer.placeName.empty());
    EXPECT_EQ(form->observerZone(), QTimeZone::systemTimeZone());
}

TEST(ObserverDialogTest, PlacesFillTheFieldsTypedCoordinatesAreCheckedAndOhneOrtClears)
{
    ObserverDialog dialog(SuggestedLocation("Europe/Berlin"));
    auto* latitude = dialog.findChild<QLineEdit*>("Breite");
    auto* longitude = dialog.findChild<QLineEdit*>("Laenge");
    auto* zone = dialog.findChild<QComboBox*>("Zeitzone");
    auto* confirm = dialog.findChild<QPushButton*>("Uebernehmen");
    EXPECT_EQ(latitude->text(), "52°31'12\"");
    EXPECT_EQ(zone->currentText(), "Europe/Berlin");
    EXPECT_EQ(dialog.location().placeName, "Berlin");
    EXPECT_EQ(dialog.location().latitude, 52.52);

    QListWidget* places = dialog.findChild<QListWidget*>("Orte");
    places->setCurrentItem(places->findItems("Wien", Qt::MatchExactly).first());
    EXPECT_EQ(zone->currentText(), "Europe/Vienna");
    EXPECT_EQ(dialog.location().placeName, "Wien");
    EXPECT_EQ(dialog.location().longitude, 16.37);

    latitude->selectAll();
    QTest::keyClicks(latitude, "95");
    EXPECT_FALSE(confirm->isEnabled());
    EXPECT_FALSE(dialog.location().located);
    latitude->selectAll();
    QTest::keyClicks(latitude, "-33°52'");
    longitude->selectAll();
    QTest::keyClicks(longitude, "151 12");
    EXPECT_TRUE(confirm->isEnabled());
    const ObserverSettings typed = dialog.location();
    EXPECT_TRUE(typed.located);
    EXPECT_TRUE(typed.placeName.empty());
    EXPECT_NEAR(typed.latitude, -33.866667, 1e-6);
    EXPECT_NEAR(typed.longitude, 151.2, 1e-9);

    dialog.findChild<QPushButton*>("OhneOrt")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.location().located);
}

TEST_F(ObserverTest, TonightPageShowsTheNightForTheChartDateAndTheLocation)
{
    form->showTonightPage();
    EXPECT_EQ(child<QWidget>("sidePanel")->width(), 270);
    EXPECT_TRUE(form->tonightText().contains("Kein Beobachtungsort gewählt."));

    locateInBerlin();
    // Sunset on 21 December 2024 at 15:54:41 CET, sunrise the same morning at 8:14:38, as the
    // Stiftung Planetarium Berlin computed them (see tests/core/tonight_test.cpp); the page
    // gives the minute, the first in the night of the 21st, the second in the night before.
    // The Sun's row of that name (the first such row on the page), in minutes of the day.
    auto minutes = [](const QString& page, const char* event) {
        const QRegularExpression row(QString(">%1</td><td align=\"right\">&nbsp;(\\d\\d):(\\d\\d)<").arg(event));
        const QRegularExpressionMatch m = row.match(page);
        return m.hasMatch() ? m.captured(1).toInt() * 60 + m.captured(2).toInt() : -1;
    };
    const QString text = form->tonightText();
    EXPECT_TRUE(text.contains("Nacht vom 21.12. zum 22.12.2024")) << text.toStdString();
    EXPECT_NEAR(minutes(text, "Untergang"), 15 * 60 + 54 + 41 / 60.0, 1.5) << text.toStdString();
    EXPECT_TRUE(text.contains("etwa eine Minute"));
    for (const char* planet : {"Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"})
        EXPECT_TRUE(text.contains(planet)) << planet;
    child<QDateEdit>("dateField")->setDate(QDate(2024, 12, 20));
    EXPECT_NEAR(minutes(form->tonightText(), "Aufgang"), 8 * 60 + 14 + 38 / 60.0, 1.5);

    // A new chart date brings a new night.
    child<QDateEdit>("dateField")->setDate(QDate(2024, 6, 21));
    EXPECT_TRUE(form->tonightText().contains("Nacht vom 21.6. zum 22.6.2024"));

    form->findChild<QToolBox*>("Seiten")->setCurrentIndex(0);
    EXPECT_EQ(child<QWidget>("sidePanel")->width(), 129);
}

TEST(StartOptionsForTheObserver, OrtZoneHorizonAndZenithOnTheCommandLine)
{
    StartOptions o;
    QString message;
    ASSERT_EQ(ParseStartOptions({"s", "--ort", "Berlin", "--show", "horizont,netz", "--centre", "zenit"}, o, message),
              StartCommand::Run)
        << message.toStdString();
    ASSERT_TRUE(o.observer.has_value());
    EXPECT_EQ(o.observer->placeName, "Berlin");
    EXPECT_EQ(o.observer->zoneId, "Europe/Berlin");
    EXPECT_TRUE(o.centreOnZenith);
    ChartState state;
    ApplyStartOptions(o, state);
    EXPECT_TRUE(state.observer.located && state.observer.trueTime && state.observer.showHorizon && state.showGrid);
    EXPECT_EQ(state.observer.placeName, "Berlin");
    EXPECT_EQ(state.observer.zoneId, "Europe/Berlin");

    ASSERT_EQ(ParseStartOptions({"s", "--ort", "-33.87,151.21", "--zone", "Australia/Sydney"}, o, message),
              StartCommand::Run);
    EXPECT_EQ(o.observer->latitude, -33.87);
    EXPECT_EQ(ZoneOf(*o.observer).id(), "Australia/Sydney");
    // The zone of --zone reaches the chart's record and the window's zone time.
    ChartState typed;
    ApplyStartOptions(o, typed);
    EXPECT_TRUE(typed.observer.placeName.empty());
    EXPECT_EQ(typed.observer.zoneId, "Australia/Sydney");

    const std::pair<QStringList, const char*> bad[] = {
        {{"s", "--ort", "91,0"}, "--ort"},
        {{"s", "--ort", "52,200"}, "--ort"},
        {{"s", "--ort", "Atlantis"}, "--ort"},
        {{"s", "--ort", "Berlin", "--zone", "Mond/Krater"}, "--zone"},
        {{"s", "--zone", "Europe/Berlin"}, "--ort"},
        {{"s", "--show", "horizont"}, "--ort"},
        {{"s", "--centre", "zenit"}, "--ort"},
    };
    for (const auto& [arguments, mentioned] : bad) {
        message.clear();
        EXPECT_EQ(ParseStartOptions(arguments, o, message), StartCommand::Error) << arguments.join(' ').toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(mentioned))) << message.toStdString();
    }
    EXPECT_TRUE(StartOptionsHelp().contains("--ort"));
    EXPECT_TRUE(StartOptionsHelp().contains("horizont"));
}

TEST(StartOptionsForTheObserver, TheWindowStartsLocatedOnTheZenith)
{
    StartOptions o;
    QString message;
    ASSERT_EQ(ParseStartOptions({"s", "--ort", "Berlin", "--date", "2024-12-21", "--time", "22:00", "--centre", "zenit",
                                 "--show", "horizont"},
                                o, message),
              StartCommand::Run);
    MainWindow form;
    form.applyStartOptions(o);
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(form.chartState().observer.showHorizon);
    EXPECT_TRUE(form.menuAction("toggleHorizon")->isChecked());
    double ra = 0, dec = 0;
    ZenithInChart(form.chartState(), JulianDayFromDate(2024, 12, 21) + 21.0 / 24, ra, dec);
    EXPECT_NEAR(form.chartState().centreRa, ra, 1e-9);
    EXPECT_NEAR(form.chartState().centreDec, dec, 1e-9);
}
} // namespace
