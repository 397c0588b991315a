// The program's start on damaged catalogues, the star details failing after start, the
// command table, and the titles of the program's windows.
#include "app/start_options.h"
#include "app/command_table.h"
#include "app/startup.h"
#include "tests/support/window_fixture.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QSettings>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <set>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The program's own streams with one of them replaced by a stream we own and may damage.
struct StreamsWithOwnCopy {
    std::vector<EmbeddedStream> streams;
    std::vector<unsigned char> bytes;

    explicit StreamsWithOwnCopy(const std::string& name)
    {
        streams = EmbeddedStreams();
        for (EmbeddedStream& s : streams) {
            if (name == s.name) {
                bytes.assign(s.data, s.data + s.size);
                s.data = bytes.data();
            }
        }
    }
    void damage()
    {
        for (std::size_t i = 20; i < bytes.size(); i += 11)
            bytes[i] ^= 0x5A;
    }
};
} // namespace

TEST(Startup, ADamagedCatalogueShowsOneGermanMessageAndEndsWithStatusOne)
{
    for (const char* name : {"star6", "star3", "zstar0", "star1"}) {
        StreamsWithOwnCopy copy(name);
        copy.damage();
        QStringList messages;
        bool loopRan = false;
        const int status = RunSternkarte(
            copy.streams, [&](const QString& text) { messages << text; }, [&] { loopRan = true; return 0; }, StartOptions{});
        EXPECT_EQ(status, 1) << name;
        EXPECT_FALSE(loopRan) << name;
        ASSERT_EQ(messages.size(), 1) << name;
        EXPECT_EQ(messages[0], QString("Der eingebaute Katalog „%1“ konnte nicht gelesen werden.\n"
                                       "Das Programm wird beendet.").arg(name));
    }
}

TEST(Startup, SoundCataloguesShowTheWindowAndRunTheLoop)
{
    bool shownWhenLoopRan = false;
    int failures = 0;
    const int status = RunSternkarte(
        EmbeddedStreams(), [&](const QString&) { ++failures; },
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                shownWhenLoopRan |= w->objectName() == "mainWindow" && w->isVisible();
            return 0;
        },
        StartOptions{});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(shownWhenLoopRan);
}

// Asked by the environment (for timing the start as a whole process), the program ends with
// status 0 once its first chart is painted; a loop still running after ten seconds ends with 2.
TEST(Startup, TheStartCanEndAfterTheFirstPaint)
{
    qputenv("STERNKARTE_END_AFTER_FIRST_PAINT", "1");
    const int status = RunSternkarte(
        EmbeddedStreams(), [](const QString&) {},
        [] {
            QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });
            return QApplication::exec();
        },
        StartOptions{});
    qunsetenv("STERNKARTE_END_AFTER_FIRST_PAINT");
    EXPECT_EQ(status, 0);
}

TEST(Startup, StarDetailsThatFailAfterStartAreReportedNotThrownFromTheClick)
{
    StreamsWithOwnCopy copy("star6");
    MainWindow form(copy.streams);
    form.show();
    QApplication::processEvents();
    QStringList failures;
    int boxes = 0;
    form.setFailureHandler([&](const QString& text) { failures << text; });
    form.setInfoBoxShower([&](const QString&, const QPoint&) { ++boxes; });
    form.repaintChart();
    ASSERT_GT(form.drawnLabels().size(), 0u);
    form.drawnLabels().rewind();
    int x = 0, y = 0;
    std::sscanf(form.drawnLabels().next().c_str(), "%d\t%d", &x, &y);

    copy.damage();
    EXPECT_NO_THROW(form.pressOnChart(Qt::LeftButton, x, y));
    EXPECT_EQ(boxes, 0);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("„star6“"));
    EXPECT_FALSE(form.dragActive());
}

TEST(Startup, QtsFileDialogWritesNothingIntoTheHomeFolder)
{
    // The dialog keeps its last folders in the user's settings when it is closed; they land in
    // the program's temporary folder, not in ~/.config/QtProject.conf.
    KeepQtSettingsOutOfHome();
    { QFileDialog dialog(nullptr, "Speichern", QDir::tempPath()); }
    const QString written = QSettings(QSettings::UserScope, "QtProject").fileName();
    EXPECT_TRUE(QFileInfo::exists(written)) << written.toStdString();
    EXPECT_FALSE(written.startsWith(QDir::homePath())) << written.toStdString();
    EXPECT_TRUE(written.startsWith(QDir::tempPath())) << written.toStdString();
}

