#include "recording.h"

#include <QRegularExpression>

namespace {

// The recorder writes its time stamps with exactly two decimals and its running
// numbers as plain digits; that tells the two leading columns apart.
bool isTimeStamp(const QString& column) {
    static const QRegularExpression pattern(QStringLiteral("^-?\\d+[.,]\\d\\d$"));
    return pattern.match(column).hasMatch();
}

bool isNumber(const QString& column) {
    static const QRegularExpression pattern(QStringLiteral("^\\d+$"));
    return pattern.match(column).hasMatch();
}

double seconds(QString column) {
    column.replace(QLatin1Char(','), QLatin1Char('.'));
    return column.toDouble();
}

} // namespace

bool Recording::Parse(const QString& text, int valueColumns, qsizetype maxValueLength,
                      QString& error) {
    m_steps.clear();
    int lineNumber = 0;
    int timeColumn = -2; // not yet known; -1 for none
    for (QString line : text.split(QLatin1Char('\n'))) {
        ++lineNumber;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QStringLiteral("---")) ||
            line == QStringLiteral("sep=;"))
            continue;
        const bool csv = line.endsWith(QLatin1Char(';'));
        if (csv)
            line.chop(1);
        const QStringList columns =
            csv ? line.split(QLatin1Char(';')) : line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int leading = static_cast<int>(columns.size()) - valueColumns;
        if (leading < 0 || leading > 2) {
            error = QStringLiteral("line %1: %2 columns, but %3 channels given")
                        .arg(lineNumber)
                        .arg(columns.size())
                        .arg(valueColumns);
            return false;
        }
        int thisTime = -1;
        if (leading == 2 && isNumber(columns[0]) && isTimeStamp(columns[1]))
            thisTime = 1;
        else if (leading == 1 && isTimeStamp(columns[0]))
            thisTime = 0;
        else if (!(leading == 0 || (leading == 1 && isNumber(columns[0])))) {
            error = QStringLiteral("line %1: not a line of the file recorder").arg(lineNumber);
            return false;
        }
        if (timeColumn == -2)
            timeColumn = thisTime;
        if (thisTime != timeColumn) {
            error = QStringLiteral("line %1: the columns change within the file").arg(lineNumber);
            return false;
        }
        RecordedStep step;
        if (timeColumn >= 0)
            step.Seconds = seconds(columns[timeColumn]);
        step.Values = columns.mid(leading);
        for (const QString& value : step.Values) {
            if (value.isEmpty() || value.contains(QLatin1Char('#'))) {
                error = QStringLiteral("line %1: empty or broken value").arg(lineNumber);
                return false;
            }
            if (value.size() > maxValueLength) {
                // Sent, it would be cut or dropped without a word.
                error = QStringLiteral("line %1: a value of %2 characters, a command carries "
                                       "at most %3")
                            .arg(lineNumber)
                            .arg(value.size())
                            .arg(maxValueLength);
                return false;
            }
        }
        m_steps.push_back(std::move(step));
    }
    return true;
}
