// Two file recorders fed by a real receive thread through the decoder, as fast as
// it decodes, while the GUI side writes out on its display tick: a million values,
// ten seconds of a device sending 100,000 a second, and every one of them is in
// both files, in order.
#include "expression/dependencies.h"
#include "expression/element_input.h"
#include "protocol/terminal.h"
#include "recorder/recorder_file.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace gaugix {
namespace {

struct RecorderSink : ValueSink {
    void SetValue(double value) override { file.Store(value); }
    void SetText(std::string_view) override {}
    RecorderFile file;
};

// Reads "n value" lines after the connect line; the first mismatch, or "" when the
// file holds exactly `count` lines with value == sign * n.
std::string firstMismatch(const std::filesystem::path& path, int count, int sign) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line) || line != "--- x ---")
        return "connect line: " + line;
    for (int n = 1; n <= count; ++n) {
        if (!std::getline(in, line))
            return "ends after " + std::to_string(n - 1) + " values";
        if (line != std::to_string(n) + " " + std::to_string(sign * n))
            return "line " + std::to_string(n) + ": " + line;
    }
    if (std::getline(in, line))
        return "more lines: " + line;
    return {};
}

TEST(RecorderReceivePathTest, TwoRecordersKeepAMillionValuesFromAReceiveThread) {
    SetDecimalSeparator(',');
    const auto dir = std::filesystem::temp_directory_path() /
                     ("gaugix-recorder-path-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    TTerminal terminal;
    RecorderSink sinks[2];
    ElementInput inputs[2];
    const char* sources[2] = {"#5", "-#5"};
    for (int i = 0; i < 2; ++i) {
        inputs[i].Source = sources[i];
        inputs[i].Sink = &sinks[i];
        sinks[i].file.Format = {false, true, false};
        ASSERT_TRUE(sinks[i].file.Open((dir / ("r" + std::to_string(i) + ".dat")).string(), "x"));
    }
    ElementInput* pointers[2] = {&inputs[0], &inputs[1]};
    BuildDependencies(terminal, pointers);

    // Under ThreadSanitizer a tenth: every store and hand-over is still checked, in
    // a tenth of a minute.
#ifdef __SANITIZE_THREAD__
    constexpr int kValues = 100'000;
#else
    constexpr int kValues = 1'000'000;
#endif
    std::atomic<bool> done{false};
    std::thread receiver([&] {
        char command[32];
        for (int n = 1; n <= kValues; ++n) {
            const int length = std::snprintf(command, sizeof command, "#5F%d;", n);
            std::lock_guard lock(terminal.DecodeLock);
            terminal.Decode(std::string_view(command, static_cast<std::size_t>(length)));
        }
        done = true;
    });
    // The display tick, until the receiver is through.
    while (!done.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        for (RecorderSink& sink : sinks)
            sink.file.WriteOut();
    }
    receiver.join();
    for (RecorderSink& sink : sinks)
        sink.file.Close();

    EXPECT_EQ(firstMismatch(dir / "r0.dat", kValues, 1), "");
    EXPECT_EQ(firstMismatch(dir / "r1.dat", kValues, -1), "");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace gaugix
