// The menu "Hilfe": the keys of the program and what the program is.
#include "app/main_window.h"

#include "chart/night_mode.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>

#ifndef STERNKARTE_VERSION
#define STERNKARTE_VERSION "unbekannt"
#endif

// The rcc output of documents.qrc sits in the program's static library; naming its
// initialiser here makes the linker keep it.
static void InitDocumentResource()
{
    Q_INIT_RESOURCE(documents);
}

namespace {
QString DocumentText(const QString& name)
{
    InitDocumentResource();
    QFile file(":/documents/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

void MainWindow::showAbout()
{
    // The credits and the licences of the data travel with the program: "Details" shows them.
    QMessageBox box(this);
    box.setObjectName("aboutBox");
    box.setWindowTitle(tr("Über Sternkarte"));
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    box.setText(
        tr("<p><b>Sternkarte</b> %1</p>"
                          "<p>Eine Sternkarte für den Schreibtisch: Sterne bis zur 6. Größe, mit „Schwache Sterne“ "
                          "bis zur Größe 10,5, Sternbilder, Nebel und Haufen, Sonne, Mond und Planeten.</p>"
                          "<p>Lizenz: GNU General Public License, Version 3 oder später "
                          "(GPL-3.0-or-later).</p>"
                          "<p>Daten: d3-celestial 0.7.35 (BSD-3-Clause); Stellarium-Daten 0.22.2 "
                          "(GPL-2.0-or-later) mit dem Hipparcos- und dem Tycho-Katalog der ESA; die Sternbildgrenzen-Tabelle "
                          "von N. G. Roman (1987) aus astropy 5.2.1 (BSD-3-Clause); eine Tabelle naher Sterne; "
                          "Schrift DejaVu Sans des Systems. Einzelheiten unter „Details“.</p>")
            .arg(STERNKARTE_VERSION));
    box.setDetailedText(DocumentText("DATA-CREDITS.md") + "\n\n" + DocumentText("copyright"));
    box.exec();
}

