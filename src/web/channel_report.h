// What the API tells of the channels the dashboard uses: each channel an instrument
// reads (its number, or its text for a text channel) and when its value last
// changed, as JSON for /api/channels and /api/stream and as Prometheus text for
// /metrics. Taken once per tick on the GUI thread, under the DecodeLock for the
// few microseconds of copying.
#pragma once

#include <QByteArray>
#include <QDateTime>

#include <cstdint>
#include <string>
#include <vector>

namespace gaugix {

class PortList;
class TTerminal;

class ChannelReport {
public:
    // Copies the channels in use; a value or text that differs from the last take
    // gets the time `now` (so the time is that of the tick that saw it change; a
    // channel new to the report has none until then).
    void Take(TTerminal& terminal, const QDateTime& now);

    // [{"channel":3,"kind":"number","name":"Druck","value":1.5,"time":"..."}, ...]
    QByteArray Json() const;
    // The same for the channels that changed at the last take; empty when none did.
    QByteArray ChangedJson() const;
    // Prometheus text: a gauge per numeric channel, the connection and each port's
    // link, and counters of the values received and the commands sent.
    QByteArray Metrics(const PortList& ports, bool connected, int viewers) const;

private:
    struct Entry {
        int Channel = 0;
        bool IsText = false;
        std::string Name; // the first reading instrument's caption, if it has one
        double Value = 0.0;
        std::string Text;
        QDateTime Time; // invalid while no value came
        bool Changed = false;
    };
    QByteArray json(bool changedOnly) const;

    std::vector<Entry> m_entries; // by channel number
    std::uint64_t m_valuesReceived = 0;
    std::uint64_t m_commandsSent = 0;
};

// A label value of the Prometheus text format: backslash, quote and line break escaped.
QByteArray PrometheusLabel(const std::string& text);

} // namespace gaugix
