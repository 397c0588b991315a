#include "app/chart_export.h"

#include "app/file_writer.h"
#include "astro/angle_constants.h"
#include "core/angle_text.h"
#include "core/observer.h"
#include "chart/chart_fonts.h"
#include "chart/magnitude_legend.h"
#include "core/drawn_label_list.h"
#include "core/number_text.h"
#include "chart/qt_chart_canvas.h"
#include "chart/vector_canvas.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QXmlStreamWriter>
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <new>

namespace {
// The state an export paints with: no stars recorded, no ring round a found object (it belongs
// to the window); on paper every star white, which paper
// turns black, and the fine drawing's discs kPaperDiscScale times as large.
ChartState exportState(const ChartState& from, bool paper)
{
    ChartState state = from;
    state.showStarInfo = false;
    state.foundMark.on = false;
    if (paper) {
        state.colouredStars = false;
        if (state.fineDrawing)
            state.starSizeDivisor /= kPaperDiscScale;
    }
    return state;
}

// A paint of the chart that leaves the window's own paint alone: its own state
// (exportState), its own list of drawn stars (none recorded) and its own geometry; the kept
// sky positions are shared.
struct ExportScene {
    ChartState state;
    DrawnLabelList drawn;
    ViewGeometry geometry;
    ChartScene scene;

