// The file recorder's file: one line per received value, with an optional running
// number and time stamp. The file rules (which file, created or appended, "---"
// lines, checked writes) are every recorder's; samples come in from a receive thread
// through the growing hand-over.
#pragma once

#include "recorder/recording_file.h"
#include "recorder/sample_chunk_queue.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace gaugix {

struct RecorderFormat {
    bool Csv = false;       // ";" after every column, and a "sep=;" first line
    bool Numbering = true;  // the running sample number first
    bool Timestamp = false; // seconds since the recording's start, two decimals
};

class RecorderFile : public RecordingFile {
public:
    // `boundBytes`: the most memory values waiting for the file may take.
    explicit RecorderFile(Clock clock = nullptr,
                          std::size_t boundBytes = SampleChunkQueue::kDefaultBound);

    // Receive thread: no allocation, no file access. The time is taken here and
    // counted from the connect when written out, so a value that arrives while the
    // connect is still opening the file gets its true time too.
    void Store(double value) { m_buffer.Store(Now(), value); }

    // One sample line without its line end, numbers with the decimal separator.
    static std::string FormatLine(const RecorderFormat& format, int64_t number, int64_t timeMs,
                                  double value);

    RecorderFormat Format;

private:
    void DiscardWaiting() override { m_buffer.Discard(); }
    void DrainWaiting() override;
    void AppendFirstLines() override;

    SampleChunkQueue m_buffer;
};

} // namespace gaugix
