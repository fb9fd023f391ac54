// `gaugix --headless` run as a process, without any display: it records what a
// simulated device sends into the project's recorder file, ends cleanly on SIGTERM,
// keeps what a killed run recorded when it starts again, and tells by its exit
// code when the project or a port fails.
#include "../ports/dies_with_test.h"
#include "../ports/mqtt_broker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

// Runs the event loop until condition holds or ms have passed.
bool waitUntil(const std::function<bool()>& condition, int ms = 10000) {
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

quint16 freePort(bool tcp) {
    if (tcp) {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        return server.serverPort();
    }
    QUdpSocket socket;
    socket.bind(QHostAddress::LocalHost, 0);
    return socket.localPort();
}

QString recorderSection() {
    return QStringLiteral("GXFILEREC\r\ndenom \"Rekorder\"\r\nsource \"#5\"\r\n"
                          "position x=10 y=10\r\nfile \"werte.txt\"\r\n"
                          "ordinal true\r\ntimestamp false\r\ncsvfile false\r\n");
}

// A UDP port on gaugixPort that sends to devicePort, both on 127.0.0.1.
QString udpSection(quint16 gaugixPort, quint16 devicePort) {
    return QStringLiteral("GXUDPPORT\r\nip \"127.0.0.1\"\r\nport \"%1\"\r\n"
                          "clientIp \"127.0.0.1\"\r\nclientPort \"%2\"\r\n")
        .arg(gaugixPort)
        .arg(devicePort);
}

QString tcpSection(quint16 port, bool reconnect = false) {
    return QStringLiteral("GXTCPPORT\r\nhost \"127.0.0.1\"\r\nport \"%1\"\r\n%2")
        .arg(port)
        .arg(reconnect ? QStringLiteral("autoReconnect true\r\n") : QString());
}

class HeadlessTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override {
        device.kill();
        device.waitForFinished();
    }

    QString writeProject(const QString& text,
                         const QString& name = QStringLiteral("messung.gaux")) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }

    void start(QProcess& process, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No display at all: a program that tried to open a window would fail here.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // Program settings of its own: the user's remembered language and web keys are
        // not the test's.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        gaugix::test::DiesWithTest(process);
        process.start(QStringLiteral(GAUGIX_APP_PATH), arguments);
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    void startDevice(const QStringList& arguments) {
        gaugix::test::DiesWithTest(device);
        device.start(QStringLiteral(GAUGIX_DEVSIM_PATH), arguments);
        ASSERT_TRUE(device.waitForStarted(5000));
    }

    // Lines of the recorder file that hold a value ("12 34,5").
    QStringList valueLines() const {
        QFile file(dir.filePath(QStringLiteral("werte.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
            if (!line.isEmpty() && line.front().isDigit())
                lines << line;
        return lines;
    }

    QString fileText() const {
        QFile file(dir.filePath(QStringLiteral("werte.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir dir;
    QProcess device;
    QString err; // gaugix's stderr so far
};

TEST_F(HeadlessTest, RecordsASineOverUdpAndLeavesAWholeFileOnSigterm) {
    const quint16 gaugixPort = freePort(false);
    const quint16 devicePort = freePort(false);
    const QString project = writeProject(udpSection(gaugixPort, devicePort) + recorderSection());
    QProcess gaugix;
    start(gaugix, {QStringLiteral("--headless"), project});
    ASSERT_TRUE(waitUntil([&] {
        err += QString::fromLocal8Bit(gaugix.readAllStandardError());
        return err.contains(QStringLiteral("gaugix: verbunden"));
    })) << err.toStdString();
    startDevice({"--udp", QStringLiteral("%1:127.0.0.1:%2").arg(devicePort).arg(gaugixPort),
                 "--sine", "5:100:1", "--rate", "200"});
    // The display tick writes the file out; wait until a good part of a period is in.
    ASSERT_TRUE(waitUntil([&] { return valueLines().size() >= 150; })) << valueLines().size();
    ::kill(static_cast<pid_t>(gaugix.processId()), SIGTERM);
    ASSERT_TRUE(gaugix.waitForFinished(10000));
    EXPECT_EQ(gaugix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(gaugix.exitCode(), 0);

    // Every line whole, numbered without a gap, every value on the sine.
    const QString text = fileText();
    EXPECT_TRUE(text.endsWith('\n'));
    const QStringList lines = valueLines();
    const QRegularExpression line(QStringLiteral("^(\\d+) (-?\\d+(?:[.,]\\d+)?(?:E-?\\d+)?)$"));
    double lowest = 0;
    double highest = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = line.match(lines[i]);
        ASSERT_TRUE(match.hasMatch()) << lines[i].toStdString();
        EXPECT_EQ(match.captured(1).toLongLong(), i + 1);
        QString number = match.captured(2);
        const double value = number.replace(',', '.').toDouble();
        EXPECT_LE(std::abs(value), 100.0) << lines[i].toStdString();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Most of a period of the wave: it went well up and well down.
    EXPECT_GT(highest, 50.0);
    EXPECT_LT(lowest, -50.0);
}

// Killed as a crash would kill it, then started again as systemd's
// Restart=on-failure does: the first run's file is kept whole under a name with its
// time, the message names it, and the second run records into a new file.
TEST_F(HeadlessTest, ARestartAfterSigkillKeepsWhatWasRecorded) {
    const quint16 gaugixPort = freePort(false);
    const quint16 devicePort = freePort(false);
    const QString project = writeProject(udpSection(gaugixPort, devicePort) + recorderSection());
    startDevice({"--udp", QStringLiteral("%1:127.0.0.1:%2").arg(devicePort).arg(gaugixPort),
                 "--sine", "5:100:1", "--rate", "200"});
    QString firstRun;
    {
        QProcess gaugix;
        start(gaugix, {QStringLiteral("--headless"), project});
        ASSERT_TRUE(waitUntil([&] { return valueLines().size() >= 40; })) << valueLines().size();
        ::kill(static_cast<pid_t>(gaugix.processId()), SIGKILL);
        ASSERT_TRUE(gaugix.waitForFinished(10000));
        EXPECT_EQ(gaugix.exitStatus(), QProcess::CrashExit);
        firstRun = fileText();
    }
    ASSERT_TRUE(firstRun.startsWith(QStringLiteral("--- "))) << firstRun.toStdString();

    QProcess gaugix;
    start(gaugix, {QStringLiteral("--headless"), project});
    const QRegularExpression keptLine(QStringLiteral(
        "gaugix: frühere Aufzeichnung aufbewahrt als (.*werte-\\d{8}-\\d{6}\\.txt)\n"));
    QRegularExpressionMatch kept;
    ASSERT_TRUE(waitUntil([&] {
        err += QString::fromLocal8Bit(gaugix.readAllStandardError());
        kept = keptLine.match(err);
        return kept.hasMatch();
    })) << err.toStdString();
    const QString keptPath = kept.captured(1);
    EXPECT_EQ(QFileInfo(keptPath).dir(), QDir(dir.path()));
    ASSERT_TRUE(waitUntil([&] { return valueLines().size() >= 20; }));
    ::kill(static_cast<pid_t>(gaugix.processId()), SIGTERM);
    ASSERT_TRUE(gaugix.waitForFinished(10000));
    EXPECT_EQ(gaugix.exitCode(), 0);

    QFile keptFile(keptPath);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(keptFile.readAll()), firstRun);
    const QStringList lines = valueLines();
    EXPECT_TRUE(fileText().startsWith(QStringLiteral("--- ")));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("1 "))) << "a new file, numbered from 1";
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("werte*")}).size(), 2);
}

// An unattended run with a table recorder: an earlier table is kept under its time
// and named on stderr, and the run writes a new one, header first, a line for each
// value the device sends with the other column's current value.
TEST_F(HeadlessTest, ATableRecorderKeepsAnEarlierTableAndRecordsANewOne) {
    const quint16 gaugixPort = freePort(false);
    const quint16 devicePort = freePort(false);
    const QString table =
        QStringLiteral("GXTABLEREC\r\ncolumns 2\r\nname1 \"a\"\r\nsource1 \"#5\"\r\n"
                       "name2 \"b\"\r\nsource2 \"#6\"\r\nfile \"tabelle.csv\"\r\n"
                       "timestamp false\r\n");
    const QString project = writeProject(udpSection(gaugixPort, devicePort) + table);
    const QString path = dir.filePath(QStringLiteral("tabelle.csv"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("vorher\n");
    }
    QProcess gaugix;
    start(gaugix, {QStringLiteral("--headless"), project});
    const QRegularExpression keptLine(QStringLiteral(
        "gaugix: frühere Aufzeichnung aufbewahrt als (.*tabelle-\\d{8}-\\d{6}\\.csv)\n"));
    QRegularExpressionMatch kept;
    ASSERT_TRUE(waitUntil([&] {
        err += QString::fromLocal8Bit(gaugix.readAllStandardError());
        kept = keptLine.match(err);
        return kept.hasMatch() && err.contains(QStringLiteral("gaugix: verbunden"));
    })) << err.toStdString();
    startDevice({"--udp", QStringLiteral("%1:127.0.0.1:%2").arg(devicePort).arg(gaugixPort),
                 "--send", "#5F1;", "--send", "#6F2;", "--rate", "50", "--count", "4"});
    const auto tableLines = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n')
                                              : QStringList();
    };
    ASSERT_TRUE(waitUntil([&] { return tableLines().size() >= 8; })) << tableLines().size();
    ::kill(static_cast<pid_t>(gaugix.processId()), SIGTERM);
    ASSERT_TRUE(gaugix.waitForFinished(10000));
    EXPECT_EQ(gaugix.exitCode(), 0);

    QFile keptFile(kept.captured(1));
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), QByteArray("vorher\n"));
    const QStringList lines = tableLines();
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("sep=;"));
    EXPECT_EQ(lines[1], QStringLiteral("Nr;a;b;"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("--- ")));
    // Whole numbers: the lines read the same with either decimal separator.
    EXPECT_EQ(lines.mid(3, 4), (QStringList{QStringLiteral("1;1;0;"), QStringLiteral("2;1;2;"),
                                            QStringLiteral("3;1;2;"), QStringLiteral("4;1;2;")}));
}

