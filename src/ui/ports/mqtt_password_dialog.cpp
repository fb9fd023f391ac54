/*
 * Makes a modal password dialog the answer to the MQTT code's request for a password; the asking
 * call waits until the user confirms or cancels.
 */
#include "mqtt_password_dialog.h"

#include "mqtt/mqtt_password.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>

namespace gaugix {

void InstallMqttPasswordDialog(QWidget* parent) {
    // The handler outlives this call, so it holds the window in a QPointer, which turns null once
    // that window is destroyed.
    MqttPasswords::Ask = [window = QPointer<QWidget>(parent)](const std::string& account,
                                                              std::string& password) {
        bool ok = false;
        const QString text = QInputDialog::getText(
            window, QCoreApplication::translate("gaugix::MqttPasswordDialog", "MQTT-Passwort"),
            QCoreApplication::translate("gaugix::MqttPasswordDialog", "Passwort für %1:")
                .arg(QString::fromStdString(account)),
            QLineEdit::Password, QString(), &ok);
        if (ok)
            password = text.toStdString();
        return ok;
    };
}

} // namespace gaugix
