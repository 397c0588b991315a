#include "app/main_window.h"

#include "app/star_info.h"
#include "app/toolbar_icons.h"
#include "app/calendar.h"
#include "chart/drawn_label_list.h"
#include "chart/painter.h"
#include "chart/qt_chart_canvas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr double kZoomStep = 1.25;
constexpr double kZoomMax = 11.6375;
constexpr double kZoomMin = 0.5;
constexpr int kSidePanelWidth = 129;
const QColor kPanelGrey(240, 240, 240);

// The object classes of the check list CL1, in the order of ChartState::objectClassShown.
const char* const kObjectClasses[13] = {"Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun",
                                        "Sonne", "Mond", "Pluto", "Ceres", "Nebel, Haufen", "...Bezeichnung"};

// What the chart centre can follow during the time animation (CB1).
const char* const kFollowTargets[16] = {"Sonne", "\"Gegensonne\"", "Merkur", "Venus", "Mars", "Jupiter",
                                        "Saturn", "Uranus", "Neptun", "Pluto", "Ceres", "Mond",
                                        "Himmelsnordpol", "Himmelssüdpol", "Achse fest", "Zentrum unbew."};

QString fromCatalogue(const std::string& text)
{
    return QString::fromStdString(Cp1252ToUtf8(text));
}

// The user's short date format of the German locale, with the year always in four digits.
QString germanShortDateFormat()
{
    QString format = QLocale(QLocale::German, QLocale::Germany).dateFormat(QLocale::ShortFormat);
    if (!format.contains("yyyy"))
        format.replace("yy", "yyyy");
    return format;
}
} // namespace

