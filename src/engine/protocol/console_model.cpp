/*
 * Cuts console payloads into lines and keeps the newest 201 in a ring. Receive splits the text at
 * line breaks and passes the pieces to append and newLine, which work on the ring's last line. The
 * mutex guards the ring for the writers and for Lines; Receive and Clear raise the revision before
 * releasing it, so a reader can tell that its copy is old.
 */
#include "protocol/console_model.h"

#include "protocol/view_state.h"

#include <algorithm>

namespace gaugix {

TCons::TCons() = default;

void TCons::Receive(std::string_view payload) {
    if (!Active.load() || payload.empty())
        return;
    const char type = payload.front();
    if (type != 'S' && type != 'F' && type != 's' && type != 'f')
        return;

    std::lock_guard lock(m_mutex);
    const std::size_t n = payload.size();
    std::size_t b = 1; // just after the type letter
    while (b < n) {
        std::size_t p = payload.find("\\n", b);
        if (p != std::string_view::npos) {
            append(payload.substr(b, p - b));
            newLine();
            b = p + 2;
            continue;
        }
        p = payload.find('\r', b);
        if (p != std::string_view::npos) {
            if (payload[p - 1] == '\n') {
                // LF CR: the line ends before the line feed.
                if (p - 1 > b)
                    append(payload.substr(b, p - 1 - b));
                newLine();
                b = p + 1;
            } else if (p + 1 < n && payload[p + 1] == '\n') {
                append(payload.substr(b, p - b));
                newLine();
                b = p + 2;
            } else {
                append(payload.substr(b, p - b));
                newLine();
                b = p + 1;
            }
            continue;
        }
        p = payload.find('\n', b);
        if (p != std::string_view::npos) {
            append(payload.substr(b, p - b));
            newLine();
            b = p + 1;
            continue;
        }
        // Without a break the line stays open and the next payload continues it: "Sab" then "Scd"
        // gives "abcd".
        append(payload.substr(b));
        break;
    }
    m_revision.fetch_add(1);
}

void TCons::append(std::string_view text) {
    while (!text.empty()) {
        // With 4090 characters already in the line, a text of 10 puts 6 here and 4 in a new line.
        std::size_t room = kMaxLineLength - lastLine().size();
        if (room == 0) {
            newLine();
            room = kMaxLineLength;
        }
        const std::size_t take = std::min(room, text.size());
        lastLine().append(text.substr(0, take));
        text.remove_prefix(take);
    }
}

void TCons::newLine() {
    if (m_count < kMaxLines)
        ++m_count;
    else
        m_first = (m_first + 1) % kMaxLines; // the first line leaves
    // In a full ring with m_first 0, m_first has become 1 and the last line is now slot 0, which
    // still holds the dropped text.
    lastLine().clear();
}

void TCons::Clear() {
    std::lock_guard lock(m_mutex);
    m_first = 0;
    m_count = 1;
    m_lines[0].clear();
    m_revision.fetch_add(1);
}

uint32_t TCons::ShowState(bool connected) const {
    return ViewStateColour(Active.load(), connected);
}

uint64_t TCons::Lines(std::vector<std::string>& lines) const {
    std::lock_guard lock(m_mutex);
    lines.resize(static_cast<std::size_t>(m_count));
    for (int i = 0; i < m_count; ++i)
        lines[i] = m_lines[(m_first + i) % kMaxLines];
    // Read while the lock is still held, so the number belongs to the lines just copied.
    return m_revision.load();
}

} // namespace gaugix
