#include "app/telescope_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

namespace {
QString text(const char* source) { return QCoreApplication::translate("telescope_dialog", source); }
} // namespace

bool AskTelescopeServer(QWidget* parent, QString& host, int& port)
{
    QDialog dialog(parent);
    dialog.setObjectName("telescopeServerDialog");
    dialog.setWindowTitle(text("Teleskop verbinden"));
    auto* form = new QFormLayout(&dialog);
    auto* hostField = new QLineEdit(host, &dialog);
    hostField->setObjectName("telescopeHost");
    form->addRow(text("INDI-Server (Rechner):"), hostField);
    auto* portField = new QSpinBox(&dialog);
    portField->setObjectName("telescopePort");
    portField->setLocale(QLocale::c()); // a port is a plain number, never "7.624"
    portField->setGroupSeparatorShown(false);
    portField->setRange(1, 65535);
    portField->setValue(port);
    form->addRow(text("Port:"), portField);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(text("Verbinden"));
    buttons->button(QDialogButtonBox::Cancel)->setText(text("Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted || hostField->text().trimmed().isEmpty())
        return false;
    host = hostField->text().trimmed();
    port = portField->value();
    return true;
}

QString ChooseTelescope(QWidget* parent, const QStringList& telescopes)
{
    bool ok = false;
    const QString name = QInputDialog::getItem(parent, text("Teleskop verbinden"), text("Teleskope des Servers:"),
                                               telescopes, 0, false, &ok);
    return ok ? name : QString();
}
