// The telescope against a real INDI server with Debian's telescope simulator: connecting and the
// choice of the mount, a goto the reticle follows report by report, a sync, a halt, the server
// lost in the middle of a slew, an absent server, and the question before a target below the
// horizon. Every wait ends after at most 20 s all told per test.
#include "app/telescope_link.h"
#include "chart/chart_view.h"
#include "chart/telescope_layer.h"
#include "core/mount_place.h"
#include "tests/app/indi_server.h"
#include "tests/support/window_fixture.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimeZone>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;
constexpr const char* kSimulatorName = "Telescope Simulator";

// The angle between two places (hours, degrees), degrees.
double SeparationDegrees(double ra1Hours, double dec1, double ra2Hours, double dec2)
{
    const double c = std::sin(dec1 * kRad) * std::sin(dec2 * kRad)
                     + std::cos(dec1 * kRad) * std::cos(dec2 * kRad) * std::cos((ra1Hours - ra2Hours) * 15.0 * kRad);
    return std::acos(std::clamp(c, -1.0, 1.0)) / kRad;
}

class TelescopeTest : public WindowTest {
protected:
    void SetUp() override
    {
        if (!IndiServer::available())
            GTEST_SKIP() << "indiserver or indi_simulator_telescope is not installed (Debian's indi-bin)";
        WindowTest::SetUp();
        budget.start();
        form->setMessageShower([this](const QString& text) { messages << text; });
        form->setTelescopeChooser([this](const QStringList& telescopes) {
            offered = telescopes;
            return telescopes.contains(kSimulatorName) ? QString(kSimulatorName) : QString();
        });
        form->setQuestionAsker([this](const QString& question) {
            questions << question;
            return false;
        });
    }

    // Waits until `done` holds, within what is left of the test's 20 s.
    bool waitFor(const std::function<bool()>& done)
    {
        const int left = 20000 - static_cast<int>(budget.elapsed());
        return left > 0 && QTest::qWaitFor(done, left);
    }

    // Connects the window to the server's simulator and waits for its first report.
    bool connectTo(int port)
    {
        form->setTelescopeServerAsker([port](QString& host, int& p) {
            host = "127.0.0.1";
            p = port;
            return true;
        });
        form->connectTelescope();
        return waitFor([this] { return form->telescopeReady() && state().mount.on; });
    }

    double distanceTo(double raHours, double decDegrees)
    {
        return SeparationDegrees(state().mount.raDateHours, state().mount.decDateDegrees, raHours, decDegrees);
    }

    QElapsedTimer budget;
    QStringList messages, questions, offered;
};