    ExportScene(const ChartScene& from, bool paper)
        : state(exportState(from.state, paper)), scene(state, from.stars, from.catalogues, drawn, geometry)
    {
        scene.chartInstant = from.chartInstant;
        scene.skyCache = from.skyCache; // kept per chart year, not per view: the same positions
        scene.faintStars = from.faintStars;
    }
};

// Whether the page carries the key to the star sizes: the fine drawing on paper.
bool hasMagnitudeKey(const ChartScene& scene, const ExportOptions& options)
{
    return options.paper && scene.state.fineDrawing;
}

// The title every file of the chart carries: its caption line, or the program's name when the
// facts are not known.
QString fileTitle(const ChartFacts& facts)
{
    return facts.date.isEmpty() ? QString("Sternkarte") : ChartCaption(facts);
}

QString factDescription(const ChartFacts& facts)
{
    QStringList lines;
    for (const auto& [name, value] : ChartFactLines(facts))
        lines << name + ": " + value;
    return lines.join('\n');
}

// The PDF's XMP metadata: the title, the description (every fact on its line) and the facts as
// keywords; Qt's document information has no field for the latter two.
QByteArray pdfMetadata(const ChartFacts& facts)
{
    QByteArray xmp;
    QXmlStreamWriter xml(&xmp);
    xml.setAutoFormatting(true);
    xml.writeProcessingInstruction("xpacket", QString::fromUtf8("begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    xml.writeStartElement("x:xmpmeta");
    xml.writeNamespace("adobe:ns:meta/", "x");
    xml.writeStartElement("rdf:RDF");
    xml.writeNamespace("http://www.w3.org/1999/02/22-rdf-syntax-ns#", "rdf");
    xml.writeStartElement("rdf:Description");
    xml.writeNamespace("http://purl.org/dc/elements/1.1/", "dc");
    xml.writeNamespace("http://ns.adobe.com/pdf/1.3/", "pdf");
    xml.writeNamespace("http://ns.adobe.com/xap/1.0/", "xmp");
    xml.writeAttribute("rdf:about", "");
    const auto alternative = [&xml](const char* element, const QString& text) {
        xml.writeStartElement(element);
        xml.writeStartElement("rdf:Alt");
        xml.writeStartElement("rdf:li");
        xml.writeAttribute("xml:lang", "x-default");
        xml.writeCharacters(text);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    };
    alternative("dc:title", fileTitle(facts));
    alternative("dc:description", factDescription(facts));
    QStringList keywords;
    for (const auto& [name, value] : ChartFactLines(facts))
        keywords << name + " " + value;
    xml.writeTextElement("pdf:Keywords", keywords.join("; "));
    xml.writeTextElement("xmp:CreatorTool", "Sternkarte");
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeProcessingInstruction("xpacket", "end=\"w\"");
    return xmp;
}

} // namespace

ChartFacts FactsOfChart(const ChartState& state, const QTime& time)
{
    ChartFacts facts;
    // The chart date as the date field shows it, in the program's calendar ("29.2.1500").
    facts.date = QString("%1.%2.%3").arg(state.dateDay).arg(state.dateMonth).arg(state.dateYear, 4, 10, QChar('0'));
    facts.time = time.toString("HH:mm");
    if (state.observer.located)
        facts.place = QString::fromStdString(LocationLabel(state.observer));
    double ra = std::fmod(state.centreRa, 360.0);
    if (ra < 0)
        ra += 360.0;
    facts.centre = QString("α %1  δ %2")
                       .arg(QString::fromStdString(FormatHours(ra / kDegreesPerHour)),
                            QString::fromStdString(FormatDegrees(state.centreDec)));
    facts.zoom = QString::fromStdString(DecimalText(state.zoom, 2));
    if (state.precessionOn)
        facts.chartYear = QString::number(state.chartYear);
    return facts;
}

QString ChartCaption(const ChartFacts& facts)
{
    QString caption = QCoreApplication::translate("ChartExport", "Sternkarte  %1  %2 Uhr  Mitte: %3")
                          .arg(facts.date, facts.time, facts.centre);
    if (!facts.chartYear.isEmpty())
        caption += QCoreApplication::translate("ChartExport", "  Örter für das Jahr %1").arg(facts.chartYear);
    return caption;
}

QList<QPair<QString, QString>> ChartFactLines(const ChartFacts& facts)
{
    const QPair<QString, QString> all[] = {
        {QCoreApplication::translate("ChartExport", "Datum"), facts.date},
        {QCoreApplication::translate("ChartExport", "Uhrzeit"), facts.time},
        {QCoreApplication::translate("ChartExport", "Ort"), facts.place},
        {QCoreApplication::translate("ChartExport", "Mitte"), facts.centre},
        {QCoreApplication::translate("ChartExport", "Zoom"), facts.zoom},
        {QCoreApplication::translate("ChartExport", "Örter für das Jahr"), facts.chartYear},
    };
    QList<QPair<QString, QString>> lines;
    for (const auto& line : all)
        if (!line.second.isEmpty())
            lines << line;
    return lines;
}

bool DrawMagnitudeKey(QPainter& painter, const QRectF& line, const ChartState& state, double scale)
{
    if (!(scale > 0.0))
        return false;
    const int height = std::max(1, static_cast<int>(line.height() / scale));
    painter.save();
    VectorChartCanvas measure(painter, 1, 1, PaperColour);
    const int width = DrawMagnitudeLegend(measure, 0, 0, state.magLimit, state.starSizeDivisor, colours::white,
                                          colours::black, false);
    painter.restore();
    if ((width + 8) * scale > line.width())
        return false;
    painter.save();
    painter.translate(line.right() - (width + 8) * scale, line.top());
    painter.scale(scale, scale);
    VectorChartCanvas canvas(painter, width + 8, height, PaperColour);
    DrawMagnitudeLegend(canvas, 0, height / 2, state.magLimit, state.starSizeDivisor, colours::white, colours::black);
    painter.restore();
    return true;
}

namespace {
QString failure(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("ChartExport", "Die Datei „%1“ konnte nicht gespeichert werden. %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The line above the chart of a saved file: for its caption, and in a PDF for the key to the star
// sizes of the fine drawing on paper; 0 when there is none.
int headerLine(const ChartScene& scene, const ExportOptions& options, bool pdf)
{
    return options.caption || (pdf && hasMagnitudeKey(scene, options)) ? kHeaderLineHeight : 0;
}

// The line above the chart in chart pixels: the caption at its left in the chart's font, the key
// to the star sizes at its right where it fits; black on white on paper, white on black else.
void drawHeaderLine(QPainter& painter, const ChartScene& scene, const ExportOptions& options)
{
    const QRectF line(0, 0, options.width, kHeaderLineHeight);
    painter.fillRect(line, options.paper ? Qt::white : Qt::black);
    double captionEnd = 0;
    if (options.caption) {
        const QFont font = ChartFont("Verdana", 10);
        const QString caption = ChartCaption(options.facts);
        painter.setFont(font);
        painter.setPen(options.paper ? Qt::black : Qt::white);
        painter.drawText(line.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
        captionEnd = 6 + QFontMetricsF(font, painter.device()).horizontalAdvance(caption) + 16;
    }
    if (hasMagnitudeKey(scene, options))
        DrawMagnitudeKey(painter, QRectF(captionEnd, 0, options.width - captionEnd, kHeaderLineHeight),
                         exportState(scene.state, true), 1.0);
}

QSize pictureSize(const ExportOptions& options)
{
    const double scale = options.scale > 0 ? options.scale : 1.0;
    const int height = options.height + (options.caption ? kHeaderLineHeight : 0);
    return QSize(static_cast<int>(std::ceil(options.width * scale)), static_cast<int>(std::ceil(height * scale)));
}

// The picture of the chart below its caption line, at the chart's scale; a null image without
// the memory for it.
QImage withHeaderLine(const QImage& chart, const ChartScene& scene, const ExportOptions& options)
{
    const double scale = options.scale > 0 ? options.scale : 1.0;
    const int line = static_cast<int>(std::ceil(kHeaderLineHeight * scale));
    QImage image(chart.width(), chart.height() + line, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(options.paper ? Qt::white : Qt::black);
    QPainter painter(&image);
    painter.scale(scale, scale);
    drawHeaderLine(painter, scene, options);
    painter.resetTransform();
    painter.drawImage(0, line, chart);
    painter.end();
    return image;
}

QString outOfMemory(const QSize& size)
{
    return QCoreApplication::translate("ChartExport", "Für das Bild von %1×%2 Bildpunkten reicht der Arbeitsspeicher nicht.")
        .arg(size.width())
        .arg(size.height());
}

// While a file is made in memory, Qt's and libpng's own remarks (in English, on stderr) stay
// unsaid: the program reports the outcome itself, in German.
class QuietEncoders {
public:
    QuietEncoders() { previous = qInstallMessageHandler(&filter); }
    ~QuietEncoders() { qInstallMessageHandler(previous); }
    QuietEncoders(const QuietEncoders&) = delete;
    QuietEncoders& operator=(const QuietEncoders&) = delete;

private:
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        const bool encoderRemark = text.startsWith("libpng") || text.startsWith("QImage") || text.startsWith("QPainter");
        if (encoderRemark && type != QtFatalMsg)
            return;
        if (previous)
            previous(type, context, text);
    }
    static inline QtMessageHandler previous = nullptr;
};

// The file of that format in memory; empty `reason` on success.
QByteArray encodeChart(const ChartScene& scene, const QString& suffix, const ExportOptions& options, QString& reason)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (suffix == "png") {
        // The chart is opaque: RGB without alpha, and a light compression, which costs a
        // fraction of the default's time for a file hardly larger (a dark sky packs well).
        QImage image = RenderChartImage(scene, options).convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1.0);
        if (!image.isNull() && options.caption)
            image = withHeaderLine(image, scene, options);
        if (image.isNull()) {
            reason = outOfMemory(pictureSize(options));
            return {};
        }
        // 96 dots per inch for each chart pixel, as the SVG and the PDF: a scaled picture is as
        // large on paper as the plain one, only finer (scale 4: 384 dots per inch).
        const double scale = options.scale > 0 ? options.scale : 1.0;
        const int dotsPerMetre = static_cast<int>(std::lround(kChartDotsPerInch * scale / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.setText("Title", fileTitle(options.facts));
        image.setText("Software", "Sternkarte");
        for (const auto& [name, value] : ChartFactLines(options.facts))
            image.setText(name, value);
        if (!image.save(&buffer, "PNG", 80))
            reason = QCoreApplication::translate("ChartExport", "Das Bild ließ sich nicht als PNG verpacken.");
    } else if (suffix == "svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        const int header = headerLine(scene, options, false);
        svg.setSize(QSize(options.width, options.height + header));
        svg.setResolution(static_cast<int>(kChartDotsPerInch)); // the size it claims, as the PDF's page
        svg.setViewBox(QRect(0, 0, options.width, options.height + header));
        svg.setTitle(fileTitle(options.facts));
        svg.setDescription(factDescription(options.facts));
        QPainter painter;
        if (!painter.begin(&svg)) {
            reason = QCoreApplication::translate("ChartExport", "Die SVG-Grafik ließ sich nicht anlegen.");
            return {};
        }
        if (header > 0) {
            drawHeaderLine(painter, scene, options);
            painter.translate(0, header);
        }
        PaintChartVectors(painter, scene, options);
        if (!painter.end())
            reason = QCoreApplication::translate("ChartExport", "Die SVG-Grafik ließ sich nicht fertigstellen.");
    } else {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(fileTitle(options.facts));
        pdf.setCreator("Sternkarte");
        pdf.setDocumentXmpMetadata(pdfMetadata(options.facts));
        pdf.setResolution(300);
        // A page the chart's size at 96 pixels per inch, drawn without margins; the caption and
        // the fine drawing on paper add a line above the chart (drawHeaderLine).
        const int keyLine = headerLine(scene, options, true);
        pdf.setPageSize(QPageSize(QSizeF(options.width * 25.4 / kChartDotsPerInch,
                                         (options.height + keyLine) * 25.4 / kChartDotsPerInch),
                                  QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            reason = QCoreApplication::translate("ChartExport", "Das PDF-Dokument ließ sich nicht anlegen.");
            return {};
        }
        const double toDevice = pdf.resolution() / kChartDotsPerInch;
        painter.scale(toDevice, toDevice);
        if (keyLine > 0) {
            drawHeaderLine(painter, scene, options);
            painter.translate(0, keyLine);
        }
        PaintChartVectors(painter, scene, options);
        if (!painter.end())
            reason = QCoreApplication::translate("ChartExport", "Das PDF-Dokument ließ sich nicht fertigstellen.");
    }
    buffer.close();
    return reason.isEmpty() ? bytes : QByteArray();
}
} // namespace

QImage RenderChartImage(const ChartScene& scene, const ExportOptions& options)
{
    const double scale = options.scale > 0 ? options.scale : 1.0;
    if (!options.paper) {
        ExportScene own(scene, false);
        QtChartCanvas canvas(options.width, options.height, scale);
        PaintChart(canvas, own.scene);
        return canvas.image(); // null when the surface got no memory
    }
    // Paper is drawn as vectors onto white pixels.
    QImage image(static_cast<int>(std::ceil(options.width * scale)), static_cast<int>(std::ceil(options.height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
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
                             options.paper ? VectorChartCanvas::ColourMap(PaperColour) : VectorChartCanvas::ColourMap(),
                             options.paper ? VectorChartCanvas::ColourMap(PaperTextColour) : VectorChartCanvas::ColourMap());
    PaintChart(canvas, own.scene);
}

QString ExportProblem(const QString& path, const ExportOptions& options)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "png" && suffix != "svg" && suffix != "pdf")
        return failure(path, QCoreApplication::translate(
                                 "ChartExport", "Das Format ist unbekannt: der Name muss auf .png, .svg oder .pdf enden."));
    if (const QString problem = WriteTargetProblem(path); !problem.isEmpty())
        return failure(path, problem);
    const QSize size = pictureSize(options);
    if (suffix == "png" && qint64(size.width()) * size.height() > kMaxPicturePixels)
        return failure(path, QCoreApplication::translate("ChartExport", "Bild zu groß: %1×%2 Bildpunkte; ein PNG darf höchstens %3 Millionen Bildpunkte "
                                     "haben, z. B. 10000×10000.")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(kMaxPicturePixels / 1'000'000));
    return {};
}

QString ExportChart(const ChartScene& scene, const QString& path, const ExportOptions& options)
{
    if (const QString problem = ExportProblem(path, options); !problem.isEmpty())
        return problem;
    const QString suffix = QFileInfo(path).suffix().toLower();
    QString reason;
    QByteArray bytes;
    try {
        QuietEncoders quiet;
        // The observer's place goes into the file's description only with the caption line: a
        // chart shared without a caption does not tell where its maker lives.
        ExportOptions described = options;
        if (!described.caption)
            described.facts.place.clear();
        bytes = encodeChart(scene, suffix, described, reason);
    } catch (const std::bad_alloc&) {
        reason = suffix == "png" ? outOfMemory(pictureSize(options))
                                 : QCoreApplication::translate("ChartExport", "Der Arbeitsspeicher reicht nicht.");
    }
    if (!reason.isEmpty())
        return failure(path, reason);
    reason = WriteFileAtomically(path, bytes);
    return reason.isEmpty() ? QString() : failure(path, reason);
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
    // The key in the rest of the caption line, where it fits.
    if (hasMagnitudeKey(scene, options)) {
        const double captionEnd = metrics.horizontalAdvance(caption) + metrics.averageCharWidth() * 2;
        DrawMagnitudeKey(painter, QRectF(area.left() + captionEnd, area.top(), area.width() - captionEnd, captionHeight),
                         exportState(scene.state, true), scale);
    }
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
