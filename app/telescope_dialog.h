#pragma once
// The dialogs of "Teleskop" → "Verbinden …": the INDI server's host and port, then the choice
// among the telescopes the server offers.

#include <QString>
#include <QStringList>

class QWidget;

// The port INDI servers listen on unless told otherwise.
constexpr int kIndiDefaultPort = 7624;

// Asks for the server's host and port, starting from those given. False: cancelled.
bool AskTelescopeServer(QWidget* parent, QString& host, int& port);

// Asks which of the server's telescopes to connect; the empty text when cancelled.
QString ChooseTelescope(QWidget* parent, const QStringList& telescopes);
