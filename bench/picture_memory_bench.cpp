// Decoded picture memory: 30 references to one 3000 x 3000 PNG (one decode,
// shared) and 30 references to 30 different copies of it (held within the
// store's budget). Reports the decoded bytes the store holds as a counter.
#include "instruments/pictures/picture_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {
using namespace gaugix;

// Sets both the number of files written and the number of loads in one pass, so every index load()
// uses lies within the range written.
constexpr int kReferences = 30;

struct Pictures {
    Pictures() {
        QImage image(3000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x & 255, y & 255, (x * y) & 255));
        image.save(path(0));
        // Byte copies under different names: both benchmarks load the same content and differ only
        // in how many paths they ask for.
        for (int i = 1; i < kReferences; ++i)
            QFile::copy(path(0), path(i));
    }
    QString path(int i) const { return dir.filePath(QStringLiteral("bild%1.png").arg(i)); }
    QTemporaryDir dir;
};

// Built on the first call and kept until exit, so both benchmarks share one set of files;
// QTemporaryDir then deletes them.
Pictures& pictures() {
    static Pictures shared;
    return shared;
}

void load(benchmark::State& state, bool distinct) {
    PictureStore& store = PictureStore::Instance();
    int64_t held = 0;
    for (auto _ : state) {
        // Declared inside the loop, so the references of one pass are dropped before the next
        // begins.
        std::vector<PictureStore::Picture> shown;
        for (int i = 0; i < kReferences; ++i)
            shown.push_back(store.Load(pictures().path(distinct ? i : 0)));
        // Read while shown still holds all 30 references; only the last pass's value reaches the
        // counter.
        held = store.BytesInUse();
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["decoded_MiB"] = static_cast<double>(held) / (1024.0 * 1024.0);
    state.counters["budget_MiB"] = static_cast<double>(store.Budget()) / (1024.0 * 1024.0);
}

void BM_ThirtyReferencesToOneFile(benchmark::State& state) {
    load(state, false);
}
BENCHMARK(BM_ThirtyReferencesToOneFile)->Unit(benchmark::kMillisecond);

void BM_ThirtyDifferentFiles(benchmark::State& state) {
    load(state, true);
}
BENCHMARK(BM_ThirtyDifferentFiles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
