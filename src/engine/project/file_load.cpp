#include "file_load.h"

#include "atomic_file_writer.h"
#include "project_paths.h"
#include "utf8_path.h"

#include <fstream>
#include <sstream>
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
    std::ostringstream contents;
    WriteProject(contents, items, onMissingSet);
    return file.Commit(contents.view());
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
    m_out = &out;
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
    m_out = nullptr;
    CurrentObject = nullptr;
}

void TFileLoad::ReadProject(std::istream& in) {
    m_in = &in;
    m_hasPendingLine = false;
    std::string line;
    bool first = true;
    while (ReadLine(line)) {
        // Some editors put a UTF-8 byte-order mark before the first tag.
        if (std::exchange(first, false) && line.starts_with("\xEF\xBB\xBF"))
            line.erase(0, 3);
        // Every tag begins with G; anything else between sections is skipped.
        if (line.empty() || line[0] != 'G')
            continue;
        if (const TFLSet* set = SetForLine(line))
            LoadSet(*set);
    }
    m_in = nullptr;
    m_hasPendingLine = false;
    m_pendingLine.clear();
    CurrentObject = nullptr;
}

void TFileLoad::ValueCopy(const TFLSet& set, const FileObject& source, FileObject& destination) {
    for (const auto& entry : set.Entries)
        entry->ValueCopy(source, destination);
}

void TFileLoad::WriteSet(const TFLSet& set, FileObject& object) {
    WriteLine(set.Tag);
    CurrentObject = &object;
    for (const auto& entry : set.Entries) {
        if (entry->Active && (!entry->WrittenFor || entry->WrittenFor(object)))
            WriteLine(entry->Key + ' ' + entry->FormatValue(object));
    }
}

void TFileLoad::LoadSet(const TFLSet& set) {
    FileObject* object = set.CreateObject ? set.CreateObject() : nullptr;
    CurrentObject = object;
    std::string line;
    while (ReadLine(line)) {
        if (line.empty())
            continue;
        if (line[0] == 'G') {
            HandBack(std::move(line));
            return;
        }
        // Without an object the section's lines are still consumed.
        if (!object)
            continue;
        for (const auto& entry : set.Entries)
            if (entry->Matches(line))
                entry->ParseLine(line, *object);
    }
}

void TFileLoad::WriteLine(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.remove_suffix(1);
    m_out->write(text.data(), static_cast<std::streamsize>(text.size()));
    m_out->write("\r\n", 2);
}

bool TFileLoad::ReadLine(std::string& line) {
    if (m_hasPendingLine) {
        m_hasPendingLine = false;
        line = std::move(m_pendingLine);
        m_pendingLine.clear();
        return true;
    }
    if (!std::getline(*m_in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

void TFileLoad::HandBack(std::string line) {
    m_pendingLine = std::move(line);
    m_hasPendingLine = true;
}

} // namespace gaugix