// The settings folders of earlier starts that were killed: removed at the next start when their
// process is gone; a live start's folder, another user's, a link and a file are left alone.
TEST(Startup, SettingsFoldersOfEndedStartsAreRemoved)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const pid_t ended = ::fork(); // a process id that was and is no more
    ASSERT_GE(ended, 0);
    if (ended == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    auto makeFolder = [&](const QString& name, const QByteArray& pid) {
        EXPECT_TRUE(QDir(temp.path()).mkdir(name));
        if (pid.isEmpty())
            return;
        QFile file(temp.filePath(name + "/pid"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pid);
    };
    makeFolder("sternkarte-Ende01", QByteArray::number(ended) + "\n");     // ended: removed
    makeFolder("sternkarte-Lebt01", QByteArray::number(::getpid()));        // this process: kept
    makeFolder("sternkarte-Neu001", {});                                     // without pid, new: kept
    makeFolder("sternkarte-Alt001", {});                                     // without pid, old: removed
    const QByteArray old = QFile::encodeName(temp.filePath("sternkarte-Alt001"));
    const timespec longAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, old.constData(), longAgo, 0), 0);
    makeFolder("sternkarte-Unsinn", "kein Prozess");                          // unreadable pid: kept
    makeFolder("andere-Ende01", QByteArray::number(ended));                  // not ours by name: kept
    makeFolder("ziel", QByteArray::number(ended));
    ASSERT_TRUE(QFile::link(temp.filePath("ziel"), temp.filePath("sternkarte-Link01"))); // a link: kept
    QStringList kept{"andere-Ende01", "sternkarte-Link01", "sternkarte-Lebt01", "sternkarte-Neu001",
                     "sternkarte-Unsinn", "ziel"};
    int expected = 2;
    if (::geteuid() == 0) { // another user's ended folder: kept
        makeFolder("sternkarte-Fremd1", QByteArray::number(ended));
        ASSERT_EQ(::chown(QFile::encodeName(temp.filePath("sternkarte-Fremd1")).constData(), 4711, 4711), 0);
        kept << "sternkarte-Fremd1";
    }
    EXPECT_EQ(RemoveStaleSettingsFolders(temp.path()), expected);
    QStringList left = QDir(temp.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    kept.sort();
    EXPECT_EQ(left, kept);
    EXPECT_TRUE(QFileInfo::exists(temp.filePath("ziel/pid")));
}

TEST_F(WindowTest, TheAboutBoxCarriesTheCreditsAndTheLicencesOfTheData)
{
    QString details, text;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            details = box->detailedText();
            text = box->text();
            box->accept();
        }
    });
    form->showAbout();
    // The data credits, and the copyright file with the BSD notices its sources ask to travel along.
    for (const char* part : {"d3-celestial", "Stellarium", "N. G. Roman", "Copyright (c) 2015, Olaf Frohn",
                             "Astropy Developers", "GNU General Public License"})
        EXPECT_TRUE(details.contains(part)) << part;
    // What the chart shows: the stars to 6 mag, and to 10.5 with the faint stars of Hipparcos
    // and Tycho.
    for (const char* part : {"Sterne bis zur 6. Größe", "„Schwache Sterne“ bis zur Größe 10,5", "Tycho"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

TEST(Startup, WindowTitlesCarryNoApplicationName)
{
    // Qt appends an application display name, once set, to every window's title; the program
    // never sets one, so the information box is titled "Information" and nothing else.
    QTranslator qtTexts;
    ConfigureApplication(qtTexts);
    EXPECT_EQ(QApplication::applicationName(), "Sternkarte");
    QApplication::setApplicationName("Probe"); // a display name not set follows the name
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Probe");
    QApplication::setApplicationName("Sternkarte");

    MainWindow form;
    form.show();
    QApplication::processEvents();
    QString title;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            box->accept();
        }
    });
    form.repaintChart();
    form.drawnLabels().rewind();
    int x = 0, y = 0;
    std::sscanf(form.drawnLabels().next().c_str(), "%d\t%d", &x, &y);
    form.pressOnChart(Qt::LeftButton, x, y); // the real information box, closed by the timer
    EXPECT_EQ(title, "Information");
}

TEST(CommandTable, ListsEveryCommandOnceAndMapsCaptionsToHandlers)
{
    std::set<std::string> names, buttons;
    for (const Command& c : CommandTable()) {
        if (std::string(c.name) == "-")
            continue;
        EXPECT_TRUE(names.insert(c.name).second) << c.name << " twice";
        if (c.button != nullptr) {
            EXPECT_TRUE(buttons.insert(c.button).second) << c.button << " twice";
        }
    }
    // Menu items and toolbar buttons never share an object name.
    for (const std::string& b : buttons)
        EXPECT_EQ(names.count(b), 0u) << b;

    EXPECT_EQ(CommandByCaption("Ausschnitt verkleinern")->stateCommand, &ZoomIn);
    EXPECT_EQ(CommandByCaption("Ausschnitt verkleinern")->handler, nullptr);
    EXPECT_EQ(CommandByCaption("Planetenliste")->handler, &MainWindow::toggleSidePanel);
    EXPECT_EQ(CommandByCaption("Sterne kleiner zeichnen")->stateCommand, &ShrinkStars);
    EXPECT_EQ(CommandByCaption("Start und Stop der Jahresanimation")->handler, &MainWindow::toggleYearAnimation);
    EXPECT_EQ(CommandByCaption("Simulation")->handler, &MainWindow::toggleTimeAnimation);
    EXPECT_EQ(CommandByCaption("Gibt es nicht"), nullptr);
}

TEST_F(WindowTest, MenusAndToolbarAreBuiltFromTheCommandTable)
{
    for (const Command& c : CommandTable()) {
        if (std::string(c.name) == "-")
            continue;
        if (c.menu != nullptr) {
            QAction* a = action(c.name);
            ASSERT_NE(a, nullptr) << c.name;
            EXPECT_EQ(QString(a->text()).remove('&'), QString::fromUtf8(c.caption));
        }
        if (c.button != nullptr) {
            EXPECT_NE(child<QWidget>(c.button), nullptr) << c.button;
        }
    }
    // The year animation's button and the side panel's button run their own commands, no other.
    const double divisor = state().starSizeDivisor;
    child<QToolButton>("yearAnimationButton")->click();
    EXPECT_FALSE(state().sidePanelVisible);
    child<QWidget>("sidePanelButton")->setFocus();
    qobject_cast<QAbstractButton*>(child<QWidget>("sidePanelButton"))->click();
    EXPECT_TRUE(state().sidePanelVisible);
    EXPECT_EQ(state().starSizeDivisor, divisor);
}
