/*
 * Builds the page's fields in code and carries values between them and one TCP port. Show
 * remembers the port and fills the fields; finishing a text field runs Commit, which writes host
 * and port back and emits changed, while the check box writes to the port as it is toggled. Both
 * ways back first ask the port list whether the remembered port is still there, since the page
 * holds a bare pointer that may outlive it.
 */
#include "tcp_settings_page.h"

#include "elements/colors.h"
#include "elements/shape_widget.h"
#include "ports/port_list.h"
#include "properties/ee_eintrag.h"
#include "tcp/tcp_port.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace gaugix {

namespace {

constexpr uint32_t kPageColor = 0xE1DEC4;
constexpr uint32_t kTcpLineColor = 0x808080;

QLabel* addTcpLabel(QWidget* parent, const QString& text, int left, int top, bool bold = false) {
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

TcpSettingsPage::TcpSettingsPage(PortList& ports, const QSize& size) : m_ports(ports) {
    FillBackground(this, kPageColor);
    for (const int top : {0, size.height() - 1}) {
        auto* line = new ShapeWidget(this, kTcpLineColor);
        line->setGeometry(0, top, size.width(), 1);
    }
    addTcpLabel(this, QCoreApplication::translate("gaugix::TcpSettingsPage", "TCP-Verbindung"), 16,
                12, true);
    addTcpLabel(this,
                QCoreApplication::translate("gaugix::TcpSettingsPage",
                                            "Gerät (Rechnername oder IP-Adresse)"),
                16, 44);
    EditHost = new QLineEdit(QStringLiteral("192.168.1.20"), this);
    EditHost->setGeometry(32, 66, 220, 24);
    addTcpLabel(this, QCoreApplication::translate("gaugix::TcpSettingsPage", "Port"), 32, 104);
    EditPort = new QLineEdit(QStringLiteral("5000"), this);
    EditPort->setGeometry(130, 100, 80, 24);
    for (QLineEdit* field : {EditHost, EditPort}) {
        connect(field, &QLineEdit::editingFinished, this, &TcpSettingsPage::Commit);
        // textEdited follows the user's typing and not setText, so filling the fields in Show does
        // not set m_typing.
        connect(field, &QLineEdit::textEdited, this, [this] { m_typing = true; });
    }
    CheckBoxReconnect = new QCheckBox(
        QCoreApplication::translate("gaugix::TcpSettingsPage", "Automatisch wieder verbinden"),
        this);
    CheckBoxReconnect->setGeometry(16, 140, 260, 24);
    connect(CheckBoxReconnect, &QCheckBox::toggled, this, [this](bool on) {
        if (m_port != nullptr && m_ports.Contains(m_port))
            m_port->SetAutoReconnect(on);
    });
}

void TcpSettingsPage::Show(TTCPPort* port) {
    m_port = port;
    m_typing = false;
    // The old texts stay in the fields, but Commit and the check box write nothing while m_port is
    // null.
    if (port == nullptr)
        return;
    EditHost->setText(QString::fromStdString(port->Host()));
    EditPort->setText(QString::fromStdString(port->Port()));
    // The texts come from the port, so the result is ignored; the call is made for the mark it
    // leaves on the field.
    for (QLineEdit* field : {EditHost, EditPort})
        TEEEintrag::RefuseUnsaveable(field, field->text().toStdString());
    // Without the blocker setChecked could emit toggled, and the handler would write the value
    // just read back to the port.
    const QSignalBlocker quiet(CheckBoxReconnect);
    CheckBoxReconnect->setChecked(port->AutoReconnect());
}

void TcpSettingsPage::Commit() {
    if (m_port == nullptr || !m_ports.Contains(m_port))
        return;
    m_typing = false;
    // The two fields are judged apart: when the host is refused the port object keeps its old
    // host, while an acceptable port text beside it is still written.
    if (const std::string host = EditHost->text().toStdString();
        !TEEEintrag::RefuseUnsaveable(EditHost, host))
        m_port->SetHost(host);
    if (const std::string port = EditPort->text().toStdString();
        !TEEEintrag::RefuseUnsaveable(EditPort, port))
        m_port->SetPort(port);
    emit changed(m_port);
}

} // namespace gaugix