// The line names the file and why; a project without ports would record nothing.
TEST_F(HeadlessTest, AProjectThatCannotBeOpenedEndsWithOneNamingTheFileAndTheReason) {
    struct Case {
        QString Project;
        QString Line;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("fehlt.gaux")),
         QStringLiteral("nicht lesbar: Die Datei existiert nicht")},
        {dir.path(), QStringLiteral("nicht lesbar: Keine gewöhnliche Datei")},
        {writeProject(QStringLiteral("Einkaufsliste\nBrot\n"), QStringLiteral("liste.gaux")),
         QStringLiteral("keine Gaugix-Projektdatei")},
        {writeProject(recorderSection()),
         QStringLiteral("keine Schnittstelle im Projekt, es gibt nichts aufzuzeichnen")},
        {writeProject(QStringLiteral("GXUDPPORT\r\nactive false\r\n") + recorderSection(),
                      QStringLiteral("aus.gaux")),
         QStringLiteral("keine Schnittstelle eingeschaltet, es gibt nichts aufzuzeichnen")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Project.toStdString());
        QProcess gaugix;
        start(gaugix, {QStringLiteral("--headless"), c.Project});
        ASSERT_TRUE(gaugix.waitForFinished(20000));
        EXPECT_EQ(gaugix.exitCode(), 1);
        const QString text = QString::fromLocal8Bit(gaugix.readAllStandardError());
        EXPECT_TRUE(text.contains(QStringLiteral("gaugix: %1: %2").arg(c.Project, c.Line)))
            << text.toStdString();
    }
}

