// The chart in files, on the clipboard and on paper; the command line and rendering without a
// window.
#include "app/chart_export.h"
#include "app/start_options.h"
#include "core/chart_commands.h"
#include "chart/qt_chart_canvas.h"
#include "chart/vector_canvas.h"
#include "tests/support/window_fixture.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QSet>
#include <QXmlStreamReader>

#include <cstdio>
#include <vector>

namespace {
struct SvgContent {
    int marks = 0;          // circles, pixel squares and pixels in runs: the stars
    QStringList texts;
};

// The pixels of a path of pixel runs (the strokes "Mx,y Lx2,y" through the middle of a row,
// x whole numbers, that the vector surface writes for single pixels): their number, or 0 for a
// path of anything else.
int PixelRunLength(const QString& d)
{
    const QStringList parts = d.split(' ', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() % 2 != 0)
        return 0;
    int pixels = 0;
    for (int i = 0; i < parts.size(); i += 2) {
        if (!parts[i].startsWith('M') || !parts[i + 1].startsWith('L'))
            return 0;
        const QStringList from = parts[i].mid(1).split(','), to = parts[i + 1].mid(1).split(',');
        if (from.size() != 2 || to.size() != 2 || from[1] != to[1] || !from[1].endsWith(".5"))
            return 0;
        bool wholeFrom = false, wholeTo = false;
        const int x1 = from[0].toInt(&wholeFrom), x2 = to[0].toInt(&wholeTo);
        if (!wholeFrom || !wholeTo || x2 <= x1)
            return 0;
        pixels += x2 - x1;
    }
    return pixels;
}

SvgContent readSvg(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    SvgContent content;
    bool background = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("circle") && xml.attributes().value("r").toDouble() < 10)
            ++content.marks;
        else if (xml.name() == QLatin1String("rect")) {
            if (background)
                background = false; // the sky itself
            else
                ++content.marks;
        } else if (xml.name() == QLatin1String("path")) {
            content.marks += PixelRunLength(xml.attributes().value("d").toString());
        } else if (xml.name() == QLatin1String("text"))
            content.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return content;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}
} // namespace

class ExportTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        state().centreRa = 83.8; // Orion
        state().centreDec = 0;
        state().starLabelMode = 1;
        options.width = 600;
        options.height = 400;
    }
    QString file(const char* name) const { return folder.filePath(name); }
    // The stars a paint of the window's kind draws at the export's size, as it lists them.
    std::vector<std::string> starsListed()
    {
        ChartScene scene = form->exportScene();
        ChartState own = scene.state;
        own.showStarInfo = true;
        DrawnLabelList drawn;
        ViewGeometry geometry;
        ChartScene counted(own, scene.stars, scene.catalogues, drawn, geometry);
        counted.chartInstant = scene.chartInstant;
        PaintChartImage(counted, options.width, options.height);
        return drawn.entries();
    }
    int starsDrawn() { return static_cast<int>(starsListed().size()); }
    // The pixels those stars stand on: stars closer than a pixel (the members of a multiple
    // star) share one, which the vector file writes once.
    int starPixelsDrawn()
    {
        QSet<QString> pixels;
        for (const std::string& entry : starsListed()) {
            const QStringList fields = QString::fromStdString(entry).split('\t');
            pixels.insert(fields.value(0) + "," + fields.value(1));
        }
        return static_cast<int>(pixels.size());
    }

    QTemporaryDir folder;
    ExportOptions options;
};

TEST_F(ExportTest, SvgHoldsEveryStarAsAMarkAndTheNamesAsText)
{
    ASSERT_EQ(ExportChart(form->exportScene(), file("karte.svg"), options), "");
    const SvgContent svg = readSvg(file("karte.svg"));
    // Every star a mark: one each, but one for the stars that share a pixel.
    EXPECT_LE(svg.marks, starsDrawn());
    EXPECT_GE(svg.marks, starPixelsDrawn());
    EXPECT_GT(starPixelsDrawn(), 500);
    EXPECT_TRUE(svg.texts.contains("Beteigeuze")) << svg.texts.join(", ").toStdString();
    EXPECT_TRUE(svg.texts.contains("Rigel"));
    EXPECT_EQ(filesIn(folder.path()), QStringList{"karte.svg"}); // no temporary file left behind
}

