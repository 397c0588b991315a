// The window's menus, toolbar and side panel, built from the command table.
#include "app/main_window.h"

#include "app/command_table.h"
#include "app/date_field.h"
#include "app/spin_button.h"
#include "app/toolbar_icons.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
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
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The object classes of the check list CL1, in the order of ChartState::objectClassShown.
const char* const kObjectClasses[13] = {"Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun",
                                        "Sonne", "Mond", "Pluto", "Ceres", "Nebel, Haufen", "...Bezeichnung"};

// What the chart centre can follow during the time animation (CB1).
const char* const kFollowTargets[16] = {"Sonne", "\"Gegensonne\"", "Merkur", "Venus", "Mars", "Jupiter",
                                        "Saturn", "Uranus", "Neptun", "Pluto", "Ceres", "Mond",
                                        "Himmelsnordpol", "Himmelssüdpol", "Achse fest", "Zentrum unbew."};

// The user's short date format of the German locale, with the year always in four digits.
QString germanShortDateFormat()
{
    QString format = QLocale(QLocale::German, QLocale::Germany).dateFormat(QLocale::ShortFormat);
    if (!format.contains("yyyy"))
        format.replace("yy", "yyyy");
    return format;
}
} // namespace

QAction* TForm31::menuAction(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void TForm31::setChecked(const char* actionName, bool checked)
{
    if (QAction* action = menuAction(actionName))
        action->setChecked(checked);
}

QAction* TForm31::addMenuAction(QMenu* menu, const Command& command)
{
    auto* action = new QAction(QString::fromUtf8(command.caption), this);
    action->setObjectName(command.name);
    action->setShortcuts(command.shortcuts);
    // The shortcut belongs to this window: an open drop-down list or calendar takes its keys
    // (Esc closes it) before the menu sees them.
    action->setShortcutContext(Qt::WindowShortcut);
    const bool checkable = command.check != CheckMark::None;
    action->setCheckable(checkable);
    action->setChecked(command.check == CheckMark::On);
    const auto handler = command.handler;
    if (checkable) // the handler sets the check mark itself
        connect(action, &QAction::triggered, this, [this, action, handler] {
            action->setChecked(!action->isChecked());
            (this->*handler)();
        });
    else
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    menu->addAction(action);
    return action;
}

void TForm31::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MM1");
    for (const char* title : MenuTitles()) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(title));
        menu->setObjectName(title);
        for (const Command& command : CommandTable()) {
            if (command.menu == nullptr || std::string(command.menu) != title)
                continue;
            if (std::string(command.name) == "-")
                menu->addSeparator();
            else
                addMenuAction(menu, command);
        }
    }
}

