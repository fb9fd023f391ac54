// MQTT ingest through a real broker: a mosquitto started on a free port of
// 127.0.0.1, a publisher client in a thread of its own sending at QoS 0 at a set
// pace, and a connected TMqttPort whose mapped topic (through a "+" wildcard) or
// command topic feeds channel 5, where a listener counts every value that lands.
// Reports the rate that landed, the loss, and the port's CPU time per message.
#include "expression/dependencies.h"
#include "expression/element_input.h"
#include "ingest_support.h"
#include "mqtt/mqtt_port.h"
#include "ports/port_list.h"
#include "protocol/terminal.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <mosquitto.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {
using namespace gaugix;
using namespace gaugix::bench;
using Clock = std::chrono::steady_clock;

// A broker of our own for the whole run.
struct Broker {
    Broker() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        probe.close();
        const std::string config = dir.filePath("mosquitto.conf").toStdString();
        std::ofstream(config) << "listener " << port
                              << " 127.0.0.1\nallow_anonymous true\npersistence false\n";
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start("mosquitto", {"-c", QString::fromStdString(config)});
        process.waitForStarted();
        for (int i = 0; i < 50; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(100))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~Broker() {
        process.terminate();
        process.waitForFinished(5000);
    }
    QTemporaryDir dir;
    QProcess process;
    quint16 port = 0;
};

// Publishes `messages` messages at `perSecond` (0: flat out) and returns the
// publisher thread's CPU seconds (its network thread's are the broker's side).
double publishBurst(mosquitto* client, const std::string& topic, const std::string& payload,
                    int64_t messages, double perSecond) {
    const double cpuStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const auto start = Clock::now();
    for (int64_t i = 0; i < messages; ++i) {
        if (perSecond > 0) {
            const auto due =
                start + std::chrono::nanoseconds(static_cast<int64_t>(i * 1e9 / perSecond));
            while (Clock::now() < due) {
            }
        }
        mosquitto_publish(client, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                          payload.data(), 0, false);
    }
    return CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
}

// Arguments: commands per message (1: a number on a mapped topic; more: that many
// commands in one payload on the command topic), messages per second offered (0:
// flat out).
void MqttIngest(benchmark::State& state) {
    const int perMessage = static_cast<int>(state.range(0));
    const double offered = static_cast<double>(state.range(1));
    const int64_t messages = offered > 0 ? static_cast<int64_t>(offered) : 200'000;

    static Broker broker;
    TTerminal terminal;
    CountingSink sink;
    ElementInput listener;
    listener.Source = "#5";
    listener.Sink = &sink;
    std::vector<ElementInput*> inputs{&listener};
    BuildDependencies(terminal, inputs);

    PortList ports;
    auto* mqtt = new TMqttPort(ports, PortEnvironment{&terminal, nullptr});
    mqtt->SetHost("127.0.0.1");
    mqtt->SetBrokerPort(std::to_string(broker.port));
    mqtt->SetMap("bench/+/wert=5");
    mqtt->SetCommandTopic("bench/befehle");
    if (!ports.ConnectAll()) {
        state.SkipWithError(("the MQTT port did not connect: " + mqtt->Failure).c_str());
        return;
    }
    ports.StartAll();

    mosquitto_lib_init();
    mosquitto* publisher = mosquitto_new(nullptr, true, nullptr);
    if (mosquitto_connect(publisher, "127.0.0.1", broker.port, 30) != MOSQ_ERR_SUCCESS ||
        mosquitto_loop_start(publisher) != MOSQ_ERR_SUCCESS) {
        state.SkipWithError("the publisher did not connect");
        return;
    }
    std::string topic = "bench/a/wert";
    std::string payload = "12,3";
    if (perMessage > 1) {
        topic = "bench/befehle";
        payload.clear();
        for (int i = 0; i < perMessage; ++i)
            payload += "#5F12,3;";
    }
    // The subscription stands once a message comes through.
    while (sink.landed.load() == 0) {
        mosquitto_publish(publisher, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                          payload.data(), 0, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    uint64_t totalSent = 0, totalLanded = 0;
    double totalReceiveCpu = 0;
    for (auto _ : state) {
        const uint64_t before = sink.landed.load();
        const double processCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double mainCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        double publisherCpu = 0;
        const auto start = Clock::now();
        std::thread sender(
            [&] { publisherCpu = publishBurst(publisher, topic, payload, messages, offered); });
        const uint64_t expected = static_cast<uint64_t>(messages * perMessage);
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
            if (seen - before >= expected)
                break;
            if (Clock::now() - lastProgress > std::chrono::milliseconds(500))
                break;
        }
        sender.join();
        const double elapsed = std::chrono::duration<double>(lastLanding - start).count();
        state.SetIterationTime(elapsed > 0 ? elapsed : 1e-9);
        totalSent += expected;
        totalLanded += seen - before;
        // The process's CPU less the publisher's thread and the main thread: the
        // port's network thread and the publisher's network thread.
        totalReceiveCpu += (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processCpu) - publisherCpu -
                           (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainCpu);
    }
    mosquitto_disconnect(publisher);
    mosquitto_loop_stop(publisher, false);
    mosquitto_destroy(publisher);
    ports.DisconnectAll();

    state.SetItemsProcessed(static_cast<int64_t>(totalLanded));
    state.counters["sent"] = static_cast<double>(totalSent);
    state.counters["lost"] = static_cast<double>(totalSent - totalLanded);
    state.counters["lost_pct"] =
        100.0 * static_cast<double>(totalSent - totalLanded) / static_cast<double>(totalSent);
    state.counters["both_clients_cpu_ns_per_cmd"] =
        totalLanded ? totalReceiveCpu * 1e9 / static_cast<double>(totalLanded) : 0;
}
BENCHMARK(MqttIngest)
    ->ArgNames({"per_message", "offered_per_s"})
    ->Args({1, 100'000})
    ->Args({1, 0})
    ->Args({20, 100'000})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
