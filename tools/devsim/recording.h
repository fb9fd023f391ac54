// A file written by Gaugix's file recorder or table recorder, read back for replay:
// one step per value line with its recorded time (when the file has time stamps) and
// its value texts, kept exactly as written so every decimal goes out as it came in.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct RecordedStep {
    double Seconds = -1.0; // -1: the file has no time stamps
    QStringList Values;
};

class Recording {
public:
    // Reads the recorders' layout: an optional "sep=;" line, "--- date time ---"
    // lines, the table recorder's header lines, and value lines of [number]
    // [seconds] [ISO date and time] value..., separated by ";" (csv) or blanks. The
    // last `valueColumns` columns are the values, each at most `maxValueLength`
    // characters (what one command can carry). Without seconds, the date and time
    // give the times. False with `error` set when a value line does not fit.
    bool Parse(const QString& text, int valueColumns, qsizetype maxValueLength, QString& error);

    const std::vector<RecordedStep>& Steps() const { return m_steps; }
    bool HasTimes() const { return !m_steps.empty() && m_steps.front().Seconds >= 0; }

private:
    std::vector<RecordedStep> m_steps;
};
