// A TCP port set up on the interface sheet with real mouse and key events: its box
// and settings page, undo of its settings, a connection to a server on 127.0.0.1
// whose values reach an instrument, and a server that goes away and comes back,
// which "Automatisch wieder verbinden" follows.
#include "main_window_fixture.h"
#include "port_test_support.h"

#include "elements/shape_widget.h"
#include "protocol/connection_observer.h"

#include "tcp/tcp_port.h"
#include "ui/pages/tool_pages.h"
#include "ui/ports/interface_sheet.h"
#include "ui/ports/port_box.h"
#include "ui/ports/reconnect_watch.h"
#include "ui/ports/tcp_settings_page.h"
#include "ui/project/undo_history.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>

namespace gaugix::testing {
namespace {

class TcpPortSheetTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        SelectPage(4);
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        // Only the port made on the sheet.
        clickBox(0);
        clickButton(form->Tools->BitBtnEntf);
        ASSERT_EQ(context->Ports.Count(), 0);
    }
    void TearDown() override {
        form->ButtonDisconnectClick();
        MainWindowFixture::TearDown();
    }

    TInterfaceSheet* sheet() { return form->InterfaceSheet; }
    TcpSettingsPage* page() { return sheet()->TcpPage; }
    void clickAt(QWidget* widget, QPoint local) {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(form.get(), local));
        QApplication::processEvents(); // the undo checkpoint runs after the click
    }
    void clickBox(int index) { clickAt(sheet()->PortBoxes().at(index), QPoint(200, 40)); }
    void clickButton(QAbstractButton* button) { clickAt(button, button->rect().center()); }
    void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }
    TTCPPort* tcp() {
        return context->Ports.Count() == 1 ? dynamic_cast<TTCPPort*>(context->Ports.Ports()[0])
                                           : nullptr;
    }
    // A TCP port to the test's server, set up on the sheet.
    void addPortToServer(bool reconnect) {
        clickButton(form->Tools->BitBtnTCP);
        type(page()->EditHost, "127.0.0.1");
        type(page()->EditPort, QString::number(server.serverPort()));
        if (reconnect)
            clickButton(page()->CheckBoxReconnect);
    }
    QTcpSocket* accept() {
        if (!WaitUntil([this] { return server.hasPendingConnections(); }))
            return nullptr;
        return server.nextPendingConnection();
    }

    QTcpServer server;
};

TEST_F(TcpPortSheetTest, ABoxAndASettingsPageThatWriteThePortAndUndo) {
    form->Undo->Clear();
    clickButton(form->Tools->BitBtnTCP);
    ASSERT_NE(tcp(), nullptr);
    ASSERT_EQ(sheet()->PortBoxes().size(), 1u);
    TPortBox* box = sheet()->PortBoxes()[0];
    EXPECT_EQ(box->Kind, 3);
    EXPECT_EQ(box->TitleLabel->text(), "TCP-Verbindung");
    EXPECT_EQ(box->InfoLabel->text(), "192.168.1.20 /5000 |");
    EXPECT_EQ(box->Icon->pixmap().size(), QSize(44, 12));
    EXPECT_EQ(sheet()->SelectedBox(), box);
    EXPECT_EQ(sheet()->Notebook1->currentWidget(), page());
    EXPECT_EQ(page()->EditHost->text(), "192.168.1.20");
    EXPECT_EQ(page()->EditPort->text(), "5000");

    type(page()->EditHost, "esp32.local");
    type(page()->EditPort, "23");
    // A text the project file cannot hold stays in its field and not in the port.
    type(page()->EditHost, "esp\"32");
    EXPECT_EQ(tcp()->Host(), "esp32.local");
    clickButton(page()->CheckBoxReconnect);
    EXPECT_EQ(tcp()->Host(), "esp32.local");
    EXPECT_EQ(tcp()->Port(), "23");
    EXPECT_TRUE(tcp()->AutoReconnect());
    EXPECT_EQ(box->InfoLabel->text(), "esp32.local /23 |");

    // Undo takes the settings back step by step, and the port itself last.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_NE(tcp(), nullptr);
    EXPECT_FALSE(tcp()->AutoReconnect());
    EXPECT_EQ(tcp()->Host(), "esp32.local");
    while (form->Undo->Stack().canUndo())
        form->Undo->Undo();
    EXPECT_EQ(context->Ports.Count(), 0);
    EXPECT_TRUE(sheet()->PortBoxes().empty());
}

