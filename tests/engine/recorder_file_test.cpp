// The file recorder's file: layout, reconnects, resets, the 100-sample limit per
// tick, and the double buffer under a concurrent writer.
#include "recorder/recorder_file.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace gaugix {
namespace {

int64_t g_nowMs = 0;
int64_t testClock() {
    return g_nowMs;
}

std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class RecorderFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_nowMs = 1'000'000;
        dir = std::filesystem::temp_directory_path() /
              ("gaugix-recorder-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "werte.csv").string();
    }
    void TearDown() override {
        SetDecimalSeparator(',');
        std::filesystem::remove_all(dir);
    }
    // One connection: open, the values at their times, close.
    void record(const std::vector<std::pair<int64_t, double>>& samples) {
        ASSERT_TRUE(recorder.Open(path, "14.12.2026 17:35:02"));
        const int64_t start = g_nowMs;
        for (const auto& [afterMs, value] : samples) {
            g_nowMs = start + afterMs;
            recorder.Store(value);
        }
        recorder.Close();
    }

    std::filesystem::path dir;
    std::string path;
    RecorderFile recorder{&testClock};
};

TEST_F(RecorderFileTest, WritesTheLayoutOfACsvRecording) {
    for (char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        SetDecimalSeparator(separator);
        recorder.Restart();
        recorder.Format = {true, true, true};
        record({{410, 12.3}, {810, 13.0}});
        const std::string s(1, separator);
        EXPECT_EQ(readLines(path),
                  (std::vector<std::string>{"sep=;", "--- 14.12.2026 17:35:02 ---",
                                            "1;0" + s + "41;12" + s + "3;", "2;0" + s + "81;13;"}));
    }
}

TEST_F(RecorderFileTest, LineLayoutFollowsTheOptions) {
    SetDecimalSeparator(',');
    struct Case {
        RecorderFormat format;
        const char* line;
    } cases[] = {
        {{false, false, false}, "-2,5"},      {{false, true, false}, "7 -2,5"},
        {{false, true, true}, "7 1,24 -2,5"}, {{false, false, true}, "1,24 -2,5"},
        {{true, false, false}, "-2,5;"},      {{true, true, true}, "7;1,24;-2,5;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecorderFile::FormatLine(c.format, 7, 1235, -2.5), c.line);
    // Two decimals, rounded, for short and long recordings alike.
    EXPECT_EQ(RecorderFile::FormatLine({false, false, true}, 1, 4, 0), "0,00 0");
    EXPECT_EQ(RecorderFile::FormatLine({false, false, true}, 1, 5, 0), "0,01 0");
    EXPECT_EQ(RecorderFile::FormatLine({false, false, true}, 1, 3'600'000, 0), "3600,00 0");
}

TEST_F(RecorderFileTest, AReconnectAppendsWithNumbersAndTimesGoingOn) {
    recorder.Format = {false, true, true};
    record({{100, 1}, {200, 2}, {300, 3}});
    g_nowMs += 60'000; // disconnected for a minute: that time does not count
    record({{100, 4}, {200, 5}});
    EXPECT_EQ(
        readLines(path),
        (std::vector<std::string>{"--- 14.12.2026 17:35:02 ---", "1 0,10 1", "2 0,20 2", "3 0,30 3",
                                  "--- 14.12.2026 17:35:02 ---", "4 0,40 4", "5 0,50 5"}));
}

TEST_F(RecorderFileTest, ARestartOverwritesAndNumbersFromOne) {
    recorder.Format = {false, true, false};
    record({{100, 1}, {200, 2}, {300, 3}});
    recorder.Restart();
    record({{100, 4}, {200, 5}});
    EXPECT_EQ(readLines(path),
              (std::vector<std::string>{"--- 14.12.2026 17:35:02 ---", "1 4", "2 5"}));
}

TEST_F(RecorderFileTest, AtMostOneHundredSamplesPerTick) {
    recorder.Format = {false, true, false};
    ASSERT_TRUE(recorder.Open(path, "x"));
    for (int i = 1; i <= 150; ++i)
        recorder.Store(i);
    recorder.WriteOut();
    recorder.Store(151);
    recorder.Close();
    const auto lines = readLines(path);
    ASSERT_EQ(lines.size(), 1u + 100u + 1u);
    EXPECT_EQ(lines[100], "100 100");
    EXPECT_EQ(lines[101], "101 151"); // the extra 50 are lost without a mark
}

TEST_F(RecorderFileTest, NothingIsWrittenWhileNoFileIsOpen) {
    recorder.Format = {false, false, false};
    recorder.Store(99); // the manual receive entry while disconnected
    recorder.WriteOut();
    EXPECT_FALSE(std::filesystem::exists(path));
    record({{10, 1}});
    recorder.Store(98);
    recorder.WriteOut();
    EXPECT_EQ(readLines(path), (std::vector<std::string>{"--- 14.12.2026 17:35:02 ---", "1"}));
}

TEST_F(RecorderFileTest, AFileThatCannotBeOpenedTakesNothing) {
    const std::string missing = (dir / "no-such-folder" / "x.dat").string();
    EXPECT_FALSE(recorder.Open(missing, "x"));
    EXPECT_FALSE(recorder.IsOpen());
    recorder.Store(1);
    recorder.WriteOut();
    recorder.Close();
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(RecorderPathTest, BareNamesLiveInTheProjectDirectory) {
    EXPECT_EQ(RecorderFile::ResolvePath("werte.csv", "/home/a/proj/"), "/home/a/proj/werte.csv");
    EXPECT_EQ(RecorderFile::ResolvePath("/tmp/x.txt", "/home/a/proj/"), "/tmp/x.txt");
    EXPECT_EQ(RecorderFile::ResolvePath("C:\\daten\\x.txt", "/home/a/proj/"), "C:\\daten\\x.txt");
    EXPECT_EQ(RecorderFile::ResolvePath("", "/home/a/proj/"), "/home/a/proj/record.dat");
}

// One thread stores without pause while another drains: every sample arrives once,
// in order, as long as no tick sees more than a buffer holds.
TEST(SampleDoubleBufferTest, ConcurrentStoresArriveOnceAndInOrder) {
    SampleDoubleBuffer buffer;
    constexpr int kTotal = 20'000;
    std::atomic<int> drained{0};
    std::vector<double> seen;
    seen.reserve(kTotal);
    std::thread writer([&] {
        for (int i = 0; i < kTotal; ++i) {
            // Stay below a buffer's capacity ahead of the reader.
            while (i - drained.load() >= SampleDoubleBuffer::kCapacity)
                std::this_thread::yield();
            buffer.Store(i, i);
        }
    });
    while (static_cast<int>(seen.size()) < kTotal) {
        buffer.Drain([&](const RecorderSample& s) { seen.push_back(s.Value); });
        drained = static_cast<int>(seen.size());
    }
    writer.join();
    for (int i = 0; i < kTotal; ++i)
        ASSERT_EQ(seen[i], i) << "at " << i;
}

} // namespace
} // namespace gaugix
