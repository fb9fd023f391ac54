// Ingest over real sockets: a sender thread with a socket of its own sends datagrams
// on 127.0.0.1 to a connected TUDPPort at a set pace, and a listener on channel 5
// counts every command that lands. Reports the rate that landed, the loss, and the
// receiving side's CPU time per command. A second benchmark measures the idle CPU
// of one connected serial (pty) and one UDP port.
#include "expression/dependencies.h"
#include "expression/element_input.h"
#include "ingest_support.h"
#include "ports/port_list.h"
#include "protocol/terminal.h"
#include "serial/com_port.h"
#include "udp/udp_port.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {
using namespace gaugix;
using namespace gaugix::bench;
using Clock = std::chrono::steady_clock;

quint16 freeUdpPort() {
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// Sends `datagrams` datagrams of `perDatagram` commands each from 127.0.0.1:from to
// 127.0.0.1:to, paced at `commandsPerSecond` (0: as fast as it can). Returns the
// thread's CPU seconds.
double sendBurst(quint16 from, quint16 to, int perDatagram, int64_t datagrams,
                 double commandsPerSecond) {
    const double cpuStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    local.sin_port = htons(from);
    sockaddr_in peer = local;
    peer.sin_port = htons(to);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) {
        if (fd >= 0)
            ::close(fd);
        return 0;
    }
    std::string payload;
    for (int i = 0; i < perDatagram; ++i)
        payload += "#5F12,3;";
    const auto start = Clock::now();
    const double datagramsPerSecond = commandsPerSecond / perDatagram;
    for (int64_t i = 0; i < datagrams; ++i) {
        if (commandsPerSecond > 0) {
            const auto due = start + std::chrono::nanoseconds(
                                         static_cast<int64_t>(i * 1e9 / datagramsPerSecond));
            while (Clock::now() < due) {
            }
        }
        ::send(fd, payload.data(), payload.size(), 0);
    }
    ::close(fd);
    return CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
}

// Arguments: commands per datagram, commands per second to offer (0: flat out).
void UdpIngest(benchmark::State& state) {
    const int perDatagram = static_cast<int>(state.range(0));
    const double offered = static_cast<double>(state.range(1));
    // One second's worth at the offered pace; flat out, as many as 200k/s would send.
    const int64_t commands = offered > 0 ? static_cast<int64_t>(offered) : 400'000;
    const int64_t datagrams = commands / perDatagram;

    TTerminal terminal;
    CountingSink sink;
    ElementInput listener;
    listener.Source = "#5";
    listener.Sink = &sink;
    std::vector<ElementInput*> inputs{&listener};
    BuildDependencies(terminal, inputs);

    PortList ports;
    const quint16 gaugixPort = freeUdpPort();
    const quint16 devicePort = freeUdpPort();
    auto* udp = new TUDPPort(ports, PortEnvironment{&terminal, nullptr});
    udp->SetLocalIp("127.0.0.1");
    udp->SetLocalPort(std::to_string(gaugixPort));
    udp->SetClientIp("127.0.0.1");
    udp->SetClientPort(std::to_string(devicePort));
    if (!ports.ConnectAll()) {
        state.SkipWithError("the UDP port did not connect");
        return;
    }
    ports.StartAll();

    uint64_t totalSent = 0, totalLanded = 0;
    double totalReceiveCpu = 0;
    for (auto _ : state) {
        const uint64_t before = sink.landed.load();
        const double processCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double mainCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        double senderCpu = 0;
        const auto start = Clock::now();
        std::thread sender([&] {
            senderCpu = sendBurst(devicePort, gaugixPort, perDatagram, datagrams, offered);
        });
        // Done when everything landed, or when nothing more has landed for 200 ms.
        uint64_t seen = before;
        auto lastProgress = Clock::now();
        auto lastLanding = lastProgress;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const uint64_t now = sink.landed.load();
            if (now != seen) {
                seen = now;
                lastProgress = lastLanding = Clock::now();
            }
            if (seen - before >= static_cast<uint64_t>(datagrams * perDatagram))
                break;
            if (Clock::now() - lastProgress > std::chrono::milliseconds(200))
                break;
        }
        sender.join();
        const double elapsed = std::chrono::duration<double>(lastLanding - start).count();
        state.SetIterationTime(elapsed > 0 ? elapsed : 1e-9);
        totalSent += static_cast<uint64_t>(datagrams * perDatagram);
        totalLanded += seen - before;
        totalReceiveCpu += (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processCpu) - senderCpu -
                           (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainCpu);
    }
    ports.DisconnectAll();

    state.SetItemsProcessed(static_cast<int64_t>(totalLanded));
    state.counters["sent"] = static_cast<double>(totalSent);
    state.counters["lost"] = static_cast<double>(totalSent - totalLanded);
    state.counters["lost_pct"] =
        100.0 * static_cast<double>(totalSent - totalLanded) / static_cast<double>(totalSent);
    state.counters["rx_cpu_ns_per_cmd"] =
        totalLanded ? totalReceiveCpu * 1e9 / static_cast<double>(totalLanded) : 0;
}
BENCHMARK(UdpIngest)
    ->ArgNames({"per_datagram", "offered_per_s"})
    ->Args({1, 200'000})
    ->Args({1, 0})
    ->Args({20, 2'000'000})
    ->Args({20, 0})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// CPU of the whole process while one serial (pty) and one UDP port are connected and
// receiving with no traffic: event-driven reads should leave it asleep.
void IdlePorts(benchmark::State& state) {
    QProcess socat;
    socat.start(QStringLiteral("socat"),
                {QStringLiteral("-d"), QStringLiteral("-d"), QStringLiteral("pty,raw,echo=0"),
                 QStringLiteral("pty,raw,echo=0")});
    QString log;
    static const QRegularExpression ptyLine(QStringLiteral("PTY is (\\S+)"));
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!log.contains(QStringLiteral("starting data transfer loop")) &&
           Clock::now() < deadline) {
        socat.waitForReadyRead(100);
        log += QString::fromLocal8Bit(socat.readAllStandardError());
    }
    const auto match = ptyLine.match(log);
    if (!match.hasMatch()) {
        state.SkipWithError("socat made no pty pair");
        return;
    }

    TTerminal terminal;
    PortList ports;
    auto* serial = new TComPort(ports, PortEnvironment{&terminal, nullptr});
    serial->SetPortName(match.captured(1).toStdString());
    auto* udp = new TUDPPort(ports, PortEnvironment{&terminal, nullptr});
    udp->SetLocalIp("127.0.0.1");
    udp->SetLocalPort(std::to_string(freeUdpPort()));
    udp->SetClientIp("127.0.0.1");
    udp->SetClientPort(std::to_string(freeUdpPort()));
    if (!ports.ConnectAll()) {
        state.SkipWithError("the ports did not connect");
        return;
    }
    ports.StartAll();

    double busy = 0, wall = 0;
    for (auto _ : state) {
        const double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        busy += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
        wall += seconds;
    }
    ports.RemoveAll();
    socat.kill();
    socat.waitForFinished(5000);
    state.counters["cpu_pct_of_core"] = 100.0 * busy / wall;
}
BENCHMARK(IdlePorts)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

// The ports' threads run Qt event loops, which want an application object.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
