// The console view's model: the lines of text that arrive on channel 0. The
// decoder writes it on a receive thread (or the GUI thread for the manual entry);
// the view reads a copy on the GUI thread whenever the revision has moved.
#pragma once

#include "protocol/console_sink.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

class TCons : public ConsoleSink {
public:
    static constexpr int kMaxLines = 201;
    // A device that never sends "\n" would otherwise grow one line without end;
    // past this length the text goes on in a new line.
    static constexpr std::size_t kMaxLineLength = 4096;

    TCons();
    TCons(const TCons&) = delete;
    TCons& operator=(const TCons&) = delete;

    bool IsActive() const override { return Active.load(); }
    // payload: the type letter and the text of a channel-0 command. Backslash and
    // "n" start a new line; so do real carriage returns and line feeds.
    void Receive(std::string_view payload) override;

    // GUI thread. Leaves exactly one empty line.
    void Clear();
    // The colour of the console page's status frame.
    uint32_t ShowState(bool connected) const;

    // Copies the lines, oldest first, and returns the revision they belong to.
    uint64_t Lines(std::vector<std::string>& lines) const;
    uint64_t Revision() const { return m_revision.load(); }

    std::atomic<bool> Active{false};

private:
    // Both with m_mutex held.
    void append(std::string_view text);
    void newLine();
    std::string& lastLine() { return m_lines[(m_first + m_count - 1) % kMaxLines]; }

    mutable std::mutex m_mutex;
    // A ring of lines whose strings keep their storage when they are reused.
    std::array<std::string, kMaxLines> m_lines;
    int m_first = 0;
    int m_count = 1;
    std::atomic<uint64_t> m_revision{0};
};

} // namespace gaugix
