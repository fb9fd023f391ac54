/*
 * Reads and writes a project as text: sections that open with a tag line, followed by one line of
 * key and value per entry. The registered sets translate between lines and objects. Saving renders
 * all items into m_out before any of it goes to the file; loading reads the whole file, surveys it
 * against the limits and only then lets ReadProject create objects. The buffer, the reading
 * position and CurrentObject are members shared by the helpers, so one TFileLoad can run only one
 * pass at a time.
 */
#include "file_load.h"

#include "atomic_file_writer.h"
#include "project_paths.h"
#include "utf8_path.h"

#include <cstring>
#include <fstream>
#include <utility>

namespace gaugix {

namespace {
void readAll(std::istream& in, std::string& text) {
    char chunk[65536];
    // A short last read fails but still leaves its bytes in the chunk, hence the gcount test. A
    // file of 70000 bytes gives 65536, then 4464 from a failed read, then 0, which ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
}
} // namespace

TFLSet& TFileLoad::AddSet(std::string tag, TFLSet::Factory createObject) {
    // Each set is allocated on its own, so the returned reference stays valid when m_sets grows.
    m_sets.push_back(std::make_unique<TFLSet>(std::move(tag), std::move(createObject)));
    return *m_sets.back();
}

// The first set whose tag starts the line wins. A tag that is the beginning of another must
// therefore be added after the longer one.
const TFLSet* TFileLoad::SetForLine(std::string_view line) const {
    for (const auto& set : m_sets)
        if (line.starts_with(set->Tag))
            return set.get();
    return nullptr;
}

void TFileLoad::SetProjectFile(std::string fileName) {
    // Must come before the move, which leaves fileName without a dependable value.
    ProjectDir = ExtractProjectDir(fileName);
    FileName = std::move(fileName);
}

std::string TFileLoad::MakeRelative(std::string_view name) const {
    // The qualification is needed: inside the class the plain name finds the member, not the free
    // function.
    return gaugix::MakeRelative(name, ProjectDir);
}

std::string TFileLoad::MakeAbsolute(std::string_view storedName) const {
    return gaugix::MakeAbsolute(storedName, ProjectDir);
}

bool TFileLoad::SaveProject(const std::vector<SaveItem>& items,
                            const MissingSetHandler& onMissingSet) {
    AtomicFileWriter file;
    // Opened before anything is rendered, so a target that cannot be written refuses the save
    // without onMissingSet being called.
    if (!file.Open(FileName))
        return false;
    writeItems(items, onMissingSet);
    return file.Commit(m_out.View());
}

TFileLoad::LoadResult TFileLoad::Load() {
    if (FileName.empty())
        return LoadResult::CannotOpen;
    std::filesystem::path path = PathFromUtf8(FileName);
    std::error_code error;
    // A directory opens as a stream on some systems, but it is no file to read.
    if (std::filesystem::is_directory(path, error))
        return LoadResult::CannotOpen;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return LoadResult::CannotOpen;
    std::string text;
    readAll(in, text);
    // Reaching the end of the file sets only the fail and end flags; bad() singles out a real read
    // error, which would otherwise pass as a shorter project.
    if (in.bad())
        return LoadResult::CannotOpen;
    // Decided before anything is made: a text file that merely carries the
    // extension is no project (opening it and saving would wipe it), and a project
    // with more instruments than can be drawn, or more ports than anyone sets up,
    // is refused as a whole.
    const Survey survey = SurveyProject(text);
    // Without a known section the file gets through only if no line held a byte above 32, as in an
    // empty file.
    if (survey.Sections == 0 && !survey.Blank)
        return LoadResult::NotAProject;
    // A limit of 0 switches the check off, here and below.
    if (PortSectionLimit > 0 && survey.PortSections > PortSectionLimit)
        return LoadResult::TooManyPorts;
    if (SectionLimit > 0 && survey.LimitedSections > SectionLimit)
        return LoadResult::TooLarge;
    ReadProject(text);
    return LoadResult::Loaded;
}

// Walks the lines by the same rules as ReadProject (byte-order mark, leading G, SetForLine) but
// creates nothing. The two must change together, or the limits would be checked against other
// sections than those loaded.
TFileLoad::Survey TFileLoad::SurveyProject(std::string_view text) const {
    Survey survey;
    std::size_t position = 0;
    bool first = true;
    while (position < text.size()) {
        std::size_t end = text.find('\n', position);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(position, end - position);
        position = end + 1;
        if (std::exchange(first, false) && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        // The carriage return left at the end of the line counts as blank. The cast keeps UTF-8
        // bytes above 127 from comparing as negative where char is signed.
        for (char c : line)
            if (static_cast<unsigned char>(c) > 32) {
                survey.Blank = false;
                break;
            }
        if (line.empty() || line[0] != 'G')
            continue;
        if (const TFLSet* set = SetForLine(line)) {
            ++survey.Sections;
            if (set->Limited)
                ++survey.LimitedSections;
            if (set->Port)
                ++survey.PortSections;
        }
    }
    return survey;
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
    // The buffer is shared by all saving calls, so text from an earlier one has to go first.
    m_out.Clear();
    for (const SaveItem& item : items) {
        if (!item.Object)
            continue;
        // An object without a set is reported and left out; the rest is still written and the save
        // can succeed.
        if (!item.Set) {
            if (onMissingSet)
                onMissingSet(*item.Object);
            continue;
        }
        WriteSet(*item.Set, *item.Object);
    }
    CurrentObject = nullptr;
}

void TFileLoad::ReadProject(std::istream& in, Reading reading) {
    std::string text;
    readAll(in, text);
    ReadProject(text, reading);
}

void TFileLoad::ReadProject(std::string_view text, Reading reading) {
    // Only a view is kept, so the caller's text must outlive the call; it is reset at the end so
    // that nothing points into it afterwards.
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
        // LoadSet takes everything up to the next line with a G. The lines of a section with an
        // unknown tag stay in this loop and are skipped by the test above.
        if (const TFLSet* set = SetForLine(line))
            LoadSet(*set, reading);
    }
    m_text = {};
    m_position = 0;
    CurrentObject = nullptr;
}

// Copies through every entry of the set, without the Active and WrittenFor tests that WriteSet
// applies. Both objects must fit the set.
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
        // An empty value leaves the key alone on its line, because EndLine trims this space again.
        m_out.Append(' ');
        entry.AppendValue(object, m_out);
        EndLine(lineStart);
    }
}

