// The file recorder's file: layout, reconnects, resets, bursts kept whole and the
// mark of values beyond the memory bound, files that are no plain files, a disk that
// fills and empties while recording, keeping an earlier recording, and the growing
// hand-over under a concurrent writer.
#include "recorder/recorder_file.h"
#include "text/file_error_text.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace gaugix {
namespace {

int64_t g_nowMs = 0;
// A value the device sends the moment the connect reads the clock.
RecorderFile* g_arrivesAtConnect = nullptr;
int64_t testClock() {
    if (RecorderFile* recorder = std::exchange(g_arrivesAtConnect, nullptr))
        recorder->Store(42);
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

// A value is written as the shortest text that reads back as the same double, not
// rounded to what a display would show.
TEST_F(RecorderFileTest, ValuesAreWrittenExactly) {
    SetDecimalSeparator(',');
    struct Case {
        double value;
        const char* line;
    } cases[] = {
        {0.1 + 0.2, "0,30000000000000004"},
        {123456.78901234567, "123456,78901234567"},
        {12.3, "12,3"},
        {-1e-7, "-1E-7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecorderFile::FormatLine({false, false, false}, 1, 0, c.value), c.line);
}

// A board that streams from the first moment: what arrives while the file is being
// opened counts from the connect like everything after it.
TEST_F(RecorderFileTest, AValueArrivingDuringTheConnectCountsFromTheConnect) {
    recorder.Format = {false, true, true};
    recorder.Store(1); // before the connect: not part of the recording
    g_nowMs += 5000;
    g_arrivesAtConnect = &recorder;
    ASSERT_TRUE(recorder.Open(path, "x"));
    EXPECT_EQ(g_arrivesAtConnect, nullptr) << "the connect reads the clock";
    g_nowMs += 470;
    recorder.Store(2);
    recorder.Close();
    g_nowMs += 60'000;
    g_arrivesAtConnect = &recorder;
    ASSERT_TRUE(recorder.Open(path, "y"));
    g_nowMs += 30;
    recorder.Close();
    EXPECT_EQ(readLines(path), (std::vector<std::string>{"--- x ---", "1 0,00 42", "2 0,47 2",
                                                         "--- y ---", "3 0,47 42"}));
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

// A burst far beyond what one tick used to take is written whole, in order.
TEST_F(RecorderFileTest, EveryValueOfABurstIsWritten) {
    recorder.Format = {false, true, false};
    ASSERT_TRUE(recorder.Open(path, "x"));
    constexpr int kBurst = 5 * SampleChunkQueue::kChunkSamples;
    for (int i = 1; i <= kBurst; ++i)
        recorder.Store(i);
    recorder.WriteOut();
    recorder.Store(kBurst + 1);
    recorder.Close();
    const auto lines = readLines(path);
    ASSERT_EQ(lines.size(), 1u + kBurst + 1u);
    for (int i = 1; i <= kBurst + 1; ++i)
        ASSERT_EQ(lines[i], std::to_string(i) + " " + std::to_string(i));
}

// A recorder whose waiting values would pass its memory bound drops the rest, and
// the file says how many are missing where, with the numbers skipping them.
TEST_F(RecorderFileTest, ValuesBeyondTheBoundAreMarkedWithTheirCount) {
    constexpr int kChunk = SampleChunkQueue::kChunkSamples;
    RecorderFile small(&testClock, 2 * kChunk * sizeof(RecorderSample));
    small.Format = {false, true, false};
    ASSERT_TRUE(small.Open(path, "x"));
    for (int i = 1; i <= 2 * kChunk + 500; ++i) // the disk stalls for a while
        small.Store(i);
    small.WriteOut();
    for (int i = 1; i <= 3; ++i) // and keeps up again
        small.Store(-i);
    small.WriteOut();
    small.Store(7); // nothing lost: nothing marked
    small.Close();

    std::vector<std::string> expected{"--- x ---"};
    for (int i = 1; i <= 2 * kChunk; ++i)
        expected.push_back(std::to_string(i) + " " + std::to_string(i));
    expected.push_back("--- 500 Werte verloren ---");
    for (int i = 1; i <= 3; ++i)
        expected.push_back(std::to_string(2 * kChunk + 500 + i) + " -" + std::to_string(i));
    expected.push_back(std::to_string(2 * kChunk + 504) + " 7");
    EXPECT_EQ(readLines(path), expected);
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

TEST_F(RecorderFileTest, OnlyPlainFilesAreOpened) {
    const std::string fifo = (dir / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // With a reader the pipe would take the lines; without one, opening it for
    // writing would wait for a reader forever.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const std::string& name : {fifo, std::string("/dev/full"), dir.string()}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(recorder.Open(name, "x"));
        EXPECT_FALSE(recorder.IsOpen());
        EXPECT_EQ(recorder.Fault(), RecorderFault::Open);
        EXPECT_EQ(recorder.FaultError(), kNotAPlainFile);
    }
    char byte = 0;
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing went into the pipe";
    ::close(reader);
    EXPECT_FALSE(recorder.Open(fifo, "x"));

    EXPECT_FALSE(recorder.Open((dir / "fehlt" / "x.dat").string(), "x"));
    EXPECT_EQ(recorder.FaultError(), ENOENT);
    ASSERT_TRUE(recorder.Open(path, "x")) << "a file that does not exist yet is made";
    EXPECT_EQ(recorder.Fault(), RecorderFault::None);
}

// A small disk of our own: a tmpfs in a mount namespace of this process alone.
class RecorderFullDiskTest : public RecorderFileTest {
protected:
    void SetUp() override {
        RecorderFileTest::SetUp();
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        mounted = ownNamespace && ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted)
            GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
        path = (dir / "werte.txt").string();
    }
    void TearDown() override {
        if (mounted)
            ::umount2(dir.c_str(), MNT_DETACH);
        RecorderFileTest::TearDown();
    }
    void fillDisk() {
        std::ofstream filler(dir / "filler", std::ios::binary);
        const std::string block(512, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }
    bool mounted = false;
};

// The disk fills while recording and room comes back: the failure is reported,
// samples that found no room are missing, and every line in the file is whole, with
// a "---" line where the missing ones would be.
TEST_F(RecorderFullDiskTest, AFullDiskIsReportedAndLeavesOnlyWholeLines) {
    recorder.Format = {false, true, true};
    ASSERT_TRUE(recorder.Open(path, "x"));
    fillDisk();
    int value = 0;
    // The file's last page still has room: ticks succeed until it is full.
    for (int tick = 0; tick < 200 && recorder.Fault() == RecorderFault::None; ++tick) {
        for (int i = 0; i < 100; ++i)
            recorder.Store(-1230.125 + ++value);
        g_nowMs += 400;
        recorder.WriteOut();
    }
    ASSERT_EQ(recorder.Fault(), RecorderFault::Write);
    EXPECT_EQ(recorder.FaultError(), ENOSPC);
    EXPECT_EQ(FileErrorText(recorder.FaultError()), "Kein Speicherplatz mehr auf dem Datenträger");
    recorder.Store(1); // still full
    recorder.WriteOut();
    std::filesystem::remove(dir / "filler");
    recorder.Store(2);
    recorder.Store(3);
    recorder.Close();
    EXPECT_EQ(recorder.Fault(), RecorderFault::Write) << "until the next connect";

    const auto lines = readLines(path);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "--- x ---");
    const std::size_t gap = lines.size() - 3;
    EXPECT_EQ(lines[gap], "---");
    int previous = 0;
    for (std::size_t i = 1; i < gap; ++i) {
        int number = 0;
        char seconds[16];
        double sample = 0;
        ASSERT_EQ(std::sscanf(lines[i].c_str(), "%d %15s %lf", &number, seconds, &sample), 3)
            << lines[i];
        ASSERT_EQ(number, previous + 1) << lines[i];
        ASSERT_EQ(lines[i], RecorderFile::FormatLine(recorder.Format, number,
                                                     (number - 1) / 100 * 400, -1230.125 + number))
            << "line " << i;
        previous = number;
    }
    EXPECT_GT(previous, 0);
    EXPECT_EQ(lines[gap + 1].substr(lines[gap + 1].size() - 2), " 2");
    EXPECT_EQ(lines[gap + 2].substr(lines[gap + 2].size() - 2), " 3");

    // The next connect starts without a fault and appends after a whole line.
    ASSERT_TRUE(recorder.Open(path, "y"));
    EXPECT_EQ(recorder.Fault(), RecorderFault::None);
    recorder.Close();
    EXPECT_EQ(readLines(path).back(), "--- y ---");
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An unattended run starting again after a crash: an earlier recording is renamed
// after the time it last changed, never overwritten, and the run starts a new file.
TEST_F(RecorderFileTest, AnEarlierRecordingIsKeptUnderItsTime) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    std::filesystem::create_directories(dir / "logs.d");
    struct Case {
        std::string name;
        std::vector<std::string> kept; // after each of two runs
    } cases[] = {
        {"werte.csv", {"werte-20261218-074512.csv", "werte-20261218-074512-2.csv"}},
        {"logs.d/werte", {"logs.d/werte-20261218-074512", "logs.d/werte-20261218-074512-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir / c.name;
        for (int run = 0; run < 2; ++run) {
            const std::string earlier = "--- vorher ---\n1 " + std::to_string(run) + "\n";
            { std::ofstream(file, std::ios::binary) << earlier; }
            const timespec changed[2] = {{1'797'579'912, 0}, {1'797'579'912, 0}}; // 07:45:12
            ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), changed, 0), 0);
            RecorderFile fresh(&testClock);
            fresh.Format = {false, true, false};
            fresh.KeepEarlier = true;
            ASSERT_TRUE(fresh.Open(file.string(), "x"));
            fresh.Store(5);
            fresh.Close();
            EXPECT_EQ(fresh.TakeKeptAs(), (dir / c.kept[run]).string());
            EXPECT_EQ(fresh.TakeKeptAs(), "") << "told once";
            EXPECT_EQ(fileText(dir / c.kept[run]), earlier);
            EXPECT_EQ(fileText(file), "--- x ---\n1 5\n");
        }
    }
    ::unsetenv("TZ");
    ::tzset();

    // Nothing to keep: an empty file, and a reconnect of the same run, which appends.
    const auto empty = dir / "leer.dat";
    std::ofstream(empty).close();
    recorder.KeepEarlier = true;
    recorder.Format = {false, false, false};
    path = empty.string();
    record({{1, 1}});
    EXPECT_EQ(recorder.TakeKeptAs(), "");
    record({{1, 2}});
    EXPECT_EQ(recorder.TakeKeptAs(), "");
    EXPECT_EQ(fileText(empty), "--- 14.12.2026 17:35:02 ---\n1\n--- 14.12.2026 17:35:02 ---\n2\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              5)
        << "the file, its two kept ones, logs.d and the empty file";
}

TEST(RecorderPathTest, BareNamesLiveInTheProjectDirectory) {
    EXPECT_EQ(RecorderFile::ResolvePath("werte.csv", "/home/a/proj/"), "/home/a/proj/werte.csv");
    EXPECT_EQ(RecorderFile::ResolvePath("/tmp/x.txt", "/home/a/proj/"), "/tmp/x.txt");
    EXPECT_EQ(RecorderFile::ResolvePath("C:\\daten\\x.txt", "/home/a/proj/"), "C:\\daten\\x.txt");
    EXPECT_EQ(RecorderFile::ResolvePath("", "/home/a/proj/"), "/home/a/proj/record.dat");
}

// One thread stores without pause while another drains: with room enough every
// value arrives once, in order; with a small bound each count of lost values stands
// exactly where they are missing, and nothing is counted twice or not at all.
TEST(SampleChunkQueueTest, ConcurrentStoresArriveInOrderAndLossesWhereTheyHappen) {
    constexpr int kTotal = 1'000'000;
    for (const std::size_t bound : {SampleChunkQueue::kDefaultBound,
                                    3 * SampleChunkQueue::kChunkSamples * sizeof(RecorderSample)}) {
        SCOPED_TRACE(bound);
        SampleChunkQueue queue(bound);
        std::atomic<bool> done{false};
        std::thread writer([&] {
            for (int i = 0; i < kTotal; ++i) {
                queue.Store(i, i);
                if (i % 50'000 == 0)
                    std::this_thread::yield(); // a burst, then the reader catches up
            }
            done = true;
        });
        int64_t expectedNext = 0; // the value the next sample must carry
        int64_t lostTotal = 0;
        bool inOrder = true;
        auto drain = [&] {
            queue.Drain(
                [&](const RecorderSample* first, int count) {
                    for (int i = 0; i < count; ++i) {
                        inOrder = inOrder && first[i].Value == static_cast<double>(expectedNext);
                        ++expectedNext;
                    }
                },
                [&](int64_t lost) {
                    expectedNext += lost;
                    lostTotal += lost;
                });
        };
        while (!done.load())
            drain();
        writer.join();
        drain();
        EXPECT_TRUE(inOrder);
        EXPECT_EQ(expectedNext, kTotal);
        if (bound == SampleChunkQueue::kDefaultBound) {
            EXPECT_EQ(lostTotal, 0);
        }
        EXPECT_LE(queue.Chunks(), queue.MaxChunks());
    }
}

// Read chunks are used again: a steady stream takes no more memory however long it
// runs.
TEST(SampleChunkQueueTest, ASteadyStreamReusesItsChunks) {
    SampleChunkQueue queue;
    for (int tick = 0; tick < 100; ++tick) {
        for (int i = 0; i < 10'000; ++i)
            queue.Store(i, i);
        queue.Drain([](const RecorderSample*, int) {}, [](int64_t) {});
    }
    EXPECT_LE(queue.Chunks(), 5);
}

} // namespace
} // namespace gaugix