TEST_F(ExportTest, PdfAndThePrintedPageAreVectorDocuments)
{
    ASSERT_EQ(ExportChart(form->exportScene(), file("karte.PDF"), options), "");
    QFile pdf(file("karte.PDF"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/FontFile2")) << "the names are real text in an embedded font";
    EXPECT_FALSE(bytes.contains("/Subtype /Image")) << "the chart is not a bitmap";

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file("gedruckt.pdf"));
    options.paper = true;
    PrintChart(printer, form->exportScene(), options, form->printCaption());
    QFile printed(file("gedruckt.pdf"));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray page = printed.readAll();
    EXPECT_TRUE(page.startsWith("%PDF"));
    EXPECT_FALSE(page.contains("/Subtype /Image"));
    EXPECT_TRUE(form->printCaption().contains(QString::fromUtf8("Mitte: α 5h35'12\"  δ 0°0'0\"")))
        << form->printCaption().toStdString();
}

// The fine drawing on paper: its PDF page gains a line above the chart for the key to the star
// sizes (24 chart pixels, 18 points); the key is black discs growing to the bright end, drawn at
// the right end of its line.
TEST_F(ExportTest, TheFineDrawingOnPaperCarriesTheKeyToTheStarSizes)
{
    const auto pageHeight = [](const QByteArray& bytes) {
        const int at = bytes.indexOf("/MediaBox [");
        const int end = bytes.indexOf(']', at);
        return at < 0 || end < 0 ? -1.0 : bytes.mid(at + 11, end - at - 11).simplified().split(' ').value(3).toDouble();
    };
    options.paper = true;
    ASSERT_EQ(ExportChart(form->exportScene(), file("papier.pdf"), options), "");
    state().fineDrawing = true;
    ASSERT_EQ(ExportChart(form->exportScene(), file("fein.pdf"), options), "");
    QFile plain(file("papier.pdf")), fine(file("fein.pdf"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fine.open(QIODevice::ReadOnly));
    const double plainHeight = pageHeight(plain.readAll()), fineHeight = pageHeight(fine.readAll());
    EXPECT_NEAR(plainHeight, 400 * 0.75, 0.5);
    EXPECT_NEAR(fineHeight - plainHeight, 24 * 0.75, 0.5);

    QImage line(600, 24, QImage::Format_RGB32);
    line.fill(Qt::white);
    {
        QPainter painter(&line);
        EXPECT_TRUE(DrawMagnitudeKey(painter, QRectF(0, 0, 600, 24), state(), 1.0));
        EXPECT_FALSE(DrawMagnitudeKey(painter, QRectF(0, 0, 60, 24), state(), 1.0)) << "no room: not drawn";
    }
    // Dark columns only in the right half; the first disc (magnitude -1) is the widest.
    std::vector<int> darkColumns;
    for (int x = 0; x < line.width(); ++x)
        if (qGray(line.pixel(x, 12)) < 64)
            darkColumns.push_back(x);
    ASSERT_FALSE(darkColumns.empty());
    EXPECT_GT(darkColumns.front(), 300);
    int firstRun = 1;
    while (firstRun < static_cast<int>(darkColumns.size()) && darkColumns[firstRun] == darkColumns[firstRun - 1] + 1)
        ++firstRun;
    EXPECT_GE(firstRun, 6) << "the brightest disc is about 8 pixels across";

    // The printed page of the fine drawing on paper is made as well.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file("fein-gedruckt.pdf"));
    PrintChart(printer, form->exportScene(), options, form->printCaption());
    QFile printed(file("fein-gedruckt.pdf"));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
}

TEST_F(ExportTest, PngAtTwiceTheScaleHasTwiceThePixelsAndTheStarsAtTwiceTheCoordinates)
{
    ASSERT_EQ(ExportChart(form->exportScene(), file("eins.png"), options), "");
    options.scale = 2;
    ASSERT_EQ(ExportChart(form->exportScene(), file("zwei.png"), options), "");
    const QImage one(file("eins.png")), two(file("zwei.png"));
    EXPECT_EQ(one.size(), QSize(600, 400));
    EXPECT_EQ(two.size(), QSize(1200, 800));

    // Betelgeuse's pixel in the one, and the same colour at twice its coordinates in the other.
    state().showStarInfo = true;
    form->repaintChart();
    ChartScene scene = form->exportScene();
    DrawnLabelList drawn;
    ViewGeometry geometry;
    ChartState own = scene.state;
    ChartScene counted(own, scene.stars, scene.catalogues, drawn, geometry);
    counted.chartInstant = scene.chartInstant;
    PaintChartImage(counted, 600, 400);
    int x = -1, y = -1;
    for (const std::string& entry : drawn.entries())
        if (entry.find("Beteigeuze") != std::string::npos)
            std::sscanf(entry.c_str(), "%d\t%d", &x, &y);
    ASSERT_GE(x, 0);
    EXPECT_EQ(one.pixel(x, y), two.pixel(2 * x, 2 * y));
    EXPECT_NE(qRed(one.pixel(x, y)), 0);
}

TEST_F(ExportTest, AFileThatCannotBeWrittenGivesAGermanMessageAndLeavesNothing)
{
    QDir(folder.path()).mkdir("Ordner");
    struct Case { QString path; const char* reason; };
    const Case cases[] = {
        {file("fehlt/karte.png"), "gibt es nicht"},
        {file("Ordner"), "Ordner"},
        {file("karte.gif"), "Format"},
    };
    for (const Case& c : cases) {
        const QString message = ExportChart(form->exportScene(), c.path, options);
        EXPECT_TRUE(message.startsWith(QString("Die Datei „%1“ konnte nicht gespeichert werden.").arg(QDir::toNativeSeparators(c.path))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
    }
    EXPECT_EQ(filesIn(folder.path()), QStringList{});

    // Through the menu: the message reaches the user, nothing is written.
    QString shown;
    form->setSaveAsker([&](QString& path, double& scale) { path = file("fehlt/x.svg"); scale = 1; return true; });
    form->setMessageShower([&](const QString& text) { shown = text; });
    action("saveChart")->trigger();
    EXPECT_TRUE(shown.contains("fehlt")) << shown.toStdString();
    form->setSaveAsker([&](QString& path, double& scale) { path = file("gut.png"); scale = 2; return true; });
    action("saveChart")->trigger();
    EXPECT_EQ(QImage(file("gut.png")).size(), form->chartSize() * 2);
}

TEST_F(ExportTest, CopyPutsTheChartOnTheClipboard)
{
    QGuiApplication::clipboard()->clear();
    action("copyChart")->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), form->chartSize());
}

TEST(StartOptions, ReadTheCommandLineOrSayWhatIsWrong)
{
    StartOptions o;
    QString message;
    ASSERT_EQ(ParseStartOptions({"sternkarte", "--render", "k.svg", "--show", "linien,grenzen,namen", "--date",
                                 "2004-10-29", "--time", "21:00", "--centre", "5.5,-5", "--zoom", "2", "--mag", "5.5",
                                 "--year", "-3000", "--size", "800x600", "--scale", "2", "--paper", "--fein", "--genau", "--tief"},
                                o, message),
              StartCommand::Run)
        << message.toStdString();
    EXPECT_EQ(o.renderFile, "k.svg");
    EXPECT_EQ(*o.date, QDate(2004, 10, 29));
    EXPECT_EQ(*o.time, QTime(21, 0));
    EXPECT_EQ(*o.centreRaHours, 5.5);
    EXPECT_EQ(*o.centreDecDegrees, -5);
    EXPECT_EQ(*o.year, -3000);
    EXPECT_EQ(o.width, 800);
    EXPECT_TRUE(o.paper);
    EXPECT_TRUE(o.fine);
    EXPECT_TRUE(o.precise);
    EXPECT_TRUE(o.deep);
    ChartState state;
    ApplyStartOptions(o, state);
    EXPECT_EQ(state.centreRa, 82.5);
    EXPECT_TRUE(state.fineDrawing);
    EXPECT_TRUE(state.precisePositions);
    EXPECT_TRUE(state.faintStars);
    // The exact places are the default, with a location (--ort) or without; --genau changes
    // nothing and --vereinfacht brings the simple models, with --genau too.
    struct Start { QStringList arguments; bool precise; };
    const Start starts[] = {{{"sternkarte"}, true},
                            {{"sternkarte", "--ort", "52.52,13.40"}, true},
                            {{"sternkarte", "--genau"}, true},
                            {{"sternkarte", "--vereinfacht"}, false},
                            {{"sternkarte", "--vereinfacht", "--ort", "52.52,13.40"}, false},
                            {{"sternkarte", "--genau", "--vereinfacht"}, false}};
    for (const Start& start : starts) {
        StartOptions plain;
        ASSERT_EQ(ParseStartOptions(start.arguments, plain, message), StartCommand::Run) << message.toStdString();
        ChartState started;
        ApplyStartOptions(plain, started);
        EXPECT_EQ(started.precisePositions, start.precise) << start.arguments.join(' ').toStdString();
        EXPECT_FALSE(started.faintStars); // off at start without --tief
    }
    EXPECT_TRUE(state.showConstellationLines && state.showBoundaries && state.precessionOn);
    EXPECT_EQ(state.constellationNameMode, 1);
    EXPECT_FALSE(state.showGrid);
    EXPECT_EQ(state.zoom, 2);

    const std::pair<QStringList, const char*> bad[] = {
        {{"s", "--zoom", "99"}, "--zoom"},         {{"s", "--centre", "5,5,5"}, "--centre"},
        {{"s", "--centre", "25,0"}, "--centre"},   {{"s", "--date", "2004-02-30"}, "--date"},
        {{"s", "--time", "24:00"}, "--time"},      {{"s", "--show", "linien,sterne"}, "sterne"},
        {{"s", "--year", "1e9"}, "--year"},        {{"s", "--size", "10x10"}, "--size"},
        {{"s", "--render"}, "--render"},           {{"s", "--bunt"}, "bunt"},
        {{"s", "datei.png"}, "datei.png"},         {{"s", "--mag", "nan"}, "--mag"},
    };
    for (const auto& [arguments, mentioned] : bad) {
        message.clear();
        EXPECT_EQ(ParseStartOptions(arguments, o, message), StartCommand::Error) << arguments.join(' ').toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(mentioned))) << message.toStdString();
    }
    EXPECT_EQ(ParseStartOptions({"s", "--help"}, o, message), StartCommand::Help);
    EXPECT_EQ(ParseStartOptions({"s", "--version"}, o, message), StartCommand::Version);
    EXPECT_TRUE(StartOptionsHelp().contains("--render DATEI"));
    EXPECT_TRUE(StartOptionsHelp().contains("grenzen"));
}