// ---------------------------------------------------------------------------------------------
PaintBox::PaintBox(TForm31* form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName("PB1");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

void PaintBox::paintEvent(QPaintEvent*)
{
    // The chart is painted off-screen at the screen's full resolution and shown in one piece.
    const QImage chart = form_->paintChart(width(), height(), devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), chart);
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    form_->PB1MouseDown(event->button(), p.x(), p.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    form_->PB1MouseMove(p.x(), p.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    form_->PB1MouseUp(event->button());
}

SpinButton::SpinButton(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setObjectName("Rx1Up");
    down_->setObjectName("Rx1Down");
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFixedSize(18, 12);
        b->setAutoRepeat(true);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(down_, &QToolButton::clicked, this, &SpinButton::downClicked);
}

// ---------------------------------------------------------------------------------------------
TForm31::TForm31(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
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
    column->addWidget(P4);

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
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(10);

    buildMenus();
    buildToolbar(P4);
    buildSidePanel(P6);
    P6->setVisible(false);
    loadToolbarImages();

    showInfoBox_ = [this](const QString& text, const QPoint& topLeft) {
        // The text separates its lines with LF CR; the box shows them as plain lines.
        QString lines = text;
        lines.replace("\n\r", "\n");
        QMessageBox box(QMessageBox::Information, "Information", lines, QMessageBox::Ok, this);
        box.move(topLeft);
        box.exec();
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

    state_.zoom = 1.25;
    state_.magLimit = 6.0;
    state_.colouredStars = true;
    state_.showGrid = false;
    state_.starSizeDivisor = 5.0;
    state_.starLabelMode = 0;
    state_.showConstellationLines = false;

    LoadStartupCatalogues(lists_);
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
    DE1->setDate(QDate::currentDate());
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
    for (int i = 0; i < 9; ++i)
        entries << QString(" ") + QString::fromUtf8(kObjectClasses[i]);
    for (const std::string& line : lists_.starNames) {
        const auto comma = line.find(',');
        if (comma == std::string::npos)
            continue;
        const std::string name = line.substr(comma + 1, 250);
        if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
            entries << fromCatalogue(name);
    }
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
    scene.chartInstant = [this] {
        const QTime now = QTime::currentTime();
        return JulianDayFromDate(state_.dateYear, state_.dateMonth, state_.dateDay) + now.hour() / 24.0
            + now.minute() / 1440.0 + state_.timeOffset;
    };
    return scene;
}

void TForm31::malen(ChartCanvas& canvas)
{
    ::malen(canvas, scene());
}

QImage TForm31::paintChart(int width, int height, qreal devicePixelRatio)
{
    return PaintChartImage(scene(), width, height, devicePixelRatio);
}

// ---------------------------------------------------------------------------------------------
// Window and panel

void TForm31::S1C()
{
    close();
}

void TForm31::S4C()
{
    state_.sidePanelVisible = !state_.sidePanelVisible;
    P6->setVisible(state_.sidePanelVisible);
    S11->setIcon(ToolbarImage(state_.sidePanelVisible ? "_1h" : "_1r"));
    setChecked("S4", state_.sidePanelVisible);
}

// ---------------------------------------------------------------------------------------------
// View commands

void TForm31::S16C()
{
    const double old = state_.zoom;
    state_.zoom *= kZoomStep;
    if (state_.zoom > kZoomMax)
        state_.zoom = kZoomMax;
    if (state_.zoom != old)
        PB1P();
}

void TForm31::S17C()
{
    const double old = state_.zoom;
    state_.zoom /= kZoomStep;
    if (state_.zoom < kZoomMin)
        state_.zoom = kZoomMin;
    if (state_.zoom != old)
        PB1P();
}

void TForm31::S23C() { state_.centreRa -= 10.0; PB1P(); }
void TForm31::S24C() { state_.centreRa += 10.0; PB1P(); }
void TForm31::S26C() { state_.centreDec -= 10.0; PB1P(); }
void TForm31::S27C() { state_.centreDec += 10.0; PB1P(); }

void TForm31::S8C()
{
    state_.magLimit += 1.0;
    PB1P();
}

void TForm31::S9C()
{
    state_.magLimit -= 1.0;
    if (state_.magLimit < 0.0)
        state_.magLimit = 0.0;
    PB1P();
}

void TForm31::S10C()
{
    const double old = state_.starSizeDivisor;
    state_.starSizeDivisor = std::max(1.0, state_.starSizeDivisor - 1.0);
    if (state_.starSizeDivisor != old)
        PB1P();
}

void TForm31::S11C()
{
    const double old = state_.starSizeDivisor;
    state_.starSizeDivisor = std::min(19.0, state_.starSizeDivisor + 1.0);
    if (state_.starSizeDivisor != old)
        PB1P();
}

void TForm31::S7C()
{
    state_.starLabelMode = state_.starLabelMode == 1 ? 0 : 1;
    setChecked("S7", state_.starLabelMode == 1);
    PB1P();
}

void TForm31::S12C()
{
    state_.starLabelMode = state_.starLabelMode == 2 ? 0 : 2;
    setChecked("S12", state_.starLabelMode == 2);
    PB1P();
}

void TForm31::S6C()
{
    state_.colouredStars = !state_.colouredStars;
    setChecked("S6", state_.colouredStars);
    PB1P();
}

void TForm31::S5C()
{
    state_.showConstellationLines = !state_.showConstellationLines;
    setChecked("S5", state_.showConstellationLines);
    PB1P();
}

void TForm31::S14C()
{
    state_.showBoundaries = !state_.showBoundaries;
    setChecked("S14", state_.showBoundaries);
    PB1P();
}

void TForm31::S25C()
{
    state_.constellationNameMode = state_.constellationNameMode >= 3 ? 0 : state_.constellationNameMode + 1;
    setChecked("S25", state_.constellationNameMode != 0);
    PB1P();
}

void TForm31::S13C()
{
    state_.showGrid = !state_.showGrid;
    setChecked("S13", state_.showGrid);
    PB1P();
}

void TForm31::S15C()
{
    state_.showEcliptic = !state_.showEcliptic;
    setChecked("S15", state_.showEcliptic);
    PB1P();
}

void TForm31::M38Click()
{
    state_.showZodiac = !state_.showZodiac;
    setChecked("M38", state_.showZodiac);
    PB1P();
}

void TForm31::M7Click()
{
    state_.showEquinox = !state_.showEquinox;
    setChecked("M7", state_.showEquinox);
    PB1P();
}

void TForm31::S31C()
{
    const QSignalBlocker quiet(CL1); // one repaint at the end, not one per item
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}) {
        QListWidgetItem* item = CL1->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        state_.objectClassShown[static_cast<std::size_t>(i)] = item->checkState() == Qt::Checked;
    }
    setChecked("S31", CL1->item(10)->checkState() == Qt::Checked);
    PB1P();
}

void TForm31::CL1Click()
{
    for (int i = 0; i < CL1->count(); ++i)
        state_.objectClassShown[static_cast<std::size_t>(i)] = CL1->item(i)->checkState() == Qt::Checked;
    PB1P();
}

// ---------------------------------------------------------------------------------------------
// Pointer and star information

void TForm31::M35Click()
{
    state_.showStarInfo = !state_.showStarInfo;
    setChecked("M35", state_.showStarInfo);
    PB1P();
}

void TForm31::PB1MouseDown(Qt::MouseButton, int x, int y)
{
    if (state_.showStarInfo) {
        std::string nameLine;
        bool found = false;
        labels_->rewind();
        while (!found && !labels_->atEnd())
            found = MatchDrawnLabel(labels_->next(), x, y, nameLine);
        if (found) {
            const std::string text = StarInfoText(nameLine, lists_.constellationList);
            showInfoBox_(QString::fromStdString(text), InfoBoxPosition(mapToGlobal(QPoint(x, y)), screenSize()));
            return;
        }
    }
    dragActive_ = true;
    dragLastX_ = x;
    dragLastY_ = y;
}

void TForm31::PB1MouseMove(int x, int y)
{
    if (!dragActive_)
        return;
    if (x > dragLastX_)
        state_.centreRa += 1.0;
    else if (x < dragLastX_)
        state_.centreRa -= 1.0;
    if (y > dragLastY_)
        state_.centreDec += 1.0;
    else if (y < dragLastY_)
        state_.centreDec -= 1.0;
    dragLastX_ = x;
    dragLastY_ = y;
    PB1P();
}

void TForm31::PB1MouseUp(Qt::MouseButton)
{
    dragActive_ = false;
}

// ---------------------------------------------------------------------------------------------
// Date

void TForm31::DE1C()
{
    QDate date = DE1->date();
    if (!date.isValid())
        date = QDate::currentDate();
    state_.dateYear = static_cast<std::uint16_t>(date.year());
    state_.dateMonth = static_cast<std::uint16_t>(date.month());
    state_.dateDay = static_cast<std::uint16_t>(date.day());
    PB1P();
}

// ---------------------------------------------------------------------------------------------
// Building the window

QAction* TForm31::menuAction(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void TForm31::setChecked(const char* actionName, bool checked)
{
    if (QAction* action = menuAction(actionName))
        action->setChecked(checked);
}

QAction* TForm31::addMenuAction(QMenu* menu, const char* name, const QString& caption,
                                void (TForm31::*handler)(), bool checkable, bool checked)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setCheckable(checkable);
    action->setChecked(checked);
    if (checkable) // the handler sets the check mark itself
        connect(action, &QAction::triggered, this, [this, action, handler] {
            action->setChecked(!action->isChecked());
            if (handler)
                (this->*handler)();
        });
    else if (handler)
        connect(action, &QAction::triggered, this, handler);
    menu->addAction(action);
    return action;
}

void TForm31::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MM1");

    QMenu* file = bar->addMenu("Datei");
    file->setObjectName("Datei");
    QAction* simulation = addMenuAction(file, "S20", "Simulation", nullptr, true);
    simulation->setShortcut(Qt::Key_F2);
    addMenuAction(file, "S29", "Zeitlauf umkehren", nullptr);
    addMenuAction(file, "S22", "Geschwindigkeit erhöhen", nullptr);
    addMenuAction(file, "S21", "Geschwindigkeit verringern", nullptr);
    file->addSeparator();
    QAction* quit = addMenuAction(file, "S1", "Beenden", &TForm31::S1C);
    quit->setShortcut(Qt::Key_Escape);
    quit->setShortcutContext(Qt::ApplicationShortcut);

    QMenu* chart = bar->addMenu("Sternkarte");
    chart->setObjectName("Sternkarte");
    addMenuAction(chart, "S16", "Ausschnitt verkleinern", &TForm31::S16C);
    addMenuAction(chart, "S17", "Ausschnitt vergrößern", &TForm31::S17C);
    addMenuAction(chart, "S23", "nach links", &TForm31::S23C);
    addMenuAction(chart, "S24", "nach rechts", &TForm31::S24C);
    addMenuAction(chart, "S26", "nach unten", &TForm31::S26C);
    addMenuAction(chart, "S27", "nach oben", &TForm31::S27C);

    QMenu* settings = bar->addMenu("Einstellungen");
    settings->setObjectName("Einstellungen");
    addMenuAction(settings, "S4", "Planetenliste", &TForm31::S4C, true);
    addMenuAction(settings, "S31", "Planeten", &TForm31::S31C, true);
    addMenuAction(settings, "S15", "Ekliptik", &TForm31::S15C, true);
    settings->addSeparator();
    addMenuAction(settings, "S6", "farbige Sterne", &TForm31::S6C, true, true);
    addMenuAction(settings, "S7", "Sternnamen", &TForm31::S7C, true);
    addMenuAction(settings, "S12", "Sternbezeichnung", &TForm31::S12C, true);
    addMenuAction(settings, "M35", "Sterninformationen anzeigen", &TForm31::M35Click, true, true);
    settings->addSeparator();
    addMenuAction(settings, "S25", "Sternbildnamen", &TForm31::S25C, true);
    addMenuAction(settings, "S5", "Sternbildlinien", &TForm31::S5C, true);
    addMenuAction(settings, "S14", "Sternbildgrenzen", &TForm31::S14C, true);
    addMenuAction(settings, "M7", "Frühlingspunkt", &TForm31::M7Click, true);
    addMenuAction(settings, "M38", "Tierkreiszeichen", &TForm31::M38Click, true);
    addMenuAction(settings, "S13", "Koordinatennetz", &TForm31::S13C, true);
    settings->addSeparator();
    addMenuAction(settings, "S8", "schwächere Sterne", &TForm31::S8C);
    addMenuAction(settings, "S9", "hellere Sterne", &TForm31::S9C);
    addMenuAction(settings, "S10", "Sterne größer zeichnen", &TForm31::S10C);
    addMenuAction(settings, "S11", "Sterne kleiner zeichnen", &TForm31::S11C);
}

