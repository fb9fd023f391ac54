/*
 * Turns a recorder's text file into steps, each holding its value columns as text and, where the
 * file has one, a time in seconds. Parse goes line by line, skips blank, separator and header
 * lines, takes the last valueColumns columns as values and lets leadingLayout tell what stands
 * before them. The first data line fixes that layout for the whole file. A bad line ends the
 * parsing with a message that names it.
 */
#include "recording.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

namespace {

// What the columns before the values can be, in the order the recorders write them.
enum LeadingColumn { kNumber = 1, kSeconds = 2, kDateTime = 4 };

// The recorders write their time stamps with exactly two decimals and their running
// numbers as plain digits; that tells the leading columns apart.
bool isTimeStamp(const QString& column) {
    static const QRegularExpression pattern(QStringLiteral("^-?\\d+[.,]\\d\\d$"));
    return pattern.match(column).hasMatch();
}

bool isNumber(const QString& column) {
    static const QRegularExpression pattern(QStringLiteral("^\\d+$"));
    return pattern.match(column).hasMatch();
}

// The table recorder's local date and time, "2026-12-18T10:35:02,123".
bool isDateTime(const QString& column) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[.,]\\d\\d\\d$"));
    return pattern.match(column).hasMatch();
}

// Takes "12,5", ".5", "1e-3" and "NaN" alike. isHeader relies on it to tell names from numbers.
bool isValue(const QString& column) {
    static const QRegularExpression pattern(
        QStringLiteral("^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][-+]?\\d+)?$|^[-+]?(nan|inf)$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(column).hasMatch();
}

// The table recorder's header: the names of the leading columns it writes, then one
// name per value column, at least one of them no number.
bool isHeader(const QStringList& columns, int valueColumns) {
    static const QStringList leadingNames{QStringLiteral("Nr"), QStringLiteral("Zeit/s"),
                                          QStringLiteral("Datum/Zeit")};
    // Each leading name may be missing, but their order is fixed. "Nr;Zeit/s;A;B" with two value
    // columns gives leading = 2, and 4 - 2 matches.
    int leading = 0;
    for (const QString& name : leadingNames)
        if (leading < columns.size() && columns[leading] == name)
            ++leading;
    if (columns.size() - leading != valueColumns)
        return false;
    if (leading > 0)
        return true;
    // Without leading names only a column that is no number marks a header: "A;B" is one, "1,5;2"
    // is data.
    return std::any_of(columns.begin(), columns.end(),
                       [](const QString& column) { return !isValue(column); });
}

// Which leading columns these are (a sum of LeadingColumn), or -1.
int leadingLayout(const QStringList& leading) {
    // next only moves forward, so a kind can be left out but not repeated or out of order. For
    // "12" and "0,50" the layout becomes 1, then 1 + 2 = 3; "0,50" alone gives 2, and no leading
    // columns give 0.
    int layout = 0;
    int next = kNumber;
    for (const QString& column : leading) {
        while (next <= kDateTime && !((next == kNumber && isNumber(column)) ||
                                      (next == kSeconds && isTimeStamp(column)) ||
                                      (next == kDateTime && isDateTime(column))))
            next <<= 1;
        if (next > kDateTime)
            return -1;
        layout |= next;
        next <<= 1;
    }
    return layout;
}

double seconds(QString column) {
    column.replace(QLatin1Char(','), QLatin1Char('.'));
    return column.toDouble();
}

qint64 dateTimeMs(QString column) {
    column.replace(QLatin1Char(','), QLatin1Char('.'));
    return QDateTime::fromString(column, Qt::ISODateWithMs).toMSecsSinceEpoch();
}

} // namespace

bool Recording::Parse(const QString& text, int valueColumns, qsizetype maxValueLength,
                      QString& error) {
    m_steps.clear();
    int lineNumber = 0;
    int layout = -1; // not yet known
    qint64 firstDateTimeMs = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        ++lineNumber;
        // Also removes the carriage return that Windows line ends leave after the split.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QStringLiteral("---")) ||
            line == QStringLiteral("sep=;"))
            continue;
        // A closing semicolon marks the CSV form. It is cut off, or "1;2;" would split into three
        // columns, the last one empty. In the other form runs of spaces count as one separator.
        const bool csv = line.endsWith(QLatin1Char(';'));
        if (csv)
            line.chop(1);
        const QStringList columns =
            csv ? line.split(QLatin1Char(';')) : line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (isHeader(columns, valueColumns))
            continue;
        const int leading = static_cast<int>(columns.size()) - valueColumns;
        if (leading < 0 || leading > 3) {
            error = QStringLiteral("line %1: %2 columns, but %3 channels given")
                        .arg(lineNumber)
                        .arg(columns.size())
                        .arg(valueColumns);
            return false;
        }
        const int thisLayout = leadingLayout(columns.mid(0, leading));
        if (thisLayout < 0) {
            error = QStringLiteral("line %1: not a line of a recorder").arg(lineNumber);
            return false;
        }
        // 0 is a valid layout, that of lines with values only, so -1 has to stand for "not yet
        // known".
        if (layout == -1)
            layout = thisLayout;
        if (thisLayout != layout) {
            error = QStringLiteral("line %1: the columns change within the file").arg(lineNumber);
            return false;
        }
        RecordedStep step;
        // The seconds stand first, or second after a running number. They are preferred to the
        // date, which is always the last leading column.
        const int secondsColumn = (layout & kNumber) ? 1 : 0;
        if (layout & kSeconds) {
            step.Seconds = seconds(columns[secondsColumn]);
        } else if (layout & kDateTime) {
            const qint64 ms = dateTimeMs(columns[leading - 1]);
            // Dates count from the first step: 10:35:02,123 followed by 10:35:03,623 gives 0 and
            // 1.5 seconds.
            if (m_steps.empty())
                firstDateTimeMs = ms;
            step.Seconds = static_cast<double>(ms - firstDateTimeMs) / 1000.0;
        }
        step.Values = columns.mid(leading);
        for (const QString& value : step.Values) {
            // A "#" begins a command, so within a value it would break the one being built.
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
