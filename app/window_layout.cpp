// The window's menus, toolbar and side panel, built from the command table.
#include "app/main_window.h"

#include "app/side_panel.h"
#include "app/tonight_page.h"

#include "app/command_table.h"
#include "app/date_field.h"
#include "app/time_field.h"
#include "app/paint_box.h"
#include "app/spin_button.h"
#include "app/strip_layout.h"
#include "app/toolbar_icons.h"
#include "core/minor_body_commands.h"
#include "core/time_model.h"
#include "core/vocabulary.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QScrollArea>
#include <QToolBox>
#include <QToolButton>
#include <QVariant>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The user's short date format of the German locale, with the year always in four digits.
QString germanShortDateFormat()
{
    QString format = QLocale(QLocale::German, QLocale::Germany).dateFormat(QLocale::ShortFormat);
    if (!format.contains("yyyy"))
        format.replace("yy", "yyyy");
    return format;
}
} // namespace

QAction* MainWindow::addMenuAction(QMenu* menu, const Command& command)
{
    auto* action = new QAction(CommandText(command.caption), this);
    action->setObjectName(command.name);
    action->setShortcuts(command.shortcuts);
    // The shortcut belongs to this window: an open drop-down list or calendar takes its keys
    // (Esc closes it) before the menu sees them.
    action->setShortcutContext(Qt::WindowShortcut);
    const bool checkable = command.check != CheckMark::None;
    action->setCheckable(checkable);
    action->setChecked(command.check == CheckMark::On);
    // The check mark shows the state after the command, not the click.
    connect(action, &QAction::triggered, this, [this, &command] { runCommand(command); });
    menu->addAction(action);
    return action;
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("mainMenu");
    QStringList titles;
    for (const char* title : MenuTitles())
        titles << CommandText(title);
    const QStringList titleTexts = WithAccessKeys(titles);
    for (qsizetype t = 0; t < titles.size(); ++t) {
        const std::string title = MenuTitles()[static_cast<std::size_t>(t)];
        QMenu* menu = bar->addMenu(titleTexts[t]);
        menu->setObjectName(QString::fromStdString(title));
        QList<QAction*> items;
        QStringList captions;
        for (const Command& command : CommandTable()) {
            if (command.menu == nullptr || command.menu != title)
                continue;
            if (std::string(command.name) == "-") {
                menu->addSeparator();
            } else {
                items << addMenuAction(menu, command);
                captions << CommandText(command.caption);
            }
        }
        // Each item's access key, kept so that a caption set later (the observer's place) keeps it.
        const QStringList texts = WithAccessKeys(captions);
        for (qsizetype i = 0; i < items.size(); ++i) {
            items[i]->setText(texts[i]);
            items[i]->setProperty("accessKey", QVariant::fromValue(AccessKeyOf(texts[i])));
        }
    }
}

QToolButton* MainWindow::addToolButton(QWidget* strip, const char* name)
{
    const Command* command = CommandByButton(name);
    auto* button = new QToolButton(strip);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFixedSize(22, 26);
    button->setIconSize(QSize(20, 20));
    // Reached by Tab (and read by assistive technology under its hint); a click leaves the
    // focus where it was, so the chart keeps its keys.
    button->setFocusPolicy(Qt::TabFocus);
    const QIcon icon = ToolbarImage(name);
    if (!icon.isNull())
        setToolbarIcon(button, icon);
    if (command != nullptr) {
        button->setToolTip(CommandText(command->hint));
        button->setAccessibleName(CommandText(command->hint));
        connect(button, &QToolButton::clicked, this, [this, command] { runCommand(*command); });
    }
    strip->layout()->addWidget(button);
    return button;
}

