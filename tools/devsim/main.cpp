// gaugix-devsim: a command-line stand-in for a device. It sends commands to Gaugix
// over UDP, a serial line or TCP and prints every command Gaugix sends back.
#include "command_source.h"
#include "device_link.h"
#include "protocol/channel.h"
#include "recording.h"
#include "replay_player.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Ends the program with status 2. Because it never returns, resolve can end in it without a return
// value. std::exit does not destroy the objects local to main, so no destructor of theirs runs on
// this way out.
[[noreturn]] void fail(const QString& text) {
    std::fprintf(stderr, "gaugix-devsim: %s\n", qPrintable(text));
    std::exit(2);
}

// A literal address is taken as it is, without a lookup. For a name the lookup blocks until it is
// answered, and the first IPv4 address wins, since the UDP socket is bound to IPv4 only.
QHostAddress resolve(const QString& host) {
    QHostAddress address;
    if (address.setAddress(host))
        return address;
    for (const QHostAddress& candidate : QHostInfo::fromName(host).addresses()) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol)
            return candidate;
    }
    fail(QStringLiteral("cannot resolve host %1").arg(host));
}

// Bounds of the number options. Beyond them the simulator would never stop (a
// duration past what a timer holds) or never send (a rate or speed of nan).
constexpr double kMinRate = 0.001;
constexpr double kMaxRate = 1e6;
constexpr double kMinSpeed = 0.001;
constexpr double kMaxSpeed = 1e6;
// The division is between integers: 2147483647 / 1000 gives 2147483 whole seconds, which are
// 2147483000 ms and still fit the int that the timer takes.
constexpr double kMaxDurationSeconds = std::numeric_limits<int>::max() / 1000;
constexpr int kMaxBatch = 10000;
// The largest payload of one UDP datagram over IPv4.
constexpr qsizetype kMaxDatagram = 65507;

// The option's value as a number from min to max; anything else ends the program.
double numberIn(const QCommandLineParser& parser, const QCommandLineOption& option, double min,
                double max) {
    const QString text = parser.value(option);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < min || value > max)
        fail(QStringLiteral("--%1 wants a number from %2 to %3, not %4")
                 .arg(option.names().front(), QString::number(min, 'g', 10),
                      QString::number(max, 'g', 10), text));
    return value;
}

// Port 0 passes, which --tcp-server needs for "any free port". Empty text, a minus sign or a
// number above 65535 ends the program; without the range check the cast would wrap 65536 to 0.
quint16 toPort(const QString& text) {
    bool ok = false;
    const uint port = text.toUInt(&ok);
    if (!ok || port > 65535)
        fail(QStringLiteral("not a port number: %1").arg(text));
    return static_cast<quint16>(port);
}

} // namespace

