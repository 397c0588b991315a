// Settings kept between runs on the real window: an evening kept and restored exactly, the
// switch and the reset, the damaged files (the program starts, says why, and loses nothing), a
// folder it may not write, and the command line's --ohne-einstellungen and --einstellungen.
#include "app/command_table.h"
#include "app/file_writer.h"
#include "app/main_window.h"
#include "app/settings_keeper.h"
#include "app/settings_store.h"
#include "core/chart_commands.h"
#include "core/places.h"
#include "core/vocabulary.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace {
const QDate kToday(2026, 12, 17);

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A window as the program starts it, keeping its settings at `path`; its messages are kept in
// `messages` instead of being shown.
struct KeptWindow {
    std::unique_ptr<MainWindow> window;
    SettingsKeeper* keeper = nullptr;
    QStringList messages;

    explicit KeptWindow(const QString& path)
    {
        window = std::make_unique<MainWindow>();
        window->setClockSource([] { return QTime(21, 30); });
        keeper = new SettingsKeeper(*window, ReadSettingsAtStart(path, kToday));
        keeper->setMessageShower([this](const QString& text) { messages << text; });
        window->keepSettingsWith(keeper);
        window->show();
        window->prepareOnActivation();
        QApplication::processEvents(); // the message about the file found at start
    }
    QAction* action(const char* name) const { return window->menuAction(name); }
    ChartState& chartState() { return window->chartState(); }
    void run(const char* name) { window->runCommand(*CommandByName(name)); }
    QImage picture() { return window->paintChart(700, 500, 1.0).copy(); }
};

class KeptSettingsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.path() + "/sternkarte/einstellungen.ini";
    }
    QTemporaryDir folder;
    QString path;
};

// An evening of a user: a place, layers, limits, a view, night mode, the year.
void SetUpAnEvening(KeptWindow& w)
{
    for (const char* name : {"toggleGrid", "toggleConstellationLines", "toggleBoundaries", "toggleMilkyWay", "toggleNgcIc",
                             "cycleDeepSkyLimit", "toggleStarNames", "toggleFaintStars", "showFainterStars", "zoomIn",
                             "zoomIn", "panLeft", "panUp", "togglePlanets", "toggleNightMode", "toggleSidePanel",
                             "toggleFollowPointer", "toggleFineDrawing", "enlargeStars", "cycleConstellationNames"})
        w.run(name);
    w.window->setObserver(PlaceLocation(PlaceIndexByName("München")));
    w.run("toggleHorizon");
    w.window->findChild<QLineEdit*>("yearField")->setText("1000");
    w.window->findChild<QCheckBox*>("yearCheckBox")->click();
}
} // namespace

TEST_F(KeptSettingsWindow, AStartWithSettingsKeptRestoresTheEveningExactly)
{
    KeptSettings evening;
    QImage eveningPicture;
    {
        KeptWindow first(path);
        EXPECT_FALSE(first.action("toggleKeepSettings")->isChecked()); // off at the first start
        EXPECT_FALSE(QFileInfo::exists(path));
        first.run("toggleKeepSettings");
        EXPECT_TRUE(first.action("toggleKeepSettings")->isChecked());
        EXPECT_TRUE(QFileInfo::exists(path)) << "written when the switch is turned on";
        SetUpAnEvening(first);
        evening = first.window->keptSettingsNow();
        eveningPicture = first.picture();
        first.window->close(); // written again as the window closes
        EXPECT_TRUE(first.messages.isEmpty()) << first.messages.join("\n").toStdString();
    }
    KeptWindow second(path);
    EXPECT_TRUE(second.messages.isEmpty()) << second.messages.join("\n").toStdString();
    EXPECT_TRUE(second.action("toggleKeepSettings")->isChecked());
    EXPECT_TRUE(SameKeptValues(second.window->keptSettingsNow(), evening));
    // What the user sees: the chart to the pixel, the check marks, the fields and the panel.
    EXPECT_TRUE(second.picture() == eveningPicture);
    EXPECT_TRUE(second.window->nightMode());
    EXPECT_TRUE(second.window->followsPointer());
    for (const char* name : {"toggleGrid", "toggleConstellationLines", "toggleMilkyWay", "toggleNgcIc", "toggleStarNames",
                             "toggleNightMode", "toggleSidePanel", "toggleHorizon", "toggleFineDrawing", "togglePlanets"})
        EXPECT_TRUE(second.action(name)->isChecked()) << name;
    EXPECT_EQ(second.window->findChild<QLineEdit*>("yearField")->text(), "1000");
    EXPECT_TRUE(second.window->findChild<QCheckBox*>("yearCheckBox")->isChecked());
    EXPECT_TRUE(second.window->findChild<QWidget*>("sidePanel")->isVisible());
    EXPECT_EQ(second.window->chartState().observer.placeName, "München");
    EXPECT_TRUE(second.action("toggleTrueTime")->isEnabled());
}

