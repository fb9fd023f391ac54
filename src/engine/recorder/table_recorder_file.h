// The table recorder's file: several columns, one line per sample, with an optional
// running number, seconds since the recording's start and local date and time
// (ISO 8601), under a header line of the column names. The file rules are every
// recorder's (RecordingFile).
//
// The producer (a receive thread under the DecodeLock, or the sampling thread)
// keeps each column's current value and stores whole lines of them; a line is
// handed over whole or counted as lost, never torn. When one command feeds several
// columns (two expressions of one channel), it stores a line per column; only the
// last of them, which carries every value of that command, is written.
#pragma once

#include "recorder/recording_file.h"
#include "recorder/sample_chunk_queue.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gaugix {

constexpr int kMaxTableColumns = 32;

struct TableFormat {
    bool Csv = false;      // ";" after every column, and a "sep=;" first line
    bool Numbering = true; // the running line number first
    bool Elapsed = false;  // seconds since the recording's start, two decimals
    bool DateTime = false; // local date and time of the line, ISO 8601 with milliseconds
};

struct TableLine {
    int64_t TimeMs = 0;   // the recorder clock when the line was stored
    uint64_t Command = 0; // lines of one command become one; 0: a line of its own
    int32_t Count = 0;    // columns
    double Values[kMaxTableColumns];
};

class TableRecorderFile : public RecordingFile {
public:
    // Milliseconds since 1970 (the system clock); a test puts in its own.
    using WallClock = int64_t (*)();

    explicit TableRecorderFile(Clock clock = nullptr, WallClock wallClock = nullptr,
                               std::size_t boundBytes = ChunkQueue<TableLine>::kDefaultBound);

    // GUI thread, while nothing stores: the columns' names, at most kMaxTableColumns.
    void SetColumns(const std::vector<std::string>& names);
    int ColumnCount() const { return m_columns.load(std::memory_order_relaxed); }
    // Every column's current value becomes `value`.
    void ResetValues(double value);

    // True: every column value stores a line (then the others' current values);
    // false: only StoreLine does.
    void SetLineOnEveryValue(bool on) { m_everyValue.store(on, std::memory_order_relaxed); }
    bool LineOnEveryValue() const { return m_everyValue.load(std::memory_order_relaxed); }

    // Producer side: no allocation (but a burst's new chunk), no file access.
    // `command` tells the lines of one command apart from the next (0: never joined).
    void SetColumnValue(int column, double value, uint64_t command = 0) {
        if (column < 0 || column >= kMaxTableColumns)
            return;
        m_current[column].store(value, std::memory_order_relaxed);
        if (m_everyValue.load(std::memory_order_relaxed))
            StoreLine(command);
    }
    double ColumnValue(int column) const {
        return m_current[column].load(std::memory_order_relaxed);
    }
    // One line of every column's current value.
    void StoreLine(uint64_t command = 0) {
        const int64_t time = Now();
        const int count = ColumnCount();
        m_buffer.StoreWith([&](TableLine& line) {
            line.TimeMs = time;
            line.Command = command;
            line.Count = count;
            for (int column = 0; column < count; ++column)
                line.Values[column] = m_current[column].load(std::memory_order_relaxed);
        });
    }

    // The header line and one sample line, without their line ends.
    static std::string HeaderLine(const TableFormat& format, const std::vector<std::string>& names);
    static std::string FormatLine(const TableFormat& format, int64_t number, int64_t timeMs,
                                  int64_t wallMs, const double* values, int count);
    // "2026-12-18T10:35:02,123" in local time, the decimal separator before the milliseconds.
    static std::string LocalDateTime(int64_t wallMs);

    TableFormat Format;

private:
    void DiscardWaiting() override;
    void DrainWaiting() override;
    void FinishWaiting() override { writeHeld(); }
    void writeLine(const TableLine& line);
    void writeHeld();
    void AppendFirstLines() override;
    void AppendConnectLines() override;

    WallClock m_wallClock;
    std::vector<std::string> m_names;
    std::atomic<int> m_columns{0};
    std::atomic<bool> m_everyValue{false};
    std::array<std::atomic<double>, kMaxTableColumns> m_current{};
    ChunkQueue<TableLine> m_buffer;
    // The last line of a command, held until a line of another command follows or
    // a display tick passes (the command is then surely done).
    TableLine m_held;
    bool m_hasHeld = false;
    std::string m_headerWritten; // the header the file has last
    int64_t m_wallAtConnect = 0;
    // The date and time text up to the seconds, made once per second.
    int64_t m_shownSecond = INT64_MIN;
    std::string m_secondText;
};

} // namespace gaugix
