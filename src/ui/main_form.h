// The program's window: project buttons, tab bar and connection status on top, a
// row of tools per page below, and the sheet area. It only wires controls to the
// operations of the terminal, the sheets and the project; those live elsewhere.
#pragma once

#include "ui/widgets/anchors.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QScrollArea;
class QStackedWidget;

namespace gaugix {

struct AppContext;
class ConnectionView;
class ShapeWidget;
class TConsoleSheet;
class TChannelTable;
class TEditPanel;
class TFileHandling;
class TFormAbout;
class TIconButton;
class TInterfaceSheet;
class TPropertyForm;
class TRunSheet;
class TSheetSelect;
class TTabBar;
class TTerminalSheet;
class ToolPages;
class KeyboardShortcuts;
class ReconnectWatch;
class RecentProjectsMenu;
class UndoHistory;
class WebSharing;
class WindowTitle;

class TMainForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDesignWidth = 954;
    static constexpr int kDesignHeight = 463;
    static constexpr uint32_t kFormColor = 0xC0C0C0;

    explicit TMainForm(AppContext& context);
    ~TMainForm() override;

    AppContext& Context() const { return m_context; }

    // Laid out by the window itself.
    TIconButton* IconButton1 = nullptr; // New
    TIconButton* IconButton2 = nullptr; // Open
    TIconButton* IconButton3 = nullptr; // Save As
    TIconButton* IconButton4 = nullptr; // Save
    TIconButton* IconButton5 = nullptr; // About
    ShapeWidget* ConnectStatus3 = nullptr;
    QLabel* StatusLabel = nullptr;
    ShapeWidget* Alive = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    ToolPages* Tools = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* PanelProperties = nullptr;
    QWidget* PanelChannelArea = nullptr;
    QScrollArea* ChannelScroll = nullptr;

    // Created by the start-up routine.
    TTabBar* TabBar = nullptr;
    TRunSheet* RunSheet = nullptr;
    TInterfaceSheet* InterfaceSheet = nullptr;
    TTerminalSheet* TerminalSheet = nullptr;
    TConsoleSheet* ConsoleSheet = nullptr;
    TPropertyForm* PropertyForm = nullptr;
    TEditPanel* EditPanel = nullptr;
    TChannelTable* ChannelTable = nullptr;
    TSheetSelect* SheetSelect = nullptr;
    TFileHandling* FileHandling = nullptr;
    TFormAbout* FormAbout = nullptr;
    ConnectionView* Connection = nullptr;
    UndoHistory* Undo = nullptr;
    WindowTitle* Title = nullptr;
    KeyboardShortcuts* Shortcuts = nullptr;
    ReconnectWatch* Reconnect = nullptr;
    RecentProjectsMenu* RecentMenu = nullptr; // only in a window started for a user
    WebSharing* Sharing = nullptr;            // its WebShare exists only while sharing

    // The tab bar keeps its distance to the right edge like the other top controls.
    void PlaceTabBar(TTabBar* tabBar);
    // Makes a sheet fill the sheet area, now and after every resize.
    void PlaceSheet(QWidget* sheet);

    // Closes the channel table, if it is open.
    void CloseChannelTable();

    // Handlers.
    void NewClick();
    void OpenClick();
    void SaveAsClick();
    void SaveClick();
    void IconButton5Click();
    void ButtonConnectClick();
    void ButtonDisconnectClick();
    void ButtonValResetClick();
    void BitBtnRecvSimuClick();
    void BitBtnSendSimuClick();
    void CheckBoxCompileStateChange();
    void CheckBox1Change();
    void ButtonClearClick();
    void CheckBox2Change();
    void ButtonClear1Click();
    void ButtonDeleteClick();
    void Button6Click();
    void AddInstrumentClick(int kind);
    void BitBtnComClick();
    void BitBtnUDPClick();
    void BitBtnTCPClick();
    void BitBtnMQTTClick();
    void BitBtnEntfClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTopRow();
    void wireTools();

    AppContext& m_context;
    Anchors m_anchors{{kDesignWidth, kDesignHeight}};
    std::vector<QWidget*> m_sheets;
};

} // namespace gaugix
