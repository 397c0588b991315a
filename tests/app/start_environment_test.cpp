// The program under a damaged environment and hostile input: a full standard output, no screen,
// bytes that are no text, zone aliases, Qt's parser reasons, and dates of the program's own
// calendar on the command line and in the date field.
#include "app/start_options.h"
#include "app/date_field.h"
#include "app/startup.h"
#include "app/zone_time.h"
#include "chart/chart_fonts.h"
#include "tests/support/window_fixture.h"

#include <QDateEdit>
#include <QDir>
#include <QFontMetrics>
#include <QScreen>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct ProgramRun {
    int status = -1;
    QString out, err;
};

ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment,
               const QString& standardOutputFile = QString())
{
    QProcess program;
    program.setProgram(STERNKARTE_PROGRAM);
    program.setArguments(arguments);
    program.setProcessEnvironment(environment);
    if (!standardOutputFile.isEmpty())
        program.setStandardOutputFile(standardOutputFile);
    program.start();
    ProgramRun run;
    if (!program.waitForFinished(60000))
        return run;
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

bool looksEnglish(const QString& text)
{
    for (const char* word : {"Unknown", "Unexpected", "Missing", "could not", "failed", "Aborted", "option"})
        if (text.contains(QLatin1String(word)))
            return true;
    return false;
}
} // namespace

TEST(ProgramOutput, AFailedWriteToStandardOutputIsNoSuccess)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    const ProgramRun help = runProgram({"--help"}, QProcessEnvironment::systemEnvironment(), "/dev/full");
    EXPECT_EQ(help.status, 1) << help.err.toStdString();
    const ProgramRun fine = runProgram({"--help"}, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(fine.status, 0);
    EXPECT_TRUE(fine.out.contains("--render DATEI"));
}

TEST(ProgramOutput, WithoutAScreenTheWindowSaysSoInGermanAndEndsWithOne)
{
    QProcessEnvironment none = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        none.remove(name);
    QProcessEnvironment deadServer = none; // a DISPLAY naming no running X server
    deadServer.insert("DISPLAY", ":7319");
    deadServer.insert("QT_QPA_PLATFORM", "xcb");
    QProcessEnvironment waylandOnly = none;
    waylandOnly.insert("QT_QPA_PLATFORM", "wayland");
    for (const QProcessEnvironment& environment : {none, deadServer, waylandOnly}) {
        const ProgramRun run = runProgram({}, environment);
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("sternkarte: Kein Bildschirm erreichbar")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("--render")) << run.err.toStdString();
        EXPECT_FALSE(looksEnglish(run.err)) << run.err.toStdString();
    }
}

TEST(ProgramOutput, AFileNameThatIsNoTextIsRefusedNotWrittenUnderAnotherName)
{
    QTemporaryDir folder;
    // Bytes that are no UTF-8: Qt would read them as U+FFFD and write "k\uFFFD.png".
    const char* const raw[] = {"sternkarte", "--render", "k\xFF\xFE.png"};
    QStringList arguments;
    QString message;
    EXPECT_FALSE(ReadArguments(3, raw, arguments, message));
    EXPECT_TRUE(message.contains("Zeichenkodierung")) << message.toStdString();
    const char* const fine[] = {"sternkarte", "--render", "Himmel über Köln.png"};
    ASSERT_TRUE(ReadArguments(3, fine, arguments, message));
    EXPECT_EQ(arguments.last(), QString::fromUtf8("Himmel über Köln.png"));

    // The same through the program, started by a shell that passes the bytes as they are.
    QProcess shell;
    shell.setProgram("/bin/sh");
    shell.setArguments({"-c", "exec \"$0\" --render \"$1/k$(printf '\\377\\376').png\" --size 60x40", STERNKARTE_PROGRAM,
                        folder.path()});
    shell.start();
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 2) << shell.readAllStandardError().toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty())
        << QDir(folder.path()).entryList(QDir::Files).join(' ').toStdString();
}

TEST(StartOptions, ZoneAliasesAreZones)
{
    for (const char* zone : {"Etc/UTC", "GMT", "US/Eastern", "Asia/Calcutta", "Europe/Kiev", "Europe/Berlin", "UTC"}) {
        StartOptions o;
        QString message;
        ASSERT_EQ(ParseStartOptions({"s", "--ort", "Berlin", "--zone", zone}, o, message), StartCommand::Run)
            << zone << ": " << message.toStdString();
        EXPECT_EQ(o.observer->zoneId, zone);
        EXPECT_TRUE(ZoneOf(*o.observer).isValid()) << zone;
    }
    StartOptions o;
    QString message;
    EXPECT_EQ(ParseStartOptions({"s", "--ort", "Berlin", "--zone", "Mars/Olympus"}, o, message), StartCommand::Error);
    EXPECT_EQ(ParseStartOptions({"s", "--ort", "Berlin", "--zone", ""}, o, message), StartCommand::Error);
}