TEST_F(TelescopeTest, ConnectsFollowsAGotoReportByReportAndSyncs)
{
    IndiServer server;
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(connectTo(server.port())) << messages.join("\n").toStdString();
    EXPECT_EQ(offered, QStringList{kSimulatorName});
    EXPECT_TRUE(action("haltTelescope")->isEnabled());
    EXPECT_TRUE(form->statusLineText().contains("Teleskop: ")) << form->statusLineText().toStdString();

    // A goto 30 deg from the pole, where the simulator starts; the chart follows the mount.
    form->toggleFollowMount();
    QSignalSpy reports(form->telescopeLink(), &TelescopeLink::positionReported);
    const int repaintsBefore = form->repaintCount();
    ASSERT_TRUE(form->slewTo({"Ziel", 4.0, 60.0, false}));
    ASSERT_TRUE(waitFor([this] { return distanceTo(4.0, 60.0) < 0.1; }))
        << state().mount.raDateHours << " " << state().mount.decDateDegrees;
    EXPECT_GT(reports.count(), 1);
    // The reticle is painted once a frame at most, never more often than reports come (one
    // more for the chart centred on the mount when following began).
    QTest::qWait(50);
    EXPECT_GE(form->repaintCount() - repaintsBefore, 1);
    EXPECT_LE(form->repaintCount() - repaintsBefore, reports.count() + 1);
    double ra, dec;
    DateToChart(state(), state().mount.jdUt, state().mount.raDateHours, state().mount.decDateDegrees, ra, dec);
    EXPECT_NEAR(state().centreRa, ra * 15.0, 1e-9);
    EXPECT_NEAR(state().centreDec, dec, 1e-9);

    // A sync makes the mount's place the one given at once: every report after it is where it
    // was or where it was told it is, none on a way in between, as a slew would be.
    const double fromRa = state().mount.raDateHours, fromDec = state().mount.decDateDegrees;
    QSignalSpy afterSync(form->telescopeLink(), &TelescopeLink::positionReported);
    form->syncOn({"Stern", 7.0, 30.0, true});
    EXPECT_TRUE(waitFor([this] { return distanceTo(7.0, 30.0) < 0.02; }))
        << state().mount.raDateHours << " " << state().mount.decDateDegrees;
    for (const QList<QVariant>& report : afterSync) {
        const double r = report[0].toDouble(), d = report[1].toDouble();
        EXPECT_TRUE(SeparationDegrees(r, d, fromRa, fromDec) < 0.1 || SeparationDegrees(r, d, 7.0, 30.0) < 0.1) << r << " " << d;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

TEST_F(TelescopeTest, SendsTheObjectOfTheInformationBoxAndTheSearchResult)
{
    IndiServer server;
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(connectTo(server.port()));
    // The simulator starts at the pole: a sync brings it near Orion, to keep the slew short.
    // Under load the simulator was once seen back at its start place after taking a first sync
    // (as if it finished connecting only then): the sync is given again until it holds for a
    // second, so that the goto below starts near Orion.
    bool held = false;
    for (int attempt = 0; attempt < 3 && !held; ++attempt) {
        form->syncOn({"Orion", 5.6, 12.0, true});
        ASSERT_TRUE(waitFor([this] { return distanceTo(5.6, 12.0) < 0.02; }));
        QTest::qWait(1000);
        held = distanceTo(5.6, 12.0) < 0.02;
    }
    ASSERT_TRUE(held) << state().mount.raDateHours << " " << state().mount.decDateDegrees;
    // The chart centred on Betelgeuse; a click there shows its information box.
    const std::vector<std::string>& names = form->catalogueLists().starNames;
    const auto line = std::find_if(names.begin(), names.end(),
                                   [](const std::string& n) { return n.find("Beteigeuze") != std::string::npos; });
    ASSERT_NE(line, names.end());
    const StarRecord& star = form->starTable()[static_cast<std::size_t>(line - names.begin())];
    state().centreRa = star.ra / kRad;
    state().centreDec = star.dec / kRad;
    state().zoom = 4.0;
    form->repaintChart();
    QStringList boxes;
    form->setInfoBoxShower([&boxes](const QString& text, const QPoint&) { boxes << text; });
    const int cx = form->viewGeometry().centreX, cy = form->viewGeometry().centreY;
    form->pressOnChart(Qt::LeftButton, cx, cy);
    form->releaseOnChart(Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    ASSERT_TRUE(boxes.front().contains("Beteigeuze"));

    form->slewToShownObject();
    EXPECT_EQ(form->mountReply(), "schwenkt zu Beteigeuze");
    // The catalogue's place carried to the date, there and back through the mount, puts the
    // reticle on the star (the simulator stops within about a minute of arc).
    double ra, dec;
    ChartToDate(state(), state().mount.jdUt, star.ra / kRad / 15.0, star.dec / kRad, ra, dec);
    ASSERT_TRUE(waitFor([&] { return distanceTo(ra, dec) < 0.1; }))
        << state().mount.raDateHours << " " << state().mount.decDateDegrees;
    ChartView view;
    view.build(state(), form->findChild<QWidget*>("paintBox")->width(), form->findChild<QWidget*>("paintBox")->height());
    int x = 0, y = 0;
    ASSERT_TRUE(ReticlePixel(view, state(), x, y));
    EXPECT_LE(std::abs(x - cx), 3);
    EXPECT_LE(std::abs(y - cy), 3);

    // Without a chosen search result a message says what to do; with one the mount is sent.
    form->slewToFoundObject();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().startsWith("Es gibt kein Suchergebnis"));
    form->toggleSidePanel();
    auto* search = child<QLineEdit>("Suche");
    search->setText("Rigel");
    form->centreOnFirstHit();
    form->slewToFoundObject();
    EXPECT_TRUE(form->mountReply().startsWith("schwenkt zu Rigel")) << form->mountReply().toStdString();
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(TelescopeTest, AServerThatNeverAnswersLeavesTheWindowFree)
{
    // A listening socket that takes the connection and says nothing, ever.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const int port = silent.serverPort();
    form->setTelescopeServerAsker([port](QString& host, int& p) {
        host = "127.0.0.1";
        p = port;
        return true;
    });
    form->connectTelescope(); // returns at once
    const double zoom = state().zoom;
    QTest::keyClick(form.get(), Qt::Key_Plus); // the window answers meanwhile
    EXPECT_GT(state().zoom, zoom);
    ASSERT_TRUE(waitFor([this] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages.front(), QString("Der INDI-Server 127.0.0.1:%1 bietet kein Teleskop an.").arg(port));
    EXPECT_FALSE(form->telescopeReady());
}

TEST_F(TelescopeTest, AServerThatHangsUpAtOnceRefusesTheConnection)
{
    QTcpServer refusing;
    ASSERT_TRUE(refusing.listen(QHostAddress::LocalHost));
    QObject::connect(&refusing, &QTcpServer::newConnection, [&refusing] {
        while (QTcpSocket* socket = refusing.nextPendingConnection())
            socket->abort();
    });
    const int port = refusing.serverPort();
    form->setTelescopeServerAsker([port](QString& host, int& p) {
        host = "127.0.0.1";
        p = port;
        return true;
    });
    form->connectTelescope();
    ASSERT_TRUE(waitFor([this] { return !messages.isEmpty(); }));
    EXPECT_TRUE(messages.front().startsWith(QString("Keine Verbindung zum INDI-Server 127.0.0.1:%1").arg(port))
                || messages.front().startsWith(QString("Die Verbindung zum INDI-Server 127.0.0.1:%1 ist abgebrochen.").arg(port)))
        << messages.front().toStdString();
    QTest::qWait(500); // nothing more comes, and the window knows it has no server
    EXPECT_EQ(messages.size(), 1) << messages.join("\n").toStdString();
    EXPECT_FALSE(form->telescopeLink()->serverUp());
}

TEST_F(TelescopeTest, AMountParkedByAnotherClientStillTakesAGoto)
{
    IndiServer server;
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(connectTo(server.port()));
    // Parked where it stands by another client (indi-bin's indi_setprop): the link sees it parked,
    // and a goto still brings it to the target.
    const QString setprop = "/usr/bin/indi_setprop";
    if (!QFileInfo(setprop).isExecutable())
        GTEST_SKIP() << "indi_setprop is not installed (Debian's indi-bin)";
    const QStringList address{"-h", "127.0.0.1", "-p", QString::number(server.port())};
    for (const char* property : {"Telescope Simulator.TELESCOPE_PARK_OPTION.PARK_CURRENT=On",
                                 "Telescope Simulator.TELESCOPE_PARK.PARK=On"})
        ASSERT_EQ(QProcess::execute(setprop, address + QStringList{property}), 0) << property;
    ASSERT_TRUE(waitFor([this] { return form->telescopeLink()->parked(); }));
    ASSERT_TRUE(form->slewTo({"Ziel", 4.0, 60.0, false}));
    EXPECT_TRUE(waitFor([this] { return distanceTo(4.0, 60.0) < 0.1; }))
        << state().mount.raDateHours << " " << state().mount.decDateDegrees;
}

TEST_F(TelescopeTest, HaltStopsASlewWhereItIs)
{
    IndiServer server;
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(connectTo(server.port()));
    const double startRa = state().mount.raDateHours, startDec = state().mount.decDateDegrees;
    ASSERT_TRUE(form->slewTo({"Ziel", 4.0, 0.0, false}));
    ASSERT_TRUE(waitFor([&] { return distanceTo(startRa, startDec) > 5.0; }));
    QTest::keyClick(form.get(), Qt::Key_Space); // Space is "Halt" while a mount is connected
    ASSERT_TRUE(waitFor([this] { return form->mountReply() == "angehalten"; })) << form->mountReply().toStdString();
    // Stopped well short of the target, and it stays there over the next reports.
    const double haltRa = state().mount.raDateHours, haltDec = state().mount.decDateDegrees;
    EXPECT_GT(distanceTo(4.0, 0.0), 5.0);
    QTest::qWait(1000);
    EXPECT_LT(distanceTo(haltRa, haltDec), 0.5);
}

TEST_F(TelescopeTest, ALostServerIsReportedAndTheWindowCarriesOn)
{
    auto server = std::make_unique<IndiServer>();
    ASSERT_TRUE(server->started());
    ASSERT_TRUE(connectTo(server->port()));
    const double startRa = state().mount.raDateHours, startDec = state().mount.decDateDegrees;
    ASSERT_TRUE(form->slewTo({"Ziel", 4.0, 0.0, false}));
    ASSERT_TRUE(waitFor([&] { return distanceTo(startRa, startDec) > 2.0; }));
    const int port = server->port();
    server.reset(); // the server ends in the middle of the slew
    ASSERT_TRUE(waitFor([this] { return !messages.isEmpty(); }));
    // It was slewing: it may well go on without a client.
    EXPECT_EQ(messages.front(), QString("Die Verbindung zum INDI-Server 127.0.0.1:%1 ist abgebrochen. Das Teleskop "
                                        "bewegt sich womöglich noch.").arg(port));
    EXPECT_FALSE(form->telescopeReady());
    EXPECT_FALSE(state().mount.on); // the reticle is gone
    EXPECT_FALSE(action("haltTelescope")->isEnabled());
    // The window goes on: a zoom repaints, and a new connection can be asked for.
    const int repaints = form->repaintCount();
    const double zoom = state().zoom;
    QTest::keyClick(form.get(), Qt::Key_Plus);
    EXPECT_GT(state().zoom, zoom);
    EXPECT_GT(form->repaintCount(), repaints);
    EXPECT_TRUE(action("connectTelescope")->isEnabled());
}

TEST_F(TelescopeTest, AnAbsentServerFailsWithAMessage)
{
    const int port = IndiServer::freePort(); // nothing listens there
    form->setTelescopeServerAsker([port](QString& host, int& p) {
        host = "127.0.0.1";
        p = port;
        return true;
    });
    form->connectTelescope(); // returns at once: the window never waits for the network
    ASSERT_TRUE(waitFor([this] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages.front(), QString("Keine Verbindung zum INDI-Server 127.0.0.1:%1: dort läuft kein Server, oder "
                                        "er lehnt die Verbindung ab.").arg(port));
    EXPECT_FALSE(form->telescopeReady());
    EXPECT_FALSE(state().mount.on);
}

TEST_F(TelescopeTest, ATargetBelowTheHorizonIsAskedAboutFirst)
{
    IndiServer server;
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(connectTo(server.port()));
    ObserverSettings berlin;
    berlin.located = true;
    berlin.placeName = "Berlin";
    berlin.zoneId = "Europe/Berlin";
    berlin.latitude = 52.5;
    berlin.longitude = 13.4;
    form->setObserver(berlin);
    // The chart at the present moment in Berlin, whatever the computer's own zone.
    form->setClockSource([] { return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Berlin")).time(); });
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Berlin")).date();
    state().dateYear = static_cast<std::uint16_t>(today.year());
    state().dateMonth = static_cast<std::uint16_t>(today.month());
    state().dateDay = static_cast<std::uint16_t>(today.day());
    struct Case {
        double decDegrees;
        bool asked;
    };
    // Never above Berlin's horizon at -80 deg; always above it at +80 deg.
    for (const Case& c : {Case{-80.0, true}, Case{80.0, false}}) {
        questions.clear();
        const bool sent = form->slewTo({"Ziel", 3.0, c.decDegrees, false});
        EXPECT_EQ(sent, !c.asked) << c.decDegrees; // the question is answered "no"
        ASSERT_EQ(questions.size(), c.asked ? 1 : 0) << c.decDegrees;
        if (c.asked) {
            EXPECT_TRUE(questions.front().startsWith("„Ziel“ steht unter dem Horizont (Höhe -"))
                << questions.front().toStdString();
        }
    }
    // The chart shows another day than today: the question says the mount is asked about now,
    // at the observer's clock time.
    const int shownDay = state().dateDay;
    state().dateDay = shownDay == 1 ? 2 : 1;
    questions.clear();
    EXPECT_FALSE(form->slewTo({"Ziel", 3.0, -80.0, false}));
    ASSERT_EQ(questions.size(), 1);
    const QString now = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Berlin")).toString("HH:mm");
    EXPECT_TRUE(questions.front().startsWith("„Ziel“ steht jetzt, ") && questions.front().contains(", unter dem Horizont (Höhe -"))
        << questions.front().toStdString() << " (now " << now.toStdString() << ")";
    state().dateDay = shownDay;
    // With a location the status line gives the mount's altitude and azimuth.
    EXPECT_TRUE(form->statusLineText().contains(", Höhe ")) << form->statusLineText().toStdString();
}

} // namespace
