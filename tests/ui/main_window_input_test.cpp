// The input instruments sending through a connected terminal to a real UDP peer
// on 127.0.0.1: exactly the commands the push button, the switch bar and the
// string send promise, nothing when they must stay silent, and the indicator.
#include "main_window_fixture.h"

#include "instruments/inputs/push_button.h"
#include "instruments/inputs/string_send.h"
#include "instruments/inputs/switch_bar.h"
#include "instruments/inputs/switch_face.h"
#include "instruments/instrument_kinds.h"
#include "ui/pages/tool_pages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace gaugix::testing {
namespace {

// Operates the input instruments with mouse and keys and reads the resulting commands from a UDP
// socket on the loopback address. SetUp points the application's port at that socket, add creates
// an instrument with its source, connect opens the link, and next takes one datagram at a time.
// Sources have to be set before connect, because the run page compiles them on the way. A test
// that expects silence ends with sendMarker and checks that the marker is the next datagram to
// arrive. The bars read by indicators show the outcome on the instrument itself.
class InputSendTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Port 0 lets the system pick a free port, which is then read back for the application's
        // side.
        ASSERT_TRUE(peer.bind(QHostAddress::LocalHost, 0));
        UseUdpPortTo(peer.localPort());
    }

    // The cast is unchecked, so T has to be the class that CreateInstrument makes for this kind.
    template <class T> T* add(int kind, const char* source) {
        auto* item = static_cast<T*>(CreateInstrument(kind, context->Element));
        item->SetSource(source);
        return item;
    }

    // Run page (compiles every source), then "Verbinden".
    void connect() {
        SelectPage(0);
        QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
        ASSERT_TRUE(Terminal().Connected.load());
    }

    // The next datagram the peer receives. Datagrams on loopback keep their
    // order, so "nothing was sent" is shown by the next command being a marker.
    QByteArray next() {
        // A timeout yields a text no command equals, so the caller's comparison fails and shows
        // what was missing.
        if (!WaitUntil([&] { return peer.hasPendingDatagrams(); }))
            return "(nothing)";
        // The buffer takes the pending size because readDatagram discards whatever does not fit.
        QByteArray datagram(static_cast<int>(peer.pendingDatagramSize()), '\0');
        peer.readDatagram(datagram.data(), datagram.size());
        return datagram;
    }

    // Goes out through the terminal directly, on a channel none of the instruments here use, so it
    // cannot be mistaken for their output.
    void sendMarker() { Terminal().Send("#999SMarke;"); }

    // Recognises the bars by their size of 40 × 6 among the direct children. The result has one
    // colour per bar, so comparing it with a one-element vector also checks that there is exactly
    // one.
    static std::vector<uint32_t> indicators(QWidget* host) {
        std::vector<uint32_t> colors;
        for (auto* bar : host->findChildren<ShapeWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (bar->width() == 40 && bar->height() == 6)
                colors.push_back(bar->BrushColor());
        return colors;
    }

    QUdpSocket peer;
};

TEST_F(InputSendTest, PushButtonClickSendsOneAndShowsGreen) {
    auto* button = add<TGXButton>(kPushButton, "#5");
    connect();
    QTest::mouseClick(button->Button(), Qt::LeftButton);
    EXPECT_EQ(next(), "#5F1;");
    EXPECT_EQ(indicators(button), std::vector<uint32_t>{0x008000});
    // Keyboard activation is a click too.
    button->Button()->setFocus();
    QTest::keyClick(button->Button(), Qt::Key_Space);
    EXPECT_EQ(next(), "#5F1;");
}

TEST_F(InputSendTest, PushButtonOnOffSignalSendsOneOnPressAndZeroOnRelease) {
    auto* button = add<TGXButton>(kPushButton, "#5");
    button->SetDoubleNotify(true);
    connect();
    // Press and release are sent apart so that the command of each can be read on its own.
    QTest::mousePress(button->Button(), Qt::LeftButton);
    EXPECT_EQ(next(), "#5F1;");
    QTest::mouseRelease(button->Button(), Qt::LeftButton);
    EXPECT_EQ(next(), "#5F0;");
    // The completed click sends nothing further; the right mouse button counts too.
    QTest::mousePress(button->Button(), Qt::RightButton);
    EXPECT_EQ(next(), "#5F1;");
    QTest::mouseRelease(button->Button(), Qt::RightButton);
    EXPECT_EQ(next(), "#5F0;");
    sendMarker();
    EXPECT_EQ(next(), "#999SMarke;");
}

TEST_F(InputSendTest, InvalidOutputShowsRedAndSendsNothing) {
    // None of the three sources is a lone channel like the "#5" of the other tests: one is a
    // calculation, one is empty and one names two channels.
    auto* button = add<TGXButton>(kPushButton, "#5+1");
    auto* bar = add<TGXSwitch>(kSwitchBar, "");
    auto* send = add<TGXStringSend>(kStringSend, "#5;#6");
    connect();
    QTest::mouseClick(button->Button(), Qt::LeftButton);
    QTest::mouseClick(bar->Switch(1), Qt::LeftButton);
    QTest::mouseClick(send->SendButton(), Qt::LeftButton);
    for (QWidget* host : std::initializer_list<QWidget*>{button, bar, send})
        EXPECT_EQ(indicators(host), std::vector<uint32_t>{0x0000FF});
    // The switch changed all the same.
    EXPECT_TRUE(bar->Switch(1)->Pressed());
    sendMarker();
    EXPECT_EQ(next(), "#999SMarke;");
}

