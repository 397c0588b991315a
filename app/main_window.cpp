// The main window: construction, start-up, activation, shutdown and the paint.
#include "app/main_window.h"

#include "app/command_line.h"
#include "app/paint_box.h"
#include "app/toolbar_icons.h"
#include "chart/drawn_label_list.h"
#include "chart/night_mode.h"
#include "chart/painter.h"
#include "chart/qt_chart_canvas.h"
#include "chart/sky_catalogue.h"
#include "core/chart_instant.h"
#include "core/object_list.h"
#include "core/status_line.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kSidePanelWidth = 129;
const QColor kPanelGrey(240, 240, 240);
} // namespace

TForm31::TForm31(const std::vector<EmbeddedStream>& streams, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      streams_(streams)
{
    setObjectName("Form31");
    setWindowTitle("Sternkarte");

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    P4 = new QWidget(central);
    P4->setObjectName("P4");
    P4->setFixedHeight(28);
    P4->setAutoFillBackground(true);
    QPalette stripPalette = P4->palette();
    stripPalette.setColor(QPalette::Window, kPanelGrey);
    P4->setPalette(stripPalette);
    // On a screen narrower than the strip (640 pixels, or a large scale factor) the strip
    // scrolls sideways instead of holding the window wider than the screen.
    auto* stripScroll = new QScrollArea(central);
    stripScroll->setObjectName("P4Scroll");
    stripScroll->setFrameShape(QFrame::NoFrame);
    stripScroll->setWidgetResizable(true);
    stripScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stripScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    stripScroll->setWidget(P4);
    stripScroll->setFixedHeight(P4->height());
    connect(stripScroll->horizontalScrollBar(), &QScrollBar::rangeChanged, stripScroll, [stripScroll](int, int max) {
        const int bar = max > 0 ? stripScroll->horizontalScrollBar()->sizeHint().height() : 0;
        stripScroll->setFixedHeight(stripScroll->widget()->height() + bar);
    });
    column->addWidget(stripScroll);

    P5 = new QWidget(central);
    P5->setObjectName("P5");
    P5->setAutoFillBackground(true);
    QPalette chartPalette = P5->palette();
    chartPalette.setColor(QPalette::Window, Qt::black);
    P5->setPalette(chartPalette);
    auto* row = new QHBoxLayout(P5);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    PB1 = new PaintBox(this, P5);
    row->addWidget(PB1, 1);
    P6 = new QWidget(P5);
    P6->setObjectName("P6");
    P6->setFixedWidth(kSidePanelWidth);
    P6->setAutoFillBackground(true);
    P6->setPalette(stripPalette);
    row->addWidget(P6);
    column->addWidget(P5, 1);
    setCentralWidget(central);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(10);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });

    buildMenus();
    buildToolbar(P4);
    buildSidePanelPages(P6);
    P6->setVisible(false);
    buildStatusLine();
    setUpObserver();
    loadToolbarImages();

    showInfoBox_ = [this](const QString& text, const QPoint& topLeft) {
        // The text separates its lines with LF CR; the box shows them as plain lines.
        QString lines = text;
        lines.replace("\n\r", "\n");
        QMessageBox box(QMessageBox::Information, "Information", lines, QMessageBox::Ok, this);
        box.move(topLeft);
        box.exec();
    };
    askSave_ = [this](QString& path, double& scale) {
        path = QFileDialog::getSaveFileName(this, "Karte speichern", "sternkarte.png",
                                            "PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)");
        if (path.isEmpty())
            return false;
        scale = 1.0;
        if (path.endsWith(".png", Qt::CaseInsensitive)) {
            bool ok = false;
            const QString choice = QInputDialog::getItem(this, "Karte speichern", "Schärfe des Bildes:",
                                                         {"1× (Fenstergröße)", "2×", "4×"}, 0, false, &ok);
            if (!ok)
                return false;
            scale = choice.startsWith("4") ? 4.0 : choice.startsWith("2") ? 2.0 : 1.0;
        }
        return true;
    };
    showMessage_ = [this](const QString& text) { QMessageBox::warning(this, "Sternkarte", text); };
    failure_ = [this](const QString& text) {
        QMessageBox::critical(this, "Sternkarte", text);
        QCoreApplication::exit(1);
    };

    resize(1131, 781);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(1131 / 2, 781 / 2));
    }

    FormCreate();
}

TForm31::~TForm31()
{
    FormDestroy();
}

