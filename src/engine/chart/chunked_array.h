// A growing array in fixed chunks: appending never moves what is stored, and the
// memory is the stored elements plus at most one partly filled chunk.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace gaugix {

template <class T, std::size_t kChunk> class ChunkedArray {
public:
    void PushBack(const T& value) {
        if (m_size == m_chunks.size() * kChunk)
            m_chunks.push_back(std::make_unique<T[]>(kChunk));
        (*this)[m_size] = value;
        ++m_size;
    }
    // Frees the memory too.
    void Clear() {
        m_chunks.clear();
        m_chunks.shrink_to_fit();
        m_size = 0;
    }

    std::size_t Size() const { return m_size; }
    T& operator[](std::size_t i) { return m_chunks[i / kChunk][i % kChunk]; }
    const T& operator[](std::size_t i) const { return m_chunks[i / kChunk][i % kChunk]; }
    T& Back() { return (*this)[m_size - 1]; }
    // Bytes held, whole chunks counted.
    std::size_t MemoryBytes() const { return m_chunks.size() * kChunk * sizeof(T); }

private:
    std::vector<std::unique_ptr<T[]>> m_chunks;
    std::size_t m_size = 0;
};

} // namespace gaugix