// The number options take their bounds and nothing beyond, each with its one message; the zoom's
// bounds are the zoom commands' own.
TEST(StartOptions, NumberOptionsTakeTheirBoundsAndRefuseWhatLiesBeyond)
{
    struct Case {
        const char* option;
        QString value;
        bool taken;
        const char* message; // for a refusal
    };
    const Case cases[] = {
        {"--zoom", QString::number(kZoomMin), true, ""},
        {"--zoom", QString::number(kZoomMax, 'g', 10), true, ""},
        {"--zoom", "0.49", false, "--zoom 0.49: eine Zahl von 0.5 bis 11.6375"},
        {"--zoom", "11.64", false, "--zoom 11.64: eine Zahl von 0.5 bis 11.6375"},
        {"--scale", "0.25", true, ""},
        {"--scale", "8.01", false, "--scale 8.01: eine Zahl von 0.25 bis 8"},
        {"--mag", "30", true, ""},
        {"--mag", "-0.1", false, "--mag -0.1: eine Größenklasse von 0 bis 30"},
        {"--mag", "inf", false, "--mag inf: eine Größenklasse von 0 bis 30"},
        {"--year", "-20000", true, ""},
        {"--jahr", "20001", false, "--year 20001: ein ganzes Jahr von -20000 bis 20000"},
        {"--year", "2000.5", false, "--year 2000.5: ein ganzes Jahr von -20000 bis 20000"},
    };
    for (const Case& c : cases) {
        StartOptions o;
        QString message;
        const StartCommand command = ParseStartOptions({"s", c.option, c.value}, o, message);
        EXPECT_EQ(command, c.taken ? StartCommand::Run : StartCommand::Error) << c.option << " " << c.value.toStdString();
        if (!c.taken) {
            EXPECT_EQ(message, QString::fromUtf8(c.message));
        }
    }
    StartOptions o;
    QString message;
    ASSERT_EQ(ParseStartOptions({"s", "--zoom", QString::number(kZoomMax, 'g', 10)}, o, message), StartCommand::Run);
    EXPECT_EQ(*o.zoom, kZoomMax);
    // The help names every option once.
    const QString help = StartOptionsHelp();
    for (const char* option : {"--vereinfacht ", "--zoom ", "--ort ", "--tief ", "--genau"})
        EXPECT_LE(help.count(QString("  ") + option), 1) << option;
    EXPECT_EQ(help.count("  --vereinfacht "), 1);
}

