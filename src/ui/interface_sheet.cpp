/*
 * Mirrors the context's port list in a list widget, where row i stands for port i. Adding and
 * removing change the port list first and then call RefreshCaptions, which brings the rows into
 * line; the selection is set last, when the rows exist. The row index is the sole link between a
 * row and its port, so the two orders must not drift apart.
 */
#include "interface_sheet.h"

#include "app_context.h"
#include "com_port.h"
#include "udp_port.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace gaugix {

TInterfaceSheet::TInterfaceSheet(QWidget* sheetArea, AppContext& context)
    : QWidget(sheetArea), m_context(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    PortBoxes = new QListWidget(this);
    layout->addWidget(PortBoxes);
    ListSerialPorts = [] { return TComPort::AvailablePorts(); };
}

// Tries the concrete port types in turn and falls back to a general caption. The stop bits are a
// code, not a count: 0 shows as 1, 1 as 1,5 and the rest as 2, so 8 data bits, parity N and code 0
// end in "8N1".
QString TInterfaceSheet::PortCaption(const TGXPort& port, int number) {
    if (const auto* com = dynamic_cast<const TComPort*>(&port)) {
        const QString name = com->PortName().empty() ? QStringLiteral("(kein Anschluss gewählt)")
                                                     : QString::fromStdString(com->PortName());
        return QStringLiteral("%1: Serielle Schnittstelle %2, %3 Baud, %4%5%6")
            .arg(number)
            .arg(name)
            .arg(com->BaudRate())
            .arg(com->DataBits())
            .arg(QChar(com->Parity()))
            .arg(com->StopBits() == 0   ? QStringLiteral("1")
                 : com->StopBits() == 1 ? QStringLiteral("1,5")
                                        : QStringLiteral("2"));
    }
    if (const auto* udp = dynamic_cast<const TUDPPort*>(&port)) {
        return QStringLiteral("%1: UDP-Verbindung %2:%3 \u2194 %4:%5")
            .arg(number)
            .arg(QString::fromStdString(udp->LocalIp()), QString::fromStdString(udp->LocalPort()),
                 QString::fromStdString(udp->ClientIp()),
                 QString::fromStdString(udp->ClientPort()));
    }
    return QStringLiteral("%1: Schnittstelle").arg(number);
}

TGXPort* TInterfaceSheet::AddSerialPort() {
    auto* port = new TComPort(m_context.Ports, m_context.PortEnv); // the list owns it
    RefreshCaptions();
    PortBoxes->setCurrentRow(PortBoxes->count() - 1);
    return port;
}

TGXPort* TInterfaceSheet::AddUdpPort() {
    auto* port = new TUDPPort(m_context.Ports, m_context.PortEnv);
    RefreshCaptions();
    PortBoxes->setCurrentRow(PortBoxes->count() - 1);
    return port;
}

void TInterfaceSheet::RemoveSelectedPort() {
    const int row = PortBoxes->currentRow();
    if (row < 0 || row >= m_context.Ports.Count())
        return;
    // The port stops its own thread before it goes.
    delete m_context.Ports.Ports()[row];
    RefreshCaptions();
    // The selection stays at the same row, or moves to the new last one: with three ports,
    // removing row 2 selects min(2, 1) = 1.
    if (PortBoxes->count() > 0)
        PortBoxes->setCurrentRow(std::min(row, PortBoxes->count() - 1));
}

void TInterfaceSheet::RefreshCaptions() {
    const auto& ports = m_context.Ports.Ports();
    // takeItem hands the item over to the caller, hence the delete. Surplus rows go from the end
    // and the others are retitled in place: five rows for three ports lose rows 4 and 3.
    while (PortBoxes->count() > static_cast<int>(ports.size()))
        delete PortBoxes->takeItem(PortBoxes->count() - 1);
    for (int i = 0; i < static_cast<int>(ports.size()); ++i) {
        const QString caption = PortCaption(*ports[i], i + 1);
        if (i < PortBoxes->count())
            PortBoxes->item(i)->setText(caption);
        else
            PortBoxes->addItem(caption);
    }
}

void TInterfaceSheet::RefreshAvailablePorts() {
    m_availablePorts = ListSerialPorts ? ListSerialPorts() : QStringList();
}

void TInterfaceSheet::HideSettings() {
    PortBoxes->setCurrentRow(-1);
}

} // namespace gaugix
