#include "file_load.h"

#include "atomic_file_writer.h"
#include "project_paths.h"
#include "utf8_path.h"

#include <cstring>
#include <fstream>
#include <utility>

namespace gaugix {

TFLSet& TFileLoad::AddSet(std::string tag, TFLSet::Factory createObject) {
    m_sets.push_back(std::make_unique<TFLSet>(std::move(tag), std::move(createObject)));
    return *m_sets.back();
}

const TFLSet* TFileLoad::SetForLine(std::string_view line) const {
    for (const auto& set : m_sets)
        if (line.starts_with(set->Tag))
            return set.get();
    return nullptr;
}

void TFileLoad::SetProjectFile(std::string fileName) {
    ProjectDir = ExtractProjectDir(fileName);
    FileName = std::move(fileName);
}

std::string TFileLoad::MakeRelative(std::string_view name) const {
    return gaugix::MakeRelative(name, ProjectDir);
}

std::string TFileLoad::MakeAbsolute(std::string_view storedName) const {
    return gaugix::MakeAbsolute(storedName, ProjectDir);
}

bool TFileLoad::SaveProject(const std::vector<SaveItem>& items,
                            const MissingSetHandler& onMissingSet) {
    AtomicFileWriter file;
    if (!file.Open(FileName))
        return false;
    writeItems(items, onMissingSet);
    return file.Commit(m_out.View());
}

bool TFileLoad::LoadProject() {
    if (FileName.empty())
        return false;
    std::filesystem::path path = PathFromUtf8(FileName);
    std::error_code error;
    // A directory opens as a stream on some systems, but it is no file to read.
    if (std::filesystem::is_directory(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return false;
    ReadProject(in);
    return true;
}

void TFileLoad::WriteProject(std::ostream& out, const std::vector<SaveItem>& items,
                             const MissingSetHandler& onMissingSet) {
    writeItems(items, onMissingSet);
    std::string_view text = m_out.View();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void TFileLoad::WriteProject(std::string& out, const std::vector<SaveItem>& items,
                             const MissingSetHandler& onMissingSet) {
    writeItems(items, onMissingSet);
    out.append(m_out.View());
}

void TFileLoad::writeItems(const std::vector<SaveItem>& items,
                           const MissingSetHandler& onMissingSet) {
    m_out.Clear();
    for (const SaveItem& item : items) {
        if (!item.Object)
            continue;
        if (!item.Set) {
            if (onMissingSet)
                onMissingSet(*item.Object);
            continue;
        }
        WriteSet(*item.Set, *item.Object);
    }
    CurrentObject = nullptr;
}

void TFileLoad::ReadProject(std::istream& in) {
    std::string text;
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    ReadProject(text);
}

void TFileLoad::ReadProject(std::string_view text) {
    m_text = text;
    m_position = 0;
    std::string_view line;
    bool first = true;
    while (ReadLine(line)) {
        // Some editors put a UTF-8 byte-order mark before the first tag.
        if (std::exchange(first, false) && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        // Every tag begins with G; anything else between sections is skipped.
        if (line.empty() || line[0] != 'G')
            continue;
        if (const TFLSet* set = SetForLine(line))
            LoadSet(*set);
    }
    m_text = {};
    m_position = 0;
    CurrentObject = nullptr;
}

void TFileLoad::ValueCopy(const TFLSet& set, const FileObject& source, FileObject& destination) {
    for (const auto& entry : set.Entries)
        entry->ValueCopy(source, destination);
}

void TFileLoad::WriteSet(const TFLSet& set, FileObject& object) {
    std::size_t lineStart = m_out.Size();
    m_out.Append(set.Tag);
    EndLine(lineStart);
    CurrentObject = &object;
    for (const auto& owned : set.Entries) {
        const TFLEintrag& entry = *owned;
        if (!entry.Active || (entry.WrittenFor && !entry.WrittenFor(object)))
            continue;
        lineStart = m_out.Size();
        m_out.Append(entry.Key);
        m_out.Append(' ');
        entry.AppendValue(object, m_out);
        EndLine(lineStart);
    }
}

void TFileLoad::LoadSet(const TFLSet& set) {
    FileObject* object = set.CreateObject ? set.CreateObject() : nullptr;
    CurrentObject = object;
    std::string_view line;
    std::size_t lineStart = m_position;
    while (ReadLine(line)) {
        if (!line.empty()) {
            if (line[0] == 'G') {
                m_position = lineStart; // the next section's tag, read again by the caller
                return;
            }
            // Without an object the section's lines are still consumed.
            if (object)
                set.ParseLine(line, *object);
        }
        lineStart = m_position;
    }
}

void TFileLoad::EndLine(std::size_t lineStart) {
    const char* text = m_out.View().data();
    std::size_t end = m_out.Size();
    while (end > lineStart && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    m_out.Truncate(end);
    m_out.Append("\r\n", 2);
}

bool TFileLoad::ReadLine(std::string_view& line) {
    if (m_position >= m_text.size())
        return false;
    const char* begin = m_text.data() + m_position;
    const std::size_t rest = m_text.size() - m_position;
    const char* end = static_cast<const char*>(std::memchr(begin, '\n', rest));
    std::size_t size = end ? static_cast<std::size_t>(end - begin) : rest;
    m_position += end ? size + 1 : size;
    if (size > 0 && begin[size - 1] == '\r')
        --size;
    line = std::string_view(begin, size);
    return true;
}

} // namespace gaugix
