// The shared dashboard fed by gaugix-devsim, the device simulator, over UDP on
// 127.0.0.1: the browser shows the value it sends as the window draws it, and a
// click on a push button in the browser reaches it with the control key only.
#include "browser_fixture.h"

#include "../ports/dies_with_test.h"
#include "instruments/displays/numeric_display.h"
#include "instruments/inputs/push_button.h"
#include "instruments/instrument_kinds.h"
#include "ui/project/dashboard_image.h"

namespace gaugix::testing {
namespace {

class DevsimBrowserTest : public BrowserTest {
protected:
    void TearDown() override {
        if (device.state() != QProcess::NotRunning) {
            device.kill();
            device.waitForFinished(5000);
        }
        BrowserTest::TearDown();
    }

    // The window's UDP port talks to the simulator; the window connects, then the
    // simulator sends `commands` once and prints what it receives.
    void connectToDevice(const QStringList& commands) {
        const quint16 devicePort = FreeUdpPort();
        const std::string gaugixPort = UseUdpPortTo(devicePort)->LocalPort();
        connect();
        QStringList arguments{QStringLiteral("--udp"),
                              QStringLiteral("%1:127.0.0.1:%2")
                                  .arg(devicePort)
                                  .arg(QString::fromStdString(gaugixPort)),
                              QStringLiteral("--duration"), QStringLiteral("60")};
        for (const QString& command : commands)
            arguments << QStringLiteral("--send") << command;
        gaugix::test::DiesWithTest(device);
        device.start(QStringLiteral(GAUGIX_DEVSIM_PATH), arguments);
        ASSERT_TRUE(device.waitForStarted(5000));
    }

    // Whether the simulator printed `command` (one line each) within two seconds.
    bool received(const QByteArray& command) {
        return WaitUntil(
            [&] {
                printed += device.readAllStandardOutput();
                return printed.split('\n').contains(command);
            },
            2000);
    }

    QProcess device;
    QByteArray printed;
};

TEST_F(DevsimBrowserTest, TheBrowserShowsTheDevicesValueAsTheWindowDrawsIt) {
    auto* display =
        static_cast<TGXNumericDisp*>(CreateInstrument(kNumericDisplay, context->Element));
    display->SetSource("#1");
    display->move(250, 120);
    connectToDevice({QStringLiteral("#1F37,5;")});
    ASSERT_TRUE(WaitUntil([&] { return display->Value() == 37.5; }, 5000));

    browser.Open(page());
    QImage window;
    QImage shown;
    const QRect place = display->geometry();
    ASSERT_TRUE(WaitUntil(
        [&] {
            window = RenderDashboard(*form).convertToFormat(QImage::Format_RGB32);
            shown = browserCanvas();
            return shown.size() == window.size() && shown.copy(place) == window.copy(place);
        },
        8000))
        << "browser " << shown.width() << "x" << shown.height() << ", window " << window.width()
        << "x" << window.height();
}

TEST_F(DevsimBrowserTest, AClickInTheBrowserReachesTheDeviceOnlyWithTheControlKey) {
    auto* button = static_cast<TGXButton*>(CreateInstrument(kPushButton, context->Element));
    button->SetSource("#5");
    button->move(200, 150);
    // The simulator sends once, so it is known to listen before anything is clicked.
    auto* display =
        static_cast<TGXNumericDisp*>(CreateInstrument(kNumericDisplay, context->Element));
    display->SetSource("#1");
    display->move(450, 150);
    connectToDevice({QStringLiteral("#1F1;")});
    ASSERT_TRUE(WaitUntil([&] { return display->Value() == 1.0; }, 5000));
    const QPoint centre = button->geometry().center();

    browser.Open(page());
    ASSERT_TRUE(WaitUntil([&] { return text("mode") == QStringLiteral("Nur Ansicht"); }, 8000));
    QPoint at = viewportPoint(centre);
    browser.ClickAt(at.x(), at.y());
    WaitUntil([] { return false; }, 500);
    // What Gaugix sends after the click arrives after anything the click sent.
    Terminal().Send("#999SMarke;");
    ASSERT_TRUE(received("#999SMarke;")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("#5F")) << printed.toStdString();

    browser.Open(page(kTestControlKey));
    ASSERT_TRUE(
        WaitUntil([&] { return text("mode") == QStringLiteral("Bedienen erlaubt"); }, 8000));
    at = viewportPoint(centre);
    browser.ClickAt(at.x(), at.y());
    EXPECT_TRUE(received("#5F1;")) << printed.toStdString();
}

} // namespace
} // namespace gaugix::testing
