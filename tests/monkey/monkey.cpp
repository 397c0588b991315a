// The monkey: the real window on the offscreen platform, driven by a seeded random sequence of
// everything a person can do to it at once: every command of the command table, clicks in the
// object-class list and the object list, drags and star clicks, text of every kind typed into the
// fields, keys and the wheel on the chart, window sizes from 1 x 1 to 4000 x 3000, and both
// timers' ticks. After every step the chart state must hold finite numbers within the commands'
// bounds, a paint must succeed, and the list of drawn stars must agree with its cursor.
//
//   monkey [--steps N] [--seed S]       (defaults: 2000 steps, seed 1)
//
// A failure prints the seed and the step, so the sequence can be replayed.

#include "app/command_table.h"
#include "app/main_window.h"
#include "core/drawn_label_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {
std::mt19937_64 rng;
long long stepNumber = 0;
unsigned long long seed = 1;

int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "monkey: step %lld with --seed %llu: %s\n", stepNumber, seed, what.c_str());
    std::exit(1);
}

void require(bool condition, const char* what)
{
    if (!condition)
        fail(what);
}

// Text of every kind a person (or a cat on the keyboard) can type or paste.
QString randomText()
{
    switch (pick(0, 9)) {
    case 0: return QString::number(pick(INT_MIN, INT_MAX));
    case 1: return QString::number(chance(0.5) ? INT_MAX : INT_MIN) + (chance(0.5) ? "0" : "");
    case 2: return QString(pick(1, 400), QChar(pick(32, 126)));
    case 3: {
        QByteArray bytes;
        for (int i = pick(0, 40); i > 0; --i)
            bytes.append(static_cast<char>(pick(0, 255)));
        return QString::fromLatin1(bytes);
    }
    case 4: return QString::fromUtf8("12°30'15\" ßäöü αβγ ♈ 𝔸 \u202e");
    case 5: return QString("%1h%2'%3\"").arg(pick(-30, 30)).arg(pick(-5, 70)).arg(pick(-5, 70));
    case 6: return QString::number(std::ldexp(1.0, pick(-1100, 1100)), 'g', 17);
    case 7: return QStringList{"", "-", "'", "\"", ".", "e", "1e999", "nan", "inf", "-0", " 1600"}[pick(0, 10)];
    case 8: return QString("%1.%2.%3").arg(pick(-5, 40)).arg(pick(-2, 14)).arg(pick(-100, 12000));
    default: return QString::number(pick(-30000, 30000));
    }
}

// Types the text key by key: printable ASCII as real key clicks, anything else as key events that
// carry the character, as an input method would deliver it.
void typeText(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 32 && c.unicode() < 127) {
            QTest::keyClick(target, static_cast<char>(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &release);
        }
    }
}

class Monkey {
public:
    Monkey()
    {
        form.setInfoBoxShower([this](const QString& text, const QPoint&) { infoText = text; });
        // Several objects under a click: any one of them, or none (the menu closed).
        form.setObjectChooser([this](const QStringList& objects, const QPoint&) {
            return chance(0.2) ? -1 : pick(0, static_cast<int>(objects.size()) - 1);
        });
        form.setFailureHandler([](const QString& text) { fail("catalogue failure: " + text.toStdString()); });
        form.setSaveAsker([this](QString& path, double& scale) {
            path = chance(0.5) ? QString("/nonexistent/karte.png") : QString("/tmp/monkey-karte.svg");
            scale = 1;
            return chance(0.5);
        });
        form.setMessageShower([](const QString&) {});
        // "Beobachtungsort …" answers with a random place (poles and the date line included),
        // going back to no place, or a cancel.
        form.setObserverAsker([](ObserverSettings& location) {
            if (chance(0.2)) {
                location = ObserverSettings();
                return true;
            }
            location.located = true;
            location.latitude = chance(0.1) ? (chance(0.5) ? 90.0 : -90.0) : pick(-90000, 90000) / 1000.0;
            location.longitude = chance(0.1) ? (chance(0.5) ? 180.0 : -180.0) : pick(-180000, 180000) / 1000.0;
            location.zoneId = chance(0.5) ? "Europe/Berlin" : chance(0.5) ? "Pacific/Auckland" : "UTC";
            return chance(0.8);
        });
        // "Teleskop" → "Verbinden …" goes to a port of the loopback address where no server
        // listens (its message comes back later, between other commands), or is cancelled.
        form.setTelescopeServerAsker([](QString& host, int& port) {
            host = "127.0.0.1";
            port = 1;
            return chance(0.5);
        });
        form.show();
        QApplication::processEvents();
        for (const Command& c : CommandTable())
            if (std::string(c.name) != "-" && std::string(c.name) != "quit" && std::string(c.name) != "printChart")
                commands.push_back(&c);
    }