void MainWindow::buildToolbar(QWidget* strip)
{
    // One row where the window is wide enough, more on a small screen (StripLayout).
    auto* layout = new StripLayout(strip);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);

    for (const char* name : {"printButton", "saveButton", "copyButton"}) // print, save, copy
        addToolButton(strip, name);
    layout->addSpacing(2);
    zoomInButton_ = addToolButton(strip, "zoomInButton");
    zoomOutButton_ = addToolButton(strip, "zoomOutButton");
    for (const char* name : {"panLeftButton", "panRightButton", "panDownButton", "panUpButton", "gridButton"})
        addToolButton(strip, name);
    QFont boldItalic = font();
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    QToolButton* starNamesButton = addToolButton(strip, "starNamesButton");
    starNamesButton->setText(tr("S", "the first letter of Sternnamen"));
    starNamesButton->setFont(boldItalic);
    QToolButton* constellationNamesButton = addToolButton(strip, "constellationNamesButton");
    constellationNamesButton->setText(tr("SB", "the first letters of Sternbildnamen"));
    constellationNamesButton->setFont(boldItalic);
    for (const char* name : {"constellationLinesButton", "boundariesButton", "eclipticButton", "planetsButton"})
        addToolButton(strip, name);

    followBox_ = new QComboBox(strip);
    followBox_->setObjectName("followBox");
    followBox_->setToolTip(tr("Auswahl der zentrierten Körper"));
    followBox_->setFocusPolicy(Qt::StrongFocus);
    followBox_->setAccessibleName(followBox_->toolTip());
    // What the chart centre can follow during the time animation, item i being the target of
    // FollowTargetOfBoxItem(i).
    for (int item = 0; item < kFollowBoxItems; ++item)
        followBox_->addItem(QString::fromStdString(FollowTargetShownCaption(FollowTargetOfBoxItem(item))));
    followBox_->setCurrentIndex(-1);
    followBox_->setMaxVisibleItems(16);
    // Only a user's choice counts; the selection made at activation leaves the target alone.
    connect(followBox_, QOverload<int>::of(&QComboBox::activated), this, [this] { takeFollowTarget(); });
    keepKeysInField(followBox_);
    layout->addSpacing(2);
    layout->addWidget(followBox_);

    addToolButton(strip, "timeAnimationButton");
    addToolButton(strip, "reverseTimeButton");

    speedButtons_ = new SpinButton(strip);
    speedButtons_->setObjectName("speedButtons");
    speedButtons_->setToolTip(CommandText(CommandByButton("fasterButton")->hint));
    speedButtons_->setAccessibleName(speedButtons_->toolTip());
    const Command* faster = CommandByButton("fasterButton");
    const Command* slower = CommandByButton("slowerButton");
    connect(speedButtons_, &SpinButton::upClicked, this, [this, faster] { runCommand(*faster); });
    connect(speedButtons_, &SpinButton::downClicked, this, [this, slower] { runCommand(*slower); });
    layout->addWidget(speedButtons_);

    speedLabel_ = new QLabel(QString::fromStdString(StepLabel(state_.stepIndex)), strip);
    speedLabel_->setObjectName("speedLabel");
    speedLabel_->setMinimumWidth(speedLabel_->fontMetrics().horizontalAdvance(QString::fromStdString(StepLabel(-1))) + 4);
    speedLabel_->setAlignment(Qt::AlignCenter);
    layout->addWidget(speedLabel_);

    dateField_ = new DateField(strip);
    dateField_->setObjectName("dateField");
    dateField_->setAccessibleName(tr("Datum"));
    dateField_->setCalendarPopup(true);
    dateField_->setDisplayFormat(germanShortDateFormat());
    dateField_->setDate(QDate::currentDate());
    connect(dateField_, &QDateEdit::dateChanged, this, [this] { applyChartDate(); });
    keepKeysInField(dateField_);
    layout->addWidget(dateField_);

    // The date and the time of day each with arrows beside them: a day, an hour on or back.
    const auto addSteps = [&](const char* name, const QString& hint, int minutes) {
        auto* steps = new SpinButton(strip);
        steps->setObjectName(name);
        steps->setToolTip(hint);
        steps->setAccessibleName(hint);
        connect(steps, &SpinButton::upClicked, this, [this, minutes] { stepChartTime(minutes); });
        connect(steps, &SpinButton::downClicked, this, [this, minutes] { stepChartTime(-minutes); });
        layout->addWidget(steps);
    };
    addSteps("dayButtons", tr("Datum: einen Tag vor oder zurück"), 1440);

    timeField_ = new TimeField(strip);
    timeField_->setObjectName("timeField");
    timeField_->setDisplayFormat("HH:mm");
    timeField_->setToolTip(tr("Uhrzeit"));
    timeField_->setAccessibleName(tr("Uhrzeit"));
    timeField_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    timeField_->setAlignment(Qt::AlignCenter);
    timeField_->setFixedWidth(timeField_->fontMetrics().horizontalAdvance("00:00") + 14);
    connect(timeField_, &QTimeEdit::timeChanged, this, [this] { applyChartTime(); });
    keepKeysInField(timeField_);
    layout->addSpacing(2);
    layout->addWidget(timeField_);
    addSteps("hourButtons", tr("Uhrzeit: eine Stunde vor oder zurück"), 60);

    auto* nowButton = new QToolButton(strip);
    nowButton->setObjectName("nowButton");
    nowButton->setText(tr("Jetzt"));
    nowButton->setToolTip(tr("Zurück zur laufenden Uhr"));
    nowButton->setAutoRaise(true);
    nowButton->setFocusPolicy(Qt::TabFocus);
    nowButton->setAccessibleName(nowButton->toolTip());
    nowButton->setFixedWidth(nowButton->fontMetrics().horizontalAdvance(tr("Jetzt")) + 8);
    connect(nowButton, &QToolButton::clicked, this, [this] { returnToClock(); });
    layout->addWidget(nowButton);

    yearCheckBox_ = new QCheckBox(tr("im Jahr"), strip);
    yearCheckBox_->setObjectName("yearCheckBox");
    connect(yearCheckBox_, &QCheckBox::clicked, this, [this] { applyChartYear(); });
    layout->addSpacing(2);
    layout->addWidget(yearCheckBox_);

    yearField_ = new QLineEdit("1600", strip);
    yearField_->setObjectName("yearField");
    yearField_->setAccessibleName(tr("Jahr"));
    yearField_->setFixedWidth(48);
    connect(yearField_, &QLineEdit::textChanged, this, [this] { applyChartYear(); });
    keepKeysInField(yearField_);
    layout->addWidget(yearField_);

    addToolButton(strip, "yearAnimationButton");

    layout->addStretch();
    sidePanelButton_ = new QPushButton(tr("Himmelskörper"), strip);
    sidePanelButton_->setObjectName("sidePanelButton");
    sidePanelButton_->setFocusPolicy(Qt::TabFocus);
    sidePanelButton_->setAccessibleName(tr("Himmelskörper"));
    setToolbarIcon(sidePanelButton_, ToolbarImage("showPanelImage"));
    const Command* sidePanel = CommandByButton("sidePanelButton");
    connect(sidePanelButton_, &QPushButton::clicked, this, [this, sidePanel] { runCommand(*sidePanel); });
    layout->addWidget(sidePanelButton_);
}