TEST(StartOptions, TheParsersReasonsAreGerman)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{"s", "--help=3"}, "--help nimmt keinen Wert an."},
        {{"s", "--paper=ja"}, "--paper nimmt keinen Wert an."},
        {{"s", "--bunt"}, "Unbekannte Option: --bunt"},
        {{"s", "--foo=3"}, "Unbekannte Option: --foo"},
        {{"s", "-x"}, "Unbekannte Option: -x"},
        {{"s", "--show", ""}, "--show: keine Ebene angegeben"},
        {{"s", "--show", ",,,"}, "--show: keine Ebene angegeben"},
        {{"s", "--show= , "}, "--show: keine Ebene angegeben"},
        {{"s", "--zoom"}, "Nach --zoom fehlt der Wert."},
    };
    for (const auto& [arguments, reason] : cases) {
        StartOptions o;
        QString message;
        EXPECT_EQ(ParseStartOptions(arguments, o, message), StartCommand::Error) << arguments.join(' ').toStdString();
        EXPECT_FALSE(looksEnglish(message)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(reason))) << message.toStdString();
    }
    // A reason of a later Qt that the program does not know yet is still told in German.
    EXPECT_FALSE(looksEnglish(GermanParserError("Option 'x' failed in a new way.")));
}

TEST(StartOptions, DatesAreReadInTheProgramsCalendar)
{
    struct Case { const char* typed; bool valid; int year, month, day; };
    const Case cases[] = {
        {"1500-02-29", true, 1500, 2, 29},  {"1582-10-04", true, 1582, 10, 4}, {"1582-10-05", false, 0, 0, 0},
        {"1582-10-14", false, 0, 0, 0},     {"1582-10-15", true, 1582, 10, 15}, {"1700-02-29", false, 0, 0, 0},
        {"0001-01-01", true, 1, 1, 1},      {"2004-10-29", true, 2004, 10, 29},
    };
    for (const Case& c : cases) {
        StartOptions o;
        QString message;
        const StartCommand command = ParseStartOptions({"s", "--date", c.typed}, o, message);
        ASSERT_EQ(command == StartCommand::Run, c.valid) << c.typed << ": " << message.toStdString();
        if (!c.valid) {
            EXPECT_TRUE(message.contains("--date")) << message.toStdString();
            continue;
        }
        ChartState state;
        ApplyStartOptions(o, state);
        EXPECT_EQ(state.dateYear, c.year) << c.typed;
        EXPECT_EQ(state.dateMonth, c.month) << c.typed;
        EXPECT_EQ(state.dateDay, c.day) << c.typed;
    }
    // The Gregorian era is the day Qt names the same way.
    StartOptions o;
    QString message;
    ASSERT_EQ(ParseStartOptions({"s", "--date", "2004-10-29"}, o, message), StartCommand::Run);
    EXPECT_EQ(*o.date, QDate(2004, 10, 29));
    // 4 and 15 October 1582 are consecutive days.
    EXPECT_EQ(DayOfCalendarDate({1582, 10, 4}).daysTo(DayOfCalendarDate({1582, 10, 15})), 1);
}

TEST_F(WindowTest, TheDateFieldShowsAndReadsTheProgramsCalendar)
{
    auto* field = child<QDateEdit>("dateField");
    ASSERT_NE(field, nullptr);
    field->setDate(DayOfCalendarDate({1500, 2, 29}));
    EXPECT_EQ(field->findChild<QLineEdit*>()->text(), "29.02.1500");
    EXPECT_EQ(state().dateYear, 1500);
    EXPECT_EQ(state().dateMonth, 2);
    EXPECT_EQ(state().dateDay, 29);

    struct Case { const char* typed; int year, month, day; };
    const Case cases[] = {
        {"29.02.1500", 1500, 2, 29}, // a Julian leap day
        {"04.10.1582", 1582, 10, 4},
        {"15.10.1582", 1582, 10, 15},
        {"29.02.1600", 1600, 2, 29},
        {"01.01.0001", 1, 1, 1},
    };
    for (const Case& c : cases) {
        field->setDate(QDate(2026, 12, 16));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(state().dateYear, c.year) << c.typed;
        EXPECT_EQ(state().dateMonth, c.month) << c.typed;
        EXPECT_EQ(state().dateDay, c.day) << c.typed;
        EXPECT_EQ(field->findChild<QLineEdit*>()->text(), QString::fromUtf8(c.typed)) << c.typed;
    }
    // The days the reform dropped are no dates: the field does not take them.
    for (const char* typed : {"10.10.1582", "05.10.1582", "29.02.1700"}) {
        field->setDate(QDate(2026, 12, 16));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        const CalendarDate taken{state().dateYear, state().dateMonth, state().dateDay};
        EXPECT_TRUE(IsCalendarDate(taken.year, taken.month, taken.day)) << typed;
        EXPECT_NE(field->findChild<QLineEdit*>()->text(), QString::fromUtf8(typed)) << typed;
    }
}

