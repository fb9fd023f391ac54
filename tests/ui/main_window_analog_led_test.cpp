// The analog display and the LED in the whole window: their add buttons, and a
// real UDP port's receive thread driving them: the LED recolours as soon as the
// GUI thread's loop turns, the needle moves with the display tick.
#include "main_window_fixture.h"

#include "instruments/displays/analog_display.h"
#include "instruments/displays/analog_gauge.h"
#include "instruments/displays/led.h"
#include "udp/udp_port.h"
#include "ui/pages/tool_pages.h"

#include <QPushButton>
#include <QThread>

namespace gaugix::testing {
namespace {

class AnalogLedWindowTest : public MainWindowFixture {};

TEST_F(AnalogLedWindowTest, AddedInstrumentsFollowAConnectedDevice) {
    SelectPage(1);
    QPushButton* addAnalog = form->Tools->AddButtons[kAnalogDisplay - 1];
    QPushButton* addLed = form->Tools->AddButtons[kLed - 1];
    ASSERT_TRUE(addAnalog->isEnabled());
    ASSERT_TRUE(addLed->isEnabled());
    EXPECT_EQ(addAnalog->text(), "+ Analoganzeige");
    EXPECT_EQ(addLed->text(), "+ LED");
    addAnalog->click();
    auto* gauge = dynamic_cast<TGXAnalogDisp*>(Elements().back());
    ASSERT_NE(gauge, nullptr);
    addLed->click();
    auto* led = dynamic_cast<TGXled*>(Elements().back());
    ASSERT_NE(led, nullptr);
    gauge->SetSource("#5");
    led->SetSource("#6");

    QUdpSocket device;
    ASSERT_TRUE(device.bind(QHostAddress::LocalHost, 0));
    TUDPPort* port = UseUdpPortTo(device.localPort());
    const auto portNumber = static_cast<quint16>(std::stoi(port->LocalPort()));
    SelectPage(0);
    QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
    ASSERT_TRUE(Terminal().Connected.load());

    device.writeDatagram("#6F2;", QHostAddress::LocalHost, portNumber);
    device.writeDatagram("#5F50;", QHostAddress::LocalHost, portNumber);
    // No events are processed while waiting: the receive thread alone.
    QElapsedTimer clock;
    clock.start();
    while (!(led->NeedsRedraw.load() && gauge->NeedsRedraw.load()) && clock.elapsed() < 5000)
        QThread::msleep(1);
    ASSERT_TRUE(led->NeedsRedraw.load());
    EXPECT_EQ(led->ShownColor(), TGXled::kDefaultColors[0]); // nothing drawn on that thread
    QCoreApplication::processEvents(); // one turn, whether or not a tick is due
    EXPECT_EQ(led->ShownColor(), TGXled::kDefaultColors[1]); // one light colour: 2 shows it
    ASSERT_TRUE(WaitUntil([&] { return gauge->Gauge()->Scale.Value == 50.0; }));
    form->ButtonDisconnectClick();
}

} // namespace
} // namespace gaugix::testing
