/*
 * Draws a port's box in the interface column and reports clicks and the Delete key as signals;
 * what happens then is up to the receiver. The base class lays out icon, title and info line at
 * fixed positions, while the subclasses supply title, picture and kind number and fill the info
 * line from their own port type. The constructors leave that line empty, so UpdateSummary has to
 * be called once the box exists and again after a setting changes.
 */
#include "port_box.h"

#include "elements/colors.h"
#include "ports/port.h"
#include "serial/com_port.h"
#include "tcp/tcp_port.h"
#include "udp/udp_port.h"
#include "ui/widgets/icons.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace gaugix {

TPortBox::TPortBox(QWidget* parent, TGXPort* port, int kind, const QString& title,
                   const QPixmap& icon)
    : QWidget(parent), Kind(kind), Port(port) {
    FillBackground(this, kColor);
    // Takes the focus on a click, so the Delete key can remove the port.
    setFocusPolicy(Qt::ClickFocus);
    Icon = new QLabel(this);
    Icon->setPixmap(icon);
    Icon->setGeometry(5, 20, icon.width(), icon.height());
    TitleLabel = new QLabel(title, this);
    QFont bold = TitleLabel->font();
    bold.setBold(true);
    TitleLabel->setFont(bold);
    TitleLabel->move(55, 5);
    TitleLabel->setMinimumSize(30, 20);
    TitleLabel->adjustSize();
    InfoLabel = new QLabel(this);
    // Keeps names from the settings from being read as rich text.
    InfoLabel->setTextFormat(Qt::PlainText);
    InfoLabel->move(55, 30);
    // Clicks on the children are the box's clicks.
    for (QWidget* child : {static_cast<QWidget*>(Icon), static_cast<QWidget*>(TitleLabel),
                           static_cast<QWidget*>(InfoLabel)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TPortBox::SetSelected(bool selected) {
    m_selected = selected;
    FillBackground(this, selected ? kSelectedColor : kColor);
}

// Reads the port's state at the time of the call, so it has to run again whenever that changes;
// the port must not be null.
void TPortBox::ShowActive() {
    // Each child rather than the box: a box switched off is still selected by a click.
    const bool active = Port->Active();
    for (QWidget* child : {static_cast<QWidget*>(Icon), static_cast<QWidget*>(TitleLabel),
                           static_cast<QWidget*>(InfoLabel)})
        child->setEnabled(active);
}

void TPortBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked(this);
    // Accepted for every button, so a press on the box does not travel on to the widget behind it.
    event->accept();
}

void TPortBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        // Accepted before the signal, because afterwards neither the box nor its members may be
        // touched.
        event->accept();
        emit deleteRequested(this); // may destroy this box
        return;
    }
    QWidget::keyPressEvent(event);
}

TPBCom::TPBCom(QWidget* parent, TGXPort* port)
    : TPortBox(parent, port, 1,
               QCoreApplication::translate("gaugix::TPortBox", "Serielle Schnittstelle"),
               icons::PortBoxCom()) {}

// A port of another type leaves the line as it was. The label sits in no layout, so it has to be
// resized after each new text.
void TPBCom::UpdateSummary() {
    const auto* com = dynamic_cast<const TComPort*>(Port);
    if (com == nullptr)
        return;
    InfoLabel->setText(QStringLiteral("%1 | %2 |")
                           .arg(QString::fromStdString(com->PortName()))
                           .arg(com->BaudRate()));
    InfoLabel->adjustSize();
    setToolTip(InfoLabel->text()); // a long device path runs past the box
}

TPBUDP::TPBUDP(QWidget* parent, TGXPort* port)
    : TPortBox(parent, port, 2, QCoreApplication::translate("gaugix::TPortBox", "IP/UDP Socket"),
               icons::PortBoxUdp()) {}

void TPBUDP::UpdateSummary() {
    const auto* udp = dynamic_cast<const TUDPPort*>(Port);
    if (udp == nullptr)
        return;
    // One arg call replaces all four places in a single pass, so a percent sign followed by a
    // digit inside an address is left as it is.
    InfoLabel->setText(QStringLiteral("%1 /%2 | %3 /%4 |")
                           .arg(QString::fromStdString(udp->LocalIp()),
                                QString::fromStdString(udp->LocalPort()),
                                QString::fromStdString(udp->ClientIp()),
                                QString::fromStdString(udp->ClientPort())));
    InfoLabel->adjustSize();
}

TPBTCP::TPBTCP(QWidget* parent, TGXPort* port)
    : TPortBox(parent, port, 3, QCoreApplication::translate("gaugix::TPortBox", "TCP-Verbindung"),
               icons::PortBoxTcp()) {}

void TPBTCP::UpdateSummary() {
    const auto* tcp = dynamic_cast<const TTCPPort*>(Port);
    if (tcp == nullptr)
        return;
    // Host "localhost" with port "502" reads "localhost /502 |".
    InfoLabel->setText(
        QStringLiteral("%1 /%2 |")
            .arg(QString::fromStdString(tcp->Host()), QString::fromStdString(tcp->Port())));
    InfoLabel->adjustSize();
    setToolTip(InfoLabel->text()); // a long host name runs past the box
}

} // namespace gaugix