void TFileLoad::LoadSet(const TFLSet& set, Reading reading) {
    // A set may have no factory, and a factory may return null; the section is then read past
    // without effect.
    FileObject* object = set.CreateObject ? set.CreateObject() : nullptr;
    CurrentObject = object;
    std::string_view line;
    std::size_t lineStart = m_position;
    while (ReadLine(line)) {
        if (!line.empty()) {
            // Any line with a leading G ends the section, so no entry's key may begin with that
            // letter.
            if (line[0] == 'G') {
                m_position = lineStart; // the next section's tag, read again by the caller
                return;
            }
            // Without an object the section's lines are still consumed.
            if (object)
                set.ParseLine(line, *object, reading);
        }
        lineStart = m_position;
    }
}

// Trims blanks and control characters from the line's end, so trailing spaces of a value are not
// stored. Stopping at lineStart matters for an empty line: the trimming would otherwise eat the
// line break before it.
void TFileLoad::EndLine(std::size_t lineStart) {
    const char* text = m_out.View().data();
    std::size_t end = m_out.Size();
    while (end > lineStart && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    m_out.Truncate(end);
    m_out.Append("\r\n", 2);
}

// Hands out views into m_text without copying. For "ab\r\ncd" the first call finds size 3, moves
// the position to 4 and yields "ab"; the second yields "cd" with the position at 6; the third
// returns false.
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
