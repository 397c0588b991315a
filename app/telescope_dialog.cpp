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

bool AskTelescopeServer(QWidget* parent, QString& host, int& port)
{
    QDialog dialog(parent);
    dialog.setObjectName("telescopeServerDialog");
    dialog.setWindowTitle(QCoreApplication::translate("TelescopeDialog", "Teleskop verbinden"));
    auto* form = new QFormLayout(&dialog);
    auto* hostField = new QLineEdit(host, &dialog);
    hostField->setObjectName("telescopeHost");
    form->addRow(QCoreApplication::translate("TelescopeDialog", "INDI-Server (Rechner):"), hostField);
    auto* portField = new QSpinBox(&dialog);
    portField->setObjectName("telescopePort");
    portField->setLocale(QLocale::c()); // a port is a plain number, never "7.624"
    portField->setGroupSeparatorShown(false);
    portField->setRange(1, 65535);
    portField->setValue(port);
    form->addRow(QCoreApplication::translate("TelescopeDialog", "Port:"), portField);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("TelescopeDialog", "Verbinden"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("TelescopeDialog", "Abbrechen"));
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
    const QString name = QInputDialog::getItem(parent, QCoreApplication::translate("TelescopeDialog", "Teleskop verbinden"), QCoreApplication::translate("TelescopeDialog", "Teleskope des Servers:"),
                                               telescopes, 0, false, &ok);
    return ok ? name : QString();
}

std::unique_ptr<QMessageBox> PlainMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(icon, "Sternkarte", text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}
