#include "app/chart_export.h"

#include "chart/chart_fonts.h"
#include "chart/drawn_label_list.h"
#include "chart/qt_chart_canvas.h"
#include "chart/vector_canvas.h"

#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>

namespace {
// A paint of the chart that leaves the window's own paint alone: its own state (the paper
// form draws every star white, which paper turns black), its own list of drawn stars (none
// recorded) and its own geometry.
struct ExportScene {
    ChartState state;
    DrawnLabelList drawn;
    ViewGeometry geometry;
    ChartScene scene;

    ExportScene(const ChartScene& from, bool paper)
        : state(from.state), scene(state, from.stars, from.catalogues, drawn, geometry)
    {
        state.showStarInfo = false;
        if (paper)
            state.colouredStars = false;
        scene.chartInstant = from.chartInstant;
    }
};

QString reasonFor(const QFileDevice& file, const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return "Das ist ein Ordner.";
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QString("Den Ordner „%1“ gibt es nicht.").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isWritable())
        return "Im Ordner fehlt die Schreibberechtigung.";
    if (info.exists() && !info.isWritable())
        return "Die Datei ist schreibgeschützt.";
    if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError)
        return QString("Schreibfehler, vielleicht ist der Datenträger voll (%1).").arg(file.errorString());
    return file.errorString();
}

QString failure(const QString& path, const QString& reason)
{
    return QString("Die Datei „%1“ konnte nicht gespeichert werden. %2").arg(QDir::toNativeSeparators(path), reason);
}
} // namespace

QImage RenderChartImage(const ChartScene& scene, const ExportOptions& options)
{
    const double scale = options.scale > 0 ? options.scale : 1.0;
    if (!options.paper) {
        ExportScene own(scene, false);
        QtChartCanvas canvas(options.width, options.height, scale);
        malen(canvas, own.scene);
        return canvas.image();
    }
    // Paper is drawn as vectors onto white pixels.
    QImage image(static_cast<int>(std::ceil(options.width * scale)), static_cast<int>(std::ceil(options.height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    PaintChartVectors(painter, scene, options);
    painter.end();
    return image;
}

void PaintChartVectors(QPainter& painter, const ChartScene& scene, const ExportOptions& options)
{
    ExportScene own(scene, options.paper);
    VectorChartCanvas canvas(painter, options.width, options.height,
                             options.paper ? VectorChartCanvas::ColourMap(PaperColour) : VectorChartCanvas::ColourMap());
    malen(canvas, own.scene);
}

QString ExportChart(const ChartScene& scene, const QString& path, const ExportOptions& options)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "png" && suffix != "svg" && suffix != "pdf")
        return failure(path, "Das Format ist unbekannt: der Name muss auf .png, .svg oder .pdf enden.");
    if (QFileInfo(path).isDir())
        return failure(path, "Das ist ein Ordner.");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, reasonFor(file, path));

    bool drawn = true;
    if (suffix == "png") {
        // The chart is opaque: RGB without alpha, and a light compression, which costs a
        // fraction of the default's time for a file hardly larger (a dark sky packs well).
        QImage image = RenderChartImage(scene, options).convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1.0);
        drawn = image.save(&file, "PNG", 80);
    } else if (suffix == "svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(options.width, options.height));
        svg.setViewBox(QRect(0, 0, options.width, options.height));
        svg.setTitle("Sternkarte");
        QPainter painter;
        drawn = painter.begin(&svg);
        if (drawn) {
            PaintChartVectors(painter, scene, options);
            drawn = painter.end();
        }
    } else {
        QPdfWriter pdf(&file);
        pdf.setTitle("Sternkarte");
        pdf.setCreator("Sternkarte");
        pdf.setResolution(300);
        // A page the chart's size at 96 pixels per inch, drawn without margins.
        pdf.setPageSize(QPageSize(QSizeF(options.width * 25.4 / 96.0, options.height * 25.4 / 96.0), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        drawn = painter.begin(&pdf);
        if (drawn) {
            const double toDevice = pdf.resolution() / 96.0;
            painter.scale(toDevice, toDevice);
            PaintChartVectors(painter, scene, options);
            drawn = painter.end();
        }
    }
    if (!drawn || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return failure(path, reasonFor(file, path));
    }
    if (!file.commit())
        return failure(path, reasonFor(file, path));
    return {};
}

void PrintChart(QPagedPaintDevice& page, const ChartScene& scene, const ExportOptions& options, const QString& caption)
{
    QPainter painter(&page);
    if (!painter.isActive())
        return;
    const QRectF area(0, 0, page.width(), page.height());
    QFont font(ChartFontFamily());
    font.setPointSizeF(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, &page);
    const double captionHeight = metrics.height() * 1.6;
    painter.drawText(QRectF(area.left(), area.top(), area.width(), captionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     caption);

    const QRectF chartArea(area.left(), area.top() + captionHeight, area.width(), area.height() - captionHeight);
    const double scale = std::min(chartArea.width() / std::max(1, options.width),
                                  chartArea.height() / std::max(1, options.height));
    painter.save();
    painter.translate(chartArea.left(), chartArea.top());
    painter.scale(scale, scale);
    PaintChartVectors(painter, scene, options);
    painter.restore();
    // A thin frame round the chart, so a white sky has an edge on white paper.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(chartArea.left(), chartArea.top(), options.width * scale, options.height * scale));
}
