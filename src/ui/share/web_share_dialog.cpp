/*
 * Starts and stops browser sharing at the user's wish and shows its present state. The constructor
 * builds the controls and fills them from the program settings, or from the running share if there
 * is one. A click on the check box goes through switchOn to WebSharing, whose Changed signal leads
 * back to refresh, and refresh sets the controls by what WebSharing reports rather than by what
 * was clicked. m_failure is the state kept here: why the last attempt failed, until the next
 * attempt clears it.
 */
#include "web_share_dialog.h"

#include "qr_code.h"
#include "ui/program_settings.h"
#include "web_sharing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace gaugix {

namespace {

constexpr int kQrModule = 4; // pixels
// The constructor reads these names and switchOn writes them, so a changed name leaves the value a
// user stored before unread.
const QString kAddressSetting = QStringLiteral("web/address");
const QString kPortSetting = QStringLiteral("web/port");
const QString kCertificateSetting = QStringLiteral("web/certificate");
const QString kPrivateKeySetting = QStringLiteral("web/privateKey");

QLineEdit* keyField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setMinimumWidth(260);
    return field;
}

QString firstNetworkAddress() {
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    return QStringLiteral("127.0.0.1");
}

} // namespace

WebShareDialog::WebShareDialog(WebSharing& sharing, QWidget* parent)
    : QDialog(parent), m_sharing(sharing) {
    setWindowTitle(tr("Dashboard im Browser teilen"));
    auto* layout = new QVBoxLayout(this);
    m_on = new QCheckBox(tr("Dashboard im Browser teilen"), this);
    layout->addWidget(m_on);

    auto* form = new QFormLayout;
    m_address = new QComboBox(this);
    m_address->setEditable(true);
    m_address->addItem(QStringLiteral("127.0.0.1"));
    m_address->addItem(QStringLiteral("0.0.0.0"));
    m_address->setToolTip(tr("127.0.0.1: nur dieser Rechner. 0.0.0.0: alle Netze, "
                             "mit Zuschauerschlüssel."));
    form->addRow(tr("Adresse"), m_address);
    m_port = new QSpinBox(this);
    m_port->setRange(1, 65535);
    m_port->setValue(kDefaultPort);
    form->addRow(tr("Port"), m_port);
    m_certificate = new QLineEdit(this);
    m_certificate->setPlaceholderText(tr("leer: HTTP ohne Verschlüsselung"));
    form->addRow(tr("Zertifikat (PEM)"), m_certificate);
    m_privateKey = new QLineEdit(this);
    m_privateKey->setPlaceholderText(tr("leer: HTTP ohne Verschlüsselung"));
    form->addRow(tr("Privater Schlüssel (PEM)"), m_privateKey);
    m_link = new QLabel(this);
    m_link->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("Link"), m_link);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    form->addRow(tr("Zustand"), m_status);

    m_viewerKey = keyField(this);
    auto* renewViewer = new QPushButton(tr("Neu"), this);
    auto* viewerRow = new QHBoxLayout;
    viewerRow->addWidget(m_viewerKey);
    viewerRow->addWidget(renewViewer);
    form->addRow(tr("Zuschauerschlüssel"), viewerRow);
    m_controlKey = keyField(this);
    auto* renewControl = new QPushButton(tr("Neu"), this);
    auto* controlRow = new QHBoxLayout;
    controlRow->addWidget(m_controlKey);
    controlRow->addWidget(renewControl);
    form->addRow(tr("Steuerschlüssel"), controlRow);
    m_controlLink = new QLabel(this);
    m_controlLink->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("Link zum Bedienen"), m_controlLink);
    layout->addLayout(form);

    auto* note = new QLabel(tr("Mit dem Steuerschlüssel kann ein Browser Taster, Schalter und "
                               "Textsender bedienen. Nur weitergeben, wem das zusteht."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    m_qr = new QLabel(this);
    m_qr->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_qr);

    connect(m_on, &QCheckBox::toggled, this, &WebShareDialog::switchOn);
    connect(renewViewer, &QPushButton::clicked, &m_sharing, &WebSharing::RenewViewerKey);
    connect(renewControl, &QPushButton::clicked, &m_sharing, &WebSharing::RenewControlKey);
    connect(&m_sharing, &WebSharing::Changed, this, &WebShareDialog::refresh);
    ProgramSettings settings;
    m_address->setCurrentText(
        settings.value(kAddressSetting, QStringLiteral("127.0.0.1")).toString());
    m_port->setValue(settings.value(kPortSetting, kDefaultPort).toInt());
    m_certificate->setText(settings.value(kCertificateSetting).toString());
    m_privateKey->setText(settings.value(kPrivateKeySetting).toString());
    // A running share wins over the settings: the fields, locked by refresh, must show what it was
    // started with.
    if (const WebShare* share = m_sharing.Share()) {
        m_address->setCurrentText(share->Options().Address.toString());
        m_port->setValue(share->Port());
        m_certificate->setText(share->Options().CertificateFile);
        m_privateKey->setText(share->Options().PrivateKeyFile);
    }
    refresh();
}

