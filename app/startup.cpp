#include "app/startup.h"

#include "app/program_style.h"

#include "app/start_options.h"
#include "app/ephemeris_command.h"
#include "app/headless_render.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/settings_keeper.h"

#include "chart/chart_fonts.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

namespace {
// The status the program ends with once standard output and standard error have been flushed: a
// write that failed there (a full disk, a closed pipe) turns a success into status 1.
int FinishOutput(int status)
{
    std::cout.flush();
    std::cerr.flush();
    const bool failed = !std::cout || !std::cerr || std::fflush(stdout) != 0 || std::ferror(stdout) != 0
        || std::fflush(stderr) != 0 || std::ferror(stderr) != 0;
    return failed && status == 0 ? 1 : status;
}

QString NoScreenText()
{
    return Said("Startup", "sternkarte: Kein Bildschirm erreichbar; das Fenster kann nicht geöffnet werden.\n"
                           "Ohne Bildschirm schreibt „sternkarte --render DATEI“ die Karte in eine Datei.\n");
}

// Whether the window has a screen to open on, as far as the environment tells before Qt tries:
// the X11 and Wayland platforms (Qt's choice when none is named) need DISPLAY or
// WAYLAND_DISPLAY; a platform named in QT_QPA_PLATFORM that draws elsewhere (offscreen, vnc,
// eglfs, linuxfb) needs neither.
bool ScreenMayBeReachable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").trimmed().toLower();
    const bool hasDisplay = !qgetenv("DISPLAY").isEmpty();
    const bool hasWayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
    if (platform.isEmpty())
        return hasDisplay || hasWayland;
    // "wayland;xcb" names a list of platforms tried in turn.
    for (const QByteArray& name : platform.split(';')) {
        if (name.startsWith("xcb")) {
            if (hasDisplay)
                return true;
        } else if (name.startsWith("wayland")) {
            if (hasWayland)
                return true;
        } else if (!name.isEmpty()) {
            return true;
        }
    }
    return false;
}

// Qt ends the program with an English message and abort() when its platform finds no screen
// after all (a DISPLAY that names no running server): while the application starts, its
// remarks are held back and a fatal one ends the program with the German message and status 1.
void NoScreenMessageHandler(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fputs(NoScreenText().toUtf8().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}
} // namespace

bool ShowsInterfaceText(const QFont& font)
{
    const QFontMetrics metrics(font);
    return metrics.inFont(QChar('A')) && metrics.inFont(QChar(0x00E4));
}

void ChooseInterfaceFont()
{
    if (ShowsInterfaceText(QApplication::font()))
        return;
    QFont font(ChartFontFamily());
    font.setPixelSize(ChartFontPixelSize(9));
    QApplication::setFont(font);
}

QRect FittedWindowGeometry(const QSize& wanted, const QSize& minimum, const QRect& available, const QMargins& frame)
{
    const QRect inside = available.marginsRemoved(frame);
    const QSize size = wanted.boundedTo(inside.size()).expandedTo(minimum);
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(inside.center());
    // Too big even at its smallest: the top left stays on the screen, with the menu bar.
    geometry.moveLeft(std::max(geometry.left(), inside.left()));
    geometry.moveTop(std::max(geometry.top(), inside.top()));
    return geometry;
}

namespace {
void FitIntoScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen || screen->availableGeometry().contains(window.frameGeometry()))
        return; // it fits: where the window manager puts it is fine
    const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    const QRect fitted =
        FittedWindowGeometry(window.size(), window.minimumSizeHint().expandedTo(window.minimumSize()),
                             screen->availableGeometry(), frame);
    window.resize(fitted.size());
    window.move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
}
} // namespace

