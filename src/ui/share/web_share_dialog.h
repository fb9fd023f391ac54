// "Dashboard im Browser teilen": switches sharing on and off, chooses address, port
// and (for HTTPS) certificate and key files, remembered in the program settings for
// the next time; shows the link to open with its QR code for a phone, how many browsers
// watch, and both keys with a button each to renew it.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace gaugix {

class WebSharing;

class WebShareDialog : public QDialog {
    Q_OBJECT

public:
    WebShareDialog(WebSharing& sharing, QWidget* parent);

    // For tests: the controls.
    QCheckBox* OnBox() const { return m_on; }
    QComboBox* AddressBox() const { return m_address; }
    QSpinBox* PortBox() const { return m_port; }
    QLineEdit* CertificateEdit() const { return m_certificate; }
    QLineEdit* PrivateKeyEdit() const { return m_privateKey; }
    QLabel* LinkLabel() const { return m_link; }
    QLabel* QrLabel() const { return m_qr; }
    QLabel* StatusLabel() const { return m_status; }
    QLineEdit* ViewerKeyEdit() const { return m_viewerKey; }
    QLineEdit* ControlKeyEdit() const { return m_controlKey; }

    static constexpr int kDefaultPort = 8080;

private:
    void switchOn(bool on);
    void refresh();
    // The link a browser on another machine can open: a listening address of
    // 0.0.0.0 is replaced by this machine's first network address.
    QString reachableLink(bool control) const;

    WebSharing& m_sharing;
    QCheckBox* m_on = nullptr;
    QComboBox* m_address = nullptr;
    QSpinBox* m_port = nullptr;
    QLineEdit* m_certificate = nullptr;
    QLineEdit* m_privateKey = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_link = nullptr;
    QLabel* m_qr = nullptr;
    QLineEdit* m_viewerKey = nullptr;
    QLineEdit* m_controlKey = nullptr;
    QLabel* m_controlLink = nullptr;
    QString m_failure;
};

} // namespace gaugix
