/*
 * Turns stored table lines into text lines of the recording. Each display tick DrainWaiting takes
 * the queued lines, holds back the latest line of a command until that command is surely over, and
 * passes finished ones to writeLine. There the base class checks and numbers the line, and
 * appendFormatted adds its text to Pending(). The header is built from the same format switches in
 * the same column order, so the two must be changed together. The producer shares only the queue
 * and the atomic column values and count with this code.
 */
#include "recorder/table_recorder_file.h"

#include "text/number_text.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace gaugix {

namespace {

int64_t systemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Rounds toward minus infinity for a positive divisor, where plain division rounds toward zero: -1
// by 1000 gives -1, not 0. The milliseconds left over thus stay within 0 to 999 for times before
// 1970 as well, which the three digits written below rely on.
int64_t floorDiv(int64_t value, int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Local time of a whole second, "2026-12-18T10:35:02". Kept for the next line: a
// second's lines share it, and localtime is the slow part of a line.
void appendDateTimeText(std::string& text, int64_t wallMs, int64_t& shownSecond,
                        std::string& secondText) {
    const int64_t second = floorDiv(wallMs, 1000);
    // The caller starts shownSecond at INT64_MIN, which no quotient by 1000 can equal, so the
    // first line always builds the text.
    if (second != shownSecond) {
        const time_t seconds = static_cast<time_t>(second);
        std::tm local{};
        ::localtime_r(&seconds, &local);
        char stamp[32];
        const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
        secondText.assign(stamp, length);
        shownSecond = second;
    }
    text += secondText;
    const int64_t ms = wallMs - second * 1000;
    text += DecimalSeparator();
    // Three digits with leading zeros: 45 ms gives "045".
    text += static_cast<char>('0' + ms / 100);
    text += static_cast<char>('0' + ms / 10 % 10);
    text += static_cast<char>('0' + ms % 10);
}

void appendFormatted(std::string& line, const TableFormat& format, int64_t number, int64_t timeMs,
                     int64_t wallMs, const double* values, int count, int64_t& shownSecond,
                     std::string& secondText) {
    const char separator = format.Csv ? ';' : ' ';
    bool first = true;
    // With Csv each column is closed by a separator, otherwise separators stand only between
    // columns: a and b become "a;b;" or "a b".
    const auto next = [&] {
        if (!first && !format.Csv)
            line += separator;
        first = false;
    };
    const auto end = [&] {
        if (format.Csv)
            line += separator;
    };
    if (format.Numbering) {
        next();
        RecordingFile::AppendInt(line, number);
        end();
    }
    if (format.Elapsed) {
        next();
        RecordingFile::AppendSeconds(line, timeMs);
        end();
    }
    if (format.DateTime) {
        next();
        appendDateTimeText(line, wallMs, shownSecond, secondText);
        end();
    }
    for (int column = 0; column < count; ++column) {
        next();
        RecordingFile::AppendReal(line, values[column]);
        end();
    }
}

} // namespace

TableRecorderFile::TableRecorderFile(Clock clock, WallClock wallClock, std::size_t boundBytes)
    : RecordingFile(clock, "Zeilen"), m_wallClock(wallClock ? wallClock : &systemMilliseconds),
      m_buffer(boundBytes) {}

void TableRecorderFile::SetColumns(const std::vector<std::string>& names) {
    // The cap keeps StoreLine's loop, which runs up to m_columns, inside TableLine::Values and
    // m_current.
    m_names.assign(names.begin(),
                   names.begin() + std::min<std::size_t>(names.size(), kMaxTableColumns));
    m_columns.store(static_cast<int>(m_names.size()), std::memory_order_relaxed);
}

// Stores no line, even when every value normally does; the new values show up in the next line
// stored.
void TableRecorderFile::ResetValues(double value) {
    for (auto& current : m_current)
        current.store(value, std::memory_order_relaxed);
}

std::string TableRecorderFile::HeaderLine(const TableFormat& format,
                                          const std::vector<std::string>& names) {
    std::string line;
    const auto add = [&](const std::string& name) {
        if (!line.empty() && !format.Csv)
            line += ' ';
        // A name never splits its column: the separator inside it becomes "_".
        const char separator = format.Csv ? ';' : ' ';
        for (const char c : name)
            line += c == separator ? '_' : c;
        if (format.Csv)
            line += ';';
    };
    if (format.Numbering)
        add("Nr");
    if (format.Elapsed)
        add("Zeit/s");
    if (format.DateTime)
        add("Datum/Zeit");
    for (const std::string& name : names)
        add(name);
    return line;
}

std::string TableRecorderFile::FormatLine(const TableFormat& format, int64_t number, int64_t timeMs,
                                          int64_t wallMs, const double* values, int count) {
    std::string line;
    int64_t shownSecond = INT64_MIN;
    std::string secondText;
    appendFormatted(line, format, number, timeMs, wallMs, values, count, shownSecond, secondText);
    return line;
}

std::string TableRecorderFile::LocalDateTime(int64_t wallMs) {
    // Only DateTime is set and the column count is 0, so the null values pointer is never read.
    return FormatLine(TableFormat{false, false, false, true}, 0, 0, wallMs, nullptr, 0);
}

// The header comes first in a new file, so a spreadsheet takes it as the columns'
// names.
void TableRecorderFile::AppendFirstLines() {
    if (Format.Csv)
        AppendLine("sep=;");
    // Remembered so that AppendConnectLines, which runs after the "---" line, finds the same
    // header and does not repeat it.
    m_headerWritten = HeaderLine(Format, m_names);
    AppendLine(m_headerWritten);
}

// A file appended to gets the header again when the columns are no longer those
// its last header names.
void TableRecorderFile::AppendConnectLines() {
    // Must be taken at every connect, before the early return below, because writeLine derives
    // each line's date and time from it.
    m_wallAtConnect = m_wallClock();
    std::string header = HeaderLine(Format, m_names);
    if (header == m_headerWritten)
        return;
    m_headerWritten = std::move(header);
    AppendLine(m_headerWritten);
}

void TableRecorderFile::DiscardWaiting() {
    m_buffer.Discard();
    // A held line has already left the queue, so it has to be dropped separately.
    m_hasHeld = false;
}

void TableRecorderFile::DrainWaiting() {
    // A line held over from the last tick and not followed by another of its
    // command is complete.
    bool heldThisTick = false;
    m_buffer.Drain(
        [this, &heldThisTick](const TableLine* first, int count) {
            for (const TableLine* line = first; line != first + count; ++line) {
                // A held line never has command 0, so a line with command 0 also pushes it out
                // first and the arrival order is kept. For commands 5, 5, 0, 6 the second 5 and
                // the 0 are written, and the 6 stays held.
                if (m_hasHeld && line->Command != m_held.Command)
                    writeHeld();
                if (line->Command == 0) {
                    writeLine(*line);
                    continue;
                }
                m_held = *line; // a line of the same command replaces it
                m_hasHeld = true;
                heldThisTick = true;
            }
        },
        [this](int64_t lost) {
            // The held line came before the dropped ones, so it must be written first; otherwise
            // the loss would be marked, and the numbers skipped, ahead of it.
            writeHeld();
            CountLost(lost);
        });
    if (!heldThisTick)
        writeHeld();
}

void TableRecorderFile::writeHeld() {
    if (!m_hasHeld)
        return;
    // After FinishWaiting or a drain has written the line, the cleared flag keeps it from being
    // written twice.
    m_hasHeld = false;
    writeLine(m_held);
}

void TableRecorderFile::writeLine(const TableLine& line) {
    if (!BeginLine(line.TimeMs))
        return;
    // The wall clock is read once per connect and then moved on by the recorder clock: a line
    // stored 250 ms after the connect gets m_wallAtConnect + 250. Setting the system clock during
    // a connection therefore makes no jump in the recorded times.
    appendFormatted(Pending(), Format, LineNumber(), RecordingMs(line.TimeMs),
                    m_wallAtConnect + (line.TimeMs - ConnectMs()), line.Values, line.Count,
                    m_shownSecond, m_secondText);
    EndLine();
}

} // namespace gaugix
