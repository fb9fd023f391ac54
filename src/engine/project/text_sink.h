// The text a project is written into. Appends with one capacity check per piece and
// keeps its storage from one project to the next: writing formats thousands of short
// pieces, and std::string's bookkeeping on each of them dominated the time.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace gaugix {

class TextSink {
public:
    TextSink() = default;
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;

    void Append(const char* text, std::size_t size) {
        // One test on the usual path: for an empty piece size - 1 wraps around, so it
        // goes the slow way too (an empty text may have no storage to copy from).
        if (size - 1 >= m_capacity - m_size) {
            if (size == 0)
                return;
            grow(size);
        }
        std::memcpy(m_data.get() + m_size, text, size);
        m_size += size;
    }
    void Append(std::string_view text) { Append(text.data(), text.size()); }
    void Append(char c) {
        if (m_size == m_capacity)
            grow(1);
        m_data[m_size++] = c;
    }

    std::size_t Size() const { return m_size; }
    // Drops everything from size on; size is at most Size().
    void Truncate(std::size_t size) { m_size = size; }
    void Clear() { m_size = 0; }
    std::string_view View() const { return {m_data.get(), m_size}; }

private:
    void grow(std::size_t more) {
        std::size_t capacity = m_capacity < 256 ? 256 : m_capacity;
        while (capacity - m_size < more)
            capacity *= 2;
        auto data = std::make_unique<char[]>(capacity);
        if (m_size > 0)
            std::memcpy(data.get(), m_data.get(), m_size);
        m_data = std::move(data);
        m_capacity = capacity;
    }

    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

} // namespace gaugix