int main(int argc, char* argv[]) {
    // Has to exist before the sockets and timers below, which need the application's event
    // handling.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gaugix-devsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays a device for Gaugix: sends commands over UDP, a serial line or as a TCP\n"
        "server and prints every command it receives, one per line.\n\n"
        "Examples:\n"
        "  gaugix-devsim --udp 15005:127.0.0.1:15006 --sine 5:100:2 --rate 50\n"
        "  gaugix-devsim --serial /dev/pts/4 --send \"#5F12,3;\" --count 1\n"
        "  gaugix-devsim --tcp-server 5000 --sine 5:100:2 --rate 50\n"
        "  gaugix-devsim --udp 15006:127.0.0.1:15005 --replay werte.csv --speed 10\n"
        "  gaugix-devsim --udp 15006:127.0.0.1:15005 --replay tabelle.csv --channels 5,6,7\n"
        "  gaugix-devsim --mqtt localhost:1883 --topic geraet/befehle --sine 5\n\n"
        "Commands go out at --rate per second, taking the --send texts and the sine\n"
        "channels in turn. With --send alone each text is sent once; the program then\n"
        "keeps listening. It stops by itself after --count commands or --duration seconds.");
    parser.addHelpOption();
    const QCommandLineOption udp(QStringLiteral("udp"),
                                 "Bind UDP port LOCALPORT and talk to PEERHOST:PEERPORT.",
                                 QStringLiteral("LOCALPORT:PEERHOST:PEERPORT"));
    const QCommandLineOption serial(QStringLiteral("serial"),
                                    "Use the serial line or pseudo-terminal DEVICE.",
                                    QStringLiteral("DEVICE"));
    const QCommandLineOption tcpServer(
        QStringLiteral("tcp-server"),
        "Listen on TCP port PORT (0: any free one, told on stderr) and talk to the "
        "Gaugix that connects.",
        QStringLiteral("PORT"));
    // value() returns the default when an option is not given, while isSet() stays false. So
    // --baud, --rate, --batch, --channels and --speed can be read without asking first; --count
    // and --duration have no default and are read only after isSet().
    const QCommandLineOption baud(QStringLiteral("baud"), "Baud rate of --serial (115200).",
                                  QStringLiteral("N"), QStringLiteral("115200"));
    const QCommandLineOption send(QStringLiteral("send"),
                                  "Send this command text, e.g. \"#5F12,3;\" (repeatable).",
                                  QStringLiteral("TEXT"));
    const QCommandLineOption sine(
        QStringLiteral("sine"),
        "Send a sine wave on channel CH, amplitude AMPL (100), period PERIOD_S seconds (5) "
        "(repeatable).",
        QStringLiteral("CH[:AMPL[:PERIOD_S]]"));
    const QCommandLineOption rate(QStringLiteral("rate"),
                                  "Commands per second, 0.001 to 1000000 (10).",
                                  QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption count(QStringLiteral("count"), "Stop after sending N commands.",
                                   QStringLiteral("N"));
    const QCommandLineOption duration(
        QStringLiteral("duration"), "Stop after S seconds, at most 2147483.", QStringLiteral("S"));
    const QCommandLineOption batch(QStringLiteral("batch"),
                                   "Commands per datagram or serial write, 1 to 10000 (1).",
                                   QStringLiteral("K"), QStringLiteral("1"));
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        "Play FILE, written by Gaugix's file recorder or table recorder, back with its "
        "recorded timing (or at --rate lines per second when it has no time stamps), then "
        "stop. A table's columns go to the --channels in order.",
        QStringLiteral("FILE"));
    const QCommandLineOption channels(QStringLiteral("channels"),
                                      "Channels of the --replay file's value columns, in "
                                      "order (5 by default for one column).",
                                      QStringLiteral("CH,CH,..."), QStringLiteral("5"));
    const QCommandLineOption speed(QStringLiteral("speed"),
                                   "Replay N times faster, 0.001 to 1000000 (1).",
                                   QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption mqtt(QStringLiteral("mqtt"),
                                  "Publish to the MQTT broker at HOST:PORT on --topic.",
                                  QStringLiteral("HOST:PORT"));
    const QCommandLineOption topic(QStringLiteral("topic"),
                                   "The MQTT topic the commands are published on (Gaugix's "
                                   "command topic).",
                                   QStringLiteral("T"));
    const QCommandLineOption listen(QStringLiteral("listen"),
                                    "Print the commands published on this MQTT topic "
                                    "(Gaugix's send topic).",
                                    QStringLiteral("T"));
    parser.addOptions({udp, serial, tcpServer, baud, send, sine, rate, count, duration, batch,
                       replay, channels, speed, mqtt, topic, listen});
    // Ends the program by itself on --help, an unknown option or a missing option value, so the
    // code below sees only options that could be parsed.
    parser.process(app);

    // Each isSet() counts as 0 or 1, so the sum is the number of transports asked for; both none
    // and two are refused.
    if (int(parser.isSet(udp)) + int(parser.isSet(serial)) + int(parser.isSet(tcpServer)) +
            int(parser.isSet(mqtt)) !=
        1)
        fail(QStringLiteral(
            "give exactly one of --udp, --serial, --tcp-server and --mqtt (see --help)"));
    // True when just one of the two is given.
    if (parser.isSet(mqtt) != parser.isSet(topic))
        fail(QStringLiteral("--mqtt and --topic go together"));

    // Declared after app, so on a normal return from main it is destroyed first, while the
    // application object still exists.
    DeviceLink link;
    if (parser.isSet(udp)) {
        // An IPv6 literal brings colons of its own, never splits into three parts and is refused
        // here.
        const QStringList parts = parser.value(udp).split(':');
        if (parts.size() != 3)
            fail(QStringLiteral("--udp wants LOCALPORT:PEERHOST:PEERPORT"));
        if (!link.OpenUdp(toPort(parts[0]), resolve(parts[1]), toPort(parts[2])))
            fail(QStringLiteral("cannot bind UDP port %1: %2").arg(parts[0], link.ErrorText()));
    } else if (parser.isSet(tcpServer)) {
        if (!link.OpenTcpServer(toPort(parser.value(tcpServer))))
            fail(QStringLiteral("cannot listen on TCP port %1: %2")
                     .arg(parser.value(tcpServer), link.ErrorText()));
        // The port is asked from the server, because with 0 the system has picked it. It goes to
        // stderr so that stdout carries nothing but received commands.
        std::fprintf(stderr, "gaugix-devsim: listening on TCP port %u\n",
                     static_cast<unsigned>(link.TcpServerPort()));
        std::fflush(stderr);
    } else if (parser.isSet(mqtt)) {
        const QString address = parser.value(mqtt);
        // Splits at the last colon: in localhost:1883 it stands at 9, so the host is the first
        // nine characters and the port text starts at 10. The check below refuses both a missing
        // colon (-1) and an empty host (0).
        const qsizetype colon = address.lastIndexOf(':');
        if (colon <= 0)
            fail(QStringLiteral("--mqtt wants HOST:PORT"));
        const QString host = address.left(colon);
        // Without --listen its value is an empty string, with which MqttDevice::Open subscribes to
        // nothing.
        if (!link.OpenMqtt(host, toPort(address.mid(colon + 1)), parser.value(topic),
                           parser.value(listen)))
            fail(QStringLiteral("cannot connect to the broker %1: %2")
                     .arg(address, link.ErrorText()));
    } else {
        bool ok = false;
        const qint32 baudRate = parser.value(baud).toInt(&ok);
        if (!ok || baudRate <= 0)
            fail(QStringLiteral("not a baud rate: %1").arg(parser.value(baud)));
        if (!link.OpenSerial(parser.value(serial), baudRate))
            fail(QStringLiteral("cannot open %1: %2").arg(parser.value(serial), link.ErrorText()));
    }

    if (parser.isSet(replay)) {
        if (parser.isSet(send) || parser.isSet(sine) || parser.isSet(count))
            fail(QStringLiteral("--replay plays the file alone; leave out --send, --sine and "
                                "--count"));
        std::vector<int> replayChannels;
        // An empty entry, as in "5,,7", fails in toInt and ends the program. The order is kept,
        // since the file's value columns are matched to the channels by position.
        for (const QString& text : parser.value(channels).split(',')) {
            bool ok = false;
            const int channel = text.trimmed().toInt(&ok);
            if (!ok || channel < 0 || channel > 999)
                fail(QStringLiteral("--channels wants channels 0 to 999, not %1").arg(text));
            replayChannels.push_back(channel);
        }
        const double factor = numberIn(parser, speed, kMinSpeed, kMaxSpeed);
        const double linesPerSecond = numberIn(parser, rate, kMinRate, kMaxRate);
        QFile file(parser.value(replay));
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read %1").arg(parser.value(replay)));
        Recording recording;
        QString error;
        // "#", the channel, "F", the value and ";" make one command.
        qsizetype channelDigits = 1;
        for (int channel : replayChannels)
            channelDigits = std::max(channelDigits, QByteArray::number(channel).size());
        // The widest channel number sets one limit that suits every column. For channels 5 and 12
        // it has two digits, so a value may take kMaxCommandLength - 5 characters.
        const qsizetype maxValueLength =
            static_cast<qsizetype>(gaugix::kMaxCommandLength) - 3 - channelDigits;
        // The number of channels tells Parse how many columns at the end of a line are values;
        // what stands before them is taken as running number and time.
        if (!recording.Parse(QString::fromUtf8(file.readAll()),
                             static_cast<int>(replayChannels.size()), maxValueLength, error))
            fail(QStringLiteral("%1: %2").arg(parser.value(replay), error));
        auto* player = new ReplayPlayer(link, recording, replayChannels, factor, linesPerSecond);
        // Flush comes before quit, because bytes already passed to Write can still wait in a
        // transport's buffer and would be lost when the program ends.
        QObject::connect(player, &ReplayPlayer::Finished, &app, [&link] {
            link.Flush();
            QCoreApplication::quit();
        });
        player->Start();
        // A replay runs its own event loop and returns here, so the sending code further down is
        // not used for it.
        const int result = app.exec();
        delete player;
        return result;
    }

    std::vector<SineWave> sines;
    for (const QString& text : parser.values(sine)) {
        SineWave wave;
        if (!CommandSource::ParseSine(text, wave))
            fail(QStringLiteral("--sine wants CH[:AMPL[:PERIOD_S]] with a channel from 0 to "
                                "999, an amplitude up to %1 and a period from %2 to %3 "
                                "seconds, not %4")
                     .arg(QString::number(CommandSource::kMaxAmplitude, 'g', 10),
                          QString::number(CommandSource::kMinPeriod, 'g', 10),
                          QString::number(CommandSource::kMaxPeriod, 'g', 10), text));
        sines.push_back(wave);
    }
    CommandSource source(parser.values(send), std::move(sines));

    bool ok = true;
    // Read before any timer starts, so a bad number ends the program before a command has gone
    // out.
    const double commandsPerSecond = numberIn(parser, rate, kMinRate, kMaxRate);
    const int perWrite = parser.value(batch).toInt(&ok);
    if (!ok || perWrite < 1 || perWrite > kMaxBatch)
        fail(QStringLiteral("--batch wants a whole number from 1 to %1").arg(kMaxBatch));
    // A datagram the system refuses would be lost without a word.
    if (parser.isSet(udp) && perWrite * source.LongestCommand() > kMaxDatagram)
        fail(QStringLiteral("--send and --batch make datagrams longer than %1 bytes")
                 .arg(kMaxDatagram));

    // How many commands to send; -1 for no end. The program itself ends only with
    // --count or --duration.
    qint64 toSend = source.Empty() ? 0 : -1;
    // Kept apart from toSend, because a limited number alone does not end the program: --send
    // texts without --count are limited too, yet the program goes on listening after them.
    const bool stopAfterSending = parser.isSet(count);
    if (stopAfterSending) {
        toSend = parser.value(count).toLongLong(&ok);
        if (!ok || toSend < 0)
            fail(QStringLiteral("--count wants a whole number"));
        // With nothing to take commands from, only a count of 0 can be met.
        if (source.Empty() && toSend > 0)
            fail(QStringLiteral("--count needs --send or --sine"));
    } else if (!source.Empty() && source.OnlyFixed()) {
        // Two --send texts give 2, so each goes out once. One --sine among them leaves toSend at
        // -1, and the turns go on without end.
        toSend = source.FixedCount();
    }
    if (parser.isSet(duration)) {
        const double seconds = numberIn(parser, duration, 0, kMaxDurationSeconds);
        // Rounded to whole milliseconds: 1.5 seconds become 1500. This timer runs beside the
        // sending one, so with both --count and --duration given, whichever is reached first ends
        // the program.
        QTimer::singleShot(static_cast<int>(std::lround(seconds * 1000)), &app, [&link] {
            link.Flush();
            QCoreApplication::quit();
        });
    }

    // The elapsed time, not a number of ticks, decides how many commands are due, so late or
    // dropped ticks are made up for and the rate holds over time.
    QElapsedTimer clock;
    clock.start();
    qint64 sent = 0;
    QByteArray out;
    QTimer tick;
    // Qt's default coarse timers may be off by 5 percent; a precise one keeps the bursts even.
    tick.setTimerType(Qt::PreciseTimer);
    // Captures main's locals by reference. That holds because it is called only from the event
    // loop, and app.exec() returns before they go out of scope.
    auto sendDue = [&] {
        // Taken once per call, so the commands sent in one call share a sine time. At --rate 50
        // and 0.1 seconds, due is 5 + 1 = 6; if 4 have been sent, 2 more go out now.
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        // The first command goes out at once, then one every 1/rate seconds.
        qint64 due = static_cast<qint64>(seconds * commandsPerSecond) + 1;
        // A negative toSend means no end and must not be used as a cap, or nothing would ever be
        // due.
        if (toSend >= 0)
            due = std::min(due, toSend);
        while (sent < due) {
            out.clear();
            // The last write takes what is left: with 23 commands due and --batch 10 the writes
            // hold 10, 10 and 3. A batch is never held back to fill up.
            const qint64 n = std::min<qint64>(perWrite, due - sent);
            for (qint64 i = 0; i < n; ++i)
                source.AppendNext(out, seconds);
            link.Write(out);
            sent += n;
        }
        // The first test is needed because sent is always above -1, which would stop an endless
        // run after its first call.
        if (toSend >= 0 && sent >= toSend) {
            // Only the sending timer stops. Without --count the event loop goes on, so commands
            // that arrive later are still printed.
            tick.stop();
            if (stopAfterSending) {
                link.Flush();
                QCoreApplication::quit();
            }
        }
    };
    QObject::connect(&tick, &QTimer::timeout, &app, sendDue);
    // Both -1 and a positive number start the sending. With 0 there is nothing to send, and
    // without --count the program only listens.
    if (toSend != 0) {
        // Above 100 commands per second several fall due in one 10 ms tick, and the loop in
        // sendDue sends them together.
        tick.start(10);
        // The first tick would come only after 10 ms; this call goes out as soon as the event loop
        // runs. Calling sendDue directly would not do: with --count 1 it quits at once, and quit()
        // has no effect before exec().
        QTimer::singleShot(0, &app, sendDue);
    } else if (stopAfterSending) {
        // --count 0 ends at once, but quit() has to be called from inside the running event loop
        // to count.
        QTimer::singleShot(0, &app, [] { QCoreApplication::quit(); });
    }
    return app.exec();
}
