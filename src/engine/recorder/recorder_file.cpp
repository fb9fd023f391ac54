#include "recorder/recorder_file.h"

#include "project/project_paths.h"
#include "project/utf8_path.h"
#include "text/file_error_text.h"
#include "text/number_text.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

constexpr std::string_view kGapLine = "---\n";

// Writes as much as the disk takes; returns the bytes written and leaves errno set
// when that is not all.
std::size_t writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    return done;
}

} // namespace

RecorderFile::RecorderFile(Clock clock) : m_clock(clock ? clock : &steadyMilliseconds) {}

RecorderFile::~RecorderFile() {
    if (m_fd >= 0)
        ::close(m_fd);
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
    if (m_fd >= 0)
        return true;
    // Values that came in while no file was open (the manual receive entry) are
    // not part of this recording; any still on their way are older than the connect.
    m_buffer.Discard();
    m_connectMs = now();
    m_startMs = m_started ? m_connectMs - m_elapsedMs : m_connectMs;
    m_fault = RecorderFault::None;
    m_faultError = 0;
    m_gap = false;
    if (!openPlainFile(path, m_started)) {
        m_fault = RecorderFault::Open;
        m_faultError = errno;
        return false;
    }
    if (!m_started) {
        m_started = true;
        m_sampleNumber = 0;
        m_elapsedMs = 0;
        if (Format.Csv)
            appendLine("sep=;");
    }
    std::string mark = "--- ";
    mark += dateTime;
    mark += " ---";
    appendLine(mark);
    writePending();
    return true;
}

// A pipe without a reader would block the open, a device would take the lines
// without keeping them: only a plain file (or a new one) is opened. The check before
// the open spares devices being opened at all; the one after it covers a name that
// changed in between, and the open cannot block meanwhile.
bool RecorderFile::openPlainFile(const std::string& path, bool append) {
    const auto name = PathFromUtf8(path);
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        errno = kNotAPlainFile;
        return false;
    }
    const int fd =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = kNotAPlainFile;
    else if (!append && ::ftruncate(fd, 0) != 0)
        error = errno;
    else
        ::fcntl(fd, F_SETFL, O_APPEND);
    if (error != 0) {
        ::close(fd);
        errno = error;
        return false;
    }
    m_fd = fd;
    return true;
}

void RecorderFile::Close() {
    if (m_fd < 0)
        return;
    WriteOut();
    m_elapsedMs = now() - m_startMs;
    ::close(m_fd); // a failure while closing is ignored
    m_fd = -1;
}

void RecorderFile::WriteOut() {
    if (m_fd < 0) {
        m_buffer.Discard();
        return;
    }
    m_buffer.Drain([this](const RecorderSample& sample) {
        if (sample.TimeMs < m_connectMs)
            return;
        ++m_sampleNumber;
        appendLine(FormatLine(Format, m_sampleNumber, sample.TimeMs - m_startMs, sample.Value));
    });
    writePending();
}

void RecorderFile::appendLine(std::string_view line) {
    m_pending += line;
    m_pending += '\n';
}

// One write per tick. When the disk takes only part of it, the file is cut back to
// the last whole line, and the next write that gets through begins with "---".
void RecorderFile::writePending() {
    if (m_pending.empty())
        return;
    const bool markGap = m_gap;
    if (markGap)
        m_pending.insert(0, kGapLine);
    const std::size_t written = writeAll(m_fd, m_pending);
    if (written == m_pending.size()) {
        m_gap = false;
    } else {
        m_fault = RecorderFault::Write;
        m_faultError = errno;
        const std::size_t lineEnd = m_pending.rfind('\n', written == 0 ? 0 : written - 1);
        const std::size_t whole = written == 0 || lineEnd == std::string::npos ? 0 : lineEnd + 1;
        if (whole < written) {
            const off_t end = ::lseek(m_fd, 0, SEEK_END);
            if (end >= 0)
                (void)::ftruncate(m_fd, end - static_cast<off_t>(written - whole));
        }
        // The "---" line itself may be all that got through; then it marks the gap.
        m_gap = !(markGap && whole == kGapLine.size());
    }
    m_pending.clear();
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
    line += ExactRealToText(value);
    if (format.Csv)
        line += ';';
    return line;
}

} // namespace gaugix