void MainWindow::buildSidePanel(QWidget* panel)
{
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    objectClassList_ = new QListWidget(panel);
    objectClassList_->setObjectName("objectClassList");
    objectClassList_->setAccessibleName(tr("Himmelskörper und Nebel zeigen"));
    // One row per ObjectClass, in its order (ChartState::objectClassShown is indexed the same way).
    for (std::size_t row = 0; row < kObjectClassCount; ++row) {
        auto* item = new QListWidgetItem(QString::fromStdString(ObjectClassShownCaption(static_cast<ObjectClass>(row))), objectClassList_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    objectClassList_->setFixedHeight(objectClassList_->sizeHintForRow(0) * objectClassList_->count() + 2 * objectClassList_->frameWidth() + 2);
    objectClassList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel holds the widest object class whole, in the font in use: the list's column
    // (check box and text), its frame and the page's margins.
    const int classesWidth = objectClassList_->sizeHintForColumn(0) + 2 * objectClassList_->frameWidth();
    listPageWidth_ = std::max(kSidePanelWidth, classesWidth + 2 * 4);
    connect(objectClassList_, &QListWidget::itemChanged, this, [this] { applyObjectClasses(); });
    layout->addWidget(objectClassList_);

    auto* objects = new QLabel(tr("Objekte"), panel);
    layout->addWidget(objects);
    searchField_ = new QLineEdit(panel);
    searchField_->setObjectName("Suche");
    searchField_->setAccessibleName(tr("Suchen"));
    searchField_->setPlaceholderText(tr("Suchen …"));
    searchField_->setClearButtonEnabled(true);
    connect(searchField_, &QLineEdit::textChanged, this, [this] { filterObjectList(); });
    connect(searchField_, &QLineEdit::returnPressed, this, [this] { centreOnFirstHit(); });
    layout->addWidget(searchField_);
    objectList_ = new QListWidget(panel);
    objectList_->setObjectName("objectList");
    objectList_->setAccessibleName(tr("Objekte"));
    // One line of text a row: the list lays out its rows without measuring each, which keeps
    // a key in the search field quick while the hits are refilled.
    objectList_->setUniformItemSizes(true);
    connect(objectList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { objectListItemClicked(item); });
    connect(objectList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { centreOnListItem(item); });
    layout->addWidget(objectList_, 1);

    layout->addWidget(new QLabel(tr("Rektaszension"), panel));
    raField_ = new QLineEdit(panel);
    raField_->setObjectName("raField");
    raField_->setAccessibleName(tr("Rektaszension"));
    layout->addWidget(raField_);
    layout->addWidget(new QLabel(tr("Deklination"), panel));
    decField_ = new QLineEdit(panel);
    decField_->setObjectName("decField");
    decField_->setAccessibleName(tr("Deklination"));
    layout->addWidget(decField_);
    coordinateReading_ = new QLabel(panel);
    coordinateReading_->setObjectName("coordinateReading");
    coordinateReading_->setWordWrap(true);
    layout->addWidget(coordinateReading_);
    for (QLineEdit* field : {raField_, decField_})
        connect(field, &QLineEdit::textChanged, this, [this] { showCoordinateReading(); });
    centreButton_ = new QPushButton(tr("Zentrieren"), panel);
    centreButton_->setObjectName("centreButton");
    connect(centreButton_, &QPushButton::clicked, this, [this] { centreOnCoordinates(); });
    layout->addWidget(centreButton_);

    for (QWidget* field : {static_cast<QWidget*>(raField_), static_cast<QWidget*>(decField_), static_cast<QWidget*>(searchField_)})
        keepKeysInField(field);
}

void MainWindow::buildStatusLine()
{
    statusLine_ = new QLabel(this);
    statusLine_->setObjectName("Statuszeile");
    statusLine_->setTextInteractionFlags(Qt::NoTextInteraction);
    statusLine_->setTextFormat(Qt::PlainText);
    mountLine_ = new QLabel(this);
    mountLine_->setObjectName("Teleskopzeile");
    mountLine_->setTextInteractionFlags(Qt::NoTextInteraction);
    mountLine_->setTextFormat(Qt::PlainText); // a server's words are never markup
    mountLine_->hide();
    statusBar()->setObjectName("StatusBar");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusLine_, 1);
    statusBar()->addPermanentWidget(mountLine_);
    updateStatusLine();
}

void MainWindow::keepKeysInField(QWidget* field)
{
    field->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The search is built when the field takes the keyboard (on its own thread, if the first
    // paint has not begun it already), before the first key needs it.
    if (watched == searchField_ && event->type() == QEvent::FocusIn)
        document_.startSearchBuild();
    // A key typed into an edit field or the follow box belongs to that field: the chart's keys
    // (arrows, Home, Page Up/Down, + and -) move the cursor or go into the text there. Esc and
    // the function keys stay the window's.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const bool fieldKey = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up
            || key->key() == Qt::Key_Down || key->key() == Qt::Key_Home || key->key() == Qt::Key_End
            || key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown
            || (!key->text().isEmpty() && key->text().at(0).isPrint());
        if (plain && fieldKey && key->key() != Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QWidget* MainWindow::editFieldOf(QWidget* focus) const
{
    for (QWidget* field : {static_cast<QWidget*>(searchField_), static_cast<QWidget*>(raField_),
                           static_cast<QWidget*>(decField_), static_cast<QWidget*>(yearField_),
                           static_cast<QWidget*>(dateField_), static_cast<QWidget*>(timeField_),
                           static_cast<QWidget*>(followBox_)})
        if (field != nullptr && focus != nullptr && (focus == field || field->isAncestorOf(focus)))
            return field;
    return nullptr;
}

bool MainWindow::leaveField(QWidget* focus)
{
    QWidget* field = editFieldOf(focus);
    if (field == nullptr)
        return false;
    if (field == searchField_)
        searchField_->clear();
    paintBox_->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void MainWindow::syncCheckMarks()
{
    for (const Command& command : CommandTable())
        if (command.checked != nullptr)
            setChecked(command.name, command.checked(*this));
    syncDeepSkyLimitCaption();
}

void MainWindow::syncDeepSkyLimitCaption()
{
    if (QAction* action = menuAction("cycleDeepSkyLimit"))
        action->setText(WithAccessKey(tr("Deep-Sky bis Größe %1").arg(state_.deepSkyMagLimit),
                                      action->property("accessKey").value<QChar>()));
    if (QAction* action = menuAction("cycleAsteroidLimit"))
        action->setText(WithAccessKey(tr("Kleinplaneten bis Größe %1").arg(AsteroidLimitCaption(state_)),
                                      action->property("accessKey").value<QChar>()));
}

void MainWindow::syncControlsWithState()
{
    syncCheckMarks();
    syncObjectClassList();
}

void MainWindow::buildSidePanelPages(QWidget* panel)
{
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    sidePages_ = new QToolBox(panel);
    sidePages_->setObjectName("Seiten");
    // Narrow square tabs: the panel's kSidePanelWidth pixels hold "Himmelskörper" whole with the
    // program's style, which gives a tab's title the tab's whole width (ProgramStyle).
    sidePages_->setStyleSheet("QToolBox::tab { padding: 1px 2px; background: palette(window); border-top: 1px solid palette(mid); }");
    outer->addWidget(sidePages_);

    auto* bodies = new QWidget(sidePages_);
    bodies->setObjectName("SeiteHimmelskoerper");
    buildSidePanel(bodies);
    panel->setFixedWidth(listPageWidth_);
    sidePages_->addItem(bodies, tr("Himmelskörper"));

    auto* tonight = new QWidget(sidePages_);
    tonight->setObjectName("SeiteHeuteNacht");
    auto* column = new QVBoxLayout(tonight);
    column->setContentsMargins(4, 4, 4, 4);
    auto* scroll = new QScrollArea(tonight);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    tonightText_ = new QLabel(scroll);
    tonightText_->setObjectName("HeuteNacht");
    tonightText_->setTextFormat(Qt::RichText);
    tonightText_->setWordWrap(true);
    tonightText_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    scroll->setWidget(tonightText_);
    column->addWidget(scroll, 1);
    takeSuggestion_ = new QPushButton(tonight);
    takeSuggestion_->setObjectName("VorschlagUebernehmen");
    takeSuggestion_->setAccessibleName(tr("Vorgeschlagenen Beobachtungsort übernehmen"));
    connect(takeSuggestion_, &QPushButton::clicked, this, [this] {
        ObserverSettings confirmed = suggestion_;
        confirmed.located = true;
        setObserver(confirmed);
    });
    column->addWidget(takeSuggestion_);
    auto* choose = new QPushButton(tr("Beobachtungsort …"), tonight);
    choose->setObjectName("OrtWaehlen");
    connect(choose, &QPushButton::clicked, this, [this] { chooseObserver(); });
    column->addWidget(choose);
    sidePages_->addItem(tonight, tr("Heute Nacht"));

    connect(sidePages_, &QToolBox::currentChanged, this,
            [this](int page) { sidePanel_->setFixedWidth(page == 1 ? std::max(kTonightPanelWidth, listPageWidth_) : listPageWidth_); });
    // The page follows the chart date; applyChartDate has stored it by the time this runs.
    connect(dateField_, &QDateEdit::dateChanged, this, [this] { updateTonightPage(); });
}

void MainWindow::runCommand(const Command& command)
{
    if (command.stateCommand != nullptr)
        showChange(command.stateCommand(state_));
    else if (command.handler != nullptr)
        (this->*command.handler)();
    // A command sets its own check mark only: "Sternbezeichnung" leaves the mark of
    // "Sternnamen" as it was, though the two share one label mode.
    if (command.checked != nullptr)
        setChecked(command.name, command.checked(*this));
}