int RemoveStaleSettingsFolders(const QString& folder)
{
    static const QRegularExpression name("^sternkarte-[A-Za-z0-9]{6}$");
    int removed = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList({"sternkarte-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (!name.match(entry.fileName()).hasMatch())
            continue;
        struct stat own {};
        const QByteArray path = QFile::encodeName(entry.filePath());
        if (::lstat(path.constData(), &own) != 0 || !S_ISDIR(own.st_mode) || own.st_uid != ::geteuid())
            continue;
        QFile pidFile(entry.filePath() + "/pid");
        bool over = false;
        if (pidFile.open(QIODevice::ReadOnly)) {
            bool ok = false;
            const qint64 pid = pidFile.read(32).trimmed().toLongLong(&ok);
            over = ok && pid > 0 && pid <= std::numeric_limits<pid_t>::max() && pid != ::getpid()
                   && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        } else {
            // A folder of a start before the "pid" file, or one being made just now.
            over = own.st_mtime < std::time(nullptr) - 60;
        }
        if (over && QDir(entry.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

void KeepQtSettingsOutOfHome()
{
    RemoveStaleSettingsFolders(QDir::tempPath());
    static QTemporaryDir folder(QDir::tempPath() + "/sternkarte-XXXXXX");
    if (!folder.isValid())
        return;
    QFile pid(folder.filePath("pid"));
    if (pid.open(QIODevice::WriteOnly))
        pid.write(QByteArray::number(static_cast<qint64>(::getpid())) + "\n");
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder.path());
}

void ConfigureApplication(QTranslator& qtTexts)
{
    QApplication::setApplicationName("Sternkarte");
    KeepQtSettingsOutOfHome();
    QGuiApplication::setDesktopFileName("example.sternkarte.Sternkarte");
    // The platform's style, with its own pictures turned red while night mode is on.
    QApplication::setStyle(new ProgramStyle);
    InstallTranslations(qtTexts);
}

int RunSternkarte(const std::vector<EmbeddedStream>& streams, const std::function<void(const QString&)>& showFailure,
                  const std::function<int()>& exec, const StartOptions& options, const SettingsAtStart* settings)
{
    std::unique_ptr<MainWindow> form;
    try {
        form = std::make_unique<MainWindow>(streams);
    } catch (const CatalogueError& error) {
        std::cerr << "sternkarte: " << CatalogueFailureMessage(error).toStdString() << '\n';
        showFailure(StartupFailureText(error));
        return 1;
    }
    // The kept settings, before the start options, which override them.
    form->keepSettingsWith(settings != nullptr ? new SettingsKeeper(*form, *settings) : nullptr);
    form->applyStartOptions(options);
    // Timing the start as a whole process: the program ends once the first chart is painted.
    if (qEnvironmentVariableIsSet("STERNKARTE_END_AFTER_FIRST_PAINT"))
        form->endAfterFirstPaint();
    FitIntoScreen(*form);
    form->show();
    form->showStartHint();
    // The window manager's frame is known once the window is shown: fitted again with it.
    QTimer::singleShot(0, form.get(), [window = form.get()] { FitIntoScreen(*window); });
    return exec();
}

int SternkarteMain(int argc, char** argv)
{
    QStringList arguments;
    StartOptions options;
    QString message;
    if (!ReadArguments(argc, argv, arguments, message)) {
        // Said in the language asked for, as far as the arguments can be read.
        QStringList readable;
        for (int i = 0; i < argc; ++i)
            readable << QString::fromLocal8Bit(argv[i]);
        Language language = Language::German;
        QString ignored;
        if (LanguageAskedFor(readable, language, ignored)) {
            UseLanguage(language);
            ReadArguments(argc, argv, arguments, message);
        }
        std::cerr << "sternkarte: " << message.toStdString() << '\n';
        return FinishOutput(2);
    }
    Language language = Language::German;
    bool languageNamed = false;
    if (!LanguageAskedFor(arguments, language, message, &languageNamed)) {
        std::cerr << "sternkarte: " << message.toStdString() << '\n'
                  << Said("Startup", "Hilfe: sternkarte --help").toStdString() << '\n';
        return FinishOutput(2);
    }
    UseLanguage(language);
    switch (ParseStartOptions(arguments, options, message)) {
    case StartCommand::Help:
        std::cout << StartOptionsHelp().toStdString();
        return FinishOutput(0);
    case StartCommand::Version:
        std::cout << "sternkarte " STERNKARTE_VERSION "\n";
        return FinishOutput(0);
    case StartCommand::Error:
        std::cerr << "sternkarte: " << message.toStdString() << '\n'
                  << Said("Startup", "Hilfe: sternkarte --help").toStdString() << '\n';
        return FinishOutput(2);
    case StartCommand::Run:
        break;
    }
    // Settings kept between runs: --render and --ephemeride only read them, and only with
    // --einstellungen; the window reads them below, once it is sure to open.
    const bool withoutWindow = options.ephemeris || !options.renderFile.isEmpty();
    std::optional<SettingsAtStart> settings;
    const auto takeKeptLanguage = [&] {
        if (settings && settings->found == SettingsAtStart::Found::Read && !languageNamed
            && settings->settings.language != language) {
            language = settings->settings.language;
            UseLanguage(language);
        }
    };
    if (withoutWindow && options.withSettings) {
        settings = ReadSettingsAtStart(SettingsFilePath(), QDate::currentDate(), false);
        takeKeptLanguage();
        if (settings->found == SettingsAtStart::Found::Read)
            options.kept = settings->settings;
        if (!settings->problem.isEmpty())
            std::cerr << Said("Settings", "sternkarte: Die gemerkten Einstellungen sind nicht lesbar (%1); es gelten die Anfangswerte.")
                             .arg(settings->problem).toStdString() << '\n';
        else if (!settings->fellBack.isEmpty())
            std::cerr << Said("Settings", "sternkarte: unbrauchbare gemerkte Einstellungen, auf Anfangswert gesetzt: %1")
                             .arg(settings->fellBack.join(", ")).toStdString() << '\n';
    }
    if (options.ephemeris) {
        // A table on standard output: no window and no display.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName("Sternkarte");
        return FinishOutput(
            PrintEphemeris(options, std::cout, std::cerr, EmbeddedStreams(), QDateTime::currentDateTimeUtc()));
    }
    if (!options.renderFile.isEmpty()) {
        // No window: the offscreen platform needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's remarks on its surroundings (no runtime folder, no display) are no concern of a
        // file rendered from a script: only the program's own messages reach stderr.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::cerr << "sternkarte: " << text.toStdString() << '\n';
        });
        QGuiApplication app(argc, argv);
        QGuiApplication::setApplicationName("Sternkarte");
        QTranslator qtTexts;
        if (language == Language::English)
            InstallTranslations(qtTexts);
        return FinishOutput(RenderChartFile(options));
    }
    if (!ScreenMayBeReachable()) {
        std::cerr << NoScreenText().toStdString();
        return FinishOutput(1);
    }
    // The window keeps its settings unless told not to (an unreadable file is put aside here and
    // the window says so once it is up).
    if (!options.withoutSettings) {
        settings = ReadSettingsAtStart(SettingsFilePath(), QDate::currentDate());
        takeKeptLanguage();
    }
    const QtMessageHandler previousHandler = qInstallMessageHandler(NoScreenMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    ChooseInterfaceFont();
    QTranslator qtTexts;
    ConfigureApplication(qtTexts);
    return FinishOutput(RunSternkarte(
        EmbeddedStreams(), [](const QString& text) { QMessageBox::critical(nullptr, "Sternkarte", text); },
        [] { return QApplication::exec(); }, options, settings ? &*settings : nullptr));
}