// --language en: the lines on stderr in English, the German ones never.
TEST_F(HeadlessTest, TellsWhyInTheChosenLanguage) {
    const struct {
        QString Project;
        QString Line;
    } cases[] = {
        {dir.filePath(QStringLiteral("fehlt.gaux")),
         QStringLiteral("not readable: the file does not exist")},
        {dir.path(),
         QStringLiteral("not readable: Not a plain file (a device, a pipe or a folder)")},
        {writeProject(recorderSection()),
         QStringLiteral("no port in the project, nothing to record")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Project.toStdString());
        QProcess gaugix;
        start(gaugix, {QStringLiteral("--language"), QStringLiteral("en"),
                       QStringLiteral("--headless"), c.Project});
        ASSERT_TRUE(gaugix.waitForFinished(20000));
        EXPECT_EQ(gaugix.exitCode(), 1);
        const QString text = QString::fromLocal8Bit(gaugix.readAllStandardError());
        EXPECT_TRUE(text.contains(QStringLiteral("gaugix: %1: %2").arg(c.Project, c.Line)))
            << text.toStdString();
    }
}

// With reconnect chosen the MQTT port reconnects by itself: its loss and its return
// are one line each, naming the broker, and so is the signal that ends the run.
TEST_F(HeadlessTest, AnMqttPortsConnectLossAndReconnectAreOneLineEach) {
    gaugix::test::MqttBroker broker;
    ASSERT_TRUE(broker.Start());
    const QString project =
        writeProject(QStringLiteral("GXMQTTPORT\r\nhost \"127.0.0.1\"\r\nport \"%1\"\r\n"
                                    "map \"werk/temp=5\"\r\nautoReconnect true\r\n")
                         .arg(broker.Port()) +
                     recorderSection());
    QProcess gaugix;
    start(gaugix, {QStringLiteral("--headless"), project});
    const QString name = QStringLiteral("MQTT 127.0.0.1:%1").arg(broker.Port());
    const auto says = [&](const QString& line) {
        return waitUntil([&] {
            err += QString::fromLocal8Bit(gaugix.readAllStandardError());
            return err.contains(QStringLiteral("gaugix: ") + line + '\n');
        });
    };
    ASSERT_TRUE(says(QStringLiteral("verbunden: ") + name)) << err.toStdString();
    broker.Stop();
    ASSERT_TRUE(says(QStringLiteral("Verbindung verloren: %1: Verbindung zum Broker verloren, "
                                    "neuer Versuch läuft")
                         .arg(name)))
        << err.toStdString();
    ASSERT_TRUE(broker.Restart());
    ASSERT_TRUE(says(QStringLiteral("wieder verbunden: ") + name)) << err.toStdString();

    ::kill(static_cast<pid_t>(gaugix.processId()), SIGTERM);
    ASSERT_TRUE(gaugix.waitForFinished(10000));
    EXPECT_EQ(gaugix.exitCode(), 0);
    err += QString::fromLocal8Bit(gaugix.readAllStandardError());
    // Ours only: Qt may have a word of its own on stderr.
    QStringList lines;
    for (const QString& line : err.split('\n'))
        if (line.startsWith(QStringLiteral("gaugix: ")))
            lines << line;
    EXPECT_EQ(lines, QStringList({QStringLiteral("gaugix: verbunden: ") + name,
                                  QStringLiteral("gaugix: Verbindung verloren: %1: Verbindung zum "
                                                 "Broker verloren, neuer Versuch läuft")
                                      .arg(name),
                                  QStringLiteral("gaugix: wieder verbunden: ") + name,
                                  QStringLiteral("gaugix: SIGTERM erhalten: getrennt, "
                                                 "Aufzeichnung beendet")}))
        << err.toStdString();
}

