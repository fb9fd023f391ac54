// Writing and reading a project of 1000 sections, in memory.
#include "../fuzz/project_fixture.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {
using namespace gaugix;
using namespace gaugix::fuzzing;

std::deque<Sample> makeSamples() {
    std::deque<Sample> samples(1000);
    int i = 0;
    for (Sample& s : samples) {
        s.Denom = "Instrument " + std::to_string(i);
        // Wraps so that the number after '#' stays within 1 to 999: i = 998 gives 999, i = 999
        // gives 1 again.
        s.Source = "#" + std::to_string(i % 999 + 1) + "*0,5+1";
        s.Left = i % 800;
        s.Top = i / 10;
        s.MinScale = -20.5 + i;
        s.Colors[0] = 0x00C0C0C0;
        ++i;
    }
    return samples;
}

void WriteProject1000(benchmark::State& state) {
    std::deque<Sample> samples = makeSamples(), loaded;
    TFileLoad loader;
    RegisterSampleKinds(loader, loaded);
    std::vector<TFileLoad::SaveItem> items;
    // The items hold plain pointers into samples, which must stay alive and unresized until the
    // last WriteProject. All use the loader's first set, taken after RegisterSampleKinds.
    for (Sample& s : samples)
        items.push_back({loader.Sets().front().get(), &s});
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A fresh stream for each pass; a shared one would keep growing, and bytes would count
        // several projects.
        std::ostringstream out;
        loader.WriteProject(out, items);
        bytes = out.str().size();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(WriteProject1000);

void ReadProject1000(benchmark::State& state) {
    std::deque<Sample> samples = makeSamples(), loaded;
    TFileLoad loader;
    RegisterSampleKinds(loader, loaded);
    std::vector<TFileLoad::SaveItem> items;
    for (Sample& s : samples)
        items.push_back({loader.Sets().front().get(), &s});
    std::ostringstream out;
    loader.WriteProject(out, items);
    const std::string text = out.str();
    for (auto _ : state) {
        // Emptied first, because the check after the loop expects the sections of a single pass.
        loaded.clear();
        std::istringstream in(text);
        loader.ReadProject(in);
    }
    // Checked outside the timed loop, so it covers the last pass only.
    if (loaded.size() != 1000)
        state.SkipWithError("not every section was read");
    state.SetBytesProcessed(state.iterations() * text.size());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ReadProject1000);

} // namespace
