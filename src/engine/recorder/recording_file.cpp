#include "recorder/recording_file.h"

#include "project/project_paths.h"
#include "project/utf8_path.h"
#include "text/file_error_text.h"
#include "text/number_text.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gaugix {

namespace {

int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

constexpr std::string_view kGapLine = "---\n";
// Lines are written in pieces of about this size, so a long tick takes no more memory.
constexpr std::size_t kWritePiece = 1 << 20;

// "record.dat" last changed 18.12.2026 07:45:12 is kept as
// "record-20261218-074512.dat", or "record-20261218-074512-2.dat" when that is taken.
std::string keptName(const std::string& path, time_t changed, int attempt) {
    const std::size_t nameStart = path.find_last_of("/\\") + 1; // npos + 1 == 0
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot <= nameStart)
        dot = path.size();
    std::tm local{};
    ::localtime_r(&changed, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "-%Y%m%d-%H%M%S", &local);
    std::string name = path.substr(0, dot) + stamp;
    if (attempt > 1)
        name += "-" + std::to_string(attempt);
    return name + path.substr(dot);
}

// Renames a non-empty plain file out of the way without replacing another one.
// Returns the new name, empty when there was nothing to keep or it failed.
std::string setAside(const std::string& path) {
    const auto name = PathFromUtf8(path);
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0)
        return {};
    for (int attempt = 1; attempt < 100; ++attempt) {
        const std::string kept = keptName(path, info.st_mtime, attempt);
        const auto keptPath = PathFromUtf8(kept);
        int result =
            ::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, keptPath.c_str(), RENAME_NOREPLACE);
        if (result != 0 && errno == EINVAL) { // a file system that cannot promise it
            struct stat other {};
            if (::stat(keptPath.c_str(), &other) == 0)
                continue;
            result = ::rename(name.c_str(), keptPath.c_str());
        }
        if (result == 0)
            return kept;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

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

RecordingFile::RecordingFile(Clock clock, std::string_view lostWhat)
    : m_clock(clock ? clock : &steadyMilliseconds), m_lostWhat(lostWhat) {}

RecordingFile::~RecordingFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void RecordingFile::AppendInt(std::string& text, int64_t value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, end);
}

void RecordingFile::AppendSeconds(std::string& text, int64_t ms) {
    const int64_t hundredths = (ms >= 0 ? ms + 5 : ms - 5) / 10;
    const int64_t whole = hundredths / 100;
    const int64_t fraction = hundredths < 0 ? -(hundredths % 100) : hundredths % 100;
    if (hundredths < 0 && whole == 0)
        text += "-0";
    else
        AppendInt(text, whole);
    text += DecimalSeparator();
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
}

void RecordingFile::AppendReal(std::string& text, double value) {
    char buffer[kRealTextCapacity];
    text.append(buffer, ExactRealToChars(value, buffer));
}

std::string RecordingFile::ResolvePath(std::string_view fileName, std::string_view projectDir) {
    if (fileName.empty())
        return std::string(projectDir) + "record.dat";
    return MakeAbsolute(fileName, projectDir);
}

bool RecordingFile::Open(const std::string& path, std::string_view dateTime) {
    if (m_fd >= 0)
        return true;
    // Values that came in while no file was open (the manual receive entry) are
    // not part of this recording; any still on their way are older than the connect.
    DiscardWaiting();
    m_connectMs = Now();
    m_startMs = m_started ? m_connectMs - m_elapsedMs : m_connectMs;
    m_fault = RecorderFault::None;
    m_faultError = 0;
    m_gap = false;
    m_lost = 0;
    m_lostTotal = 0;
    m_keptAs.clear();
    bool append = m_started;
    if (!m_started && KeepEarlier) {
        m_keptAs = setAside(path);
        // Kept or not, what is in the file stays: if it could not be renamed, the
        // new recording goes after it.
        append = m_keptAs.empty();
    }
    if (!openPlainFile(path, append)) {
        m_fault = RecorderFault::Open;
        m_faultError = errno;
        return false;
    }
    if (!m_started) {
        m_started = true;
        m_sampleNumber = 0;
        m_elapsedMs = 0;
        if (!append)
            AppendFirstLines();
    }
    std::string mark = "--- ";
    mark += dateTime;
    mark += " ---";
    AppendLine(mark);
    AppendConnectLines();
    writePending();
    return true;
}

// A pipe without a reader would block the open, a device would take the lines
// without keeping them: only a plain file (or a new one) is opened. The check before
// the open spares devices being opened at all; the one after it covers a name that
// changed in between, and the open cannot block meanwhile.
bool RecordingFile::openPlainFile(const std::string& path, bool append) {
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

void RecordingFile::Close() {
    if (m_fd < 0)
        return;
    DrainWaiting();
    FinishWaiting();
    appendLost();
    writePending();
    m_elapsedMs = Now() - m_startMs;
    ::close(m_fd); // a failure while closing is ignored
    m_fd = -1;
}

void RecordingFile::WriteOut() {
    if (m_fd < 0) {
        DiscardWaiting();
        return;
    }
    DrainWaiting();
    // Lines dropped after the last one that came are marked now, not at some later
    // tick: the recording may end here.
    appendLost();
    writePending();
}

bool RecordingFile::BeginLine(int64_t timeMs) {
    if (timeMs < m_connectMs) {
        m_lost = 0; // dropped before this sample, so before the connect too
        return false;
    }
    appendLost();
    ++m_sampleNumber;
    return true;
}

void RecordingFile::EndLine() {
    m_pending += '\n';
    if (m_pending.size() >= kWritePiece)
        writePending();
}

void RecordingFile::appendLost() {
    if (m_lost == 0)
        return;
    m_sampleNumber += m_lost;
    m_lostTotal += m_lost;
    m_pending += "--- ";
    m_pending += IntToText(m_lost);
    m_pending += ' ';
    m_pending += m_lostWhat;
    m_pending += " verloren ---\n";
    m_lost = 0;
}

void RecordingFile::AppendLine(std::string_view line) {
    m_pending += line;
    m_pending += '\n';
}

// One write per tick. When the disk takes only part of it, the file is cut back to
// the last whole line, and the next write that gets through begins with "---".
void RecordingFile::writePending() {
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

} // namespace gaugix