// Values arrive over the connection; the device closing it ends the connection with
// the reason; with the option on, the status reads "Verbindung unterbrochen" (orange)
// until Gaugix connected again, which it does once the server takes it.
TEST_F(TcpPortSheetTest, ConnectsReceivesNoticesTheLossAndReconnects) {
    Sample(kNumericDisplay)->SetSource("#5");
    addPortToServer(true);
    SelectPage(0);
    form->ButtonConnectClick();
    ASSERT_TRUE(Terminal().Connected.load());
    QTcpSocket* device = accept();
    ASSERT_NE(device, nullptr);
    device->write("#5F7,5;");
    ASSERT_TRUE(WaitUntil([this] { return Sample(kNumericDisplay)->Value() == 7.5; }));

    EXPECT_TRUE(WaitUntil([this] { return form->StatusLabel->text() == "Verbunden"; }));

    device->disconnectFromHost();
    ASSERT_TRUE(WaitUntil([this] { return !Terminal().Connected.load(); }));
    EXPECT_EQ(form->StatusLabel->text(), "Verbindung unterbrochen");
    EXPECT_EQ(form->ConnectStatus3->BrushColor(), kStatusInterruptedColour);
    EXPECT_EQ(form->StatusLabel->toolTip().toStdString(),
              "TCP 127.0.0.1:" + std::to_string(server.serverPort()) +
                  ": Verbindung vom Gerät beendet");

    QTcpSocket* again = accept();
    ASSERT_NE(again, nullptr) << "no reconnect";
    ASSERT_TRUE(WaitUntil([this] { return Terminal().Connected.load(); }));
    EXPECT_TRUE(WaitUntil([this] { return form->StatusLabel->text() == "Verbunden"; }));
    again->write("#5F8;");
    EXPECT_TRUE(WaitUntil([this] { return Sample(kNumericDisplay)->Value() == 8.0; }));
}

// While the server stays away every try of the watch fails: the status stays
// "Verbindung unterbrochen" through the tries, and "Trennen" ends it.
TEST_F(TcpPortSheetTest, WhileTheDeviceStaysAwayTheStatusStaysInterruptedUntilTrennen) {
    addPortToServer(true);
    form->ButtonConnectClick();
    QTcpSocket* device = accept();
    ASSERT_NE(device, nullptr);
    server.close(); // refuses every try from now on
    device->disconnectFromHost();
    ASSERT_TRUE(WaitUntil([this] { return !Terminal().Connected.load(); }));
    for (int i = 0; i < 3; ++i) // 1 s to the first try, 2 s to the next
        form->Reconnect->Tick();
    ASSERT_TRUE(WaitUntil([this] { return !Terminal().Connected.load(); }));
    EXPECT_TRUE(form->Reconnect->Retrying());
    EXPECT_EQ(form->StatusLabel->text(), "Verbindung unterbrochen");
    form->ButtonDisconnectClick();
    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
    EXPECT_EQ(form->ConnectStatus3->BrushColor(), kStatusDisconnectedColour);
    EXPECT_FALSE(form->Reconnect->Retrying());
}

TEST_F(TcpPortSheetTest, WithoutTheOptionALostConnectionStaysClosed) {
    addPortToServer(false);
    form->ButtonConnectClick();
    QTcpSocket* device = accept();
    ASSERT_NE(device, nullptr);
    device->disconnectFromHost();
    ASSERT_TRUE(WaitUntil([this] { return !Terminal().Connected.load(); }));
    form->Reconnect->Tick();
    form->Reconnect->Tick();
    EXPECT_FALSE(Terminal().Connected.load());
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
}

} // namespace
} // namespace gaugix::testing