QToolButton* TForm31::addToolButton(QWidget* strip, const char* name)
{
    const Command* command = CommandByButton(name);
    auto* button = new QToolButton(strip);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFixedSize(26, 26);
    button->setIconSize(QSize(20, 20));
    button->setFocusPolicy(Qt::NoFocus);
    const QIcon icon = ToolbarImage(name);
    if (!icon.isNull())
        setToolbarIcon(button, icon);
    if (command != nullptr) {
        button->setToolTip(QString::fromUtf8(command->hint));
        const auto handler = command->handler;
        connect(button, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
    }
    strip->layout()->addWidget(button);
    return button;
}

void TForm31::buildToolbar(QWidget* strip)
{
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);

    for (const char* name : {"S3", "S19", "S18"}) // print, save, copy
        addToolButton(strip, name);
    layout->addSpacing(4);
    S16 = addToolButton(strip, "S16");
    S17 = addToolButton(strip, "S17");
    for (const char* name : {"S23", "S24", "S26", "S27", "S13"})
        addToolButton(strip, name);
    QFont boldItalic = font();
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    QToolButton* s7 = addToolButton(strip, "S7");
    s7->setText("S");
    s7->setFont(boldItalic);
    QToolButton* s25 = addToolButton(strip, "S25");
    s25->setText("SB");
    s25->setFont(boldItalic);
    for (const char* name : {"S5", "S14", "S15", "S31"})
        addToolButton(strip, name);

    CB1 = new QComboBox(strip);
    CB1->setObjectName("CB1");
    CB1->setToolTip("Auswahl der zentrierten Körper");
    CB1->setFocusPolicy(Qt::ClickFocus);
    for (const char* item : kFollowTargets)
        CB1->addItem(QString::fromUtf8(item));
    CB1->setCurrentIndex(-1);
    CB1->setMaxVisibleItems(16);
    // Only a user's choice counts; the selection made at activation leaves the target alone.
    connect(CB1, QOverload<int>::of(&QComboBox::activated), this, [this] { CB1C(); });
    keepKeysInField(CB1);
    layout->addSpacing(4);
    layout->addWidget(CB1);

    addToolButton(strip, "S20");
    addToolButton(strip, "S29");

    Rx1 = new SpinButton(strip);
    Rx1->setObjectName("Rx1");
    Rx1->setToolTip(QString::fromUtf8(CommandByButton("Rx1Up")->hint));
    const auto faster = CommandByButton("Rx1Up")->handler;
    const auto slower = CommandByButton("Rx1Down")->handler;
    connect(Rx1, &SpinButton::upClicked, this, [this, faster] { (this->*faster)(); });
    connect(Rx1, &SpinButton::downClicked, this, [this, slower] { (this->*slower)(); });
    layout->addWidget(Rx1);

    P9 = new QLabel("12 Stunden", strip);
    P9->setObjectName("P9");
    P9->setMinimumWidth(80);
    P9->setAlignment(Qt::AlignCenter);
    layout->addWidget(P9);

    DE1 = new DateField(strip);
    DE1->setObjectName("DE1");
    DE1->setCalendarPopup(true);
    DE1->setDisplayFormat(germanShortDateFormat());
    DE1->setDate(QDate::currentDate());
    connect(DE1, &QDateEdit::dateChanged, this, [this] { DE1C(); });
    keepKeysInField(DE1);
    layout->addWidget(DE1);

    C1 = new QCheckBox("im Jahr", strip);
    C1->setObjectName("C1");
    connect(C1, &QCheckBox::clicked, this, [this] { C1C(); });
    layout->addSpacing(4);
    layout->addWidget(C1);

    E3 = new QLineEdit("1600", strip);
    E3->setObjectName("E3");
    E3->setFixedWidth(60);
    connect(E3, &QLineEdit::textChanged, this, [this] { C1C(); });
    keepKeysInField(E3);
    layout->addWidget(E3);

    addToolButton(strip, "S4");

    layout->addStretch(1);
    S11 = new QPushButton("Himmelskörper", strip);
    S11->setObjectName("S11");
    S11->setFocusPolicy(Qt::NoFocus);
    setToolbarIcon(S11, ToolbarImage("_1r"));
    const auto sidePanel = CommandByButton("S11")->handler;
    connect(S11, &QPushButton::clicked, this, [this, sidePanel] { (this->*sidePanel)(); });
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
    searchField_ = new QLineEdit(panel);
    searchField_->setObjectName("Suche");
    searchField_->setPlaceholderText("Suchen …");
    searchField_->setClearButtonEnabled(true);
    connect(searchField_, &QLineEdit::textChanged, this, [this] { SearchChanged(); });
    connect(searchField_, &QLineEdit::returnPressed, this, [this] { SearchEntered(); });
    layout->addWidget(searchField_);
    LB1 = new QListWidget(panel);
    LB1->setObjectName("LB1");
    connect(LB1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { objectListItemClicked(item); });
    connect(LB1, &QListWidget::itemDoubleClicked, this, [this] { B1C(); });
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
    connect(D1, &QPushButton::clicked, this, [this] { B1C(); });
    layout->addWidget(D1);

    for (QWidget* field : {static_cast<QWidget*>(E1), static_cast<QWidget*>(E2), static_cast<QWidget*>(searchField_)})
        keepKeysInField(field);
}

void TForm31::buildStatusLine()
{
    statusLine_ = new QLabel(this);
    statusLine_->setObjectName("Statuszeile");
    statusLine_->setTextInteractionFlags(Qt::NoTextInteraction);
    statusBar()->setObjectName("StatusBar");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusLine_, 1);
    updateStatusLine();
}

void TForm31::keepKeysInField(QWidget* field)
{
    field->installEventFilter(this);
}

bool TForm31::eventFilter(QObject* watched, QEvent* event)
{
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

void TForm31::loadToolbarImages()
{
    setToolbarIcon(S16, ToolbarImage("_09"));
    setToolbarIcon(S17, ToolbarImage("_10"));
    setToolbarIcon(S11, ToolbarImage(state_.sidePanelVisible ? "_1h" : "_1r"));
    for (const auto& [button, image] : {std::pair{"S3", "_02"}, std::pair{"S19", "_03"}, std::pair{"S18", "_04"}})
        if (auto* b = findChild<QToolButton*>(button))
            setToolbarIcon(b, ToolbarImage(image));
}

void TForm31::S4C()
{
    state_.sidePanelVisible = !state_.sidePanelVisible;
    P6->setVisible(state_.sidePanelVisible);
    setToolbarIcon(S11, ToolbarImage(state_.sidePanelVisible ? "_1h" : "_1r"));
    setChecked("S4C", state_.sidePanelVisible);
}

void TForm31::syncControlsWithState()
{
    setChecked("S7C", state_.starLabelMode == 1);
    setChecked("S12C", state_.starLabelMode == 2);
    setChecked("S6C", state_.colouredStars);
    setChecked("S5C", state_.showConstellationLines);
    setChecked("S14C", state_.showBoundaries);
    setChecked("S25C", state_.constellationNameMode != 0);
    setChecked("S13C", state_.showGrid);
    setChecked("S15C", state_.showEcliptic);
    setChecked("M38Click", state_.showZodiac);
    setChecked("M7Click", state_.showEquinox);
    setChecked("M35Click", state_.showStarInfo);
    const QSignalBlocker quiet(CL1);
    for (int i = 0; i < CL1->count() && i < static_cast<int>(state_.objectClassShown.size()); ++i)
        CL1->item(i)->setCheckState(state_.objectClassShown[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    setChecked("S31C", CL1->item(10)->checkState() == Qt::Checked);
}
