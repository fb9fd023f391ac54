// The file side of the file recorder: which file a recording goes to, when it is
// created anew and when appended to, the "---" line of each connection, and the
// text of each sample line. Samples come in from a receive thread through the
// double buffer; everything that touches the file runs on the GUI thread.
#pragma once

#include "recorder/sample_double_buffer.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace gaugix {

struct RecorderFormat {
    bool Csv = false;       // ";" after every column, and a "sep=;" first line
    bool Numbering = true;  // the running sample number first
    bool Timestamp = false; // seconds since the recording's start, two decimals
};

class RecorderFile {
public:
    // Milliseconds of a steady clock; a test puts in its own.
    using Clock = int64_t (*)();

    explicit RecorderFile(Clock clock = nullptr);
    ~RecorderFile();
    RecorderFile(const RecorderFile&) = delete;
    RecorderFile& operator=(const RecorderFile&) = delete;

    // Where the recording goes: a bare name in the project directory, a name with a
    // directory part as it is, "record.dat" in the project directory when empty.
    static std::string ResolvePath(std::string_view fileName, std::string_view projectDir);

    // Connect: creates the file anew after a load or a reset, otherwise appends and
    // lets the times go on. `dateTime` is the text between the "---" marks.
    // False when the file cannot be opened; nothing is written then.
    bool Open(const std::string& path, std::string_view dateTime);
    // Disconnect: writes what waits, keeps the recorded time, closes the file.
    void Close();
    // The next Open creates the file anew and numbering restarts.
    void Restart() { m_started = false; }
    bool IsOpen() const { return m_file != nullptr; }

    // Receive thread: no allocation, no file access.
    void Store(double value) { m_buffer.Store(now() - m_startMs, value); }
    // GUI thread, every display tick: writes the waiting samples, or drops them
    // when no file is open.
    void WriteOut();

    // One sample line without its line end, numbers with the decimal separator.
    static std::string FormatLine(const RecorderFormat& format, int64_t number, int64_t timeMs,
                                  double value);

    RecorderFormat Format;

private:
    int64_t now() const;
    void writeLine(std::string_view line);

    Clock m_clock;
    std::FILE* m_file = nullptr;
    SampleDoubleBuffer m_buffer;
    bool m_started = false;
    int64_t m_sampleNumber = 0;
    int64_t m_elapsedMs = 0;
    std::atomic<int64_t> m_startMs{0};
};

} // namespace gaugix