// A TCP device that is not there at start: exit 3 with the reason; with --retry
// the run waits for the device, records once it is there, and a loss with
// reconnect chosen is followed by a reconnect.
TEST_F(HeadlessTest, APortThatCannotConnectEndsWithThreeUnlessRetrying) {
    const quint16 devicePort = freePort(true);
    const QString project = writeProject(tcpSection(devicePort, true) + recorderSection());
    {
        QProcess gaugix;
        start(gaugix, {QStringLiteral("--headless"), project});
        ASSERT_TRUE(gaugix.waitForFinished(20000));
        EXPECT_EQ(gaugix.exitCode(), 3);
        const QString text = QString::fromLocal8Bit(gaugix.readAllStandardError());
        EXPECT_TRUE(text.contains(QStringLiteral("nicht verbunden: TCP 127.0.0.1:%1: "
                                                 "Verbindung abgelehnt")
                                      .arg(devicePort)))
            << text.toStdString();
    }

    QProcess gaugix;
    start(gaugix, {QStringLiteral("--headless"), QStringLiteral("--retry"), project});
    ASSERT_TRUE(waitUntil([&] {
        err += QString::fromLocal8Bit(gaugix.readAllStandardError());
        return err.contains(QStringLiteral("nicht verbunden"));
    })) << err.toStdString();
    startDevice(
        {"--tcp-server", QString::number(devicePort), "--sine", "5:100:1", "--rate", "100"});
    ASSERT_TRUE(waitUntil([&] {
        err += QString::fromLocal8Bit(gaugix.readAllStandardError());
        return err.contains(QStringLiteral("gaugix: verbunden"));
    })) << err.toStdString();
    ASSERT_TRUE(waitUntil([&] { return valueLines().size() >= 20; }));

    // The device goes and comes back: loss and reconnect are told.
    device.kill();
    device.waitForFinished();
    ASSERT_TRUE(waitUntil([&] {
        err += QString::fromLocal8Bit(gaugix.readAllStandardError());
        return err.contains(
            QStringLiteral("Verbindung verloren: TCP 127.0.0.1:%1").arg(devicePort));
    })) << err.toStdString();
    startDevice(
        {"--tcp-server", QString::number(devicePort), "--sine", "5:100:1", "--rate", "100"});
    ASSERT_TRUE(waitUntil([&] {
        err += QString::fromLocal8Bit(gaugix.readAllStandardError());
        return err.contains(QStringLiteral("wieder verbunden"));
    })) << err.toStdString();

    ::kill(static_cast<pid_t>(gaugix.processId()), SIGTERM);
    ASSERT_TRUE(gaugix.waitForFinished(10000));
    EXPECT_EQ(gaugix.exitCode(), 0);
    EXPECT_TRUE(fileText().endsWith('\n'));
}

