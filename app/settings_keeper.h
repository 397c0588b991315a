#pragma once
// Keeps the window's settings between runs while "Einstellungen merken" is on: takes what was
// read at start into the window, writes the file when the window closes and when the switch is
// turned on, removes it when the switch is turned off, and says in German what went wrong. The
// file itself is app/settings_store, its text core/kept_settings.

#include "app/settings_store.h"

#include <QObject>
#include <QString>

#include <functional>

class MainWindow;

class SettingsKeeper : public QObject {
public:
    // Takes `found` into `window` (the settings read, or the start values and one message about
    // a file that could not be read). The keeper is the window's child and watches its closing.
    SettingsKeeper(MainWindow& window, const SettingsAtStart& found);

    bool keeping() const { return keeping_; }
    // On: the file is written now; off: it is removed, so the next start is the specified one.
    void setKeeping(bool on);
    // Writes the window's settings while keeping; false (and the German reason said) when the
    // file could not be written, which then stays as it was.
    bool save();

    // How messages reach the user: by default a message box over the window; replaceable so
    // tests read them. The last message said, for tests.
    using MessageShower = std::function<void(const QString& text)>;
    void setMessageShower(MessageShower shower) { showMessage_ = std::move(shower); }
    const QString& lastMessage() const { return lastMessage_; }
    // The message about the file found at start, waiting until the window is shown (the first
    // turn of the event loop) unless said before.
    void sayStartMessage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void say(const QString& text);

    MainWindow& window_;
    QString path_;
    bool keeping_ = false;
    bool mayWrite_ = true;
    QString startMessage_;
    QString lastMessage_;
    MessageShower showMessage_;
};
