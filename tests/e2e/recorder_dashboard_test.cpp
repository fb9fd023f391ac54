// The whole program records what a device sends: a project opened from a file with
// a UDP port and a file recorder on "#5", connected with "Verbinden", while
// gaugix-devsim sends twenty numbers; the recorder's file next to the project holds
// them all, in order.
#include "../ports/dies_with_test.h"
#include "dashboard_support.h"
#include "elements/gx_element.h"
#include "instruments/recorders/file_recorder.h"
#include "project/font_record.h"
#include "properties/property_editor.h"
#include "text/number_text.h"
#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/pages/tab_bar.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/file_handling.h"
#include "ui/startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace gaugix {
namespace {

TEST(RecorderDashboardTest, RecordsEveryValueTheDeviceSendsInOrder) {
    // The comma set here is the one the expected lines further down are written with.
    SetDecimalSeparator(',');
    SetDefaultFont(FontRecord{"DejaVu Sans", 9, 0, 0});
    // The hooks keep a reference to this list, so it is declared before the form and outlives it.
    // A message the program would show lands here, and the test ends by requiring none.
    QStringList messages;
    const DialogHooks hooks = test::CollectingHooks(messages);

    // Both probe sockets are bound at the same time, so the two ports differ. They are released on
    // return, before Gaugix and the device bind them.
    const auto [gaugixPort, devicePort] = test::FreeUdpPortPair();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(QStringLiteral("messung.gaux"));
    {
        // The inner block closes the file, which flushes the text to disk before the project is
        // opened.
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("GXUDPPORT\r\nip \"127.0.0.1\"\r\nport \"%1\"\r\n"
                                  "clientIp \"127.0.0.1\"\r\nclientPort \"%2\"\r\n"
                                  "GXFILEREC\r\ndenom \"Rekorder\"\r\nsource \"#5\"\r\n"
                                  "position x=10 y=10\r\nfile \"werte.txt\"\r\n"
                                  "ordinal true\r\ntimestamp false\r\ncsvfile false\r\n")
                       .arg(gaugixPort)
                       .arg(devicePort)
                       .toUtf8());
    }

    AppContext context;
    auto form = std::make_unique<TMainForm>(context);
    StartUp::Run(*form, context, hooks);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->FileHandling->OpenProjectFile(project);
    // The port section adds no element, so the recorder alone is counted, and index 0 below is
    // valid.
    ASSERT_EQ(context.Elements.Elements.size(), 1u);
    ASSERT_NE(dynamic_cast<TGXFileRec*>(context.Elements.Elements[0]), nullptr);

    form->TabBar->SetActive(0);
    QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
    // Checked before the device starts, because UDP does not repeat datagrams sent while nobody
    // listens.
    ASSERT_TRUE(context.Terminal.Connected.load());

    // Each number differs, so a lost, repeated or swapped one shows. For i = 3 the device sends
    // "#5F3,5;" and the file should hold "3 3,5", ordinal first.
    QStringList sends;
    QStringList expected;
    for (int i = 1; i <= 20; ++i) {
        sends << QStringLiteral("--send") << QStringLiteral("#5F%1,5;").arg(i);
        expected << QStringLiteral("%1 %2,5").arg(i).arg(i);
    }
    QProcess device;
    test::DiesWithTest(device);
    device.start(QStringLiteral(GAUGIX_DEVSIM_PATH),
                 QStringList{"--udp",
                             QStringLiteral("%1:127.0.0.1:%2").arg(devicePort).arg(gaugixPort),
                             "--rate", "20", "--count", "20"} +
                     sends);
    ASSERT_TRUE(device.waitForStarted(5000));
    // This wait blocks without running the application's event loop. Work that needs the loop gets
    // its turn in WaitUntil below.
    ASSERT_TRUE(device.waitForFinished(20000));

    const QString recording = dir.filePath(QStringLiteral("werte.txt"));
    // A timeout is not checked here: the comparison below then fails and prints the lines that did
    // arrive.
    test::WaitUntil([&] { return test::ValueLines(recording).size() >= 20; }, 5000);
    QTest::mouseClick(form->Tools->ButtonDisconnect, Qt::LeftButton);
    EXPECT_FALSE(context.Terminal.Connected.load());
    EXPECT_EQ(test::ValueLines(recording), expected);
    EXPECT_TRUE(messages.isEmpty());
    // The form goes while the context and the message list still exist.
    form.reset();
}

} // namespace
} // namespace gaugix
