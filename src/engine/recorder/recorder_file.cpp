#include "recorder/recorder_file.h"

#include "project/project_paths.h"
#include "project/utf8_path.h"
#include "text/number_text.h"

#include <chrono>

namespace gaugix {

namespace {

int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Seconds with exactly two decimals, rounded half up from the milliseconds.
std::string secondsText(int64_t ms) {
    const int64_t hundredths = (ms >= 0 ? ms + 5 : ms - 5) / 10;
    const int64_t whole = hundredths / 100;
    const int64_t fraction = hundredths < 0 ? -(hundredths % 100) : hundredths % 100;
    std::string text = (hundredths < 0 && whole == 0) ? "-0" : IntToText(whole);
    text += DecimalSeparator();
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

} // namespace

RecorderFile::RecorderFile(Clock clock) : m_clock(clock ? clock : &steadyMilliseconds) {}

RecorderFile::~RecorderFile() {
    if (m_file != nullptr)
        std::fclose(m_file);
}

int64_t RecorderFile::now() const {
    return m_clock();
}

std::string RecorderFile::ResolvePath(std::string_view fileName, std::string_view projectDir) {
    if (fileName.empty())
        return std::string(projectDir) + "record.dat";
    return MakeAbsolute(fileName, projectDir);
}

bool RecorderFile::Open(const std::string& path, std::string_view dateTime) {
    if (m_file != nullptr)
        return true;
    // Values that came in while no file was open (the manual receive entry) are
    // not part of this recording.
    m_buffer.Drain([](const RecorderSample&) {});
    const bool append = m_started;
    m_file = std::fopen(PathFromUtf8(path).c_str(), append ? "ab" : "wb");
    if (m_file == nullptr)
        return false;
    if (append) {
        m_startMs = now() - m_elapsedMs;
    } else {
        m_started = true;
        m_sampleNumber = 0;
        m_elapsedMs = 0;
        m_startMs = now();
        if (Format.Csv)
            writeLine("sep=;");
    }
    std::string mark = "--- ";
    mark += dateTime;
    mark += " ---";
    writeLine(mark);
    std::fflush(m_file);
    return true;
}

void RecorderFile::Close() {
    if (m_file == nullptr)
        return;
    WriteOut();
    m_elapsedMs = now() - m_startMs;
    std::fclose(m_file); // a failure while closing is ignored
    m_file = nullptr;
}

void RecorderFile::WriteOut() {
    if (m_file == nullptr) {
        m_buffer.Drain([](const RecorderSample&) {});
        return;
    }
    const int written = m_buffer.Drain([this](const RecorderSample& sample) {
        ++m_sampleNumber;
        writeLine(FormatLine(Format, m_sampleNumber, sample.TimeMs, sample.Value));
    });
    if (written > 0)
        std::fflush(m_file);
}

void RecorderFile::writeLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), m_file);
    std::fputc('\n', m_file);
}

std::string RecorderFile::FormatLine(const RecorderFormat& format, int64_t number, int64_t timeMs,
                                     double value) {
    const char separator = format.Csv ? ';' : ' ';
    std::string line;
    if (format.Numbering) {
        line += IntToText(number);
        line += separator;
    }
    if (format.Timestamp) {
        line += secondsText(timeMs);
        line += separator;
    }
    line += RealToText(value);
    if (format.Csv)
        line += ';';
    return line;
}

} // namespace gaugix
