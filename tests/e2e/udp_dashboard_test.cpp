// The whole program against gaugix-devsim over UDP on 127.0.0.1: a project with a
// UDP port and a numeric display reading "#5+1", connected with "Verbinden", shows
// the device's "#5F12,3;" as 13,3.
#include "../ports/dies_with_test.h"
#include "elements/gx_element.h"
#include "instruments/displays/numeric_display.h"
#include "project/font_record.h"
#include "properties/property_editor.h"
#include "text/number_text.h"
#include "udp/udp_port.h"
#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/pages/tab_bar.h"
#include "ui/pages/tool_pages.h"
#include "ui/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace gaugix {
namespace {

bool waitUntil(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 5000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return true;
}

// Two distinct UDP ports that were free a moment ago.
std::pair<quint16, quint16> freePorts() {
    QUdpSocket a;
    QUdpSocket b;
    a.bind(QHostAddress::LocalHost, 0);
    b.bind(QHostAddress::LocalHost, 0);
    return {a.localPort(), b.localPort()};
}

TEST(UdpDashboardTest, DeviceValueShowsInTheNumericDisplay) {
    SetDecimalSeparator(',');
    SetDefaultFont(FontRecord{"DejaVu Sans", 9, 0, 0});
    DialogHooks hooks;
    hooks.OpenFileName = [](QWidget*, const FileDialogSetup&) { return QString(); };
    hooks.SaveFileName = hooks.OpenFileName;
    QStringList messages;
    hooks.Message = [&messages](QWidget*, const QString& text) { messages.push_back(text); };

    AppContext context;
    auto form = std::make_unique<TMainForm>(context);
    StartUp::Run(*form, context, hooks);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    // The project: one UDP port instead of the default serial one.
    const auto [gaugixPort, devicePort] = freePorts();
    ASSERT_NE(gaugixPort, devicePort);
    context.Ports.RemoveAll();
    auto* udp = new TUDPPort(context.Ports, context.PortEnv);
    udp->SetLocalIp("127.0.0.1");
    udp->SetLocalPort(std::to_string(gaugixPort));
    udp->SetClientIp("127.0.0.1");
    udp->SetClientPort(std::to_string(devicePort));
    TGXNumericDisp* numeric = nullptr;
    for (TGXElement* element : context.Elements.Elements)
        if (numeric == nullptr)
            numeric = dynamic_cast<TGXNumericDisp*>(element);
    ASSERT_NE(numeric, nullptr);
    numeric->SetSource("#5+1");

    form->TabBar->SetActive(0);
    QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
    ASSERT_TRUE(context.Terminal.Connected.load());
    EXPECT_EQ(form->StatusLabel->text(), "Verbunden");

    // The device repeats its command, so none is lost to start-up timing; it stops
    // by itself after a few seconds at most.
    QProcess device;
    test::DiesWithTest(device);
    device.start(QStringLiteral(GAUGIX_DEVSIM_PATH),
                 {"--udp", QStringLiteral("%1:127.0.0.1:%2").arg(devicePort).arg(gaugixPort),
                  "--send", "#5F12,3;", "--rate", "20", "--count", "100"});
    ASSERT_TRUE(device.waitForStarted(5000));

    const bool shown = waitUntil([&] { return numeric->ValueLabel()->text() == "13,3"; });
    device.kill();
    device.waitForFinished(5000);
    EXPECT_TRUE(shown) << "shows " << numeric->ValueLabel()->text().toStdString()
                       << "; devsim: " << device.readAllStandardError().toStdString();

    QTest::mouseClick(form->Tools->ButtonDisconnect, Qt::LeftButton);
    EXPECT_FALSE(context.Terminal.Connected.load());
    EXPECT_TRUE(messages.isEmpty());
    form.reset();
}

} // namespace
} // namespace gaugix
