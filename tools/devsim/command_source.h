// The commands the simulator plays: fixed command texts and sine waves on channels,
// taken in turn.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

struct SineWave {
    int Channel = 1;
    double Amplitude = 100.0;
    double PeriodSeconds = 5.0;
};

class CommandSource {
public:
    CommandSource(QStringList fixed, std::vector<SineWave> sines);

    bool Empty() const { return m_fixed.isEmpty() && m_sines.empty(); }
    // Only fixed commands: playing each once is a natural end.
    bool OnlyFixed() const { return m_sines.empty(); }
    int FixedCount() const { return static_cast<int>(m_fixed.size()); }

    // Appends the next command, with a sine sampled at the given time.
    void AppendNext(QByteArray& out, double seconds);
    // Bytes of the longest command it can append.
    qsizetype LongestCommand() const;

    // Bounds of a sine: beyond them a command would grow without end, or nan would
    // go out as a value.
    static constexpr double kMaxAmplitude = 1e9;
    static constexpr double kMinPeriod = 0.001;
    static constexpr double kMaxPeriod = 1e9;
    // Parses CH[:AMPL[:PERIOD_S]]; false when it cannot be read or is out of bounds.
    static bool ParseSine(const QString& text, SineWave& sine);

private:
    QStringList m_fixed;
    std::vector<SineWave> m_sines;
    int m_next = 0;
};
