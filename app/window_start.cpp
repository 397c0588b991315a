// The main window comes to life: its widgets and timers built and wired to the commands, the
// start-up state, the first activation and the start options.
#include "app/main_window.h"
#include "app/telescope_dialog.h"
#include "app/focus_mark.h"

#include "app/command_table.h"
#include "app/date_field.h"
#include "app/escape_key.h"
#include "core/time_of_day.h"

#include "app/paint_box.h"
#include "app/side_panel.h"
#include "app/start_options.h"
#include "app/toolbar_icons.h"
#include "app/window_icon.h"
#include "core/drawn_label_list.h"
#include "chart/night_mode.h"
#include "chart/painter.h"
#include "chart/qt_chart_canvas.h"
#include "core/sky_positions.h"
#include "core/chart_instant.h"
#include "core/object_list.h"
#include "core/status_line.h"

#include <QApplication>
#include <QKeySequence>
#include <QStatusBar>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

MainWindow::MainWindow(const std::vector<EmbeddedStream>& streams, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      document_(streams),
      state_(document_.state())
{
    setObjectName("mainWindow");
    setWindowTitle("Sternkarte");
    setWindowIcon(WindowIcon());

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    toolbarStrip_ = new QWidget(central);
    toolbarStrip_->setObjectName("toolbarStrip");
    // The strip and the side panel fill with the application palette's Window, the desktop's
    // colours by day and night mode's at night; only the chart keeps its own black.
    toolbarStrip_->setAutoFillBackground(true);
    // One row of 28 pixels; on a screen narrower than the row (1024 pixels, or a large scale
    // factor) the controls wrap into a second row, so that every one stays in sight.
    toolbarStrip_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(toolbarStrip_);

    chartArea_ = new QWidget(central);
    chartArea_->setObjectName("chartArea");
    auto* row = new QHBoxLayout(chartArea_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    paintBox_ = new PaintBox([this](int width, int height, qreal ratio) { return frameForPaintBox(width, height, ratio); },
                             chartArea_);
    paintBox_->setAutoFillBackground(true);
    QPalette chartPalette = paintBox_->palette();
    chartPalette.setColor(QPalette::Window, Qt::black);
    paintBox_->setPalette(chartPalette);
    connect(paintBox_, &PaintBox::pressed, this, [this](Qt::MouseButton button, int x, int y) { pressOnChart(button, x, y); });
    connect(paintBox_, &PaintBox::moved, this, [this](int x, int y) {
        trackPointer(x, y);
        moveOnChart(x, y);
    });
    connect(paintBox_, &PaintBox::released, this, [this](Qt::MouseButton button) { releaseOnChart(button); });
    connect(paintBox_, &PaintBox::wheelTurned, this, [this](int angleDelta) { zoomByWheel(angleDelta); });
    connect(paintBox_, &PaintBox::left, this, [this] { forgetPointer(); });
    row->addWidget(paintBox_, 1);
    sidePanel_ = new QWidget(chartArea_);
    sidePanel_->setObjectName("sidePanel");
    sidePanel_->setFixedWidth(kSidePanelWidth);
    sidePanel_->setAutoFillBackground(true);
    row->addWidget(sidePanel_);
    column->addWidget(chartArea_, 1);
    setCentralWidget(central);
    new EscapeKey(this, [this](QWidget* focus) { return editFieldOf(focus) != nullptr; },
                  [this](QWidget* focus) { return leaveField(focus); });

    animationTimer_ = new QTimer(this);
    animationTimer_->setObjectName("animationTimer");
    animationTimer_->setInterval(1);
    connect(animationTimer_, &QTimer::timeout, this, [this] { animationTick(); });
    yearAnimationTimer_ = new QTimer(this);
    yearAnimationTimer_->setObjectName("yearAnimationTimer");
    yearAnimationTimer_->setInterval(10);
    connect(yearAnimationTimer_, &QTimer::timeout, this, [this] { yearAnimationTick(); });

    buildMenus();
    buildToolbar(toolbarStrip_);
    buildSidePanelPages(sidePanel_);
    sidePanel_->setVisible(false);
    buildStatusLine();
    new FocusMark(this);
    setUpObserver();
    setUpTelescope();
    loadToolbarImages();

    chooseObject_ = [this](const QStringList& objects, const QPoint& at) {
        QMenu menu(this);
        menu.setObjectName("objectChoice");
        menu.setToolTipsVisible(true);
        QAction* title = menu.addSection(tr("Welches Objekt?"));
        title->setEnabled(false);
        QList<QAction*> items;
        for (const QString& object : objects)
            items << menu.addAction(object);
        const int chosen = static_cast<int>(items.indexOf(menu.exec(at)));
        return chosen;
    };
        showInfoBox_ = [this](const QString& text, const QPoint& topLeft) {
        // The text separates its lines with LF CR; the box shows them as plain lines.
        QString lines = text;
        lines.replace("\n\r", "\n");
        QMessageBox box(QMessageBox::Information, tr("Information"), lines, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        // With a mount connected the box can send it to its object.
        QPushButton* slew = nullptr;
        if (telescopeReady() && shownTarget_)
            slew = box.addButton(tr("Schwenken"), QMessageBox::ActionRole);
        box.move(topLeft);
        box.exec();
        if (slew != nullptr && box.clickedButton() == slew)
            slewToShownObject();
    };
    askSave_ = [this, withCaption = false](QString& path, double& scale, bool& caption) mutable {
        path = QFileDialog::getSaveFileName(this, tr("Karte speichern"), "sternkarte.png",
                                            tr("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"));
        if (path.isEmpty())
            return false;
        // The choices for the file: the sharpness of a PNG, and the caption line for every format
        // (kept for the next file).
        QDialog choices(this);
        choices.setWindowTitle(tr("Karte speichern"));
        auto* form = new QFormLayout(&choices);
        QComboBox* sharpness = nullptr;
        if (path.endsWith(".png", Qt::CaseInsensitive)) {
            sharpness = new QComboBox(&choices);
            sharpness->setObjectName("saveSharpness");
            sharpness->addItems({tr("1× (Fenstergröße)"), "2×", "4×"});
            form->addRow(tr("Schärfe des Bildes:"), sharpness);
        }
        auto* captionBox = new QCheckBox(tr("Beschriftung"), &choices);
        captionBox->setObjectName("saveCaption");
        captionBox->setToolTip(tr("Datum, Uhrzeit, Mitte und Jahr der Örter in einer Zeile über der Karte"));
        captionBox->setChecked(withCaption);
        form->addRow(captionBox);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &choices);
        connect(buttons, &QDialogButtonBox::accepted, &choices, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &choices, &QDialog::reject);
        form->addRow(buttons);
        if (choices.exec() != QDialog::Accepted)
            return false;
        scale = sharpness == nullptr ? 1.0 : sharpness->currentIndex() == 2 ? 4.0 : sharpness->currentIndex() == 1 ? 2.0 : 1.0;
        withCaption = captionBox->isChecked();
        caption = withCaption;
        return true;
    };
    // Messages may carry a server's or a file's words: always plain text.
    showMessage_ = [this](const QString& text) { PlainMessageBox(QMessageBox::Warning, text, this)->exec(); };
    failure_ = [this](const QString& text) {
        PlainMessageBox(QMessageBox::Critical, text, this)->exec();
        QCoreApplication::exit(1);
    };

    resize(1131, 781);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(1131 / 2, 781 / 2));
    }

    document_.setClock([this] { return chartClockReading(); });
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(1000);
    connect(clockTimer_, &QTimer::timeout, this, [this] {
        if (fixedTime_)
            return;
        followPresentDay();
        showTimeInField();
        updateTonightPage(); // the clock passing noon begins the next night
    });
    clockTimer_->start();
    startUp();
}