QToolButton* TForm31::addToolButton(QWidget* strip, const char* name, const QString& hint,
                                    void (TForm31::*handler)())
{
    auto* button = new QToolButton(strip);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFixedSize(26, 26);
    button->setIconSize(QSize(20, 20));
    button->setFocusPolicy(Qt::NoFocus);
    const QIcon icon = ToolbarImage(name);
    if (!icon.isNull())
        button->setIcon(icon);
    if (handler)
        connect(button, &QToolButton::clicked, this, handler);
    strip->layout()->addWidget(button);
    return button;
}

void TForm31::buildToolbar(QWidget* strip)
{
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);

    S16 = addToolButton(strip, "S16", "Ausschnitt verkleinern", &TForm31::S16C);
    S17 = addToolButton(strip, "S17", "Ausschnitt vergrößern", &TForm31::S17C);
    addToolButton(strip, "S23", "Karte nach links bewegen", &TForm31::S23C);
    addToolButton(strip, "S24", "Karte nach rechts bewegen", &TForm31::S24C);
    addToolButton(strip, "S26", "Karte nach unten bewegen", &TForm31::S26C);
    addToolButton(strip, "S27", "Karte nach oben bewegen", &TForm31::S27C);
    addToolButton(strip, "S13", "Koordinatennetz", &TForm31::S13C);
    QFont boldItalic = font();
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    QToolButton* s7 = addToolButton(strip, "S7", "Sternnamen", &TForm31::S7C);
    s7->setText("S");
    s7->setFont(boldItalic);
    QToolButton* s25 = addToolButton(strip, "S25", "Sternbildnamen", &TForm31::S25C);
    s25->setText("SB");
    s25->setFont(boldItalic);
    addToolButton(strip, "S5", "Sternbildlinien", &TForm31::S5C);
    addToolButton(strip, "S14", "Sternbildgrenzen", &TForm31::S14C);
    addToolButton(strip, "S15", "Ekliptik", &TForm31::S15C);
    addToolButton(strip, "S31", "Planeten", &TForm31::S31C);

    CB1 = new QComboBox(strip);
    CB1->setObjectName("CB1");
    CB1->setToolTip("Auswahl der zentrierten Körper");
    CB1->setFocusPolicy(Qt::ClickFocus);
    for (const char* item : kFollowTargets)
        CB1->addItem(QString::fromUtf8(item));
    CB1->setCurrentIndex(-1);
    CB1->setMaxVisibleItems(16);
    layout->addSpacing(4);
    layout->addWidget(CB1);

    addToolButton(strip, "S20", "Start und Stop der Animation", nullptr);
    addToolButton(strip, "S29", "Zeitlauf umkehren", nullptr);

    Rx1 = new SpinButton(strip);
    Rx1->setObjectName("Rx1");
    Rx1->setToolTip("Geschwindigkeit ändern");
    layout->addWidget(Rx1);

    P9 = new QLabel("12 Stunden", strip);
    P9->setObjectName("P9");
    P9->setMinimumWidth(80);
    P9->setAlignment(Qt::AlignCenter);
    layout->addWidget(P9);

    DE1 = new QDateEdit(strip);
    DE1->setObjectName("DE1");
    DE1->setCalendarPopup(true);
    DE1->setDisplayFormat(germanShortDateFormat());
    DE1->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    DE1->setDate(QDate::currentDate());
    connect(DE1, &QDateEdit::dateChanged, this, [this] { DE1C(); });
    layout->addWidget(DE1);

    C1 = new QCheckBox("im Jahr", strip);
    C1->setObjectName("C1");
    layout->addSpacing(4);
    layout->addWidget(C1);

    E3 = new QLineEdit("1600", strip);
    E3->setObjectName("E3");
    E3->setFixedWidth(60);
    layout->addWidget(E3);

    addToolButton(strip, "S4", "Start und Stop der Animation", nullptr);

    layout->addStretch(1);
    S11 = new QPushButton("Himmelskörper", strip);
    S11->setObjectName("S11");
    S11->setFocusPolicy(Qt::NoFocus);
    S11->setIcon(ToolbarImage("_1r"));
    connect(S11, &QPushButton::clicked, this, [this] { S4C(); });
    layout->addWidget(S11);
}