TEST_F(InputSendTest, RadioBarSendsTheIndexOfANewlySelectedSwitch) {
    auto* bar = add<TGXSwitch>(kSwitchBar, "#5");
    connect();
    QTest::mouseClick(bar->Switch(1), Qt::LeftButton); // "Ein"
    EXPECT_EQ(next(), "#5F1;");
    QTest::mouseClick(bar->Switch(0), Qt::LeftButton); // "Aus"
    EXPECT_EQ(next(), "#5F0;");
    QTest::mouseClick(bar->Switch(0), Qt::LeftButton); // already selected: nothing
    sendMarker();
    EXPECT_EQ(next(), "#999SMarke;");
    // The count is raised while connected, and the new third switch works at once: it sends its
    // index 2 and releases the others.
    bar->SetSwitchQty(3);
    QTest::mouseClick(bar->Switch(2), Qt::LeftButton);
    EXPECT_EQ(next(), "#5F2;");
    EXPECT_TRUE(bar->Switch(2)->Pressed());
    EXPECT_FALSE(bar->Switch(0)->Pressed());
}

TEST_F(InputSendTest, SwitchArraySendsIndexAndNewState) {
    auto* bar = add<TGXSwitch>(kSwitchBar, "#5");
    bar->SetSwitchQty(4);
    bar->SetMode(TGXSwitch::ModeSwitchArray);
    connect();
    QTest::mouseClick(bar->Switch(2), Qt::LeftButton);
    // The digits are index and state side by side, not the number 21: switch 2, now on. Switch 3
    // accordingly gives 31 and, clicked again, 30.
    EXPECT_EQ(next(), "#5F21;");
    QTest::mouseClick(bar->Switch(3), Qt::LeftButton);
    EXPECT_EQ(next(), "#5F31;");
    QTest::mouseClick(bar->Switch(3), Qt::LeftButton);
    EXPECT_EQ(next(), "#5F30;");
    // Each click of a double click counts: press, release, double-click press, release.
    QTest::mouseClick(bar->Switch(2), Qt::LeftButton);
    QTest::mouseDClick(bar->Switch(2), Qt::LeftButton);
    QTest::mouseRelease(bar->Switch(2), Qt::LeftButton);
    // Switch 2 has been on since the first click, so the single click turns it off (20) and the
    // double click turns it on again (21).
    EXPECT_EQ(next(), "#5F20;");
    EXPECT_EQ(next(), "#5F21;");
}

TEST_F(InputSendTest, DipSwitchesSendTheMaskOfThePressedSwitchesInUse) {
    auto* bar = add<TGXSwitch>(kSwitchBar, "#5");
    bar->SetSwitchQty(4);
    bar->SetMode(TGXSwitch::ModeDip);
    connect();
    // Switch 0 starts pressed.
    QTest::mouseClick(bar->Switch(2), Qt::LeftButton);
    // Switch n counts 2^n: switches 0 and 2 give 1 + 4 = 5, and switch 3 adds 8 for 13.
    EXPECT_EQ(next(), "#5F5;");
    QTest::mouseClick(bar->Switch(3), Qt::LeftButton);
    EXPECT_EQ(next(), "#5F13;");
    // Switch 3 stays pressed but is no longer in use.
    bar->SetSwitchQty(2);
    QTest::mouseClick(bar->Switch(1), Qt::LeftButton);
    // With two switches in use the mask is 1 + 2 = 3; counting the pressed switches 2 and 3 as
    // well would give 15.
    EXPECT_EQ(next(), "#5F3;");
}

TEST_F(InputSendTest, StringSendSendsTheTextOnClickAndOnEnter) {
    auto* send = add<TGXStringSend>(kStringSend, "#5");
    connect();
    send->EditBox()->setFocus();
    QTest::keyClicks(send->EditBox(), "Test12");
    QTest::mouseClick(send->SendButton(), Qt::LeftButton);
    EXPECT_EQ(next(), "#5STest12;");
    // Sending leaves the text in the field, so Return sends the same text a second time.
    QTest::keyClick(send->EditBox(), Qt::Key_Return);
    EXPECT_EQ(next(), "#5STest12;");
    EXPECT_EQ(send->EditBox()->text(), "Test12");
    // Two sends have left two green bars, one for the click and one for Return.
    EXPECT_EQ(indicators(send), (std::vector<uint32_t>{0x008000, 0x008000}));
    send->EditBox()->clear();
    QTest::keyClick(send->EditBox(), Qt::Key_Enter);
    // An empty text is still sent, as a command with nothing between the S and the semicolon.
    EXPECT_EQ(next(), "#5S;");
}

TEST_F(InputSendTest, NothingIsSentWhileNotConnected) {
    auto* button = add<TGXButton>(kPushButton, "#5");
    auto* bar = add<TGXSwitch>(kSwitchBar, "#5");
    SelectPage(0);
    QTest::mouseClick(button->Button(), Qt::LeftButton);
    QTest::mouseClick(bar->Switch(1), Qt::LeftButton);
    // Stored as blue, green, red, this value is yellow: neither the green of a sent command nor
    // the red of an unusable output.
    EXPECT_EQ(indicators(button), std::vector<uint32_t>{0x00FFFF});
    EXPECT_EQ(indicators(bar), std::vector<uint32_t>{0x00FFFF});
    connect();
    // The marker arriving first shows that clicks made before connecting are not kept and sent
    // later.
    sendMarker();
    EXPECT_EQ(next(), "#999SMarke;");
}

} // namespace
} // namespace gaugix::testing
