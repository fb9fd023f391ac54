// The byte-stream paths side by side: a sender thread writes commands flat out into
// a serial line (a socat pty pair) or into the TCP connection a TTCPPort made to a
// server on 127.0.0.1, and a listener on channel 5 counts every command that lands.
// Both ports cut the stream with the same framer, so the TCP path should cost no
// more per byte than the serial one. Reports bytes per second and the receiving
// side's CPU time per byte.
#include "expression/dependencies.h"
#include "expression/element_input.h"
#include "ingest_support.h"
#include "ports/port_list.h"
#include "protocol/terminal.h"
#include "serial/com_port.h"
#include "tcp/tcp_port.h"

#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {
using namespace gaugix;
using namespace gaugix::bench;
using Clock = std::chrono::steady_clock;

constexpr int64_t kCommands = 500'000;
constexpr char kCommand[] = "#5F12,3;";
// Leaves out the terminating zero: 8 bytes a command, so one pass sends 4,000,000 bytes.
constexpr int64_t kCommandBytes = sizeof kCommand - 1;

// Writes kCommands commands into fd in 4 KiB pieces; returns the thread's CPU seconds.
double writeAll(int fd) {
    const double cpuStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    std::string chunk;
    // Only whole commands go into a piece: 512 of 8 bytes fill 4096 exactly.
    while (chunk.size() + kCommandBytes <= 4096)
        chunk += kCommand;
    const int64_t perChunk = static_cast<int64_t>(chunk.size()) / kCommandBytes;
    for (int64_t sent = 0; sent < kCommands;) {
        // The last piece is shorter: after 976 full ones (499,712 commands) 288 remain.
        const int64_t n = std::min(perChunk, kCommands - sent);
        const char* data = chunk.data();
        auto left = static_cast<std::size_t>(n * kCommandBytes);
        // write may take fewer bytes than offered; going on at the first unsent byte keeps the
        // commands whole.
        while (left > 0) {
            const ssize_t written = ::write(fd, data, left);
            // Gives up on an error; the commands not sent then show up in the "lost" counter.
            if (written <= 0)
                return CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        sent += n;
    }
    return CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
}

// Counts until everything landed or nothing more landed for 500 ms.
void measure(benchmark::State& state, CountingSink& sink, const std::function<double()>& send) {
    uint64_t totalLanded = 0;
    double totalReceiveCpu = 0;
    for (auto _ : state) {
        // The sink's count runs on across passes, so each pass works with the difference from
        // here.
        const uint64_t before = sink.landed.load();
        const double processCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double mainCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        // Written by the sender thread and read only after join(), so it needs no lock.
        double senderCpu = 0;
        const auto start = Clock::now();
        std::thread sender([&] { senderCpu = send(); });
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
            if (seen - before >= static_cast<uint64_t>(kCommands))
                break;
            if (Clock::now() - lastProgress > std::chrono::milliseconds(500))
                break;
        }
        sender.join();
        // Ends at the last landing seen, not at the loop's exit, so the 500 ms of waiting after a
        // loss is not counted. The 1 ms polling limits how finely it resolves.
        const double elapsed = std::chrono::duration<double>(lastLanding - start).count();
        state.SetIterationTime(elapsed > 0 ? elapsed : 1e-9);
        totalLanded += seen - before;
        // What remains of the process's CPU time without the sender and this polling thread counts
        // as receiving. With 0.50 s for the process, 0.10 s for the sender and 0.02 s here, 0.38 s
        // remain, or 95 ns per byte over 4,000,000 bytes.
        totalReceiveCpu += (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processCpu) - senderCpu -
                           (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainCpu);
    }
    // Counts landed commands, not sent ones, so losses lower the reported throughput.
    const double bytes = static_cast<double>(totalLanded * kCommandBytes);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["lost"] =
        static_cast<double>(kCommands * state.iterations()) - static_cast<double>(totalLanded);
    state.counters["rx_cpu_ns_per_byte"] = bytes > 0 ? totalReceiveCpu * 1e9 / bytes : 0;
}

// Ties the sink to the channel that kCommand addresses. The ports get a pointer to terminal, so
// both benchmarks declare the Listener before the PortList and it is destroyed after it.
struct Listener {
    Listener() {
        input.Source = "#5";
        input.Sink = &sink;
        std::vector<ElementInput*> inputs{&input};
        BuildDependencies(terminal, inputs);
    }
    TTerminal terminal;
    CountingSink sink;
    ElementInput input;
};

void TcpStream(benchmark::State& state) {
    Listener listener;
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port number is still 0 here, so the system picks a free one; getsockname reads it back
    // for SetPort below.
    if (::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(server, 1) != 0 ||
        ::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        state.SkipWithError("no listening socket");
        return;
    }
    PortList ports;
    auto* tcp = new TTCPPort(ports, PortEnvironment{&listener.terminal, nullptr});
    tcp->SetHost("127.0.0.1");
    tcp->SetPort(std::to_string(ntohs(address.sin_port)));
    // Can succeed before accept() runs on this same thread, because the kernel completes the
    // connection into the listen backlog.
    if (!ports.ConnectAll()) {
        state.SkipWithError("the TCP port did not connect");
        return;
    }
    ports.StartAll();
    const int device = ::accept(server, nullptr, nullptr);
    measure(state, listener.sink, [device] { return writeAll(device); });
    // Disconnects while the device's socket is still open, so the port does not see its peer hang
    // up first.
    ports.DisconnectAll();
    ::close(device);
    ::close(server);
}
BENCHMARK(TcpStream)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void SerialStream(benchmark::State& state) {
    QProcess socat;
    // Given twice, -d makes socat log the names of its pty devices, which are read from stderr
    // below.
    socat.start(QStringLiteral("socat"),
                {QStringLiteral("-d"), QStringLiteral("-d"), QStringLiteral("pty,raw,echo=0"),
                 QStringLiteral("pty,raw,echo=0")});
    QString log;
    static const QRegularExpression ptyLine(QStringLiteral("PTY is (\\S+)"));
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    // Output can arrive in pieces, so it is collected until socat reports that it is running, or
    // for five seconds at most.
    while (!log.contains(QStringLiteral("starting data transfer loop")) &&
           Clock::now() < deadline) {
        socat.waitForReadyRead(100);
        log += QString::fromLocal8Bit(socat.readAllStandardError());
    }
    QStringList names;
    for (auto it = ptyLine.globalMatch(log); it.hasNext();)
        names << it.next().captured(1);
    // Also covers a socat that did not start: the log then holds no names.
    if (names.size() < 2) {
        state.SkipWithError("socat made no pty pair");
        return;
    }
    Listener listener;
    PortList ports;
    auto* serial = new TComPort(ports, PortEnvironment{&listener.terminal, nullptr});
    serial->SetPortName(names[0].toStdString());
    if (!ports.ConnectAll()) {
        state.SkipWithError("the serial port did not connect");
        return;
    }
    ports.StartAll();
    // The port opened the first pty; the sender writes into the second, and socat carries the
    // bytes across. O_NOCTTY keeps the pty from becoming the process's controlling terminal.
    const int device = ::open(names[1].toLocal8Bit().constData(), O_WRONLY | O_NOCTTY);
    measure(state, listener.sink, [device] { return writeAll(device); });
    ports.DisconnectAll();
    ::close(device);
    // Comes after the port has disconnected, since ending socat takes both ptys away.
    socat.kill();
    socat.waitForFinished();
}
BENCHMARK(SerialStream)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