TEST_F(KeptSettingsWindow, TurnedOffTheFileGoesAndTheResetIsTheSpecifiedStart)
{
    KeptWindow w(path);
    const KeptSettings start = w.window->keptSettingsNow();
    const QImage startPicture = w.picture();
    w.run("toggleKeepSettings");
    SetUpAnEvening(w);
    w.run("resetToStartValues");
    EXPECT_TRUE(SameKeptValues(w.window->keptSettingsNow(), start));
    EXPECT_TRUE(w.picture() == startPicture);
    EXPECT_FALSE(w.window->nightMode());
    EXPECT_FALSE(w.action("toggleGrid")->isChecked());
    EXPECT_TRUE(w.action("toggleKeepSettings")->isChecked()) << "the switch itself is no chart setting";
    w.run("toggleKeepSettings");
    EXPECT_FALSE(QFileInfo::exists(path));
    w.window->close();
    EXPECT_FALSE(QFileInfo::exists(path)) << "nothing written while off";
}

TEST_F(KeptSettingsWindow, ADamagedFileIsPutAsideWholeAndTheProgramStartsAsSpecified)
{
    KeptSettings evening;
    evening.state.showGrid = true;
    const QByteArray good = QByteArray::fromStdString(SettingsText(evening));
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason; // a word of the message's reason
    };
    const std::vector<Case> cases{
        {"cut short before the version", good.left(20), "Version"},
        {"an unknown version", QByteArray(good).replace("version = 1", "version = 7"), "7"},
        {"not text", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11), "Text"},
        {"another program's file", "[General]\nfoo=bar\n", "Version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(path, c.bytes);
        const QString aside = path + ".unlesbar-2026-12-17";
        QFile::remove(aside);
        {
            KeptWindow w(path);
            ASSERT_EQ(w.messages.size(), 1);
            EXPECT_TRUE(w.messages.first().contains(c.reason)) << w.messages.first().toStdString();
            EXPECT_TRUE(w.messages.first().contains("einstellungen.ini.unlesbar-2026-12-17"));
            EXPECT_FALSE(w.action("toggleKeepSettings")->isChecked());
            EXPECT_FALSE(w.chartState().showGrid);
            EXPECT_EQ(Contents(aside), c.bytes) << "kept byte for byte";
            EXPECT_FALSE(QFileInfo::exists(path));
            w.window->close();
        }
        EXPECT_EQ(Contents(aside), c.bytes);
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // A second damaged file the same day gets a name of its own.
    Write(path, "kaputt\n");
    KeptWindow again(path);
    EXPECT_EQ(Contents(path + ".unlesbar-2026-12-17-2"), QByteArray("kaputt\n"));
    EXPECT_EQ(Contents(path + ".unlesbar-2026-12-17"), cases.back().bytes);
}

TEST_F(KeptSettingsWindow, ABadValueFallsBackIsNamedAndTheRestIsKept)
{
    KeptSettings evening;
    evening.state.showGrid = true;
    evening.state.zoom = 3.0;
    Write(path, QByteArray::fromStdString(SettingsText(evening)).replace("zoom = 3", "zoom = 1e999"));
    KeptWindow w(path);
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages.first().contains("Ansicht.zoom")) << w.messages.first().toStdString();
    EXPECT_TRUE(w.action("toggleKeepSettings")->isChecked());
    EXPECT_TRUE(w.chartState().showGrid);
    EXPECT_EQ(w.chartState().zoom, ChartState().zoom);
    EXPECT_FALSE(QFileInfo::exists(path + ".unlesbar-2026-12-17"));
}

TEST_F(KeptSettingsWindow, SomethingElseThanAFileIsPutAsideUntouched)
{
    // A folder of that name, with something in it.
    Write(path + "/inhalt.txt", "meins\n");
    {
        KeptWindow w(path);
        ASSERT_EQ(w.messages.size(), 1);
        EXPECT_TRUE(w.messages.first().contains("keine gewöhnliche Datei")) << w.messages.first().toStdString();
        w.run("toggleKeepSettings");
        w.window->close();
    }
    EXPECT_EQ(Contents(path + ".unlesbar-2026-12-17/inhalt.txt"), QByteArray("meins\n"));
    EXPECT_TRUE(QFileInfo(path).isFile()) << "written anew in its place";
}

