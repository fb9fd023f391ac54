// The file side of the file recorder: which file a recording goes to, when it is
// created anew and when appended to, the "---" line of each connection, and the
// text of each sample line. Samples come in from a receive thread through the
// growing hand-over; everything that touches the file runs on the GUI thread.
//
// Only plain files are opened, so a pipe or a device name can neither stop the
// GUI thread nor swallow the recording. Every write is checked: a failed one is
// reported, a line cut short by it is taken back, and what is written once room
// returns starts after a "---" line, so every line in the file is whole.
//
// Values the hand-over had to drop (more waiting than its memory bound) are marked
// by a line "--- N Werte verloren ---" where they are missing, and the running
// number skips them, so the numbers still count every value received.
#pragma once

#include "recorder/sample_chunk_queue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace gaugix {

struct RecorderFormat {
    bool Csv = false;       // ";" after every column, and a "sep=;" first line
    bool Numbering = true;  // the running sample number first
    bool Timestamp = false; // seconds since the recording's start, two decimals
};

enum class RecorderFault {
    None,
    Open,  // the last connect could not open the file
    Write, // a write since the last connect failed; samples are missing
};

class RecorderFile {
public:
    // Milliseconds of a steady clock; a test puts in its own.
    using Clock = int64_t (*)();

    // `boundBytes`: the most memory values waiting for the file may take.
    explicit RecorderFile(Clock clock = nullptr,
                          std::size_t boundBytes = SampleChunkQueue::kDefaultBound);
    ~RecorderFile();
    RecorderFile(const RecorderFile&) = delete;
    RecorderFile& operator=(const RecorderFile&) = delete;

    // Where the recording goes: a bare name in the project directory, a name with a
    // directory part as it is, "record.dat" in the project directory when empty.
    static std::string ResolvePath(std::string_view fileName, std::string_view projectDir);

    // Connect: creates the file anew after a load or a reset, otherwise appends and
    // lets the times go on. With KeepEarlier a non-empty file that would be created
    // anew is first renamed after its last change (KeptAs says to what). `dateTime` is the text
    // between the "---" marks. False when the file cannot be opened; nothing is written then.
    bool Open(const std::string& path, std::string_view dateTime);
    // Disconnect: writes what waits, keeps the recorded time, closes the file.
    void Close();
    // The next Open creates the file anew and numbering restarts.
    void Restart() { m_started = false; }
    bool IsOpen() const { return m_fd >= 0; }

    // Receive thread: no allocation, no file access. The time is taken here and
    // counted from the connect when written out, so a value that arrives while the
    // connect is still opening the file gets its true time too.
    void Store(double value) { m_buffer.Store(now(), value); }
    // GUI thread, every display tick: writes the waiting samples, or drops them
    // when no file is open.
    void WriteOut();

    // What went wrong since the last connect, and why (FileErrorText's words).
    RecorderFault Fault() const { return m_fault; }
    int FaultError() const { return m_faultError; }

    // One sample line without its line end, numbers with the decimal separator.
    static std::string FormatLine(const RecorderFormat& format, int64_t number, int64_t timeMs,
                                  double value);

    // Values the hand-over had to drop since the last connect.
    int64_t LostValues() const { return m_lostTotal; }
    // The name an earlier recording was kept under by the last Open, or empty;
    // handed out once.
    std::string TakeKeptAs() { return std::exchange(m_keptAs, {}); }

    RecorderFormat Format;
    // An unattended run: an earlier recording is never overwritten.
    bool KeepEarlier = false;

private:
    int64_t now() const;
    bool openPlainFile(const std::string& path, bool append);
    void appendLine(std::string_view line);
    void appendSamples(const RecorderSample* first, int count);
    void appendLost();
    void writePending();

    Clock m_clock;
    int m_fd = -1;
    SampleChunkQueue m_buffer;
    std::string m_pending; // lines waiting for one write
    std::string m_keptAs;
    int64_t m_lost = 0; // values dropped since the last line written
    int64_t m_lostTotal = 0;
    bool m_started = false;
    bool m_gap = false; // lines were lost: the next write starts with "---"
    RecorderFault m_fault = RecorderFault::None;
    int m_faultError = 0;
    int64_t m_sampleNumber = 0;
    int64_t m_elapsedMs = 0;
    int64_t m_connectMs = 0; // samples stored before it belong to no recording
    int64_t m_startMs = 0;   // time 0 of the recording
};

} // namespace gaugix