void TForm31::FormCreate()
{
    labels_ = std::make_unique<DrawnLabelList>();
    skyCache_ = std::make_unique<SkyCache>();

    state_.zoom = 1.25;
    state_.magLimit = 6.0;
    state_.colouredStars = true;
    state_.showGrid = false;
    state_.starSizeDivisor = 5.0;
    state_.starLabelMode = 0;
    state_.showConstellationLines = false;

    LoadStartupCatalogues(lists_, streams_);
    BuildStarTable(lists_.starPositionText, stars_);

    FillObjectList();

    const QDate today = QDate::currentDate();
    state_.dateYear = static_cast<std::uint16_t>(today.year());
    state_.dateMonth = static_cast<std::uint16_t>(today.month());
    state_.dateDay = static_cast<std::uint16_t>(today.day());

    state_.centreRa = 0.0;
    state_.centreDec = 0.0;
}

void TForm31::FormActivate()
{
    loadToolbarImages();
    // The date field and the follow choice are reset only on the first activation: afterwards
    // a user's date must survive the closing of the program's own message boxes.
    if (activatedOnce_)
        return;
    activatedOnce_ = true;
    PB1->setFocus();
    DE1->setDate(startDate_.value_or(QDate::currentDate()));
    DE1C();
    CB1->setCurrentIndex(3);
}

void TForm31::FormDestroy()
{
    lists_.starPositionText.clear();
    lists_.constellationLines.clear();
    lists_.starNames.clear();
    lists_.constellationBoundaries.clear();
    labels_.reset();
}

void TForm31::FillObjectList()
{
    QStringList entries;
    for (const char* body : kObjectListBodies)
        entries << QString::fromUtf8(body);
    for (const std::string& name : ObjectListStarNames(lists_.starNames))
        entries << QString::fromStdString(name);
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    LB1->clear();
    LB1->addItems(entries);
}

bool TForm31::event(QEvent* e)
{
    // Activation; without a window manager a shown window may never be activated, so the first
    // show counts as the first activation.
    if (e->type() == QEvent::WindowActivate || (e->type() == QEvent::Show && !activatedOnce_))
        FormActivate();
    return QMainWindow::event(e);
}

void TForm31::S1C()
{
    close();
}

void TForm31::reportCatalogueFailure(const CatalogueError& error)
{
    failure_(StartupFailureText(error));
}

// ---------------------------------------------------------------------------------------------
// Paint

void TForm31::PB1P()
{
    ++repaintCount_;
    PB1->repaint();
}

ChartScene TForm31::scene()
{
    ChartScene scene(state_, stars_, lists_, *labels_, geometry_);
    scene.skyCache = skyCache_.get();
    scene.chartInstant = [this] { return chartInstantNow(); };
    return scene;
}

void TForm31::malen(ChartCanvas& canvas)
{
    ::malen(canvas, scene());
}

QImage TForm31::paintChart(int width, int height, qreal devicePixelRatio, const std::function<void(QImage&)>& stamp)
{
    if (!chartSurface_)
        chartSurface_ = std::make_unique<QtChartCanvas>(0, 0);
    // The last animation frame shares the surface's pixels: let go of it, so the surface draws
    // into its own memory again instead of making a new image.
    animationFrame_ = QImage();
    // Night colours and the stamp go onto the surface's own picture before it is handed out, so
    // the picture is never copied; the next paint clears the surface anyway.
    const bool night = nightMode_;
    QImage chart = PaintChartImage(*chartSurface_, scene(), width, height, devicePixelRatio, [&](QImage& picture) {
        if (night)
            ApplyNightColours(picture);
        if (stamp)
            stamp(picture);
    });
    updateStatusLine();
    return chart;
}

QString TForm31::statusLineText() const
{
    QString text = QString::fromStdString(StatusLineText(state_, pointerOnSky_, pointerRaHours_, pointerDecDegrees_));
    if (pointerOnSky_ && state_.observer.located)
        text += pointerHorizonText();
    return text;
}

void TForm31::updateStatusLine()
{
    if (statusLine_ != nullptr)
        statusLine_->setText(statusLineText());
}

QTime TForm31::clockTime() const
{
    return fixedTime_ ? *fixedTime_ : clock_();
}

void TForm31::applyStartOptions(const StartOptions& options)
{
    ApplyStartOptions(options, state_);
    startDate_ = options.date;
    fixedTime_ = options.time;
    syncControlsWithState();
    if (options.year) {
        const QSignalBlocker quiet(E3);
        E3->setText(QString::number(*options.year));
        C1->setChecked(true);
        C1C();
    }
    if (options.observer)
        setObserver(*options.observer);
    if (options.centreOnZenith)
        ZenithC();
}

QImage TForm31::frameForPaintBox(int width, int height, qreal devicePixelRatio)
{
    if (animationFrameWaiting_) {
        animationFrameWaiting_ = false;
        if (animationFrame_.deviceIndependentSize().toSize() == QSize(width, height))
            return animationFrame_;
    }
    return paintChart(width, height, devicePixelRatio);
}

QString StartupFailureText(const CatalogueError& error)
{
    return QString::fromStdString(CatalogueFailureText(error)) + "\nDas Programm wird beendet.";
}
