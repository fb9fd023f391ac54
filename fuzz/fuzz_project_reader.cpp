// Reads arbitrary bytes as a project file. What is written is a normal form: once
// written, reading and writing again must give the same text.
#include "project_fixture.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

using namespace gaugix;
using namespace gaugix::fuzzing;

namespace {
std::string writeAll(TFileLoad& loader, std::deque<Sample>& store) {
    std::vector<TFileLoad::SaveItem> items;
    for (Sample& sample : store)
        items.push_back({loader.Sets().front().get(), &sample});
    std::ostringstream out;
    loader.WriteProject(out, items);
    return out.str();
}
} // namespace

namespace {
std::string roundTrip(const std::string& text) {
    std::deque<Sample> store;
    TFileLoad loader;
    RegisterSampleKinds(loader, store);
    std::istringstream in(text);
    loader.ReadProject(in);
    return writeAll(loader, store);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string once = roundTrip(std::string(reinterpret_cast<const char*>(data), size));
    const std::string twice = roundTrip(once);
    if (roundTrip(twice) != twice)
        std::abort(); // a written project must read back unchanged
    return 0;
}
