// The ephemeris on the command line: its options, the program run without a display, the
// unknown name, English on request, and the table against what the window shows for the same
// instant and place.
#include "app/ephemeris_command.h"
#include "app/language.h"
#include "core/number_text.h"
#include "core/angle_text.h"
#include "core/body_place.h"
#include "core/chart_document.h"
#include "core/ephemeris.h"
#include "tests/support/window_fixture.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <sstream>

namespace {

const QStringList kMunichEvening = {"--ort", "München", "--date", "2026-12-17", "--time", "21:00"};

std::vector<std::string> Columns(const std::string& line)
{
    std::vector<std::string> columns;
    std::stringstream in(line);
    for (std::string column; std::getline(in, column, '\t');)
        columns.push_back(column);
    return columns;
}

std::vector<std::string> Lines(const QString& text)
{
    std::vector<std::string> lines;
    std::stringstream in(text.toStdString());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

StartOptions Parsed(const QStringList& arguments)
{
    StartOptions options;
    QString message;
    EXPECT_EQ(ParseStartOptions(QStringList{"sternkarte"} + arguments, options, message), StartCommand::Run)
        << message.toStdString();
    return options;
}

TEST(EphemerisOptions, NamesAreTheRemainingArgumentsOneObjectEach)
{
    const StartOptions options = Parsed(QStringList{"--ephemeride", "Saturn", "M 31", "5.5,-5"} + kMunichEvening
                                        + QStringList{"--jahr", "2100", "--vereinfacht"});
    EXPECT_TRUE(options.ephemeris);
    EXPECT_EQ(options.ephemerisNames, (QStringList{"Saturn", "M 31", "5.5,-5"}));
    EXPECT_EQ(options.year, 2100);
    EXPECT_TRUE(options.simpleOrbits);
    // The simple models stay on with a place, which otherwise switches the exact places on.
    ChartState state;
    ApplyStartOptions(options, state);
    EXPECT_TRUE(state.observer.located);
    EXPECT_FALSE(state.precisePositions);
    EXPECT_TRUE(state.precessionOn);
    EXPECT_EQ(state.chartYear, 2100);
}

TEST(EphemerisOptions, WhatIsRefused)
{
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--ephemeride"}, "--ephemeride: es fehlt der Name eines Objekts"},
        {{"--ephemeride", "Saturn", "--render", "karte.png"}, "--ephemeride und --render schließen einander aus."},
        {{"Saturn"}, "Unerwartetes Argument: Saturn"},
    };
    for (const Case& c : cases) {
        StartOptions options;
        QString message;
        EXPECT_EQ(ParseStartOptions(QStringList{"sternkarte"} + c.arguments, options, message), StartCommand::Error)
            << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
    }
}

TEST(EphemerisOptions, TheGermanHelpNamesTheOptionAndItsColumns)
{
    const QString help = StartOptionsHelp();
    EXPECT_TRUE(help.contains(QString::fromUtf8("  --ephemeride NAMEN  ohne Fenster je Objekt eine Zeile mit Tabulatoren ausgeben")))
        << help.toStdString();
    EXPECT_TRUE(help.contains(QString::fromUtf8("Stunden mit 6, Grad mit 5, mag mit 2, AE mit 8"))) << help.toStdString();
    EXPECT_TRUE(help.contains("--vereinfacht"));
    EXPECT_TRUE(help.contains("--jahr"));
}

// The program itself, without any display: the header, a line per name found, one German line
// on standard error for the name that is no object, and status 1.
TEST(EphemerisProgram, RunsWithoutADisplayAndNamesTheUnknownObject)
{
    struct Case {
        const char* language;
        const char* moon;
        const char* unknownLine;
    };
    const Case cases[] = {
        {"de", "Mond", "sternkarte: Kein Objekt dieses Namens: „Xyzzyq“\n"},
        {"en", "Moon", "sternkarte: No object of that name: “Xyzzyq”\n"},
    };
    for (const Case& c : cases) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "STERNKARTE_SPRACHE"})
            environment.remove(name);
        program.setProcessEnvironment(environment);
        program.start(STERNKARTE_PROGRAM, QStringList{"--ephemeride", "Saturn", "Xyzzyq", "mond", "M 31"} + kMunichEvening
                                              + QStringList{"--sprache", c.language});
        ASSERT_TRUE(program.waitForFinished(60000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString error = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1) << error.toStdString();
        EXPECT_EQ(error.toStdString(), c.unknownLine);
        const std::vector<std::string> lines = Lines(out);
        ASSERT_EQ(lines.size(), 4u) << out.toStdString();
        EXPECT_EQ(lines[0], EphemerisHeader());
        EXPECT_EQ(Columns(lines[1])[0], "Saturn");
        EXPECT_EQ(Columns(lines[2])[0], c.moon);
        EXPECT_EQ(Columns(lines[3])[0].rfind("M 31 (", 0), 0u) << lines[3];
        for (std::size_t k = 1; k < lines.size(); ++k) {
            ASSERT_EQ(Columns(lines[k]).size(), 13u) << lines[k];
            EXPECT_EQ(Columns(lines[k])[12], "2026-12-17T21:00:00+01:00");
        }
    }

    // Every name found: status 0.
    QProcess program;
    program.start(STERNKARTE_PROGRAM, {"--ephemeride", "Sirius", "--date", "2026-12-17", "--time", "21:00"});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const std::vector<std::string> lines = Lines(QString::fromUtf8(program.readAllStandardOutput()));
    ASSERT_EQ(lines.size(), 2u);
    // Without a place: the clock's time is UT, and there is no altitude and no night.
    const std::vector<std::string> sirius = Columns(lines[1]);
    EXPECT_EQ(sirius[12], "2026-12-17T21:00:00+00:00");
    for (int k : {5, 6, 9, 10, 11})
        EXPECT_EQ(sirius[k], "-") << k;
}

