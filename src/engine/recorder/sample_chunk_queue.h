// The recorders' hand-over of received values from a receive thread to the GUI
// thread, which writes them out every display tick. It keeps every value: it grows
// by fixed-size chunks as a burst needs them, and the GUI thread hands each chunk it
// has read back for reuse. Only when the waiting values would take more than the
// memory bound (a disk that cannot keep up) are values dropped, and then counted, so
// the file can say how many are missing and where.
//
// One producer at a time (stores are kept from overlapping by the DecodeLock, or
// come from the one sampling thread), one consumer (the GUI thread). Neither side
// takes a lock; the producer allocates only when no read chunk is left to reuse, and
// never beyond the bound. A stored item is whole or dropped, never torn.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

namespace gaugix {

struct RecorderSample {
    int64_t TimeMs = 0; // the recorder clock when the value came in
    double Value = 0.0;
};

template <class Sample> class ChunkQueue {
public:
    // 64 KiB a chunk (4096 RecorderSamples), at least one sample.
    static constexpr int kChunkSamples =
        static_cast<int>(std::max<std::size_t>(1, (64 << 10) / sizeof(Sample)));
    static constexpr std::size_t kDefaultBound = 64 << 20; // bytes of waiting samples

    explicit ChunkQueue(std::size_t boundBytes = kDefaultBound)
        : m_maxChunks(static_cast<int>(std::max<std::size_t>(2, boundBytes / sizeof(Chunk)))) {
        Chunk* chunk = new Chunk;
        m_first = m_headSeen = m_tail = m_readChunk = chunk;
        m_head.store(chunk);
    }
    ~ChunkQueue() {
        for (Chunk* chunk = m_first; chunk != nullptr;) {
            Chunk* next = chunk->Next.load();
            delete chunk;
            chunk = next;
        }
    }
    ChunkQueue(const ChunkQueue&) = delete;
    ChunkQueue& operator=(const ChunkQueue&) = delete;

    // Producer side: `fill(Sample&)` writes the sample in its place, unless it is
    // dropped.
    template <class Fill> void StoreWith(Fill&& fill) {
        if (m_filled == kChunkSamples && !moveToFreshChunk()) {
            m_tail->DroppedAfter.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        fill(m_tail->Samples[m_filled]);
        m_tail->Count.store(++m_filled, std::memory_order_release);
    }
    void Store(int64_t timeMs, double value) requires std::is_same_v<Sample, RecorderSample> {
        StoreWith([&](RecorderSample& sample) { sample = RecorderSample{timeMs, value}; });
    }

    // GUI thread: hands everything stored so far, in arrival order, to
    // `take(const Sample* first, int count)` in batches, and the number of
    // values dropped between two batches (or after the last) to `lost(int64_t)`.
    template <class Take, class Lost> void Drain(Take&& take, Lost&& lost) {
        for (;;) {
            Chunk* chunk = m_readChunk;
            const int count = chunk->Count.load(std::memory_order_acquire);
            if (count > m_read)
                take(chunk->Samples + m_read, count - m_read);
            m_read = count;
            if (count < kChunkSamples)
                return;
            // Values dropped while this chunk was the last one came after all of
            // its samples and before any of the next chunk's.
            Chunk* next = chunk->Next.load(std::memory_order_acquire);
            if (const int64_t dropped = chunk->DroppedAfter.exchange(0, std::memory_order_acq_rel))
                lost(dropped);
            if (next == nullptr)
                return;
            m_readChunk = next;
            m_read = 0;
            // From here on the producer may reuse every chunk before `next`.
            m_head.store(next, std::memory_order_release);
        }
    }

    // Drops whatever waits (GUI thread).
    void Discard() {
        Drain([](const Sample*, int) {}, [](int64_t) {});
    }

    // Chunks allocated so far (for tests and benchmarks; producer side).
    int Chunks() const { return m_chunks; }
    int MaxChunks() const { return m_maxChunks; }

private:
    struct Chunk {
        Sample Samples[kChunkSamples];
        std::atomic<int> Count{0};
        std::atomic<Chunk*> Next{nullptr};
        std::atomic<int64_t> DroppedAfter{0};
    };

    bool moveToFreshChunk() {
        Chunk* chunk = takeFreeChunk();
        if (chunk == nullptr)
            return false;
        chunk->Count.store(0, std::memory_order_relaxed);
        chunk->Next.store(nullptr, std::memory_order_relaxed);
        chunk->DroppedAfter.store(0, std::memory_order_relaxed);
        m_tail->Next.store(chunk, std::memory_order_release);
        m_tail = chunk;
        m_filled = 0;
        return true;
    }

    Chunk* takeFreeChunk() {
        if (m_first == m_headSeen) {
            m_headSeen = m_head.load(std::memory_order_acquire);
            if (m_first == m_headSeen) {
                if (m_chunks >= m_maxChunks)
                    return nullptr;
                // A failed allocation drops values like the bound does.
                Chunk* chunk = new (std::nothrow) Chunk;
                if (chunk != nullptr)
                    ++m_chunks;
                return chunk;
            }
        }
        Chunk* chunk = m_first;
        m_first = chunk->Next.load(std::memory_order_relaxed);
        return chunk;
    }

    // The chunks form one list from the oldest read one to the one being filled:
    // m_first .. (read, free for reuse) .. m_head .. (waiting) .. m_tail.
    // Producer's own:
    Chunk* m_first;
    Chunk* m_headSeen;
    Chunk* m_tail;
    int m_filled = 0;
    int m_chunks = 1;
    const int m_maxChunks;
    // Shared: the chunk the consumer reads.
    std::atomic<Chunk*> m_head;
    // Consumer's own:
    Chunk* m_readChunk;
    int m_read = 0;
};

using SampleChunkQueue = ChunkQueue<RecorderSample>;

} // namespace gaugix