void MainWindow::startUp()
{
    state_.zoom = 1.25;
    state_.magLimit = 6.0;
    state_.colouredStars = true;
    state_.showGrid = false;
    state_.starSizeDivisor = 5.0;
    state_.starLabelMode = 0;
    state_.showConstellationLines = false;

    fillObjectList();

    const CalendarDate today = CalendarDateOfDay(presentReading().day);
    state_.dateYear = static_cast<std::uint16_t>(today.year);
    state_.dateMonth = static_cast<std::uint16_t>(today.month);
    state_.dateDay = static_cast<std::uint16_t>(today.day);

    state_.centreRa = 0.0;
    state_.centreDec = 0.0;
}

void MainWindow::prepareOnActivation()
{
    loadToolbarImages();
    // The date field and the follow choice are reset only on the first activation: afterwards
    // a user's date must survive the closing of the program's own message boxes.
    if (activatedOnce_)
        return;
    activatedOnce_ = true;
    paintBox_->setFocus();
    clockDay_ = presentReading().day;
    dateField_->setDate(startDate_.value_or(clockDay_));
    applyChartDate();
    showTimeInField();
    followBox_->setCurrentIndex(3);
}

bool MainWindow::event(QEvent* e)
{
    // Activation; without a window manager a shown window may never be activated, so the first
    // show counts as the first activation.
    if (e->type() == QEvent::WindowActivate || (e->type() == QEvent::Show && !activatedOnce_))
        prepareOnActivation();
    const bool handled = QMainWindow::event(e);
    if (e->type() == QEvent::ApplicationPaletteChange)
        followApplicationPalette();
    return handled;
}

