// What every recorder's file shares: which file a recording goes to, when it is
// created anew and when appended to, the "---" line of each connection, the running
// number and the recording's clock. A recorder kind adds what it hands over from
// the receive thread and how a line reads; everything that touches the file runs
// on the GUI thread.
//
// Only plain files are opened, so a pipe or a device name can neither stop the
// GUI thread nor swallow the recording. Every write is checked: a failed one is
// reported, a line cut short by it is taken back, and what is written once room
// returns starts after a "---" line, so every line in the file is whole.
//
// Lines the hand-over had to drop (more waiting than its memory bound) are marked
// by a line "--- N Werte verloren ---" where they are missing, and the running
// number skips them, so the numbers still count every line received.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace gaugix {

enum class RecorderFault {
    None,
    Open,  // the last connect could not open the file
    Write, // a write since the last connect failed; samples are missing
};

class RecordingFile {
public:
    // Milliseconds of a steady clock; a test puts in its own.
    using Clock = int64_t (*)();

    // `lostWhat` names what the "--- N ... verloren ---" line counts.
    RecordingFile(Clock clock, std::string_view lostWhat);
    virtual ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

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

    // GUI thread, every display tick: writes the waiting lines, or drops them
    // when no file is open.
    void WriteOut();

    // What went wrong since the last connect, and why (FileErrorText's words).
    RecorderFault Fault() const { return m_fault; }
    int FaultError() const { return m_faultError; }

    // Lines the hand-over had to drop since the last connect.
    int64_t LostValues() const { return m_lostTotal; }
    // The name an earlier recording was kept under by the last Open, or empty;
    // handed out once.
    std::string TakeKeptAs() { return std::exchange(m_keptAs, {}); }

    // An unattended run: an earlier recording is never overwritten.
    bool KeepEarlier = false;

    // Number texts of the lines, without a string of their own: writing out formats
    // millions of lines. Seconds have exactly two decimals, rounded half up from the
    // milliseconds; reals are the shortest exact text; both with the decimal separator.
    static void AppendInt(std::string& text, int64_t value);
    static void AppendSeconds(std::string& text, int64_t ms);
    static void AppendReal(std::string& text, double value);

protected:
    int64_t Now() const { return m_clock(); }

    // The hand-over: drop what waits, or hand it to BeginLine/EndLine and CountLost.
    virtual void DiscardWaiting() = 0;
    virtual void DrainWaiting() = 0;
    // The first lines of a file created anew ("sep=;", a header), before the "---" line.
    virtual void AppendFirstLines() {}
    // Lines after the "---" line of every connect.
    virtual void AppendConnectLines() {}
    // At the end of a connection, after the last DrainWaiting: lines held back.
    virtual void FinishWaiting() {}

    // Starts the line of a sample stored at `timeMs`: marks lines lost before it and
    // counts it. False for a sample older than the connect (it belongs to no recording);
    // otherwise the caller appends the line's text to Pending() and calls EndLine().
    bool BeginLine(int64_t timeMs);
    std::string& Pending() { return m_pending; }
    void EndLine();
    void CountLost(int64_t lines) { m_lost += lines; }
    void AppendLine(std::string_view line);
    // The running number of the line begun last.
    int64_t LineNumber() const { return m_sampleNumber; }
    // Milliseconds since the recording's start (time carried over earlier connects).
    int64_t RecordingMs(int64_t timeMs) const { return timeMs - m_startMs; }
    // The clock reading of the last connect.
    int64_t ConnectMs() const { return m_connectMs; }

private:
    bool openPlainFile(const std::string& path, bool append);
    void appendLost();
    void writePending();

    Clock m_clock;
    std::string m_lostWhat;
    int m_fd = -1;
    std::string m_pending; // lines waiting for one write
    std::string m_keptAs;
    int64_t m_lost = 0; // lines dropped since the last line written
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