TEST(RenderCommand, WritesTheFileOrExitsWithStatusTwoAndOneMessage)
{
    QTemporaryDir folder;
    QProcess program;
    program.setProgram(STERNKARTE_PROGRAM);
    program.setArguments({"--render", folder.filePath("k.png"), "--size", "300x200", "--show", "netz"});
    program.start();
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(QImage(folder.filePath("k.png")).size(), QSize(300, 200));
    EXPECT_TRUE(program.readAllStandardError().isEmpty());

    program.setArguments({"--render", folder.filePath("b.png"), "--zoom", "zwei"});
    program.start();
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    const QString error = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(error.startsWith("sternkarte: --zoom zwei:")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath("b.png")));
}

TEST(StartOptionsInTheWindow, ADateGivenAtTheStartSurvivesTheFirstActivation)
{
    StartOptions o;
    QString message;
    ASSERT_EQ(ParseStartOptions({"s", "--date", "1900-03-01", "--show", "netz,nebel", "--centre", "5.5,0"}, o, message),
              StartCommand::Run);
    MainWindow form;
    form.applyStartOptions(o);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.chartState().dateYear, 1900);
    EXPECT_EQ(form.chartState().dateMonth, 3);
    EXPECT_TRUE(form.chartState().showGrid);
    EXPECT_TRUE(form.menuAction("toggleGrid")->isChecked());
    EXPECT_EQ(form.findChild<QListWidget*>("objectClassList")->item(11)->checkState(), Qt::Checked);
    EXPECT_EQ(form.chartState().centreRa, 82.5);
}

