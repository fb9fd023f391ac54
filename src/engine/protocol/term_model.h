// The terminal view's model: the raw characters of the terminal port and the list
// of commands cut out of them. Receive threads write it, the GUI thread reads it;
// each half has its own mutex, held briefly by both sides.
#pragma once

#include "protocol/channel.h"
#include "protocol/terminal_echo.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

class TTerm : public TerminalEcho {
public:
    static constexpr int kRawLines = 100;
    static constexpr int kRawColumns = 80;
    static constexpr int kMaxCommandRows = 51;
    // A command of at most 255 characters between two apostrophes.
    static constexpr std::size_t kMaxCommandText = kMaxCommandLength + 2;

    struct CommandRow {
        std::string Text; // "<number> | <command>"
        std::string Mark; // "x" when forwarded, else empty
    };

    TTerm();
    TTerm(const TTerm&) = delete;
    TTerm& operator=(const TTerm&) = delete;

    // Receive threads.
    void AddChar(char c) override;
    void AddCommand(std::string_view text, bool forwarded) override;

    // GUI thread. When characters arrived since the last flush, fills lines with the
    // raw pane's whole text and returns true; otherwise leaves lines alone.
    bool Flush(std::vector<std::string>& lines);
    // Empties the raw buffer and the command list; the next flush shows one empty line.
    void Clear();
    // The colour of the terminal page's status frame.
    uint32_t ShowState(bool connected) const;

    // The command list as the view shows it, and the revision it belongs to. The
    // revision changes with every listed command and every clear, so the view
    // can skip copying when nothing changed.
    uint64_t CommandRows(std::vector<CommandRow>& rows) const;
    uint64_t CommandRevision() const { return m_commandRevision.load(); }
    int64_t CommandCount() const;

    std::atomic<bool> Active{false};

private:
    struct StoredRow {
        int64_t Number = 0;
        bool Forwarded = false;
        std::size_t Length = 0;
        std::array<char, kMaxCommandText> Text{};
    };

    mutable std::mutex m_rawMutex;
    std::array<std::array<char, kRawColumns>, kRawLines> m_raw;
    int m_line = 0;
    int m_column = 0;
    bool m_pending = false;

    // Fixed storage, so a busy terminal port never allocates per command.
    mutable std::mutex m_commandMutex;
    std::array<StoredRow, kMaxCommandRows> m_rows;
    int m_firstRow = 0;
    int m_rowCount = 0;
    // Wider than the view's 32 bits so a long session cannot overflow it.
    int64_t m_commandCount = 0;
    std::atomic<uint64_t> m_commandRevision{0};
};

} // namespace gaugix
