// Reads arbitrary bytes as a project file. What is written is a normal form: once
// written, reading and writing again must give the same text.
#include "project_fixture.h"

#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

using namespace gaugix;
using namespace gaugix::fuzzing;

namespace {

// Reads straight from the bytes, without a copy.
class ViewBuffer : public std::streambuf {
public:
    void Show(std::string_view text) {
        char* begin = const_cast<char*>(text.data()); // only ever read
        setg(begin, begin, begin + text.size());
    }
};

// Appends to a text that keeps its storage from one input to the next.
class TextBuffer : public std::streambuf {
public:
    explicit TextBuffer(std::string& text) : m_text(text) {}

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            m_text.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        m_text.append(s, static_cast<std::size_t>(n));
        return n;
    }

private:
    std::string& m_text;
};

// One reader with its kinds registered, and its streams, for the whole run; only
// the loaded objects are new for each input.
class Reader {
public:
    Reader() { RegisterSampleKinds(m_loader, m_store); }

    // Reads text and writes what was read into written.
    void RoundTrip(std::string_view text, std::string& written) {
        m_store.clear();
        m_in.Show(text);
        m_input.clear();
        m_loader.ReadProject(m_input);
        m_items.clear();
        for (Sample& sample : m_store)
            m_items.push_back({m_loader.Sets().front().get(), &sample});
        written.clear();
        TextBuffer out(written);
        std::ostream output(&out);
        m_loader.WriteProject(output, m_items);
    }

    std::string Once, Twice, Thrice;

private:
    std::deque<Sample> m_store;
    TFileLoad m_loader;
    std::vector<TFileLoad::SaveItem> m_items;
    ViewBuffer m_in;
    std::istream m_input{&m_in};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Reader reader;
    reader.RoundTrip(std::string_view(reinterpret_cast<const char*>(data), size), reader.Once);
    reader.RoundTrip(reader.Once, reader.Twice);
    reader.RoundTrip(reader.Twice, reader.Thrice);
    if (reader.Thrice != reader.Twice)
        std::abort(); // a written project must read back unchanged
    return 0;
}
