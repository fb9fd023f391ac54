// Replaces a file's contents so that a save that fails never costs the user the file
// they had. The new contents go to a temporary file with a unique name beside the
// target, are flushed to the disk and only then renamed over the target; a temporary
// file is removed again whenever the save fails.
//
// When no temporary file can be made beside an existing, writable file (a folder we
// may not write, no free inodes) the file is rewritten in place, but only after room
// for the whole new contents is reserved, so a full disk refuses the save before the
// first old byte is touched; should a write still fail, the old bytes are put back.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace gaugix {

class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    // Removes the temporary file unless Commit succeeded.
    ~AtomicFileWriter();

    // Makes sure the target can be written: false when it cannot be created, is no
    // plain file, or is an existing file we may not write. Changes nothing visible.
    bool Open(std::string_view utf8FileName);

    // Writes the contents and puts them in place; false (target unchanged) on failure.
    bool Commit(std::string_view contents);

    // The same for contents too large to hold at once: Append each piece in order,
    // then Commit(). Pieces go straight to the temporary file; only the in-place
    // way has to gather them first. After a failed Append the target stays as it
    // was and Commit() fails too.
    bool Append(std::string_view piece);
    bool Commit();

    // Why Open or Commit failed: an errno value, or kNotAPlainFile (file_error_text.h).
    int Error() const { return m_error; }

private:
    bool commitTemporary(std::string_view contents, off_t offset = 0);
    bool commitInPlace(std::string_view contents);
    void discardTemporary();
    void closeTarget();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_temporaryFd = -1;
    int m_targetFd = -1;    // the existing target, read and write, for the in-place way
    off_t m_appended = 0;   // bytes appended to the temporary file
    std::string m_gathered; // pieces appended on the in-place way
    bool m_appendFailed = false;
    bool m_inPlace = false;
    bool m_open = false;
    int m_error = 0;
};

} // namespace gaugix
