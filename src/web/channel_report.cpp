/*
 * Keeps a snapshot of the channels that have listeners and renders it as JSON or Prometheus text.
 * Take copies the values under the terminal's lock, then compares them with the previous snapshot
 * outside it to set times and change flags. The output methods read that snapshot, so they show
 * the state of the last Take; Metrics also asks the ports for their current link and gets the
 * connection state and viewer count from its caller.
 */
#include "channel_report.h"

#include "elements/gx_element.h"
#include "expression/element_input.h"
#include "ports/port.h"
#include "ports/port_list.h"
#include "protocol/terminal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <mutex>

namespace gaugix {

namespace {

// Prometheus has its own spellings for the special values, so they are handled before the number
// formatting.
QByteArray promNumber(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "+Inf" : "-Inf";
    // 17 significant digits are enough to read back exactly the same double.
    return QByteArray::number(value, 'g', 17);
}

} // namespace

void ChannelReport::Take(TTerminal& terminal, const QDateTime& now) {
    // Moves the last snapshot aside and leaves m_entries empty, ready to be filled again.
    std::vector<Entry> before;
    before.swap(m_entries);
    {
        // Held only while copying; the comparison below works on the copies and needs no lock.
        std::lock_guard lock(terminal.DecodeLock);
        m_valuesReceived = terminal.ValuesReceived;
        for (int channel = 0; channel < kChannelCount; ++channel) {
            const TKanal& kanal = terminal.ChannelTable[static_cast<std::size_t>(channel)];
            if (kanal.Listeners.empty())
                continue;
            Entry entry;
            entry.Channel = channel;
            for (const ElementInput* input : kanal.Listeners) {
                // One text listener is enough to make the whole channel a text channel in the
                // report.
                entry.IsText = entry.IsText || input->InputKind == kInputTextChannel;
                // Captions change on the GUI thread only, which this is.
                if (const auto* owner = static_cast<const TGXElement*>(input->Owner);
                    owner != nullptr && entry.Name.empty())
                    entry.Name = owner->GetDenom();
            }
            entry.Value = kanal.Value;
            if (entry.IsText)
                entry.Text = kanal.Text;
            // Channels are visited in ascending order, so m_entries ends up sorted, which the
            // merge below relies on.
            m_entries.push_back(std::move(entry));
        }
    }
    // Atomic, so it is read without the lock; relaxed order will do for a plain count that guards
    // no other data.
    m_commandsSent = terminal.CommandsSent.load(std::memory_order_relaxed);
    // Walks both sorted lists in one pass, so old never moves back. With 3 and 7 before and 5 and
    // 7 now, channel 5 skips 3, stops at 7 and counts as new; channel 7 then finds its match.
    auto old = before.begin();
    for (Entry& entry : m_entries) {
        while (old != before.end() && old->Channel < entry.Channel)
            ++old;
        const bool known = old != before.end() && old->Channel == entry.Channel;
        // A switch between text and number counts as a change. Two NaNs count as equal, although
        // NaN == NaN is false; otherwise such a channel would be reported as changed on every
        // take.
        const bool same = known && old->IsText == entry.IsText &&
                          (entry.IsText ? old->Text == entry.Text
                                        : (old->Value == entry.Value ||
                                           (std::isnan(old->Value) && std::isnan(entry.Value))));
        // A channel new to the report (an instrument just began to read it) has no
        // time until its value changes while watched.
        if (same)
            entry.Time = old->Time;
        else if (known)
            entry.Time = now;
        // A channel new to the report is not marked as changed, so ChangedJson leaves it out until
        // its value changes.
        entry.Changed = known && !same;
    }
}

QByteArray ChannelReport::json(bool changedOnly) const {
    QJsonArray list;
    for (const Entry& entry : m_entries) {
        if (changedOnly && !entry.Changed)
            continue;
        QJsonObject object{{QStringLiteral("channel"), entry.Channel}};
        if (!entry.Name.empty())
            object.insert(QStringLiteral("name"), QString::fromStdString(entry.Name));
        if (entry.IsText) {
            object.insert(QStringLiteral("kind"), QStringLiteral("text"));
            object.insert(QStringLiteral("text"), QString::fromStdString(entry.Text));
        } else {
            object.insert(QStringLiteral("kind"), QStringLiteral("number"));
            // JSON has no NaN or infinity.
            object.insert(QStringLiteral("value"), std::isfinite(entry.Value)
                                                       ? QJsonValue(entry.Value)
                                                       : QJsonValue(QJsonValue::Null));
        }
        object.insert(QStringLiteral("time"),
                      entry.Time.isValid()
                          ? QJsonValue(entry.Time.toUTC().toString(Qt::ISODateWithMs))
                          : QJsonValue(QJsonValue::Null));
        list.append(object);
    }
    // Returns an empty array of bytes rather than "[]", so a caller can tell that there is nothing
    // to send. The full report still gives "[]" when no channel is in use.
    if (changedOnly && list.isEmpty())
        return {};
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QByteArray ChannelReport::Json() const {
    return json(false);
}
QByteArray ChannelReport::ChangedJson() const {
    return json(true);
}

QByteArray ChannelReport::Metrics(const PortList& ports, bool connected, int viewers) const {
    QByteArray text;
    text += "# HELP gaugix_connected 1 while Gaugix is connected to its devices.\n"
            "# TYPE gaugix_connected gauge\n"
            "gaugix_connected ";
    text += connected ? "1\n" : "0\n";
    text += "# HELP gaugix_port_up 1 while the port's link stands.\n"
            "# TYPE gaugix_port_up gauge\n";
    for (const TGXPort* port : ports.Ports()) {
        text += "gaugix_port_up{port=\"" + PrometheusLabel(port->Name()) + "\"} ";
        // All three must hold: a port whose link is up still reports 0 while the program as a
        // whole is not connected.
        text += connected && port->Connected && port->Link() == PortLink::Up ? "1\n" : "0\n";
    }
    // Text channels are skipped because a sample can only hold a number.
    text += "# HELP gaugix_channel_value The last value of a numeric channel in use.\n"
            "# TYPE gaugix_channel_value gauge\n";
    for (const Entry& entry : m_entries)
        if (!entry.IsText)
            text += "gaugix_channel_value{channel=\"" + QByteArray::number(entry.Channel) + "\"} " +
                    promNumber(entry.Value) + "\n";
    text += "# HELP gaugix_values_received_total Values and texts received into channels.\n"
            "# TYPE gaugix_values_received_total counter\n"
            "gaugix_values_received_total " +
            QByteArray::number(m_valuesReceived) + "\n";
    text += "# HELP gaugix_commands_sent_total Commands sent to the devices.\n"
            "# TYPE gaugix_commands_sent_total counter\n"
            "gaugix_commands_sent_total " +
            QByteArray::number(m_commandsSent) + "\n";
    text += "# HELP gaugix_web_viewers Browsers showing the dashboard.\n"
            "# TYPE gaugix_web_viewers gauge\n"
            "gaugix_web_viewers " +
            QByteArray::number(viewers) + "\n";
    return text;
}

// Works byte by byte, so UTF-8 sequences pass through unchanged. The name a"b becomes a\"b.
QByteArray PrometheusLabel(const std::string& text) {
    QByteArray escaped;
    for (const char c : text) {
        if (c == '\\' || c == '"')
            escaped += '\\';
        // A line break would end the sample line early, so it is replaced by a backslash and the
        // letter n, and the raw character is skipped.
        if (c == '\n') {
            escaped += "\\n";
            continue;
        }
        escaped += c;
    }
    return escaped;
}

} // namespace gaugix