// Without --date and --time the instant is the present one, in the site's zone.
TEST(EphemerisProgram, WithoutDateAndTimeItIsNow)
{
    const StartOptions options = Parsed(QStringList{"--ephemeride", "Saturn", "--ort", "München"});
    ChartDocument document(EmbeddedStreams());
    const QDateTime now(QDate(2026, 7, 1), QTime(23, 30, 40), QTimeZone::utc());
    const InfoInstant when = PrepareEphemerisDocument(options, document, now);
    EXPECT_EQ(IsoInstantText(when.jdUt, when.utcOffsetMinutes), "2026-07-02T01:30:00+02:00");
    // 01:30 belongs to the night that began at noon the day before.
    EXPECT_EQ(IsoInstantText(when.nightStartJdUt, when.utcOffsetMinutes), "2026-07-01T12:00:00+02:00");
}

// The table prints what the window shows: the window started with the same options, its
// drawn Saturn and Moon, and the information box a press on Saturn opens.
TEST_F(WindowTest, TheEphemerisPrintsWhatTheWindowShows)
{
    const StartOptions options = Parsed(QStringList{"--ephemeride", "Saturn", "Mond"} + kMunichEvening);
    form->applyStartOptions(options);
    state().objectClassShown.fill(false);
    state().objectClassShown[IndexOf(ObjectClass::Saturn)] = true;
    QString boxText;
    form->setInfoBoxShower([&boxText](const QString& text, const QPoint&) { boxText = text; });

    std::ostringstream out, err;
    ASSERT_EQ(PrintEphemeris(options, out, err, EmbeddedStreams(), QDateTime::currentDateTimeUtc()), 0) << err.str();
    const std::vector<std::string> lines = Lines(QString::fromStdString(out.str()));
    ASSERT_EQ(lines.size(), 3u);
    const double jd = form->chartInstantNow();
    for (const auto& [line, body] : {std::pair{lines[1], Body::Saturn}, std::pair{lines[2], Body::Moon}}) {
        const std::vector<std::string> columns = Columns(line);
        double raHours = 0.0, decDegrees = 0.0;
        ASSERT_TRUE(BodyOnChart(state(), body, jd, raHours, decDegrees));
        EXPECT_NEAR(std::stod(columns[1]), raHours, 1e-6) << line;
        EXPECT_NEAR(std::stod(columns[2]), decDegrees, 1e-5) << line;
    }

    // The box of Saturn, opened by a press on the drawn planet.
    const std::vector<std::string> saturn = Columns(lines[1]);
    state().centreRa = std::stod(saturn[1]) * 15.0;
    state().centreDec = std::stod(saturn[2]);
    form->repaintChart();
    const ViewGeometry& g = form->viewGeometry();
    form->pressOnChart(Qt::LeftButton, g.centreX, g.centreY);
    ASSERT_TRUE(boxText.startsWith("Saturn")) << boxText.toStdString();
    const std::string box = boxText.toStdString();
    for (const std::string& shown : {"alpha = " + RightAscensionText(std::stod(saturn[1])),
                                     "delta = " + FormatDegrees(std::stod(saturn[2])),
                                     "Höhe = " + FormatDegrees(std::stod(saturn[5])),
                                     "Azimut = " + FormatDegrees(std::stod(saturn[6]))})
        EXPECT_NE(box.find(shown), std::string::npos) << shown << "\n" << box;
    // The night's times, to the minute as the box gives them.
    for (const auto& [label, column] : {std::pair{"Aufgang = ", 9}, std::pair{"Kulmination = ", 10}, std::pair{"Untergang = ", 11}}) {
        const std::string clock = saturn[static_cast<std::size_t>(column)];
        if (clock == "-")
            continue;
        int h = std::stoi(clock.substr(0, 2)), m = std::stoi(clock.substr(3, 2));
        const int s = std::stoi(clock.substr(6, 2));
        if (s >= 30 && ++m == 60) {
            m = 0;
            h = (h + 1) % 24;
        }
        char shown[8];
        std::snprintf(shown, sizeof shown, "%02d:%02d", h, m);
        EXPECT_NE(box.find(std::string(label) + shown), std::string::npos) << label << shown << "\n" << box;
    }
}

} // namespace
