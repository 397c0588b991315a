#pragma once
// The dialogs of "Teleskop" → "Verbinden …": the INDI server's host and port, then the choice
// among the telescopes the server offers.

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// The port INDI servers listen on unless told otherwise.
constexpr int kIndiDefaultPort = 7624;

// Asks for the server's host and port, starting from those given. False: cancelled.
bool AskTelescopeServer(QWidget* parent, QString& host, int& port);

// Asks which of the server's telescopes to connect; the empty text when cancelled.
QString ChooseTelescope(QWidget* parent, const QStringList& telescopes);

// A message box titled "Sternkarte" with an OK button that shows `text` as plain text: markup
// in a server's or a file's words is shown as the characters it is, never followed.
std::unique_ptr<QMessageBox> PlainMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent);