TEST(WindowAtStart, FitsIntoTheAvailableArea)
{
    struct Case { QSize wanted, minimum; QRect available; QMargins frame; QRect fitted; const char* what; };
    const Case cases[] = {
        {{1131, 781}, {400, 300}, {0, 0, 1400, 1000}, {}, {134, 109, 1131, 781}, "fits: centred, as wanted"},
        {{1131, 781}, {400, 300}, {0, 0, 640, 480}, {}, {0, 0, 640, 480}, "a 640x480 screen: shrunk to it"},
        {{1131, 781}, {400, 300}, {0, 24, 640, 456}, {4, 30, 4, 4}, {4, 54, 632, 422}, "a panel and a frame"},
        {{1131, 781}, {700, 500}, {0, 0, 640, 480}, {}, {0, 0, 700, 500}, "too big at its smallest: top left kept"},
        {{1131, 781}, {400, 300}, {1920, 0, 800, 600}, {}, {1920, 0, 800, 600}, "a second screen to the right"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittedWindowGeometry(c.wanted, c.minimum, c.available, c.frame), c.fitted) << c.what;
}

TEST(WindowAtStart, TheShownWindowLiesInsideItsScreen)
{
    // The offscreen platform's screen is 800x600, smaller than the window's start size.
    QRect frame, available;
    const int status = RunSternkarte(
        EmbeddedStreams(), [](const QString&) {},
        [&] {
            QApplication::processEvents(); // the second fit, once the frame is known
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "mainWindow" && w->isVisible()) {
                    frame = w->frameGeometry();
                    available = w->screen()->availableGeometry();
                }
            return 0;
        },
        StartOptions{});
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(frame.isValid());
    EXPECT_TRUE(available.contains(frame)) << frame.width() << "x" << frame.height() << " in " << available.width()
                                           << "x" << available.height();
}

TEST(InterfaceFont, TheInterfaceShowsLettersWhateverFontsTheSystemHas)
{
    const QFont before = QApplication::font();
    const bool systemFontWorks = ShowsInterfaceText(before);
    ChooseInterfaceFont();
    EXPECT_TRUE(ShowsInterfaceText(QApplication::font())) << QApplication::font().family().toStdString();
    if (!systemFontWorks) {
        EXPECT_EQ(QApplication::font().family().toStdString(), ChartFontFamily().toStdString());
    } else {
        EXPECT_EQ(QApplication::font(), before); // a system font that works is kept
    }
    QApplication::setFont(before);
}

TEST(InterfaceFont, WithNoSystemFontTheBuiltInFontServes)
{
    // The test above once more, in a copy of this program that fontconfig gives no font at all.
    if (qEnvironmentVariableIsSet("STERNKARTE_NO_FONTS_CHILD"))
        GTEST_SKIP() << "already the copy without fonts";
    QTemporaryDir folder;
    QFile config(folder.filePath("fonts.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QString("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                         "<fontconfig><cachedir>%1</cachedir></fontconfig>\n")
                     .arg(folder.filePath("cache"))
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FONTCONFIG_FILE", config.fileName());
    environment.insert("STERNKARTE_NO_FONTS_CHILD", "1");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess copy;
    copy.setProgram(QCoreApplication::applicationFilePath());
    copy.setArguments({"--gtest_filter=InterfaceFont.TheInterfaceShowsLettersWhateverFontsTheSystemHas"});
    copy.setProcessEnvironment(environment);
    copy.start();
    ASSERT_TRUE(copy.waitForFinished(60000));
    const QString output = QString::fromUtf8(copy.readAllStandardOutput());
    EXPECT_EQ(copy.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}
