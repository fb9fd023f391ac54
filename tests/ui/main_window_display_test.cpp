// A value decoded on a port's receive thread reaches the numeric display only with
// the next display tick, never directly from the thread.
#include "main_window_fixture.h"

#include "instruments/displays/numeric_display.h"
#include "udp/udp_port.h"
#include "ui/pages/tool_pages.h"

#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace gaugix::testing {
namespace {

class DisplayTickTest : public MainWindowFixture {};

TEST_F(DisplayTickTest, ReceivedValueWaitsForTheNextTick) {
    auto* numeric = dynamic_cast<TGXNumericDisp*>(Sample(kNumericDisplay));
    ASSERT_NE(numeric, nullptr);
    numeric->SetSource("#5+1");

    QUdpSocket device;
    ASSERT_TRUE(device.bind(QHostAddress::LocalHost, 0));
    TUDPPort* port = UseUdpPortTo(device.localPort());
    const auto portNumber = static_cast<quint16>(std::stoi(port->LocalPort()));

    SelectPage(0);
    QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
    ASSERT_TRUE(Terminal().Connected.load());
    const QString before = numeric->ValueLabel()->text();

    device.writeDatagram("#5F12,3;", QHostAddress::LocalHost, portNumber);
    // No events are processed here, so no tick can run: wait for the receive
    // thread alone.
    QElapsedTimer clock;
    clock.start();
    while (!numeric->NeedsRedraw.load() && clock.elapsed() < 5000)
        QThread::msleep(1);
    ASSERT_TRUE(numeric->NeedsRedraw.load());
    EXPECT_DOUBLE_EQ(numeric->Value(), 13.3);
    EXPECT_EQ(numeric->ValueLabel()->text(), before);

    const bool alive = form->Alive->BrushColor() == 0xFFFFFF;
    ASSERT_TRUE(WaitUntil([&] { return numeric->ValueLabel()->text() == "13,3"; }));
    // It came with a tick: the heartbeat moved on too.
    EXPECT_NE(form->Alive->BrushColor() == 0xFFFFFF, alive);
    EXPECT_FALSE(numeric->NeedsRedraw.load());
    form->ButtonDisconnectClick();
}

} // namespace
} // namespace gaugix::testing
