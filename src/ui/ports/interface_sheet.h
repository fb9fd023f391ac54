// The interface page's sheet: a column of port boxes in port-list order on the left,
// the settings of the selected port on the right (a serial page and a UDP page),
// and the list of serial ports the system offers. Settings are written to the port
// when editing of a field is done; they take effect at the next connect.
#pragma once

#include "ports/port_list.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <unordered_map>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace gaugix {

struct AppContext;
class MqttSettingsPage;
class ShapeWidget;
class TGXPort;
class TPortBox;
class TcpSettingsPage;

class TInterfaceSheet : public QWidget, private PortListObserver {
    Q_OBJECT

public:
    static constexpr uint32_t kBackgroundColor = 0xD2EAEC;
    static constexpr uint32_t kPageColor = 0xE1DEC4;
    static constexpr int kMaxListedPorts = 100;

    TInterfaceSheet(QWidget* sheetArea, AppContext& context);
    ~TInterfaceSheet() override;

    // The port column and the settings notebook (page 0 serial, page 1 UDP).
    QWidget* PanelPB = nullptr;
    QScrollArea* ScrollBoxPB = nullptr;
    ShapeWidget* Frame = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QComboBox* ComboBoxPort = nullptr;
    QComboBox* ComboBoxBaudrate = nullptr;
    QComboBox* ComboBoxDatenbit = nullptr;
    QComboBox* ComboBoxParity = nullptr;
    QComboBox* ComboBoxStoppbit = nullptr;
    QCheckBox* CheckBoxReconnect = nullptr; // "Automatisch wieder verbinden"
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* ButtonRefresh = nullptr;
    QComboBox* ComboBoxUDPLocalIP = nullptr;
    QLineEdit* EditUDPLocalPort = nullptr;
    QComboBox* ComboBoxUDPClientIP = nullptr;
    QLineEdit* EditUDPClientPort = nullptr;
    TcpSettingsPage* TcpPage = nullptr; // page 2
    MqttSettingsPage* MqttPage = nullptr;

    // "Aktiv" on the settings page shown: each page has its own, at the same place.
    QCheckBox* ActiveCheckBox() const;

    // One box per port, in port-list order.
    const std::vector<TPortBox*>& PortBoxes() const { return m_boxes; }
    TPortBox* SelectedBox() const { return m_selectedBox; }
    TGXPort* CurrentPort() const { return m_currentPort; }

    // Nothing to prepare.
    void Init() {}
    // A new port with default settings at the end of the column, selected.
    TGXPort* AddSerialPort();
    // "Serielle": a new serial port on the first port the system lists, or with the
    // default name when it lists none; at the end of the column, selected.
    TGXPort* AddPresentSerialPort();
    TGXPort* AddUdpPort();
    TGXPort* AddTcpPort();
    TGXPort* AddMqttPort();

    // Selects the box: its colour, the keyboard focus, its settings page filled.
    void SelectBox(TPortBox* box);
    // Deselects: no box selected, no settings shown.
    void BackgroundClick();
    void HideSettings() { BackgroundClick(); }
    // Frees the selected port; nothing when none is selected.
    void DeleteMarked();
    // Boxes one pixel apart from the top; Frame ends one pixel below the last.
    void RestackBoxes();
    // Makes the column follow the port list (after a load, a New, an added port)
    // and rewrites every summary.
    void RefreshCaptions();

    // The settings pages. Editing done writes all fields of the page to the port.
    void ComPortSettingUpdate();
    void ComboBoxEditingDone();
    void UDPSettingUpdate();
    void ParamsUDPPortEditingDone();
    // Writes a field still being edited (before saving, connecting, leaving the page).
    void CommitEdits();

    // Lists the serial ports present in Memo1.
    void UpdatePorts();
    const QStringList& AvailablePorts() const { return m_availablePorts; }
    // Where the names of present serial ports come from (tests replace it).
    std::function<QStringList()> ListSerialPorts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PortAdded(TGXPort* port) override;
    void PortRemoved(TGXPort* port) override;

    void buildColumn(QWidget* parent);
    void buildNotebook(QWidget* parent);
    void addActiveCheckBoxes();
    void setCurrentPortActive(bool active);
    QWidget* buildSerialPage();
    QWidget* buildUdpPage();
    void layoutBackground();
    TPortBox* createBox(TGXPort* port);
    TPortBox* boxOf(const TGXPort* port) const;
    void revealBox(TPortBox* box);
    // Frame and the column end one pixel below `bottom`, the last box's last row.
    void fitFrame(int bottom);

    AppContext& m_context;
    QScrollArea* m_background = nullptr;
    QWidget* m_backgroundContent = nullptr;
    QWidget* m_column = nullptr; // the scroll box's content, holding Frame and the boxes
    std::vector<QCheckBox*> m_activeCheckBoxes; // one per settings page, in page order
    std::vector<TPortBox*> m_boxes;
    // The box of each port: a project may hold many thousands.
    std::unordered_map<const TGXPort*, TPortBox*> m_boxOf;
    TPortBox* m_selectedBox = nullptr;
    TGXPort* m_currentPort = nullptr;
    bool m_refreshQueued = false;
    bool m_typing = false; // text typed into the page and not yet written

    QStringList m_availablePorts;
};

} // namespace gaugix
