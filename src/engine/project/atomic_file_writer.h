// Replaces a file's contents so that a save that fails half-way never costs the
// user the file they had: the new contents go to a temporary file beside the target,
// which is renamed over the target only once it is completely written.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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

private:
    void discardTemporary();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::ofstream m_stream;
    // No temporary file could be made beside an existing, writable file (a directory
    // we may not write): then the file is rewritten in place, as the only way left.
    bool m_inPlace = false;
    bool m_open = false;
};

} // namespace gaugix
