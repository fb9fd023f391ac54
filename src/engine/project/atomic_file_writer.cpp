#include "atomic_file_writer.h"

#include "utf8_path.h"

namespace gaugix {

namespace fs = std::filesystem;

AtomicFileWriter::~AtomicFileWriter() {
    discardTemporary();
}

bool AtomicFileWriter::Open(std::string_view utf8FileName) {
    if (m_open || utf8FileName.empty())
        return false;
    std::error_code error;
    m_target = PathFromUtf8(utf8FileName);
    // Saving through a link replaces the file it points to, not the link.
    if (fs::is_symlink(fs::symlink_status(m_target, error))) {
        fs::path resolved = fs::canonical(m_target, error);
        if (!error)
            m_target = resolved;
    }
    fs::file_status status = fs::status(m_target, error);
    const bool exists = fs::exists(status);
    if (exists) {
        if (!fs::is_regular_file(status))
            return false;
        // Opened for appending, the file is neither created nor cut.
        std::ofstream probe(m_target, std::ios::binary | std::ios::app);
        if (!probe.is_open())
            return false;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = m_target;
        candidate += ".~save" + std::to_string(attempt);
        if (fs::exists(fs::symlink_status(candidate, error)))
            continue;
        m_stream.open(candidate, std::ios::binary | std::ios::trunc);
        if (!m_stream.is_open())
            break;
        m_temporary = candidate;
        if (exists)
            fs::permissions(m_temporary, status.permissions(), error);
        m_open = true;
        return true;
    }
    if (!exists)
        return false;
    m_inPlace = true;
    m_open = true;
    return true;
}

bool AtomicFileWriter::Commit(std::string_view contents) {
    if (!m_open)
        return false;
    m_open = false;
    if (m_inPlace) {
        std::ofstream out(m_target, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.close();
        return !out.fail();
    }
    m_stream.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    m_stream.close();
    if (m_stream.fail()) {
        discardTemporary();
        return false;
    }
    std::error_code error;
    fs::rename(m_temporary, m_target, error);
    if (error) {
        discardTemporary();
        return false;
    }
    m_temporary.clear();
    return true;
}

void AtomicFileWriter::discardTemporary() {
    if (m_temporary.empty())
        return;
    if (m_stream.is_open())
        m_stream.close();
    std::error_code error;
    fs::remove(m_temporary, error);
    m_temporary.clear();
}

} // namespace gaugix
