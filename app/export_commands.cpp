// The chart to a file, to the clipboard and to the printer.
#include "app/main_window.h"

#include "app/chart_export.h"
#include "app/night_palette.h"
#include "app/program_style.h"
#include "app/paint_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include <algorithm>

QSize MainWindow::chartSize() const
{
    return QSize(std::max(16, paintBox_->width()), std::max(16, paintBox_->height()));
}

ChartScene MainWindow::exportScene()
{
    return document_.scene();
}

void MainWindow::saveChart()
{
    QString path;
    double scale = 1.0;
    bool caption = false;
    if (!askSave_(path, scale, caption) || path.isEmpty())
        return;
    ExportOptions options;
    options.width = chartSize().width();
    options.height = chartSize().height();
    options.scale = scale;
    options.facts = FactsOfChart(state_, clockTime());
    options.caption = caption;
    const QString error = ExportChart(exportScene(), path, options);
    if (!error.isEmpty())
        showMessage_(error);
}

void MainWindow::copyChart()
{
    ExportOptions options;
    options.width = chartSize().width();
    options.height = chartSize().height();
    options.scale = paintBox_->devicePixelRatioF();
    const QImage image = RenderChartImage(exportScene(), options);
    if (image.isNull()) {
        showMessage_(tr("Die Karte konnte nicht kopiert werden: der Arbeitsspeicher reicht für das Bild nicht."));
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
}

QString MainWindow::printCaption() const
{
    return ChartCaption(FactsOfChart(state_, clockTime()));
}

void MainWindow::printChart()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Sternkarte");
    printer.setPageOrientation(chartSize().width() >= chartSize().height() ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName("Druckvorschau");
    preview.setWindowTitle("Sternkarte drucken");
    bool paper = true;
    auto* paperChoice = new QAction(tr("Papierfreundlich (weißer Himmel)"), &preview);
    paperChoice->setObjectName("Papierfreundlich");
    paperChoice->setCheckable(true);
    paperChoice->setChecked(paper);
    if (auto* bar = preview.findChild<QToolBar*>()) {
        bar->setMovable(false); // a bar inside a dialog has nowhere to go; its grip stays grey at night
        bar->addSeparator();
        bar->addAction(paperChoice);
    }
    auto* view = preview.findChild<QPrintPreviewWidget*>();
    connect(paperChoice, &QAction::toggled, &preview, [&paper, view](bool on) {
        paper = on;
        if (view)
            view->updatePreview();
    });
    if (nightMode_) {
        // Qt's own pictures of the preview's bar and its pages, which no palette reaches, in reds.
        for (QAction* action : preview.findChildren<QAction*>())
            action->setIcon(NightIcon(action->icon(), NightToolbarImage));
        if (view)
            view->setGraphicsEffect(new NightPictureEffect(view));
    }
    const ChartScene scene = exportScene();
    const QString caption = printCaption();
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        ExportOptions options;
        options.width = chartSize().width();
        options.height = chartSize().height();
        options.paper = paper;
        PrintChart(*target, scene, options, caption);
    });
    preview.exec();
}