// One plain HTTP request on 127.0.0.1; the status code and the body, or 0.
std::pair<int, QByteArray> http(quint16 port, const QByteArray& method, const QByteArray& path) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return {0, {}};
    socket.write(method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                 "\r\nContent-Length: 0\r\n\r\n");
    QByteArray answer;
    while (socket.waitForReadyRead(1000)) {
        answer += socket.readAll();
        const qsizetype end = answer.indexOf("\r\n\r\n");
        const QRegularExpression length(QStringLiteral("Content-Length: (\\d+)"));
        const QRegularExpressionMatch match = length.match(QString::fromLatin1(answer));
        if (end >= 0 && match.hasMatch() && answer.size() - end - 4 >= match.captured(1).toInt())
            return {answer.split(' ').value(1).toInt(), answer.mid(end + 4)};
    }
    return {0, {}};
}

// --web with --headless: the values a simulated device sends are in the API, a
// click through the API needs the control key (kept in the program's settings)
// and then reaches the device as the same click in the window would.
TEST_F(HeadlessTest, SharesTheDashboardAndTakesClicksOnlyWithTheControlKey) {
    const quint16 gaugixPort = freePort(false);
    const quint16 devicePort = freePort(false);
    const quint16 webPort = freePort(true);
    const QString project =
        writeProject(udpSection(gaugixPort, devicePort) +
                     QStringLiteral("GXNUMERICDISP\r\nsource \"#5\"\r\nposition x=10 y=10\r\n"
                                    "GXBUTTON\r\nsource \"#7\"\r\nposition x=10 y=200\r\n"));
    QProcess gaugix;
    start(gaugix, {QStringLiteral("--headless"), QStringLiteral("--web"),
                   QStringLiteral("127.0.0.1:%1").arg(webPort), project});
    ASSERT_TRUE(waitUntil([&] {
        err += QString::fromLocal8Bit(gaugix.readAllStandardError());
        return err.contains(QStringLiteral("gaugix: verbunden"));
    })) << err.toStdString();
    EXPECT_TRUE(
        err.contains(QStringLiteral("Dashboard geteilt unter http://127.0.0.1:%1/").arg(webPort)))
        << err.toStdString();
    startDevice({"--udp", QStringLiteral("%1:127.0.0.1:%2").arg(devicePort).arg(gaugixPort),
                 "--sine", "5:100:1", "--rate", "50"});
    ASSERT_TRUE(waitUntil(
        [&] { return http(webPort, "GET", "/api/channels").second.contains("\"channel\":5"); }));
    const QByteArray metrics = http(webPort, "GET", "/metrics").second;
    EXPECT_TRUE(metrics.contains("gaugix_channel_value{channel=\"5\"}")) << metrics.constData();
    EXPECT_TRUE(metrics.contains("gaugix_connected 1"));

    QSettings settings(dir.filePath(QStringLiteral("config/Gaugix/Gaugix.ini")),
                       QSettings::IniFormat);
    const QByteArray control = settings.value(QStringLiteral("web/controlKey")).toByteArray();
    const QByteArray viewer = settings.value(QStringLiteral("web/viewerKey")).toByteArray();
    ASSERT_EQ(control.size(), 32);
    EXPECT_EQ(http(webPort, "POST", "/api/click?x=30&y=215").first, 403);
    EXPECT_EQ(http(webPort, "POST", "/api/click?x=30&y=215&key=" + viewer).first, 403);
    EXPECT_EQ(http(webPort, "POST", "/api/click?x=30&y=215&key=" + control).first, 202);
    QByteArray heard;
    ASSERT_TRUE(waitUntil([&] {
        heard += device.readAllStandardOutput();
        return heard.contains("#7F1;");
    })) << heard.constData();
    // The refused clicks sent nothing: the one command is the allowed click's.
    EXPECT_EQ(heard.count("#7F"), 1);
    ASSERT_TRUE(waitUntil([&] {
        return http(webPort, "GET", "/metrics").second.contains("gaugix_commands_sent_total 1\n");
    }));
    const QRegularExpression received(QStringLiteral("gaugix_values_received_total (\\d+)\n"));
    const QRegularExpressionMatch count =
        received.match(QString::fromLatin1(http(webPort, "GET", "/metrics").second));
    ASSERT_TRUE(count.hasMatch());
    EXPECT_GT(count.captured(1).toInt(), 0);
    ::kill(static_cast<pid_t>(gaugix.processId()), SIGTERM);
    ASSERT_TRUE(gaugix.waitForFinished(10000));
    EXPECT_EQ(gaugix.exitCode(), 0);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