void MainWindow::applyStartOptions(const StartOptions& options)
{
    ApplyStartOptions(options, state_);
    startDate_ = options.date;
    fixedTime_ = options.time;
    showTimeInField();
    syncControlsWithState();
    if (options.year) {
        const QSignalBlocker quiet(yearField_);
        yearField_->setText(QString::number(*options.year));
        yearCheckBox_->setChecked(true);
        applyChartYear();
    }
    if (options.observer)
        setObserver(*options.observer);
    if (options.centreOnZenith)
        centreOnZenith();
}

QString MainWindow::startHintText() const
{
    // The keys and menu items as the command table has them.
    const Command* keyList = CommandByName("showKeyList");
    const Command* place = CommandByName("chooseObserver");
    const QString key = keyList->shortcuts.isEmpty() ? QString() : keyList->shortcuts.first().toString(QKeySequence::NativeText);
    return tr("%1: %2 · Ort wählen: %3 → %4 · Suchen: %5")
        .arg(key, CommandText(keyList->caption), CommandText(place->menu), CommandText(place->caption),
             CommandByName("findObject")->shortcuts.first().toString(QKeySequence::NativeText));
}

namespace {
// Watches the whole application for the user's first action: a key, a click, a wheel turn.
class FirstAction : public QObject {
public:
    FirstAction(QObject* parent, std::function<void()> then) : QObject(parent), then_(std::move(then))
    {
        qApp->installEventFilter(this);
    }
    ~FirstAction() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A key that is a shortcut ("+", F2) reaches no widget as a key press: its override
        // request comes first.
        if (then_ && (type == QEvent::KeyPress || type == QEvent::ShortcutOverride || type == QEvent::MouseButtonPress
                      || type == QEvent::Wheel)) {
            auto then = std::move(then_);
            then_ = nullptr;
            then();
        }
        return false;
    }

private:
    std::function<void()> then_;
};
} // namespace

void MainWindow::showStartHint()
{
    statusBar()->showMessage(startHintText());
    startHintShown_ = true;
    auto* watcher = new FirstAction(this, [this] { endStartHint(); });
    startHintWatcher_ = watcher;
}

void MainWindow::endStartHint()
{
    if (!startHintShown_)
        return;
    startHintShown_ = false;
    statusBar()->clearMessage();
    if (startHintWatcher_ != nullptr)
        startHintWatcher_->deleteLater();
    startHintWatcher_ = nullptr;
}