namespace {
// The size a file claims for its chart, in inches: the PNG's pixels over its dots per inch, the
// SVG's width and height (in millimetres) with the view box of chart pixels, the PDF's page in
// points (72 to the inch).
struct ClaimedSize {
    double width = 0, height = 0;  // inches
    QRectF viewBox;                // the SVG's, in chart pixels
};

ClaimedSize svgSize(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("svg"))
            continue;
        const auto inches = [](QStringView length) {
            EXPECT_TRUE(length.endsWith(QLatin1String("mm"))) << length.toString().toStdString();
            return length.chopped(2).toDouble() / 25.4;
        };
        const QList<QStringView> box = xml.attributes().value("viewBox").split(' ', Qt::SkipEmptyParts);
        EXPECT_EQ(box.size(), 4);
        return {inches(xml.attributes().value("width")), inches(xml.attributes().value("height")),
                box.size() == 4 ? QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble())
                                : QRectF()};
    }
    return {};
}

ClaimedSize pdfSize(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const int at = bytes.indexOf("/MediaBox [");
    const int end = bytes.indexOf(']', at);
    if (at < 0 || end < 0)
        return {};
    const QList<QByteArray> box = bytes.mid(at + 11, end - at - 11).simplified().split(' ');
    return {(box.value(2).toDouble() - box.value(0).toDouble()) / 72.0,
            (box.value(3).toDouble() - box.value(1).toDouble()) / 72.0, {}};
}
} // namespace

// One chart of 600 x 400 chart pixels is 6.25 x 4.17 inches (96 to the inch) in every format; a
// PNG of scale 4 has four times the pixels at four times the dots per inch (384, 15118 per metre).
TEST_F(ExportTest, EveryFormatClaimsTheSameSizeAtNinetySixDotsPerInchPerChartPixel)
{
    const double width = 600 / 96.0, height = 400 / 96.0;
    for (const double scale : {1.0, 2.0, 4.0}) {
        options.scale = scale;
        ASSERT_EQ(ExportChart(form->exportScene(), file("karte.png"), options), "");
        const QImage png(file("karte.png"));
        ASSERT_EQ(png.size(), QSize(600, 400) * scale);
        const double dotsPerMetre = 96 * scale / 0.0254;
        EXPECT_NEAR(png.dotsPerMeterX(), dotsPerMetre, 1.0) << "scale " << scale;
        EXPECT_NEAR(png.dotsPerMeterY(), dotsPerMetre, 1.0) << "scale " << scale;
        EXPECT_NEAR(png.width() / (png.dotsPerMeterX() * 0.0254), width, 0.01);
    }
    options.scale = 1;
    ASSERT_EQ(ExportChart(form->exportScene(), file("karte.svg"), options), "");
    const ClaimedSize svg = svgSize(file("karte.svg"));
    EXPECT_NEAR(svg.width, width, 0.01);
    EXPECT_NEAR(svg.height, height, 0.01);
    EXPECT_EQ(svg.viewBox, QRectF(0, 0, 600, 400));

    ASSERT_EQ(ExportChart(form->exportScene(), file("karte.pdf"), options), "");
    const ClaimedSize pdf = pdfSize(file("karte.pdf"));
    EXPECT_NEAR(pdf.width, width, 0.01);
    EXPECT_NEAR(pdf.height, height, 0.01);
}

