// The rows of tools under the tab bar, one page per tab: run, edit, console,
// terminal and interface. Only the controls are built here; the main window
// wires them to their handlers.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace gaugix {

class ShapeWidget;

class ToolPages {
public:
    static constexpr uint32_t kNotebookColor = 0xE4E4E4;
    static constexpr uint32_t kRunPageColor = 0xE5E5E5;
    static constexpr int kAddButtonCount = 14;

    // Builds the five pages into the notebook, in tab order.
    explicit ToolPages(QStackedWidget* notebook);

    QWidget* PageRun = nullptr;
    QWidget* PageEdit = nullptr;
    QWidget* PageConsole = nullptr;
    QWidget* PageTerm = nullptr;
    QWidget* PageInterface = nullptr;

    // Run page.
    QPushButton* ButtonConnect = nullptr;
    QPushButton* ButtonDisconnect = nullptr;
    QPushButton* ButtonValReset = nullptr;
    QLineEdit* EditSimulateRecv = nullptr;
    QPushButton* BitBtnRecvSimu = nullptr;
    QWidget* PanelRecvSimu = nullptr;
    QLineEdit* EditSimulateSend = nullptr;
    QPushButton* BitBtnSendSimu = nullptr;
    QWidget* PanelSendSimu = nullptr;
    QCheckBox* CheckBoxCompileState = nullptr;
    // Opens the dialog that shares the dashboard with browsers.
    QPushButton* ButtonShare = nullptr;

    // Edit page. AddButtons[kind - 1] adds an instrument of that kind.
    QToolButton* ButtonDelete = nullptr;
    std::array<QPushButton*, kAddButtonCount> AddButtons{};
    QPushButton* Button6 = nullptr;

    // Console page.
    ShapeWidget* StatusFrame1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* ButtonClear1 = nullptr;
    QPushButton* ButtonConnect2 = nullptr;
    QPushButton* ButtonDisconnect2 = nullptr;
    QPlainTextEdit* ConsoleHelp = nullptr;

    // Terminal page.
    ShapeWidget* StatusFrame = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* ButtonClear = nullptr;
    QPushButton* ButtonConnect1 = nullptr;
    QPushButton* ButtonDisconnect1 = nullptr;
    QPlainTextEdit* TermHelp = nullptr;

    // Interface page.
    QToolButton* BitBtnEntf = nullptr;
    QToolButton* BitBtnCom = nullptr;
    QToolButton* BitBtnUDP = nullptr;
    QToolButton* BitBtnTCP = nullptr;
    QToolButton* BitBtnMQTT = nullptr;
    QPlainTextEdit* InterfaceHelp = nullptr;

private:
    void buildRunPage();
    void buildEditPage();
    struct WatchPage {
        QCheckBox* Active = nullptr;
        QPushButton* Clear = nullptr;
        QPushButton* Connect = nullptr;
        QPushButton* Disconnect = nullptr;
        QPlainTextEdit* Help = nullptr;
    };
    WatchPage buildWatchPage(QWidget* page, const QString& activeCaption, ShapeWidget** statusFrame,
                             const QStringList& help);
    void buildConsolePage();
    void buildTermPage();
    void buildInterfacePage();
};

} // namespace gaugix