void TForm31::buildSidePanel(QWidget* panel)
{
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    CL1 = new QListWidget(panel);
    CL1->setObjectName("CL1");
    for (const char* text : kObjectClasses) {
        auto* item = new QListWidgetItem(QString::fromUtf8(text), CL1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    CL1->setFixedHeight(CL1->sizeHintForRow(0) * CL1->count() + 2 * CL1->frameWidth() + 2);
    connect(CL1, &QListWidget::itemChanged, this, [this] { CL1Click(); });
    layout->addWidget(CL1);

    auto* objects = new QLabel("Objekte", panel);
    layout->addWidget(objects);
    LB1 = new QListWidget(panel);
    LB1->setObjectName("LB1");
    layout->addWidget(LB1, 1);

    layout->addWidget(new QLabel("Rektaszension", panel));
    E1 = new QLineEdit(panel);
    E1->setObjectName("E1");
    layout->addWidget(E1);
    layout->addWidget(new QLabel("Deklination", panel));
    E2 = new QLineEdit(panel);
    E2->setObjectName("E2");
    layout->addWidget(E2);
    D1 = new QPushButton("Zentrieren", panel);
    D1->setObjectName("D1");
    layout->addWidget(D1);
}

void TForm31::loadToolbarImages()
{
    S16->setIcon(ToolbarImage("_09"));
    S17->setIcon(ToolbarImage("_10"));
    S11->setIcon(ToolbarImage(state_.sidePanelVisible ? "_1h" : "_1r"));
}

QSize TForm31::screenSize() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1920, 1080);
}

QPoint InfoBoxPosition(QPoint press, QSize screen)
{
    if (screen.width() < press.x() + 220)
        press.rx() -= 220;
    if (screen.height() < press.y() + 300)
        press.ry() = screen.height() - 320;
    return {press.x() + 20, press.y()};
}

QString StartupFailureText(const CatalogueError& error)
{
    return QString("Der eingebaute Katalog „%1“ konnte nicht gelesen werden.\n"
                   "Das Programm wird beendet.")
        .arg(QString::fromStdString(error.catalogue()));
}
