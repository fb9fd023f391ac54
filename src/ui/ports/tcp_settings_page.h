// The interface sheet's settings page of a TCP port: the device's host and port and
// "Automatisch wieder verbinden". Like the other pages, it writes its fields to the
// port when editing of a field is done; a text the project file could not hold
// stays in its field on light red.
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace gaugix {

class PortList;
class TTCPPort;

class TcpSettingsPage : public QWidget {
    Q_OBJECT
public:
    TcpSettingsPage(PortList& ports, const QSize& size);

    QLineEdit* EditHost = nullptr;
    QLineEdit* EditPort = nullptr;
    QCheckBox* CheckBoxReconnect = nullptr;

    // Fills the fields from the port (null: the page belongs to no port).
    void Show(TTCPPort* port);
    // Writes the fields to the port, if it is still in the list.
    void Commit();
    // Text typed since the page was last written or filled.
    bool Typing() const { return m_typing; }

signals:
    // The port's settings changed (its box shows a summary).
    void changed(TTCPPort* port);

private:
    PortList& m_ports;
    TTCPPort* m_port = nullptr;
    bool m_typing = false;
};

} // namespace gaugix
