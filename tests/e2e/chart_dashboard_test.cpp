// The whole program records a sine a device sends: a project opened from a file with
// a UDP port, a time chart and a file recorder, both on "#5", connected with
// "Verbinden" while gaugix-devsim sends three seconds of a sine. The recorder's file
// holds every value sent, in order; the chart sampled the same values in time order.
#include "../ports/dies_with_test.h"
#include "dashboard_support.h"
#include "elements/gx_element.h"
#include "instruments/charts/time_chart.h"
#include "instruments/recorders/file_recorder.h"
#include "project/font_record.h"
#include "text/number_text.h"
#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/pages/tab_bar.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/file_handling.h"
#include "ui/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace gaugix {
namespace {

TEST(ChartDashboardTest, ChartAndRecorderFollowTheSineTheDeviceSends) {
    SetDecimalSeparator(',');
    SetDefaultFont(FontRecord{"DejaVu Sans", 9, 0, 0});
    QStringList messages;
    const DialogHooks hooks = test::CollectingHooks(messages);

    const auto [gaugixPort, devicePort] = test::FreeUdpPortPair();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(QStringLiteral("sinus.gaux"));
    {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("GXUDPPORT\r\nip \"127.0.0.1\"\r\nport \"%1\"\r\n"
                                  "clientIp \"127.0.0.1\"\r\nclientPort \"%2\"\r\n"
                                  "GXTIMECHART\r\ndenom \"Sinus\"\r\nsource \"#5\"\r\n"
                                  "position x=10 y=10\r\nsize x=400 y=250\r\n"
                                  "dutycycle 0,05\r\nscaleTMin 0\r\nscaleTMax 2\r\n"
                                  "scaleYMin -6\r\nscaleYMax 6\r\n"
                                  "GXFILEREC\r\ndenom \"Rekorder\"\r\nsource \"#5\"\r\n"
                                  "position x=420 y=10\r\nfile \"sinus.txt\"\r\n"
                                  "ordinal false\r\ntimestamp false\r\ncsvfile false\r\n")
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
    ASSERT_EQ(context.Elements.Elements.size(), 2u);
    auto* chart = dynamic_cast<TGXTimeChart*>(context.Elements.Elements[0]);
    ASSERT_NE(chart, nullptr);

    form->TabBar->SetActive(0);
    QTest::mouseClick(form->Tools->ButtonConnect, Qt::LeftButton);
    ASSERT_TRUE(context.Terminal.Connected.load());

    // Three seconds of a sine of amplitude 5 and period 2 s, 20 values a second.
    constexpr int kValues = 60;
    QStringList sends;
    QStringList expected;
    std::set<double> sent;
    for (int i = 0; i < kValues; ++i) {
        const double v = 5.0 * std::sin(2.0 * std::numbers::pi * i / 40.0);
        const QString text = QString::number(v, 'f', 3).replace('.', ',');
        sends << QStringLiteral("--send") << QStringLiteral("#5F%1;").arg(text);
        double parsed = 0;
        ASSERT_TRUE(TextToReal(text.toStdString(), parsed));
        sent.insert(parsed);
        expected << QString::fromStdString(RealToText(parsed));
    }
    QProcess device;
    test::DiesWithTest(device);
    device.start(QStringLiteral(GAUGIX_DEVSIM_PATH),
                 QStringList{"--udp",
                             QStringLiteral("%1:127.0.0.1:%2").arg(devicePort).arg(gaugixPort),
                             "--rate", "20", "--count", QString::number(kValues)} +
                     sends);
    ASSERT_TRUE(device.waitForStarted(5000));
    // The GUI keeps running its ticks while the device sends.
    test::WaitUntil([&] { return device.state() == QProcess::NotRunning; }, 20000);
    ASSERT_EQ(device.exitStatus(), QProcess::NormalExit);

    const QString recording = dir.filePath(QStringLiteral("sinus.txt"));
    test::WaitUntil([&] { return test::ValueLines(recording).size() >= kValues; }, 5000);
    QApplication::processEvents();
    QTest::qWait(500); // a display tick moves the last samples into the chart
    QTest::mouseClick(form->Tools->ButtonDisconnect, Qt::LeftButton);
    EXPECT_FALSE(context.Terminal.Connected.load());
    EXPECT_EQ(test::ValueLines(recording), expected);
    EXPECT_TRUE(messages.isEmpty());

    // The chart sampled every 50 ms what had arrived last: values sent, in time order,
    // ending with the last one.
    const PointStore& points = chart->Recording().Points(0);
    ASSERT_GT(points.Size(), 20u);
    for (std::size_t i = 0; i < points.Size(); ++i) {
        // A firing made up after a late pass (a busy machine) shares the time of the
        // pass; time never goes back.
        if (i > 0) {
            EXPECT_LE(points[i - 1].X, points[i].X) << i;
        }
        if (points[i].Y != 0.0) {
            EXPECT_TRUE(sent.count(points[i].Y)) << points[i].Y;
        }
    }
    EXPECT_EQ(RealToText(chart->Value()), expected.back().toStdString());
    EXPECT_EQ(points[points.Size() - 1].Y, chart->Value());
    // Paged in windows of 2 s; the chart holds only the window's points.
    EXPECT_GE(chart->Panel().AxisX()->min(), 2.0);
    EXPECT_LT(chart->Panel().Series(0)->count(), static_cast<int>(points.Size()));
    form.reset();
}

} // namespace
} // namespace gaugix
