#include "protocol/terminal.h"

#include "expression/dependencies.h"
#include "expression/element_input.h"
#include "protocol/command_outlet.h"
#include "protocol/console_sink.h"
#include "text/number_text.h"

#include <algorithm>
#include <cassert>

namespace gaugix {

namespace {
bool isTypeLetter(char c) {
    return c == 'F' || c == 'S';
}
} // namespace

TTerminal::TTerminal() = default;

bool TTerminal::Decode(std::string_view command) {
    assert(DecodeLock.HeldByThisThread());
    const std::size_t n = command.size();
    if (n < 2 || n > kMaxCommandLength || command.front() != '#' || command.back() != ';')
        return false;

    // The type letter stands at position 3, 4 or 5: one to three channel digits.
    std::size_t type = 0;
    for (std::size_t i = 2; i <= 4 && i < n; ++i) {
        if (isTypeLetter(command[i])) {
            type = i;
            break;
        }
    }
    if (type == 0)
        return false;
    int channel = 0;
    for (std::size_t i = 1; i < type; ++i) {
        if (command[i] < '0' || command[i] > '9')
            return false;
        channel = channel * 10 + (command[i] - '0');
    }
    const std::string_view payload = command.substr(type + 1, n - type - 2);

    if (channel == 0) {
        // Channel 0 is the console's: shown there, never stored.
        if (m_console == nullptr || !m_console->IsActive())
            return false;
        m_console->Receive(command.substr(type, n - type - 1));
        return true;
    }

    TKanal& kanal = ChannelTable[channel];
    if (command[type] == 'F') {
        double value = 0;
        if (!TextToReal(payload, value))
            return false;
        kanal.Value = value;
        for (ElementInput* input : kanal.Listeners)
            Calculate(*input, Interpreter);
        return !kanal.Listeners.empty();
    }

    kanal.Text.assign(payload);
    for (ElementInput* input : kanal.Listeners) {
        if (input->SourceValid && input->InputKind == kInputTextChannel && input->Sink)
            input->Sink->SetText(kanal.Text);
    }
    return !kanal.Listeners.empty();
}

void TTerminal::Send(std::string_view text) {
    if (!Connected.load() || m_outlet == nullptr)
        return;
    m_outlet->SendAll(text);
}

void TTerminal::AddListener(int channel, ElementInput* input) {
    if (channel < 0 || channel >= kChannelCount)
        return;
    auto& listeners = ChannelTable[channel].Listeners;
    if (std::find(listeners.begin(), listeners.end(), input) == listeners.end())
        listeners.push_back(input);
}

void TTerminal::AddSender(int channel, ElementInput* input) {
    if (channel < 0 || channel >= kChannelCount)
        return;
    ChannelTable[channel].Senders.push_back(input);
}

void TTerminal::ClearListeners() {
    for (TKanal& kanal : ChannelTable) {
        kanal.Listeners.clear();
        kanal.Listeners.shrink_to_fit();
    }
}

void TTerminal::ClearSenders() {
    for (TKanal& kanal : ChannelTable) {
        kanal.Senders.clear();
        kanal.Senders.shrink_to_fit();
    }
}

void TTerminal::RemoveInput(ElementInput* input) {
    for (TKanal& kanal : ChannelTable) {
        std::erase(kanal.Listeners, input);
        std::erase(kanal.Senders, input);
    }
}

} // namespace gaugix
