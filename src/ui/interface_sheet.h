// The interface page's sheet: the ports of the project in list order, with adding
// and removing. For now each port is one row with its settings in words; the full
// sheet with a settings panel per port replaces the list.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QListWidget;

namespace gaugix {

struct AppContext;
class TGXPort;

class TInterfaceSheet : public QWidget {
public:
    TInterfaceSheet(QWidget* sheetArea, AppContext& context);

    QListWidget* PortBoxes = nullptr;

    // Nothing to prepare yet.
    void Init() {}
    // A new port with default settings at the end of the list, selected.
    TGXPort* AddSerialPort();
    TGXPort* AddUdpPort();
    // Frees the selected port; nothing when none is selected.
    void RemoveSelectedPort();
    // Rebuilds the rows from the port list (after a load, a New, a change).
    void RefreshCaptions();
    // Asks the system which serial ports are present.
    void RefreshAvailablePorts();
    const QStringList& AvailablePorts() const { return m_availablePorts; }
    // No port is selected, so there are no settings to show.
    void HideSettings();

    // Where the names of present serial ports come from (tests replace it).
    std::function<QStringList()> ListSerialPorts;

    static QString PortCaption(const TGXPort& port, int number);

private:
    AppContext& m_context;
    QStringList m_availablePorts;
};

} // namespace gaugix
