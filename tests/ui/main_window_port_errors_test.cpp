// A serial port's read error reaches the user as the "LastError:" message box on the
// GUI thread, for the start-up port as for ports added or opened later; a burst that
// arrives while the box is up adds no second box.
#include "main_window_fixture.h"

#include "com_port.h"

#include <QThread>

#include <thread>

namespace gaugix::testing {
namespace {

class PortErrorsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        form->FileHandling->Hooks().Message = [this](QWidget*, const QString& text) {
            messages.push_back(text);
            onGuiThread.push_back(QThread::currentThread() == qApp->thread());
            if (whileShown)
                whileShown();
        };
    }
    std::vector<bool> onGuiThread;
    std::function<void()> whileShown;
};

TEST_F(PortErrorsTest, ReadErrorOfEverySerialPortShowsTheMessageBoxOnTheGuiThread) {
    auto* startUpPort = dynamic_cast<TComPort*>(context->Ports.Ports().front());
    ASSERT_NE(startUpPort, nullptr);
    auto* addedPort = new TComPort(context->Ports, context->PortEnv); // the list owns it
    for (TComPort* port : {startUpPort, addedPort}) {
        messages.clear();
        // Reported from another thread, as the port's reading thread does.
        std::thread reader([port] { emit port->ErrorMessage(QStringLiteral("LastError:9")); });
        reader.join();
        ASSERT_TRUE(WaitUntil([this] { return !messages.empty(); }));
        EXPECT_EQ(messages, QStringList{"LastError:9"});
    }
    EXPECT_EQ(onGuiThread, (std::vector<bool>{true, true}));
}

TEST_F(PortErrorsTest, ABurstWhileTheBoxIsUpAddsNoSecondBox) {
    auto* port = dynamic_cast<TComPort*>(context->Ports.Ports().front());
    ASSERT_NE(port, nullptr);
    whileShown = [port] { emit port->ErrorMessage(QStringLiteral("LastError:10")); };
    emit port->ErrorMessage(QStringLiteral("LastError:9"));
    EXPECT_EQ(messages, QStringList{"LastError:9"});
    whileShown = nullptr;
    emit port->ErrorMessage(QStringLiteral("LastError:11"));
    EXPECT_EQ(messages, (QStringList{"LastError:9", "LastError:11"}));
}

} // namespace
} // namespace gaugix::testing
