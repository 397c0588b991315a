// Sternkarte: an interactive star chart with a German user interface.

#include "app/startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTranslator qtTexts;
    ConfigureApplication(qtTexts);
    return RunSternkarte(
        EmbeddedStreams(), [](const QString& text) { QMessageBox::critical(nullptr, "Sternkarte", text); },
        [] { return QApplication::exec(); });
}
