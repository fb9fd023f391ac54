// The project file reader and writer. A project file is a run of sections, one per
// port or instrument: the kind's tag alone on a line, then "key value" lines. Each
// kind registers its TFLSet here once at start-up; the list keeps registration order,
// which is the order tags are tried in when reading.
//
// The engine knows neither ports nor widgets: the caller says what to save (ports
// first, then instruments in stacking order, sub-elements left out), and the sets'
// factories put what is loaded where it belongs.
#pragma once

#include "fl_set.h"
#include "text_sink.h"

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

class TFileLoad {
public:
    struct SaveItem {
        const TFLSet* Set = nullptr; // nullptr: the kind registered no set
        FileObject* Object = nullptr;
    };
    // Told about each object saved without a set; the UI shows kMissingSetMessage.
    using MissingSetHandler = std::function<void(FileObject&)>;
    static constexpr const char* kMissingSetMessage = "GXFileLoadSet not assigned in Unit uInit!";

    TFileLoad() = default;
    TFileLoad(const TFileLoad&) = delete;
    TFileLoad& operator=(const TFileLoad&) = delete;

    // Registers a kind; build its entries on the returned set (see FileSetBuilder).
    TFLSet& AddSet(std::string tag, TFLSet::Factory createObject);
    const std::vector<std::unique_ptr<TFLSet>>& Sets() const { return m_sets; }
    // The first set, in registration order, whose tag the line begins with.
    const TFLSet* SetForLine(std::string_view line) const;

    // What Open and Save As do: FileName and the ProjectDir that goes with it.
    void SetProjectFile(std::string fileName);
    std::string MakeRelative(std::string_view name) const;
    std::string MakeAbsolute(std::string_view storedName) const;

    // Writes the items to FileName. False when the file cannot be written; the file
    // on disk is then as it was. The old file is replaced only once the new one is
    // complete.
    bool SaveProject(const std::vector<SaveItem>& items,
                     const MissingSetHandler& onMissingSet = {});
    enum class LoadResult {
        Loaded,
        CannotOpen,
        NotAProject,  // not empty, yet no section of a registered kind
        TooLarge,     // more than SectionLimit sections of limited kinds
        TooManyPorts, // more than PortSectionLimit sections of port kinds
    };
    // Reads FileName, creating each section's object through its set's factory.
    // A file that is refused makes nothing. The caller empties the project first.
    LoadResult Load();
    bool LoadProject() { return Load() == LoadResult::Loaded; }

    // What a text holds, found without making anything.
    struct Survey {
        std::size_t Sections = 0;        // sections of registered kinds
        std::size_t LimitedSections = 0; // of those, sections of limited kinds
        std::size_t PortSections = 0;    // of those, sections of port kinds
        bool Blank = true;               // nothing but blanks and line breaks
    };
    Survey SurveyProject(std::string_view text) const;
    // The most sections of limited kinds (instruments) a file may hold; 0: no limit.
    std::size_t SectionLimit = 0;
    // The most sections of port kinds a file may hold; 0: no limit.
    std::size_t PortSectionLimit = 0;

    // The same on streams, for the clipboard and tests, and on text in memory. Any
    // bytes are safe to read. The text version appends to out.
    void WriteProject(std::ostream& out, const std::vector<SaveItem>& items,
                      const MissingSetHandler& onMissingSet = {});
    void WriteProject(std::string& out, const std::vector<SaveItem>& items,
                      const MissingSetHandler& onMissingSet = {});
    void ReadProject(std::istream& in, Reading reading = Reading::File);
    void ReadProject(std::string_view text, Reading reading = Reading::File);

    // Copies every stored setting, active or not, from one object of the set's kind
    // to another (paste makes its copies so).
    static void ValueCopy(const TFLSet& set, const FileObject& source, FileObject& destination);

    std::string FileName;                // empty while the project was never saved or opened
    std::string ProjectDir;              // directory of FileName with its trailing separator
    FileObject* CurrentObject = nullptr; // the object being written or read

private:
    void WriteSet(const TFLSet& set, FileObject& object);
    void LoadSet(const TFLSet& set, Reading reading);

    // Ends the line begun at lineStart in m_out: trailing blanks go, CR LF follows.
    void EndLine(std::size_t lineStart);
    // The next line of m_text, without its line break; false at the end.
    bool ReadLine(std::string_view& line);

    std::vector<std::unique_ptr<TFLSet>> m_sets;
    void writeItems(const std::vector<SaveItem>& items, const MissingSetHandler& onMissingSet);

    TextSink m_out;          // what is being written; keeps its storage for the next project
    std::string_view m_text; // what is being read
    std::size_t m_position = 0;
};

} // namespace gaugix
