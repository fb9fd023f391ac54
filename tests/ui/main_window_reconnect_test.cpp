// Reconnecting after a lost serial device: a socat pty pair is ended and made
// again under the same names; with "Automatisch wieder verbinden" the program
// connects again by itself, without it, or after "Trennen", it stays disconnected.
#include "main_window_fixture.h"

#include "dies_with_test.h"
#include "elements/shape_widget.h"
#include "port_test_support.h"
#include "protocol/connection_observer.h"
#include "serial/com_port.h"
#include "ui/ports/reconnect_watch.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace gaugix::testing {
namespace {

// A device on a pseudo-terminal whose path stays the same across restarts: socat
// links the two ptys it makes to fixed names.
class LinkedDevice {
public:
    explicit LinkedDevice(const QString& dir)
        : GaugixSide(dir + QStringLiteral("/gerät")), m_deviceSide(dir + QStringLiteral("/peer")) {}
    ~LinkedDevice() { Stop(); }

    bool Start() {
        test::DiesWithTest(m_socat);
        m_socat.start(QStringLiteral("socat"),
                      {QStringLiteral("pty,raw,echo=0,link=") + GaugixSide,
                       QStringLiteral("pty,raw,echo=0,link=") + m_deviceSide});
        return m_socat.waitForStarted(5000) && WaitUntil([this] {
                   return QFile::exists(GaugixSide) && QFile::exists(m_deviceSide);
               });
    }
    // Dies without a word: its links stay behind, dangling.
    void Kill() {
        m_socat.kill();
        m_socat.waitForFinished(5000);
    }
    // Ends socat if it runs and removes the links, dangling or not.
    void Stop() {
        if (m_socat.state() != QProcess::NotRunning) {
            m_socat.terminate(); // socat removes its links
            if (!m_socat.waitForFinished(5000)) {
                m_socat.kill();
                m_socat.waitForFinished(5000);
            }
        }
        QFile::remove(GaugixSide);
        QFile::remove(m_deviceSide);
    }
    bool Write(const QByteArray& bytes) {
        QFile device(m_deviceSide);
        return device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
               device.write(bytes) == bytes.size();
    }

    const QString GaugixSide;

private:
    const QString m_deviceSide;
    QProcess m_socat;
};

class ReconnectTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        device = std::make_unique<LinkedDevice>(dir.path());
        ASSERT_TRUE(device->Start());
        context->Ports.RemoveAll();
        port = new TComPort(context->Ports, context->PortEnv); // the list owns it
        port->SetPortName(device->GaugixSide.toStdString());
    }
    void TearDown() override {
        form->ButtonDisconnectClick();
        device.reset();
        MainWindowFixture::TearDown();
    }
    double channel(int n) {
        std::lock_guard lock(Terminal().DecodeLock);
        return Terminal().ChannelTable[n].Value;
    }
    bool receives(const char* command, double value, int n = 5) {
        return device->Write(command) && WaitUntil([&] { return channel(n) == value; });
    }
    void loseDevice() {
        device->Stop();
        ASSERT_TRUE(WaitUntil([this] { return !Terminal().Connected.load(); }));
    }
    // Longer than two retries.
    static void waitRetries() { QTest::qWait(2 * ReconnectWatch::kRetryInterval + 500); }

    QTemporaryDir dir;
    std::unique_ptr<LinkedDevice> device;
    TComPort* port = nullptr;
};

TEST_F(ReconnectTest, WithTheOptionTheDashboardConnectsAgainWhenTheDeviceIsBack) {
    port->SetAutoReconnect(true);
    form->ButtonConnectClick();
    ASSERT_TRUE(Terminal().Connected.load());
    ASSERT_TRUE(receives("#5F1;", 1));

    loseDevice();
    waitRetries();
    EXPECT_FALSE(Terminal().Connected.load()) << "no device, no connection";
    EXPECT_TRUE(form->Reconnect->Retrying());
    EXPECT_TRUE(messages.isEmpty()) << "retries are silent";
    // Not "Getrennt": the dashboard waits for its device.
    EXPECT_EQ(form->StatusLabel->text(), "Verbindung unterbrochen");
    EXPECT_EQ(form->ConnectStatus3->BrushColor(), kStatusInterruptedColour);

    ASSERT_TRUE(device->Start());
    ASSERT_TRUE(WaitUntil([this] { return Terminal().Connected.load(); }, 5000));
    EXPECT_EQ(form->StatusLabel->text(), "Verbunden");
    EXPECT_TRUE(receives("#5F2;", 2));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ReconnectTest, WithoutTheOptionOrAfterTrennenItStaysDisconnected) {
    form->ButtonConnectClick();
    ASSERT_TRUE(Terminal().Connected.load());
    loseDevice();
    ASSERT_TRUE(device->Start());
    waitRetries();
    EXPECT_FALSE(Terminal().Connected.load());

    port->SetAutoReconnect(true);
    form->ButtonConnectClick();
    ASSERT_TRUE(Terminal().Connected.load());
    loseDevice();
    EXPECT_EQ(form->StatusLabel->text(), "Verbindung unterbrochen");
    form->ButtonDisconnectClick(); // "Trennen" while it retries
    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
    ASSERT_TRUE(device->Start());
    waitRetries();
    EXPECT_FALSE(Terminal().Connected.load());
    EXPECT_FALSE(form->Reconnect->Retrying());

    // The edit page ends a wait for the device as "Trennen" does.
    form->ButtonConnectClick();
    ASSERT_TRUE(Terminal().Connected.load());
    loseDevice();
    SelectPage(1);
    EXPECT_EQ(form->StatusLabel->text(), "Getrennt");
    ASSERT_TRUE(device->Start());
    form->Reconnect->Tick();
    EXPECT_FALSE(Terminal().Connected.load());
    EXPECT_FALSE(form->Reconnect->Retrying());
}

// A device killed outright leaves its link dangling; another program's pty that takes
// the number next must not be taken for it (it would show "Verbunden" without data).
TEST_F(ReconnectTest, ADanglingLinkDoesNotLeadToAnotherProgramsPty) {
    port->SetAutoReconnect(true);
    const QString target = QFileInfo(device->GaugixSide).symLinkTarget();
    form->ButtonConnectClick();
    ASSERT_TRUE(Terminal().Connected.load());
    ASSERT_TRUE(receives("#5F1;", 1));

    device->Kill();
    ASSERT_TRUE(WaitUntil([this] { return !Terminal().Connected.load(); }));
    const QString name = device->GaugixSide;
    EXPECT_EQ(form->StatusLabel->toolTip(), name + ": Verbindung zum Gerät verloren");
    test::OtherProgramsPtys other;
    if (!other.TakeOver(target))
        GTEST_SKIP() << "another process took " << target.toStdString();
    ASSERT_TRUE(QFileInfo::exists(name)) << "the old link leads somewhere again";

    form->Reconnect->Tick();
    form->Reconnect->Tick();
    EXPECT_FALSE(Terminal().Connected.load());
    EXPECT_TRUE(form->Reconnect->Retrying());
    EXPECT_EQ(form->StatusLabel->text(), "Verbindung unterbrochen");
    EXPECT_EQ(form->StatusLabel->toolTip(),
              name + ": anderes Gerät unter diesem Namen, warte auf das verlorene");

    // The device comes back and makes its links anew.
    device->Stop();
    ASSERT_TRUE(device->Start());
    form->Reconnect->Tick();
    ASSERT_TRUE(Terminal().Connected.load());
    EXPECT_TRUE(receives("#5F2;", 2));
    EXPECT_EQ(form->StatusLabel->toolTip(), "");
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
} // namespace gaugix::testing
