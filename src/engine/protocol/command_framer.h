// Cuts commands out of what a port receives. Both framers replace control
// characters by blanks, echo every byte to the handler and hand each command on;
// they allocate nothing. A handler provides:
//   void Echo(char c);                    // every byte, after the blank rule
//   void Command(std::string_view text);  // a collected command, at most 255 chars
#pragma once

#include "protocol/channel.h"

#include <cstddef>
#include <string_view>

namespace gaugix {

inline char BlankControl(char c) {
    return static_cast<unsigned char>(c) < 32 ? ' ' : c;
}

// A serial line is a byte stream: a command may arrive in any number of pieces.
class SerialFramer {
public:
    template <class Handler> void Feed(std::string_view bytes, Handler& handler) {
        for (char raw : bytes) {
            const char c = BlankControl(raw);
            handler.Echo(c);
            if (m_length == 0) {
                if (c == '#')
                    m_buffer[m_length++] = c;
                continue;
            }
            // A second "#" does not restart the command: it is collected like any byte.
            m_buffer[m_length++] = c;
            if (c == ';' || m_length == kMaxCommandLength) {
                handler.Command(std::string_view(m_buffer, m_length));
                m_length = 0;
            }
        }
    }

    // Drops a partly collected command (the port is being stopped).
    void Reset() { m_length = 0; }
    bool Collecting() const { return m_length > 0; }

private:
    char m_buffer[kMaxCommandLength];
    std::size_t m_length = 0;
};

// A datagram stands alone: commands never span two datagrams. The datagram is
// blanked in place; after it a backslash is echoed as the end-of-datagram mark.
struct DatagramFramer {
    template <class Handler> static void Feed(char* data, std::size_t size, Handler& handler) {
        for (std::size_t i = 0; i < size; ++i) {
            data[i] = BlankControl(data[i]);
            handler.Echo(data[i]);
        }
        handler.Echo('\\');
        const std::string_view datagram(data, size);
        std::size_t pos = 0;
        while (pos < size) {
            const std::size_t start = datagram.find('#', pos);
            if (start == std::string_view::npos)
                return;
            const std::size_t end = datagram.find(';', start);
            if (end == std::string_view::npos)
                return; // an unterminated command takes the rest of the datagram with it
            std::string_view command = datagram.substr(start, end - start + 1);
            if (command.size() > kMaxCommandLength)
                command = command.substr(0, kMaxCommandLength);
            handler.Command(command);
            pos = end + 1;
        }
    }
};

} // namespace gaugix