// The names in a saved PDF are text that pdftotext reads back letter by letter: "Alfirk" (beta
// Cephei), whose "fi" a font's ligature would make one glyph, and "Alderamin" beside it.
TEST_F(ExportTest, TheNamesInAPdfAreFoundBySearchingForThem)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the names in the PDF are not read back";
    state().centreRa = 322.2; // Cepheus
    state().centreDec = 70;
    ASSERT_EQ(ExportChart(form->exportScene(), file("kepheus.svg"), options), "");
    ASSERT_TRUE(readSvg(file("kepheus.svg")).texts.contains("Alfirk")) << "the chart names the star";
    ASSERT_EQ(ExportChart(form->exportScene(), file("kepheus.pdf"), options), "");
    QProcess reader;
    reader.start(pdftotext, {"-enc", "UTF-8", file("kepheus.pdf"), "-"});
    ASSERT_TRUE(reader.waitForFinished(60000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Alfirk")) << text.toStdString();
    EXPECT_TRUE(text.contains("Alderamin")) << text.toStdString();
}

// A name is written into a vector file when some of its box lies on the surface (100 x 50
// chart pixels here), and left out when all of it lies outside.
TEST(VectorSurface, WritesOnlyTheTextsWhoseBoxReachesTheSurface)
{
    struct Case { int x, y; bool written; };
    const Case cases[] = {
        {10, 10, true},    // inside
        {90, 40, true},    // running over the right and bottom edges
        {-20, 10, true},   // its end inside the left edge
        {-200, 10, false}, // left of the surface
        {101, 10, false},  // right of it
        {10, -40, false},  // above
        {10, 51, false},   // below
    };
    for (const Case& c : cases) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(100, 50));
        svg.setViewBox(QRect(0, 0, 100, 50));
        {
            QPainter painter(&svg);
            VectorChartCanvas canvas(painter, 100, 50);
            canvas.textOut(c.x, c.y, "Wega");
        }
        QXmlStreamReader xml(bytes);
        int texts = 0;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
                ++texts;
        EXPECT_EQ(texts, c.written ? 1 : 0) << "text at " << c.x << "," << c.y;
    }
}

// Single pixels are gathered into one path per colour: the picture is the one of each pixel set
// in turn (a pixel set again takes its last colour, also across colours; a line drawn after
// them lies over them), and the SVG holds a path per colour instead of a square per pixel.
TEST(VectorSurface, WritesItsPixelsAsOnePathPerColourWithThePictureOfEachPixelInTurn)
{
    struct Pixel {
        int x, y;
        Rgb colour;
    };
    std::vector<Pixel> pixels;
    for (int k = 0; k < 400; ++k)
        pixels.push_back({(k * 37) % 97, (k * 11) % 47, k % 3 == 0 ? Rgb{255, 0, 0} : Rgb{0, 0, 255}});
    pixels.push_back({10, 10, {0, 255, 0}}); // a run of three, then one of them again in red
    pixels.push_back({11, 10, {0, 255, 0}});
    pixels.push_back({12, 10, {0, 255, 0}});
    pixels.push_back({11, 10, {255, 0, 0}});
    pixels.push_back({-1, 3, {0, 255, 0}});  // off the surface
    pixels.push_back({100, 3, {0, 255, 0}});

    QImage gathered(100, 50, QImage::Format_ARGB32_Premultiplied), oneByOne = gathered;
    gathered.fill(Qt::black);
    oneByOne.fill(Qt::black);
    {
        QPainter painter(&gathered);
        VectorChartCanvas canvas(painter, 100, 50);
        for (const Pixel& p : pixels)
            canvas.setPixel(p.x, p.y, p.colour);
        canvas.setPenColour(colours::white);
        canvas.moveTo(0, 10);
        canvas.lineTo(99, 10);
    }
    {
        QPainter painter(&oneByOne);
        for (const Pixel& p : pixels)
            if (p.x >= 0 && p.x < 100)
                painter.fillRect(QRect(p.x, p.y, 1, 1), QColor(p.colour.r, p.colour.g, p.colour.b));
    }
    int differing = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            differing += y != 10 && gathered.pixel(x, y) != oneByOne.pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(oneByOne.pixel(11, 10), qRgb(255, 0, 0));
    EXPECT_EQ(gathered.pixel(11, 10), qRgb(255, 255, 255)) << "the line lies over the pixels set before it";

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(100, 50));
    svg.setViewBox(QRect(0, 0, 100, 50));
    {
        QPainter painter(&svg);
        VectorChartCanvas canvas(painter, 100, 50);
        for (int k = 0; k < 400; ++k)
            canvas.setPixel(pixels[static_cast<std::size_t>(k)].x, pixels[static_cast<std::size_t>(k)].y,
                            pixels[static_cast<std::size_t>(k)].colour);
    }
    QXmlStreamReader xml(bytes);
    int paths = 0, rects = 0, inRuns = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("path")) {
            ++paths;
            inRuns += PixelRunLength(xml.attributes().value("d").toString());
        }
        rects += xml.name() == QLatin1String("rect");
    }
    EXPECT_EQ(paths, 2);
    EXPECT_EQ(rects, 0);
    EXPECT_EQ(inRuns, 400);
}

