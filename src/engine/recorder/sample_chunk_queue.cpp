/*
 * Links chunks into one list on the producer's side: a full tail is followed by a chunk the
 * consumer has finished with, or by a new one while the chunk bound allows it.
 */
#include "recorder/sample_chunk_queue.h"

#include <algorithm>
#include <new>

namespace gaugix {

SampleChunkQueue::SampleChunkQueue(std::size_t boundBytes)
    : m_maxChunks(static_cast<int>(std::max<std::size_t>(2, boundBytes / sizeof(Chunk)))) {
    Chunk* chunk = new Chunk;
    m_first = m_headSeen = m_tail = m_readChunk = chunk;
    m_head.store(chunk);
}

SampleChunkQueue::~SampleChunkQueue() {
    for (Chunk* chunk = m_first; chunk != nullptr;) {
        Chunk* next = chunk->Next.load();
        delete chunk;
        chunk = next;
    }
}

bool SampleChunkQueue::moveToFreshChunk() {
    Chunk* chunk = takeFreeChunk();
    if (chunk == nullptr)
        return false;
    chunk->Count.store(0, std::memory_order_relaxed);
    chunk->Next.store(nullptr, std::memory_order_relaxed);
    chunk->DroppedAfter.store(0, std::memory_order_relaxed);
    // The relaxed resets above become visible through this release store, so a consumer that
    // follows Next sees the reused chunk with Count 0, not with its former count.
    m_tail->Next.store(chunk, std::memory_order_release);
    m_tail = chunk;
    m_filled = 0;
    return true;
}

SampleChunkQueue::Chunk* SampleChunkQueue::takeFreeChunk() {
    // The shared m_head is read again only when the free chunks known from the last look are used
    // up.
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

} // namespace gaugix
