#include "app/startup.h"

#include "app/command_line.h"
#include "app/headless_render.h"
#include "app/main_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <iostream>
#include <memory>

void ConfigureApplication(QTranslator& qtTexts)
{
    QApplication::setApplicationName("Sternkarte");
    QGuiApplication::setDesktopFileName("sternkarte");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (qtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
}

int RunSternkarte(const std::vector<EmbeddedStream>& streams, const std::function<void(const QString&)>& showFailure,
                  const std::function<int()>& exec, const StartOptions& options)
{
    std::unique_ptr<TForm31> form;
    try {
        form = std::make_unique<TForm31>(streams);
    } catch (const CatalogueError& error) {
        std::cerr << "sternkarte: " << error.what() << '\n';
        showFailure(StartupFailureText(error));
        return 1;
    }
    form->applyStartOptions(options);
    form->show();
    return exec();
}

int SternkarteMain(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    StartOptions options;
    QString message;
    switch (ParseStartOptions(arguments, options, message)) {
    case StartCommand::Help:
        std::cout << StartOptionsHelp().toStdString();
        return 0;
    case StartCommand::Error:
        std::cerr << "sternkarte: " << message.toStdString() << "\nHilfe: sternkarte --help\n";
        return 2;
    case StartCommand::Run:
        break;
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
        return RenderChartFile(options);
    }
    QApplication app(argc, argv);
    QTranslator qtTexts;
    ConfigureApplication(qtTexts);
    return RunSternkarte(
        EmbeddedStreams(), [](const QString& text) { QMessageBox::critical(nullptr, "Sternkarte", text); },
        [] { return QApplication::exec(); }, options);
}