// The whole chart at zoom 1.25: every name in the SVG starts left of its right edge and below
// its top, i.e. on the picture (a name's box starts at most its width left of the surface).
TEST_F(ExportTest, TheSvgCarriesNoNameOutsideThePicture)
{
    state().zoom = 1.25;
    state().constellationNameMode = 1;
    ASSERT_EQ(ExportChart(form->exportScene(), file("karte.svg"), options), "");
    QFile svg(file("karte.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    int texts = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text"))
            continue;
        ++texts;
        const double x = xml.attributes().value("x").toDouble(), y = xml.attributes().value("y").toDouble();
        const QString name = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        EXPECT_LT(x, options.width) << name.toStdString();
        EXPECT_GT(y, 0) << name.toStdString(); // the baseline, below the box's top
        EXPECT_LT(y, options.height + 20) << name.toStdString();
        EXPECT_GT(x, -300) << name.toStdString();
    }
    EXPECT_GT(texts, 0);
}

namespace {
// The text between <name> and </name> of the first such element of an XML text.
QString elementText(const QByteArray& xmlText, const char* name)
{
    QXmlStreamReader xml(xmlText);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.qualifiedName() == QLatin1String(name))
            return xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    return {};
}
} // namespace

// The chart of 29.10.2004, 21:05, seen from Berlin, its places turned to the year 2000, at
// zoom 2: every format says so, and every format's title is the caption line of the print.
TEST_F(ExportTest, EveryFileSaysWhatChartItHolds)
{
    state().observer.located = true;
    state().observer.placeName = "Berlin";
    state().observer.latitude = 52.52;
    state().observer.longitude = 13.40;
    state().precessionOn = true;
    state().chartYear = 2000;
    state().zoom = 2;
    state().dateYear = 2004;
    state().dateMonth = 10;
    state().dateDay = 29;
    options.facts = FactsOfChart(state(), QTime(21, 5));
    options.caption = true; // with the caption line the files name the observer's place too
    EXPECT_TRUE(form->printCaption().startsWith("Sternkarte  29.10.2004  ")) << form->printCaption().toStdString();
    EXPECT_TRUE(form->printCaption().endsWith(
        QString::fromUtf8("Uhr  Mitte: α 5h35'12\"  δ 0°0'0\"  Örter für das Jahr 2000")))
        << form->printCaption().toStdString();
    const QString caption = QString::fromUtf8("Sternkarte  29.10.2004  21:05 Uhr  Mitte: α 5h35'12\"  δ 0°0'0\"  "
                                              "Örter für das Jahr 2000");
    EXPECT_EQ(ChartCaption(options.facts), caption) << ChartCaption(options.facts).toStdString();
    const std::pair<const char*, const char*> facts[] = {
        {"Datum", "29.10.2004"}, {"Uhrzeit", "21:05"}, {"Ort", "Berlin"},
        {"Mitte", "α 5h35'12\"  δ 0°0'0\""}, {"Zoom", "2,00"}, {"Örter für das Jahr", "2000"},
    };
    QStringList described;
    for (const auto& [name, value] : facts)
        described << QString::fromUtf8(name) + ": " + QString::fromUtf8(value);

    ASSERT_EQ(ExportChart(form->exportScene(), file("karte.png"), options), "");
    const QImage png(file("karte.png"));
    EXPECT_EQ(png.text("Title"), caption);
    for (const auto& [name, value] : facts)
        EXPECT_EQ(png.text(QString::fromUtf8(name)), QString::fromUtf8(value)) << name;

    ASSERT_EQ(ExportChart(form->exportScene(), file("karte.svg"), options), "");
    QFile svgFile(file("karte.svg"));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svg = svgFile.readAll();
    EXPECT_EQ(elementText(svg, "title"), caption);
    EXPECT_EQ(elementText(svg, "desc"), described.join('\n'));

    ASSERT_EQ(ExportChart(form->exportScene(), file("karte.pdf"), options), "");
    QFile pdfFile(file("karte.pdf"));
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray pdf = pdfFile.readAll();
    const int start = pdf.indexOf("<x:xmpmeta"), end = pdf.indexOf("</x:xmpmeta>");
    ASSERT_TRUE(start >= 0 && end > start) << "the PDF carries its XMP metadata uncompressed";
    const QByteArray xmp = pdf.mid(start, end + 12 - start);
    EXPECT_EQ(elementText(xmp, "dc:title"), caption);
    EXPECT_EQ(elementText(xmp, "dc:description"), described.join('\n'));
    EXPECT_TRUE(elementText(xmp, "pdf:Keywords").contains("Ort Berlin"));
    // The document information read by a PDF reader, where poppler's pdfinfo is at hand.
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (!pdfinfo.isEmpty()) {
        QProcess reader;
        reader.start(pdfinfo, {"-enc", "UTF-8", file("karte.pdf")});
        ASSERT_TRUE(reader.waitForFinished(60000));
        const QStringList info = QString::fromUtf8(reader.readAllStandardOutput()).split('\n');
        const auto field = [&info](const QString& name) {
            for (const QString& line : info)
                if (line.startsWith(name + ":"))
                    return line.mid(name.size() + 1).trimmed();
            return QString();
        };
        EXPECT_EQ(field("Title"), caption) << field("Title").toStdString();
        EXPECT_EQ(field("Creator"), "Sternkarte");
    }
}

