// The table recorder's file: header and line layout under every option, local ISO
// date and time, a line on every value or only when sampled, reconnects, a header
// written again when the columns changed, lines beyond the memory bound, and whole
// lines under a concurrent writer.
#include "recorder/table_recorder_file.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace gaugix {
namespace {

// The recorder takes its clocks as plain functions, which cannot carry state, so the time lives in
// a global. Tests move it by hand, and SetUp puts it back for each test.
int64_t g_nowMs = 0;
int64_t testClock() {
    return g_nowMs;
}
// 18.12.2026 10:35:02,000 UTC.
constexpr int64_t kWallAtConnect = 1'797'590'102'000;
// This clock stands still. The date and time in a line still advance with g_nowMs, because they
// come from the wall time at Open plus the time elapsed since.
int64_t testWallClock() {
    return kWallAtConnect;
}

// Binary mode keeps the line ends as they were written, so a stray carriage return would show up
// in a comparison. The newline after the last line adds no empty entry.
std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Local time is UTC in these tests, whatever the machine says.
class UtcZone {
public:
    // The old value is copied before setenv, which may invalidate the pointer from getenv. tzset
    // makes the C library take up the changed variable.
    UtcZone() {
        if (const char* zone = std::getenv("TZ"))
            m_old = zone, m_had = true;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    // A zone that was not set before has to be unset again, since an empty TZ is not the same as
    // none; m_had tells the two apart.
    ~UtcZone() {
        if (m_had)
            ::setenv("TZ", m_old.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string m_old;
    bool m_had = false;
};

class TableRecorderFileTest : public ::testing::Test {
protected:
    // The decimal separator outlives a test: one test switches it to a point, so it is set to a
    // comma here before every test. The process id and test name in the directory keep parallel
    // runs out of each other's files.
    void SetUp() override {
        g_nowMs = 1'000'000;
        SetDecimalSeparator(',');
        dir = std::filesystem::temp_directory_path() /
              ("gaugix-table-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "tabelle.csv").string();
        table.SetColumns({"Druck", "Temp"});
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Declared before the table so that UTC is in force before the recorder is built and until
    // after it is destroyed.
    UtcZone utc;
    std::filesystem::path dir;
    std::string path;
    TableRecorderFile table{&testClock, &testWallClock};
};

// The first option chooses the separator. With blanks between columns a blank inside a name
// becomes an underscore and a semicolon may stay; with semicolons it is the other way round, and
// one also follows the last name.
TEST_F(TableRecorderFileTest, NamesNeverSplitTheirColumn) {
    EXPECT_EQ(TableRecorderFile::HeaderLine({false, false, false, false}, {"Temp innen", "a;b"}),
              "Temp_innen a;b");
    EXPECT_EQ(TableRecorderFile::HeaderLine({true, false, false, false}, {"Temp innen", "a;b"}),
              "Temp innen;a_b;");
}

// The flags stand for semicolons, line number, elapsed seconds, and date with time, in that order.
// Elapsed milliseconds are rounded to hundredths of a second, so 1235 becomes 1,24 and 5 becomes
// 0.01, while the date keeps all three digits.
TEST_F(TableRecorderFileTest, HeaderAndLinesFollowTheOptions) {
    const double values[] = {1013.25, -2.5};
    struct Case {
        TableFormat format;
        const char* header;
        const char* line;
    } cases[] = {
        {{false, false, false, false}, "Druck Temp", "1013,25 -2,5"},
        {{false, true, false, false}, "Nr Druck Temp", "7 1013,25 -2,5"},
        {{false, true, true, false}, "Nr Zeit/s Druck Temp", "7 1,24 1013,25 -2,5"},
        {{false, false, false, true},
         "Datum/Zeit Druck Temp",
         "2026-12-18T10:35:03,235 1013,25 -2,5"},
        {{true, false, false, false}, "Druck;Temp;", "1013,25;-2,5;"},
        {{true, true, true, true},
         "Nr;Zeit/s;Datum/Zeit;Druck;Temp;",
         "7;1,24;2026-12-18T10:35:03,235;1013,25;-2,5;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableRecorderFile::HeaderLine(c.format, {"Druck", "Temp"}), c.header);
        EXPECT_EQ(
            TableRecorderFile::FormatLine(c.format, 7, 1235, kWallAtConnect + 1235, values, 2),
            c.line);
    }
    SetDecimalSeparator('.');
    // The last argument limits the columns: with 1, only 1013.25 is written although the array
    // holds two values. The line number 1 does not appear because its option is off.
    EXPECT_EQ(TableRecorderFile::FormatLine({true, false, true, true}, 1, 5, kWallAtConnect + 7,
                                            values, 1),
              "0.01;2026-12-18T10:35:02.007;1013.25;");
    // Milliseconds keep their three digits across a second and before 1970.
    EXPECT_EQ(TableRecorderFile::LocalDateTime(kWallAtConnect + 999), "2026-12-18T10:35:02.999");
    // One millisecond before the epoch must round down to second -1 with 999 ms left. Division
    // toward zero would give second 0 and a remainder of -1.
    EXPECT_EQ(TableRecorderFile::LocalDateTime(-1), "1969-12-31T23:59:59.999");
}

TEST_F(TableRecorderFileTest, ALineOnEveryValueCarriesTheOtherColumnsCurrentValues) {
    table.Format = {true, true, true, true};
    table.SetLineOnEveryValue(true);
    ASSERT_TRUE(table.Open(path, "18.12.2026 10:35:02"));
    g_nowMs += 410;
    // Temp has no value yet, so this line shows 0 for it. At 410 ms the elapsed time reads 0,41.
    table.SetColumnValue(0, 12.3);
    g_nowMs += 400;
    table.SetColumnValue(1, 20);
    // No time passes between these two values, yet each gets its own line, both at 810 ms. Without
    // a command number values are not merged.
    table.SetColumnValue(0, 12.4);
    table.Close();
    EXPECT_EQ(readLines(path),
              (std::vector<std::string>{"sep=;", "Nr;Zeit/s;Datum/Zeit;Druck;Temp;",
                                        "--- 18.12.2026 10:35:02 ---",
                                        "1;0,41;2026-12-18T10:35:02,410;12,3;0;",
                                        "2;0,81;2026-12-18T10:35:02,810;12,3;20;",
                                        "3;0,81;2026-12-18T10:35:02,810;12,4;20;"}));
}

// One command that feeds two columns (two expressions of one channel) makes one
// line, written once the next command's line comes or a display tick has passed.
TEST_F(TableRecorderFileTest, TheLinesOfOneCommandBecomeOne) {
    table.Format = {false, true, false, false};
    table.SetLineOnEveryValue(true);
    ASSERT_TRUE(table.Open(path, "x"));
    table.SetColumnValue(0, 1, 7);
    table.SetColumnValue(1, 2, 7);
    // The first value of command 8 completes the line of command 7 and opens a new one. WriteOut
    // therefore finds one finished line, which makes three with the header and the connect mark.
    table.SetColumnValue(0, 3, 8);
    table.WriteOut();
    EXPECT_EQ(readLines(path).size(), 3u) << "the last command may still be under way";
    table.SetColumnValue(1, 4, 8);
    // This call still sees a value that came since the last one and leaves the line open; the next
    // call sees none and closes it as "2 3 4".
    table.WriteOut();
    table.WriteOut(); // a tick without anything new: the command is done
    EXPECT_EQ(readLines(path).size(), 4u);
    table.SetColumnValue(1, 5, 9);
    table.SetColumnValue(1, 6, 0); // no command: a line of its own
    // Command 10 opens a line that no later command completes, so Close has to write it.
    table.SetColumnValue(0, 7, 10);
    table.Close();
    EXPECT_EQ(readLines(path), (std::vector<std::string>{"Nr Druck Temp", "--- x ---", "1 1 2",
                                                         "2 3 4", "3 3 5", "4 3 6", "5 7 6"}));
}

// Sampled: values only set the columns; each sample writes them all once.
TEST_F(TableRecorderFileTest, SampledLinesTakeTheCurrentValuesOnlyWhenSampled) {
    table.Format = {false, true, false, false};
    ASSERT_TRUE(table.Open(path, "x"));
    table.SetColumnValue(0, 1);
    // Replaces the 1 before any sample was taken, so the 1 never reaches the file.
    table.SetColumnValue(0, 2);
    table.SetColumnValue(1, 3);
    table.StoreLine();
    // A sample without new values repeats the current ones under the next number.
    table.StoreLine();
    table.SetColumnValue(1, 4);
    table.StoreLine();
    table.Close();
    EXPECT_EQ(readLines(path),
              (std::vector<std::string>{"Nr Druck Temp", "--- x ---", "1 2 3", "2 2 3", "3 2 4"}));
}

TEST_F(TableRecorderFileTest, ARestartOverwritesUnderTheNewColumns) {
    table.Format = {false, true, true, false};
    ASSERT_TRUE(table.Open(path, "x"));
    g_nowMs += 100;
    table.StoreLine();
    table.Close();
    g_nowMs += 60'000;
    ASSERT_TRUE(table.Open(path, "y")); // the same columns: no second header
    g_nowMs += 100;
    table.StoreLine();
    table.Close();
    table.SetColumns({"Druck", "Temp", "Feuchte"});
    ASSERT_TRUE(table.Open(path, "z"));
    table.StoreLine();
    table.Close();
    // Up to here each Open appended to the file. After Restart the next Open drops all of that,
    // and the line number and elapsed time start again at 1 and 0,00. ResetValues gives all three
    // columns the 5 seen in the line.
    table.Restart();
    table.ResetValues(5);
    ASSERT_TRUE(table.Open(path, "neu"));
    table.StoreLine();
    table.Close();
    EXPECT_EQ(readLines(path), (std::vector<std::string>{"Nr Zeit/s Druck Temp Feuchte",
                                                         "--- neu ---", "1 0,00 5 5 5"}));
}

TEST_F(TableRecorderFileTest, AppendedLinesGoOnAfterTheHeaderOfChangedColumns) {
    table.Format = {false, true, true, false};
    ASSERT_TRUE(table.Open(path, "x"));
    g_nowMs += 100;
    table.StoreLine();
    table.Close();
    // The minute while the file is closed does not count: the elapsed time goes on from 0,10 to
    // 0,20, and the line number from 1 to 2. The new header follows the connect mark here, whereas
    // in a fresh file it comes first.
    g_nowMs += 60'000;
    table.SetColumns({"Druck", "Temp", "Feuchte"});
    ASSERT_TRUE(table.Open(path, "y"));
    g_nowMs += 100;
    table.StoreLine();
    table.Close();
    EXPECT_EQ(readLines(path), (std::vector<std::string>{
                                   "Nr Zeit/s Druck Temp", "--- x ---", "1 0,10 0 0", "--- y ---",
                                   "Nr Zeit/s Druck Temp Feuchte", "2 0,20 0 0 0"}));
}

TEST_F(TableRecorderFileTest, LinesBeyondTheBoundAreMarkedWithTheirCount) {
    constexpr int kChunk = ChunkQueue<TableLine>::kChunkSamples;
    // The third argument bounds the memory in bytes and here leaves room for exactly two chunks of
    // lines.
    TableRecorderFile small(&testClock, &testWallClock, 2 * kChunk * sizeof(TableLine));
    small.SetColumns({"a"});
    small.Format = {false, true, false, false};
    small.SetLineOnEveryValue(true);
    ASSERT_TRUE(small.Open(path, "x"));
    // Nothing is written out during the loop, so the last 50 lines find no room and are dropped.
    // They still use up their numbers, which is why the next line stored is 2 * kChunk + 51.
    for (int i = 1; i <= 2 * kChunk + 50; ++i) // the disk stalls for a while
        small.SetColumnValue(0, i);
    small.WriteOut();
    small.SetColumnValue(0, -1);
    small.Close();
    const auto lines = readLines(path);
    ASSERT_EQ(lines.size(), 2u + 2 * kChunk + 2);
    EXPECT_EQ(lines[2], "1 1");
    EXPECT_EQ(lines[1 + 2 * kChunk], std::to_string(2 * kChunk) + " " + std::to_string(2 * kChunk));
    EXPECT_EQ(lines[2 + 2 * kChunk], "--- 50 Zeilen verloren ---");
    EXPECT_EQ(lines[3 + 2 * kChunk], std::to_string(2 * kChunk + 51) + " -1");
    EXPECT_EQ(small.LostValues(), 50);
}

// One thread sets the columns and stores lines without pause while another writes
// them out: every line arrives once, in order, and no line mixes two stores.
TEST_F(TableRecorderFileTest, ConcurrentLinesArriveWholeAndInOrder) {
    constexpr int kLines = 200'000;
    constexpr int kColumns = 8;
    std::vector<std::string> names;
    for (int column = 0; column < kColumns; ++column)
        names.push_back("k" + std::to_string(column));
    TableRecorderFile file;
    file.SetColumns(names);
    file.Format = {false, true, false, false};
    ASSERT_TRUE(file.Open(path, "x"));
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 1; i <= kLines; ++i) {
            // All columns get the line's own number, so a line mixed from two stores shows unequal
            // values.
            for (int column = 0; column < kColumns; ++column)
                file.SetColumnValue(column, i);
            file.StoreLine();
        }
        done = true;
    });
    while (!done.load())
        file.WriteOut();
    // Close comes only after the join, so it also writes the lines stored after the last WriteOut.
    writer.join();
    file.Close();
    const auto lines = readLines(path);
    ASSERT_EQ(lines.size(), 2u + kLines);
    bool whole = true;
    // Stops at the first wrong line, since one lost line would shift and fail all those after it.
    for (int i = 1; i <= kLines && whole; ++i) {
        std::string expected = std::to_string(i);
        for (int column = 0; column < kColumns; ++column)
            expected += " " + std::to_string(i);
        whole = lines[1 + i] == expected;
        EXPECT_TRUE(whole) << lines[1 + i];
    }
    EXPECT_EQ(file.LostValues(), 0);
}

} // namespace
} // namespace gaugix
