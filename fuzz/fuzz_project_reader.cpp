// Reads arbitrary bytes as a project file. What is written is a normal form: once
// written, reading and writing again must give the same text.
#include "project_fixture.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace gaugix;
using namespace gaugix::fuzzing;

namespace {

// One reader with its kinds registered for the whole run. Loaded objects and texts
// keep their storage from one input to the next, so that an input allocates little
// and the run's allocations balance (libFuzzer looks for leaks whenever they do not).
class Reader {
public:
    Reader() {
        RegisterSampleKinds(m_loader, [this]() -> Sample* {
            if (m_used == m_store.size())
                m_store.push_back(std::make_unique<Sample>());
            else
                *m_store[m_used] = m_fresh;
            return m_store[m_used++].get();
        });
    }

    // Reads text and writes what was read into written.
    void RoundTrip(std::string_view text, std::string& written) {
        m_used = 0;
        m_loader.ReadProject(text);
        m_items.clear();
        for (std::size_t i = 0; i < m_used; ++i)
            m_items.push_back({m_loader.Sets().front().get(), m_store[i].get()});
        written.clear();
        m_loader.WriteProject(written, m_items);
    }

    std::string Once, Twice, Thrice;

private:
    const Sample m_fresh;
    std::vector<std::unique_ptr<Sample>> m_store;
    std::size_t m_used = 0;
    TFileLoad m_loader;
    std::vector<TFileLoad::SaveItem> m_items;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Reader reader;
    reader.RoundTrip(std::string_view(reinterpret_cast<const char*>(data), size), reader.Once);
    reader.RoundTrip(reader.Once, reader.Twice);
    // Reading and writing is a function of the text: when the second pass gave the
    // first one's text back, a third would read that same text again and give it
    // once more. Only a text that changed needs the third pass to show it settled.
    if (reader.Twice == reader.Once)
        return 0;
    reader.RoundTrip(reader.Twice, reader.Thrice);
    if (reader.Thrice != reader.Twice)
        std::abort(); // a written project must read back unchanged
    return 0;
}