namespace {
// The texts of an SVG run together without white space: a line of Latin and Greek letters is
// written as several text elements, one for each run of a script.
QString withoutSpaces(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (!c.isSpace())
            kept += c;
    return kept;
}
} // namespace

// The caption line asked for above a saved chart: 24 chart pixels more in every format, the
// caption as text in the SVG and the PDF, the chart below it as it is without the line.
TEST_F(ExportTest, ASavedChartCarriesTheCaptionLineWhenAskedFor)
{
    options.facts = FactsOfChart(state(), QTime(21, 5));
    const QString caption = ChartCaption(options.facts);
    for (const double scale : {1.0, 2.0}) {
        options.scale = scale;
        options.caption = false;
        ASSERT_EQ(ExportChart(form->exportScene(), file("ohne.png"), options), "");
        options.caption = true;
        ASSERT_EQ(ExportChart(form->exportScene(), file("mit.png"), options), "");
        const QImage without(file("ohne.png")), with(file("mit.png"));
        ASSERT_EQ(with.size(), QSize(600, 424) * scale);
        EXPECT_NEAR(with.dotsPerMeterX(), 96 * scale / 0.0254, 1.0);
        EXPECT_EQ(with.copy(0, static_cast<int>(24 * scale), with.width(), without.height()), without) << scale;
        int bright = 0; // the caption's white letters on the black line
        for (int y = 0; y < 24 * scale; ++y)
            for (int x = 0; x < with.width() / 2; ++x)
                bright += qGray(with.pixel(x, y)) > 128;
        EXPECT_GT(bright, 50 * scale * scale) << scale;
    }
    options.scale = 1;
    ASSERT_EQ(ExportChart(form->exportScene(), file("mit.svg"), options), "");
    const ClaimedSize svg = svgSize(file("mit.svg"));
    EXPECT_NEAR(svg.height, 424 / 96.0, 0.01);
    EXPECT_EQ(svg.viewBox, QRectF(0, 0, 600, 424));
    const QStringList svgTexts = readSvg(file("mit.svg")).texts;
    EXPECT_TRUE(withoutSpaces(svgTexts.join("")).contains(withoutSpaces(caption))) << svgTexts.join(" | ").toStdString();

    ASSERT_EQ(ExportChart(form->exportScene(), file("mit.pdf"), options), "");
    EXPECT_NEAR(pdfSize(file("mit.pdf")).height, 424 / 96.0, 0.01);
    if (const QString pdftotext = QStandardPaths::findExecutable("pdftotext"); !pdftotext.isEmpty()) {
        QProcess reader;
        reader.start(pdftotext, {"-enc", "UTF-8", file("mit.pdf"), "-"});
        ASSERT_TRUE(reader.waitForFinished(60000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
        EXPECT_TRUE(text.contains(caption.simplified())) << text.toStdString();
    }

    // Through the menu, with the caption chosen in the save dialog.
    form->setSaveAsker([&](QString& path, double& scale, bool& withCaption) {
        path = file("fenster.png");
        scale = 1;
        withCaption = true;
        return true;
    });
    action("saveChart")->trigger();
    EXPECT_EQ(QImage(file("fenster.png")).size(), form->chartSize() + QSize(0, 24));
}

TEST(RenderCommand, WritesTheCaptionLineWithCaption)
{
    StartOptions o;
    QString message;
    ASSERT_EQ(ParseStartOptions({"s", "--render", "k.png"}, o, message), StartCommand::Run);
    EXPECT_FALSE(o.caption);
    ASSERT_EQ(ParseStartOptions({"s", "--render", "k.png", "--caption"}, o, message), StartCommand::Run);
    EXPECT_TRUE(o.caption);
    EXPECT_TRUE(StartOptionsHelp().contains("--caption"));

    QTemporaryDir folder;
    QProcess program;
    program.setProgram(STERNKARTE_PROGRAM);
    program.setArguments({"--render", folder.filePath("k.svg"), "--size", "300x200", "--date", "2004-10-29", "--time",
                          "21:00", "--centre", "5.5,0", "--caption"});
    program.start();
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QStringList texts = readSvg(folder.filePath("k.svg")).texts;
    EXPECT_TRUE(withoutSpaces(texts.join("")).contains(
        withoutSpaces(QString::fromUtf8("Sternkarte  29.10.2004  21:00 Uhr  Mitte: α 5h30'0\"  δ 0°0'0\""))))
        << texts.join(" | ").toStdString();
}
