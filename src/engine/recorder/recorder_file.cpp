/*
 * Turns the samples waiting in the queue into text lines of the recording. The base class decides
 * when to drain, numbers the lines and writes them; this code supplies the line format and the
 * first line of a CSV file.
 */
#include "recorder/recorder_file.h"

namespace gaugix {

namespace {

// With all columns on and CSV, number 7 at 1234 ms starts "7;1,23;" when the decimal separator is
// a comma; the value and a final ';' follow.
void appendFormatted(std::string& line, const RecorderFormat& format, int64_t number,
                     int64_t timeMs, double value) {
    const char separator = format.Csv ? ';' : ' ';
    if (format.Numbering) {
        RecordingFile::AppendInt(line, number);
        line += separator;
    }
    if (format.Timestamp) {
        RecordingFile::AppendSeconds(line, timeMs);
        line += separator;
    }
    RecordingFile::AppendReal(line, value);
    if (format.Csv)
        line += ';';
}

} // namespace

RecorderFile::RecorderFile(Clock clock, std::size_t boundBytes)
    : RecordingFile(clock, "Werte"), m_buffer(boundBytes) {}

void RecorderFile::AppendFirstLines() {
    if (Format.Csv)
        AppendLine("sep=;");
}

void RecorderFile::DrainWaiting() {
    m_buffer.Drain(
        [this](const RecorderSample* first, int count) {
            for (const RecorderSample* sample = first; sample != first + count; ++sample) {
                // Must come before LineNumber is read, because it advances the number; a sample
                // from before the connect gets neither line nor number.
                if (!BeginLine(sample->TimeMs))
                    continue;
                appendFormatted(Pending(), Format, LineNumber(), RecordingMs(sample->TimeMs),
                                sample->Value);
                EndLine();
            }
        },
        [this](int64_t lost) { CountLost(lost); });
}

std::string RecorderFile::FormatLine(const RecorderFormat& format, int64_t number, int64_t timeMs,
                                     double value) {
    std::string line;
    appendFormatted(line, format, number, timeMs, value);
    return line;
}

} // namespace gaugix
