// gaugix-devsim --replay plays a file of the file recorder or the table recorder back
// to a UDP peer on 127.0.0.1: every value in order, on its channel, with the recorded
// pauses.
#include "port_test_support.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace gaugix::test {
namespace {

class DevsimReplayTest : public testing::Test {
protected:
    void SetUp() override {
        DiesWithTest(devsim);
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(peer.bind(QHostAddress::LocalHost, 0));
    }
    void TearDown() override {
        if (devsim.state() != QProcess::NotRunning) {
            devsim.kill();
            devsim.waitForFinished(5000);
        }
    }
    QString write(const QByteArray& text) {
        const QString path = dir.filePath(QStringLiteral("werte.csv"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return path;
    }
    void replay(const QString& path, QStringList options) {
        devsim.start(
            QStringLiteral(GAUGIX_DEVSIM_PATH),
            QStringList{QStringLiteral("--udp"),
                        QStringLiteral("%1:127.0.0.1:%2").arg(FreeUdpPort()).arg(peer.localPort()),
                        QStringLiteral("--replay"), path} +
                options);
        ASSERT_TRUE(devsim.waitForStarted(5000));
    }
    // Datagrams in arrival order with the milliseconds since the first one.
    void receive(int count) {
        QElapsedTimer clock;
        WaitUntil([&] {
            while (peer.hasPendingDatagrams()) {
                if (received.isEmpty())
                    clock.start();
                received << QString::fromLatin1(peer.receiveDatagram().data());
                arrivedMs.push_back(clock.elapsed());
            }
            return received.size() >= count;
        });
    }

    QTemporaryDir dir;
    QUdpSocket peer;
    QProcess devsim;
    QStringList received;
    std::vector<qint64> arrivedMs;
};

TEST_F(DevsimReplayTest, PlaysTheValuesInOrderWithTheRecordedPauses) {
    const QString path = write("sep=;\n--- 14.12.2026 17:35:02 ---\n1;0,41;12,3;\n"
                               "2;1,41;-7,25;\n--- 14.12.2026 17:40:00 ---\n3;2,41;1E-7;\n");
    replay(path, {QStringLiteral("--speed"), QStringLiteral("4")});
    receive(3);
    ASSERT_TRUE(devsim.waitForFinished(10000)) << "did not stop after the last line";
    EXPECT_EQ(devsim.exitCode(), 0) << devsim.readAllStandardError().toStdString();
    EXPECT_EQ(received, (QStringList{"#5F12,3;", "#5F-7,25;", "#5F1E-7;"}));
    // Two seconds recorded, four times faster: about half a second, loosely.
    ASSERT_EQ(arrivedMs.size(), 3u);
    EXPECT_GE(arrivedMs[2], 350);
    EXPECT_LT(arrivedMs[2], 5000);
}

TEST_F(DevsimReplayTest, ColumnsGoToTheirChannelsWithoutTimeStamps) {
    const QString path = write("--- x ---\n1 0.5 10\n2 1.5 20\n");
    replay(path, {QStringLiteral("--channels"), QStringLiteral("7,8"), QStringLiteral("--rate"),
                  QStringLiteral("100")});
    receive(4);
    ASSERT_TRUE(devsim.waitForFinished(10000));
    // A blank-separated file: the running number stays out, the two values go out.
    EXPECT_EQ(received, (QStringList{"#7F0.5;", "#8F10;", "#7F1.5;", "#8F20;"}));
}

// A table recorder's file: its header left out, each line's columns onto the
// channels given in order, the seconds column giving the pauses.
TEST_F(DevsimReplayTest, ATableFilePlaysItsColumnsOntoTheChannels) {
    const QString path = write("sep=;\nNr;Zeit/s;Datum/Zeit;Druck;#6*2;\n"
                               "--- 18.12.2026 10:35:02 ---\n"
                               "1;0,10;2026-12-18T10:35:02,100;1013,25;4;\n"
                               "2;0,60;2026-12-18T10:35:02,600;1013,5;-1E-7;\n");
    replay(path, {QStringLiteral("--channels"), QStringLiteral("7,12")});
    receive(4);
    ASSERT_TRUE(devsim.waitForFinished(10000));
    EXPECT_EQ(devsim.exitCode(), 0) << devsim.readAllStandardError().toStdString();
    EXPECT_EQ(received, (QStringList{"#7F1013,25;", "#12F4;", "#7F1013,5;", "#12F-1E-7;"}));
    ASSERT_EQ(arrivedMs.size(), 4u);
    EXPECT_GE(arrivedMs[2], 350) << "half a second recorded between the lines";
}

// Without seconds the date and time give the pauses; a header written again after a
// reconnect is left out too.
TEST_F(DevsimReplayTest, ATableWithOnlyDateAndTimeKeepsItsPauses) {
    const QString path = write("Datum/Zeit a b c\n--- x ---\n2026-12-18T10:35:59,800 1 2 3\n"
                               "--- y ---\nDatum/Zeit a b c\n2026-12-18T10:36:00,300 4 5 6\n");
    replay(path, {QStringLiteral("--channels"), QStringLiteral("1,2,3")});
    receive(6);
    ASSERT_TRUE(devsim.waitForFinished(10000));
    EXPECT_EQ(devsim.exitCode(), 0) << devsim.readAllStandardError().toStdString();
    EXPECT_EQ(received, (QStringList{"#1F1;", "#2F2;", "#3F3;", "#1F4;", "#2F5;", "#3F6;"}));
    ASSERT_EQ(arrivedMs.size(), 6u);
    EXPECT_GE(arrivedMs[3], 350);
}

TEST_F(DevsimReplayTest, AFileThatIsNoRecordingIsRefused) {
    for (const QByteArray& text :
         {QByteArray("1;0,41;12,3;4;5;\n"), QByteArray("a b c d\n"), QByteArray("x 1 2\n")}) {
        replay(write(text), {});
        ASSERT_TRUE(devsim.waitForFinished(5000));
        EXPECT_EQ(devsim.exitCode(), 2);
        EXPECT_FALSE(devsim.readAllStandardError().isEmpty());
    }
}

} // namespace
} // namespace gaugix::test