    void step()
    {
        // A modal box a command opens is closed right away by the next turn of its event loop.
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        switch (pick(0, 11)) {
        case 0: case 1: case 2: {
            const Command* c = commands[static_cast<std::size_t>(pick(0, static_cast<int>(commands.size()) - 1))];
            form.runCommand(*c);
            break;
        }
        case 3: {
            auto* objectClassList = child<QListWidget>("objectClassList");
            QListWidgetItem* item = objectClassList->item(pick(0, objectClassList->count() - 1));
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            break;
        }
        case 4: {
            auto* objectList = child<QListWidget>("objectList");
            if (objectList->count() == 0)
                break;
            QListWidgetItem* item = objectList->item(pick(0, objectList->count() - 1));
            objectList->setCurrentItem(item);
            emit objectList->itemClicked(item);
            if (chance(0.5))
                emit objectList->itemDoubleClicked(item);
            break;
        }
        case 5: {
            QWidget* chart = child<QWidget>("paintBox");
            const QPoint from(pick(-10, chart->width() + 10), pick(-10, chart->height() + 10));
            QTest::mousePress(chart, chance(0.8) ? Qt::LeftButton : Qt::RightButton, {}, from);
            for (int i = pick(0, 8); i > 0; --i)
                QTest::mouseMove(chart, QPoint(pick(-50, chart->width() + 50), pick(-50, chart->height() + 50)));
            QTest::mouseRelease(chart, Qt::LeftButton, {}, from);
            break;
        }
        case 6: {
            // A click on a star the last paint drew, or close to one.
            DrawnLabelList& drawn = form.drawnLabels();
            if (drawn.size() == 0)
                break;
            int x = 0, y = 0;
            std::sscanf(drawn.entries()[static_cast<std::size_t>(pick(0, static_cast<int>(drawn.size()) - 1))].c_str(),
                        "%d\t%d", &x, &y);
            form.pressOnChart(Qt::LeftButton, x + pick(-6, 6), y + pick(-6, 6));
            form.releaseOnChart(Qt::LeftButton);
            break;
        }
        case 7: {
            static const char* const fields[] = {"raField", "decField", "yearField", "Suche"};
            auto* field = child<QLineEdit>(fields[pick(0, 3)]);
            if (chance(0.5))
                field->setText(randomText());
            else
                typeText(field, randomText().left(30));
            if (chance(0.3))
                QTest::keyClick(field, Qt::Key_Return);
            break;
        }
        case 8: {
            auto* dateField = child<QDateEdit>("dateField");
            dateField->setFocus();
            QTest::keyClick(dateField, Qt::Key_A, Qt::ControlModifier);
            typeText(dateField, randomText().left(12));
            QTest::keyClick(dateField, Qt::Key_Return);
            break;
        }
        case 9: {
            QWidget* chart = child<QWidget>("paintBox");
            static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Plus,
                                           Qt::Key_Minus, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_F2};
            if (chance(0.5)) {
                QTest::keyClick(chart, keys[pick(0, 9)]);
            } else {
                const QPointF at(chart->width() / 2.0, chart->height() / 2.0);
                QWheelEvent wheel(at, chart->mapToGlobal(at), QPoint(), QPoint(0, pick(-480, 480)), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(chart, &wheel);
            }
            break;
        }
        case 10: {
            const int w = chance(0.2) ? pick(1, 40) : chance(0.1) ? pick(2000, 4000) : pick(200, 1600);
            const int h = chance(0.2) ? pick(1, 40) : chance(0.1) ? pick(1500, 3000) : pick(150, 1200);
            form.resize(w, h);
            QApplication::processEvents();
            if (chance(0.3)) {
                auto* followBox = child<QComboBox>("followBox");
                followBox->setCurrentIndex(pick(0, followBox->count() - 1));
                emit followBox->activated(followBox->currentIndex());
            }
            break;
        }
        default:
            for (int i = pick(1, 5); i > 0; --i) {
                if (chance(0.5))
                    form.animationTick();
                else
                    form.yearAnimationTick();
            }
            break;
        }
        QApplication::processEvents();
        check();
    }

    void check()
    {
        const ChartState& s = form.chartState();
        require(std::isfinite(s.centreRa) && std::isfinite(s.centreDec), "the centre is not finite");
        require(s.zoom >= 0.5 && s.zoom <= 11.6375, "the zoom left its bounds");
        require(std::isfinite(s.magLimit) && s.magLimit >= 0, "the faintest star left its bounds");
        require(s.starSizeDivisor >= 1 && s.starSizeDivisor <= 19, "the dot size left its bounds");
        require(s.stepIndex >= -10 && s.stepIndex <= 7, "the speed step left its bounds");
        require(s.timeStep == std::ldexp(1.0, s.stepIndex - 1), "the time step does not fit its step index");
        require(std::isfinite(s.timeOffset), "the time offset is not finite");
        require(s.timeDirection == 1.0 || s.timeDirection == -1.0, "the time direction is neither +1 nor -1");
        require(s.starLabelMode <= 2 && s.constellationNameMode <= 3, "a label mode left its range");
        require(s.followTarget >= 0 && s.followTarget <= 16, "the follow target left its range");
        require(s.dateYear >= 1 && s.dateYear <= 9999 && s.dateMonth >= 1 && s.dateMonth <= 12 && s.dateDay >= 1
                    && s.dateDay <= 31,
                "the chart date is no date");
        require(form.drawnLabels().cursor() <= form.drawnLabels().size(), "the drawn-star cursor is past the list");
        if (chance(0.1)) {
            const QImage chart = form.paintChart(std::max(1, pick(1, 900)), std::max(1, pick(1, 700)), 1.0);
            require(!chart.isNull(), "a paint gave no picture");
        }
    }

    template <typename T>
    T* child(const char* name) { return form.findChild<T*>(name); }

    MainWindow form;
    std::vector<const Command*> commands;
    QString infoText;
};
} // namespace

int main(int argc, char** argv)
{
    long long steps = 2000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--steps")
            steps = std::atoll(argv[i + 1]);
        else if (option == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: monkey [--steps N] [--seed S]\n");
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rng.seed(seed);
    Monkey monkey;
    for (stepNumber = 1; stepNumber <= steps; ++stepNumber)
        monkey.step();
    std::printf("monkey: %lld steps with --seed %llu, nothing broke\n", steps, seed);
    return 0;
}
