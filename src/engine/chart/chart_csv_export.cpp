/*
 * Turns the points of several stores into lines of text, gathers them in one buffer and hands that
 * to an atomic writer piece by piece. Start fixes the line count and remembers each store's
 * identity, Continue appends a slice of lines and commits after the last one, and Run repeats
 * Continue until the state leaves Running. Success, failure and cancelling all release the writer.
 */
#include "chart/chart_csv_export.h"

#include "text/number_text.h"

#include <algorithm>
#include <cerrno>

namespace gaugix {

ChartCsvExport::ChartCsvExport(std::vector<CsvColumn> columns) : m_columns(std::move(columns)) {
    // The line that crosses kPieceBytes is appended whole before the flush; the extra room is for
    // that overshoot.
    m_piece.reserve(kPieceBytes + 4096);
}

std::string ChartCsvExport::QuotedField(std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // A quote inside the field is doubled, so a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

bool ChartCsvExport::Start(std::string_view utf8FileName) {
    // Set first, so that an empty column list returns with a state and an error; front() below
    // needs at least one column.
    m_state = CsvExportState::Failed;
    m_error = EINVAL;
    if (m_columns.empty())
        return false;
    m_writer = std::make_unique<AtomicFileWriter>();
    if (!m_writer->Open(utf8FileName)) {
        fail();
        return false;
    }
    m_total = m_columns.front().Points->Size();
    m_identities.clear();
    for (const CsvColumn& column : m_columns) {
        // The shortest store sets the line count, so each index is valid in all of them: 1000 and
        // 998 points give 998 lines.
        m_total = std::min(m_total, column.Points->Size());
        m_identities.push_back(column.Points->Identity());
    }
    m_next = 0;
    m_piece.clear();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (i > 0)
            m_piece += ';';
        m_piece += QuotedField(m_columns[i].Name);
    }
    m_piece += '\n';
    m_state = CsvExportState::Running;
    return true;
}

bool ChartCsvExport::StoresChanged() const {
    for (std::size_t i = 0; i < m_identities.size(); ++i)
        if (m_columns[i].Points->Identity() != m_identities[i])
            return true;
    return false;
}

void ChartCsvExport::appendLine(std::size_t index) {
    char buffer[kRealTextCapacity];
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (i > 0)
            m_piece += ';';
        const ChartPoint& point = (*m_columns[i].Points)[index];
        const double value = m_columns[i].Of == CsvColumn::Field::Time ? point.X : point.Y;
        m_piece.append(buffer, ExactRealToChars(value, buffer));
    }
    m_piece += '\n';
}

bool ChartCsvExport::flushPiece() {
    const bool written = m_writer->Append(m_piece);
    m_piece.clear();
    return written;
}

CsvExportState ChartCsvExport::fail() {
    // Read before the reset, which destroys the writer that holds the error.
    m_error = m_writer->Error();
    m_writer.reset(); // removes what it wrote so far
    m_piece.clear();
    m_state = CsvExportState::Failed;
    return m_state;
}

CsvExportState ChartCsvExport::Continue(std::size_t maxLines) {
    if (m_state != CsvExportState::Running)
        return m_state;
    // Checked once per call, before any point is read: m_total comes from the stores as they were
    // at Start, and a cleared one may hold fewer points.
    if (StoresChanged()) {
        Cancel();
        return m_state;
    }
    // Taking the minimum with what is left keeps a huge maxLines from overflowing the sum. With
    // 65536 of 70000 lines done, a slice of 65536 ends at 70000.
    const std::size_t end = m_next + std::min(maxLines, m_total - m_next);
    for (; m_next < end; ++m_next) {
        appendLine(m_next);
        if (m_piece.size() >= kPieceBytes && !flushPiece())
            return fail();
    }
    if (m_next < m_total)
        return m_state;
    // Writes the rest that never filled a piece, or just the header when there are no points.
    if (!flushPiece() || !m_writer->Commit())
        return fail();
    m_writer.reset();
    m_state = CsvExportState::Written;
    return m_state;
}

void ChartCsvExport::Cancel() {
    // A finished or failed export keeps its state.
    if (m_state != CsvExportState::Running)
        return;
    // The writer removes its temporary file; the target was never touched.
    m_writer.reset();
    m_piece.clear();
    m_state = CsvExportState::Cancelled;
}

CsvExportState ChartCsvExport::Run(std::string_view utf8FileName, const std::atomic<bool>& cancel,
                                   const std::function<void(std::size_t, std::size_t)>& progress) {
    constexpr std::size_t kSliceLines = 65536;
    if (!Start(utf8FileName))
        return m_state;
    while (Continue(kSliceLines) == CsvExportState::Running) {
        if (progress)
            progress(m_next, m_total);
        // Looked at only between slices: a flag set during the final slice comes too late, as the
        // file is already in place.
        if (cancel.load(std::memory_order_relaxed))
            Cancel();
    }
    return m_state;
}

} // namespace gaugix