TEST_F(KeptSettingsWindow, AFolderWithoutWritePermissionSaysWhyAndLosesNothing)
{
    KeptSettings evening;
    evening.state.showGrid = true;
    const QByteArray kept = QByteArray::fromStdString(SettingsText(evening));
    Write(path, kept);
    const QString settingsFolder = QFileInfo(path).absolutePath();
    QFile::setPermissions(settingsFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root may write anyway: the refusal the folder would give, from the writer's seam.
    if (::geteuid() == 0)
        SetWriteFault(WriteFault{WriteFault::Stage::Open, 0, EACCES});
    {
        KeptWindow w(path);
        EXPECT_TRUE(w.messages.isEmpty());
        EXPECT_TRUE(w.chartState().showGrid); // read as usual
        w.run("toggleGrid");
        w.window->close();
        ASSERT_EQ(w.messages.size(), 1);
        EXPECT_TRUE(w.messages.first().startsWith("Die Einstellungen lassen sich nicht merken:"))
            << w.messages.first().toStdString();
    }
    SetWriteFault(std::nullopt);
    EXPECT_EQ(Contents(path), kept);
    QFile::setPermissions(settingsFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(KeptSettingsWindow, AFileThatCannotBeReadIsLeftThereAndNeverWrittenOver)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may read anything";
    KeptSettings evening;
    evening.state.showGrid = true;
    const QByteArray kept = QByteArray::fromStdString(SettingsText(evening));
    Write(path, kept);
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    {
        KeptWindow w(path);
        ASSERT_EQ(w.messages.size(), 1);
        EXPECT_TRUE(w.messages.first().contains("nichts darüber")) << w.messages.first().toStdString();
        w.run("toggleKeepSettings");
        w.window->close();
        EXPECT_EQ(w.messages.size(), 3); // turned on, closed: each says why nothing is written
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Contents(path), kept);
}

TEST(SettingsFilePath, XdgConfigHomeOrElseDotConfig)
{
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/etwas/config");
    EXPECT_EQ(SettingsFilePath(), "/etwas/config/sternkarte/einstellungen.ini");
    for (const char* unusable : {"", "relativ/config"}) {
        qputenv("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(SettingsFilePath(), QDir::homePath() + "/.config/sternkarte/einstellungen.ini") << unusable;
    }
    qputenv("XDG_CONFIG_HOME", before);
}

namespace {
struct ProgramRun {
    int status = -1;
    QString err;
};

ProgramRun RunProgram(const QString& configuration, const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", configuration);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("STERNKARTE_END_AFTER_FIRST_PAINT", "1");
    environment.remove("STERNKARTE_SPRACHE");
    program.setProcessEnvironment(environment);
    program.start(STERNKARTE_PROGRAM, arguments);
    ProgramRun run;
    if (program.waitForFinished(60000) && program.exitStatus() == QProcess::NormalExit)
        run.status = program.exitCode();
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}
} // namespace

TEST_F(KeptSettingsWindow, TheCommandLineReadsOnlyWhenAskedAndWritesNothing)
{
    KeptSettings evening;
    evening.state.showGrid = true;
    evening.state.showConstellationLines = true;
    Write(path, QByteArray::fromStdString(SettingsText(evening)));
    const QStringList render{"--render", folder.path() + "/%1.png", "--size", "200x150", "--date", "2004-10-29",
                             "--time", "21:00"};
    const auto renderTo = [&](const QString& name, QStringList more) {
        QStringList arguments = render;
        arguments[1] = arguments[1].arg(name);
        const ProgramRun run = RunProgram(folder.path(), arguments + more);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return QImage(folder.path() + "/" + name + ".png");
    };
    const QImage plain = renderTo("ohne", {});
    const QImage kept = renderTo("mit", {"--einstellungen"});
    EXPECT_FALSE(plain.isNull());
    EXPECT_FALSE(plain == kept) << "--einstellungen draws the kept grid and lines";
    // Without --einstellungen the file is not even read: an unreadable one stays where it is.
    Write(path, "kaputt\n");
    EXPECT_TRUE(renderTo("kaputt", {}) == plain);
    const ProgramRun ephemeris = RunProgram(folder.path(), {"--ephemeride", "Mond"});
    EXPECT_EQ(ephemeris.status, 0) << ephemeris.err.toStdString();
    // Read with --einstellungen: said on stderr, the start values drawn, the file left alone.
    const ProgramRun told = RunProgram(folder.path(), render.mid(0, 1) + QStringList{folder.path() + "/x.png", "--einstellungen"});
    EXPECT_EQ(told.status, 0);
    EXPECT_TRUE(told.err.contains("nicht lesbar")) << told.err.toStdString();
    // The window with --ohne-einstellungen neither reads nor writes.
    const ProgramRun window = RunProgram(folder.path(), {"--ohne-einstellungen"});
    EXPECT_EQ(window.status, 0) << window.err.toStdString();
    EXPECT_EQ(Contents(path), QByteArray("kaputt\n"));
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{"einstellungen.ini"});
}

TEST_F(KeptSettingsWindow, AKeptLanguageCountsOnlyWhereNoneIsNamed)
{
    KeptSettings english;
    english.language = Language::English;
    Write(path, QByteArray::fromStdString(SettingsText(english)));
    const QStringList unknown{"--ephemeride", "Gibtsnicht", "--einstellungen"};
    EXPECT_TRUE(RunProgram(folder.path(), unknown).err.contains("No object of that name"));
    for (const QStringList& named : {QStringList{"--sprache", "de"}, QStringList{"--sprache=de"}}) {
        const ProgramRun run = RunProgram(folder.path(), unknown + named);
        EXPECT_TRUE(run.err.contains("Kein Objekt dieses Namens")) << run.err.toStdString();
    }
}
