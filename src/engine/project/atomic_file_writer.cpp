/*
 * Saves a file in one of two ways, which Open settles and m_inPlace records: through a temporary
 * file renamed over the target, or by rewriting the target itself. After Open comes either one
 * Commit with the whole contents, or a run of Append calls and the Commit without arguments.
 * Closed descriptors become -1 and a temporary name that is gone is cleared, so the two cleanup
 * helpers can run at any point and more than once.
 */
#include "atomic_file_writer.h"

#include "text/file_error_text.h"
#include "utf8_path.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace gaugix {

namespace fs = std::filesystem;

namespace {

// pwrite may take fewer bytes than offered, so the loop goes on with the rest. Explicit offsets
// leave the descriptor's own position out of play.
bool writeAll(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

bool readAll(int fd, std::string& bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return false;
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got =
            ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the file became shorter since fstat; going on would loop forever, and
        // stopping quietly would pass off zero bytes as old contents.
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// The rename itself lives in the folder; flushing it makes the new name last too.
void syncFolderOf(const fs::path& file) {
    // A bare file name has an empty parent path, which stands for the current folder. Failures
    // here are ignored, because the rename has already succeeded.
    fs::path folder = file.parent_path();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Creates NAME.~saveXXXXXX with a random, unused suffix. Unlike mkstemp it creates
// the file for everyone the umask allows, as a plain new file would be; a name that
// is taken only means another draw, any other failure ends the search.
int createUniqueBeside(const fs::path& target, fs::path& created) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // The process id fills the upper 32 bits above the random value, so two processes that draw
    // the same random value still get different seeds.
    static std::mt19937_64 draw{std::random_device{}() ^ static_cast<uint64_t>(::getpid()) << 32};
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string name = target.string() + ".~save";
        for (int i = 0; i < 6; ++i)
            name += kLetters[draw() % (sizeof kLetters - 1)];
        // O_EXCL makes the check for an existing file and the creation one step, so a file already
        // there is never opened.
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            created = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    // errno is still EEXIST from the last attempt, and Open reports it.
    return -1;
}

} // namespace

AtomicFileWriter::~AtomicFileWriter() {
    discardTemporary();
    closeTarget();
}

bool AtomicFileWriter::Open(std::string_view utf8FileName) {
    m_error = EINVAL;
    if (m_open || utf8FileName.empty())
        return false;
    std::error_code error;
    m_target = PathFromUtf8(utf8FileName);
    // Saving through a link replaces the file it points to, not the link.
    if (fs::is_symlink(fs::symlink_status(m_target, error))) {
        // The temporary file must lie beside the real file, since rename does not work across file
        // systems.
        fs::path resolved = fs::canonical(m_target, error);
        if (!error)
            m_target = resolved;
    }
    fs::file_status status = fs::status(m_target, error);
    const bool exists = fs::exists(status);
    if (exists) {
        if (!fs::is_regular_file(status)) {
            m_error = kNotAPlainFile;
            return false;
        }
        // Opened without O_TRUNC or O_CREAT, the file is neither created nor cut.
        m_targetFd = ::open(m_target.c_str(), O_RDWR | O_CLOEXEC);
        if (m_targetFd < 0) {
            // A file we may write but not read is still acceptable. m_targetFd then stays -1,
            // which rules out the in-place way, as that has to read the old bytes.
            int probe = ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC);
            if (probe < 0) {
                m_error = errno;
                return false;
            }
            ::close(probe);
        }
    }
    m_temporaryFd = createUniqueBeside(m_target, m_temporary);
    m_error = m_temporaryFd >= 0 ? 0 : errno;
    if (m_temporaryFd >= 0) {
        // The rename puts the temporary file's own mode in place of the target's. Without this a
        // 0600 file would come out as 0644 under umask 022.
        if (exists)
            ::fchmod(m_temporaryFd, static_cast<mode_t>(status.permissions()) & 07777);
        closeTarget();
        m_open = true;
        return true;
    }
    // No temporary file: in place is the only way left, and it needs the old bytes.
    if (m_targetFd < 0)
        return false;
    m_inPlace = true;
    m_open = true;
    return true;
}

bool AtomicFileWriter::Commit(std::string_view contents) {
    if (!m_open)
        return false;
    // Cleared before the attempt: each Open allows one Commit, whether it succeeds or not.
    m_open = false;
    return m_inPlace ? commitInPlace(contents) : commitTemporary(contents);
}

bool AtomicFileWriter::Append(std::string_view piece) {
    if (!m_open || m_appendFailed)
        return false;
    if (m_inPlace) {
        m_gathered.append(piece);
        return true;
    }
    if (!writeAll(m_temporaryFd, piece, m_appended)) {
        m_error = errno;
        // m_open stays set, so Commit() gets as far as this flag, fails there and leaves the cause
        // in m_error.
        m_appendFailed = true;
        discardTemporary();
        return false;
    }
    m_appended += static_cast<off_t>(piece.size());
    return true;
}

bool AtomicFileWriter::Commit() {
    if (!m_open)
        return false;
    m_open = false;
    if (m_appendFailed)
        return false;
    // The string returned by exchange lives until the end of the full return expression, so the
    // view passed on stays valid throughout the call.
    if (m_inPlace)
        return commitInPlace(std::exchange(m_gathered, {}));
    // The pieces are already written, so empty contents leave only the flush, the close and the
    // rename.
    return commitTemporary({}, m_appended);
}

// The flush must come before the rename; otherwise a crash could leave the target's name on a file
// whose data never reached the disk.
bool AtomicFileWriter::commitTemporary(std::string_view contents, off_t offset) {
    const bool written = writeAll(m_temporaryFd, contents, offset) && ::fsync(m_temporaryFd) == 0;
    m_error = written ? 0 : errno;
    // Closed even after a failed write. An error from close counts as well, since some file
    // systems report a late write error only there.
    const bool closed = ::close(m_temporaryFd) == 0;
    if (written && !closed)
        m_error = errno;
    m_temporaryFd = -1;
    if (!written || !closed || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        // Still 0 only when writing and closing went well, so the cause is the rename; an earlier
        // cause is kept.
        if (m_error == 0)
            m_error = errno;
        discardTemporary();
        return false;
    }
    // The name is free again after the rename; kept, it would make the destructor unlink whatever
    // has taken it since.
    m_temporary.clear();
    syncFolderOf(m_target);
    return true;
}

bool AtomicFileWriter::commitInPlace(std::string_view contents) {
    std::string old;
    if (!readAll(m_targetFd, old)) {
        m_error = errno;
        closeTarget();
        return false;
    }
    const auto oldSize = static_cast<off_t>(old.size());
    const auto newSize = static_cast<off_t>(contents.size());
    // Room for whichever is longer, so putting the old bytes back needs none either.
    const off_t reserve = std::max(oldSize, newSize);
    // posix_fallocate returns its error instead of setting errno, and refuses a length of 0, so
    // two empty contents skip it. With 10 old and 4 new bytes it reserves 10, and the truncation
    // after the write cuts the file to 4.
    const int reserved = reserve == 0 ? 0 : ::posix_fallocate(m_targetFd, 0, reserve);
    bool ok = reserved == 0;
    if (!ok) {
        m_error = reserved;
        // A refused reservation may still have grown the file; cut it back.
        ::ftruncate(m_targetFd, oldSize);
        closeTarget();
        return false;
    }
    ok = writeAll(m_targetFd, contents, 0) && ::ftruncate(m_targetFd, newSize) == 0 &&
         ::fsync(m_targetFd) == 0;
    if (!ok) {
        // Taken before the restoring calls below, which may change errno.
        m_error = errno;
        writeAll(m_targetFd, old, 0);
        ::ftruncate(m_targetFd, oldSize);
        ::fsync(m_targetFd);
    }
    closeTarget();
    return ok;
}

void AtomicFileWriter::discardTemporary() {
    if (m_temporaryFd >= 0) {
        ::close(m_temporaryFd);
        m_temporaryFd = -1;
    }
    if (m_temporary.empty())
        return;
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

void AtomicFileWriter::closeTarget() {
    if (m_targetFd >= 0) {
        ::close(m_targetFd);
        m_targetFd = -1;
    }
}

} // namespace gaugix
