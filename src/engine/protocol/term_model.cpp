/*
 * Keeps the terminal's characters in a fixed pane and its latest commands in a ring, and copies
 * both out for the view. Each half has its own mutex, so adding a character does not wait while
 * the command list is copied. Flush copies the pane only when the pending flag is set; the command
 * list carries a revision instead, which the reader compares.
 */
#include "protocol/term_model.h"

#include "protocol/view_state.h"

#include <algorithm>

namespace gaugix {

TTerm::TTerm() {
    Clear();
}

void TTerm::AddChar(char c) {
    std::lock_guard lock(m_rawMutex);
    // m_column counts the characters already in the current line: 0 is an empty line, 80 a full
    // one, and the 81st character goes to column 1 of the next line.
    int column = m_column + 1;
    int line = m_line;
    if (column > kRawColumns) {
        // Line breaks arrive as blanks, so the pane wraps only here; after the last
        // line it starts again at the top.
        column = 1;
        line = (line + 1) % kRawLines;
    }
    m_raw[line][column - 1] = c;
    m_line = line;
    m_column = column;
    m_pending = true;
}

bool TTerm::Flush(std::vector<std::string>& lines) {
    std::lock_guard lock(m_rawMutex);
    if (!m_pending)
        return false;
    m_pending = false;
    // After the wrap to the top m_line is 0 again, so the view gets one line; older text further
    // down stays in m_raw but is not copied.
    lines.resize(static_cast<std::size_t>(m_line) + 1);
    // Every line above the current one was filled completely before it was left.
    for (int i = 0; i < m_line; ++i)
        lines[i].assign(m_raw[i].data(), kRawColumns);
    lines[m_line].assign(m_raw[m_line].data(), static_cast<std::size_t>(m_column));
    return true;
}

void TTerm::AddCommand(std::string_view text, bool forwarded) {
    if (text.empty())
        return;
    std::lock_guard lock(m_commandMutex);
    ++m_commandCount;
    int index;
    if (m_rowCount < kMaxCommandRows) {
        index = (m_firstRow + m_rowCount) % kMaxCommandRows;
        ++m_rowCount;
    } else {
        // The oldest row leaves at the top and its storage takes the new command.
        index = m_firstRow;
        // After 54 commands m_firstRow is 3 and the oldest row left is number 4.
        m_firstRow = (m_firstRow + 1) % kMaxCommandRows;
    }
    StoredRow& row = m_rows[index];
    row.Number = m_commandCount;
    row.Forwarded = forwarded;
    row.Length = std::min(text.size(), kMaxCommandText);
    std::copy_n(text.data(), row.Length, row.Text.data());
    // Raised under the mutex, so the revision that CommandRows returns belongs to exactly the rows
    // it copied.
    m_commandRevision.fetch_add(1);
}

uint64_t TTerm::CommandRows(std::vector<CommandRow>& rows) const {
    std::lock_guard lock(m_commandMutex);
    rows.resize(static_cast<std::size_t>(m_rowCount));
    for (int i = 0; i < m_rowCount; ++i) {
        const StoredRow& row = m_rows[(m_firstRow + i) % kMaxCommandRows];
        rows[i].Text = std::to_string(row.Number);
        rows[i].Text += " | ";
        rows[i].Text.append(row.Text.data(), row.Length);
        rows[i].Mark = row.Forwarded ? "x" : "";
    }
    return m_commandRevision.load();
}

int64_t TTerm::CommandCount() const {
    std::lock_guard lock(m_commandMutex);
    return m_commandCount;
}

void TTerm::Clear() {
    {
        std::lock_guard lock(m_rawMutex);
        for (auto& line : m_raw)
            line.fill(' ');
        m_line = 0;
        m_column = 0;
        m_pending = true;
    }
    std::lock_guard lock(m_commandMutex);
    m_firstRow = 0;
    m_rowCount = 0;
    m_commandCount = 0;
    // Counts on instead of restarting, so a view holding an earlier revision notices the emptied
    // list.
    m_commandRevision.fetch_add(1);
}

uint32_t TTerm::ShowState(bool connected) const {
    return ViewStateColour(Active.load(), connected);
}

} // namespace gaugix
