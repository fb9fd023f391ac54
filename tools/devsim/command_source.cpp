/*
 * Supplies commands one per call, taking fixed texts and then sine waves in turn and starting
 * over. The place in the round is kept between calls, while the time comes from the caller.
 * LongestCommand bounds the size of what AppendNext adds.
 */
#include "command_source.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CommandSource::CommandSource(QStringList fixed, std::vector<SineWave> sines)
    : m_fixed(std::move(fixed)), m_sines(std::move(sines)) {}

void CommandSource::AppendNext(QByteArray& out, double seconds) {
    // At least one text or wave must exist, as total is the divisor below. Two texts and one wave
    // give items 0, 1, 2, 0.
    const int total = static_cast<int>(m_fixed.size() + m_sines.size());
    const int item = m_next;
    m_next = (m_next + 1) % total;
    if (item < m_fixed.size()) {
        out += m_fixed[item].toUtf8();
        return;
    }
    // Channel 3, amplitude 10 and period 4 give "#3F10.000;" at second 1.
    const SineWave& sine = m_sines[static_cast<std::size_t>(item - m_fixed.size())];
    const double value =
        sine.Amplitude * std::sin(2.0 * std::numbers::pi * seconds / sine.PeriodSeconds);
    out += '#';
    out += QByteArray::number(sine.Channel);
    out += 'F';
    out += QByteArray::number(value, 'f', 3);
    out += ';';
}

qsizetype CommandSource::LongestCommand() const {
    qsizetype longest = 0;
    for (const QString& text : m_fixed)
        longest = std::max(longest, text.toUtf8().size());
    for (const SineWave& sine : m_sines) {
        // "#", channel, "F", the value at its most negative, ";"
        const qsizetype size = 3 + QByteArray::number(sine.Channel).size() +
                               QByteArray::number(-std::abs(sine.Amplitude), 'f', 3).size();
        longest = std::max(longest, size);
    }
    return longest;
}

// Channel, amplitude, period: "3:10" leaves the caller's period untouched. On false, earlier parts
// may already be written.
bool CommandSource::ParseSine(const QString& text, SineWave& sine) {
    const QStringList parts = text.split(':');
    if (parts.size() > 3)
        return false;
    bool ok = true;
    sine.Channel = parts[0].toInt(&ok);
    if (!ok || sine.Channel < 0 || sine.Channel > 999)
        return false;
    if (parts.size() > 1) {
        sine.Amplitude = parts[1].toDouble(&ok);
        if (!ok || !std::isfinite(sine.Amplitude) || std::abs(sine.Amplitude) > kMaxAmplitude)
            return false;
    }
    if (parts.size() > 2) {
        sine.PeriodSeconds = parts[2].toDouble(&ok);
        if (!ok || !std::isfinite(sine.PeriodSeconds) || sine.PeriodSeconds < kMinPeriod ||
            sine.PeriodSeconds > kMaxPeriod)
            return false;
    }
    return true;
}