void WebShareDialog::switchOn(bool on) {
    if (on == m_sharing.Running())
        return;
    m_failure.clear();
    if (!on) {
        // Stop emits Changed, which runs refresh, so this path needs no call of its own.
        m_sharing.Stop();
        return;
    }
    WebOptions options;
    m_failure = ParseWebAddress(
        QStringLiteral("%1:%2").arg(m_address->currentText().trimmed()).arg(m_port->value()),
        options);
    options.CertificateFile = m_certificate->text().trimmed();
    options.PrivateKeyFile = m_privateKey->text().trimmed();
    if (m_failure.isEmpty())
        m_failure = m_sharing.Start(options);
    if (m_failure.isEmpty()) {
        // What worked is offered again next time.
        ProgramSettings settings;
        settings.setValue(kAddressSetting, m_address->currentText().trimmed());
        settings.setValue(kPortSetting, m_port->value());
        settings.setValue(kCertificateSetting, options.CertificateFile);
        settings.setValue(kPrivateKeySetting, options.PrivateKeyFile);
    }
    // Needed after a failure: a parse error emits no Changed, and a failed Start emits it before
    // m_failure is assigned, when refresh has no reason to show yet. This call shows the text and
    // clears the check mark.
    refresh();
}

QString WebShareDialog::reachableLink(bool control) const {
    const WebShare* share = m_sharing.Share();
    if (share == nullptr)
        return {};
    QHostAddress address = share->Options().Address;
    if (address == QHostAddress::AnyIPv4 || address == QHostAddress::Any)
        address = QHostAddress(firstNetworkAddress());
    const WebKeys keys = m_sharing.Keys();
    QString link = WebBaseUrl(address, share->Port(), !share->Options().CertificateFile.isEmpty());
    // The control link carries its key in every case; the viewer link below has one only if the
    // options ask for it.
    if (control)
        return link + QStringLiteral("?key=") + QString::fromLatin1(keys.Control);
    if (share->Options().ViewerKeyRequired())
        link += QStringLiteral("?key=") + QString::fromLatin1(keys.Viewer);
    return link;
}

void WebShareDialog::refresh() {
    const bool running = m_sharing.Running();
    {
        // Without the blocker setChecked would emit toggled and call switchOn, although nobody
        // clicked.
        const QSignalBlocker quiet(m_on);
        m_on->setChecked(running);
    }
    // These four values are read only when sharing starts, so they are locked while it runs. The
    // casts give the braced list one element type, which the loop needs.
    for (QWidget* setting :
         {static_cast<QWidget*>(m_address), static_cast<QWidget*>(m_port),
          static_cast<QWidget*>(m_certificate), static_cast<QWidget*>(m_privateKey)})
        setting->setEnabled(!running);
    const WebKeys keys = m_sharing.Keys();
    m_viewerKey->setText(QString::fromLatin1(keys.Viewer));
    m_controlKey->setText(QString::fromLatin1(keys.Control));
    if (!running) {
        m_link->clear();
        m_controlLink->clear();
        m_qr->clear();
        m_status->setStyleSheet(m_failure.isEmpty() ? QString() : QStringLiteral("color: #b00000"));
        m_status->setText(m_failure.isEmpty() ? tr("Nicht geteilt") : m_failure);
        return;
    }
    const QString link = reachableLink(false);
    m_link->setText(link);
    m_controlLink->setText(reachableLink(true));
    // Only the viewer link goes into the code, so scanning it does not pass on the control key. If
    // the link does not fit, the image is null and the label stays blank.
    m_qr->setPixmap(QPixmap::fromImage(QrCodeImage(link, kQrModule)));
    m_status->setStyleSheet(QString());
    m_status->setText(tr("Geteilt, %1 Zuschauer").arg(m_sharing.Viewers()));
}

} // namespace gaugix
